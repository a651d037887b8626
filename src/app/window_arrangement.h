#pragma once

class QMdiArea;

namespace plotvik {

enum class TileDirection {
    /// Each window the full width, one above the other.
    AboveEachOther,
    /// Each window the full height, side by side.
    SideBySide,
};

/// Shares the workspace among its shown, not minimised windows in the order they were opened; a maximised
/// window is restored first. The last window takes the pixels that division leaves over.
void tileSubWindows(QMdiArea& workspace, TileDirection direction);

/// Lines the minimised windows up along the bottom edge, left to right, starting a row above when one is full.
void arrangeMinimisedSubWindows(QMdiArea& workspace);

} // namespace plotvik
