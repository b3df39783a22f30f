#pragma once
// The canvas's smiley: a 32 by 32 yellow face on a transparent background.
extern const char* const smileXpm[];
