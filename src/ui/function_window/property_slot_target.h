#pragma once

#include "analysis/property_slot.h"

#include <array>

class QLabel;
class QWidget;

namespace plotvik {

class RangeBar;
struct PropertySlots;

/// Writes what the analysis wrote into the controls of a window or dialog that show the slots (found
/// once, by `slotObjectName`, when the target is built): texts into labels, bars shown or hidden, the
/// interval bar's end points solid or hollow, the summary's alignment. A slot the target has no control
/// for is skipped, so any window or dialog with some of the slots can take the whole record. Line
/// breaks of the texts (CR LF) become the labels' own.
class PropertySlotTarget {
public:
    /// Looks up the controls among the children of `target`, which must already hold all of them.
    explicit PropertySlotTarget(const QWidget& target);

    void apply(const PropertySlots& written) const;

private:
    std::array<QLabel*, kPropertyTextCount> m_labels {};
    std::array<QWidget*, kValueBarCount> m_bars {};
    RangeBar* m_intervalBar = nullptr;
};

} // namespace plotvik
