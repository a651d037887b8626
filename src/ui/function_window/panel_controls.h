#pragma once

#include "model/family.h"
#include "model/typing_rules.h"

#include <QString>

#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace plotvik {

/// The number boxes a panel holds, each with what it holds. The window applies the typing rules and
/// the commands' outcomes to them by that meaning; the panel only builds and places them.
using PanelBoxes = std::vector<std::pair<WindowBox, QLineEdit*>>;

/// What the panels of a function window build their controls with.
namespace panel {

    /// Twips of the design in pixels of the widget's screen.
    int toPixels(const QWidget& widget, double twips);

    /// Inner spacing and margins of the panels in pixels: the design packs its controls tightly.
    inline constexpr int kTightSpacing = 3;
    inline constexpr int kTightMargin = 4;
    void tighten(QLayout* layout);

    QLabel* namedLabel(const char* name, const QString& text, QWidget* parent);
    QLabel* borderedLabel(const char* name, const QString& text, QWidget* parent);
    /// A button with the window's caption and tooltip texts; Enter presses only the window's default button.
    QPushButton* button(const char* name, const char* caption, const char* tooltip, QWidget* parent);

    /// A box named after what it holds, recorded in `boxes`.
    QLineEdit* addBox(WindowBox which, QWidget* parent, PanelBoxes& boxes);

    /// The two rows "Minimum Df:" and "Maximum Df:" of a restriction from `row` on, with their boxes in
    /// the design state: the family's design ends, disabled until the restriction is ticked.
    void addDomainRows(QGridLayout* layout, int row, FunctionFamily family, std::pair<WindowBox, WindowBox> ends,
        QWidget* parent, PanelBoxes& boxes);

} // namespace panel

} // namespace plotvik
