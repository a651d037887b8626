/*
 * Supplies the translated tooltips and window-caption prefixes of the main window. The family
 * texts come from a table indexed by family code minus one. QT_TRANSLATE_NOOP only marks the
 * literals for extraction under the "ShellTexts" context. The tr() calls in the accessors
 * translate them at call time, in that same context.
 */
#include "app/shell_texts.h"

#include <array>

namespace plotvik {

namespace {

    // Each family has two texts: its toolbar tooltip and the start of its window captions.
    struct FamilyShellTexts {
        const char* tooltip;
        const char* captionPrefix;
    };

    // Index = family code - 1. The blanks are as the program has always shown them: the root and
    // linear-fractional prefixes have no blank before the colon.
    constexpr std::array<FamilyShellTexts, kFamilyCount> kFamilyTexts { {
        { QT_TRANSLATE_NOOP("ShellTexts", "Lineární funkce"), QT_TRANSLATE_NOOP("ShellTexts", "Lineární funkce : ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Kvadratická funkce"),
            QT_TRANSLATE_NOOP("ShellTexts", "Kvadratická funkce : ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Mocninná funkce"), QT_TRANSLATE_NOOP("ShellTexts", "Mocninná funkce : ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Exponenciální funkce"),
            QT_TRANSLATE_NOOP("ShellTexts", "Exponenciální funkce : ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Logaritmická funkce"),
            QT_TRANSLATE_NOOP("ShellTexts", "Logaritmická funkce : ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Odmocninná funkce"),
            QT_TRANSLATE_NOOP("ShellTexts", "Odmocninná funkce: ") },
        { QT_TRANSLATE_NOOP("ShellTexts", "Lineární lomená funkce"),
            QT_TRANSLATE_NOOP("ShellTexts", "Lineární lomená funkce: ") },
    } };

    // Family codes are taken to run from 1 to kFamilyCount; code 2, for example, selects the
    // quadratic row.
    const FamilyShellTexts& textsOf(FunctionFamily family) { return kFamilyTexts[familyCode(family) - 1]; }

} // namespace

QString ShellTexts::familyButtonTooltip(FunctionFamily family) { return tr(textsOf(family).tooltip); }
QString ShellTexts::saveButtonTooltip() { return tr("Uložit obrázek"); }
QString ShellTexts::helpButtonTooltip() { return tr("Nápověda"); }
QString ShellTexts::settingsNotSaved() { return tr("Nastavení nelze uložit"); }

// The caller appends the window number after this prefix.
QString ShellTexts::windowCaptionPrefix(FunctionFamily family) { return tr(textsOf(family).captionPrefix); }

} // namespace plotvik
