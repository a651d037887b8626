#pragma once

#include "analysis/properties.h"

#include <cstdint>
#include <string_view>

namespace plotvik {

/// `RestrictedQuadraticRange`: the domain, range and monotonicity texts of a·x² + b·x + c on the
/// properties tab's domain <D1 ; D2> (both ends shown as typed) for the slots Domain, DomainInterval,
/// Range, RangeInterval, Increasing, Decreasing and IntervalBarHigh, as the restricted quadratic analysis
/// writes them but with the vertex abscissa of Increasing and Decreasing rounded to a whole number. No
/// vertex, extreme points, summary or lower bar label. Nothing at all when a, b and c are all 0; only the
/// two domain texts when a is 0 (no parabola, no vertex). A text whose end is not a number (or whose value
/// cannot be shown) is not written.
PropertySlots RestrictedQuadraticRange(
    std::int16_t a, std::int16_t b, std::int16_t c, std::string_view domainMinText, std::string_view domainMaxText);

} // namespace plotvik
