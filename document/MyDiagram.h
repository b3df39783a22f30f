#pragma once
#include "ogl/OGL.h"

// The document's diagram. Destroying it releases its shape list, not the
// shapes that may still be in it.
class MyDiagram : public wxDiagram {
public:
    ~MyDiagram() override;
};
