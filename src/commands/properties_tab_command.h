#pragma once

#include "commands/command_outcome.h"
#include "commands/draw_command.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <optional>
#include <string>
#include <vector>

namespace plotvik {

// The checks a function window makes when the user switches to its properties tab.

/// The switch reads the same boxes of the parameters tab as the draw command (the shared domain state
/// is not used).
using PropertiesTabInput = DrawInput;

/// The window applies `outcome`; accepted, it stays on the properties tab and draws, otherwise it goes
/// back to the parameters tab (then `invalidateTab`).
struct PropertiesTabPlan {
    /// Box texts to put in, in order (the domain copied to the properties tab, resets, commas). A refusal
    /// is shown before anything changes; an invalid interval unticks the parameters tab's restriction by
    /// its click.
    CommandOutcome outcome;
    /// A number check failed: the tab becomes invalid after the parameters tab has been selected.
    bool invalidateTab = false;
    /// The tab becomes invalid before the parameters tab is selected, so that tab does not redraw only to
    /// refuse the same input with the same message again.
    bool invalidateBeforeReturn = false;
    /// The parameters as read (`ParamA`, `ParamB`, `ParamC`; d for the linear-fractional family).
    FunctionParams params;
};

/// The checks of the switch to the properties tab, in order: the family's own rule on its parameters
/// (the quadratic's a = 0, the exponential and logarithm base, the linear-fractional c and a·d = b·c),
/// the domain copied to the properties tab, the interval's ends in order (checked whether or not the
/// restriction is ticked), then `CheckNumberField` on the parameter boxes and, when ticked, the domain, and
/// last the negative power's refusal of 0 as a domain end (the tab becomes invalid before the return).
PropertiesTabPlan planPropertiesTab(const PropertiesTabInput& input);

/// A parameter text read as a number: the comma or full stop as separator; "", "-" and texts that are
/// no number read 0 (the leading number when there is one).
double parameterValue(const std::string& text);

} // namespace plotvik
