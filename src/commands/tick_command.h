#pragma once

#include "commands/domain_check_command.h"
#include "commands/sweep.h"
#include "model/family.h"
#include "model/typing_rules.h"

#include <optional>
#include <vector>

// The plans of the tick boxes around the sweep: a row's `chkParA` .. `chkParD` and the two domain boxes
// `chkDF` and `chkDfP`.

namespace plotvik {

/// The click of a row's tick box: when unticked, the range boxes return to "-10" and "10" (the boxes,
/// the value box and the slider are disabled; when ticked they are enabled and the minimum box gets the
/// focus).
std::vector<BoxText> parameterUntickResets(SweepParameter parameter);

/// The click of `chkDF` or `chkDfP`.
struct DomainTickPlan {
    /// The tab's two domain boxes enabled (ticked) or disabled.
    bool enableBoxes = false;
    /// The box that gets the focus (the tab's minimum box when ticked).
    std::optional<WindowBox> focus;
    /// Box texts put in first (the logarithm's "0,001", the root's "0" in `txtDFminP` when ticked).
    std::vector<BoxText> boxTexts;
    /// `chkDF`: the power, exponential, logarithm and root windows tick or untick `chkDfP` to match.
    std::optional<bool> setPropertiesTick;
    /// `chkDF`: `Command2` becomes the default button.
    bool drawButtonDefault = false;
    /// `chkDfP`: select tree node 2 (bold; nodes 1 and 3 normal) and show the frame "Obor hodnot,
    /// Definiční obor".
    bool selectDomainNode = false;
    /// `chkDfP`: the linear, linear-fractional and exponential windows then run the tree's click.
    bool runTreeClick = false;
    /// `chkDfP` in the quadratic window: `OwnDomainActive` follows the tick.
    std::optional<bool> ownDomainActive;
    /// What runs last: the draw command (`chkDF`) or the sweep update (`chkDfP`).
    bool runDrawCommand = false;
    bool runSweepUpdate = false;
};

/// The click of `chkDF` (parameters tab) with the tick as it now stands.
DomainTickPlan planParametersDomainTick(FunctionFamily family, bool ticked);

/// The click of `chkDfP` (properties tab) with the tick as it now stands; `propertiesTabSelected` decides
/// the focus outside the quadratic window.
DomainTickPlan planPropertiesDomainTick(FunctionFamily family, bool ticked, bool propertiesTabSelected);

} // namespace plotvik
