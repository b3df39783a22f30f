/*
 * Starts the wx application only when an X11 or Wayland display variable is set; without either it
 * prints a message and returns 1.
 */
#include <cstdio>
#include <cstdlib>

#include <wx/app.h>

#include "app/MyApp.h"

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "Plotira needs a graphical display, and none is set (DISPLAY is empty).\n");
        return 1;
    }
    // wxEntry builds the application object through this factory, so it must be registered first.
    wxApp::SetInitializerFunction(wxCreateApp);
    return wxEntry(argc, argv);
}
