/*
 * Draws one function's curve on four targets other than the window's own plot, all through
 * plotOnTarget, with each target's behaviour chosen by a fixed settings table. A call runs the
 * guards, then the optional family colour selection, then the scale (the level table plus the
 * coarse-step, quality and fast adjustments). It then writes the unit size into the shared
 * GraphState, draws the backdrop, builds the equation and properties texts, draws the curve and
 * flushes. The four public entry points only fix the target and the preview owner.
 */
#include "render/list_plot.h"

#include "model/equation.h"
#include "model/family_table.h"
#include "render/curve_drawing.h"
#include "render/scale.h"

#include <cmath>

namespace plotvik {

namespace {

    /// Outside the window's own plot the linear family is sampled as the other whole-number families are.
    constexpr double kCoarseLinearStep = 0.1;
    /// The preview's two axes are black whatever the colour set says.
    constexpr Colour kPreviewAxes = rgb(0, 0, 0);

    // The list is the only target that applies the quality table. It is also the only one that
    // leaves the current colours untouched, so its rows keep whatever colours the caller already
    // drew with.
    constexpr PlotTargetSettings kListSettings { .backdrop = PlotBackdrop::None,
        .selectsFamilyColours = false,
        .curveInRequestColour = true,
        .listLevelTable = true,
        .coarseLinearStep = true,
        .listQuality = true,
        .honoursFast = false,
        .asymptotesWhenAsked = false,
        .previewGuards = false,
        .fullScreenProperties = false };
    constexpr PlotTargetSettings kSingleSettings { .backdrop = PlotBackdrop::None,
        .selectsFamilyColours = true,
        .curveInRequestColour = true,
        .listLevelTable = true,
        .coarseLinearStep = true,
        .listQuality = false,
        .honoursFast = false,
        .asymptotesWhenAsked = true,
        .previewGuards = false,
        .fullScreenProperties = false };
    constexpr PlotTargetSettings kPreviewSettings { .backdrop = PlotBackdrop::Axes,
        .selectsFamilyColours = true,
        .curveInRequestColour = true,
        .listLevelTable = true,
        .coarseLinearStep = true,
        .listQuality = false,
        .honoursFast = true,
        .asymptotesWhenAsked = false,
        .previewGuards = true,
        .fullScreenProperties = false };
    // Full-screen is the only target that drops the list level table, so the request's unitsAcross
    // reaches windowScale. It is also the only one that draws the curve in the current curve
    // colour, which the family selection has just loaded.
    constexpr PlotTargetSettings kFullScreenSettings { .backdrop = PlotBackdrop::CoordinateSystem,
        .selectsFamilyColours = true,
        .curveInRequestColour = false,
        .listLevelTable = false,
        .coarseLinearStep = true,
        .listQuality = false,
        .honoursFast = true,
        .asymptotesWhenAsked = true,
        .previewGuards = false,
        .fullScreenProperties = true };

    ScaleSetting targetScale(const PlotTargetSettings& settings, const TargetPlotRequest& request, double height)
    {
        // For example, a list row whose request has unitsAcross 10 still gives windowScale 4; only
        // full-screen passes the 10 on.
        const int across = settings.listLevelTable ? kListUnitsAcross : request.unitsAcross;
        ScaleSetting scale = windowScale(request.family, request.level, height, across);
        // The coarse linear step replaces the table's step before the quality divisor and the fast
        // factor are applied, so a fast linear preview at level 1 gets a step of 0.1 ×
        // kFastStepFactor.
        if (settings.coarseLinearStep && request.family == FunctionFamily::Linear && request.level <= 1)
            scale.step = kCoarseLinearStep;
        if (settings.listQuality)
            scale.step /= listQualityDivisor(request.family, request.quality);
        if (settings.honoursFast && request.fast)
            scale.step *= kFastStepFactor;
        return scale;
    }

    /// An exponential or logarithm base of 0 or 1 has no curve: the preview keeps what it showed.
    bool keepsPreviousPreview(const TargetPlotRequest& request)
    {
        const bool base
            = request.family == FunctionFamily::Exponential || request.family == FunctionFamily::Logarithmic;
        // The base is compared exactly; any other value, negatives included, passes this guard.
        return base && (request.params.a == 0 || request.params.a == 1);
    }

    /// c = 0 or a·d = b·c is no linear-fractional function: the preview is emptied. Compared in single
    /// precision, as the values are kept.
    bool emptiesPreview(const TargetPlotRequest& request)
    {
        if (request.family != FunctionFamily::LinearFractional)
            return false;
        const FunctionParams& p = request.params;
        // ad is converted to float after multiplying, while bc has b and c converted before. For
        // example, a = 2, d = 3, b = 1, c = 6 gives 6 on both sides and empties the preview.
        const float ad = p.a * p.d;
        const float bc = static_cast<float>(p.b) * static_cast<float>(p.c);
        return p.c == 0 || ad == bc;
    }

    void drawPreviewAxes(Canvas& canvas, const GraphColors& current)
    {
        canvas.setBackground(current[BackgroundColour]);
        canvas.clear();
        const double width = canvas.width();
        const double height = canvas.height();
        canvas.line({ 0, height / 2 }, { width, height / 2 }, kPreviewAxes);
        canvas.line({ width / 2, 0 }, { width / 2, height }, kPreviewAxes);
    }

