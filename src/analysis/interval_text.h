#pragma once

#include "analysis/slot_writer.h"

#include <string>
#include <string_view>

// How the properties write intervals and points: "<a ; b>", "(-oo ; b>", "[x ; y]", a blank on each side
// of the semicolon. The fixed texts without blanks ("(0;oo)") are texts of their own, not built here.
namespace plotvik::analysis {

/// Whether an end belongs to the interval: an angle bracket when it does, a round one when it does not
/// (an infinity, an excluded value).
enum class IntervalEnd { Closed, Open };

/// "<low ; high>", "(low ; high>", ... with the ends exactly as given.
std::string intervalText(std::string_view low, std::string_view high, IntervalEnd lowEnd = IntervalEnd::Closed,
    IntervalEnd highEnd = IntervalEnd::Closed);

/// `intervalText` of two pieces; fails when either end failed.
Piece interval(const Piece& low, const Piece& high, IntervalEnd lowEnd = IntervalEnd::Closed,
    IntervalEnd highEnd = IntervalEnd::Closed);

/// "(-oo ; high>" (or "(-oo ; high)"); fails when `high` failed.
Piece fromMinusInfinity(const Piece& high, IntervalEnd highEnd = IntervalEnd::Closed);

/// "<low ; oo)" (or "(low ; oo)"); fails when `low` failed.
Piece toInfinity(const Piece& low, IntervalEnd lowEnd = IntervalEnd::Closed);

/// The union of two intervals, "first + second"; fails when either failed.
Piece twoPieces(const Piece& first, const Piece& second);

/// The point "[x ; y]"; fails when either coordinate failed.
Piece point(const Piece& x, const Piece& y);

} // namespace plotvik::analysis
