#include "ogl/OGL.h"

namespace {

bool g_initialised = false;

} // namespace

// The stand-in keeps no shared resources beyond stock pens and brushes, so
// these only track the library's state.
void wxOGLInitialize()
{
    g_initialised = true;
}

void wxOGLCleanUp()
{
    g_initialised = false;
}
