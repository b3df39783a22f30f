#pragma once
#include <wx/app.h>

class MyFrame;
class wxDocManager;
class wxFrame;
class EditorToolPalette;

class MyApp : public wxApp {
public:
    MyApp();
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;

    EditorToolPalette* CreatePalette(wxFrame* parent);
    bool NewDocument();
    bool LoadImages();
    void DeleteBitmaps();

    MyFrame* m_frame;
    wxDocManager* m_docManager;
};

MyApp& wxGetApp();
MyFrame* GetMainFrame();

// The application factory handed to the library's entry.
wxAppConsole* wxCreateApp();
