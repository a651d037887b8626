/*
 * Builds the small pieces the function window's panels share: sizes converted from twips to pixels
 * through the widget's logical DPI, tight layouts, named and bordered labels, buttons with
 * window-text captions, and line edits registered under their WindowBox. Every box made through
 * addBox is appended to the caller's PanelBoxes, so the window can find it by its WindowBox later.
 * addDomainRows combines these helpers to lay out a minimum and a maximum row in a grid, filled
 * with the family's design ends and left disabled.
 */
#include "ui/function_window/panel_controls.h"

#include "model/family_table.h"
#include "ui/function_window/window_box_names.h"
#include "ui/function_window/window_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace plotvik::panel {

using texts::windowText;

namespace {

    // A twip is a twentieth of a point, so an inch holds 1440 of them.
    constexpr int kTwipsPerInch = 1440;

} // namespace

int toPixels(const QWidget& widget, double twips)
{
    // Pixels are twips times dots per inch over 1440, rounded to the nearest integer: 300 twips at
    // 96 DPI give 300 * 96 / 1440 = 20 pixels, and 100 twips give 6.67, rounded to 7.
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / kTwipsPerInch));
}

void tighten(QLayout* layout)
{
    layout->setContentsMargins(kTightMargin, kTightMargin, kTightMargin, kTightMargin);
    layout->setSpacing(kTightSpacing);
}

QLabel* namedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // With a null name the label keeps an empty object name.
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* borderedLabel(const char* name, const QString& text, QWidget* parent)
{
    QLabel* label = namedLabel(name, text, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* button(const char* name, const char* caption, const char* tooltip, QWidget* parent)
{
    auto* result = new QPushButton(windowText(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    if (tooltip)
        result->setToolTip(windowText(tooltip));
    // With auto-default off, a button that takes the focus does not become the default for Enter.
    result->setAutoDefault(false);
    return result;
}

QLineEdit* addBox(WindowBox which, QWidget* parent, PanelBoxes& boxes)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(windowBoxObjectName(which));
    // Boxes enter the list in the order they are created.
    boxes.emplace_back(which, edit);
    return edit;
}

void addDomainRows(QGridLayout* layout, int row, FunctionFamily family, std::pair<WindowBox, WindowBox> ends,
    QWidget* parent, PanelBoxes& boxes)
{
    layout->addWidget(namedLabel(nullptr, windowText(texts::domainMinimum), parent), row, 0);
    QLineEdit* min = addBox(ends.first, parent, boxes);
    layout->addWidget(min, row, 1);
    layout->addWidget(namedLabel(nullptr, windowText(texts::domainMaximum), parent), row + 1, 0);
    QLineEdit* max = addBox(ends.second, parent, boxes);
    layout->addWidget(max, row + 1, 1);
    // The boxes start with the family's design ends and disabled.
    const auto [designMin, designMax] = designDomainEnds(family);
    min->setText(QString::fromStdString(designMin));
    max->setText(QString::fromStdString(designMax));
    min->setEnabled(false);
    max->setEnabled(false);
}

} // namespace plotvik::panel
