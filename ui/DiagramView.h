#pragma once
// The view of a diagram document: binds its diagram to the one canvas.
#include <wx/docview.h>

class MyFrame;
class MyCanvas;
class wxShape;

class DiagramView : public wxView {
    wxDECLARE_DYNAMIC_CLASS(DiagramView);

public:
    DiagramView();
    ~DiagramView() override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow = true) override;
    // File > Print: the diagram on white paper.
    wxPrintout* OnCreatePrintout() override;

    wxShape* FindSelectedShape();

    void OnCut(wxCommandEvent& event);
    void OnOpenIni(wxCommandEvent& event);
    void OnChangeColour(wxCommandEvent& event);
    void OnEditLabel(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);

    MyFrame* m_frame;
    MyCanvas* m_canvas;

    // Positions of the start and end shapes of the canvas's line tool.
    static int s_id;
    static int s_endId;

private:
    wxDECLARE_EVENT_TABLE();
};
