#pragma once

#include <QCoreApplication>
#include <QString>

// Every text the function window shows, in one place. Each is marked for translation in the context
// "FunctionWindow" and goes through `windowText` when it is put on a control, so a translation can be
// added without touching the window.

namespace plotvik::texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString windowText(const char* source) { return QCoreApplication::translate("FunctionWindow", source); }

#define PLOTVIK_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("FunctionWindow", source)

// Tabs and panels.
PLOTVIK_TEXT(propertiesTab, "Vlastnosti");
PLOTVIK_TEXT(propertiesPanel, "Vlastnosti");
PLOTVIK_TEXT(multiTab, "Více funkcí");
PLOTVIK_TEXT(listPanel, "Více funkcí:");
PLOTVIK_TEXT(multiCheck, "Vkládat více funkcí");
PLOTVIK_TEXT(movedAxesCheck, "&Zobrazovat posunuté osy X a Y");

// Parameters panel.
PLOTVIK_TEXT(parameterA, "Parametr A");
PLOTVIK_TEXT(parameterB, "Parametr B");
PLOTVIK_TEXT(parameterC, "Parametr C");
PLOTVIK_TEXT(parameterD, "Parametr D");
PLOTVIK_TEXT(parameterSmallN, "Parametr n");
PLOTVIK_TEXT(parameterCapitalN, "Parametr N");
PLOTVIK_TEXT(drawButton, "počitej");
PLOTVIK_TEXT(drawButtonTip, "Vykreslí funkci do grafu");
PLOTVIK_TEXT(clearButton, "smazat");
PLOTVIK_TEXT(clearButtonTip, "Smaže graf");
PLOTVIK_TEXT(domainFrame, "Definiční obor: ");
PLOTVIK_TEXT(domainCheck, "U&rčovat Definiční obor funkce");
PLOTVIK_TEXT(domainMinimum, "Minimum Df:");
PLOTVIK_TEXT(domainMaximum, "Maximum Df:");
PLOTVIK_TEXT(definitionButton, "&Definice");
PLOTVIK_TEXT(definitionButtonTip, "Zobrazí definici aktuální funkce");

// Properties panel: the tree and its frames.
PLOTVIK_TEXT(treeSweep, "Určování parametru A,B,C");
PLOTVIK_TEXT(treeRange, "Obor hodnot,Definiční obor");
PLOTVIK_TEXT(treeProperties, "Vlastnosti");
PLOTVIK_TEXT(sweepFrame, "Určovat parametry A,B,C");
PLOTVIK_TEXT(rangeFrame, "Obor hodnot, Definiční obor");
PLOTVIK_TEXT(propertiesFrame, "Vlastnosti");
PLOTVIK_TEXT(domainInterval, "Interval Definičního oboru:");
PLOTVIK_TEXT(rangeInterval, "Interval Oboru hodnot:");
PLOTVIK_TEXT(updateButton, "A&ktualizovat");

// The sweep rows.
PLOTVIK_TEXT(sweepA, "Určovat parametr A:");
PLOTVIK_TEXT(sweepB, "Určovat parametr B:");
PLOTVIK_TEXT(sweepC, "Určovat parametr C:");
PLOTVIK_TEXT(sweepD, "Určovat parametr D:");
PLOTVIK_TEXT(sweepMin, "Min:");
PLOTVIK_TEXT(sweepMax, "Max:");

// Captions of the property slots.
PLOTVIK_TEXT(slotDomain, " Df:");
PLOTVIK_TEXT(slotRange, " Hf:");
PLOTVIK_TEXT(slotIncreasing, " Rostoucí v:");
PLOTVIK_TEXT(slotDecreasing, " Klesající v:");
PLOTVIK_TEXT(slotMinimum, " Minimum v bodě:");
PLOTVIK_TEXT(slotMaximum, " Maximum v bodě:");
PLOTVIK_TEXT(slotVertex, " Vrchol je v bodě:");

// Fixed captions of the value-range bars.
PLOTVIK_TEXT(barMinusInfinity, "-oo");
PLOTVIK_TEXT(barInfinity, "oo");
PLOTVIK_TEXT(barZero, "0");

