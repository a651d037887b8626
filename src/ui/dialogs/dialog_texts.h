#pragma once

#include <QCoreApplication>
#include <QString>

// Every text the function list's dialogs show, in one place. Each is marked for translation in the context
// "ListDialogs" and goes through `dialogText` when it is put on a control.

namespace plotvik::dialogs {

inline QString dialogText(const char* source) { return QCoreApplication::translate("ListDialogs", source); }

#define PLOTVIK_DIALOG_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("ListDialogs", source)

// Captions.
PLOTVIK_DIALOG_TEXT(addCaption, "Vložit novou funkci");
PLOTVIK_DIALOG_TEXT(editCaption, "Upravit Funkci");

// The fields the add and edit dialogs share.
PLOTVIK_DIALOG_TEXT(parameterA, "Parametr A");
PLOTVIK_DIALOG_TEXT(parameterN, "Parametr N");
PLOTVIK_DIALOG_TEXT(parameterB, "Parametr B");
PLOTVIK_DIALOG_TEXT(parameterC, "Parametr C");
PLOTVIK_DIALOG_TEXT(parameterD, "Parametr D");
PLOTVIK_DIALOG_TEXT(lineColour, "Barva čáry grafu");
PLOTVIK_DIALOG_TEXT(chooseColour, "...");
PLOTVIK_DIALOG_TEXT(domainCheck, "U&rčovat Definiční obor funkce");
PLOTVIK_DIALOG_TEXT(domainMinimum, "Minimum Df:");
PLOTVIK_DIALOG_TEXT(domainMaximum, "Maximum Df:");
PLOTVIK_DIALOG_TEXT(okButton, "OK");
PLOTVIK_DIALOG_TEXT(backButton, "Zpět");
PLOTVIK_DIALOG_TEXT(equationDesign, "ax^2 + bx + c");

// The edit dialog.
PLOTVIK_DIALOG_TEXT(detailsCheck, "Zobrazit podrobnosti");
PLOTVIK_DIALOG_TEXT(editedStatus, "Data upravena !");

// The add dialog.
PLOTVIK_DIALOG_TEXT(insertedStatus, " Funkce byla vložena !");

// Captions of the property slots.
PLOTVIK_DIALOG_TEXT(slotDomain, " Df:");
PLOTVIK_DIALOG_TEXT(slotRange, " Hf:");
PLOTVIK_DIALOG_TEXT(slotIncreasing, " Rostoucí v:");
PLOTVIK_DIALOG_TEXT(slotDecreasing, " Klesající v:");
PLOTVIK_DIALOG_TEXT(slotMinimum, " Minimum v bodě:");
PLOTVIK_DIALOG_TEXT(slotMaximum, " Maximum v bodě:");
PLOTVIK_DIALOG_TEXT(slotVertex, " Vrchol je v bodě:");

// The function-properties dialog: its caption is the family's prefix and the row's equation.
PLOTVIK_DIALOG_TEXT(notQuadratic, "Není kvadratická rovnice.");
PLOTVIK_DIALOG_TEXT(propertiesLinear, "Vlastnosli lineární funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesQuadratic, "Vlastnosli Kvadratické funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesPower, "Vlastnosli mocninné funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesExponential, "Vlastnosli exponenciální funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesLogarithmic, "Vlastnosli logaritmické funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesRoot, "Vlastnosli Odmocninné funkce: ");
PLOTVIK_DIALOG_TEXT(propertiesLinearFractional, "Vlastnosli lineární lomené funkce: ");

#undef PLOTVIK_DIALOG_TEXT

} // namespace plotvik::dialogs
