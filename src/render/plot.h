#pragma once

#include "analysis/properties.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "render/canvas.h"
#include "render/graph_state.h"

#include <cstddef>
#include <optional>
#include <string>

namespace plotvik {

/// Everything `DrawFunctionGraph` needs besides the canvas and the shared state.
struct PlotRequest {
    FunctionFamily family = FunctionFamily::Linear;
    int level = 1;
    /// The interval of x to sample, in function units.
    float xMin = -10;
    float xMax = 10;
    FunctionParams params;
    /// Slider redraws: the step is made five times coarser and the curve may stray up to 1.6 pixels instead
    /// of 0.4.
    bool fast = false;
    /// Analyse the properties on the restricted domain.
    bool ownDomain = false;
    /// Units of x across the canvas at level 1 for the fine-scale families (4 from the windows), 20 otherwise.
    int unitsAcross = 20;
    /// The linear-fractional window's "show the moved axes" box: dashed asymptotes and a centre cross.
    bool showAsymptotes = false;
    /// Graph quality 1..3 (0, unset, draws like 1).
    int quality = 1;
    /// The domain state, for the analysis and the equation tails.
    DomainState domain;
};

/// What a plot produced besides pixels.
struct PlotResult {
    /// The window-style equation line; empty when the plot was refused.
    std::string equation;
    PropertySlots properties;
    /// A refusal the program must show (the quadratic with a = 0); the canvas then shows the empty
    /// coordinate system and the window keeps its equation and properties.
    std::optional<Message> message;
};

/// Upper bound of the samples of one sampling loop. The windows need a few hundred thousand at most (a
/// wide restricted domain at level 1 and high quality); a request that would need more is sampled with
/// a proportionally coarser step, so a drawing never takes unbounded time or memory. The lines between
/// samples are split where the curve bends, within a bound of their own.
inline constexpr std::size_t kMaxSamplesPerLoop = 1'000'000;

/// Redraws the whole canvas: the family's colours, the empty coordinate system, then the curve as
/// polylines of samples, split where the curve bends away from a line, so that every line stays within
/// 0.4 of a pixel of the curve wherever the canvas shows it. A continuous curve is one polyline; towards a
/// pole each branch runs off the canvas, and no line crosses the pole. A sample that cannot be computed
/// is skipped and the polyline restarts at the next good one; an interval whose ends are not finite, or
/// whose lower end lies above the upper, draws no curve. Far beyond the canvas (several canvas sides)
/// lines run along the edge of that margin instead. Writes `state.unitTwips`, `prevX`, `prevY`,
/// `halfCanvasX`, `halfCanvasY` and `current`.
PlotResult DrawFunctionGraph(
    Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored, const PlotRequest& request);

/// The message of the quadratic with a = 0.
Message quadraticZeroMessage();

} // namespace plotvik
