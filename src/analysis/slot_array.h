#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace plotvik {

/// One optional value per slot of a kind, indexed by the kind's enum (values 0 .. Count - 1). An empty
/// optional is a slot that was not written: its target keeps what it showed before.
template <typename Slot, typename Value, std::size_t Count> class SlotArray {
public:
    std::optional<Value>& operator[](Slot slot) { return m_values[index(slot)]; }
    const std::optional<Value>& operator[](Slot slot) const { return m_values[index(slot)]; }

    /// True when no slot was written.
    bool empty() const
    {
        return std::none_of(m_values.begin(), m_values.end(), [](const auto& value) { return value.has_value(); });
    }

    /// Writes every slot `later` wrote over this one's; the others keep their values.
    void overlay(const SlotArray& later)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            if (later.m_values[i])
                m_values[i] = later.m_values[i];
        }
    }

    /// Calls `visit(slot, value)` for every written slot, in the enum's order.
    template <typename Visit> void forEachWritten(Visit&& visit) const
    {
        for (std::size_t i = 0; i < Count; ++i) {
            if (m_values[i])
                visit(static_cast<Slot>(i), *m_values[i]);
        }
    }

    bool operator==(const SlotArray&) const = default;

private:
    static constexpr std::size_t index(Slot slot) { return static_cast<std::size_t>(slot); }

    std::array<std::optional<Value>, Count> m_values {};
};

} // namespace plotvik
