#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_input.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/family_table.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotvik {

// The domain checks of a function window: `CheckOwnDf` on the parameters and the properties tab and the
// linear-fractional `GrantedDf`. They read the typed domain ends, refuse or reset what the family cannot
// draw and give back the domain state for the next plot.

/// The domain check `CheckOwnDf` on the parameters tab.
struct DomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the draw command computed it so far; the default domain and the linear open ends
    /// take their ends from it.
    int scaleLevel = 1;
    /// The parameters (the linear-fractional pole needs c and d).
    FunctionParams params;
    /// The parameters tab's restriction and the shared domain state.
    DomainInput domain;
};

/// The window applies `outcome`, then, when it is accepted, the domain state and the slots of the check.
struct DomainCheckPlan {
    /// A refusal of an end (wrong-side or unsupported "n", a root minimum below 0, a text that is not a
    /// number): not accepted, the domain stays as it was. An invalid interval: the family's design ends
    /// back in the boxes, the restriction unticked quietly and the notice; the check went on without a
    /// restriction.
    CommandOutcome outcome;
    /// The domain state after the check.
    DomainState domain;
};

/// `CheckOwnDf` on the parameters tab: with the restriction ticked the typed interval (the linear window's open
/// ends "-n" below, "n" above), refused or reset when it is not an interval the family can take; without
/// it, the default domain of the level (a level without a default keeps the domain's ends).
DomainCheckPlan planDomainCheck(const DomainCheckInput& input);

/// The domain check `CheckOwnDf` on the properties tab (tab 2), with the sweep's boxes.
struct PropertiesDomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the caller computed it so far; the default domain and the linear open ends take
    /// their ends from it.
    int scaleLevel = 1;
    /// The sweep values of a, b, c, d as typed (the quadratic's restricted range reads a, b, c from them).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// The properties tab's restriction and the shared domain state.
    DomainInput domain;
};

/// The quadratic's `RestrictedQuadraticRange` call that a domain check asks for: the whole-number
/// parameters (ties to even) and the properties-tab domain ends as typed.
struct RestrictedRangeRequest {
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    std::string domainMinText;
    std::string domainMaxText;

    bool operator==(const RestrictedRangeRequest&) const = default;
};

/// The window applies `outcome`, then, when it is accepted, the domain state, the level and the slots
/// (`propertiesDomainCheckSlots`).
struct PropertiesDomainCheckPlan {
    /// A refusal of an end (wrong-side or unsupported "n", a root minimum below 0, a text that is not a
    /// number): not accepted, the domain and the level stay as they were, nothing is written. A reset
    /// (invalid interval, logarithm end <= 0): the end boxes back to the design ends (or "0,001" after
    /// the logarithm's sign test), the restrictions of both tabs unticked quietly and the notice; the
    /// check went on without a restriction. A lone "-" in the logarithm window becomes "0" first.
    CommandOutcome outcome;
    /// The domain state after the check.
    DomainState domain;
    /// `ScaleLevel` after the check: with a restriction in force the digits of the whole part of the
    /// larger-magnitude end as typed (an open end reading 0; the maximum on a tie) for the linear, quadratic and
    /// linear-fractional families, the characters of the end's decimal text (at most 3) for the others; else unchanged.
    int scaleLevel = 1;
    /// Accepted only: true while the restriction is in force (both value-bar end points solid); false:
    /// the points transparent and the info labels "IR", "IR", "oo", "-oo" (`domainCheckSlots`).
    bool restricted = false;
    /// The domain caption (`lblDFinfo`) as the check writes it for a restriction in force; nullopt: not
    /// written here.
    std::optional<std::string> domainInfo;
    /// The quadratic's restricted range, written after `domainInfo` (and so over it); only for a restriction
    /// in force.
    std::optional<RestrictedRangeRequest> restrictedRange;
};

/// `CheckOwnDf` on the properties tab: with the restriction ticked the typed interval (the linear window's open ends
/// "-n" below, "n" above; both open at once, and "n" in any other window, are refused as on the parameters tab); a root
/// minimum below 0 and an end at 0 of a power with a negative exponent (the sweep's a) are refused; an interval whose
/// minimum is not below its maximum and a logarithm end <= 0 are reset and the check goes on without a restriction;
/// without a restriction, the default domain of the level. An open end reads 0 for the level and then reaches the
/// edge of that level's grid.
PropertiesDomainCheckPlan planPropertiesDomainCheck(const PropertiesDomainCheckInput& input);

/// `GrantedDf` of the linear-fractional window: the refusal of a domain end that lies on the pole
/// x0 = -d / c (compared in single precision, the minimum first); nullopt when neither end does or when
/// c is 0 (no pole).
std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max);

} // namespace plotvik
