#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "model/function_list.h"
#include "model/rich_text.h"
#include "render/canvas.h"

#include <string>
#include <vector>

namespace plotvik {

/// One line of the full-screen legend: the colour of its square and its equation as shown.
struct LegendLine {
    Colour colour = 0;
    RichText text;

    bool operator==(const LegendLine&) const = default;
};

/// `WriteFullScreenLegend`: a line for every shown row of `list`, in list order, in the row's colour.
/// Hidden rows are not drawn, so they are left out. The quadratic raises its square, the power its
/// exponent, the exponential its x; the root shows its index raised before the root's name.
std::vector<LegendLine> WriteFullScreenLegend(FunctionFamily family, const FunctionList& list);

/// The legend line of a single function drawn in `colour`: the family's line (the window's own
/// `windowLine` for the linear, quadratic and linear-fractional families), followed by the domain when a
/// restriction is in force.
LegendLine singleFunctionLegend(FunctionFamily family, const FunctionParams& params, const DomainState& domain,
    const std::string& windowLine, Colour colour);

/// The equation line `rov` above the full-screen properties as shown: the plot's full-screen `line`
/// formatted like the window's (the square, the exponent, the x raised; the logarithm's base lowered); the
/// linear and linear-fractional families, whose line is the window's own, followed by the domain of a
/// restriction.
RichText fullScreenPropertiesEquation(
    FunctionFamily family, const FunctionParams& params, const DomainState& domain, const std::string& line);

} // namespace plotvik
