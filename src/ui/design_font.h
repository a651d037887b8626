#pragma once

#include <QFont>

namespace plotvik {

/// The font the windows are designed in: Tahoma 8.25 pt.
///
/// Where Tahoma is not installed, the first call loads Wine's Tahoma (the same metrics and the Czech letters;
/// Debian's fonts-wine) for the program, so every later request for Tahoma finds it. Without that file
/// DejaVu Sans Condensed (within a few per cent of Tahoma's widths) stands in, else the system's
/// sans-serif font. Naming only a family that is there spares the font lookup its slow search for a
/// substitute.
QFont designFont();

} // namespace plotvik
