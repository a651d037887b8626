#include "analysis/properties.h"

#include "analysis/family_analysis.h"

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

} // namespace plotvik
