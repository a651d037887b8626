#pragma once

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
    /// Index 0..2 of the ticked scale option `meritko`; -1 when none is ticked.
    int tickedScaleOption = 0;
    /// The tab strip is hidden: the window shows its function list.
    bool multiFunctionMode = false;
    /// The properties tab (tab 2) is selected.
    bool propertiesTab = false;
    /// Parameter texts: `text1`, `text2`, `Text3` on tab 1; the sweep values `Text5`, `Text6`, `Text7` on tab 2.
    std::string textA;
    std::string textB;
    std::string textC;
    /// `chkDF` (tab 1) or `chkDfP` (tab 2) ticked, and that tab's domain ends as typed.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The window's parameters as last read (`ParamA`, `ParamB`, `ParamC`) and the shared `ParamD`.
    FunctionParams current;
    /// The shared domain state as it stands.
    DomainState domain;
};

enum class ZoomAction {
    /// Multi-function mode outside the linear and linear-fractional windows: nothing happens.
    Nothing,
    /// A domain end was refused: show the message; nothing changes (no option, level or menu change).
    Refuse,
    /// Tick the option (if any), set the level and the menus, then properties and plot.
    Draw,
};

struct ZoomPlan {
    ZoomAction action = ZoomAction::Nothing;
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The scale option to tick first (its click redraws the list, which the plot then replaces);
    /// nullopt: the options stay as they are.
    std::optional<int> tickScaleOption;
    /// `ShownScaleLevel` afterwards (1..3; unchanged in multi-function mode). It already counts the
    /// click of option 0, which resets `ShownScaleLevel` to 1 before the zoom steps it.
    int shownScaleLevel = 1;
    /// False in multi-function mode, where the zoom only redraws.
    bool updateMenus = false;
    /// "Z&menšit" (`mnuGraphMinus`) and "&Zvětšit" (`mnuGraphPlus`) enabled.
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
