#pragma once

#include "commands/list_dialog_equation.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/function_list.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plotvik {

// The decisions of the function list's add and edit dialogs: what their boxes mean, the checks of the
// domain tick and of OK with their messages, and the row a confirmed dialog writes. The dialogs read their
// controls into DialogFields, call these and show what comes back.

/// The boxes of the add or edit dialog as typed.
struct DialogFields {
    FunctionFamily family = FunctionFamily::Linear;
    TypedParameters typed;
    /// `chkDfP` is ticked.
    bool domainTicked = false;
    std::string minText = "-10";
    std::string maxText = "10";
};

/// Which check runs. The dialogs share one table of checks that differs in a few places: ticking the add
/// dialog's restriction admits a root index with decimals up to 100 and leaves the domain's own checks to
/// OK; the edit dialog's OK checks the size of the domain ends whether or not the restriction is ticked.
enum class DialogCheck { AddDomainTick, AddOk, EditOk };

/// A refusal of a dialog: the message and the box that takes the focus with it.
struct DialogRefusal {
    Message message;
    std::optional<DialogBox> focus;
};

/// The parameters the boxes give the preview, the properties and the row: an empty box and a lone "-"
/// read 0, an unreadable text 0 as well; b and c rounded to whole numbers (ties to even), 0 when beyond
/// 16 bits.
FunctionParams dialogParams(const DialogFields& fields);

/// The restricted domain of ticked boxes (a lone "-" or unreadable text reading 0), or nullopt unticked.
std::optional<DomainState> dialogDomain(const DialogFields& fields);

/// True when a, b and c are all empty: OK refuses, and ticking the add dialog's restriction asks for the
/// parameters first.
bool parametersEmpty(const DialogFields& fields);

/// "Nejsou zadány žádné hodnoty", title the main window's caption.
Message noValuesMessage();

/// "Nejprve zadejte parametry," CR LF "poté definiční obor.", title "Definiční obor".
Message parametersFirstMessage();

/// The family's parameter checks (number checks of the boxes, sizes, the family's own rules), the first
/// refusal or nullopt.
std::optional<DialogRefusal> checkDialogParameters(const DialogFields& fields, DialogCheck check);

/// The box text a domain end takes when the add dialog's restriction is ticked: "0,001" for the
/// logarithm's minimum, "0" for the root's, nullopt to keep what the box holds.
std::optional<std::string> tickedMinimumText(FunctionFamily family);

/// What OK decided.
struct DialogOkPlan {
    /// Set when OK refuses; the dialog stays open with the user's input.
    std::optional<DialogRefusal> refusal;
    /// The ends did not make an interval: untick, disable the ends and put "-10" and "10" back (with the
    /// refusal's message).
    bool resetDomain = false;
    /// The same equation is in the list on another domain: the row is written only when the user answers
    /// Yes.
    std::optional<Message> question;
    /// The row to write when there is no refusal.
    FunctionListRow row;
    /// The scale level the list takes from a row with its own domain; nullopt keeps the list's level.
    std::optional<int> listScale;
};

/// OK of the add dialog "Vložit novou funkci": the checks in order, then the row in `colour`.
DialogOkPlan planAddOk(const DialogFields& fields, const FunctionList& list, std::uint32_t colour);

/// OK of the edit dialog "Upravit Funkci": the checks in order, then the row rewritten in `colour`, its
/// shown flag kept from `original`.
DialogOkPlan planEditOk(const DialogFields& fields, const FunctionListRow& original, std::uint32_t colour);

/// The edit dialog's `CheckOwnDf`: the restriction of ticked boxes; a reversed or unreadable pair, or none,
/// gives the unrestricted domain of the window's scale `level` (1..4). `refused` is set with the message
/// when ticked ends were refused: the dialog unticks and puts "-10" and "10" back.
struct OwnDomainCheck {
    DomainState domain;
    std::optional<Message> refused;
};
OwnDomainCheck checkDialogOwnDomain(const DialogFields& fields, int level);

/// The boxes the dialog fills from a list row: the parameters as the row holds them, the domain ends of a
/// row with its own domain (ticked), otherwise unticked with "-10" and "10".
DialogFields fieldsOfRow(FunctionFamily family, const FunctionListRow& row);

} // namespace plotvik
