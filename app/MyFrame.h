/*
 * Declares the main document frame and the command ids for opening a background picture and an ini
 * file. The frame's menu, canvas and palette pointers are public and start null; the application
 * sets them after construction.
 */
#pragma once
#include <wx/docview.h>

class MyCanvas;
class EditorToolPalette;
class wxMenu;
class wxView;

// Command id of "Open&Backgr".
enum { DRAFTON_OPEN_BACKGROUND = 4000, DRAFTON_OPEN_INI = 4001 };

class MyFrame : public wxDocParentFrame {
    wxDECLARE_CLASS(MyFrame);

public:
    MyFrame(wxDocManager* manager, wxFrame* parent, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);

    MyCanvas* CreateCanvas(wxView* view, wxFrame* parent);
    void SyncPaletteTool();

    void OnSize(wxSizeEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnAbout2(wxCommandEvent& event);
    void OpenBacgr(wxCommandEvent& event);

    wxMenu* m_editMenu;
    MyCanvas* m_canvas;
    EditorToolPalette* m_toolPalette;

protected:
    // Runs before the event tables, so it can stop a command from reaching the document manager.
    bool TryBefore(wxEvent& event) override;
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

private:
    wxDECLARE_EVENT_TABLE();
};
