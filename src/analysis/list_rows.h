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
};

struct RowTextsResult {
    /// Empty texts when refused.
    RowTexts texts;
    std::optional<RowTextsRefusal> refusal;
    /// The refusal's message; for InvalidInterval its title is empty: the dialog puts the main window's
    /// caption there.
    std::optional<Message> message;
};

/// The Df and Hf texts of a row as the dialogs write them. On the natural domain the family's fixed texts
/// ("IR", "(0 ; oo)", "<0 ; oo)", "IR \ {p}", the parabola's "<v ; oo)"); on a restricted domain Df is
/// "<min ; max>" as typed and Hf the function's true range on that interval as the restricted-domain
/// analysis computes it, in the row notation "<lo ; hi>", "(lo ; hi>", "{v}" or across a pole
/// "(-oo ; p> + <q ; oo)". A range the analysis cannot state leaves Hf empty.
RowTextsResult listRowTexts(const RowTextsRequest& request);

} // namespace plotvik
