/*
 * Maps each `WindowBox` to its control's objectName through a table indexed by the enum value. A
 * compile-time check requires each row's box to equal its index, so the lookup can index directly.
 * The table's 20 rows must follow `WindowBox` in order; a row out of place stops the build.
 */
#include "ui/function_window/window_box_names.h"

#include <array>
#include <utility>

namespace plotvik {

namespace {

    /// Every box of a function window and the name of its control, in the order of `WindowBox`.
    constexpr std::array<std::pair<WindowBox, const char*>, 20> kNames { {
        { WindowBox::ParameterA, "text1" },
        { WindowBox::ParameterB, "text2" },
        { WindowBox::ParameterC, "Text3" },
        { WindowBox::ParameterD, "Text4" },
        { WindowBox::SweepMinA, "txtAmin_0" },
        { WindowBox::SweepMaxA, "txtAmax_0" },
        { WindowBox::SweepMinB, "txtBmin_0" },
        { WindowBox::SweepMaxB, "txtBmax_0" },
        { WindowBox::SweepMinC, "txtCmin_0" },
        { WindowBox::SweepMaxC, "txtCmax_0" },
        { WindowBox::SweepMinD, "txtDmin_0" },
        { WindowBox::SweepMaxD, "txtDmax_0" },
        { WindowBox::SweepValueA, "Text5" },
        { WindowBox::SweepValueB, "Text6" },
        { WindowBox::SweepValueC, "Text7" },
        { WindowBox::SweepValueD, "Text8" },
        { WindowBox::DomainMin, "txtDFmin" },
        { WindowBox::DomainMax, "txtDFmax" },
        { WindowBox::PropertiesDomainMin, "txtDFminP" },
        { WindowBox::PropertiesDomainMax, "txtDfMaxP" },
    } };

    // Example: row 4 passes only if its box, `SweepMinA` here, converts to 4.
    constexpr bool inEnumOrder()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (static_cast<std::size_t>(kNames[i].first) != i)
                return false;
        }
        return true;
    }
    static_assert(inEnumOrder(), "one row per WindowBox, in its order");

} // namespace

QString windowBoxObjectName(WindowBox box)
{
    const auto index = static_cast<std::size_t>(box);
    // An index past the table gives an empty QString instead of reading beyond the table.
    return index < kNames.size() ? QString::fromLatin1(kNames[index].second) : QString();
}

} // namespace plotvik
