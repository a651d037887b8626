#pragma once

#include "commands/command_outcome.h"
#include "commands/sweep.h"
#include "model/family.h"
#include "model/typing_rules.h"

#include <optional>
#include <vector>

namespace plotvik {

// The plans of the tick boxes around the sweep: a row's tick box and the two tabs' domain restrictions.

/// The click of a sweep row's tick box. The window enables or disables the row (its range boxes, value
/// box and slider), then applies `outcome`.
struct SweepRowTickPlan {
    /// Unticked: the range boxes return to "-10" and "10". Ticked: the minimum box gets the focus.
    CommandOutcome outcome;
    bool enableRow = false;
};

/// The click of a sweep row's tick box with the tick as it now stands.
SweepRowTickPlan planSweepRowTick(SweepParameter parameter, bool ticked);

/// The click of the parameters or the properties tab's domain restriction. The window enables or
/// disables the tab's two end boxes, selects the domain node, sets `ownDomainActive`, applies `outcome`,
/// then the rest in the order of the fields.
struct DomainTickPlan {
    /// The tab's two end boxes enabled (ticked) or disabled.
    bool enableBoxes = false;
    /// Properties tab: select tree node 2 (bold; nodes 1 and 3 normal) and show the frame "Obor hodnot,
    /// Definiční obor".
    bool selectDomainNode = false;
    /// Properties tab in the quadratic window: `OwnDomainActive` follows the tick.
    std::optional<bool> ownDomainActive;
    /// Box texts put in (the logarithm's "0,001", the root's "0" in the properties tab's minimum when
    /// ticked), then the focus (the tab's minimum box when ticked).
    CommandOutcome outcome;
    /// Parameters tab: the power, exponential, logarithm and root windows tick or untick the properties
    /// tab's restriction to match.
    std::optional<bool> setPropertiesTick;
    /// Parameters tab: the draw button becomes the default button.
    bool drawButtonDefault = false;
    /// Properties tab: the linear, linear-fractional and exponential windows then run the tree's click.
    bool runTreeClick = false;
    /// What runs last: the draw command (parameters tab) or the sweep update (properties tab).
    bool runDrawCommand = false;
    bool runSweepUpdate = false;
};

/// The click of the parameters tab's restriction with the tick as it now stands.
DomainTickPlan planParametersDomainTick(FunctionFamily family, bool ticked);

/// The click of the properties tab's restriction with the tick as it now stands; `propertiesTabSelected`
/// decides the focus outside the quadratic window.
DomainTickPlan planPropertiesDomainTick(FunctionFamily family, bool ticked, bool propertiesTabSelected);

} // namespace plotvik
