#pragma once

#include "ui/shell.h"

#include <QMenu>
#include <QString>

#include <array>
#include <vector>

namespace plotvik::test {

/// A workspace that only remembers what the windows asked of it.
class FakeWindowManager : public WindowManager {
public:
    void functionWindowActivated() override { ++activations; }
    void functionWindowClosing(FunctionFamily family) override { closed.push_back(family); }

    void showLauncher() override { ++launcherShown; }
    void closeAllWindows() override { ++closeAllCalls; }
    void exitProgram() override { ++exitCalls; }
    void cascadeWindows() override { }
    void tileWindowsHorizontally() override { }
    void tileWindowsVertically() override { }
    void arrangeIcons() override { }
    void fillWindowMenu(QMenu* menu) override { menu->addAction(QStringLiteral("1 window")); }
    void setMainWindowEnabled(bool enabled) override
    {
        mainWindowEnabled = enabled;
        if (!enabled)
            ++mainWindowDisabledCount;
    }

    int activations = 0;
    std::vector<FunctionFamily> closed;
    int launcherShown = 0;
    int closeAllCalls = 0;
    int exitCalls = 0;
    bool mainWindowEnabled = true;
    int mainWindowDisabledCount = 0;
};

/// Status panels and bar switches kept as plain values.
class FakeStatusPanels : public StatusPanels {
public:
    void setStatusPanel(int panel, const QString& text) override
    {
        if (panel >= 1 && panel <= 4)
            panels[static_cast<std::size_t>(panel - 1)] = text;
    }
    /// Status panel 1..4 as last written.
    QString panel(int number) const { return panels[static_cast<std::size_t>(number - 1)]; }

    void setToolbarShown(bool shown) override { toolbar = shown; }
    void setStatusBarShown(bool shown) override { statusBar = shown; }
    bool toolbarShown() const override { return toolbar; }
    bool statusBarShown() const override { return statusBar; }

    std::array<QString, 4> panels;
    bool toolbar = true;
    bool statusBar = true;
};

/// Counts the dialogs asked for instead of opening them.
class FakeDialogLauncher : public DialogLauncher {
public:
    void showOptionsDialog() override { ++optionsShown; }

    int optionsShown = 0;
};

/// A main window made of the three fakes, as a function window sees it.
class FakeShell : public FakeWindowManager, public FakeStatusPanels, public FakeDialogLauncher {
public:
    ShellServices services() { return { *this, *this, *this }; }
};

} // namespace plotvik::test