// List panel.
PLOTVIK_TEXT(insertButton, "Vloži funkci");
PLOTVIK_TEXT(insertButtonTip, "Vloží novou funkci do grafu");
PLOTVIK_TEXT(redrawButton, "Překreslit");
PLOTVIK_TEXT(redrawButtonTip, "Překreslí všechny funkce v grafu");
PLOTVIK_TEXT(deleteButton, "Smazat");
PLOTVIK_TEXT(deleteButtonTip, "Smaže označenou funkci");
PLOTVIK_TEXT(deleteAllButton, "Smazat vše");
PLOTVIK_TEXT(deleteAllButtonTip, "Smaže všechny funkce");
PLOTVIK_TEXT(listReady, " Připraven vykreslovat");
PLOTVIK_TEXT(listCanDraw, " Nyní můžete vykreslovat funkci do grafu !");
PLOTVIK_TEXT(listShowsProperties, " Zde jsou zobrazeny vlastnosti funkce: ");
PLOTVIK_TEXT(multiTitle, " : [ vkládání více funkcí ]");
PLOTVIK_TEXT(listFull, " Příliš mnoho funkcí");
PLOTVIK_TEXT(gridHeader,
    "č. |^              zadání rovnice|   barva  |ukázat|^    A|^    B|^    C|^                   Df   |^              "
    "     Hf       ");
PLOTVIK_TEXT(gridHeaderWithD,
    "č. |^              zadání rovnice|   barva  |ukázat|^    A|^    B|^    C|^    D|^                   Df   |^       "
    "            Hf       ");
PLOTVIK_TEXT(listRowShown, "Ano");
PLOTVIK_TEXT(listRowHidden, "Ne");
PLOTVIK_TEXT(scaleBy1, "Stupnice po 1");
PLOTVIK_TEXT(scaleBy10, "Stupnice po 10");
PLOTVIK_TEXT(scaleBy100, "Stupnice po 100");
PLOTVIK_TEXT(scaleByFifth, "Stupnice po 0.2");
PLOTVIK_TEXT(scaleByHalf, "Stupnice po 0.5");
PLOTVIK_TEXT(scaleByOne, "Stupnice po 1");

// Pointer read-out.
PLOTVIK_TEXT(readoutX, "X: ");
PLOTVIK_TEXT(readoutY, "Y: ");

// Per family: the first tab, its tooltip and the second tab's tooltip.
PLOTVIK_TEXT(linearTab, "Lineární funkce");
PLOTVIK_TEXT(linearTabTip, "Zadávání parametrů Lineární funkce.");
PLOTVIK_TEXT(linearPropertiesTip, "Vlastnosti dané Lineární funkce.");
PLOTVIK_TEXT(quadraticTab, "Kvadratická funkce");
PLOTVIK_TEXT(quadraticTabTip, "Zadávání parametrů kvadratické funkce.");
PLOTVIK_TEXT(quadraticPropertiesTip, "Vlastnosti dané kvadratické funkce.");
PLOTVIK_TEXT(powerTab, "Mocninná funkce");
PLOTVIK_TEXT(powerTabTip, "Zadávání parametrů Mocninné funkce.");
PLOTVIK_TEXT(powerPropertiesTip, "Vlastnosti dané Mocninné funkce.");
PLOTVIK_TEXT(exponentialTab, "Exponeciální funkce");
PLOTVIK_TEXT(exponentialTabTip, "Zadávání parametrů Exponeciální funkce.");
PLOTVIK_TEXT(exponentialPropertiesTip, "Vlastnosti dané Exponeciální funkce.");
PLOTVIK_TEXT(logarithmTab, "Logaritmická funkce");
PLOTVIK_TEXT(logarithmTabTip, "Zadávání parametrů Logaritmické funkce.");
PLOTVIK_TEXT(logarithmPropertiesTip, "Vlastnosti dané Logaritmické funkce.");
PLOTVIK_TEXT(rootTab, "Odmocninná funkce");
PLOTVIK_TEXT(rootTabTip, "Zadávání parametrů Odmocninné funkce.");
PLOTVIK_TEXT(rootPropertiesTip, "Vlastnosti dané Odmocninné funkce.");
PLOTVIK_TEXT(fractionalTab, "Lineární lomená funkce");
PLOTVIK_TEXT(fractionalTabTip, "Zadávání parametrů Lineární lomené funkce.");
PLOTVIK_TEXT(fractionalPropertiesTip, "Vlastnosti dané Lineární lomené funkce.");

// Per family: the general form after the frame caption, in status panel 4 and in the window caption
// (they differ by one blank for the power family only).
PLOTVIK_TEXT(linearForm, " : [ax + b]");
PLOTVIK_TEXT(quadraticForm, " : [ax^2 + bx + c]");
PLOTVIK_TEXT(powerFormPanel, " : [x ^ n]");
PLOTVIK_TEXT(powerFormCaption, " : [x ^n]");
PLOTVIK_TEXT(exponentialForm, " : [a ^ x]");
PLOTVIK_TEXT(logarithmForm, " : [log(a) x]");
PLOTVIK_TEXT(rootForm, " : [a. odmocnina z X]");
PLOTVIK_TEXT(fractionalForm, " : [ax + b / cx + d]");

#undef PLOTVIK_TEXT

} // namespace plotvik::texts
