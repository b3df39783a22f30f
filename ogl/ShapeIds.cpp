/*
 * Hands out shape ids from one counter that starts at 1; registering an id moves the counter past
 * it.
 */
#include "ogl/ShapeIds.h"

#include <limits>

namespace {

long g_nextShapeId = 1;

} // namespace

long wxNewShapeId()
{
    return g_nextShapeId++;
}

void wxRegisterShapeId(long id)
{
    if (id >= g_nextShapeId && id < std::numeric_limits<long>::max())
        g_nextShapeId = id + 1;
}
