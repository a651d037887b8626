/*
 * Decides whether a function's properties can be shown, fills the property slots, and merges slot
 * sets. `checkShownValues` refuses a restricted domain whose end values overflow single precision,
 * and `ShowFunctionProperties` returns that refusal alone. Otherwise it hands one `SlotWriter`
 * over the result to the analyser for the family. `domainCheckSlots` builds the bar and interval
 * texts the windows' domain check writes, and `overlaySlots` lays one result over another so that
 * only written slots replace earlier ones.
 */
#include "analysis/properties.h"

#include "analysis/family_analysis.h"
#include "analysis/property_texts.h"
#include "model/domain_rules.h"

#include <cmath>
#include <limits>

namespace plotvik {

namespace {

    /// True where the family's formula divides by zero: the pole of a negative power or root, the logarithm
    /// at 0 or of base 1, 0 to a negative power, the linear-fractional function's pole. The value there is
    /// undefined, not too large.
    bool dividesByZero(FunctionFamily family, const FunctionParams& p, double x)
    {
        switch (family) {
        case FunctionFamily::Power:
        case FunctionFamily::Root:
            return x == 0;
        case FunctionFamily::Exponential:
            // With base a = 0 the power a^x means 0 raised to a negative exponent, so only
            // negative x count here.
            return p.a == 0 && x < 0;
        case FunctionFamily::Logarithmic:
            // With base 1 the condition holds for every x, not only at x = 0.
            return x == 0 || p.a == 1;
        case FunctionFamily::LinearFractional:
            return p.c * x + static_cast<double>(p.d) == 0;
        default:
            return false;
        }
    }

    // True when the value at x is finite or infinite but too large for a float. A NaN, or an
    // infinity at a pole, returns false, so a pole is never refused here.
    bool beyondSingleRange(const PropertiesRequest& request, double x)
    {
        const double y = evaluate(request.family, request.params, x);
        if (std::isnan(y) || (std::isinf(y) && dividesByZero(request.family, request.params, x)))
            return false;
        // Example: a power of -10 at x = 0,0001 gives 10^40. That exceeds the float maximum of
        // about 3,4·10^38, so the end is refused.
        return !(std::fabs(y) <= std::numeric_limits<float>::max());
    }

} // namespace

std::optional<Message> checkShownValues(const PropertiesRequest& request)
{
    if (!request.ownDomain)
        return std::nullopt;
    // One end beyond the range is enough to refuse the domain.
    if (!beyondSingleRange(request, request.dfMin) && !beyondSingleRange(request, request.dfMax))
        return std::nullopt;
    std::string text(analysis::texts::kValueTooLarge);
    text.append(kLineBreak);
    text.append(analysis::texts::kChangeTheDomain);
    return Message { text, std::string(kDomainTitle), MessageIcon::Information, MessageButtons::Ok };
}

PropertySlots ShowFunctionProperties(const PropertiesRequest& request)
{
    PropertySlots slots;
    // The refusal is returned without any other slot written.
    if (std::optional<Message> refusal = checkShownValues(request)) {
        slots.refusal = std::move(refusal);
        return slots;
    }
    analysis::SlotWriter out(slots);
    // A family missing from this switch leaves every slot unwritten.
    switch (request.family) {
    case FunctionFamily::Linear:
        analysis::analyseLinear(request, out);
        break;
    case FunctionFamily::Quadratic:
        analysis::analyseQuadratic(request, out);
        break;
    case FunctionFamily::Power:
        analysis::analysePower(request, out);
        break;
    case FunctionFamily::Exponential:
        analysis::analyseExponential(request, out);
        break;
    case FunctionFamily::Logarithmic:
        analysis::analyseLogarithm(request, out);
        break;
    case FunctionFamily::Root:
        analysis::analyseRoot(request, out);
        break;
    case FunctionFamily::LinearFractional:
        analysis::analyseLinearFractional(request, out);
        break;
    }
    return slots;
}

PropertySlots domainCheckSlots(bool restricted)
{
    PropertySlots slots;
    analysis::SlotWriter out(slots);
    out.solid(IntervalBarPoint::Low, restricted);
    out.solid(IntervalBarPoint::High, restricted);
    // With a restriction in force, only the two end points are written.
    if (!restricted) {
        out.text(PropertyText::RangeInterval, analysis::texts::kReals);
        out.text(PropertyText::DomainInterval, analysis::texts::kReals);
        out.text(PropertyText::IntervalBarHigh, analysis::texts::kPlusInfinity);
        out.text(PropertyText::IntervalBarLow, analysis::texts::kMinusInfinity);
    }
    return slots;
}

void overlaySlots(PropertySlots& base, const PropertySlots& later)
{
    base.texts.overlay(later.texts);
    base.shown.overlay(later.shown);
    base.solid.overlay(later.solid);
    // A later result that left a field unset keeps the base's value.
    if (later.summaryLeftAligned)
        base.summaryLeftAligned = later.summaryLeftAligned;
    if (later.refusal)
        base.refusal = later.refusal;
}

} // namespace plotvik
