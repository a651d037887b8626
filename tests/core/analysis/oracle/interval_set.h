#pragma once

#include <limits>
#include <string>
#include <vector>

// Sets of real numbers as school mathematics writes them: unions of intervals with open or closed ends.
namespace plotvik::oracle {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// One interval; an infinite end is always open. Low == high with both ends closed is a single point.
struct Interval {
    double low = 0;
    double high = 0;
    bool lowClosed = true;
    bool highClosed = true;

    bool empty() const;
    bool contains(double x) const;
    bool operator==(const Interval&) const = default;
};

/// <low ; high>, both ends belonging to it.
Interval closedInterval(double low, double high);

/// A union of intervals; `normalised` keeps it sorted, disjoint and without empty pieces.
using IntervalSet = std::vector<Interval>;

/// Sorted by their low ends, overlapping or touching pieces (touching at a point that belongs to one of
/// them) joined, empty pieces dropped.
IntervalSet normalised(IntervalSet set);

/// The part of `set` that lies in `window`.
IntervalSet intersection(const IntervalSet& set, const Interval& window);

/// The part two intervals share (empty when they share nothing).
Interval intersection(const Interval& first, const Interval& second);

bool contains(const IntervalSet& set, double x);

/// True when x in the set means -x in the set (the ends compared exactly).
bool symmetricAboutZero(const IntervalSet& set);

/// The set in the panel's notation with plain decimals, for messages: "<-2 ; 0) + (0 ; 4>".
std::string describe(const IntervalSet& set);
std::string describe(const Interval& interval);
std::string describe(double value);

} // namespace plotvik::oracle
