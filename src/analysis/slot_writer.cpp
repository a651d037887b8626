#include "analysis/slot_writer.h"

#include "analysis/single_precision.h"
#include "model/number_text.h"

#include <cmath>
#include <limits>

namespace plotvik::analysis {

Piece single(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    // A value too small for a normal float shows as the float it underflows to.
    if (std::fabs(value) < std::numeric_limits<float>::min())
        return formatSingle(static_cast<float>(value));
    // The value's own 7 significant digits: a float shows as formatSingle shows it, a value computed in
    // double with its own rounding.
    return formatDouble(shownDecimalOf(value));
}

Piece rounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatDouble(roundHalfEven(value, decimals));
}

Piece exactRounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatDouble(roundExactDecimal(value, decimals));
}

Piece exact(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatDouble(value);
}

Piece threeDecimals(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatFixed(value, 1, 3);
}

Piece whole(long long value) { return formatWhole(value); }

} // namespace plotvik::analysis
