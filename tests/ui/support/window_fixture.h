#pragma once

#include "support/dialog_watchdog.h"
#include "support/fake_message_service.h"
#include "support/fake_shell.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/widgets/equation_box.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace plotvik::test {

/// A shell that also counts the window titles written into status panel 4: the quadratic window
/// writes one after each drawing of a slider step or an update.
class CountingShell : public FakeShell {
public:
    void setStatusPanel(int panel, const QString& text) override
    {
        if (panel == 4)
            ++titleWrites;
        FakeShell::setStatusPanel(panel, text);
    }

    int titleWrites = 0;
};

/// What every function window test needs: shared state, a shell, recorded messages and a watchdog
/// that closes any dialog nobody expected; the test fails when one appeared.
class WindowFixture {
public:
    WindowFixture()
        : state(std::make_unique<AppState>())
        , shell(std::make_unique<CountingShell>())
        , messages(std::make_unique<FakeMessageService>())
        , watchdog(std::make_unique<DialogWatchdog>())
    {
    }
    ~WindowFixture() { QVERIFY2(watchdog->unexpected().isEmpty(), qPrintable(watchdog->unexpected())); }

    /// A window as a workspace gets it: built, not shown, without a parent.
    FunctionWindow* create(FunctionFamily family)
    {
        return new FunctionWindow(family, *state, shell->services(), *messages);
    }

    /// A window shown and activated, with a fixed caption and date.
    std::unique_ptr<FunctionWindow> open(FunctionFamily family)
    {
        std::unique_ptr<FunctionWindow> window(create(family));
        window->setFrameCaption(QStringLiteral("Okno : 1"));
        window->setDateSource([] { return QDate(2024, 5, 1); });
        window->show();
        window->activate();
        return window;
    }

    /// The texts of the last messages, one a line.
    QString messageTexts() const
    {
        QStringList texts;
        for (const Message& message : messages->messages)
            texts.append(QString::fromStdString(message.text));
        return texts.join(QLatin1Char('\n'));
    }

    std::unique_ptr<AppState> state;
    std::unique_ptr<CountingShell> shell;
    std::unique_ptr<FakeMessageService> messages;
    std::unique_ptr<DialogWatchdog> watchdog;
};

template <class T> T* child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

inline QLineEdit* edit(const QWidget& window, const char* name) { return child<QLineEdit>(window, name); }

inline QString text(const QWidget& window, const char* name)
{
    const QLineEdit* box = edit(window, name);
    return box ? box->text() : QString();
}

/// Types the parameters a, b, c, d into the boxes the family has.
inline void typeParameters(
    const QWidget& window, const QString& a, const QString& b = {}, const QString& c = {}, const QString& d = {})
{
    const std::pair<const char*, const QString*> boxes[]
        = { { "text1", &a }, { "text2", &b }, { "Text3", &c }, { "Text4", &d } };
    for (const auto& [name, typed] : boxes) {
        if (auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name)))
            box->setText(*typed);
    }
}

/// Ticks `chkDF` as the user does (its click runs) and types the ends.
inline void restrictDomain(const QWidget& window, const QString& min, const QString& max)
{
    auto* tick = child<QCheckBox>(window, "chkDF");
    if (!tick->isChecked())
        tick->click();
    edit(window, "txtDFmin")->setText(min);
    edit(window, "txtDFmax")->setText(max);
}

inline void pressDraw(const QWidget& window) { child<QPushButton>(window, "Command2")->click(); }

inline QString equation(const QWidget& window) { return child<EquationBox>(window, "rov")->text(); }

} // namespace plotvik::test
