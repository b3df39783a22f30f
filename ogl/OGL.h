#pragma once
// The shape-library stand-in, all of it.
#include "ogl/Diagram.h"
#include "ogl/LineShape.h"
#include "ogl/Shape.h"
#include "ogl/ShapeCanvas.h"
#include "ogl/ShapeEvtHandler.h"
#include "ogl/ShapeIds.h"
#include "ogl/Shapes.h"

// Set up and tear down the library's shared resources; a second clean-up
// does nothing.
void wxOGLInitialize();
void wxOGLCleanUp();
