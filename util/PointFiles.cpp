/*
 * Reads point files pair by pair from a regular-file stream and appends to the caller's vector,
 * whose earlier points stay. Both readers range-check a value before converting it to int.
 */
#include "util/PointFiles.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/RegularFileStream.h"

namespace {

bool FitsInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A finite double whose truncation fits an int.
bool ReadTruncated(std::istream& in, int& value)
{
    double number = 0.0;
    // A failed read, an infinity or a NaN ends reading.
    if (!(in >> number) || !std::isfinite(number))
        return false;
    const double truncated = std::trunc(number);
    // The truncated value is the one checked, so 2147483647.9 still fits.
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(truncated);
    return true;
}

} // namespace

void ReadTruncatedPoints(const std::string& file, std::vector<IntPoint>& points)
{
    platform::RegularFileStream in(file);
    int x = 0, y = 0;
    while (ReadTruncated(in, x) && ReadTruncated(in, y))
        points.push_back(IntPoint{x, y});
}

void ReadScaledIntPoints(const std::string& file, std::vector<IntPoint>& points)
{
    platform::RegularFileStream in(file);
    int a = 0, b = 0;
    while (in >> a && in >> b) {
        // Computed in 64 bits: a = 3, b = 4 gives (-390, -200), while a = 214748410 gives 10a -
        // 420 = 2147483680, past int's max, so reading stops there.
        const std::int64_t x = 10 * std::int64_t{a} - 420;
        const std::int64_t y = 5 * std::int64_t{b} - 220;
        if (!FitsInt(x) || !FitsInt(y))
            return;
        points.push_back(IntPoint{static_cast<int>(x), static_cast<int>(y)});
    }
}
