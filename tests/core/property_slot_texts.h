/*
 * Turns the entries written into a PropertySlots into std::map values, and gives its enums stream
 * operators, so a failing comparison prints readable slot names. Each written* function walks one
 * member's forEachWritten and copies every slot and value it reports. The map orders entries by
 * enum value, and a slot reported twice keeps its last value.
 */
#pragma once

// The property slots as readable maps, so tests compare what was written with a table of expectations and
// a failure names the slot by its meaning.

#include "analysis/properties.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace plotvik {

using SlotTexts = std::map<PropertyText, std::string>;
using BarFlags = std::map<ValueBar, bool>;
using PointFlags = std::map<IntervalBarPoint, bool>;

inline SlotTexts writtenTexts(const PropertySlots& slots)
{
    SlotTexts texts;
    // Only slots the analysis actually wrote appear, so a missing key means "not written" rather
    // than an empty text.
    slots.texts.forEachWritten([&texts](PropertyText slot, const std::string& text) { texts[slot] = text; });
    return texts;
}

inline BarFlags writtenBars(const PropertySlots& slots)
{
    BarFlags bars;
    slots.shown.forEachWritten([&bars](ValueBar bar, bool shown) { bars[bar] = shown; });
    return bars;
}

inline PointFlags writtenPoints(const PropertySlots& slots)
{
    PointFlags points;
    slots.solid.forEachWritten([&points](IntervalBarPoint point, bool solid) { points[point] = solid; });
    return points;
}

inline std::ostream& operator<<(std::ostream& os, PropertyText slot)
{
    // Indexed by the enum's value, so the names must follow the enum's order exactly. The
    // static_assert fails when a name is missing, because the array's last element is then left
    // empty.
    static constexpr std::array<std::string_view, kPropertyTextCount> kNames { "Domain", "Range", "Increasing",
        "Decreasing", "MinimumCaption", "Minimum", "MaximumCaption", "Maximum", "VertexCaption", "Vertex", "Summary",
        "DomainInterval", "RangeInterval", "IntervalBarLow", "IntervalBarHigh", "SingleBarValue", "PuncturedBarHole",
        "PuncturedBarLeftEnd", "PuncturedBarRightEnd", "AcrossPoleBarLow", "AcrossPoleBarHigh", "AcrossPoleBarHole",
        "AcrossPoleBarLeftEnd", "AcrossPoleBarRightEnd" };
    static_assert(kNames.back() == "AcrossPoleBarRightEnd");
    return os << kNames[static_cast<std::size_t>(slot)];
}

inline std::ostream& operator<<(std::ostream& os, ValueBar bar)
{
    static constexpr std::array<std::string_view, kValueBarCount> kNames { "Interval", "SingleValue", "Punctured",
        "AcrossPole" };
    // Assumes bar is one of the kValueBarCount enumerators; any other value would index past the
    // table.
    return os << kNames[static_cast<std::size_t>(bar)] << " bar";
}

inline std::ostream& operator<<(std::ostream& os, IntervalBarPoint point)
{
    // Any value other than Low prints as "High".
    return os << (point == IntervalBarPoint::Low ? "Low" : "High") << " point";
}

} // namespace plotvik
