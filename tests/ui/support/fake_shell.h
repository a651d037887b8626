#pragma once

#include "ui/shell.h"

#include <QMenu>
#include <QString>

#include <array>
#include <vector>

namespace plotvik::test {

/// A main window that only remembers what function windows asked of it.
class FakeShell : public Shell {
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

    void functionWindowActivated() override { ++activations; }
    void functionWindowClosing(FunctionFamily family) override { closed.push_back(family); }

    void showLauncher() override { ++launcherShown; }
    void showOptionsDialog() override { ++optionsShown; }
    void closeAllWindows() override { ++closeAllCalls; }
    void exitProgram() override { ++exitCalls; }
    void cascadeWindows() override { }
    void tileWindowsHorizontally() override { }
    void tileWindowsVertically() override { }
    void arrangeIcons() override { }
    void fillWindowMenu(QMenu* menu) override { menu->addAction(QStringLiteral("1 window")); }

    std::array<QString, 4> panels;
    bool toolbar = true;
    bool statusBar = true;
    int activations = 0;
    std::vector<FunctionFamily> closed;
    int launcherShown = 0;
    int optionsShown = 0;
    int closeAllCalls = 0;
    int exitCalls = 0;
};

} // namespace plotvik::test
