#pragma once

#include "model/family.h"
#include "model/message.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotvik {

// Numbers are typed into single-line boxes. Two layers keep the texts usable: a key filter that runs on
// every key press and throws away what cannot belong to a number, and CheckNumberField, which the
// commands run before they read a box and which refuses what the filter let through but a number of
// the allowed kind cannot be.
//
// Positions (caret, selection) count characters (Unicode code points) of the UTF-8 text. The filters
// only ever admit ASCII, so in a filtered box characters, bytes and UTF-16 units coincide.

/// How a box filters its keys.
enum class BoxKind {
    /// Parameter box where "-" replaces the text by "-" (the quadratic's parameters, sweep ranges, dialogs).
    ParameterReplacingMinus,
    /// Parameter box where "-" puts a "-" in front of the text (sweep values, the minor parameters).
    ParameterPrefixingMinus,
    /// First parameter where a typed "," becomes "." (the linear and linear-fractional a and b).
    FirstCommaToPoint,
    /// First parameter where "." is kept (the power and root index).
    FirstPointKept,
    /// First parameter where a typed "." becomes "," (the exponential and logarithm base).
    FirstPointToComma,
    /// The dialogs' first parameter: as FirstPointToComma, but the filter leaves the length limit alone.
    DialogFirst,
    /// End of a restricted domain: decimals with ",", "n" / "-n" for an open end.
    DomainEnd,
    /// No filter at all (the linear-fractional window's d sweep boxes).
    Unfiltered,
};

/// Length limit value meaning "no limit", as the text boxes of the platform spell it.
inline constexpr int kNoLengthLimit = 0;

/// The number boxes of a function window, by what they hold. The program gives each its control.
enum class WindowBox {
    ParameterA, ///< first parameter of the parameters tab (a; n for the power and root)
    ParameterB, ///< second parameter (b)
    ParameterC, ///< third parameter (c)
    ParameterD, ///< fourth parameter (d, linear-fractional)
    SweepMinA, ///< lower end of the sweep range of a
    SweepMaxA, ///< upper end of the sweep range of a
    SweepMinB,
    SweepMaxB,
    SweepMinC,
    SweepMaxC,
    SweepMinD, ///< (linear-fractional)
    SweepMaxD, ///< (linear-fractional)
    SweepValueA, ///< the sweep's value of a on the properties tab
    SweepValueB,
    SweepValueC,
    SweepValueD, ///< (linear-fractional)
    DomainMin, ///< lower end of the domain restriction on the parameters tab
    DomainMax, ///< upper end of the domain restriction on the parameters tab
    PropertiesDomainMin, ///< lower end of the domain restriction on the properties tab
    PropertiesDomainMax, ///< upper end of the domain restriction on the properties tab
};

/// The number boxes of the add and edit dialogs, by what they hold.
enum class DialogBox {
    ParameterA,
    ParameterB,
    ParameterC,
    ParameterD,
    DomainMin,
    DomainMax,
};

/// A box's filter and the length limit it has before the first key press (kNoLengthLimit for none).
struct BoxTyping {
    BoxKind kind = BoxKind::Unfiltered;
    int designLengthLimit = kNoLengthLimit;
};

/// Filter and design length limit of a function window's box. A box the family's window does not have
/// (e.g. ParameterD outside the linear-fractional window) is Unfiltered without a limit.
BoxTyping windowBoxTyping(FunctionFamily family, WindowBox box);

/// Filter and design length limit of an add or edit dialog's box (the same for every family).
BoxTyping dialogBoxTyping(DialogBox box);

/// The editable state of a single-line box.
struct TextBoxState {
    std::string text;
    /// Insertion point, 0..length in characters.
    int caret = 0;
    /// Selected characters; an insertion replaces them. Length 0: nothing selected.
    int selectionStart = 0;
    int selectionLength = 0;
    /// Most characters the user may type into the box; kNoLengthLimit for none. Text set by the filter
    /// itself or by the program is not cut to it.
    int lengthLimit = kNoLengthLimit;

    bool operator==(const TextBoxState&) const = default;
};

