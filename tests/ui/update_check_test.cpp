/*
 * Exercises the update check end to end against a local HTTP server: the logged check of
 * UpdateDialog, the silent check of UpdateCheck, and the main window's menu items and countdown
 * that start them. Each test builds an UpdateCheckSetup through setupFor, which fixes the address,
 * the running version, the timeout and a Browser that records addresses instead of opening them.
 * Target decides where that address points, from a served body to a refused port or a non-web
 * address. Results are read through the dialog's log with its times stripped, its named line
 * edits, the fake message service and the server's request and close counts. Tests wait on the
 * finished signals, never on fixed delays.
 */
#include "model/update_info.h"
#include "support/dialog_watchdog.h"
#include "support/fake_message_service.h"
#include "support/local_http_server.h"
#include "support/main_window_fixture.h"
#include "support/temporary_settings.h"
#include "support/test_main.h"
#include "ui/function_window/function_window.h"
#include "ui/update/update_check.h"
#include "ui/update/update_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>

using namespace plotvik;
using namespace plotvik::test;

namespace {

// The version every setup reports as running; the dialog must show it unchanged in txtActual, and
// rows are judged newer, current or older against it.
constexpr ProgramVersion kRunning { 0, 5, 1 };
/// The timeout of the checks sent to a server that never answers, so those tests end soon. The others keep
/// the program's own timeout: a busy machine must not turn a slow local answer into a failure.
constexpr std::chrono::milliseconds kShortTimeout { 300 };
/// Long enough for any local answer even on a loaded machine; the tests wait for a signal, never this.
constexpr int kWaitMilliseconds = 5000;

// Log line suffixes as the dialog writes them after the eight-character time stamp, which logTexts
// cuts off, so each starts with " - ".
const QString kConnecting = QStringLiteral(" - spojuji se se serverem");
const QString kConnected = QStringLiteral(" - spojujení navázáno");
const QString kFinished = QStringLiteral(" - zjišťování informací dokončeno");
const QString kUpToDate = QStringLiteral(" - Vaše verze je aktualizovaná");
const QString kFailed = QStringLiteral(" - Nepodařilo se navázat spojení");
const QString kNeeded = QStringLiteral(" - !! je potřeba aktualizace");

// Builds an answer the check accepts: the compact version, then "#1#" and the first address, "#2#"
// and the second, all between a "<BOF>" and an "<EOF>" line ended by CRLF. The defaults are the
// two addresses that twoChecksOpenTheSameTwoAddresses expects in that order. As the rows show,
// "000000050001" must read as 0.5.1 and "000000060000" as 0.6.0.
QByteArray announcing(const QByteArray& compact, const QByteArray& first = "http://a.example/plotvik",
    const QByteArray& second = "https://b.example/plotvik/")
{
    return "<BOF>\r\n" + compact + "#1#" + first + "#2#" + second + "\r\n<EOF>\r\n";
}

/// Where the check is sent.
enum class Source { Served, ServedUnannounced, NotFound, Refused, NoAddress, FileAddress };

/// Records the addresses handed to the browser.
struct Browser {
    // Every address in the order it was handed over, duplicates kept, so a test can count repeated
    // opens.
    QList<QUrl> opened;
    BrowserOpener opener()
    {
        // Captures this, so the Browser must outlive every setup and dialog built from it;
        // reporting true tells the caller each open succeeded.
        return [this](const QUrl& address) {
            opened.append(address);
            return true;
        };
    }
};

/// A server for `source` (answering with `body` where it answers) and the address to ask it at.
struct Target {
    // The server is always built, even for sources that never reach it, so requests() can be
    // checked in every row and is expected to stay 0 there.
    Target(Source source, const QByteArray& body)
        : server(body)
    {
        // Only ServedUnannounced sends its body without an announced length, which is what lets
        // the 64 KiB limit be tested on a streamed body.
        server.setLengthAnnounced(source != Source::ServedUnannounced);
        if (source == Source::NotFound)
            server.setStatus("404 Not Found");
        switch (source) {
        case Source::Refused:
            address = LocalHttpServer::refusedUrl();
            break;
        // NoAddress leaves address as an empty QUrl, so the check has nothing to connect to.
        case Source::NoAddress:
            break;
        case Source::FileAddress:
            address = QUrl(QStringLiteral("file:///etc/hostname"));
            break;
        default:
            // Served, ServedUnannounced and NotFound all point at the local server; only these
            // make target.address equal server.url().
            address = server.url();
        }
    }
    LocalHttpServer server;
    QUrl address;
};

// The address is wrapped in a function that returns the captured URL, so the code under test asks
// for it at check time rather than holding a copy of the setting. The default timeout is the
// program's own.
UpdateCheckSetup setupFor(
    const QUrl& address, Browser& browser, std::chrono::milliseconds timeout = kUpdateFetchTimeout)
{
    UpdateCheckSetup setup;
    setup.address = [address] { return address; };
    setup.openBrowser = browser.opener();
    setup.running = kRunning;
    setup.timeout = timeout;
    return setup;
}

/// The log's texts without their times; fails the test when a line does not start with "hh:mm:ss".
QStringList logTexts(const UpdateDialog& dialog)
{
    // Hours are limited to 00 to 23, so a stamp like "24:00:00" also fails. A match means the
    // first eight characters are the time, which mid(8) drops.
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]"));
    QStringList texts;
    for (const QString& line : dialog.logLines()) {
        if (!time.match(line).hasMatch())
            return { QStringLiteral("no time: ") + line };
        texts.append(line.mid(8));
    }
    return texts;
}

