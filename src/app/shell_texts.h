#pragma once

#include "model/family.h"

#include <QCoreApplication>
#include <QString>

namespace plotvik {

/// Every caption, tooltip and menu text of the main window, and the captions of the windows it opens.
/// Ampersands mark access keys.
class ShellTexts {
    Q_DECLARE_TR_FUNCTIONS(ShellTexts)

public:
    /// The application title, the default title of message boxes.
    static QString applicationTitle();
    /// The main window's caption: "Plotvik   v. " and the version (three blanks before "v.").
    static QString mainCaption(const QString& version);

    /// The toolbar button of a family, e.g. "Kvadratická funkce".
    static QString familyButtonTooltip(FunctionFamily family);
    static QString saveButtonTooltip();
    static QString helpButtonTooltip();

    /// A new window's caption starts with this and its number, e.g. "Kvadratická funkce : ".
    static QString windowCaptionPrefix(FunctionFamily family);

    static QString fileMenu();
    static QString newItem();
    static QString closeAllItem();
    static QString exitItem();
    static QString viewMenu();
    static QString toolbarItem();
    static QString statusBarItem();
    static QString optionsItem();
    static QString helpMenu();
    static QString helpContentsItem();
    static QString helpTopicsItem();
    static QString helpSearchItem();
    static QString reportBugItem();
    static QString checkVersionItem();
    static QString aboutItem();

    static QString cascadeItem();
    static QString tileHorizontallyItem();
    static QString tileVerticallyItem();
    static QString arrangeIconsItem();
};

} // namespace plotvik
