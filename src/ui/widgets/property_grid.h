#pragma once

#include <QString>

#include <span>

class QGridLayout;
class QWidget;

namespace plotvik {

/// One line of a properties grid: the caption's control and text, and the control the analysis writes
/// the value into.
struct PropertyGridLine {
    const char* captionName;
    QString caption;
    const char* valueName;
};

/// Lays `lines` out as caption and value rows from `firstRow` on, with the framed, centred summary
/// `summaryName` across both columns under them, and lets the rows below take the spare height. The
/// dialogs and the full-screen view show the properties this way.
void addPropertyGrid(QGridLayout& layout, QWidget& parent, std::span<const PropertyGridLine> lines,
    const char* summaryName, int firstRow, bool selectableValues);

} // namespace plotvik