QString boxText(const QWidget& dialog, const char* name)
{
    const auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    // A missing box yields "(missing)" instead of a null dereference, so a renamed widget fails
    // the comparison readably.
    return box ? box->text() : QStringLiteral("(missing)");
}

bool runCheck(UpdateDialog& dialog)
{
    // The spy exists before the check starts, so a signal sent synchronously inside
    // ConnectForNews, as when there is no address, is still counted; the count test keeps wait()
    // from waiting for a second signal that never comes. False means no finish within
    // kWaitMilliseconds.
    QSignalSpy finished(&dialog, &UpdateDialog::checkFinished);
    dialog.ConnectForNews();
    return finished.count() == 1 || finished.wait(kWaitMilliseconds);
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name, which runs once per row.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void dialogLogsTheCheck_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("latest");
        // The three lines logged whenever an answer arrives and is read; each served row adds one
        // verdict after them.
        const QStringList read { kConnecting, kConnected, kFinished };
        const auto served = static_cast<int>(Source::Served);

        QTest::newRow("current") << served << announcing("000000050001") << read + QStringList { kUpToDate }
                                 << QStringLiteral("0.5.1");
        QTest::newRow("newer") << served << announcing("000000060000") << read + QStringList { kNeeded }
                               << QStringLiteral("0.6.0");
        // Older than the running one: nothing to download, so no alarm either.
        QTest::newRow("older") << served << announcing("000000050000") << read + QStringList { kUpToDate }
                               << QStringLiteral("0.5.0");
        // Copies claiming 0.99.0 before and after the block must be ignored: only the text between
        // the markers counts, so the verdict stays up to date at 0.5.1.
        QTest::newRow("text outside the block") << served
                                                << "000000990000#1#http://x.example#2#http://y.example\r\n"
                + announcing("000000050001") + "000000990000#1#http://x.example#2#http://y.example\r\n"
                                                << read + QStringList { kUpToDate } << QStringLiteral("0.5.1");
        // A readable answer without a valid block is read, so all three lines appear, but ends in
        // kFailed and leaves txtLatest at its initial "neznámá" shown in dialogShape.
        QTest::newRow("garbage") << served << QByteArray("<html><body>It works!</body></html>")
                                 << read + QStringList { kFailed } << QStringLiteral("neznámá");
        QTest::newRow("no BOF") << served << QByteArray("000000060000#1#http://a.example#2#http://b.example\r\n<EOF>")
                                << read + QStringList { kFailed } << QStringLiteral("neznámá");
        QTest::newRow("empty block") << served << QByteArray("<BOF>\r\n<EOF>\r\n") << read + QStringList { kFailed }
                                     << QStringLiteral("neznámá");

        // Rows whose answer is refused before it counts as received: only the connecting line and
        // the failure, with no kConnected or kFinished.
        const QStringList failed { kConnecting, kFailed };
        // One MiB of padding after a valid block with an announced length must still be rejected,
        // not just truncated and read.
        QTest::newRow("1 MiB") << served << announcing("000000060000") + QByteArray(1024 * 1024, 'x') << failed
                               << QStringLiteral("neznámá");
        // 65 KiB sent without a length header must fail as well, so the size limit holds while the
        // body streams and not only when a length is announced.
        QTest::newRow("over 64 KiB, length not announced")
            << static_cast<int>(Source::ServedUnannounced) << announcing("000000060000") + QByteArray(65 * 1024, 'x')
            << failed << QStringLiteral("neznámá");
        // The explicit length of 5 keeps the leading NUL byte, which a plain C string constructor
        // would stop at; bytes like these must fail the text check even after a valid block.
        QTest::newRow("not text") << served << announcing("000000060000") + QByteArray("\0\x01\x02PK", 5) << failed
                                  << QStringLiteral("neznámá");
        QTest::newRow("404") << static_cast<int>(Source::NotFound) << announcing("000000060000") << failed
                             << QStringLiteral("neznámá");
        QTest::newRow("refused") << static_cast<int>(Source::Refused) << QByteArray() << failed
                                 << QStringLiteral("neznámá");
        // Nothing to connect to: the failure is all there is to log.
        QTest::newRow("no address") << static_cast<int>(Source::NoAddress) << QByteArray() << QStringList { kFailed }
                                    << QStringLiteral("neznámá");
        // A file URL is not a web address, so, as with no address at all, nothing is connected and
        // only the failure is logged.
        QTest::newRow("file address") << static_cast<int>(Source::FileAddress) << QByteArray()
                                      << QStringList { kFailed } << QStringLiteral("neznámá");
    }

    void dialogLogsTheCheck()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, log);
        QFETCH(QString, latest);
        Target target(static_cast<Source>(source), body);
        Browser browser;
        FakeMessageService messages;
        // Declining the offer keeps the browser untouched, so a nonempty opened list means the
        // dialog opened addresses without asking.
        messages.nextAnswer = MessageService::Answer::No;
        UpdateDialog dialog(setupFor(target.address, browser), messages);
        dialog.show();

        QVERIFY(runCheck(dialog));
        QCOMPARE(logTexts(dialog), log);
        QCOMPARE(boxText(dialog, "txtLatest"), latest);
        QCOMPARE(boxText(dialog, "txtActual"), QStringLiteral("0.5.1"));
        // Only a kNeeded verdict offers the download, so exactly one message with Yes and No
        // buttons is expected then, and none otherwise.
        const bool offered = log.last() == kNeeded;
        QCOMPARE(messages.messages.size(), offered ? std::size_t { 1 } : std::size_t { 0 });
        if (offered) {
            QCOMPARE(messages.lastText(),
                "Vaše verze je zastaralá a potřebuje aktualizovat.\r\nChcete stáhnout novou verzi ?");
            QCOMPARE(messages.messages.back().buttons, MessageButtons::YesNo);
            QCOMPARE(messages.messages.back().title, "Plotvik");
        }
        QVERIFY(browser.opened.isEmpty());
        // The server must be asked exactly once when the address points at it and never for the
        // other sources, whose server is built but unused.
        QCOMPARE(target.server.requests(), target.address == target.server.url() ? 1 : 0);
    }

    // Checks the dialog before any check runs: its object and widget names, which other tests find
    // it by, the read-only version boxes, and Back as the default button.
    void dialogShape()
    {
        Browser browser;
        FakeMessageService messages;
        UpdateDialog dialog(setupFor(QUrl(), browser), messages);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmCheckUpdate"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kontrola nové verze"));
        QCOMPARE(boxText(dialog, "txtLatest"), QStringLiteral("neznámá"));
        QVERIFY(dialog.findChild<QListWidget*>(QStringLiteral("lstLog")));
        for (const char* name : { "txtLatest", "txtActual" })
            QVERIFY(dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->isReadOnly());
        auto* back = dialog.findChild<QPushButton*>(QStringLiteral("cmdBack"));
        QVERIFY(back);
        QCOMPARE(back->text(), QStringLiteral("&Zpět"));
        QVERIFY(back->isDefault());
        dialog.show();
        // Compared after show(), once the layout has set the size; equal minimum and maximum mean
        // the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    // Each row names which announced addresses reach the browser and which are only logged as not
    // http or https. A repeated address opens once, and an empty second address is neither opened
    // nor logged.
    void yesOpensEachWebAddressOnce_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("ignored");
        const QString a = QStringLiteral("http://a.example/plotvik");
        const QString b = QStringLiteral("https://b.example/plotvik/");
        QTest::newRow("both") << a.toUtf8() << b.toUtf8() << QStringList { a, b } << QStringList {};
        QTest::newRow("the same twice") << a.toUtf8() << a.toUtf8() << QStringList { a } << QStringList {};
        QTest::newRow("a program and a script")
            << QByteArray("C:/Windows/System32/cmd.exe") << QByteArray("javascript:alert(1)") << QStringList {}
            << QStringList { QStringLiteral("C:/Windows/System32/cmd.exe"), QStringLiteral("javascript:alert(1)") };
        QTest::newRow("a local file") << QByteArray("file:///etc/passwd") << b.toUtf8() << QStringList { b }
                                      << QStringList { QStringLiteral("file:///etc/passwd") };
        QTest::newRow("ftp") << a.toUtf8() << QByteArray("ftp://b.example/plotvik.zip") << QStringList { a }
                             << QStringList { QStringLiteral("ftp://b.example/plotvik.zip") };
        QTest::newRow("only one") << a.toUtf8() << QByteArray() << QStringList { a } << QStringList {};
    }

    void yesOpensEachWebAddressOnce()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, ignored);
        // A newer version, so the offer is shown; nextAnswer is left unset, and the opened list
        // shows whether it was accepted.
        LocalHttpServer server(announcing("000000060000", first, second));
        Browser browser;
        FakeMessageService messages;
        UpdateDialog dialog(setupFor(server.url(), browser), messages);
        dialog.show();

        QVERIFY(runCheck(dialog));
        QCOMPARE(messages.messages.size(), std::size_t { 1 });
        QStringList openedTexts;
        for (const QUrl& address : browser.opened)
            openedTexts.append(address.toString());
        QCOMPARE(openedTexts, opened);
        QStringList expectedLog { kConnecting, kConnected, kFinished, kNeeded };
        // Each rejected address adds one line after kNeeded, in the row's order, with the address
        // text unchanged.
        for (const QString& address : ignored)
            expectedLog.append(QStringLiteral(" - adresa nebyla otevřena, není http ani https: ") + address);
        QCOMPARE(logTexts(dialog), expectedLog);
    }

    // The one-open-per-address rule holds within a check only: a new dialog, and the same dialog
    // checking again, each open both addresses once more, and each check makes its own request,
    // three in all.
    void twoChecksOpenTheSameTwoAddresses()
    {
        LocalHttpServer server(announcing("000000060000"));
        Browser browser;
        FakeMessageService messages;
        const QList<QUrl> once { QUrl(QStringLiteral("http://a.example/plotvik")),
            QUrl(QStringLiteral("https://b.example/plotvik/")) };
        UpdateDialog first(setupFor(server.url(), browser), messages);
        QVERIFY(runCheck(first));
        QCOMPARE(browser.opened, once);
        UpdateDialog second(setupFor(server.url(), browser), messages);
        QVERIFY(runCheck(second));
        QCOMPARE(browser.opened, once + once);
        // The same dialog checking again starts afresh too.
        QVERIFY(runCheck(second));
        QCOMPARE(browser.opened, once + once + once);
        QCOMPARE(server.requests(), 3);
    }

    void noOpensNothing()
    {
        LocalHttpServer server(announcing("000000060000"));
        Browser browser;
        FakeMessageService messages;
        messages.nextAnswer = MessageService::Answer::No;
        UpdateDialog dialog(setupFor(server.url(), browser), messages);
        QVERIFY(runCheck(dialog));
        QCOMPARE(messages.messages.size(), std::size_t { 1 });
        QVERIFY(browser.opened.isEmpty());
    }

    void silentServerTimesOut()
    {
        // A server that takes the request but never answers; kShortTimeout ends the check so the
        // test finishes fast.
        LocalHttpServer server({}, LocalHttpServer::Mode::Silent);
        Browser browser;
        FakeMessageService messages;
        UpdateDialog dialog(setupFor(server.url(), browser, kShortTimeout), messages);
        dialog.show();
        QVERIFY(runCheck(dialog));
        // A timeout counts as a connection failure: no kConnected, since no answer came, and
        // checking() must be false once it is logged.
        QCOMPARE(logTexts(dialog), (QStringList { kConnecting, kFailed }));
        QCOMPARE(boxText(dialog, "txtLatest"), QStringLiteral("neznámá"));
        QVERIFY(!dialog.checking());
        QCOMPARE(server.requests(), 1);
    }

    void backAbortsTheFetch_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << static_cast<int>(Qt::Key_Escape);
        QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
        // Zero selects a mouse click on cmdBack instead of a key press.
        QTest::newRow("click") << 0;
    }

    void backAbortsTheFetch()
    {
        QFETCH(int, key);
        LocalHttpServer server({}, LocalHttpServer::Mode::Silent);
        Browser browser;
        FakeMessageService messages;
        // The full timeout: only the button can end this check.
        auto* dialog = new UpdateDialog(setupFor(server.url(), browser), messages);
        QPointer<UpdateDialog> watched = dialog;
        // Closing deletes the dialog, so the QPointer turning null shows that Back closed it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy finished(dialog, &UpdateDialog::checkFinished);
        dialog->show();
        dialog->ConnectForNews();
        // The program answers while the server keeps silent: the request goes out and the dialog waits.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, kWaitMilliseconds);
        QVERIFY(dialog->checking());

        if (key == 0)
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        else
            QTest::keyClick(dialog, static_cast<Qt::Key>(key));
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), kWaitMilliseconds);
        // The server sees the client drop the connection, so closing the dialog aborts the request
        // rather than leaving it running.
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient(), 1, kWaitMilliseconds);
        // An aborted check must not report a finish and must ask nothing.
        QCOMPARE(finished.count(), 0);
        QVERIFY(messages.messages.empty());
    }

    void silentCheckOffersOnlyANewerVersion_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("offered");
        const auto served = static_cast<int>(Source::Served);
        // Only a newer version offers anything; every failure, including a refused answer or a bad
        // address, must stay quiet in a silent check.
        QTest::newRow("newer") << served << announcing("000000060000") << true;
        QTest::newRow("current") << served << announcing("000000050001") << false;
        QTest::newRow("older") << served << announcing("000000050000") << false;
        QTest::newRow("garbage") << served << QByteArray("Service Unavailable") << false;
        QTest::newRow("1 MiB") << served << announcing("000000060000") + QByteArray(1024 * 1024, 'x') << false;
        QTest::newRow("404") << static_cast<int>(Source::NotFound) << announcing("000000060000") << false;
        QTest::newRow("refused") << static_cast<int>(Source::Refused) << QByteArray() << false;
        QTest::newRow("no address") << static_cast<int>(Source::NoAddress) << QByteArray() << false;
        QTest::newRow("file address") << static_cast<int>(Source::FileAddress) << QByteArray() << false;
    }

    void silentCheckOffersOnlyANewerVersion()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, body);
        QFETCH(bool, offered);
        Target target(static_cast<Source>(source), body);
        Browser browser;
        FakeMessageService messages;
        // Built before the check, so it can report any dialog that appears during it; unexpected()
        // returning an empty string is the pass condition.
        DialogWatchdog watchdog;
        QWidget owner;
        UpdateCheck check(setupFor(target.address, browser), messages, &owner);
        QSignalSpy finished(&check, &UpdateCheck::silentCheckFinished);
        check.CheckForUpdate();
        QVERIFY(finished.count() == 1 || finished.wait(kWaitMilliseconds));
        // The check is no longer running once silentCheckFinished has been seen.
        QVERIFY(!check.silentCheckRunning());
        QCOMPARE(messages.messages.size(), offered ? std::size_t { 1 } : std::size_t { 0 });
        // An accepted offer opens both default addresses of announcing, so two opens for a newer
        // version and none otherwise.
        QCOMPARE(browser.opened.size(), offered ? 2 : 0);
        QCOMPARE(watchdog.unexpected(), QString());
    }

    void silentCheckShowsNothingWhenTheServerKeepsSilent()
    {
        LocalHttpServer server({}, LocalHttpServer::Mode::Silent);
        Browser browser;
        FakeMessageService messages;
        QWidget owner;
        UpdateCheck check(setupFor(server.url(), browser, kShortTimeout), messages, &owner);
        QSignalSpy finished(&check, &UpdateCheck::silentCheckFinished);
        check.CheckForUpdate();
        // Running right after CheckForUpdate returns: the silent check goes on in the background
        // rather than inside the call.
        QVERIFY(check.silentCheckRunning());
        // A timeout still emits silentCheckFinished, unlike a dialog closed by Back, and shows no
        // message.
        QVERIFY(finished.wait(kWaitMilliseconds));
        QCOMPARE(server.requests(), 1);
        QVERIFY(messages.messages.empty());
    }

    void dialogAbandonsARunningSilentCheck()
    {
        LocalHttpServer server({}, LocalHttpServer::Mode::Silent);
        Browser browser;
        FakeMessageService messages;
        QWidget owner;
        UpdateCheck check(setupFor(server.url(), browser), messages, &owner);
        check.CheckForUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, kWaitMilliseconds);

        // One question at a time: the dialog's check replaces the silent one.
        QPointer<UpdateDialog> dialog = check.showDialog();
        QVERIFY(!check.silentCheckRunning());
        QVERIFY(dialog->checking());
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient(), 1, kWaitMilliseconds);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 2, kWaitMilliseconds);
        dialog->close();
        // Closing deletes the dialog that showDialog returned; waiting on the QPointer keeps the
        // test from ending with it alive.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kWaitMilliseconds);
    }

    // ---- in the program -------------------------------------------------------------------------

    void everyWindowOpensTheDialog()
    {
        TemporarySettings settings;
        // Not a web address: the check fails at once, without the network.
        settings.seed(QStringLiteral("Settings"), QStringLiteral("UpdateUrl"), QStringLiteral("file:///etc/hostname"));
        MainWindowFixture started(settings);
        // Triggers a menu item and returns the modal dialog's log joined with "|", or a text
        // naming what went wrong, which then fails the comparison.
        auto openedFrom = [&started](QAction* item) -> QString {
            if (!item || !item->isEnabled())
                return QStringLiteral("item missing or disabled");
            item->trigger();
            auto* dialog = started.window.findChild<UpdateDialog*>(QStringLiteral("frmCheckUpdate"));
            if (!dialog || !dialog->isVisible() || !dialog->isModal())
                return QStringLiteral("no modal dialog");
            const QStringList log = logTexts(*dialog);
            // Closed before the watchdog sees it; it goes with closing.
            dialog->close();
            // Runs the deferred deletions closing queued, so the search for leftover dialogs after
            // both windows finds none.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return log.join(QLatin1Char('|'));
        };
        QCOMPARE(openedFrom(started.action("mnuCheckVersion")), kFailed);
        // Opening the dialog leaves the update countdown at 0.
        QCOMPARE(started.window.updateCountdown(), 0);

        // The dialog must also open from the function window's own menu item, with the same
        // immediate failure.
        FunctionWindow* window = started.window.OpenFunctionWindow(1);
        QVERIFY(window);
        QCOMPARE(openedFrom(window->findChild<QAction*>(QStringLiteral("mnuCheckVersion"))), kFailed);
        QVERIFY(!started.window.findChild<UpdateDialog*>());
        // A failed check offers nothing, so no message is expected from either window.
        QVERIFY(started.messages.messages.empty());
    }

    void countdownRunsTheSilentCheck_data()
    {
        QTest::addColumn<bool>("automaticCheck");
        QTest::newRow("AutoCheckVersion 1") << true;
        QTest::newRow("AutoCheckVersion 0") << false;
    }

    void countdownRunsTheSilentCheck()
    {
        QFETCH(bool, automaticCheck);
        LocalHttpServer server(announcing("000000060000"));
        TemporarySettings settings;
        settings.seed(QStringLiteral("Settings"), QStringLiteral("UpdateUrl"), server.url().toString());
        MainWindowFixture started(settings);
        // The switch is set after startup, so the countdown's end is what decides whether a check
        // runs.
        started.window.state().switches.autoCheckVersion = automaticCheck;
        QSignalSpy finished(&started.window.updateCheck(), &UpdateCheck::silentCheckFinished);
        started.messages.nextAnswer = MessageService::Answer::No;
        // A start that checks nothing loads nothing of the network.
        const auto networkManagers = [&] { return started.window.findChildren<QNetworkAccessManager*>().size(); };
        QCOMPARE(networkManagers(), 0);
        started.window.updateCountdownEnded();
        QCOMPARE(started.window.updateCheck().silentCheckRunning(), automaticCheck);
        QCOMPARE(networkManagers(), automaticCheck ? 1 : 0);
        if (!automaticCheck)
            return;
        QVERIFY(finished.wait(kWaitMilliseconds));
        QCOMPARE(server.requests(), 1);
        // The newer version offers exactly one message, answered No, so nothing opens.
        QCOMPARE(started.messages.messages.size(), std::size_t { 1 });
    }

    void openingTheDialogFirstStopsTheSilentCheck()
    {
        TemporarySettings settings;
        MainWindowFixture started(settings);
        started.window.state().switches.autoCheckVersion = true;
        // The dialog opened before the countdown ends takes the place of the automatic check.
        started.action("mnuCheckVersion")->trigger();
        auto* dialog = started.window.findChild<UpdateDialog*>(QStringLiteral("frmCheckUpdate"));
        QVERIFY(dialog);
        dialog->close();
        QSignalSpy due(&started.window, &MainWindow::automaticUpdateCheckDue);
        started.window.updateCountdownEnded();
        // With the dialog already used, the countdown's end neither signals an automatic check as
        // due nor starts a silent one.
        QCOMPARE(due.count(), 0);
        QVERIFY(!started.window.updateCheck().silentCheckRunning());
        // The address setting is only ever read.
        QVERIFY(!settings.contents().contains(QStringLiteral("Settings/UpdateUrl")));
    }
};

PLOTVIK_TEST_MAIN(UpdateCheckTest)

#include "update_check_test.moc"
