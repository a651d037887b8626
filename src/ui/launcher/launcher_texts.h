/*
 * Holds every text of the launcher, the definition card window and the definition cards as
 * constexpr pointers to untranslated source literals. Each literal is marked with
 * QT_TRANSLATE_NOOP in the context "Launcher", so translation tools can collect it. At runtime,
 * launcherText passes a literal through QCoreApplication::translate with that same context. The
 * two tables are indexed by family code minus one and sized kFamilyCount. In the card table, a
 * null pointer marks an unused caption or mark slot, and an empty heading marks an unused section.
 */
#pragma once

#include "model/family.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// Every text of the launcher "Nová Funkce", of the definition card window and of the seven definition
// cards, in one place. Each is marked for translation in the context "Launcher". The card texts are rich
// text: <i> marks a variable, <sup>/<sub> an exponent or index, class "f" keeps a formula on one line and
// a table of class "frac" sets a stacked fraction (its cells of class "num" carry the fraction bar).

namespace plotvik::launcher_texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString launcherText(const char* source) { return QCoreApplication::translate("Launcher", source); }

// Each name holds only the source literal, because QT_TRANSLATE_NOOP yields its text argument
// unchanged. Translation happens later, when launcherText is called. The context here must match
// the one in launcherText, or installed translations are never found. The macro is undefined at
// the end of the namespace so it does not leak into files that include this header.
#define PLOTVIK_LAUNCHER_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("Launcher", source)

// The launcher.
PLOTVIK_LAUNCHER_TEXT(launcherCaption, "Nová Funkce");
// The bold first line of the launcher's header strip, next to the item icon.
PLOTVIK_LAUNCHER_TEXT(headerTitle, "Plotvik");
// The smaller second line of the header strip, set in the lighter header font under the title.
PLOTVIK_LAUNCHER_TEXT(headerSubtitle, "Grafy funkcí pro školu");
// The caption of the launcher's check box. Ticking or clearing it only emits showAtStartChanged;
// storing the choice is left to the receiver.
PLOTVIK_LAUNCHER_TEXT(showAtStart, "Zobrazovat při startu");
// The check box's tooltip. The same setting also appears as a program option in the options
// dialog.
PLOTVIK_LAUNCHER_TEXT(
    showAtStartTip, "Určuje jestli se má menu zobrazovat při startu aplikace. Lze změnit také v možnostech");
// The caption of the default button. Enter and a double-click on an item lead to the same choice
// of family.
PLOTVIK_LAUNCHER_TEXT(okButton, "OK");
// The caption of the button that only hides the launcher. It is also what Esc triggers through
// reject.
PLOTVIK_LAUNCHER_TEXT(backButton, "Zpět");
/// The two lines of the message after "Zobrazovat při startu" was cleared, joined with CR LF.
PLOTVIK_LAUNCHER_TEXT(restartLine1, "Změna se projeví po restartu aplikace,");
// The launcher joins this line to restartLine1 with CR LF. The message box service turns CR LF
// back into a plain line feed before showing it.
PLOTVIK_LAUNCHER_TEXT(restartLine2, "tuto volbu lze změnit v dialogovém okně 'možnosti'");
// The title of the information box. The box is shown only when the check box is cleared, never
// when it is ticked.
PLOTVIK_LAUNCHER_TEXT(restartTitle, "Zobrazit při spuštění");

/// One item of the launcher's list: its key and its text, as the program has always spelt them.
struct LauncherItemTexts {
    // An untranslated key. The list stores it with QString::fromLatin1 under Qt::UserRole, so it
    // must stay within Latin-1. Changing a key changes what anything reading that role sees.
    const char* key;
    // The translatable item caption, passed through launcherText. The row position is what selects
    // the family: row r maps to family code r + 1. The table order must therefore follow the
    // family codes.
    const char* text;
};

/// Index = family code - 1.
inline constexpr std::array<LauncherItemTexts, kFamilyCount> kLauncherItems { {
    { "Linear", QT_TRANSLATE_NOOP("Launcher", "Lineární funkce") },
    { "Quadratic", QT_TRANSLATE_NOOP("Launcher", "Kvadratická funkce") },
    { "Power", QT_TRANSLATE_NOOP("Launcher", "Mocniná funkce") },
    { "Exponential", QT_TRANSLATE_NOOP("Launcher", "Exponencialní funkce") },
    { "Logarithm", QT_TRANSLATE_NOOP("Launcher", "Logaritmycká funkce") },
    { "Extraction", QT_TRANSLATE_NOOP("Launcher", "Odmocninná funkce") },
    { "LinearBroken", QT_TRANSLATE_NOOP("Launcher", "Lineární lomená funkce") },
} };

