#pragma once
// State of the canvas tool dispatchers shared with the palette, the document
// reader and the shape handler.

// Colour code recorded with each new object: 20 red, 21 green, 22 blue,
// 24 black; the palette's mode tools store their mode id here.
extern int code_color;
