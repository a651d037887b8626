#include "ui/function_window/property_slot_target.h"

#include "analysis/properties.h"
#include "ui/widgets/range_bar.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace plotvik {

namespace {

    QString nameOf(const std::string& slot) { return QString::fromStdString(slot); }

    /// The end points belong to the interval bar: point 0 is its left end, point 1 its right end.
    struct PointSlot {
        std::string_view name;
        std::string_view bar;
        int point;
    };
    constexpr PointSlot kPoints[] = { { slot::shPoint1, slot::Picture1, 0 }, { slot::shPoint2, slot::Picture1, 1 } };

} // namespace

void applyPropertySlots(QWidget* target, const PropertySlots& written)
{
    for (const auto& [name, text] : written.texts) {
        if (auto* label = target->findChild<QLabel*>(nameOf(name))) {
            QString shown = QString::fromStdString(text);
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            label->setText(shown);
        }
    }
    for (const auto& [name, shown] : written.shown) {
        if (auto* bar = target->findChild<QWidget*>(nameOf(name)))
            bar->setVisible(shown);
    }
    for (const auto& [name, solid] : written.solid) {
        for (const PointSlot& point : kPoints) {
            if (point.name != name)
                continue;
            if (auto* bar = target->findChild<RangeBar*>(QString::fromLatin1(point.bar.data(), point.bar.size())))
                bar->setPointSolid(point.point, solid);
        }
    }
    if (written.summaryLeftAligned) {
        if (auto* summary = target->findChild<QLabel*>(QString::fromLatin1(slot::vlastnosti.data())))
            summary->setAlignment((*written.summaryLeftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    }
}

} // namespace plotvik