    void drawBackdrop(const PlotTargetSettings& settings, Canvas& canvas, GraphState& state, const GraphColors& current,
        const TargetPlotRequest& request, const ScaleSetting& scale)
    {
        switch (settings.backdrop) {
        case PlotBackdrop::None:
            break;
        case PlotBackdrop::Axes:
            drawPreviewAxes(canvas, current);
            break;
        case PlotBackdrop::CoordinateSystem:
            drawFamilyCoordinateSystem(
                canvas, state, request.family, request.level, scale.labelStep, current, request.unitsAcross);
            break;
        }
    }

    PropertySlots propertiesOf(const TargetPlotRequest& request, const FunctionParams& params)
    {
        return ShowFunctionProperties(PropertiesRequest {
            request.family, params, request.ownDomain, request.xMin, request.xMax, request.domain });
    }

    std::string fullScreenLine(FunctionFamily family, const FunctionParams& params)
    {
        // When no full-screen form is returned, the window's equation line is shown instead.
        if (std::optional<std::string> line = fullScreenEquation(family, params))
            return *line;
        return windowEquation(family, params);
    }

} // namespace

const PlotTargetSettings& plotTargetSettings(PlotTarget target)
{
    switch (target) {
    case PlotTarget::List:
        return kListSettings;
    case PlotTarget::Single:
        return kSingleSettings;
    case PlotTarget::Preview:
        return kPreviewSettings;
    case PlotTarget::FullScreen:
        // Breaks out so that full-screen, and any value outside the four targets, share the final
        // return.
        break;
    }
    return kFullScreenSettings;
}

TargetPlotResult plotOnTarget(PlotTarget target, Canvas& canvas, GraphState& state, GraphColors& current,
    const FamilyColors& stored, const TargetPlotRequest& request, PreviewOwner owner)
{
    const PlotTargetSettings& settings = plotTargetSettings(target);
    TargetPlotResult result;
    // This guard runs before the colour selection, so a refused base leaves the canvas and the
    // current colours as they were, and drawn stays false.
    if (settings.previewGuards && keepsPreviousPreview(request))
        return result;
    if (settings.selectsFamilyColours)
        SelectFamilyColors(familyCode(request.family), stored, current);
    // This runs after the selection, so the emptied canvas takes the family's background colour;
    // state.unitTwips is not written on this path.
    if (settings.previewGuards && emptiesPreview(request)) {
        canvas.setBackground(current[BackgroundColour]);
        canvas.clear();
        canvas.flush();
        return result;
    }

    const double height = canvas.height();
    const ScaleSetting scale = targetScale(settings, request, height);
    // Single precision as the shared scale keeps it, so the pointer read-out inverts what was drawn.
    state.unitTwips = static_cast<float>(scale.unitTwips);
    drawBackdrop(settings, canvas, state, current, request, scale);

    FunctionParams params = request.params;
    // Only the linear-fractional family keeps d; for every other family the equation, the
    // properties and the curve all see d = 0, whatever the request holds.
    if (request.family != FunctionFamily::LinearFractional)
        params.d = 0;
    if (settings.fullScreenProperties) {
        result.equation = fullScreenLine(request.family, params);
        result.properties = propertiesOf(request, params);
    } else if (target == PlotTarget::Preview && owner == PreviewOwner::PropertiesDialog) {
        result.properties = propertiesOf(request, params);
    }

    const Colour colour = settings.curveInRequestColour ? request.colour : current[CurveColour];
    // The origin rounds half the canvas height to whole twips: 301 gives 150.5, which nearbyint
    // takes to 150 under the default round-to-even mode. The fast flag and the asymptotes pass
    // through only where the target honours them.
    drawCurve(canvas, state,
        CurveDrawing { request.family, params, request.xMin, request.xMax, scale.step,
            settings.honoursFast && request.fast, state.unitTwips, std::nearbyint(height / 2), colour,
            settings.asymptotesWhenAsked && request.showAsymptotes, current[BackgroundColour], true });
    canvas.flush();
    result.drawn = true;
    return result;
}

void PlotListFunction(Canvas& canvas, GraphState& state, const TargetPlotRequest& request)
{
    // The list target selects no colours and draws no asymptotes: no colour set is read.
    GraphColors unused {};
    plotOnTarget(PlotTarget::List, canvas, state, unused, FamilyColors {}, request);
}

// Its result is dropped: the single target writes no equation and no properties, so only drawn is
// lost.
void PlotSingleFunction(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request)
{
    plotOnTarget(PlotTarget::Single, canvas, state, current, stored, request);
}

// Only this wrapper passes an owner on; the others rely on the default, which matters only to the
// preview target.
TargetPlotResult PlotPreview(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request, PreviewOwner owner)
{
    return plotOnTarget(PlotTarget::Preview, canvas, state, current, stored, request, owner);
}

TargetPlotResult PlotFullScreen(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request)
{
    return plotOnTarget(PlotTarget::FullScreen, canvas, state, current, stored, request);
}

} // namespace plotvik
