#pragma once

#include "model/family.h"

class QMenu;

namespace plotvik {

/// The workspace of function windows as the windows reach it: opening, closing and arranging them, and
/// the window menu. The main window implements it, so a command behaves the same from every window.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    /// A function window became active, or is closing. Closing counts the family's entry of
    /// `AppState::windowCounters` down by one (the window itself does not), clears status panel 4 and
    /// disables the save button; a window reports its closing once.
    virtual void functionWindowActivated() = 0;
    virtual void functionWindowClosing(FunctionFamily family) = 0;

    virtual void showLauncher() = 0;
    virtual void closeAllWindows() = 0;
    virtual void exitProgram() = 0;
    virtual void cascadeWindows() = 0;
    virtual void tileWindowsHorizontally() = 0;
    virtual void tileWindowsVertically() = 0;
    virtual void arrangeIcons() = 0;
    /// Fills a window menu ("&Okna") with the arrangement items and the list of open windows.
    virtual void fillWindowMenu(QMenu* menu) = 0;

    /// The function list's redraw disables the whole main window while it draws row by row, so the user
    /// cannot start another command between the rows it lets run; `true` enables it again. A workspace
    /// without a main window (a picture drawn off screen) has nothing to disable.
    virtual void setMainWindowEnabled(bool enabled) { (void)enabled; }
};

} // namespace plotvik
