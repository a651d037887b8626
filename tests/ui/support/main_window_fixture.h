#pragma once

#include "app/main_window.h"
#include "app/settings_store.h"
#include "support/dialog_watchdog.h"
#include "support/fake_message_service.h"
#include "support/temporary_settings.h"

#include <QAction>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

namespace plotvik::test {

/// A started and shown main window on a settings store the test owns, with the fake message service and
/// the dialog watchdog; the test fails when an unexpected dialog appeared.
class MainWindowFixture {
public:
    /// Whether the launcher and the definition cards greet the test as the store says (a fresh store
    /// shows both), or stay away: the launcher switched off unless the test stored the switch, and the
    /// definition cards switched off after the start.
    enum class Greetings { Quiet, AsStored };

    explicit MainWindowFixture(SettingsStore& store)
        : window(store, messages)
    {
        window.show();
    }
    explicit MainWindowFixture(TemporarySettings& settings, Greetings greetings = Greetings::Quiet)
        : window((quietenLauncher(settings, greetings), settings.store()), messages)
    {
        if (greetings == Greetings::Quiet)
            settings.seed(QStringLiteral("Colors"), QStringLiteral("Splash"), QStringLiteral("False"));
        window.show();
    }
    ~MainWindowFixture() { QVERIFY2(watchdog.unexpected().isEmpty(), qPrintable(watchdog.unexpected())); }

    FakeMessageService messages;
    DialogWatchdog watchdog;
    MainWindow window;

    // The main window's own items; the function windows carry items of the same names in their menus.
    QAction* action(const char* name) const { return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name)); }
    QToolButton* button(const char* name) const { return window.findChild<QToolButton*>(QString::fromLatin1(name)); }
    QMenu* menu(const char* name) const { return window.menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }
    QList<QMdiSubWindow*> children() const { return window.workspace()->subWindowList(QMdiArea::CreationOrder); }

private:
    static void quietenLauncher(TemporarySettings& settings, Greetings greetings)
    {
        if (greetings == Greetings::Quiet
            && settings.store().value(QStringLiteral("Settings"), QStringLiteral("ShowMenu")).isEmpty())
            settings.seed(QStringLiteral("Settings"), QStringLiteral("ShowMenu"), QStringLiteral("0"));
    }
};

} // namespace plotvik::test
