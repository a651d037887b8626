/*
 * Holds the fixed table of the menu bars and of every command, as two constexpr arrays of
 * `MenuRow` and `ActionRow`, and the lookup of the text a window shows for a row. The arrays'
 * order is the order menus appear in a bar and items appear in their menu, since callers walk the
 * spans front to back. A compile-time check makes each row sit at the index of its id, because
 * `MenuSet` stores menus and actions in slots indexed by that id. Text is looked up and translated
 * on each call to `shownText`, so it follows whatever translation is installed at that moment.
 */
#include "ui/actions/action_table.h"

#include "ui/actions/menu_texts.h"

#include <array>

namespace plotvik {

namespace {

    namespace texts = menu_texts;

    // Fields left out take their defaults: `windows` is Both and `functionWindowText` is nullptr,
    // so File, View and Help appear in both kinds of window. Help is the only menu whose title
    // differs between them.
    constexpr std::array<MenuRow, kMenuCount> kMenus { {
        { .id = MenuId::File, .objectName = "mnuFile", .text = texts::file },
        { .id = MenuId::View, .objectName = "mnuView", .text = texts::view },
        { .id = MenuId::Graph, .objectName = "mnuGraph", .text = texts::graph, .windows = Windows::Function },
        { .id = MenuId::List, .objectName = "mnuFX", .text = texts::list, .windows = Windows::Function },
        // The window list belongs to the function windows; the main window fills it when it opens.
        { .id = MenuId::Window, .objectName = "mnuWindow", .text = texts::window, .windows = Windows::Function },
        { .id = MenuId::Help,
            .objectName = "mnuHelp",
            .text = texts::help,
            .functionWindowText = texts::helpInFunctionWindow },
    } };

    // Shortcuts a function window owns answer only while the focus is inside it; Ctrl+X is the main
    // window's alone, so that it never exits from inside a function window.
    constexpr std::array<ActionRow, kActionCount> kActions { {
        { .id = ActionId::FileNew,
            .menu = MenuId::File,
            .objectName = "mnuFileNew",
            .text = texts::fileNew,
            .shortcut = Qt::CTRL | Qt::Key_N },
        { .id = ActionId::FileCloseAll,
            .menu = MenuId::File,
            .objectName = "mnuFileCloseAll",
            .text = texts::fileCloseAll },
        { .id = ActionId::FileClose,
            .menu = MenuId::File,
            .objectName = "mnuFileClose",
            .text = texts::fileClose,
            .windows = Windows::Function,
            .separatorBefore = true },
        { .id = ActionId::FileSave,
            .menu = MenuId::File,
            .objectName = "mnuFileSave",
            .text = texts::fileSave,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_S,
            .separatorBefore = true },
        { .id = ActionId::FileExit,
            .menu = MenuId::File,
            .objectName = "mnuFileExit",
            .text = texts::fileExit,
            .shortcut = Qt::CTRL | Qt::Key_X,
            .shortcutWindows = Windows::Main,
            .separatorBefore = true },

        { .id = ActionId::ViewToolbar,
            .menu = MenuId::View,
            .objectName = "mnuViewToolbar",
            .text = texts::viewToolbar,
            .checkable = true },
        { .id = ActionId::ViewStatusBar,
            .menu = MenuId::View,
            .objectName = "mnuViewStatusBar",
            .text = texts::viewStatusBar,
            .checkable = true },
        { .id = ActionId::ViewFullScreen,
            .menu = MenuId::View,
            .objectName = "mnuFullScreen",
            .text = texts::viewFullScreen,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_F,
            .separatorBefore = true },
        { .id = ActionId::ViewMultiFunction,
            .menu = MenuId::View,
            .objectName = "mnuAddFxItem",
            .text = texts::viewMultiFunction,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_M,
            .checkable = true,
            .separatorBefore = true },
        { .id = ActionId::ViewOptions,
            .menu = MenuId::View,
            .objectName = "mnuViewOptions",
            .text = texts::viewOptions,
            .separatorBefore = true },

        { .id = ActionId::GraphZoomIn,
            .menu = MenuId::Graph,
            .objectName = "mnuGraphPlus",
            .text = texts::graphZoomIn,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_Insert },
        { .id = ActionId::GraphZoomOut,
            .menu = MenuId::Graph,
            .objectName = "mnuGraphMinus",
            .text = texts::graphZoomOut,
            .windows = Windows::Function,
            .shortcut = Qt::SHIFT | Qt::Key_Insert },
        { .id = ActionId::GraphClear,
            .menu = MenuId::Graph,
            .objectName = "mnuGraphClear",
            .text = texts::graphClear,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_D,
            .separatorBefore = true },
        { .id = ActionId::GraphRedraw,
            .menu = MenuId::Graph,
            .objectName = "mnuGraphRedraw",
            .text = texts::graphRedraw,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_R,
            .separatorBefore = true },

        // The function list's commands; the window enables them as its list allows.
        { .id = ActionId::ListAdd,
            .menu = MenuId::List,
            .objectName = "mnuAddFx",
            .text = texts::listAdd,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_A },
        { .id = ActionId::ListEdit,
            .menu = MenuId::List,
            .objectName = "mnuedit",
            .text = texts::listEdit,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_E },
        { .id = ActionId::ListDelete,
            .menu = MenuId::List,
            .objectName = "mnudelfx",
            .text = texts::listDelete,
            .windows = Windows::Function,
            .shortcut = Qt::Key_F3 },
        { .id = ActionId::ListDeleteAll,
            .menu = MenuId::List,
            .objectName = "mnudeleteall",
            .text = texts::listDeleteAll,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_F3 },
        { .id = ActionId::ListRedraw,
            .menu = MenuId::List,
            .objectName = "mnuredraw",
            .text = texts::listRedraw,
            .windows = Windows::Function,
            .shortcut = Qt::Key_F5,
            .separatorBefore = true },
        { .id = ActionId::ListShowAll,
            .menu = MenuId::List,
            .objectName = "mnuwriteall",
            .text = texts::listShowAll,
            .windows = Windows::Function,
            .shortcut = Qt::Key_F4,
            .separatorBefore = true },
        { .id = ActionId::ListShowNone,
            .menu = MenuId::List,
            .objectName = "mnuwritenone",
            .text = texts::listShowNone,
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_F4 },
        { .id = ActionId::ListProperties,
            .menu = MenuId::List,
            .objectName = "mnuPropertiesFx",
            .text = texts::listProperties,
            .windows = Windows::Function,
            .shortcut = Qt::Key_F8,
            .separatorBefore = true },

        // The main window's items, which it puts into a function window's window menu.
        { .id = ActionId::WindowCascade,
            .menu = MenuId::Window,
            .objectName = "mnuWindowCascade",
            .text = texts::windowCascade,
            .windows = Windows::Main },
        { .id = ActionId::WindowTileHorizontally,
            .menu = MenuId::Window,
            .objectName = "mnuWindowTileHorizontal",
            .text = texts::windowTileHorizontally,
            .windows = Windows::Main },
        { .id = ActionId::WindowTileVertically,
            .menu = MenuId::Window,
            .objectName = "mnuWindowTileVertical",
            .text = texts::windowTileVertically,
            .windows = Windows::Main },
        { .id = ActionId::WindowArrangeIcons,
            .menu = MenuId::Window,
            .objectName = "mnuWindowArrange",
            .text = texts::windowArrangeIcons,
            .windows = Windows::Main },

        { .id = ActionId::HelpContents,
            .menu = MenuId::Help,
            .objectName = "mnuHelpContents",
            .text = texts::helpContents },
        { .id = ActionId::HelpTopics, .menu = MenuId::Help, .objectName = "mnuHelpTopics", .text = texts::helpTopics },
        { .id = ActionId::HelpSearch,
            .menu = MenuId::Help,
            .objectName = "mnuHelpSearchForHelpOn",
            .text = texts::helpSearch },
        { .id = ActionId::HelpReportBug,
            .menu = MenuId::Help,
            .objectName = "mnuReportBug",
            .text = texts::helpReportBug,
            .separatorBefore = true,
            .functionWindowText = texts::helpReportBugInFunctionWindow },
        { .id = ActionId::HelpCheckVersion,
            .menu = MenuId::Help,
            .objectName = "mnuCheckVersion",
            .text = texts::helpCheckVersion,
            .available = true,
            .separatorBefore = true },
        { .id = ActionId::HelpAbout,
            .menu = MenuId::Help,
            .objectName = "mnuHelpAbout",
            .text = texts::helpAbout,
            .separatorBefore = true },

        // Ctrl+Tab walks the tabs of a function window, not the focus chain.
        { .id = ActionId::NextTab,
            .objectName = "nextTab",
            .windows = Windows::Function,
            .shortcut = Qt::CTRL | Qt::Key_Tab },
    } };

