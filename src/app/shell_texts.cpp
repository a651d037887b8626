#include "app/shell_texts.h"

#include <array>

namespace plotvik {

namespace {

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

    const FamilyShellTexts& textsOf(FunctionFamily family) { return kFamilyTexts[familyCode(family) - 1]; }

} // namespace

QString ShellTexts::applicationTitle() { return tr("Plotvik"); }

QString ShellTexts::mainCaption(const QString& version) { return tr("Plotvik   v. %1").arg(version); }

QString ShellTexts::familyButtonTooltip(FunctionFamily family) { return tr(textsOf(family).tooltip); }
QString ShellTexts::saveButtonTooltip() { return tr("Uložit obrázek"); }
QString ShellTexts::helpButtonTooltip() { return tr("Nápověda"); }

QString ShellTexts::windowCaptionPrefix(FunctionFamily family) { return tr(textsOf(family).captionPrefix); }

QString ShellTexts::fileMenu() { return tr("&Soubor"); }
QString ShellTexts::newItem() { return tr("&Nová"); }
QString ShellTexts::closeAllItem() { return tr("Zavřít vše"); }
QString ShellTexts::exitItem() { return tr("&Konec"); }
QString ShellTexts::viewMenu() { return tr("&Zobrazit"); }
QString ShellTexts::toolbarItem() { return tr("Panel &nástrojů"); }
QString ShellTexts::statusBarItem() { return tr("&Stavový řádek"); }
QString ShellTexts::optionsItem() { return tr("&Možnosti..."); }
QString ShellTexts::helpMenu() { return tr("Nápo&věda"); }
QString ShellTexts::helpContentsItem() { return tr("&Obsah..."); }
QString ShellTexts::helpTopicsItem() { return tr("&Témata nápovědy"); }
QString ShellTexts::helpSearchItem() { return tr("&Hledej nápovědu..."); }
QString ShellTexts::reportBugItem() { return tr("&Nahlásit chybu..."); }
QString ShellTexts::checkVersionItem() { return tr("&Zjistit novou verzi"); }
QString ShellTexts::aboutItem() { return tr("&O aplikaci Plotvik..."); }

QString ShellTexts::cascadeItem() { return tr("Okna &na sebe"); }
QString ShellTexts::tileHorizontallyItem() { return tr("Okna nad sebe vo&dorovně"); }
QString ShellTexts::tileVerticallyItem() { return tr("Okna vedle se&be svisle"); }
QString ShellTexts::arrangeIconsItem() { return tr("&Uspořádat ikony"); }

} // namespace plotvik