// The definition card window.
PLOTVIK_LAUNCHER_TEXT(cardWindowCaption, "Definice");
/// Followed by the seconds left: "Definice se vypne za 3".
PLOTVIK_LAUNCHER_TEXT(cardCountdownCaption, "Definice se vypne za ");
// The hint for the definition card window. Like every other entry here, it is stored untranslated
// and must go through launcherText before it is shown.
PLOTVIK_LAUNCHER_TEXT(
    cardWindowHint, "Definici vypnete kliknutím na okno definice, více o definici naleznete v nápovědě.");
/// The framed label in the top-right corner of every card.
PLOTVIK_LAUNCHER_TEXT(cardLabel, "Definice");

/// One titled part of a card's text; an empty heading is no part.
struct CardSectionTexts {
    // The part's heading. Cards with a single part fill the second slot with "" for both fields,
    // so an empty heading is how a missing part is detected.
    const char* heading;
    // The part's rich-text body, written in the markup described at the top of the file. It is
    // translated as a single unit, tags included.
    const char* body;
};

/// The words of one card: its title, up to two parts, the captions of the example curves of its graphs in
/// the order the graphs draw them (up to two graphs of up to two curves), and the names of the points its
/// graph marks.
struct CardTexts {
    // The card's own translated title. It is a separate literal from the launcher item text of the
    // same family, so the two can be worded differently.
    const char* title;
    // Always two slots. The linear, quadratic, root and linear broken cards use one part and pad
    // the second with empty strings.
    std::array<CardSectionTexts, 2> sections;
    // Four slots, for up to two graphs of two curves, in drawing order. Unused slots are null.
    // Example: the linear card has one caption, "y = ½x + 1" with A[−2; 0] and B[2; 2]. Both
    // points satisfy the formula: ½·(−2) + 1 = 0 and ½·2 + 1 = 2. The power card fills all four
    // slots.
    std::array<const char*, 4> curveCaptions;
    // Plain letters, not marked for translation, that must agree with the points named in the
    // caption. For example, the quadratic card's "V" is the vertex of y = x² − 2x − 3 at x = 1,
    // where y = 1 − 2 − 3 = −4. The linear broken card's "S" is the centre [−d/c; a/c] = [1; 1] of
    // (x + 1)/(x − 1). Unused slots are null.
    std::array<const char*, 2> markLabels;
};

