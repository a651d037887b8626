#include "ui/function_window/property_slot_target.h"

#include "analysis/properties.h"
#include "ui/function_window/property_slot_names.h"
#include "ui/widgets/range_bar.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace plotvik {

namespace {

    template <typename Slot> QString nameOf(Slot slot) { return QString::fromLatin1(slotObjectName(slot)); }

    /// The end points belong to the interval bar: point 0 is its left end, point 1 its right end.
    int pointIndex(IntervalBarPoint point) { return point == IntervalBarPoint::Low ? 0 : 1; }

} // namespace

void applyPropertySlots(QWidget* target, const PropertySlots& written)
{
    written.texts.forEachWritten([target](PropertyText slot, const std::string& text) {
        if (auto* label = target->findChild<QLabel*>(nameOf(slot))) {
            QString shown = QString::fromStdString(text);
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            label->setText(shown);
        }
    });
    written.shown.forEachWritten([target](ValueBar bar, bool shown) {
        if (auto* widget = target->findChild<QWidget*>(nameOf(bar)))
            widget->setVisible(shown);
    });
    written.solid.forEachWritten([target](IntervalBarPoint point, bool solid) {
        if (auto* bar = target->findChild<RangeBar*>(nameOf(ValueBar::Interval)))
            bar->setPointSolid(pointIndex(point), solid);
    });
    if (written.summaryLeftAligned) {
        if (auto* summary = target->findChild<QLabel*>(nameOf(PropertyText::Summary)))
            summary->setAlignment((*written.summaryLeftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    }
}

} // namespace plotvik
