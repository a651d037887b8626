/*
 * Looks up the controls for every slot once, by name among the target's children, and then writes
 * whole analysis records into them. Slots with no matching control keep a null pointer and are
 * skipped on each `apply`.
 */
#include "ui/function_window/property_slot_target.h"

#include "analysis/properties.h"
#include "ui/function_window/property_slot_names.h"
#include "ui/widgets/range_bar.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace plotvik {

namespace {

    // The names are plain Latin-1 literals from the table.
    template <typename Slot> QString nameOf(Slot slot) { return QString::fromLatin1(slotObjectName(slot)); }

    /// The end points belong to the interval bar: point 0 is its left end, point 1 its right end.
    int pointIndex(IntervalBarPoint point) { return point == IntervalBarPoint::Low ? 0 : 1; }

} // namespace

PropertySlotTarget::PropertySlotTarget(const QWidget& target)
{
    // `findChild` searches all descendants by default and gives nullptr when no child of that type
    // has the name.
    for (std::size_t slot = 0; slot < kPropertyTextCount; ++slot)
        m_labels[slot] = target.findChild<QLabel*>(nameOf(static_cast<PropertyText>(slot)));
    for (std::size_t bar = 0; bar < kValueBarCount; ++bar)
        m_bars[bar] = target.findChild<QWidget*>(nameOf(static_cast<ValueBar>(bar)));
    // The interval bar is also looked up as a `RangeBar`, because only that type gives
    // `setPointSolid`; if `Picture1` is some other widget, this stays null.
    m_intervalBar = target.findChild<RangeBar*>(nameOf(ValueBar::Interval));
}

void PropertySlotTarget::apply(const PropertySlots& written) const
{
    // Only slots the analysis actually wrote are visited, so every other label keeps its text.
    written.texts.forEachWritten([this](PropertyText slot, const std::string& text) {
        if (QLabel* label = m_labels[static_cast<std::size_t>(slot)]) {
            QString shown = QString::fromStdString(text);
            // CR LF is turned into LF so the label breaks the line once.
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            label->setText(shown);
        }
    });
    written.shown.forEachWritten([this](ValueBar bar, bool shown) {
        if (QWidget* widget = m_bars[static_cast<std::size_t>(bar)])
            widget->setVisible(shown);
    });
    written.solid.forEachWritten([this](IntervalBarPoint point, bool solid) {
        if (m_intervalBar)
            m_intervalBar->setPointSolid(pointIndex(point), solid);
    });
    // If the summary's alignment was not set, it is left as it is; otherwise it switches between
    // left and centred, always top-aligned.
    if (written.summaryLeftAligned) {
        if (QLabel* summary = m_labels[static_cast<std::size_t>(PropertyText::Summary)])
            summary->setAlignment((*written.summaryLeftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    }
}

} // namespace plotvik
