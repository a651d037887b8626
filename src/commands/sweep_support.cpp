/*
 * Shared helpers for the sweep turn value-box texts into function parameters and map slider
 * positions to the numbers they stand for. They also pick the scale check each family's window
 * uses and pack texts into the properties-tab domain check input. readParams reads rows A to D in
 * order and stops at the first value that cannot be a parameter, and failedRow names that row.
 */
#include "commands/sweep_support.h"

#include "commands/command_support.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik::detail {

namespace {

    /// A whole 16-bit parameter for `CheckScale`: a value beyond the range counts as its end.
    std::int16_t clampedWhole(double value)
    {
        if (const std::optional<std::int16_t> whole = toWholeParameter(value))
            return *whole;
        // When toWholeParameter gives nothing, the sign alone picks the end: negative values take
        // the int16 minimum, anything else takes the maximum.
        return value < 0 ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int16_t>::max();
    }

    /// The value a slider position stands for: tenths for the exponential and logarithm A slider.
    double sliderParameter(bool tenths, int position) { return tenths ? position / 10.0 : position; }

} // namespace

// Rows count from A; usesD adds the fourth row, D.
std::size_t rowCount(FunctionFamily family) { return usesD(family) ? 4 : 3; }

int sliderInt(double value)
{
    // The bound keeps later sums far from int overflow: 3e12 becomes 1e9 and -infinity becomes
    // -1e9.
    constexpr double kLimit = 1e9;
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the current rounding mode, ties to even by default, so 2.5 gives 2.
    return static_cast<int>(std::clamp(std::nearbyint(value), -kLimit, kLimit));
}

std::string sliderText(bool tenths, int position)
{
    // A tenths position is divided by ten, so position 5 shows formatDouble(0.5).
    return tenths ? formatDouble(sliderParameter(true, position)) : formatWhole(position);
}

ParamsRead readParams(FunctionFamily family, const std::array<std::string, kSweepRowCount>& t)
{
    constexpr double kSingleMax = std::numeric_limits<float>::max();
    FunctionParams p;
    const double a = sweepValue(t[0]);
    // A value beyond the largest float is refused rather than stored as infinity; row 0 is a.
    if (std::fabs(a) > kSingleMax)
        return { std::nullopt, 0 };
    p.a = static_cast<float>(a);
    if (usesB(family)) {
        const std::optional<std::int16_t> b = toWholeParameter(sweepValue(t[1]));
        // b and c must fit the 16-bit whole range; a failure reports row 1 or row 2.
        if (!b)
            return { std::nullopt, 1 };
        p.b = *b;
    }
    if (usesC(family)) {
        const std::optional<std::int16_t> c = toWholeParameter(sweepValue(t[2]));
        if (!c)
            return { std::nullopt, 2 };
        p.c = *c;
    }
    if (usesD(family)) {
        const double d = sweepValue(t[3]);
        if (std::fabs(d) > kSingleMax)
            return { std::nullopt, 3 };
        p.d = static_cast<float>(d);
    }
    // On success failedRow stays 0 and means nothing.
    return { p, 0 };
}

int checkScale(FunctionFamily family, const FunctionParams& p, const DomainState& domain)
{
    // Only the linear-fractional check reads d and the domain; the other families pass a clamped
    // to the int16 range.
    if (family == FunctionFamily::LinearFractional)
        return CheckScale(p.a, static_cast<float>(p.c), p.d, domain);
    return CheckScale(clampedWhole(p.a), p.b, p.c);
}

PropertiesDomainCheckInput domainCheckInput(
    FunctionFamily family, int level, const std::array<std::string, kSweepRowCount>& values, const DomainInput& domain)
{
    // All four texts are copied whatever the family, so unused rows pass along as they stand.
    PropertiesDomainCheckInput check;
    check.family = family;
    check.scaleLevel = level;
    check.textA = values[0];
    check.textB = values[1];
    check.textC = values[2];
    check.textD = values[3];
    check.domain = domain;
    return check;
}

} // namespace plotvik::detail
