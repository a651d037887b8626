/*
 * Builds the labels of a property block into a grid layout: one row per line, with its caption in
 * column 0 and an empty, word-wrapped value label in column 1, then a framed summary label across
 * both columns. Every label gets the object name from its line, so code elsewhere can find it by
 * objectName.
 */
#include "ui/widgets/property_grid.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace plotvik {

namespace {

    QLabel* namedLabel(const char* name, const QString& text, QWidget& parent)
    {
        auto* label = new QLabel(text, &parent);
        label->setObjectName(QLatin1String(name));
        return label;
    }

} // namespace

void addPropertyGrid(QGridLayout& layout, QWidget& parent, std::span<const PropertyGridLine> lines,
    const char* summaryName, int firstRow, bool selectableValues)
{
    int row = firstRow;
    for (const PropertyGridLine& line : lines) {
        layout.addWidget(namedLabel(line.captionName, line.caption, parent), row, 0, Qt::AlignTop);
        QLabel* value = namedLabel(line.valueName, QString(), parent);
        value->setWordWrap(true);
        if (selectableValues)
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout.addWidget(value, row, 1);
        ++row;
    }
    QLabel* summary = namedLabel(summaryName, QString(), parent);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary->setFrameShape(QFrame::Box);
    // The summary takes the row after the last line; with no lines it lands on firstRow itself.
    layout.addWidget(summary, row, 0, 1, 2);
    layout.setColumnStretch(1, 1);
    layout.setRowStretch(row + 1, 1);
}

} // namespace plotvik
