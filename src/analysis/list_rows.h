#pragma once

#include "model/family.h"
#include "model/message.h"

#include <optional>
#include <string>

namespace plotvik {

/// The function a dialog is about to write into the list, and its domain as typed.
struct RowTextsRequest {
    FunctionFamily family = FunctionFamily::Linear;
    /// The parameters as the dialog passes them on (b and c whole numbers, d only for the
    /// linear-fractional family).
    FunctionParams params;
    /// A restricted domain is ticked; minText and maxText are the domain boxes as typed (a lone "-" is
    /// read as 0, as the dialogs set it).
    bool ownDomain = false;
    std::string minText;
    std::string maxText;
};

/// The Df and Hf cells of a list row.
struct RowTexts {
    std::string domain;
    std::string range;

    bool operator==(const RowTexts&) const = default;
};

/// Why no texts could be written; the dialog shows the message and writes no row.
enum class RowTextsRefusal {
    /// The domain's lower end is not below its upper end (or an end is not a number). The dialog unticks
    /// the domain and sets its boxes back to their design texts.
    InvalidInterval,
    /// The linear-fractional function's pole is the domain's lower end.
    MinimumAtPole,
    /// ... or its upper end.
    MaximumAtPole,
    /// A value on the domain is too large to be shown (the properties analysis refuses the same domain).
    ValueTooLarge,
    /// Another end the family cannot take, as the windows' domain check refuses it: 0 for a negative
    /// power, below 0 for the root, 0 or below for the logarithm.
    EndRefused,
    /// Parameters the family's own rule refuses (the quadratic's a = 0, a base of 1, ...); the dialogs
    /// refuse them with their own messages before they ask for the texts.
    ParametersRefused,
};

struct RowTextsResult {
    /// Empty texts when refused.
    RowTexts texts;
    std::optional<RowTextsRefusal> refusal;
    /// The refusal's message; for InvalidInterval its title is empty: the dialog puts the main window's
    /// caption there.
    std::optional<Message> message;
};

/// The Df and Hf texts of a row as the dialogs write them, both true statements about the function. On
/// the natural domain its domain and range as the properties state them ("IR", "(0 ; oo)", "<0 ; oo)",
/// "IR \ {p}", "{b}"), the parabola's "<v ; oo)" or "(-oo ; v>" with v to three decimals. On a restricted
/// domain Df is "<min ; max>" with the ends as typed (followed by " \ {p}" when the pole p lies inside) and
/// Hf the function's true range there, as the restricted-domain analysis of the properties states it:
/// "<lo ; hi>", "<lo ; oo)", "{v}" or across a pole "(-oo ; p> + <q ; oo)". A range the analysis cannot
/// state leaves Hf empty.
RowTextsResult listRowTexts(const RowTextsRequest& request);

} // namespace plotvik
