/*
 * Checks, inside real function windows built by the test fixture, that each number box only
 * accepts what its typing rules allow, however the text arrives: typed keys, keyboard or
 * context-menu paste, middle-click selection, drag and drop, or an input method commit. Most cases
 * are data-driven: a `_data` method lists the function family, the box's object name and the
 * expected text, and the test method opens that family's window and drives the named box. Other
 * tests check that window shortcuts win over the box's own editing keys, that focus selects the
 * text (or keeps the caret in one sweep box), and that a leading comma is repaired on focus loss.
 */
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/number_box_filter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <memory>

using namespace plotvik;
using plotvik::test::WindowFixture;

// Needed so `FunctionFamily` can be a `QTest::addColumn` column type and be read back with
// `QFETCH`.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)

/// The typing rules as the boxes of a real window apply them to keys, pastes and focus changes.
class NumberBoxFilterTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt for every test function by `init` and dropped by `cleanup`, so no window state or
    // messages carry from one case to the next.
    std::unique_ptr<WindowFixture> m_fixture;

    // Builds a window of the given family through the fixture, takes ownership of it and shows it,
    // so focus and mouse events can reach its boxes.
    std::unique_ptr<FunctionWindow> open(FunctionFamily family)
    {
        std::unique_ptr<FunctionWindow> window(m_fixture->create(family));
        window->show();
        return window;
    }

    // Looks a box up by object name and enables it, because a disabled box ignores keys (see
    // `disabledBoxTakesNoKeys`), and some boxes start disabled until their tick box is set.
    // Returns null when no child has that name; callers check with `QVERIFY` or use it directly.
    static QLineEdit* box(const QWidget& window, const QString& name)
    {
        auto* found = window.findChild<QLineEdit*>(name);
        if (found)
            found->setEnabled(true);
        return found;
    }

    // Focus changes only take effect in the active window, so the focus tests call this first and
    // fail early if the window never becomes active.
    static bool activate(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void init() { m_fixture = std::make_unique<WindowFixture>(); }

    void cleanup() { m_fixture.reset(); }

    // Each row gives the starting text, the keys typed at its end and the expected result. For
    // example, `12` then `-` in the quadratic `text1` becomes just `-`, while the same key in the
    // linear-fractional `Text3` prefixes it to `-12`. The length rows show the limit counts the
    // sign: linear `text1` stops `1234` at `123` but keeps `-123`.
    void typedKeys_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("minus replaces") << FunctionFamily::Quadratic << "text1"
                                        << "12"
                                        << "-"
                                        << "-";
        QTest::newRow("minus prefixes") << FunctionFamily::LinearFractional << "Text3"
                                        << "12"
                                        << "-"
                                        << "-12";
        QTest::newRow("second minus changes nothing") << FunctionFamily::LinearFractional << "Text3"
                                                      << "12"
                                                      << "--"
                                                      << "-12";
        QTest::newRow("letters dropped") << FunctionFamily::Quadratic << "text1"
                                         << ""
                                         << "a1b2"
                                         << "12";
        QTest::newRow("no leading comma") << FunctionFamily::Quadratic << "text1"
                                          << ""
                                          << ",1"
                                          << "1";
        QTest::newRow("one comma") << FunctionFamily::Quadratic << "text1"
                                   << "1"
                                   << ",,5"
                                   << "1,5";
        QTest::newRow("length four") << FunctionFamily::Quadratic << "text2"
                                     << ""
                                     << "12345"
                                     << "1234";
        QTest::newRow("first parameter three digits") << FunctionFamily::Linear << "text1"
                                                      << ""
                                                      << "1234"
                                                      << "123";
        QTest::newRow("first parameter with sign") << FunctionFamily::Linear << "text1"
                                                   << ""
                                                   << "-1234"
                                                   << "-123";
        QTest::newRow("minus after digits replaces them") << FunctionFamily::Linear << "text1"
                                                          << ""
                                                          << "12-3"
                                                          << "-3";
        QTest::newRow("linear comma becomes stop") << FunctionFamily::Linear << "text1"
                                                   << "1"
                                                   << ","
                                                   << "1.";
        QTest::newRow("exponential stop becomes comma") << FunctionFamily::Exponential << "text1"
                                                        << "1"
                                                        << "."
                                                        << "1,";
        QTest::newRow("power keeps the stop") << FunctionFamily::Power << "text1"
                                              << "1"
                                              << "."
                                              << "1.";
        QTest::newRow("domain N") << FunctionFamily::Quadratic << "txtDFmin"
                                  << ""
                                  << "N"
                                  << "n";
        QTest::newRow("domain minus n") << FunctionFamily::Linear << "txtDFmin"
                                        << "-"
                                        << "n"
                                        << "-n";
        QTest::newRow("domain n replaces") << FunctionFamily::Linear << "txtDFmax"
                                           << "12"
                                           << "n"
                                           << "n";
        QTest::newRow("domain stop becomes comma") << FunctionFamily::Quadratic << "txtDFmax"
                                                   << "2"
                                                   << ".5"
                                                   << "2,5";
        QTest::newRow("domain six characters") << FunctionFamily::Quadratic << "txtDFmax"
                                               << ""
                                               << "1234567"
                                               << "123456";
        // A text that already starts with a comma is repaired by the next accepted key: `,2` plus
        // `5` gives `0,25`.
        QTest::newRow("leading comma repaired by the next key") << FunctionFamily::Quadratic << "text1"
                                                                << ",2"
                                                                << "5"
                                                                << "0,25";
    }

    void typedKeys()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        const auto window = open(family);
        QLineEdit* edit = this->box(*window, box);
        QVERIFY(edit);
        edit->setText(before);
        // The caret goes to the end so the typed keys append to `before`, just as a user typing
        // after the existing text.
        edit->setCursorPosition(static_cast<int>(before.size()));
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), after);
    }

    // The box is passed as a `WindowBox` value cast to int, and the filter's rules come from
    // `windowBoxTyping`, not from a window. In the sweep range row, `123456-` stops at five
    // characters (`12345`), and then the minus replaces them with `-`.
    void boxKindsOfTheSweep_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("sweep value prefixes")
            << FunctionFamily::Quadratic << static_cast<int>(WindowBox::SweepValueA) << "7-"
            << "-7";
        QTest::newRow("sweep range replaces, five characters")
            << FunctionFamily::Power << static_cast<int>(WindowBox::SweepMinA) << "123456-"
            << "-";
        QTest::newRow("d sweep value is free")
            << FunctionFamily::LinearFractional << static_cast<int>(WindowBox::SweepValueD) << "a-1"
            << "a-1";
    }

    void boxKindsOfTheSweep()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        // The sweep boxes wait for their tick boxes, so they are tried on a box of their own.
        NumberBoxFilter filter;
        QLineEdit edit;
        filter.attach(&edit, windowBoxTyping(family, static_cast<WindowBox>(box)), {});
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), after);
    }

    // Opens the window without `box()`, so `txtDFmin` keeps its disabled state and its starting
    // text `-10` must survive the typed key.
    void disabledBoxTakesNoKeys()
    {
        const auto window = open(FunctionFamily::Quadratic);
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("txtDFmin"));
        QVERIFY(!edit->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("-10"));
    }

    // Editing keys still work through the filter: three digits, then one Backspace, leave `12`.
    void backspaceDeletes()
    {
        const auto window = open(FunctionFamily::Quadratic);
        QLineEdit* edit = box(*window, QStringLiteral("text1"));
        QTest::keyClicks(edit, QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // Each row is clipboard text and the box's content after pasting it into an empty box.
    // `-123456` in the quadratic `text2` keeps only `-123`, four characters including the sign.
    void pasteGoesThroughTheFilter_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::newRow("parameter") << FunctionFamily::Quadratic << "text1"
                                   << "1a2,5"
                                   << "12,5";
        QTest::newRow("parameter too long") << FunctionFamily::Quadratic << "text2"
                                            << "-123456"
                                            << "-123";
        QTest::newRow("exponential") << FunctionFamily::Exponential << "text1"
                                     << "0.5"
                                     << "0,5";
        QTest::newRow("domain") << FunctionFamily::Linear << "txtDFmin"
                                << "-n"
                                << "-n";
    }

    void pasteGoesThroughTheFilter()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        const auto window = open(family);
        QLineEdit* edit = this->box(*window, box);
        edit->clear();
        // Some platforms give no working clipboard; reading the text back shows whether it was
        // stored, and the test is skipped rather than failing on the paste.
        QApplication::clipboard()->setText(clipboard);
        if (QApplication::clipboard()->text() != clipboard)
            QSKIP("no clipboard on this platform");
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), after);
        // The same path serves the context menu's paste.
        edit->clear();
        // Clearing first means the second check sees only what `pasteText` inserts, with no
        // leftover text from the keyboard paste.
        NumberBoxFilter::pasteText(edit, clipboard);
        QCOMPARE(edit->text(), after);
    }

    // Two rows for each way in: one text mixing letters, signs and separators, and one longer than
    // `text2` allows.
    void everyWayInGoesThroughTheFilter_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // `addRow` formats the row name with the way, giving names such as "drop, past the length
        // limit".
        for (const char* way : { "middle click", "drop", "input method" }) {
            QTest::addRow("%s, letters and signs", way) << way << "text1"
                                                        << "x-7.5,5abc";
            QTest::addRow("%s, past the length limit", way) << way << "text2"
                                                            << "-99999";
        }
    }

    void everyWayInGoesThroughTheFilter()
    {
        QFETCH(QString, way);
        QFETCH(QString, box);
        QFETCH(QString, text);
        const auto window = open(FunctionFamily::Quadratic);
        QLineEdit* edit = this->box(*window, box);
        // What the filter makes of the text when it is pasted.
        edit->clear();
        // The paste path gives the reference result for this text, so every other way in is
        // compared against the same filtered string.
        NumberBoxFilter::pasteText(edit, text);
        const QString filtered = edit->text();
        // If the filter left this text unchanged, the comparison below could not tell filtered
        // from unfiltered insertion, so the row would prove nothing.
        QVERIFY(filtered != text);

        edit->clear();
        if (way == QLatin1String("middle click")) {
            QClipboard* clipboard = QApplication::clipboard();
            // Middle-click pasting reads the selection clipboard, which only some platforms have.
            if (!clipboard->supportsSelection())
                QSKIP("no selection clipboard on this platform");
            clipboard->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton);
        } else if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setText(text);
            const QPoint centre = edit->rect().center();
            // The drag-enter event comes before the drop, as in a real drag, and the box must
            // accept it for the drop to count as a way in.
            QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            // A commit string arrives as if an input method had finished composing it, a path that
            // does not go through key events.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        QCOMPARE(edit->text(), filtered);
    }

    // Window shortcuts are checked while a box has focus. After drawing, the shown scale level
    // starts at 1; Ctrl+Ins takes it to 2 and Shift+Ins back to 1. A third Shift+Ins leaves it at
    // 1. The caret sits at 1 and the clipboard holds `7`, so a paste by the box would turn `1`
    // into `17`; the text staying `1` shows the key never reached the box.
    void windowKeysWinOverTheBoxes()
    {
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        QVERIFY(activate(*window));
        test::typeParameters(*window, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        test::pressDraw(*window);
        QLineEdit* edit = box(*window, QStringLiteral("text1"));
        edit->setFocus();
        edit->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("7"));
        // Read anew at each check because the shortcuts change the fixture's shared state, not the
        // box.
        const auto level = [this] { return int { m_fixture->state->graph.shownScaleLevel }; };

        // Ctrl+Ins zooms in instead of copying, Shift+Ins zooms out instead of pasting.
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(level(), 2);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(level(), 1);
        // At level 1 "Zmenšit" cannot run, and the key still does not paste.
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(level(), 1);
        QCOMPARE(edit->text(), QStringLiteral("1"));
    }

    // `ownerTakes` decides per key combination whether the window keeps a key or leaves it to the
    // box. The owner holds four actions: an enabled one in a shown menu, a disabled one in a shown
    // menu, a disabled one in a menu whose menu action is hidden, and an enabled one in no menu.
    void ownerTakesTheKeysOfItsShownCommands()
    {
        QWidget owner;
        QMenu shown;
        QMenu hidden;
        hidden.menuAction()->setVisible(false);
        const auto add = [&owner](QMenu* menu, QKeyCombination key, bool enabled) {
            auto* action = new QAction(&owner);
            action->setShortcut(key);
            action->setEnabled(enabled);
            owner.addAction(action);
            if (menu)
                menu->addAction(action);
        };
        add(&shown, Qt::CTRL | Qt::Key_Insert, true);
        add(&shown, Qt::SHIFT | Qt::Key_Insert, false);
        add(&hidden, Qt::CTRL | Qt::Key_A, false);
        add(nullptr, Qt::CTRL | Qt::Key_Tab, true);
        NumberBoxFilter filter;
        // With no shortcut owner set yet, the filter hands every key to the box.
        QVERIFY(!filter.ownerTakes(Qt::CTRL | Qt::Key_Insert));
        filter.setShortcutOwner(&owner);
        QVERIFY(filter.ownerTakes(Qt::CTRL | Qt::Key_Insert));
        // Disabled, a shown command still owns its key; the number pad's Insert is the same key.
        QVERIFY(filter.ownerTakes(QKeyCombination(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Insert)));
        // An enabled action that belongs to no menu still takes its key.
        QVERIFY(filter.ownerTakes(Qt::CTRL | Qt::Key_Tab));
        // The hidden function list leaves Ctrl+A to the box, and keys of no command are the box's.
        QVERIFY(!filter.ownerTakes(Qt::CTRL | Qt::Key_A));
        QVERIFY(!filter.ownerTakes(Qt::CTRL | Qt::Key_V));
    }

    // Focus on a plain parameter or domain box selects all of its text (`1`, and the starting `10`
    // of `txtDFmax`). `QTRY_COMPARE` waits because the selection may only appear after the focus
    // change has been handled.
    void focusSelectsTheText()
    {
        const auto window = open(FunctionFamily::Quadratic);
        QVERIFY(activate(*window));
        QLineEdit* first = box(*window, QStringLiteral("text1"));
        first->setText(QStringLiteral("1"));
        first->setFocus();
        QTRY_COMPARE(first->selectedText(), QStringLiteral("1"));
        QLineEdit* domain = box(*window, QStringLiteral("txtDFmax"));
        domain->setFocus();
        QTRY_COMPARE(domain->selectedText(), QStringLiteral("10"));

        // On the properties tab, the C sweep minimum keeps the caret where it is put.
        window->selectTab(1);
        // Switching to the properties tab must not have raised any message in the fixture's
        // message list.
        QCOMPARE(m_fixture->messages->messages.size(), std::size_t { 0 });
        QLineEdit* cMax = box(*window, QStringLiteral("txtCmax_0"));
        cMax->setFocus();
        QTRY_COMPARE(cMax->selectedText(), QStringLiteral("10"));
        QLineEdit* cMin = box(*window, QStringLiteral("txtCmin_0"));
        cMin->setCursorPosition(1);
        cMin->setFocus();
        QTRY_VERIFY(cMin->hasFocus());
        // Pending events are flushed so that a selection queued by the focus change would already
        // show before the caret and selection are checked.
        QApplication::processEvents();
        QCOMPARE(cMin->selectedText(), QString());
        QCOMPARE(cMin->cursorPosition(), 1);
    }

    // Every row starts from `,25` in the named box and gives the text after focus moves away. The
    // quadratic, exponential and linear `text2` rows repair it to `0,25`, while linear and
    // linear-fractional `text1` keep `,25` as it is.
    void leadingCommaRepairedOnFocusLoss_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("after");
        QTest::newRow("quadratic text1") << FunctionFamily::Quadratic << "text1"
                                         << "0,25";
        QTest::newRow("exponential text1") << FunctionFamily::Exponential << "text1"
                                           << "0,25";
        QTest::newRow("linear text2") << FunctionFamily::Linear << "text2"
                                      << "0,25";
        QTest::newRow("linear text1 keeps it") << FunctionFamily::Linear << "text1"
                                               << ",25";
        QTest::newRow("linear-fractional text1 keeps it") << FunctionFamily::LinearFractional << "text1"
                                                          << ",25";
    }

    void leadingCommaRepairedOnFocusLoss()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, box);
        QFETCH(QString, after);
        const auto window = open(family);
        QVERIFY(activate(*window));
        QLineEdit* edit = this->box(*window, box);
        edit->setText(QStringLiteral(",25"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Moving focus to another box of the same window is what causes the focus loss, rather
        // than closing or hiding the window.
        this->box(*window, QStringLiteral("txtDFmax"))->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), after);
        // Only a repaired text, which now starts with `0`, must leave the caret at its end (4 for
        // `0,25`).
        if (after.startsWith(QLatin1Char('0')))
            QCOMPARE(edit->cursorPosition(), static_cast<int>(after.size()));
    }
};

// The test class is declared in this source file, so its moc output is included right after the
// main macro.
PLOTVIK_TEST_MAIN(NumberBoxFilterTest)
#include "number_box_filter_test.moc"
