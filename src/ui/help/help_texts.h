#pragma once

#include <QCoreApplication>
#include <QString>

namespace plotvik {

/// Every text of the help window, the error report and the About box, and the messages of their links.
class HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)

public:
    // The help window.
    static QString helpTitle() { return tr("Nápověda"); }
    static QString contentsTab() { return tr("Obsah"); }
    static QString searchTab() { return tr("Hledat"); }
    static QString searchPlaceholder() { return tr("Hledaná slova"); }
    static QString searchButton() { return tr("Hledat"); }
    static QString noPageFound() { return tr("Žádná stránka neobsahuje všechna hledaná slova."); }
    static QString back() { return tr("Zpět"); }
    static QString forward() { return tr("Vpřed"); }
    static QString home() { return tr("Obsah"); }

    // The header strip of the error report and the About box.
    static QString headerTitle() { return QStringLiteral("Plotvik"); }
    // The launcher's line, not a line naming another platform this program does not run on.
    static QString headerSubtitle() { return QStringLiteral("Grafy funkcí pro školu"); }
    /// "Version " and major.minor.revision.
    static QString versionLabel();

    // The error report.
    static QString bugReportTitle() { return tr("Zpráva o chybě"); }
    static QString bugReportText()
    {
        return tr("Pokud v programu naleznete nějakou chybu nebo máte připomínku, popřípadě návrh na zlepšení "
                  "uživatelského rozhraní programu, budeme vám vděční za zaslání zprávy na kontaktní údaje "
                  "uvedené pod textem. Děkujeme");
    }
    static QString mailCaption() { return tr("E-mail:"); }
    static QString webCaption() { return tr("Web:"); }
    static QString bugReportOk() { return tr("Ok"); }
    /// What a label without an address says.
    static QString noAddress() { return tr("(neuvedeno)"); }
    /// The subject of the error report's message; plain ASCII, as mail programs handle it best.
    static QString bugReportSubject() { return QStringLiteral("Plotvik - Nahlasit chybu"); }
    static QString pageCannotOpen() { return tr("Tato stránka nelze otevřít nebo neexistuje."); }
    /// The title of that message: the failure, as far as the system tells it.
    static QString browserFailed() { return tr("Webový prohlížeč se nepodařilo spustit"); }

    // The About box.
    static QString aboutTitle() { return tr("O aplikaci Plotvik"); }
    static QString warningLabel() { return QStringLiteral("Warning: "); }
    static QString aboutOk() { return QStringLiteral("OK"); }
    static QString memoryStatusButton() { return QStringLiteral("Memory status"); }
};

} // namespace plotvik
