#include "ogl/OGL.h"

// The stand-in keeps no shared resources of its own (shapes use the stock
// pens and brushes), so there is nothing to set up or tear down.
void wxOGLInitialize()
{
}

void wxOGLCleanUp()
{
}
