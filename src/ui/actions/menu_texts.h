#pragma once

#include <QCoreApplication>
#include <QString>

// Every menu title and menu item text of the program, in one place. Each is marked for translation in the
// context "Menus"; ampersands mark access keys. Where the main window and the function windows have
// always shown a text differently, both forms are here.

namespace plotvik::menu_texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString menuText(const char* source) { return QCoreApplication::translate("Menus", source); }

#define PLOTVIK_MENU_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("Menus", source)

PLOTVIK_MENU_TEXT(file, "&Soubor");
PLOTVIK_MENU_TEXT(fileNew, "&Nová");
PLOTVIK_MENU_TEXT(fileCloseAll, "Zavřít vše");
PLOTVIK_MENU_TEXT(fileClose, "&Zavřít");
PLOTVIK_MENU_TEXT(fileSave, "&Uložit");
PLOTVIK_MENU_TEXT(fileExit, "&Konec");

PLOTVIK_MENU_TEXT(view, "&Zobrazit");
PLOTVIK_MENU_TEXT(viewToolbar, "Panel &nástrojů");
PLOTVIK_MENU_TEXT(viewStatusBar, "&Stavový řádek");
PLOTVIK_MENU_TEXT(viewFullScreen, "&Celou obrazovku");
PLOTVIK_MENU_TEXT(viewMultiFunction, "&Vkládat více funkcí");
PLOTVIK_MENU_TEXT(viewOptions, "&Možnosti...");

PLOTVIK_MENU_TEXT(graph, "&Graf");
PLOTVIK_MENU_TEXT(graphZoomIn, "&Zvětšit");
PLOTVIK_MENU_TEXT(graphZoomOut, "Z&menšit");
PLOTVIK_MENU_TEXT(graphClear, "&Smazat");
PLOTVIK_MENU_TEXT(graphRedraw, "Pře&kreslit");

PLOTVIK_MENU_TEXT(list, "Funkce");
PLOTVIK_MENU_TEXT(listAdd, "Vložit funkci");
PLOTVIK_MENU_TEXT(listEdit, "Upravit");
PLOTVIK_MENU_TEXT(listDelete, "Smazat funkci");
PLOTVIK_MENU_TEXT(listDeleteAll, "Smazat vše");
PLOTVIK_MENU_TEXT(listRedraw, "Překreslit graf");
PLOTVIK_MENU_TEXT(listShowAll, "Vykreslit všechny funkce");
PLOTVIK_MENU_TEXT(listShowNone, "Nevykreslovat žádné funkce");
PLOTVIK_MENU_TEXT(listProperties, "Vlastnosit funkce");

PLOTVIK_MENU_TEXT(window, "&Okna");
PLOTVIK_MENU_TEXT(windowCascade, "Okna &na sebe");
PLOTVIK_MENU_TEXT(windowTileHorizontally, "Okna nad sebe vo&dorovně");
PLOTVIK_MENU_TEXT(windowTileVertically, "Okna vedle se&be svisle");
PLOTVIK_MENU_TEXT(windowArrangeIcons, "&Uspořádat ikony");

PLOTVIK_MENU_TEXT(help, "Nápo&věda");
PLOTVIK_MENU_TEXT(helpInFunctionWindow, "&Nápověda");
PLOTVIK_MENU_TEXT(helpContents, "&Obsah...");
PLOTVIK_MENU_TEXT(helpTopics, "&Témata nápovědy");
PLOTVIK_MENU_TEXT(helpSearch, "&Hledej nápovědu...");
PLOTVIK_MENU_TEXT(helpReportBug, "&Nahlásit chybu...");
PLOTVIK_MENU_TEXT(helpReportBugInFunctionWindow, "&Nahlást chybu...");
PLOTVIK_MENU_TEXT(helpCheckVersion, "&Zjistit novou verzi");
PLOTVIK_MENU_TEXT(helpAbout, "&O aplikaci Plotvik...");

#undef PLOTVIK_MENU_TEXT

} // namespace plotvik::menu_texts
