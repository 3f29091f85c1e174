#pragma once
#include <cmath>

namespace q40 {

// Rounds to the nearest integer, a half to the even neighbour (the rounding of the
// conversions to Byte, Integer and Long that stored values went through).
inline double roundHalfEven(double x)
{
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

} // namespace q40
