#pragma once
#include <vector>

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

private:
    // The managers of earlier start-ups (NewDocument runs OnInit again): the
    // frames made with them may still use them, so they are deleted at exit.
    std::vector<wxDocManager*> m_earlierDocManagers;
};

MyApp& wxGetApp();
MyFrame* GetMainFrame();

// The application factory handed to the library's entry.
wxAppConsole* wxCreateApp();
