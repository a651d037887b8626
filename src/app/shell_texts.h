#pragma once

#include "model/family.h"

#include <QCoreApplication>
#include <QString>

namespace plotvik {

/// Every caption and tooltip of the main window, and the captions of the windows it opens. The menu texts
/// are the action table's (`menu_texts`).
class ShellTexts {
    Q_DECLARE_TR_FUNCTIONS(ShellTexts)

public:
    /// The toolbar button of a family, e.g. "Kvadratická funkce".
    static QString familyButtonTooltip(FunctionFamily family);
    static QString saveButtonTooltip();
    static QString helpButtonTooltip();
    /// Status panel 3 once a setting could not be stored.
    static QString settingsNotSaved();

    /// A new window's caption starts with this and its number, e.g. "Kvadratická funkce : ".
    static QString windowCaptionPrefix(FunctionFamily family);
};

} // namespace plotvik
