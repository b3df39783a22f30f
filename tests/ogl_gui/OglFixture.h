/*
 * Builds a shape canvas test bed: each test gets a 400 by 300 TestCanvas inside a 500 by 400
 * frame, with a diagram linked to the canvas in both directions and the surface cleared to white.
 * Helpers add shapes and lines through a prepared DC, feed synthetic mouse events to the canvas's
 * event handler, and read pixels back from the canvas surface. RecordingHandler and TestCanvas
 * write each callback as a short string into a vector that a test then compares. SetUp initializes
 * OGL before any window or shape exists, and TearDown frees the shapes before the canvas and frame
 * go and before OGL is cleaned up.
 */
#pragma once
// A small test canvas in a frame, with a diagram, and helpers that send
// mouse events straight to it.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"

#include <string>
#include <vector>

// Records the callbacks it receives, then passes each on.
class RecordingHandler : public wxShapeEvtHandler {
public:
    // The shape's current handler becomes the previous handler, so this one sits in front of it.
    // The log must outlive the handler. When deleted is given, the destructor increments it, which
    // lets a test count how many handlers were freed.
    RecordingHandler(wxShape* shape, std::vector<std::string>* log, int* deleted = nullptr)
        : wxShapeEvtHandler(shape->GetEventHandler(), shape), m_log(log), m_deleted(deleted)
    {
        // This must run after the base constructor has captured the old handler, or the chain
        // would point back at this object.
        shape->SetEventHandler(this);
    }
    ~RecordingHandler() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    void OnLeftClick(double x, double y, int keys, int attachment) override
    {
        Record("LeftClick", x, y, keys);
        wxShapeEvtHandler::OnLeftClick(x, y, keys, attachment);
    }
    void OnRightClick(double x, double y, int keys, int attachment) override
    {
        Record("RightClick", x, y, keys);
        wxShapeEvtHandler::OnRightClick(x, y, keys, attachment);
    }
    void OnBeginDragRight(double x, double y, int keys, int attachment) override
    {
        Record("BeginDragRight", x, y, keys);
        wxShapeEvtHandler::OnBeginDragRight(x, y, keys, attachment);
    }
    void OnDragRight(bool draw, double x, double y, int keys, int attachment) override
    {
        // The suffix records the draw flag: "+" when it is true, "-" when it is false.
        Record(draw ? "DragRight+" : "DragRight-", x, y, keys);
        wxShapeEvtHandler::OnDragRight(draw, x, y, keys, attachment);
    }
    void OnEndDragRight(double x, double y, int keys, int attachment) override
    {
        Record("EndDragRight", x, y, keys);
        wxShapeEvtHandler::OnEndDragRight(x, y, keys, attachment);
    }
    void OnEndDragLeft(double x, double y, int keys, int attachment) override
    {
        Record("EndDragLeft", x, y, keys);
        wxShapeEvtHandler::OnEndDragLeft(x, y, keys, attachment);
    }
    void OnEndSize(double w, double h) override
    {
        // There are no key flags here, so 0 suppresses the keys suffix, and the width and height
        // take the x and y slots.
        Record("EndSize", w, h, 0);
        wxShapeEvtHandler::OnEndSize(w, h);
    }

private:
    void Record(const char* what, double x, double y, int keys)
    {
        // For example, ("LeftClick", 50.7, 20.2, 1) gives "LeftClick 50,20 keys 1". The int cast
        // truncates, and zero keys leaves the suffix out.
        m_log->push_back(std::string(what) + " " + std::to_string((int)x) + "," + std::to_string((int)y) +
                         (keys ? " keys " + std::to_string(keys) : ""));
    }
    std::vector<std::string>* m_log;
    int* m_deleted;
};

// Records the background callbacks of the canvas.
class TestCanvas : public wxShapeCanvas {
public:
    explicit TestCanvas(wxWindow* parent) : wxShapeCanvas(parent, wxID_ANY, wxPoint(0, 0), wxSize(400, 300)) {}
    // These overrides only record; they do not call the base canvas handlers.
    void OnLeftClick(double x, double y, int keys) override { Record("CanvasLeftClick", x, y, keys); }
    void OnRightClick(double x, double y, int keys) override { Record("CanvasRightClick", x, y, keys); }
    void OnEndDragLeft(double x, double y, int keys) override { Record("CanvasEndDragLeft", x, y, keys); }
    std::vector<std::string> log;

private:
    void Record(const char* what, double x, double y, int keys)
    {
        log.push_back(std::string(what) + " " + std::to_string((int)x) + "," + std::to_string((int)y) +
                      (keys ? " keys " + std::to_string(keys) : ""));
    }
};

class OglTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OGL must be initialized before any shape or canvas is created; TearDown undoes this
        // last.
        wxOGLInitialize();
        frame = new wxFrame(nullptr, wxID_ANY, "ogl test", wxPoint(0, 0), wxSize(500, 400));
        canvas = new TestCanvas(frame);
        canvas->SetSize(0, 0, 400, 300);
        frame->Show();
        // The link runs both ways: shapes reach the canvas through the diagram, and the canvas's
        // mouse handling reaches the shapes through the diagram.
        diagram.SetCanvas(canvas);
        canvas->SetDiagram(&diagram);
        platform::CanvasDC dc(canvas);
        // Pixel tests assume every pixel starts white (0xFFFFFF in Snapshot).
        dc.GetSurface().Clear(*wxWHITE);
    }
    void TearDown() override
    {
        // Shapes are deleted while the canvas is still attached.
        diagram.DeleteAllShapes();
        // canvas is null when a test has destroyed it already.
        if (canvas)
            canvas->SetDiagram(nullptr);
        frame->Destroy();
        wxOGLCleanUp();
    }

    // Adds a shown shape at (x, y) and draws it.
    template <typename S>
    S* Add(S* shape, double x, double y)
    {
        diagram.AddShape(shape);
        shape->Show(true);
        platform::CanvasDC dc(canvas);
        // PrepareDC applies the scroll offset, so x and y are logical coordinates.
        canvas->PrepareDC(dc);
        shape->Move(dc, x, y);
        return shape;
    }

    wxLineShape* Join(wxShape* from, wxShape* to)
    {
        auto* line = new wxLineShape;
        // The line has two control points. Its brush fills the arrowhead, which is why tests find
        // blue inside it.
        line->MakeLineControlPoints(2);
        line->SetPen(wxRED_PEN);
        line->SetBrush(wxBLUE_BRUSH);
        line->AddArrow(ARROW_ARROW, ARROW_POSITION_END, 10.0, 0.0, "Normal arrowhead");
        diagram.AddShape(line);
        // This registers the line with both shapes and sets its ends.
        from->AddLine(line, to);
        line->Show(true);
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        // Moving each end shape in place recomputes where the line meets it and redraws the line.
        from->Move(dc, from->GetX(), from->GetY());
        to->Move(dc, to->GetX(), to->GetY());
        return line;
    }

    void Mouse(wxEventType type, int x, int y, bool left = false, bool right = false, bool shift = false)
    {
        wxMouseEvent event(type);
        event.SetEventObject(canvas);
        event.SetPosition(wxPoint(x, y));
        event.SetLeftDown(left);
        event.SetRightDown(right);
        event.SetShiftDown(shift);
        // The event is sent straight to the handler, without real input. Button states are
        // whatever the caller passes, so release events pass left as false.
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    // Presses at from, moves just past the drag tolerance (where the drag
    // begins), then on by the rest of (to - from) and releases: what was
    // under from ends up at to.
    void LeftDrag(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from.x, from.y, true);
        // For example, from (50, 50) to (100, 70) gives motions at (54, 50), (79, 60) and (104,
        // 70), then the release at (104, 70).
        Mouse(wxEVT_MOTION, from.x + 4, from.y, true);
        wxPoint mid((from.x + to.x) / 2 + 4, (from.y + to.y) / 2);
        Mouse(wxEVT_MOTION, mid.x, mid.y, true);
        Mouse(wxEVT_MOTION, to.x + 4, to.y, true);
        Mouse(wxEVT_LEFT_UP, to.x + 4, to.y);
    }
    void Click(int x, int y, bool shift = false)
    {
        Mouse(wxEVT_LEFT_DOWN, x, y, true, false, shift);
        // Shift is held on both the press and the release.
        Mouse(wxEVT_LEFT_UP, x, y, false, false, shift);
    }

    wxColour Pixel(int x, int y)
    {
        platform::CanvasDC dc(canvas);
        return dc.GetSurface().GetPixel(x, y);
    }
    std::vector<unsigned int> Snapshot()
    {
        platform::CanvasDC dc(canvas);
        platform::CanvasSurface& s = dc.GetSurface();
        std::vector<unsigned int> pixels;
        for (int y = 0; y < s.GetSize().y; ++y)
            for (int x = 0; x < s.GetSize().x; ++x) {
                unsigned char r, g, b;
                s.GetPixel(x, y, r, g, b);
                // Each pixel is packed as 0xRRGGBB, row by row over the whole surface, so two
                // snapshots compare pixel for pixel.
                pixels.push_back((r << 16) | (g << 8) | b);
            }
        return pixels;
    }

    wxFrame* frame = nullptr;
    TestCanvas* canvas = nullptr;
    wxDiagram diagram;
};

inline std::string Rgb(const wxColour& c)
{
    // A read outside the surface yields an invalid colour, which shows up as the text "invalid" in
    // a failing expectation.
    if (!c.IsOk())
        return "invalid";
    return std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," + std::to_string(c.Blue());
}
