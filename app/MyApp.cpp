#include "app/MyApp.h"

#include "util/Trace.h"

MyApp::MyApp()
    : m_frame(nullptr),
      m_docManager(nullptr)
{
    ClearTrace();
}

bool MyApp::OnInit()
{
    return true;
}

int MyApp::OnExit()
{
    return 0;
}

bool MyApp::NewDocument()
{
    return true;
}

bool MyApp::LoadImages()
{
    return true;
}

void MyApp::DeleteBitmaps()
{
}

MyApp& wxGetApp()
{
    return *static_cast<MyApp*>(wxApp::GetInstance());
}

MyFrame* GetMainFrame()
{
    return wxGetApp().m_frame;
}

wxAppConsole* wxCreateApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "your program");
    return new MyApp;
}
