#pragma once

#include <QKeyCombination>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plotvik {

/// The menus of the menu bars, in the order a bar shows them.
enum class MenuId : std::uint8_t { File, View, Graph, List, Window, Help };
inline constexpr std::size_t kMenuCount = 6;

/// Every command that has a menu item or a shortcut of its own.
enum class ActionId : std::uint8_t {
    FileNew,
    FileCloseAll,
    FileClose,
    FileSave,
    FileExit,
    ViewToolbar,
    ViewStatusBar,
    ViewFullScreen,
    ViewMultiFunction,
    ViewOptions,
    GraphZoomIn,
    GraphZoomOut,
    GraphClear,
    GraphRedraw,
    ListAdd,
    ListEdit,
    ListDelete,
    ListDeleteAll,
    ListRedraw,
    ListShowAll,
    ListShowNone,
    ListProperties,
    WindowCascade,
    WindowTileHorizontally,
    WindowTileVertically,
    WindowArrangeIcons,
    HelpContents,
    HelpTopics,
    HelpSearch,
    HelpReportBug,
    HelpCheckVersion,
    HelpAbout,
    NextTab,
};
inline constexpr std::size_t kActionCount = 33;

/// Which windows carry a menu or an item, or answer to a shortcut.
enum class Windows : std::uint8_t { None = 0, Main = 1, Function = 2, Both = 3 };

constexpr bool includes(Windows set, Windows window)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(window)) != 0;
}

/// One menu of a menu bar.
struct MenuRow {
    MenuId id;
    const char* objectName;
    /// The title's source text from `menu_texts`; ampersands mark access keys.
    const char* text;
    Windows windows = Windows::Both;
    /// The function windows' own title where it differs from the main window's.
    const char* functionWindowText = nullptr;
};

/// One command: its item in a menu, or its shortcut alone (`menu` empty).
struct ActionRow {
    ActionId id;
    std::optional<MenuId> menu {};
    const char* objectName;
    /// The item's source text from `menu_texts`; nullptr for a shortcut without an item.
    const char* text = nullptr;
    Windows windows = Windows::Both;
    std::optional<QKeyCombination> shortcut {};
    /// The windows that answer to the shortcut; a key has one owner at a time.
    Windows shortcutWindows = Windows::Both;
    bool checkable = false;
    /// False while the command is not part of the program yet: the item is there, disabled, so nothing
    /// pretends to work.
    bool available = true;
    /// A separator line above the item, in every window that carries it.
    bool separatorBefore = false;
    /// The function windows' own text where it differs from the main window's.
    const char* functionWindowText = nullptr;
};

/// The menus in the order of the bars.
std::span<const MenuRow> menuRows();
/// The commands in the order of their menus.
std::span<const ActionRow> actionRows();

/// The title or text `window` shows for a row, translated.
QString shownText(const MenuRow& row, Windows window);
QString shownText(const ActionRow& row, Windows window);

} // namespace plotvik
