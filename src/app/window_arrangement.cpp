/*
 * Lays out the workspace's sub-windows by hand, in creation order. tileSubWindows splits the
 * viewport into strips, one for each visible, non-minimised window. arrangeMinimisedSubWindows
 * places the minimised ones in rows, starting at the bottom-left and wrapping upwards.
 */
#include "app/window_arrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>

#include <algorithm>

namespace plotvik {

void tileSubWindows(QMdiArea& workspace, TileDirection direction)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : workspace.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    const QRect area = workspace.viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const bool stacked = direction == TileDirection::AboveEachOther;
    const int length = stacked ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        // Integer boundaries leave no gaps and always add up to the full length. With a length of
        // 100 and 3 windows, the edges are 0, 33, 66 and 100, giving strips of 33, 33 and 34.
        const int start = length * i / count;
        const int end = length * (i + 1) / count;
        if (stacked)
            window->setGeometry(0, start, area.width(), end - start);
        else
            window->setGeometry(start, 0, end - start, area.height());
    }
}

void arrangeMinimisedSubWindows(QMdiArea& workspace)
{
    const QRect area = workspace.viewport()->rect();
    int left = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* window : workspace.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isVisible() || !window->isMinimized())
            continue;
        const QSize size = window->size();
        // A row wraps only when it already holds a window, so a window wider than the viewport
        // still gets a row to itself.
        if (left > 0 && left + size.width() > area.width()) {
            left = 0;
            // The next row sits above the one just filled, raised by that row's tallest window.
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

} // namespace plotvik
