#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// Every text of the options dialog, in one place. Each is marked for translation in the context
// "Options" and goes through `optionsText` when it is put on a control.

namespace plotvik::options_texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString optionsText(const char* source) { return QCoreApplication::translate("Options", source); }

#define PLOTVIK_OPTIONS_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("Options", source)

PLOTVIK_OPTIONS_TEXT(caption, "Možnosti");
PLOTVIK_OPTIONS_TEXT(okButton, "OK");
PLOTVIK_OPTIONS_TEXT(cancelButton, "Zpět");

// The tree: a root over the colour pages and a root of its own for the program page.
PLOTVIK_OPTIONS_TEXT(coloursRoot, "Nastavení barev");
PLOTVIK_OPTIONS_TEXT(programRoot, "Nastavení programu");

/// One colour page: its node in the tree and its frame caption, in the order of the pages.
struct ColourPageTexts {
    const char* node;
    const char* caption;
};

inline constexpr std::array<ColourPageTexts, 8> kColourPages { {
    { QT_TRANSLATE_NOOP("Options", "Lineární"), QT_TRANSLATE_NOOP("Options", "Barvy v Lineární funkci") },
    { QT_TRANSLATE_NOOP("Options", "Kvadratická"), QT_TRANSLATE_NOOP("Options", "Barvy v Kvadratické funkci") },
    { QT_TRANSLATE_NOOP("Options", "Mocninná"), QT_TRANSLATE_NOOP("Options", "Barvy v Mocninné funkci") },
    { QT_TRANSLATE_NOOP("Options", "Exponenciální"), QT_TRANSLATE_NOOP("Options", "Barvy v Exponenciální funkci") },
    // Two blanks: the caption has always been spelt so.
    { QT_TRANSLATE_NOOP("Options", "Logaritmická"), QT_TRANSLATE_NOOP("Options", "Barvy v Logaritmické  funkci") },
    { QT_TRANSLATE_NOOP("Options", "Odmocninná"), QT_TRANSLATE_NOOP("Options", "Barvy v Odmocninné funkci") },
    { QT_TRANSLATE_NOOP("Options", "Lineárně lomená"), QT_TRANSLATE_NOOP("Options", "Barvy v Lineárně lomené f.") },
    { QT_TRANSLATE_NOOP("Options", "Více funkcí"), QT_TRANSLATE_NOOP("Options", "Barvy ve Více funkcích") },
} };

/// The labels of the five rows of a colour page, entry 0 (the curve) first.
inline constexpr std::array<const char*, 5> kColourRows {
    QT_TRANSLATE_NOOP("Options", "Barva čáry grafu"),
    QT_TRANSLATE_NOOP("Options", "Barva mřížky grafu"),
    QT_TRANSLATE_NOOP("Options", "Barva souřadnicových os"),
    QT_TRANSLATE_NOOP("Options", "Barva pozadí grafu"),
    QT_TRANSLATE_NOOP("Options", "Barva čísel v grafu"),
};
PLOTVIK_OPTIONS_TEXT(chooseColourButton, "...");

// The program page.
PLOTVIK_OPTIONS_TEXT(programCaption, "Nastavení programu");
PLOTVIK_OPTIONS_TEXT(launcherGroup, "Zobrazení okna \"Nová funkce\" při startu programu");
PLOTVIK_OPTIONS_TEXT(qualityGroup, "Kvalita vykreslovaného grafu. ");
PLOTVIK_OPTIONS_TEXT(definitionGroup, "Zobrazení definice při spuštění nové funkce");
PLOTVIK_OPTIONS_TEXT(switchedOn, "zapnuto");
PLOTVIK_OPTIONS_TEXT(switchedOff, "vypnuto");
/// The three graph qualities, low first.
inline constexpr std::array<const char*, 3> kQualities {
    QT_TRANSLATE_NOOP("Options", "nízká"),
    QT_TRANSLATE_NOOP("Options", "střední"),
    QT_TRANSLATE_NOOP("Options", "vysoká"),
};
PLOTVIK_OPTIONS_TEXT(autoCheck, "Automaticky zjišťovat nové verze");

#undef PLOTVIK_OPTIONS_TEXT

} // namespace plotvik::options_texts