/// What the key filter decided for one key press.
struct KeyFilterResult {
    /// The box after the filter's own rewrites (leading-comma repair, the minus, the "n" of a domain end)
    /// and with its new length limit. The caller puts this state into the box before inserting.
    TextBoxState box;
    /// The character to insert at the caret, replacing the selection (possibly another one than typed:
    /// "," for "." and so on); nullopt when the key is dropped. Control characters (below 32) come back
    /// unchanged and the caller lets the box handle them as usual (Backspace deletes, Enter is not text).
    /// An insertion that would exceed the box's length limit must be refused by the caller
    /// (fitsLengthLimit), as the box itself would.
    std::optional<char32_t> insert;
};

/// The leading-comma repair: a text that begins with "," becomes "0" followed by its first three
/// characters (",25" -> "0,25", ",255" -> "0,25"). Other texts come back unchanged.
std::string repairLeadingComma(std::string_view text);

/// The repair applied to a box (the first step of every filter, and what the first two parameter boxes do
/// when they lose the focus): when the text changes, the caret goes to the end and the selection is cleared.
TextBoxState repairLeadingComma(const TextBoxState& box);

/// The key filter of a box of `kind` for the typed character `key`. Unfiltered boxes pass every key
/// and keep their state.
KeyFilterResult filterKey(BoxKind kind, const TextBoxState& box, char32_t key);

/// True when inserting `insertion` at the caret (replacing the selection) keeps the box within its
/// length limit; always true without a limit.
bool fitsLengthLimit(const TextBoxState& box, std::string_view insertion);

/// One key press as the box experiences it: the filter, the length limit, then the insertion (replacing
/// the selection, caret after it) or, for Backspace (8), the deletion of the selection or of the character
/// before the caret. Other control characters leave the text as the filter left it. Used for typed
/// keys, pasted text and tests alike.
TextBoxState applyKey(BoxKind kind, const TextBoxState& box, char32_t key);

/// `text` (UTF-8) typed key by key into the box through applyKey — the way pasted text goes in.
TextBoxState typeText(BoxKind kind, const TextBoxState& box, std::string_view text);

/// Which numbers CheckNumberField admits.
enum class NumberKind {
    /// Whole numbers: parameter boxes of the linear, quadratic, power, root and linear-fractional
    /// families and every sweep range box.
    Whole,
    /// Decimals with one ",": the exponential and logarithm base and every domain box.
    Decimal,
};

/// Outcome of CheckNumberField.
struct NumberFieldCheck {
    /// True when the box holds a number of the allowed kind (the -1 of the windows).
    bool ok = true;
    /// The refusal to show (information icon, application title); nullopt when ok.
    std::optional<Message> message;
    /// True when the focus goes into the box with the message.
    bool focusBox = false;
    /// The box's text afterwards: the decimal check turns every "." into ",", also when it refuses.
    std::string text;
};

/// Checks a box's text before a command uses it. Refusals: a lone "-" ("Číslo nemůže obsahovat jen
/// znaménko"); in Whole mode any "." or "," ("Číslo nemůže obsahovat žádná desetinná místa"); in Decimal
/// mode more than one comma ("Číslo nemůže obsahovat více jak jednu desetinou čárku") or more than one
/// "-" ("Číslo nemůže obsahovat více jak jedno znaménko", focus); a "-" not at the start, or two in Whole
/// mode ("Příliš velké číslo na vykreslení grafu", focus); more than three digits before the decimal
/// separator of the leading number ("Příliš velké číslo na vykreslení grafu"). Every message reads
/// "<line>" CR LF "Změňte prosím číslo: " and the box's text. An empty text and the open ends "n" / "-n"
/// read as 0 and pass; the check does not prove that the text is readable as a number.
NumberFieldCheck CheckNumberField(std::string_view text, NumberKind kind);

/// The message CheckNumberField and the draw command use for a number they refuse:
/// `line` CR LF "Změňte prosím číslo: " `boxText`, information icon, application title.
Message numberFieldMessage(std::string_view line, std::string_view boxText);

/// "Příliš velké číslo na vykreslení grafu".
inline constexpr std::string_view kTooLargeLine = "Příliš velké číslo na vykreslení grafu";

/// First line of the refusal of a box text that passed CheckNumberField but is no number ("-,", "n5").
inline constexpr std::string_view kNotANumberLine = "Zadaný text není číslo";

} // namespace plotvik
