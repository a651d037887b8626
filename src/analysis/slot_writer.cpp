#include "analysis/slot_writer.h"

#include "model/number_text.h"

#include <cmath>
#include <limits>

namespace plotvik::analysis {

Piece single(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return formatSingle(static_cast<float>(value));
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
