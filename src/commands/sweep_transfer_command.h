#pragma once

#include "commands/domain_check_command.h"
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
    /// `text1` .. `Text4` as typed (boxes the family does not use are empty).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `ParamA` .. `ParamC` as the tab switch read them and the shared `ParamD` (linear-fractional).
    FunctionParams params;
    /// `chkDF` ticked and the parameters tab's ends `txtDFmin`, `txtDFmax` as typed.
    bool parametersDomainTicked = false;
    std::string parametersDomainMinText = "-10";
    std::string parametersDomainMaxText = "10";
    /// `txtDFminP`, `txtDfMaxP` as they stand (the tab switch has copied the parameters tab's ends into
    /// them); the quadratic's restricted range reads them.
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
};

/// The outcome of `TransferSettings`. The window applies, in this order: `boxTexts`, `restrictedRange`
/// (quadratic), each slider's `Min` and `Max`, the tick of `chkDfP` (its click runs when it changes),
/// `domainInfo`, then each slider's `Value` (its step redraws when the value changes).
struct SweepTransferPlan {
    /// The value boxes `Text5`.. (`Text8` in the linear-fractional window), then the properties-tab
    /// domain boxes (copied from the parameters tab, or the exponential and logarithm reset to "-10" and
    /// "10" without `chkDF`).
    std::vector<BoxText> boxTexts;
    /// The quadratic's `RestrictedQuadraticRange` with the value boxes' values as whole numbers.
    std::optional<RestrictedRangeRequest> restrictedRange;
    int bound = 20;
    /// The sliders A..D; D only in the linear-fractional window. The value lies within min..max (an
    /// exponential a below 0,05 has the slider at 1, where the slider would stop anyway).
    std::array<std::optional<SliderSetting>, kSweepRowCount> sliders;
    /// `chkDfP` ticked (true) or unticked (false), following `chkDF`.
    bool tickProperties = false;
    /// `lblDFinfo`: "<" min " ; " max ">" with the parameters tab's texts, or "IR".
    std::string domainInfo;
};

/// `TransferSettings`: copies the parameters and the domain of the parameters tab into the sweep and sets
/// the sliders' bounds and positions. The value boxes get the leading-number value of the parameter
/// boxes; the exponential and logarithm `Text5` gets `text1` unchanged.
SweepTransferPlan planSweepTransfer(const SweepTransferInput& input);

} // namespace plotvik
