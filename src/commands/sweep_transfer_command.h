#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_check_command.h"
#include "commands/domain_input.h"
#include "commands/draw_command.h"
#include "commands/sweep.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plotvik {

// Entering the properties tab: the parameters and the domain of the parameters tab go into the sweep.

/// What the window reads for `TransferSettings` (entering the properties tab).
struct SweepTransferInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// The parameter boxes a, b, c, d as typed (boxes the family does not use are empty).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `ParamA` .. `ParamC` as the tab switch read them and the shared `ParamD` (linear-fractional).
    FunctionParams params;
    /// The parameters tab's restriction (its tick and ends; the domain state is not read).
    DomainInput parametersDomain;
    /// The properties tab's end boxes as they stand (the tab switch has copied the parameters tab's ends
    /// into them); the quadratic's restricted range reads them.
    DomainInput propertiesDomain;
};

/// The plan of `TransferSettings`. The window applies, in this order: `outcome`, `restrictedRange`
/// (quadratic), each slider's `Min` and `Max`, the tick of the properties tab's restriction (its click
/// runs when it changes), `domainInfo`, then each slider's `Value` (its step redraws when the value
/// changes).
struct SweepTransferPlan {
    /// The sweep values (d only in the linear-fractional window), then the properties tab's end boxes
    /// (copied from the parameters tab, or the exponential and logarithm reset to "-10" and "10" without a
    /// restriction on the parameters tab).
    CommandOutcome outcome;
    /// The quadratic's `RestrictedQuadraticRange` with the value boxes' values as whole numbers.
    std::optional<RestrictedRangeRequest> restrictedRange;
    int bound = 20;
    /// The sliders A..D; D only in the linear-fractional window. The value lies within min..max (an
    /// exponential a below 0,05 has the slider at 1, where the slider would stop anyway).
    std::array<std::optional<SliderSetting>, kSweepRowCount> sliders;
    /// The properties tab's restriction ticked (true) or unticked (false), following the parameters tab's.
    bool tickProperties = false;
    /// The domain caption: "<" min " ; " max ">" with the parameters tab's texts, or "IR".
    std::string domainInfo;
};

/// `TransferSettings`: copies the parameters and the domain of the parameters tab into the sweep and sets
/// the sliders' bounds and positions. The value boxes get the leading-number value of the parameter
/// boxes; the exponential and logarithm sweep value of a gets the parameter box's text unchanged.
SweepTransferPlan planSweepTransfer(const SweepTransferInput& input);

} // namespace plotvik
