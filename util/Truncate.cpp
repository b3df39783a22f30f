/*
 * Clamps before casting, since converting an out-of-range double to int is undefined: 3e9 gives
 * 2147483647, and -2.7 gives -2.
 */
#include "util/Truncate.h"

#include <cmath>
#include <limits>

int TruncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}
