/*
 * Builds a grid of property captions with their value labels and a summary label, then refills it
 * from an analysis result. The constructor hands the lines to addPropertyGrid and creates a
 * PropertySlotTarget over this widget, which writes values into labels found by their slot object
 * names. showSlots restores every caption and clears every value and the summary before the target
 * applies the new slots.
 */
#include "ui/dialogs/properties_half.h"

#include "analysis/properties.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/function_window/property_slot_names.h"
#include "ui/function_window/property_slot_target.h"
#include "ui/widgets/property_grid.h"

#include <QGridLayout>
#include <QLabel>

#include <array>
#include <vector>

namespace plotvik {

namespace {

    /// One line: the caption's control and design text, and the slot the analysis writes the value into.
    struct SlotLine {
        const char* captionName;
        const char* captionText;
        PropertyText value;
    };

    // The order here is the grid's row order. showSlots walks the same table, so each caption
    // stays paired with its value label.
    constexpr std::array<SlotLine, 7> kSlotLines { {
        { "labekl", dialogs::slotVertex, PropertyText::Vertex },
        { "label", dialogs::slotDomain, PropertyText::Domain },
        { "label2", dialogs::slotRange, PropertyText::Range },
        { "rostouci", dialogs::slotIncreasing, PropertyText::Increasing },
        { "kles_0", dialogs::slotDecreasing, PropertyText::Decreasing },
        { "lblMinP", dialogs::slotMinimum, PropertyText::Minimum },
        { "lblMaxP", dialogs::slotMaximum, PropertyText::Maximum },
    } };

} // namespace

PropertiesHalf::PropertiesHalf(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("properties"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<PropertyGridLine> lines;
    for (const SlotLine& line : kSlotLines)
        lines.push_back({ line.captionName, dialogs::dialogText(line.captionText), slotObjectName(line.value) });
    addPropertyGrid(*layout, *this, lines, slotObjectName(PropertyText::Summary), 0, true);
    // The target is created after the grid, so the labels it looks up by name already exist.
    m_target = std::make_unique<PropertySlotTarget>(*this);
}

PropertiesHalf::~PropertiesHalf() = default;

void PropertiesHalf::showSlots(const PropertySlots& written)
{
    for (const SlotLine& line : kSlotLines) {
        findChild<QLabel*>(QString::fromLatin1(line.captionName))->setText(dialogs::dialogText(line.captionText));
        // Clearing before apply means a slot the new result leaves empty shows nothing instead of
        // an earlier value.
        findChild<QLabel*>(QString::fromLatin1(slotObjectName(line.value)))->clear();
    }
    findChild<QLabel*>(QString::fromLatin1(slotObjectName(PropertyText::Summary)))->clear();
    m_target->apply(written);
}

} // namespace plotvik
