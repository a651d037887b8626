#pragma once

class QWidget;

namespace plotvik {

struct PropertySlots;

/// Writes what the analysis wrote into the controls of `target` that show the slots (found by
/// `slotObjectName`): texts into labels,
/// bars shown or hidden, the interval bar's end points solid or hollow, the summary's alignment. A slot
/// the target has no control for is skipped, so any window or dialog with some of the slots can take
/// the whole record. Line breaks of the texts (CR LF) become the labels' own.
void applyPropertySlots(QWidget* target, const PropertySlots& written);

} // namespace plotvik
