#pragma once

#include "model/family.h"
#include "render/canvas.h"
#include "render/graph_state.h"

// The sampling every plot shares: the window's own plot, the list's rows, the dialogs' preview and the
// full-screen view differ in their scale, step and colours, never in how a curve is sampled and drawn.

namespace plotvik {

/// One curve to sample and draw.
struct CurveDrawing {
    FunctionFamily family = FunctionFamily::Linear;
    /// d is used by the linear-fractional family only.
    FunctionParams params;
    /// The interval of x to sample, in function units; no curve when an end is not finite.
    double xMin = -10;
    double xMax = 10;
    /// The sampling step in function units, after every refinement.
    double step = 0.1;
    /// A line may stray four times as far from the curve (slider redraws, previews).
    bool fast = false;
    /// Twips per unit and the canvas coordinate of x = 0 and of y = 0.
    double unitTwips = 0;
    double origin = 0;
    Colour colour = 0;
    /// The linear-fractional family's dashed asymptotes and their cross, when its pole lies inside the
    /// interval; the dashes between are drawn in `background`.
    bool asymptotes = false;
    Colour background = 0;
    /// Runs of lines wholly beyond one side of the canvas are drawn as one line each (the same picture).
    bool mergeUnseenLines = false;
};

/// Samples the curve and draws it as polylines, split where it bends, running into and out of poles; see
/// `DrawFunctionGraph`. Writes `state.prevX` and `prevY`; does not flush the canvas.
void drawCurve(Canvas& canvas, GraphState& state, const CurveDrawing& curve);

/// Clears the canvas and draws the family's empty coordinate system in the current colours: the
/// whole-number grid and labels, or the fine ones of the power, exponential, logarithm and root families.
void drawFamilyCoordinateSystem(Canvas& canvas, GraphState& state, FunctionFamily family, int level, int labelStep,
    const GraphColors& current, int unitsAcross);

} // namespace plotvik
