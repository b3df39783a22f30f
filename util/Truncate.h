#pragma once

// x cut toward zero to an int; values outside the int range are clamped, NaN gives 0.
int TruncToInt(double x);
