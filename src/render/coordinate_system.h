#pragma once

#include "render/canvas.h"
#include "render/graph_state.h"

namespace plotvik {

/// Clears the canvas and draws the 20 x 20 grid, the axes and the whole-number tick labels.
/// level 1..4 (one cell is 1, 10, 100 or 1000 units); labelStep 1 labels every line, 2 every other one
/// (levels 3 and 4 force 2); a level outside 1..4 labels as the nearest one. unitsAcross is accepted for
/// the callers' sake and not used. Writes `state.halfCanvasX`/`halfCanvasY` (half the canvas width) and
/// re-creates labels 1..39 in `labelColour`, which becomes the template's colour. The canvas hears of the
/// labels (`labelsChanged`) only when they differ from those it had.
void DrawCoordinateSystem(Canvas& canvas, GraphState& state, int level, int labelStep, Colour axesColour,
    Colour gridColour, Colour labelColour, int unitsAcross);

/// As DrawCoordinateSystem with the fractional labels of the power, exponential, logarithm and root
/// families; level 1..3 (outside: the nearest), divisor 5 from every caller (0 acts as 5). Note the order
/// of the colours.
void DrawFineCoordinateSystem(Canvas& canvas, GraphState& state, int level, int divisor, Colour gridColour,
    Colour axesColour, Colour labelColour);

/// Grid, axes and standard labels after the function list was emptied, sized by the canvas height;
/// level 1..3 (outside: the nearest). Does not clear the canvas, and the labels keep the template's colour.
/// takeLinearColours first copies the linear set's grid and label colours into `cleared`.
void DrawClearedListGrid(Canvas& canvas, GraphState& state, int level, bool takeLinearColours,
    const FamilyColors& stored, ClearedListColours& cleared);

} // namespace plotvik
