/*
 * Builds the frame's icon from XPM data compiled into the program.
 */
#include "app/OglIcon.h"

#include "app/OglIcon.xpm"

wxIcon OglIcon()
{
    return wxIcon(ogl_xpm);
}
