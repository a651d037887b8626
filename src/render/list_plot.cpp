#include "render/list_plot.h"

namespace plotvik {

const PlotTargetSettings& plotTargetSettings(PlotTarget target)
{
    static const PlotTargetSettings kList {};
    (void)target;
    return kList;
}

TargetPlotResult plotOnTarget(PlotTarget target, Canvas& canvas, GraphState& state, GraphColors& current,
    const FamilyColors& stored, const TargetPlotRequest& request, PreviewOwner owner)
{
    (void)target;
    (void)canvas;
    (void)state;
    (void)current;
    (void)stored;
    (void)request;
    (void)owner;
    return {};
}

void PlotListFunction(Canvas& canvas, GraphState& state, const TargetPlotRequest& request)
{
    GraphColors current {};
    plotOnTarget(PlotTarget::List, canvas, state, current, FamilyColors {}, request);
}

void PlotSingleFunction(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request)
{
    plotOnTarget(PlotTarget::Single, canvas, state, current, stored, request);
}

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
