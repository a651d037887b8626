/*
 * Writes intervals and points as texts. A closed end takes an angle bracket and an open end a
 * parenthesis, with " ; " between the bounds. interval gives no text when either bound is missing,
 * and the infinite ends are always open.
 */
#include "analysis/interval_text.h"

#include "analysis/property_texts.h"

namespace plotvik::analysis {

std::string intervalText(std::string_view low, std::string_view high, IntervalEnd lowEnd, IntervalEnd highEnd)
{
    // For example, low "1" and high "3", closed then open, give "<1 ; 3)".
    std::string out(lowEnd == IntervalEnd::Closed ? "<" : "(");
    out.append(low).append(" ; ").append(high);
    out.append(highEnd == IntervalEnd::Closed ? ">" : ")");
    return out;
}

Piece interval(const Piece& low, const Piece& high, IntervalEnd lowEnd, IntervalEnd highEnd)
{
    if (!low || !high)
        return std::nullopt;
    return intervalText(*low, *high, lowEnd, highEnd);
}

Piece fromMinusInfinity(const Piece& high, IntervalEnd highEnd)
{
    return interval(std::string(texts::kMinusInfinity), high, IntervalEnd::Open, highEnd);
}

Piece toInfinity(const Piece& low, IntervalEnd lowEnd)
{
    return interval(low, std::string(texts::kPlusInfinity), lowEnd, IntervalEnd::Open);
}

Piece twoPieces(const Piece& first, const Piece& second) { return join(first, " + ", second); }

// A point is written in square brackets, as in "[2 ; 4]".
Piece point(const Piece& x, const Piece& y) { return join("[", x, " ; ", y, "]"); }

} // namespace plotvik::analysis
