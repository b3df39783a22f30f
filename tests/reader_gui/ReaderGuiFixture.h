#pragma once
// The whole program started headless, with its current document, and the
// helpers the reader and shape-handler tests share.
#include <functional>
#include <string>
#include <vector>

#include <wx/event.h>

#include "TestSupport.h"

class DiagramDocument;
class MyCanvas;
class MyEvtHandler;
class MyFrame;
class wxCommandProcessor;
class wxShape;

class ReaderGuiTest : public testing::Test {
protected:
    void SetUp() override;

    // The diagram's top-level shapes, in list order.
    std::vector<wxShape*> Shapes() const;
    // Those of them that are selected.
    std::vector<wxShape*> Selected() const;
    // Places a shape as a replayed record does and gives it an id.
    wxShape* Place(int type, double x, double y, long id);
    // Saves the document to `file` through the framework and keeps the name.
    void SaveAs(const std::string& file);
    // Opens `file` the way File > Open does, through the document manager,
    // and makes the new document (if any) the one the test works on.
    bool OpenThroughManager(const std::string& file);

    // A mouse event at logical (x, y), straight into the shape library's handling.
    void Mouse(wxEventType type, double x, double y, bool leftHeld = false, bool rightHeld = false,
               bool shift = false, bool control = false);
    void LeftClick(double x, double y, bool shift = false, bool control = false);
    void RightDrag(double fromX, double fromY, double toX, double toY);

    std::string Trace() const { return ReadFileBytes("fout.txt"); }

    MessageBoxRecorder boxes;
    MyFrame* frame = nullptr;
    MyCanvas* canvas = nullptr;
    DiagramDocument* doc = nullptr;
    wxCommandProcessor* processor = nullptr;
};

// Runs body in a forked child and returns its exit code; -signal when a
// signal ended it, -1000 when it did not end in time.
int RunInChild(const std::function<int()>& body);

// The path of a file of the fixtures' dia folder.
std::string DiaFixture(const std::string& name);

// The handler the program put in front of the shape.
MyEvtHandler* HandlerOf(wxShape* shape);

// The box texts, in order.
std::vector<std::string> BoxTexts(const MessageBoxRecorder& boxes);
