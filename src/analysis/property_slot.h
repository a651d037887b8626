#pragma once

#include <cstddef>
#include <cstdint>

namespace plotvik {

/// The texts the properties analysis writes, by what they show.
enum class PropertyText : std::uint8_t {
    /// The domain, beside the caption " Df:".
    Domain,
    /// The range of values, beside " Hf:".
    Range,
    /// Where the function increases.
    Increasing,
    /// Where the function decreases.
    Decreasing,
    /// The caption of the minimum line.
    MinimumCaption,
    /// The minimum point, or a word when there is none or every point is one.
    Minimum,
    /// The caption of the maximum line.
    MaximumCaption,
    /// The maximum point, or a word when there is none or every point is one.
    Maximum,
    /// The caption of the vertex line; the hyperbola names its centre there.
    VertexCaption,
    /// The vertex (the hyperbola's centre).
    Vertex,
    /// The summary in sentences, lines separated by CR LF.
    Summary,
    /// The domain on the domain-and-range tab.
    DomainInterval,
    /// The range on the domain-and-range tab.
    RangeInterval,
    /// The interval bar's labels under its left and right end points.
    IntervalBarLow,
    IntervalBarHigh,
    /// The single-value bar's value.
    SingleBarValue,
    /// The punctured axis bar: the value missing in its middle and the captions of its two ends.
    PuncturedBarHole,
    PuncturedBarLeftEnd,
    PuncturedBarRightEnd,
    /// The bar of a restricted domain around the pole: the inner ends of its two rays, or the value missing
    /// in its middle and the captions of its two ends.
    AcrossPoleBarLow,
    AcrossPoleBarHigh,
    AcrossPoleBarHole,
    AcrossPoleBarLeftEnd,
    AcrossPoleBarRightEnd,
};
inline constexpr std::size_t kPropertyTextCount = static_cast<std::size_t>(PropertyText::AcrossPoleBarRightEnd) + 1;

/// The value-range bars under the graph's properties; one of them is meant to be visible.
enum class ValueBar : std::uint8_t {
    /// An interval between two end points.
    Interval,
    /// A single value (a constant function).
    SingleValue,
    /// The whole axis without one value.
    Punctured,
    /// A restricted domain around the pole: two rays, or the axis without one value.
    AcrossPole,
};
inline constexpr std::size_t kValueBarCount = static_cast<std::size_t>(ValueBar::AcrossPole) + 1;

/// The end points of the interval bar; a solid point belongs to the range, a transparent one does not.
enum class IntervalBarPoint : std::uint8_t { Low, High };
inline constexpr std::size_t kIntervalBarPointCount = static_cast<std::size_t>(IntervalBarPoint::High) + 1;

} // namespace plotvik
