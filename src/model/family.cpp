/*
 * Converts family codes 1..7 and command-line names to and from the enum, rounds a typed value
 * into a 16-bit whole parameter, and evaluates a family's formula at one x. Name lookups index the
 * table by code - 1, so its order must follow the codes.
 */
#include "model/family.h"

#include <array>
#include <cmath>
#include <limits>

namespace plotvik {

namespace {

    // Index = code - 1.
    constexpr std::array<std::string_view, kFamilyCount> kEnglishNames { "linear", "quadratic", "power", "exponential",
        "logarithmic", "root", "linear-fractional" };

} // namespace

std::optional<FunctionFamily> familyFromCode(int code)
{
    // Codes outside 1..7 give nullopt, so the cast below only yields listed families.
    if (code < 1 || code > kFamilyCount)
        return std::nullopt;
    return static_cast<FunctionFamily>(code);
}

std::string_view familyEnglishName(FunctionFamily family) { return kEnglishNames[familyCode(family) - 1]; }

std::optional<FunctionFamily> familyFromEnglishName(std::string_view name)
{
    for (int code = 1; code <= kFamilyCount; ++code) {
        if (kEnglishNames[code - 1] == name)
            return static_cast<FunctionFamily>(code);
    }
    return std::nullopt;
}

std::optional<std::int16_t> toWholeParameter(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the default rounding mode, round-to-nearest-even.
    const double rounded = std::nearbyint(value);
    // Checked before the cast because out-of-range conversion is undefined; 32767.5 rounds to even
    // 32768 and is refused.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

double evaluate(FunctionFamily family, const FunctionParams& p, double x)
{
    const double a = p.a;
    switch (family) {
    case FunctionFamily::Linear:
        return a * x + p.b;
    case FunctionFamily::Quadratic:
        return (x * x) * a + x * p.b + p.c;
    case FunctionFamily::Power:
        return std::pow(x, a);
    case FunctionFamily::Exponential:
        return std::pow(a, x);
    case FunctionFamily::Logarithmic:
        // Base-a logarithm as a quotient of natural logs: a = 2, x = 8 gives 3.
        return std::log(x) / std::log(a);
    case FunctionFamily::Root:
        // Index 0 takes exponent 0, giving 1 instead of dividing by zero; a = 2, x = 9 gives 3.
        return std::pow(x, a == 0 ? 0.0 : 1.0 / a);
    case FunctionFamily::LinearFractional:
        return (a * x + p.b) / (p.c * x + static_cast<double>(p.d));
    }
    // Reached only for a value outside the seven enumerators.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace plotvik
