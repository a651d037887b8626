#include "ui/dialogs/properties_half.h"

#include "analysis/properties.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/function_window/property_slot_target.h"

#include <QGridLayout>
#include <QLabel>

#include <array>

namespace plotvik {

namespace {

    /// One line: the caption's control and design text, and the control the analysis writes the value into.
    struct SlotLine {
        const char* captionName;
        const char* captionText;
        const char* valueName;
    };

    constexpr std::array<SlotLine, 7> kSlotLines { {
        { "labekl", dialogs::slotVertex, "vrchol" },
        { "label", dialogs::slotDomain, "defobor" },
        { "label2", dialogs::slotRange, "oborhodnot" },
        { "rostouci", dialogs::slotIncreasing, "rost" },
        { "kles_0", dialogs::slotDecreasing, "klesajici" },
        { "lblMinP", dialogs::slotMinimum, "lblMin" },
        { "lblMaxP", dialogs::slotMaximum, "lblMax" },
    } };

    QLabel* addLabel(const char* name, const QString& text, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    }

} // namespace

PropertiesHalf::PropertiesHalf(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("properties"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const SlotLine& line : kSlotLines) {
        layout->addWidget(
            addLabel(line.captionName, dialogs::dialogText(line.captionText), this), row, 0, Qt::AlignTop);
        QLabel* value = addLabel(line.valueName, QString(), this);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(value, row, 1);
        ++row;
    }
    QLabel* summary = addLabel("vlastnosti", QString(), this);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary->setFrameShape(QFrame::Box);
    layout->addWidget(summary, row, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(row + 1, 1);
    m_target = std::make_unique<PropertySlotTarget>(*this);
}

PropertiesHalf::~PropertiesHalf() = default;

void PropertiesHalf::showSlots(const PropertySlots& written)
{
    for (const SlotLine& line : kSlotLines) {
        findChild<QLabel*>(QString::fromLatin1(line.captionName))->setText(dialogs::dialogText(line.captionText));
        findChild<QLabel*>(QString::fromLatin1(line.valueName))->clear();
    }
    findChild<QLabel*>(QStringLiteral("vlastnosti"))->clear();
    m_target->apply(written);
}

} // namespace plotvik
