/*
 * Maps each property slot, value bar and interval-bar end point to a fixed objectName. Each
 * mapping is a constexpr table indexed by the enum value. `inEnumOrder` is checked at compile time
 * for each table: every row's slot must equal its index and every name must be non-null. A row
 * left out leaves a value-initialised entry at the end of the array, with slot 0 and a null name,
 * and that fails the assertion. So the lookups can index the table directly without searching.
 */
#include "ui/function_window/property_slot_names.h"

#include <array>
#include <cstddef>

namespace plotvik {

namespace {

    template <typename Slot> struct SlotName {
        Slot slot;
        const char* name;
    };

    // Each table lists every slot of its kind in the enum's order, which the checks below hold it to.
    template <typename Slot, std::size_t Count>
    constexpr bool inEnumOrder(const std::array<SlotName<Slot>, Count>& table)
    {
        // Example: row 2 passes only if its slot converts to 2. A swapped pair fails at the first
        // of the two rows.
        for (std::size_t i = 0; i < Count; ++i) {
            if (static_cast<std::size_t>(table[i].slot) != i || table[i].name == nullptr)
                return false;
        }
        return true;
    }

    constexpr std::array<SlotName<PropertyText>, kPropertyTextCount> kTextNames { {
        { PropertyText::Domain, "defobor" },
        { PropertyText::Range, "oborhodnot" },
        { PropertyText::Increasing, "rost" },
        { PropertyText::Decreasing, "klesajici" },
        { PropertyText::MinimumCaption, "lblMinP" },
        { PropertyText::Minimum, "lblMin" },
        { PropertyText::MaximumCaption, "lblMaxP" },
        { PropertyText::Maximum, "lblMax" },
        { PropertyText::VertexCaption, "labekl" },
        { PropertyText::Vertex, "vrchol" },
        { PropertyText::Summary, "vlastnosti" },
        { PropertyText::DomainInterval, "lblDFinfo" },
        { PropertyText::RangeInterval, "lblHFinfo" },
        { PropertyText::IntervalBarLow, "lblHFmin" },
        { PropertyText::IntervalBarHigh, "lblHFmax" },
        { PropertyText::SingleBarValue, "lblHF2" },
        { PropertyText::PuncturedBarHole, "lblZeroPoint" },
        { PropertyText::PuncturedBarLeftEnd, "Label9" },
        { PropertyText::PuncturedBarRightEnd, "Label11" },
        { PropertyText::AcrossPoleBarLow, "lblHFmin2" },
        { PropertyText::AcrossPoleBarHigh, "lblHFmax2" },
        { PropertyText::AcrossPoleBarHole, "lblZeroPoint2" },
        { PropertyText::AcrossPoleBarLeftEnd, "Label13" },
        { PropertyText::AcrossPoleBarRightEnd, "Label14" },
    } };
    static_assert(inEnumOrder(kTextNames));

    constexpr std::array<SlotName<ValueBar>, kValueBarCount> kBarNames { {
        { ValueBar::Interval, "Picture1" },
        { ValueBar::SingleValue, "Picture2" },
        { ValueBar::Punctured, "Picture3" },
        { ValueBar::AcrossPole, "Picture4" },
    } };
    static_assert(inEnumOrder(kBarNames));

    constexpr std::array<SlotName<IntervalBarPoint>, kIntervalBarPointCount> kPointNames { {
        { IntervalBarPoint::Low, "shPoint1" },
        { IntervalBarPoint::High, "shPoint2" },
    } };
    static_assert(inEnumOrder(kPointNames));

} // namespace

// Direct indexing: the argument must be one of the enum's listed values, because a value at or
// past the count would read beyond the table.
const char* slotObjectName(PropertyText slot) { return kTextNames[static_cast<std::size_t>(slot)].name; }
const char* slotObjectName(ValueBar bar) { return kBarNames[static_cast<std::size_t>(bar)].name; }
const char* slotObjectName(IntervalBarPoint point) { return kPointNames[static_cast<std::size_t>(point)].name; }

} // namespace plotvik
