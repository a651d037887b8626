#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_input.h"
#include "commands/draw_command.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <optional>
#include <string>

namespace plotvik {

// The zoom command `ScaleGraf`: the draw command's sibling that steps the scale level and redraws.

/// Zoom direction of `ScaleGraf`.
enum class ZoomStyle { In = 1, Out = 2 };

/// What the window reads for `ScaleGraf`.
struct ZoomInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    ZoomStyle style = ZoomStyle::In;
    int shownScaleLevel = 1;
    /// Index 0..2 of the ticked scale option of the function list; -1 when none is ticked.
    int tickedScaleOption = 0;
    /// The tab strip is hidden: the window shows its function list.
    bool multiFunctionMode = false;
    /// The properties tab (tab 2) is selected.
    bool propertiesTab = false;
    /// The texts of a, b, c: the parameter boxes on tab 1, the sweep values on tab 2.
    std::string textA;
    std::string textB;
    std::string textC;
    /// The selected tab's restriction and the shared domain state.
    DomainInput domain;
    /// The window's parameters as last read (`ParamA`, `ParamB`, `ParamC`) and the shared `ParamD`.
    FunctionParams current;
};

/// The window applies `outcome`, then, when it is accepted: the scale option (if any), the level and the
/// menus, then properties and plot.
struct ZoomPlan {
    /// Multi-function mode outside the linear and linear-fractional windows: not accepted and empty,
    /// nothing happens. A domain end refused: the message; nothing changes (no option, level or menu).
    CommandOutcome outcome;
    /// The scale option to tick first (its click redraws the list, which the plot then replaces);
    /// nullopt: the options stay as they are.
    std::optional<int> tickScaleOption;
    /// `ShownScaleLevel` afterwards (1..3; unchanged in multi-function mode). It already counts the
    /// click of option 0, which resets `ShownScaleLevel` to 1 before the zoom steps it.
    int shownScaleLevel = 1;
    /// False in multi-function mode, where the zoom only redraws.
    bool updateMenus = false;
    /// "Z&menšit" and "&Zvětšit" enabled.
    bool minusEnabled = false;
    bool plusEnabled = true;
    /// The parameters for properties and plot; they also become the window's `ParamA`..`ParamC`.
    FunctionParams params;
    /// The domain for properties and plot (`ownDomainActive` is left as it was).
    DomainState domain;
    int unitsAcross = 20;
    AfterDrawing after;
};

/// `ScaleGraf`(style): zoom between levels 1 and 3 of the zoom table (±10, ±100, ±1000; ±2, ±5, ±10 for
/// the power, exponential, logarithm and root windows), with a ticked domain read from the current tab's
/// boxes. A level above 3 (a wide linear drawing) zooms as from level 3.
ZoomPlan planZoom(const ZoomInput& input);

/// The domain shown at a zoom level 1..3: ±10, ±100, ±1000, or ±2, ±5, ±10 for the power,
/// exponential, logarithm and root families; nullopt for other levels.
std::optional<DefaultDomain> zoomDomain(FunctionFamily family, int level);

} // namespace plotvik
