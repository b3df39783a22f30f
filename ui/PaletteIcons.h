/*
 * Declarations only: each picture is an extern array of C strings, so every file including this
 * header refers to the same single definition.
 */
#pragma once
// Button pictures of the tool palette, 22 by 22 pixels in XPM form.
extern const char* const pointerIcon[];
extern const char* const roundedRectangleIcon[];
extern const char* const ellipseIcon[];
extern const char* const diamondIcon[];
extern const char* const redIcon[];
extern const char* const greenIcon[];
extern const char* const blueIcon[];
extern const char* const blackIcon[];
extern const char* const whiteIcon[];
extern const char* const isoclinesIcon[];
extern const char* const extrapolationIcon[];
extern const char* const cassiniIcon[];
extern const char* const zoomInIcon[];
extern const char* const zoomOutIcon[];
