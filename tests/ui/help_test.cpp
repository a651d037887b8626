/*
 * Qt Test cases for the help system. The menu and toolbar help entries must bring the one shared
 * help window back to its contents. Each function family must have a page with pictures, and every
 * qrc link in the bundled pages must reach a real resource. Search must match the starts of words
 * without regard to case or accents. The contact labels must open mail and web addresses, a
 * browser failure must be reported, and the bug report must show the version. Each test builds its
 * own settings, fixture or window, and UrlRecorder catches desktop URL openings only while it
 * exists.
 */
#include "support/fake_message_service.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "ui/about/about_box.h"
#include "ui/function_window/function_window.h"
#include "ui/help/bug_report_dialog.h"
#include "ui/help/contact_links.h"
#include "ui/help/help_catalog.h"
#include "ui/help/help_texts.h"
#include "ui/help/help_window.h"
#include "ui/help/support_desk.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrlQuery>

using namespace plotvik;

namespace {

// With an empty name this gives the bare base qrc:/help/, which the link and search tests use to
// resolve relative addresses.
QUrl helpPage(const char* name) { return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(name)); }

/// The address a label's link leads to; empty when it has none.
QString linkOf(const QLabel& label)
{
    // Only the first href in the label's rich text is taken; with no match captured(1) is empty,
    // so the result is empty too.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // Going through fromHtml turns entities such as &amp; inside the attribute back into plain
    // characters, so a mailto query comes back the way a click would deliver it.
    return QTextDocumentFragment::fromHtml(href.match(label.text()).captured(1)).toPlainText();
}

} // namespace

/// Records the addresses handed to the system instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Each scheme is routed to the slot named "record", so QDesktopServices::openUrl calls record
    // instead of the system while this object lives; record must stay a slot for that lookup to
    // work.
    explicit UrlRecorder(const QStringList& schemes)
        : m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    // Removing the handlers gives these schemes back to the system for later tests.
    ~UrlRecorder() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Filled in call order, so front() is the first address opened.
    QList<QUrl> opened;

public slots:
    void record(const QUrl& url) { opened.append(url); }