/// Index = card number - 1 = family code - 1.
inline constexpr std::array<CardTexts, kFamilyCount> kCards { {
    { QT_TRANSLATE_NOOP("Launcher", "Lineární funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem lineární funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><b>Lineární funkce</b> je každá funkce daná předpisem</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = <i>ax</i> + <i>b</i>, &nbsp; kde <i>a</i>, <i>b</i> ∈ ℝ.</p>"
                    "<p>Jejím definičním oborem je ℝ. Grafem lineární funkce je <b>PŘÍMKA</b>.</p>"
                    "<p>Přímka je určena dvěma různými body, proto k sestrojení grafu stačí dvě uspořádané "
                    "dvojice <span class=\"f\">[<i>x</i><sub>1</sub>; <i>y</i><sub>1</sub>]</span>, "
                    "<span class=\"f\">[<i>x</i><sub>2</sub>; <i>y</i><sub>2</sub>]</span> dané funkce, "
                    "kde <span class=\"f\"><i>x</i><sub>1</sub> ≠ <i>x</i><sub>2</sub></span>.</p>") },
            { "", "" } } },
        { QT_TRANSLATE_NOOP("Launcher",
              "<span class=\"f\"><i>y</i> = ½<i>x</i> + 1</span>; <span class=\"f\">A[−2; 0]</span>, <span "
              "class=\"f\">B[2; 2]</span>"),
            nullptr, nullptr, nullptr },
        { "A", "B" } },

    { QT_TRANSLATE_NOOP("Launcher", "Kvadratická funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem kvadratická funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><b>Kvadratická funkce</b> je každá funkce daná předpisem</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = <i>ax</i><sup>2</sup> + <i>bx</i> + <i>c</i>, &nbsp; "
                    "kde <i>a</i>, <i>b</i>, <i>c</i> ∈ ℝ, <i>a</i> ≠ 0.</p>"
                    "<p>Grafem kvadratické funkce je <b>PARABOLA</b>, jejíž osa je rovnoběžná s osou <i>y</i>. "
                    "Průsečík paraboly s její osou je <b>VRCHOL</b> paraboly.</p>"
                    "<p>Pro <i>a</i> = 0 by předpis dával lineární funkci "
                    "<span class=\"f\"><i>y</i> = <i>bx</i> + <i>c</i></span>.</p>") },
            { "", "" } } },
        { QT_TRANSLATE_NOOP("Launcher",
              "<span class=\"f\"><i>y</i> = <i>x</i><sup>2</sup> − 2<i>x</i> − 3</span>; vrchol <span class=\"f\">V[1; "
              "−4]</span>"),
            nullptr, nullptr, nullptr },
        { "V", nullptr } },

    { QT_TRANSLATE_NOOP("Launcher", "Mocninné funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Mocninná funkce s přirozeným exponentem"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p>Je to každá funkce</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = <i>x</i><sup><i>n</i></sup>, &nbsp; kde <i>n</i> ∈ ℕ.</p>"
                    "<p>Je definována pro všechna <i>x</i> ∈ ℝ. Pro sudé <i>n</i> je její graf souměrný podle "
                    "osy <i>y</i>, pro liché <i>n</i> podle počátku.</p>") },
            { QT_TRANSLATE_NOOP("Launcher", "Mocninná funkce se záporným celým exponentem"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p>Je to každá funkce</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = <i>x</i><sup>−<i>n</i></sup>, &nbsp; kde <i>n</i> ∈ ℕ.</p>"
                    "<table class=\"frac\"><tr><td rowspan=\"2\" class=\"side\">Protože &nbsp;"
                    "<i>x</i><sup>−<i>n</i></sup> = </td><td class=\"num\">1</td>"
                    "<td rowspan=\"2\" class=\"side\">, je definována pro všechna <i>x</i> ≠ 0.</td></tr>"
                    "<tr><td class=\"den\"><i>x</i><sup><i>n</i></sup></td></tr></table>") } } },
        { QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = <i>x</i><sup>2</sup>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = <i>x</i><sup>3</sup>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = <i>x</i><sup>−1</sup>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = <i>x</i><sup>−2</sup>") },
        { nullptr, nullptr } },

    { QT_TRANSLATE_NOOP("Launcher", "Exponenciální funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem exponenciální funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><b>Exponenciální funkce o základu <i>a</i></b> je funkce</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = <i>a</i><sup><i>x</i></sup>, &nbsp; "
                    "kde <i>a</i> ∈ (0; 1) ∪ (1; ∞).</p>"
                    "<p>Je definována pro všechna <i>x</i> ∈ ℝ a nabývá jen kladných hodnot. "
                    "Jejím grafem je <b>EXPONENCIÁLA</b>.</p>") },
            { QT_TRANSLATE_NOOP("Launcher", "Druhy exponenciálních funkcí"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><span class=\"f\"><i>y</i> = 10<sup><i>x</i></sup></span> … dekadická exponenciální "
                    "funkce,<br/><span class=\"f\"><i>y</i> = e<sup><i>x</i></sup></span> … přirozená "
                    "exponenciální funkce, kde e ≐ 2,718 je Eulerovo číslo.</p>") } } },
        { QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = 2<sup><i>x</i></sup>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = (½)<sup><i>x</i></sup>"), nullptr, nullptr },
        { nullptr, nullptr } },

    { QT_TRANSLATE_NOOP("Launcher", "Logaritmická funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem logaritmická funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><b>Logaritmická funkce o základu <i>a</i></b>, kde <i>a</i> ∈ (0; 1) ∪ (1; ∞), je "
                    "inverzní funkce k exponenciální funkci o témž základu:</p>"
                    "<p class=\"d\"><i>f</i> : <i>y</i> = log<sub><i>a</i></sub> <i>x</i></p>"
                    "<p>Platí <span class=\"f\"><i>y</i> = log<sub><i>a</i></sub> <i>x</i> ⇔ "
                    "<i>a</i><sup><i>y</i></sup> = <i>x</i></span>. Je definována pro <i>x</i> ∈ (0; ∞), "
                    "jejím grafem je <b>LOGARITMICKÁ KŘIVKA</b>.</p>") },
            { QT_TRANSLATE_NOOP("Launcher", "Druhy logaritmických funkcí"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p>základ 10 … dekadický logaritmus, <span class=\"f\"><i>y</i> = log <i>x</i></span>,<br/>"
                    "základ e … přirozený logaritmus, <span class=\"f\"><i>y</i> = ln <i>x</i></span>.</p>") } } },
        { QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = log<sub>2</sub> <i>x</i>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = log<sub>½</sub> <i>x</i>"), nullptr, nullptr },
        { nullptr, nullptr } },

    { QT_TRANSLATE_NOOP("Launcher", "Odmocninná funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem odmocninná funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p>Pro každé přirozené číslo <i>n</i> je <b><i>n</i>-tá odmocnina</b> z nezáporného čísla "
                    "<i>a</i> takové nezáporné číslo <i>b</i>, pro které platí "
                    "<span class=\"f\"><i>b</i><sup><i>n</i></sup> = <i>a</i></span>. Píšeme</p>"
                    "<p class=\"d\"><i>b</i> = <sup><i>n</i></sup>√<span class=\"r\"><i>a</i></span>.</p>"
                    "<p>Číslo <i>n</i> je <b>odmocnitel</b>, číslo <i>a</i> je <b>odmocněnec</b>.</p>"
                    "<p><b>Odmocninná funkce</b> je funkce <span class=\"f\"><i>f</i> : <i>y</i> = "
                    "<sup><i>n</i></sup>√<span class=\"r\"><i>x</i></span></span>, definovaná pro "
                    "<span class=\"f\"><i>x</i> ∈ ⟨0; ∞)</span>.</p>") },
            { "", "" } } },
        { QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = √<span class=\"r\"><i>x</i></span>"),
            QT_TRANSLATE_NOOP("Launcher", "<i>y</i> = <sup>3</sup>√<span class=\"r\"><i>x</i></span>"), nullptr,
            nullptr },
        { nullptr, nullptr } },

    { QT_TRANSLATE_NOOP("Launcher", "Lineární lomená funkce"),
        { { { QT_TRANSLATE_NOOP("Launcher", "Pojem lineární lomená funkce a její graf"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<p><b>Lineární lomená funkce</b> je každá funkce daná předpisem</p>"
                    "<table class=\"frac\"><tr><td rowspan=\"2\" class=\"side\"><i>f</i> : <i>y</i> = </td>"
                    "<td class=\"num\"><i>ax</i> + <i>b</i></td><td rowspan=\"2\" class=\"side\">, &nbsp; kde "
                    "<i>a</i>, <i>b</i>, <i>c</i>, <i>d</i> ∈ ℝ, <i>c</i> ≠ 0, <i>ad</i> ≠ <i>bc</i>.</td></tr>"
                    "<tr><td class=\"den\"><i>cx</i> + <i>d</i></td></tr></table>"
                    "<p>Je definována pro <span class=\"f\"><i>x</i> ≠ −<i>d</i>/<i>c</i></span>. Jejím grafem je "
                    "<b>ROVNOOSÁ HYPERBOLA</b> se středem <span class=\"f\">S[−<i>d</i>/<i>c</i>; "
                    "<i>a</i>/<i>c</i>]</span>; její asymptoty <span class=\"f\"><i>x</i> = −<i>d</i>/<i>c</i></span> "
                    "a <span class=\"f\"><i>y</i> = <i>a</i>/<i>c</i></span> jsou rovnoběžné s osami "
                    "souřadnic.</p>") },
            { QT_TRANSLATE_NOOP("Launcher", "Druh lineární lomené funkce – nepřímá úměrnost"),
                QT_TRANSLATE_NOOP("Launcher",
                    "<table class=\"frac\"><tr><td rowspan=\"2\" class=\"side\">Pro <i>a</i> = 0 a <i>d</i> = 0 "
                    "je &nbsp;<i>y</i> = </td><td class=\"num\"><i>b</i></td>"
                    "<td rowspan=\"2\" class=\"side\">&nbsp;=&nbsp;</td><td class=\"num\"><i>k</i></td>"
                    "<td rowspan=\"2\" class=\"side\">, &nbsp; kde <i>k</i> = <i>b</i>/<i>c</i> ≠ 0.</td></tr>"
                    "<tr><td class=\"den\"><i>cx</i></td><td class=\"den\"><i>x</i></td></tr></table>"
                    "<p>Taková funkce vyjadřuje <b>NEPŘÍMOU ÚMĚRNOST</b>.</p>") } } },
        { QT_TRANSLATE_NOOP("Launcher",
              "<span class=\"f\"><i>y</i> = (<i>x</i> + 1)/(<i>x</i> − 1)</span>; střed <span class=\"f\">S[1; "
              "1]</span>, "
              "asymptoty <span class=\"f\"><i>x</i> = 1</span>, <span class=\"f\"><i>y</i> = 1</span>"),
            nullptr, nullptr, nullptr },
        { "S", nullptr } },
} };

#undef PLOTVIK_LAUNCHER_TEXT

} // namespace plotvik::launcher_texts
