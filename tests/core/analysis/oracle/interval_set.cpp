/*
 * Implements the interval arithmetic the oracle rests on: emptiness and membership of one
 * interval, turning a union into sorted, disjoint pieces, cutting a union down to a window,
 * testing symmetry about zero, and writing sets in the panel's notation for test messages. Cutting
 * one interval by another can leave an empty piece. The set version of `intersection` passes its
 * result through `normalised`, which drops such pieces, so it always returns a normalised union.
 */
#include "analysis/oracle/interval_set.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plotvik::oracle {

// A low end equal to the high end survives only as the closed point <2 ; 2>. Both (2 ; 2> and <2 ;
// 2) are empty, and so is any interval whose low end is above its high end.
bool Interval::empty() const { return low > high || (low == high && !(lowClosed && highClosed)); }

bool Interval::contains(double x) const
{
    const bool aboveLow = lowClosed ? x >= low : x > low;
    const bool belowHigh = highClosed ? x <= high : x < high;
    return aboveLow && belowHigh;
}

Interval closedInterval(double low, double high) { return Interval { low, high, true, true }; }

IntervalSet normalised(IntervalSet set)
{
    std::erase_if(set, [](const Interval& piece) { return piece.empty(); });
    std::sort(set.begin(), set.end(), [](const Interval& a, const Interval& b) {
        // On equal low ends the closed one sorts first, so the joined piece keeps the closed end:
        // <0 ; 1) and (0 ; 3) give <0 ; 3).
        return a.low < b.low || (a.low == b.low && a.lowClosed && !b.lowClosed);
    });
    IntervalSet joined;
    for (const Interval& piece : set) {
        if (!joined.empty()) {
            Interval& last = joined.back();
            // Pieces that touch at a point join only when that point belongs to one of them: <0 ;
            // 1) and <1 ; 2> give <0 ; 2>, while (0 ; 1) and (1 ; 2) stay apart.
            const bool overlaps
                = piece.low < last.high || (piece.low == last.high && (piece.lowClosed || last.highClosed));
            if (overlaps) {
                if (piece.high > last.high) {
                    last.high = piece.high;
                    last.highClosed = piece.highClosed;
                } else if (piece.high == last.high) {
                    last.highClosed = last.highClosed || piece.highClosed;
                }
                continue;
            }
        }
        joined.push_back(piece);
    }
    return joined;
}

Interval intersection(const Interval& first, const Interval& second)
{
    Interval shared;
    // Takes the greater low end, and on a tie the open one, because only points in both intervals
    // may stay. Intervals that share nothing give low above high, which `empty` reports.
    if (first.low > second.low || (first.low == second.low && !first.lowClosed)) {
        shared.low = first.low;
        shared.lowClosed = first.lowClosed;
    } else {
        shared.low = second.low;
        shared.lowClosed = second.lowClosed;
    }
    if (first.high < second.high || (first.high == second.high && !first.highClosed)) {
        shared.high = first.high;
        shared.highClosed = first.highClosed;
    } else {
        shared.high = second.high;
        shared.highClosed = second.highClosed;
    }
    return shared;
}

IntervalSet intersection(const IntervalSet& set, const Interval& window)
{
    IntervalSet out;
    for (const Interval& piece : set)
        out.push_back(intersection(piece, window));
    return normalised(std::move(out));
}

bool contains(const IntervalSet& set, double x)
{
    return std::any_of(set.begin(), set.end(), [x](const Interval& piece) { return piece.contains(x); });
}

bool symmetricAboutZero(const IntervalSet& set)
{
    IntervalSet mirrored;
    // Mirroring also swaps which end is closed: <-2 ; 0) becomes (0 ; 2>.
    for (const Interval& piece : set)
        mirrored.push_back(Interval { -piece.high, -piece.low, piece.highClosed, piece.lowClosed });
    return normalised(mirrored) == normalised(set);
}

std::string describe(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-oo" : "oo";
    std::ostringstream out;
    // In the default format this is ten significant digits, not ten decimals.
    out.precision(10);
    out << value;
    return out.str();
}

std::string describe(const Interval& interval)
{
    // A closed one-point interval is written as the set {v} rather than as <v ; v>.
    if (interval.low == interval.high && interval.lowClosed && interval.highClosed)
        return "{" + describe(interval.low) + "}";
    return (interval.lowClosed ? "<" : "(") + describe(interval.low) + " ; " + describe(interval.high)
        + (interval.highClosed ? ">" : ")");
}

std::string describe(const IntervalSet& set)
{
    if (set.empty())
        return "{}";
    std::string out;
    for (const Interval& piece : set) {
        if (!out.empty())
            out += " + ";
        out += describe(piece);
    }
    return out;
}

} // namespace plotvik::oracle
