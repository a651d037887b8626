#include "analysis/single_precision.h"

#include "model/number_text.h"

#include <cmath>
#include <limits>

namespace plotvik::analysis {

float toSingle(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float toSingleOrNaN(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(value);
}

double decimalOf(float value)
{
    if (!std::isfinite(value))
        return value;
    return localeNumber(formatSingle(value)).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace plotvik::analysis
