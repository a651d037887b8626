#pragma once

#include "analysis/properties.h"
#include "model/domain.h"
#include "model/family.h"
#include "render/canvas.h"
#include "render/graph_state.h"
#include "render/plot.h"

#include <optional>
#include <string>

// The curve of one function drawn somewhere other than the function window's own plot: a row of the
// function list, one row over the picture, the dialogs' preview and the full-screen view. They sample
// exactly as `DrawFunctionGraph` does; what sets them apart is data, one `PlotTargetSettings` each.

namespace plotvik {

enum class PlotTarget {
    /// A row of the list redraw (and the add dialog's new row): onto the picture the caller prepared.
    List,
    /// One row over the picture: the list's blink, an inserted row, a double click.
    Single,
    /// The small preview of the add, edit and properties dialogs.
    Preview,
    /// The full-screen view's own function.
    FullScreen,
};

/// What is under the curve before it is drawn.
enum class PlotBackdrop {
    /// Nothing: the curve is drawn over the canvas as it is.
    None,
    /// The canvas cleared to the background colour and the two axes through the centre in black.
    Axes,
    /// The canvas cleared and the family's coordinate system, as the window's plot draws it.
    CoordinateSystem,
};

/// The list, the single row and the preview show this many units across at level 1 on the fine scale,
/// whatever the window passes to its own plot.
inline constexpr int kListUnitsAcross = 4;

/// How one target differs from the window's plot.
struct PlotTargetSettings {
    PlotBackdrop backdrop = PlotBackdrop::None;
    /// Loads the family's stored colours into the current colours first.
    bool selectsFamilyColours = false;
    /// The curve takes the request's colour (a list row's); otherwise the current curve colour.
    bool curveInRequestColour = true;
    /// The list's level table: the linear family's step at level 1 is 0.1 (not 0.03) and the fine-scale
    /// families show 4 units across at level 1 whatever the request says.
    bool listLevelTable = true;
    /// The linear family's step at level 1 is 0.1 in the full-screen view as well.
    bool coarseLinearStep = true;
    /// The list's quality table (steps / 20 and / 40 for the whole-number families); otherwise quality is
    /// not applied at all.
    bool listQuality = false;
    /// The request's fast flag makes the step five times coarser.
    bool honoursFast = false;
    /// The linear-fractional asymptotes are drawn when the request asks for them.
    bool asymptotesWhenAsked = false;
    /// The preview's guards: nothing drawn for an exponential or logarithm base 0 or 1 (the previous
    /// picture stays), an empty canvas for a linear-fractional function with c = 0 or a·d = b·c.
    bool previewGuards = false;
    /// Writes the full-screen view's equation line and the properties on the request's domain.
    bool fullScreenProperties = false;
};

/// The settings of a target.
const PlotTargetSettings& plotTargetSettings(PlotTarget target);

/// One function to draw on a target: what the window's plot takes (the level 1..4, the list's 1..3; b and c
/// whole numbers, d only for the linear-fractional family; `quality` used by the targets that apply it,
/// `unitsAcross` by the full-screen view, `domain` by its analysis) and the curve's colour.
struct TargetPlotRequest : PlotRequest {
    /// The curve colour of the list targets and the preview (the row's colour).
    Colour colour = 0;
};

/// Which dialog a preview is drawn for.
enum class PreviewOwner {
    /// The add and edit dialogs.
    FunctionDialog,
    /// The function-properties dialog, which also gets the range texts of a row with its own domain.
    PropertiesDialog,
};

/// What a target's plot produced besides pixels.
struct TargetPlotResult {
    /// False when a guard or a refused function left the curve undrawn.
    bool drawn = false;
    /// The full-screen view's equation line (empty elsewhere).
    std::string equation;
    /// The full-screen view's properties, and the properties dialog's: the function's properties on the
    /// request's domain (its own when `ownDomain`), so a restricted row's range is its true range there.
    PropertySlots properties;
};

/// Draws one function on a target. The step comes from the level table the target uses, divided by the
/// quality divisor when the target applies quality and multiplied by 5 when it honours the fast flag;
/// sampling, bending and pole handling are those of `DrawFunctionGraph`. Writes `state.unitTwips`,
/// `prevX`, `prevY` (and the canvas centre when a coordinate system is drawn).
TargetPlotResult plotOnTarget(PlotTarget target, Canvas& canvas, GraphState& state, GraphColors& current,
    const FamilyColors& stored, const TargetPlotRequest& request, PreviewOwner owner = PreviewOwner::FunctionDialog);

/// `PlotListFunction`: one list row onto the picture the caller prepared (colours and coordinate system
/// already there), in the row's colour, on the list's level and quality tables; no asymptotes.
void PlotListFunction(Canvas& canvas, GraphState& state, const TargetPlotRequest& request);

/// `PlotSingleFunction`: one row over the picture (the blink, an inserted row), the family's colours
/// selected, in the request's colour, the asymptotes when asked; quality not applied.
void PlotSingleFunction(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request);

/// `PlotPreview`: the dialogs' preview: guards first, then a cleared canvas with two black axes and the
/// curve in the request's colour; the fast flag applies, quality does not.
TargetPlotResult PlotPreview(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request, PreviewOwner owner);

/// `PlotFullScreen`: the full-screen view's function with the family's coordinate system and colours, the
/// full-screen equation line (the window's line for the linear and linear-fractional families) and the
/// properties on the request's domain; quality not applied.
TargetPlotResult PlotFullScreen(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const TargetPlotRequest& request);

} // namespace plotvik
