#pragma once

#include "app/settings_store.h"
#include "ui/actions/menu_builder.h"
#include "ui/app_state.h"
#include "ui/shell.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace plotvik {

class DefinitionWindow;
class FunctionWindow;
class LauncherWindow;
class MessageService;
class UpdateCheck;
class SupportDesk;

/// The main window `frmMDI`: the frame that holds every function window, with the toolbar `tlbMain`,
/// the status bar `staProcess` and the commands all windows share. It owns the program's shared state.
///
/// Constructing it runs the start-up: version and colours, the bars, the graph quality, the launcher
/// switch and the update countdown.
class MainWindow : public QMainWindow, public WindowManager, public StatusPanels, public DialogLauncher {
    Q_OBJECT

public:
    /// Status panels are numbered 1..4.
    static constexpr int kStatusPanelCount = 4;
    /// Seconds from start-up to the silent update check.
    static constexpr std::int16_t kUpdateCountdownStart = 15;

    MainWindow(SettingsStore& settings, MessageService& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return m_state; }
    const AppState& state() const { return m_state; }
    QMdiArea* workspace() const { return m_workspace; }

    /// Opens a new window of the family with the counter index `index` (0 linear .. 6 linear-fractional),
    /// numbered by the count of that family's open windows. Returns it; nullptr for an index outside 0..6.
    FunctionWindow* OpenFunctionWindow(int index);
    /// The function window that is the current child, nullptr when there is none.
    FunctionWindow* activeFunctionWindow() const;

    /// Flips the main window's toolbar (status bar) item and shows the bar exactly when it is checked.
    void ToggleToolbar();
    void ToggleStatusBar();

    /// Shows the family's definition card; with `countdown` it closes by itself after a few seconds,
    /// otherwise when the user dismisses it. A card already shown gives way to it.
    void showDefinitionCard(FunctionFamily family, bool countdown);
    /// The launcher, shown or hidden; nullptr until it is first shown and after its close box.
    LauncherWindow* launcher() const;
    /// The definition card window while it is shown, else nullptr.
    DefinitionWindow* definitionCard() const;

    /// The text of status panel 1..4; "" for any other number.
    QString statusPanelText(int panel) const;

    /// The main window as the function windows reach it.
    ShellServices services() { return { *this, *this, *this }; }
    /// Help, the error report and the About box.
    SupportDesk& support() { return *m_support; }

    /// Seconds left of the update countdown (rounded up); 0 once it has stopped.
    int updateCountdown() const;
    /// `tmrCheckVersion` ran out: the countdown stops for good and, when the automatic check is switched
    /// on, announces that the silent check is due.
    void updateCountdownEnded();
    /// Stops the countdown for good (the update check was opened by hand).
    void stopUpdateCountdown();
    /// "&Zjistit novou verzi" of any window: stops the countdown for good and shows the update-check dialog.
    void showUpdateDialog();
    /// The update checks, silent and by hand.
    UpdateCheck& updateCheck() { return *m_updateCheck; }

    // StatusPanels
    void setStatusPanel(int panel, const QString& text) override;
    void setToolbarShown(bool shown) override;
    void setStatusBarShown(bool shown) override;
    bool toolbarShown() const override;
    bool statusBarShown() const override;

    // DialogLauncher
    void showOptionsDialog() override;

    // WindowManager
    void functionWindowActivated() override;
    void functionWindowClosing(FunctionFamily family) override;
    void setMainWindowEnabled(bool enabled) override;
    void showLauncher() override;
    void closeAllWindows() override;
    void exitProgram() override;
    void cascadeWindows() override;
    void tileWindowsHorizontally() override;
    void tileWindowsVertically() override;
    void arrangeIcons() override;
    void fillWindowMenu(QMenu* menu) override;

signals:
    /// The countdown ended with the automatic check switched on: the silent update check runs now.
    void automaticUpdateCheckDue();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWorkspace();
    void createToolbar();
    void createStatusBar();
    void createMenus();
    void startUp();
    void createUpdateCheck();
    void saveActiveGraph();
    /// A sub-window became active, or none is (`subWindow` nullptr): the menu bar and the save button
    /// follow the function window in it.
    void onSubWindowActivated(QMdiSubWindow* subWindow);
    /// Shows the menus of `window` in the menu bar, or the main window's own menus for nullptr.
    void showMenusOf(FunctionWindow* window);
    /// The save button is the active window's "&Uložit": usable exactly when that item is.
    void followSaveItem(FunctionWindow* window);

    /// The store the program was given, reporting in the status bar when it cannot keep a value.
    ReportingSettingsStore m_settings;
    MessageService& m_messages;
    AppState m_state;

    QMdiArea* m_workspace = nullptr;
    QToolBar* m_toolbar = nullptr;
    std::array<QToolButton*, kFamilyCount> m_familyButtons {};
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_helpButton = nullptr;
    std::array<QLabel*, kStatusPanelCount> m_statusPanels {};
    MenuSet m_menus;
    QMetaObject::Connection m_saveItemConnection;
    QTimer* m_checkVersionTimer = nullptr;
    /// Help, the error report and the About box.
    SupportDesk* m_support = nullptr;
    bool m_updateCountdownRunning = false;
    UpdateCheck* m_updateCheck = nullptr;
    QPointer<LauncherWindow> m_launcher;
    QPointer<DefinitionWindow> m_definitionCard;
};

} // namespace plotvik
