#include "analysis/properties.h"

#include "analysis/family_analysis.h"
#include "analysis/property_texts.h"

namespace plotvik {

PropertySlots ShowFunctionProperties(const PropertiesRequest& request)
{
    PropertySlots slots;
    analysis::SlotWriter out(slots);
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
    if (later.summaryLeftAligned)
        base.summaryLeftAligned = later.summaryLeftAligned;
}

} // namespace plotvik