private:
    QStringList m_schemes;
};

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Seven rows: the three help actions, both in the main window's menu bar and in a function
    // window, plus the toolbar button.
    void everyHelpEntryOpensTheContents_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("inFunctionWindow");
        for (const bool inFunctionWindow : { false, true }) {
            const char* where = inFunctionWindow ? "function window " : "main window ";
            QTest::addRow("%scontents", where) << QStringLiteral("mnuHelpContents") << inFunctionWindow;
            QTest::addRow("%stopics", where) << QStringLiteral("mnuHelpTopics") << inFunctionWindow;
            QTest::addRow("%ssearch", where) << QStringLiteral("mnuHelpSearchForHelpOn") << inFunctionWindow;
        }
        QTest::addRow("toolbar button") << QStringLiteral("imgHelp") << false;
    }

    // Each entry must reuse the existing window rather than build a new one, and must undo the
    // page, the tab and the hiding set up below.
    void everyHelpEntryOpensTheContents()
    {
        QFETCH(QString, entry);
        QFETCH(bool, inFunctionWindow);
        test::TemporarySettings settings;
        test::MainWindowFixture started(settings);
        // The help is open elsewhere, with the search tab in front, and hidden: the entry has to bring it
        // back at its contents.
        SupportDesk& desk = started.window.support();
        // This creates the help window, so helpWindow() is non-null and can be compared by pointer
        // after the entry runs.
        desk.openHelpContents();
        HelpWindow* help = desk.helpWindow();
        help->openPage(helpPage("lomena.html"));
        // A search puts the results tab (index 1) in front, which the entry must turn back to tab
        // 0.
        help->search(QStringLiteral("hyperbola"));
        help->hide();

        if (entry == QLatin1String("imgHelp")) {
            started.button("imgHelp")->click();
        } else {
            // The actions are looked up by object name under their owner, so a function window
            // must carry its own copies of the help actions.
            QObject* owner = inFunctionWindow ? static_cast<QObject*>(started.window.OpenFunctionWindow(1))
                                              : static_cast<QObject*>(started.window.menuBar());
            QAction* action = owner->findChild<QAction*>(entry);
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
        }
        // Same pointer means the earlier window was shown again, not replaced.
        QCOMPARE(desk.helpWindow(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Nápověda"));
        QCOMPARE(help->browser()->source(), HelpCatalog::contentsUrl());
        QCOMPARE(help->sideTabs()->currentIndex(), 0);
        // The help belongs to no window, so the About box's hold on the main window leaves it usable.
        QVERIFY(help->parentWidget() == nullptr);
    }

    // Page file names and the titles the catalog must give them, one row per family.
    void everyFamilyHasAPageInTheContents_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("linear") << QStringLiteral("linearni.html") << QStringLiteral("Lineární funkce");
        QTest::newRow("quadratic") << QStringLiteral("kvadraticka.html") << QStringLiteral("Kvadratická funkce");
        QTest::newRow("power") << QStringLiteral("mocninna.html") << QStringLiteral("Mocninná funkce");
        QTest::newRow("exponential") << QStringLiteral("exponencialni.html") << QStringLiteral("Exponenciální funkce");
        QTest::newRow("logarithmic") << QStringLiteral("logaritmicka.html") << QStringLiteral("Logaritmická funkce");
        QTest::newRow("root") << QStringLiteral("odmocninna.html") << QStringLiteral("Odmocninná funkce");
        QTest::newRow("linear-fractional") << QStringLiteral("lomena.html") << QStringLiteral("Lineární lomená funkce");
    }

    // The page is found in the catalog by file name alone, and the title is then compared
    // separately.
    void everyFamilyHasAPageInTheContents()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        const HelpCatalog catalog;
        const auto found = std::find_if(catalog.contents().begin(), catalog.contents().end(),
            [&page](const HelpPage& entry) { return entry.url.fileName() == page; });
        QVERIFY2(found != catalog.contents().end(), qPrintable(page));
        QCOMPARE(found->title, title);
        // A page per family with its pictures drawn by the program.
        QFile file(QStringLiteral(":/help/") + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // At least one relative img/ picture must be present in the page's raw HTML.
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<img src=\"img/")));
    }

    // Every href and src in every bundled page is resolved against qrc:/help/. Example: img/a.png
    // becomes qrc:/help/img/a.png, whose path /help/img/a.png must exist as :/help/img/a.png.
    // Non-qrc targets such as web or mail links are skipped.
    void everyLinkOfTheHelpResolves()
    {
        static const QRegularExpression target(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        const QStringList pages = QDir(QStringLiteral(":/help")).entryList({ QStringLiteral("*.html") });
        // A lower bound, so an empty or wrong resource listing cannot pass without checking
        // anything.
        QVERIFY(pages.size() >= 15);
        for (const QString& page : pages) {
            QFile file(QStringLiteral(":/help/") + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            // Every page needs a title that HelpCatalog::pageTitle can extract.
            QVERIFY2(!HelpCatalog::pageTitle(html).isEmpty(), qPrintable(page));
            for (const QRegularExpressionMatch& match : target.globalMatch(html)) {
                const QUrl url = helpPage("").resolved(QUrl(match.captured(1)));
                if (url.scheme() != QLatin1String("qrc"))
                    continue;
                QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()),
                    qPrintable(page + QStringLiteral(" links to ") + match.captured(1)));
            }
        }
    }

    // The catalog gets an explicit contents page, page texts and base. Its contents follow the
    // order of the links in the contents HTML (b.html first), not the order of the page list.
    void searchMatchesWordStartsWithoutCaseOrAccents()
    {
        const QUrl base = helpPage("");
        const HelpCatalog catalog(QStringLiteral("<a href=\"b.html\">B</a> <a href=\"a.html\">A</a>"),
            { { QStringLiteral("a.html"), QStringLiteral("<title>Parabola</title><p>Vrchol paraboly.</p>") },
                { QStringLiteral("b.html"), QStringLiteral("<title>Přímka</title><p>Směrnice přímky.</p>") } },
            base);
        QCOMPARE(catalog.contents().size(), 2);
        QCOMPARE(catalog.contents().front().title, QStringLiteral("Přímka"));
        const auto titles = [&catalog](const char* query) {
            QStringList found;
            for (const HelpPage& page : catalog.search(QString::fromUtf8(query)))
                found.append(page.title);
            return found;
        };
        // Upper case and no accents still match the start of Přímka.
        QCOMPARE(titles("PRIMK"), QStringList { QStringLiteral("Přímka") });
        QCOMPARE(titles("vrchol parab"), QStringList { QStringLiteral("Parabola") });
        // Vrchol is only on a.html and přímky only on b.html, so every word of the query must
        // match on the same page.
        QCOMPARE(titles("vrchol přímky"), QStringList {});
        // A query of spaces alone finds nothing.
        QCOMPARE(titles("  "), QStringList {});
    }

    void searchFindsHelpPagesByWords_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("page");
        QTest::newRow("vertex of a parabola")
            << QStringLiteral("vrchol paraboly") << QStringLiteral("kvadraticka.html");
        QTest::newRow("without accents") << QStringLiteral("odmocnitel") << QStringLiteral("odmocninna.html");
        QTest::newRow("centre of a hyperbola") << QStringLiteral("střed hyperboly") << QStringLiteral("lomena.html");
        QTest::newRow("base of a logarithm")
            << QStringLiteral("LOGARITMUS základ") << QStringLiteral("logaritmicka.html");
        QTest::newRow("sliders") << QStringLiteral("posuvnik") << QStringLiteral("parametry.html");
        QTest::newRow("batch of pictures") << QStringLiteral("batch") << QStringLiteral("plotvik-render.html");
        QTest::newRow("legend") << QStringLiteral("legenda") << QStringLiteral("cela-obrazovka.html");
    }

    // This drives the search through the UI. Return in the field runs the search and shows tab 1,
    // and the result rows carry their page URL under Qt::UserRole.
    void searchFindsHelpPagesByWords()
    {
        QFETCH(QString, query);
        QFETCH(QString, page);
        HelpWindow help;
        help.showContents();
        help.searchField()->setText(query);
        QTest::keyClick(help.searchField(), Qt::Key_Return);
        QCOMPARE(help.sideTabs()->currentIndex(), 1);
        QListWidgetItem* hit = nullptr;
        for (int row = 0; row < help.resultsList()->count(); ++row) {
            if (help.resultsList()->item(row)->data(Qt::UserRole).toUrl().fileName() == page)
                hit = help.resultsList()->item(row);
        }
        QVERIFY2(hit, qPrintable(query));
        // Emitting itemClicked directly follows the same path as a user click on that row.
        emit help.resultsList()->itemClicked(hit);
        QCOMPARE(help.browser()->source().fileName(), page);
        // Back returns to the contents.
        help.findChild<QToolButton*>(QStringLiteral("cmdBack"))->click();
        QCOMPARE(help.browser()->source(), HelpCatalog::contentsUrl());
        QVERIFY(help.findChild<QToolButton*>(QStringLiteral("cmdForward"))->isEnabled());
    }

    void aWordOnNoPageSaysSo()
    {
        HelpWindow help;
        // When nothing is found, search returns 0 and the list holds a single placeholder row
        // instead of staying empty.
        QCOMPARE(help.search(QStringLiteral("xylofon")), 0);
        QCOMPARE(help.resultsList()->count(), 1);
        QCOMPARE(help.resultsList()->item(0)->text(), HelpTexts::noPageFound());
    }

    // With empty ContactAddresses the labels must be plain text, showing the no-address text with
    // an arrow cursor, so nothing looks clickable.
    void labelsWithoutAnAddressArePlainText()
    {
        test::FakeMessageService messages;
        const BugReportDialog report(messages, nullptr, ContactAddresses {});
        for (QLabel* label : { report.mailLabel(), report.webLabel() }) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), HelpTexts::noAddress());
            QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        }
        AboutBox about(messages, nullptr, ContactAddresses {});
        for (const char* name : { "lblWeb", "lblMail1", "lblMail2" }) {
            const QLabel* label = about.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void mailLinkOpensAMessageWithTheSubject()
    {
        test::FakeMessageService messages;
        const ContactAddresses addresses { QStringLiteral("https://example.org/plotvik/"),
            QStringLiteral("help@example.org"), QStringLiteral("one@example.org"), QStringLiteral("two@example.org") };
        const BugReportDialog report(messages, nullptr, addresses);
        QCOMPARE(report.mailLabel()->text().contains(QStringLiteral("help@example.org")), true);
        QCOMPARE(report.mailLabel()->cursor().shape(), Qt::PointingHandCursor);

        // Only mailto and https are caught, and they are caught only until the recorder is
        // destroyed at the end of this test.
        UrlRecorder recorder({ QStringLiteral("mailto"), QStringLiteral("https") });
        emit report.mailLabel()->linkActivated(linkOf(*report.mailLabel()));
        emit report.webLabel()->linkActivated(linkOf(*report.webLabel()));
        QCOMPARE(recorder.opened.size(), 2);
        const QUrl mail = recorder.opened.front();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("help@example.org"));
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
            QStringLiteral("Plotvik - Nahlasit chybu"));
        QCOMPARE(recorder.opened.back(), QUrl(QStringLiteral("https://example.org/plotvik/contents/main.html")));
        // A successful opening shows no message.
        QVERIFY(messages.messages.empty());
    }

    void aBrowserThatFailsIsReported()
    {
        test::FakeMessageService messages;
        // The opener passed in reports failure, standing for a browser that cannot start, so
        // exactly one message with the failure title must follow.
        openWebPage(QUrl(QStringLiteral("https://example.org/contents/main.html")), messages, nullptr,
            [](const QUrl&) { return false; });
        QCOMPARE(messages.messages.size(), std::size_t { 1 });
        QCOMPARE(
            QString::fromStdString(messages.lastText()), QStringLiteral("Tato stránka nelze otevřít nebo neexistuje."));
        QCOMPARE(QString::fromStdString(messages.messages.back().title), HelpTexts::browserFailed());
    }

    void bugReportShowsTheVersion()
    {
        test::FakeMessageService messages;
        const BugReportDialog report(messages);
        QCOMPARE(report.windowTitle(), QStringLiteral("Zpráva o chybě"));
        const QLabel* version = report.findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(version);
        // The label must be exactly Version followed by three dot-separated numbers.
        QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(version->text()).hasMatch());
    }
};

// The macro supplies main() for this test class; the moc include is needed because Q_OBJECT
// classes are declared in this .cpp file.
PLOTVIK_TEST_MAIN(HelpTest)
#include "help_test.moc"
