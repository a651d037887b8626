#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotvik {

// The domain checks of a function window: `CheckOwnDf` on the parameters and the properties tab and the
// linear-fractional `GrantedDf`. They read the typed domain ends, refuse or reset what the family cannot
// draw and give back the domain state for the next plot.

/// A text the command puts into a box (CheckNumberField's commas, domain resets, the logarithm's "0,001").
struct BoxText {
    WindowBox box = WindowBox::ParameterA;
    std::string text;

    bool operator==(const BoxText&) const = default;
};

/// The domain check `CheckOwnDf` on the parameters tab.
struct DomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the draw command computed it so far; the default domain and the linear open ends
    /// take their ends from it.
    int scaleLevel = 1;
    /// The parameters (the linear-fractional pole needs c and d).
    FunctionParams params;
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared domain state as it stands.
    DomainState domain;
};

struct DomainCheckPlan {
    /// False: the check refused an end (wrong-side or unsupported "n", a root minimum below 0, a text that
    /// is not a number); the message is the refusal and the domain stays as it was.
    bool accepted = true;
    /// The refusal, or the invalid-interval notice (then `accepted` stays true and the check went on
    /// without a restriction).
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The domain state after the check.
    DomainState domain;
    /// Box resets after an invalid interval (the family's design ends).
    std::vector<BoxText> boxTexts;
    /// `chkDF` was unticked by an invalid interval.
    bool untickDomain = false;
};

/// `CheckOwnDf` on the parameters tab: with `chkDF` ticked the typed interval (the linear window's open
/// ends "-n" below, "n" above), refused or reset when it is not an interval the family can take; without
/// it, the default domain of the level (a level without a default keeps the domain's ends).
DomainCheckPlan planDomainCheck(const DomainCheckInput& input);

/// The domain check `CheckOwnDf` on the properties tab (tab 2), with the sweep's boxes.
struct PropertiesDomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the caller computed it so far; the default domain and the linear open ends take
    /// their ends from it.
    int scaleLevel = 1;
    /// The sweep values `Text5`..`Text8` as typed (the quadratic's restricted range reads a, b, c from them).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `chkDfP` ticked, and `txtDFminP`, `txtDfMaxP` as typed.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared domain state as it stands.
    DomainState domain;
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

struct PropertiesDomainCheckPlan {
    /// False: an end was refused (wrong-side or unsupported "n", a root minimum below 0, a text that is not
    /// a number); `message` is the refusal, the domain and the level stay as they were, nothing is written.
    bool accepted = true;
    /// The refusal, or the notice of a reset (invalid interval, logarithm end <= 0), after which the check
    /// went on without a restriction.
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The domain state after the check.
    DomainState domain;
    /// `ScaleLevel` after the check: with a restriction in force the digits of the whole part of the
    /// larger-magnitude end (the maximum on a tie) for the linear, quadratic and linear-fractional
    /// families, the characters of the end's decimal text (at most 3) for the others; else unchanged.
    int scaleLevel = 1;
    /// Accepted only: true while the restriction is in force (both value-bar end points solid); false:
    /// the points transparent and the info labels "IR", "IR", "oo", "-oo" (`domainCheckSlots`).
    bool restricted = false;
    /// `lblDFinfo` as the check writes it for a restriction in force; nullopt: not written here.
    std::optional<std::string> domainInfo;
    /// The quadratic's restricted range, written after `domainInfo` (and so over it); only for a restriction
    /// in force.
    std::optional<RestrictedRangeRequest> restrictedRange;
    /// Resets of `txtDFminP` / `txtDfMaxP` (design ends after an invalid interval, "0,001" after the
    /// logarithm's sign test, "0" for a lone "-" in the logarithm window).
    std::vector<BoxText> boxTexts;
    /// `chkDfP` and `chkDF` unticked (an invalid interval or the logarithm's sign test clears both).
    bool untickProperties = false;
    bool untickParameters = false;
};

/// `CheckOwnDf` on the properties tab: with `chkDfP` ticked the typed interval of `txtDFminP`,
/// `txtDfMaxP` (the linear window's open ends "-n" below, "n" above; both open at once, and "n" in any
/// other window, are refused as on the parameters tab); a root minimum below 0 is refused; an interval
/// whose minimum is not below its maximum (the linear and quadratic windows comparing the minimum
/// rounded to a whole number, and never accepting an inverted interval) and a logarithm end <= 0 are
/// reset and the check goes on without a restriction; without a restriction, the default domain of the
/// level.
PropertiesDomainCheckPlan planPropertiesDomainCheck(const PropertiesDomainCheckInput& input);

/// `GrantedDf` of the linear-fractional window: the refusal of a domain end that lies on the pole
/// x0 = -d / c (compared in single precision, the minimum first); nullopt when neither end does or when
/// c is 0 (no pole).
std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max);

/// The family's design ends of the domain boxes, which an invalid interval returns them to: "-10" and
/// "10"; "0,001" and "10" for the logarithm; "0" and "10" for the root.
std::pair<std::string, std::string> designDomainEnds(FunctionFamily family);

} // namespace plotvik
