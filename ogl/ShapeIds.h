#pragma once
// The ids that new shapes take: one counter for the whole program.

// The next free id; the counter moves past it.
long wxNewShapeId();
// Marks an id as taken (for example one read from a file): later new ids
// are all greater than it.
void wxRegisterShapeId(long id);
