/*
 * The destructor is defaulted and adds nothing to wxDiagram's own.
 */
#include "document/MyDiagram.h"

MyDiagram::~MyDiagram() = default;
