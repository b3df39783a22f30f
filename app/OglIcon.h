#pragma once
#include <wx/icon.h>

// The frame's icon "ogl".
wxIcon OglIcon();
