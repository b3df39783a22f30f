#pragma once
// The whole program started headless, with its current document, and the
// helpers the reader and shape-handler tests share.
#include <string>
#include <vector>

#include <wx/event.h>

#include "TestSupport.h"
#include "platform/Dialogs.h"

class DiagramDocument;
class MyCanvas;
class MyEvtHandler;
class MyFrame;
class wxCommandProcessor;
class wxShape;

class ReaderGuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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

    // The file dialog answers with `answer` (empty: cancelled) and keeps the request.
    void AnswerFileDialog(const std::string& answer);
    // The text prompt answers with `answer` (as typed or pasted).
    void AnswerTextPrompt(const wxString& answer);
    // Makes `bytes` the fixed file that "Open&Ini..." reads, in the test's
    // folder, which stands for its drive.
    void PlaceFixedFile(const std::string& bytes);
    // Two shapes (ids 1 and 2) joined by a line.
    void Draw();
    // A menu command sent to the frame, as the user chooses it; the document
    // (if any) the manager has then is the one the test works on.
    void Menu(int id);

    // A mouse event at logical (x, y), straight into the shape library's handling.
    void Mouse(wxEventType type, double x, double y, bool leftHeld = false, bool rightHeld = false,
               bool shift = false, bool control = false);
    void LeftClick(double x, double y, bool shift = false, bool control = false);
    void RightDrag(double fromX, double fromY, double toX, double toY);

    std::string Trace() const { return ReadFileBytes("fout.txt"); }

    MessageBoxRecorder boxes;
    std::vector<platform::FileRequest> requests;
    platform::DialogHandlers dialogs;
    MyFrame* frame = nullptr;
    MyCanvas* canvas = nullptr;
    DiagramDocument* doc = nullptr;
    wxCommandProcessor* processor = nullptr;
};

// The path of a file of the fixtures' dia folder.
std::string DiaFixture(const std::string& name);

// The handler the program put in front of the shape.
MyEvtHandler* HandlerOf(wxShape* shape);

// Whether the folder's file system makes files without a name (O_TMPFILE).
bool MakesUnnamedFiles(const std::string& folder);

// The box texts, in order.
std::vector<std::string> BoxTexts(const MessageBoxRecorder& boxes);
