#pragma once

#include "analysis/properties.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace plotvik::analysis {

/// A piece of a property text: nullopt when the value behind it cannot be computed or shown
/// (not finite, out of range). A text built from a failed piece is not written at all.
using Piece = std::optional<std::string>;

/// Single-precision form: the value rounded to 7 significant digits, trailing zeros dropped (a float
/// shows as formatSingle shows it); fails when not finite or beyond the single-precision range.
Piece single(double value);

/// Round(v, n): n decimal places, ties to even on the binary value; shortest form.
Piece rounded(double value, int decimals);

/// R(v) and its kin: the value taken as the decimal it prints as, then rounded to n places with ties
/// to even (so 0,0625 gives 0,062 and 2,675 gives 2,68); shortest form.
Piece exactRounded(double value, int decimals);

/// The exact decimal of a value, unrounded (at most 15 significant digits).
Piece exact(double value);

/// The "0.000" pattern: always three decimals ("0,500").
Piece threeDecimals(double value);

/// A whole number (the integer parameters b and c).
Piece whole(long long value);

/// Concatenates pieces (std::string_view or Piece); fails when any piece fails.
template <typename... Parts> Piece join(const Parts&... parts)
{
    std::string out;
    bool ok = true;
    auto add = [&](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, Piece>) {
            if (!part)
                ok = false;
            else
                out.append(*part);
        } else {
            out.append(std::string_view(part));
        }
    };
    (add(parts), ...);
    if (!ok)
        return std::nullopt;
    return out;
}

/// Writes into a slot record; a failed piece skips its one write, and the analysis goes on.
class SlotWriter {
public:
    explicit SlotWriter(PropertySlots& slots)
        : m_slots(slots)
    {
    }

    void text(PropertyText slot, const Piece& value)
    {
        if (value)
            m_slots.texts[slot] = *value;
    }
    void text(PropertyText slot, std::string_view value) { m_slots.texts[slot] = std::string(value); }
    void text(PropertyText slot, const char* value) { text(slot, std::string_view(value)); }
    void show(ValueBar bar, bool shown) { m_slots.shown[bar] = shown; }
    void solid(IntervalBarPoint point, bool isSolid) { m_slots.solid[point] = isSolid; }
    void summaryLeftAligned() { m_slots.summaryLeftAligned = true; }

private:
    PropertySlots& m_slots;
};

} // namespace plotvik::analysis
