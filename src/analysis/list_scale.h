#pragma once

#include "model/family.h"
#include "model/function_list.h"

#include <array>
#include <string>
#include <string_view>

namespace plotvik {

/// The ends split out of a row's Df and Hf texts: [0] the domain's lower and [1] upper end, [2] the
/// range's lower and [3] upper end. A piece that was not split out is empty.
struct IntervalParts {
    std::array<std::string, 4> pieces;

    bool operator==(const IntervalParts&) const = default;
};

/// Splits "<lo ; hi>" Df and Hf texts into their ends: the first character is dropped, a ";" moves on
/// to the upper end, blanks are dropped, a ">" ends the interval (" \ {p}" after it is no end), everything
/// else is kept (so "oo)" stays a piece that is no number). The range is split only when it begins with "<"; a single
/// value "{v}" gives v as both of its ends.
IntervalParts SplitIntervalTexts(std::string_view domainText, std::string_view rangeText);

/// What asked for the list's scale.
enum class ListScaleTrigger {
    /// The list's "Překreslit" button: capped at 2 in the quadratic and linear-fractional windows, at 3
    /// elsewhere.
    RedrawButton,
    /// "Překreslit graf" (F5): no cap beyond the list's three levels.
    RedrawKey,
};

/// The highest list scale level the trigger allows in a window of the family.
int listScaleCap(FunctionFamily family, ListScaleTrigger trigger);

/// `ChooseListScale`: the coarsest list scale level 1..3 the shown rows of the list need, from the digits
/// of each row's b and, for a row with its own domain (Df beginning with "<"), the ends of its own Df and
/// Hf texts. Every choice starts again from level 1, so deleting the one wide function returns the list
/// to the fine scale. Thresholds: the whole-number families go to 2 beyond 9 and to 3 beyond 99; the
/// fine-scale families to 2 beyond 1 and to 3 beyond 4. Capped as the trigger says.
int ChooseListScale(const FunctionList& list, FunctionFamily family, ListScaleTrigger trigger);

/// `ChooseDialogScale`: the scale level 1..3 the add and edit dialogs take for a row with the given Df and
/// Hf texts, by the same thresholds; 1 when the Df text does not begin with "<".
int ChooseDialogScale(FunctionFamily family, std::string_view domainText, std::string_view rangeText);

} // namespace plotvik
