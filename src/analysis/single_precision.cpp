/*
 * Narrows doubles to single precision and reads values back as the decimals they show as. toSingle
 * and toSingleOrNaN handle values beyond the float range explicitly. decimalOf parses a float's
 * printed text. shownDecimalOf rounds a double to 7 significant digits by printing and reparsing
 * it.
 */
#include "analysis/single_precision.h"

#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plotvik::analysis {

float toSingle(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    // Beyond float max, a plain cast would be undefined behaviour, so the value becomes an
    // infinity of its sign.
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
    // If the printed text fails to parse, the result is NaN.
    return localeNumber(formatSingle(value)).value_or(std::numeric_limits<double>::quiet_NaN());
}

double shownDecimalOf(double value)
{
    if (!std::isfinite(value))
        return value;
    char digits[32];
    // Six decimals in scientific form give 7 significant digits: -7.16853932 prints as
    // "-7.168539e+00".
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 6);
    double shown = value;
    // If parsing fails, shown keeps the unrounded value.
    std::from_chars(digits, written.ptr, shown, std::chars_format::scientific);
    return shown;
}

} // namespace plotvik::analysis
