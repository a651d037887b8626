/*
 * Draws one function's whole graph and reports what else the window must show. It selects the
 * family's colours, derives the scale from the canvas height and stores it in the shared state
 * before the coordinate system is drawn, so the axes, the curve and the pointer read-out all use
 * one value. A quadratic with a = 0 stops after the empty coordinate system, with only a message.
 * Any other function gets its properties analysed and its curve sampled at the level's step,
 * refined by quality and coarsened for fast redraws; the canvas is flushed on either path.
 */
#include "render/plot.h"

#include "model/equation.h"
#include "model/parameter_rules.h"
#include "render/curve_drawing.h"
#include "render/scale.h"

#include <cmath>
#include <utility>

namespace plotvik {

namespace {

    bool isQuadraticWithoutSquare(FunctionFamily family, const FunctionParams& params)
    {
        return family == FunctionFamily::Quadratic && params.a == 0;
    }

} // namespace

Message quadraticZeroMessage()
{
    // The quadratic's own rule refuses exactly a = 0, with the message the renderer shows.
    return *checkFamilyParameters(FunctionFamily::Quadratic, FunctionParams {});
}

PlotResult DrawFunctionGraph(
    Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored, const PlotRequest& request)
{
    PlotResult result;
    const FunctionFamily family = request.family;
    SelectFamilyColors(familyCode(family), stored, current);

    const double height = canvas.height();
    // The curve's y origin is half the canvas height rounded to a whole twip: a 7000-twip canvas
    // gives 3500.
    const double origin = std::nearbyint(height / 2);
    const ScaleSetting scale = windowScale(family, request.level, height, request.unitsAcross);
    // The shared scale is single precision; the curve is drawn with that same value so the pointer
    // read-out inverts exactly what was drawn.
    state.unitTwips = static_cast<float>(scale.unitTwips);
    const double unitTwips = state.unitTwips;

    drawFamilyCoordinateSystem(canvas, state, family, request.level, scale.labelStep, current, request.unitsAcross);

    FunctionParams params = request.params;
    // Only the linear-fractional family uses d, so any other family drops a d left over from an
    // earlier plot before the equation, the analysis and the curve see it.
    if (family != FunctionFamily::LinearFractional)
        params.d = 0;
    std::string equation = windowEquation(family, params);
    // The refusal comes after the coordinate system is drawn, so the canvas still shows empty
    // axes; the result keeps an empty equation and default properties.
    if (isQuadraticWithoutSquare(family, params)) {
        result.message = quadraticZeroMessage();
        canvas.flush();
        return result;
    }
    result.properties = ShowFunctionProperties(
        PropertiesRequest { family, params, request.ownDomain, request.xMin, request.xMax, request.domain });
    result.equation = std::move(equation);

    // A linear graph at level 1 has step 0.03; quality 2 divides it by 3 to 0.01, and a fast
    // redraw multiplies that by 5 to 0.05.
    double step = scale.step / windowQualityDivisor(family, request.quality);
    if (request.fast)
        step *= kFastStepFactor;

    drawCurve(canvas, state,
        CurveDrawing { family, params, request.xMin, request.xMax, step, request.fast, unitTwips, origin,
            current[CurveColour], request.showAsymptotes, current[BackgroundColour] });
    canvas.flush();
    return result;
}

} // namespace plotvik
