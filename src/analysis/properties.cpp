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
    out.solid(slot::shPoint1, restricted);
    out.solid(slot::shPoint2, restricted);
    if (!restricted) {
        out.text(slot::lblHFinfo, analysis::texts::kReals);
        out.text(slot::lblDFinfo, analysis::texts::kReals);
        out.text(slot::lblHFmax, analysis::texts::kPlusInfinity);
        out.text(slot::lblHFmin, analysis::texts::kMinusInfinity);
    }
    return slots;
}

void overlaySlots(PropertySlots& base, const PropertySlots& later)
{
    for (const auto& [name, text] : later.texts)
        base.texts[name] = text;
    for (const auto& [name, shown] : later.shown)
        base.shown[name] = shown;
    for (const auto& [name, solid] : later.solid)
        base.solid[name] = solid;
    if (later.summaryLeftAligned)
        base.summaryLeftAligned = later.summaryLeftAligned;
}

} // namespace plotvik