    // Checks both arrays in one pass each; running at compile time, it costs nothing at run time.
    constexpr bool rowsFollowTheirIds()
    {
        for (std::size_t i = 0; i < kActions.size(); ++i) {
            // Example: if the HelpAbout row (id 31) were moved below NextTab, index 31 would hold
            // NextTab, this returns false, and the build stops.
            // `MenuSet::action(ActionId::HelpAbout)` would otherwise hand back the NextTab action.
            if (static_cast<std::size_t>(kActions[i].id) != i)
                return false;
        }
        // The same rule holds for menus, whose ids index `MenuSet::menus`.
        for (std::size_t i = 0; i < kMenus.size(); ++i) {
            if (static_cast<std::size_t>(kMenus[i].id) != i)
                return false;
        }
        return true;
    }
    // This also catches a table one row short. `std::array` value-initialises the missing trailing
    // element, so its id is 0 (FileNew) at a nonzero index and the check fails. A table one row
    // too long does not compile at all.
    static_assert(rowsFollowTheirIds(), "a row stands at the place of its id");

    // Picks the function windows' own text only when `window` is exactly Function and such a text
    // exists. Main, and also Both, get the main text. Example: the Help menu gives "Nápo&věda" in
    // the main window and "&Nápověda" in a function window. Report bug works the same way.
    QString textFor(const char* text, const char* functionWindowText, Windows window)
    {
        // A shortcut-only row such as NextTab has no text; it yields an empty QString instead of
        // passing nullptr to the translator.
        if (!text)
            return {};
        return menu_texts::menuText(window == Windows::Function && functionWindowText ? functionWindowText : text);
    }

} // namespace

// Spans over the static arrays, valid for the whole run.
std::span<const MenuRow> menuRows() { return kMenus; }

std::span<const ActionRow> actionRows() { return kActions; }

// Both overloads share `textFor`, so menus and items follow the same choice between the two texts.
QString shownText(const MenuRow& row, Windows window) { return textFor(row.text, row.functionWindowText, window); }

QString shownText(const ActionRow& row, Windows window) { return textFor(row.text, row.functionWindowText, window); }

} // namespace plotvik
