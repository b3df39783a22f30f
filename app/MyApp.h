#pragma once
#include <wx/app.h>

class MyFrame;
class wxDocManager;

class MyApp : public wxApp {
public:
    MyApp();
    bool OnInit() override;
    int OnExit() override;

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
