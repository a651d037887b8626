#include "app/main_window.h"

#include "app/after_first_paint.h"
#include "app/options_settings.h"
#include "app/program_settings.h"
#include "app/settings_store.h"
#include "app/shell_icons.h"
#include "app/shell_texts.h"
#include "app/window_arrangement.h"
#include "model/number_text.h"
#include "model/version.h"
#include "ui/design_font.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/window_settings.h"
#include "ui/help/support_desk.h"
#include "ui/launcher/definition_window.h"
#include "ui/launcher/launcher_window.h"
#include "ui/message_service.h"
#include "ui/settings_keys.h"
#include "ui/update/update_address.h"
#include "ui/update/update_check.h"
#include "ui/widgets/canvas_painting.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace plotvik {

namespace {

    /// An image button of the toolbar: 28 x 28 pixels of picture in a one-pixel border.
    constexpr int kButtonSide = 30;
    /// Status panels 1 and 2 hold a coordinate each ("x = -1234,567"), panel 3 nothing; panel 4, the
    /// caption with its equation, takes the rest of the bar.
    constexpr std::array<int, MainWindow::kStatusPanelCount> kStatusPanelMinimumWidths { 130, 130, 96, 0 };

    QString viewText(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    QString objectNameWithIndex(const char* name, int index)
    {
        return QString::fromLatin1(name) + QLatin1Char('_') + QString::fromStdString(formatWhole(index));
    }

    /// Takes from the sub-window's system menu every key the window's own items use. Its "Close" answers to
    /// Ctrl+F4, which the window's menu gives to "Nevykreslovat žádné funkce"; with two owners a key does
    /// nothing at all.
    void releaseSystemMenuShortcuts(QMdiSubWindow& subWindow, const FunctionWindow& window)
    {
        const QList<QAction*> own = window.findChildren<QAction*>();
        const auto usedByWindow = [&own](const QKeySequence& key) {
            return std::any_of(
                own.begin(), own.end(), [&key](const QAction* action) { return action->shortcuts().contains(key); });
        };
        QMenu* systemMenu = subWindow.systemMenu();
        if (!systemMenu)
            return;
        for (QAction* item : systemMenu->actions()) {
            QList<QKeySequence> keys = item->shortcuts();
            if (keys.removeIf(usedByWindow) > 0)
                item->setShortcuts(keys);
        }
    }

    /// A window's caption in a menu, where a single "&" would turn into an access key.
    QString menuText(const QString& caption)
    {
        QString text = caption;
        return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }

} // namespace

MainWindow::MainWindow(SettingsStore& settings, MessageService& messages, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(settings, [this] { setStatusPanel(3, ShellTexts::settingsNotSaved()); })
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(viewText(kMainWindowCaption));
    // The window manager draws the icon at several sizes; the first picture of the window need not wait.
    afterFirstPaint(*this, [this] { setWindowIcon(applicationIcon()); });
    // The function windows inherit it.
    setFont(designFont());
    // The toolbar cannot be hidden behind the View menu's back through a context menu of the bars.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_support = new SupportDesk(*this, m_messages);

    createWorkspace();
    createToolbar();
    createStatusBar();
    createMenus();

    m_checkVersionTimer = new QTimer(this);
    m_checkVersionTimer->setObjectName(QStringLiteral("tmrCheckVersion"));
    // One wake-up when the delay is over, not one a second to count it down.
    m_checkVersionTimer->setSingleShot(true);
    m_checkVersionTimer->setInterval(kUpdateCountdownStart * 1000);
    connect(m_checkVersionTimer, &QTimer::timeout, this, &MainWindow::updateCountdownEnded);
    createUpdateCheck();

    startUp();
}

MainWindow::~MainWindow()
{
    // The function windows call back into the main window while they go, so they go while it is still whole
    // rather than with the base class's children. Menus and the save button need not follow them any more.
    disconnect(m_workspace, nullptr, this, nullptr);
    qDeleteAll(m_workspace->subWindowList());
}

void MainWindow::createWorkspace()
{
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    m_workspace->setBackground(resolveColour(kSystemAppWorkspaceColour, palette()));
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->viewport()->setMouseTracking(true);
    m_workspace->viewport()->installEventFilter(this);
    setCentralWidget(m_workspace);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowActivated);
}

void MainWindow::createToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tlbMain"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(kToolbarIconSize);
    // Buttons three pixels apart with a plain one-pixel border; pressed, the face darkens.
    m_toolbar->setStyleSheet(QStringLiteral("QToolBar { spacing: 3px; padding: 2px; }"
                                            "QToolButton { border: 1px solid palette(mid); padding: 0px; }"
                                            "QToolButton:pressed { background: palette(mid); }"));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    const auto addButton = [this](const QIcon& icon, const QString& tooltip, const QString& name) {
        auto* button = new QToolButton(m_toolbar);
        button->setObjectName(name);
        button->setIcon(icon);
        button->setIconSize(kToolbarIconSize);
        button->setFixedSize(kButtonSide, kButtonSide);
        button->setToolTip(tooltip);
        m_toolbar->addWidget(button);
        return button;
    };

    for (int index = 0; index < kFamilyCount; ++index) {
        const FunctionFamily family = static_cast<FunctionFamily>(index + 1);
        m_familyButtons[static_cast<std::size_t>(index)] = addButton(
            familyIcon(family), ShellTexts::familyButtonTooltip(family), objectNameWithIndex("imgMain", index));
        connect(m_familyButtons[static_cast<std::size_t>(index)], &QToolButton::clicked, this,
            [this, index] { OpenFunctionWindow(index); });
    }
    m_toolbar->addSeparator();
    m_saveButton = addButton(saveIcon(), ShellTexts::saveButtonTooltip(), QStringLiteral("imgSave"));
    // Until a function window is active there is nothing to save.
    m_saveButton->setEnabled(false);
    connect(m_saveButton, &QToolButton::clicked, this, &MainWindow::saveActiveGraph);
    m_helpButton = addButton(helpIcon(), ShellTexts::helpButtonTooltip(), QStringLiteral("imgHelp"));
    connect(m_helpButton, &QToolButton::clicked, m_support, &SupportDesk::openHelpContents);
    m_toolbar->addSeparator();
    // Start-up shows it through the View item, which starts unchecked.
    m_toolbar->hide();
}

void MainWindow::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("staProcess"));
    for (int index = 0; index < kStatusPanelCount; ++index) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(objectNameWithIndex("staProcess", index + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(kStatusPanelMinimumWidths[static_cast<std::size_t>(index)]);
        panel->setTextFormat(Qt::PlainText);
        bar->addWidget(panel, index == kStatusPanelCount - 1 ? 1 : 0);
        m_statusPanels[static_cast<std::size_t>(index)] = panel;
    }
    bar->hide();
}

void MainWindow::createMenus()
{
    m_menus = buildMenuBar(*menuBar(), *this, Windows::Main);
    connectShellCommands(m_menus, services(), this);
    m_support->connectMenus(m_menus);
}

void MainWindow::startUp()
{
    // The first start writes some forty keys; they reach the disk together.
    const SettingsBatch batch(m_settings);
    if (checkStoredVersion(m_settings, viewText(kVersionText)) == ColourStartPath::Normal) {
        LoadColorSettings(m_settings, m_state.familyColours);
        LoadProgramSettings(m_settings, m_state.switches);
    } else {
        // The factory colours and the definition card switched on; the other switches are read when
        // they are first needed.
        m_state.familyColours = FamilyColors {};
        SaveColorSettings(m_settings, m_state.familyColours);
        SaveSplashSetting(m_settings, true);
    }
    ToggleToolbar();
    ToggleStatusBar();
    if (const std::optional<int> quality = readGraphQuality(m_settings))
        m_state.switches.graphQuality = *quality;
    showLauncher();
    m_updateCountdownRunning = true;
    m_checkVersionTimer->start();
}

FunctionWindow* MainWindow::OpenFunctionWindow(int index)
{
    const std::optional<FunctionFamily> family = familyFromCode(index + 1);
    if (!family)
        return nullptr;
    std::int16_t& counter = m_state.windowCounters[static_cast<std::size_t>(index)];
    ++counter;

    auto* window = new FunctionWindow(*family, m_state, services(), m_messages);
    m_support->connectWindow(*window);
    window->setSettings(
        WindowSettings { [this](const QString& section, const QString& key) { return m_settings.value(section, key); },
            [this](const QString& section, const QString& key, const QString& value) {
                m_settings.setValue(section, key, value);
            } });
    connect(window, &FunctionWindow::versionCheckRequested, this, &MainWindow::showUpdateDialog);
    // Its menus take the main window's menu bar while it is active, so a bar of its own would only repeat them.
    window->setMenuBarEmbedded(false);
    QMdiSubWindow* subWindow = m_workspace->addSubWindow(window);
    // The workspace keeps a new window within its own size; the window's design size in its frame is the
    // size it is restored to from maximised and the size cascading gives it.
    subWindow->resize(subWindow->sizeHint());
    releaseSystemMenuShortcuts(*subWindow, *window);
    subWindow->showMaximized();
    m_workspace->setActiveSubWindow(subWindow);
    window->setWindowTitle(ShellTexts::windowCaptionPrefix(*family) + QString::fromStdString(formatWhole(counter)));

    {
        // Reading the switches may store their defaults.
        const SettingsBatch batch(m_settings);
        LoadProgramSettings(m_settings, m_state.switches);
    }
    connect(window, &FunctionWindow::definitionRequested, this,
        [this](FunctionFamily requested) { showDefinitionCard(requested, false); });

    window->setFrameCaption(window->windowTitle());
    window->showGeneralForm();
    // Last, so the card hands the keyboard back to the new window when it closes.
    if (m_state.switches.showDefinitionOnOpen)
        showDefinitionCard(*family, true);
    return window;
}

FunctionWindow* MainWindow::activeFunctionWindow() const
{
    // The current sub-window stays current while another application has the focus, unlike the active one.
    QMdiSubWindow* current = m_workspace->currentSubWindow();
    return current ? qobject_cast<FunctionWindow*>(current->widget()) : nullptr;
}

void MainWindow::ToggleToolbar() { setToolbarShown(!m_menus.action(ActionId::ViewToolbar)->isChecked()); }

void MainWindow::ToggleStatusBar() { setStatusBarShown(!m_menus.action(ActionId::ViewStatusBar)->isChecked()); }

QString MainWindow::statusPanelText(int panel) const
{
    if (panel < 1 || panel > kStatusPanelCount)
        return {};
    return m_statusPanels[static_cast<std::size_t>(panel - 1)]->text();
}

int MainWindow::updateCountdown() const
{
    if (!m_updateCountdownRunning)
        return 0;
    const int left = m_checkVersionTimer->isActive() ? m_checkVersionTimer->remainingTime() : 0;
    // A coarse timer may be due up to 5 % later than asked; the countdown still starts at its start.
    return std::clamp((left + 999) / 1000, 1, static_cast<int>(kUpdateCountdownStart));
}

void MainWindow::updateCountdownEnded()
{
    // Stopped for good, or not started.
    if (!m_updateCountdownRunning)
        return;
    stopUpdateCountdown();
    if (m_state.switches.autoCheckVersion)
        emit automaticUpdateCheckDue();
}

void MainWindow::stopUpdateCountdown()
{
    m_checkVersionTimer->stop();
    m_updateCountdownRunning = false;
}

void MainWindow::createUpdateCheck()
{
    UpdateCheckSetup setup;
    setup.address = [this] {
        return updateAddress(m_settings.value(settings::kUpdateUrl.sectionName(), settings::kUpdateUrl.keyName()));
    };
    m_updateCheck = new UpdateCheck(std::move(setup), m_messages, this);
    connect(this, &MainWindow::automaticUpdateCheckDue, m_updateCheck, &UpdateCheck::CheckForUpdate);
    connect(m_menus.action(ActionId::HelpCheckVersion), &QAction::triggered, this, &MainWindow::showUpdateDialog);
}

void MainWindow::showUpdateDialog()
{
    stopUpdateCountdown();
    m_updateCheck->showDialog();
}

void MainWindow::setStatusPanel(int panel, const QString& text)
{
    if (panel >= 1 && panel <= kStatusPanelCount)
        m_statusPanels[static_cast<std::size_t>(panel - 1)]->setText(text);
}

void MainWindow::setToolbarShown(bool shown)
{
    m_menus.action(ActionId::ViewToolbar)->setChecked(shown);
    m_toolbar->setVisible(shown);
}

void MainWindow::setStatusBarShown(bool shown)
{
    m_menus.action(ActionId::ViewStatusBar)->setChecked(shown);
    statusBar()->setVisible(shown);
}

bool MainWindow::toolbarShown() const { return !m_toolbar->isHidden(); }

bool MainWindow::statusBarShown() const { return !statusBar()->isHidden(); }

void MainWindow::functionWindowActivated()
{
    // The workspace announces the same activation with the window it concerns; the menu bar and the save
    // button follow that announcement (onSubWindowActivated).
}

void MainWindow::functionWindowClosing(FunctionFamily family)
{
    std::int16_t& counter = m_state.windowCounters[static_cast<std::size_t>(familyCode(family) - 1)];
    // A window reported twice must not take a number from a window still open.
    if (counter > 0)
        --counter;
    setStatusPanel(4, QString());
    // Whichever window becomes active next enables it again.
    disconnect(m_saveItemConnection);
    m_saveButton->setEnabled(false);
}

void MainWindow::showLauncher()
{
    // Reading the switch stores its default "1" on the first start.
    const bool shown = readShowMenu(m_settings) == std::optional<bool>(true);
    if (m_launcher)
        m_launcher->setShowAtStart(shown);
    if (!shown)
        return;
    if (!m_launcher) {
        m_launcher = new LauncherWindow(applicationIcon(), m_messages, this);
        m_launcher->setShowAtStart(true);
        connect(m_launcher, &LauncherWindow::familyChosen, this,
            [this](FunctionFamily family) { OpenFunctionWindow(familyCode(family) - 1); });
        connect(m_launcher, &LauncherWindow::showAtStartChanged, this, [this](bool ticked) {
            m_settings.setValue(settings::kShowMenu.sectionName(), settings::kShowMenu.keyName(),
                QString::fromLatin1(ticked ? settings::kOn : settings::kOff));
        });
    }
    m_launcher->present();
}

LauncherWindow* MainWindow::launcher() const { return m_launcher; }

DefinitionWindow* MainWindow::definitionCard() const
{
    // A closed card goes with the next round of the event loop.
    return m_definitionCard && m_definitionCard->isVisible() ? m_definitionCard.data() : nullptr;
}

void MainWindow::showDefinitionCard(FunctionFamily family, bool countdown)
{
    if (m_definitionCard)
        m_definitionCard->close();
    m_definitionCard = new DefinitionWindow(
        family, countdown ? DefinitionWindow::Closing::AfterCountdown : DefinitionWindow::Closing::WhenDismissed, this);
    m_definitionCard->show();
}

void MainWindow::showOptionsDialog() { ShowOptionsDialog(*this, m_settings, m_state); }

void MainWindow::closeAllWindows()
{
    // From the last opened to the first; the main window stays.
    QList<QMdiSubWindow*> windows = m_workspace->subWindowList(QMdiArea::CreationOrder);
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* window : windows)
        window->close();
    // Then the program's own top-level windows, shown or hidden (a dialog, the launcher, a card); they
    // are made afresh when next needed. Menus are windows too, but belong to their bars.
    QList<QWidget*> owned = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::reverse(owned.begin(), owned.end());
    for (QWidget* widget : owned) {
        if (widget->isWindow() && !qobject_cast<QMenu*>(widget))
            widget->close();
    }
}

void MainWindow::exitProgram() { close(); }

void MainWindow::cascadeWindows() { m_workspace->cascadeSubWindows(); }

void MainWindow::tileWindowsHorizontally() { tileSubWindows(*m_workspace, TileDirection::AboveEachOther); }

void MainWindow::tileWindowsVertically() { tileSubWindows(*m_workspace, TileDirection::SideBySide); }

void MainWindow::arrangeIcons() { arrangeMinimisedSubWindows(*m_workspace); }

void MainWindow::fillWindowMenu(QMenu* menu)
{
    if (!menu)
        return;
    menu->clear();
    connectShellCommands(addMenuItems(*menu, MenuId::Window, Windows::Main), services(), this);

    const QList<QMdiSubWindow*> windows = m_workspace->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    menu->addSeparator();
    QMdiSubWindow* current = m_workspace->currentSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        const QString number = QString::fromStdString(formatWhole(i + 1));
        // The first nine get their number as access key.
        const QString text = (i < 9 ? QLatin1Char('&') + number : number) + QLatin1Char(' ')
            + menuText(window->widget() ? window->widget()->windowTitle() : window->windowTitle());
        QAction* item = menu->addAction(text);
        item->setCheckable(true);
        item->setChecked(window == current);
        connect(item, &QAction::triggered, window, [this, window] {
            // The workspace activates a minimised window without showing it; the user asked to see it.
            if (window->isMinimized())
                window->showNormal();
            m_workspace->setActiveSubWindow(window);
        });
    }
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* subWindow)
{
    // No window is active once the last one has closed; then the main window's own menus come back.
    FunctionWindow* window = subWindow ? qobject_cast<FunctionWindow*>(subWindow->widget()) : nullptr;
    showMenusOf(window);
    followSaveItem(window);
}

void MainWindow::showMenusOf(FunctionWindow* window)
{
    QList<QAction*> shown;
    for (QMenu* menu : window ? window->menus() : m_menus.builtMenus()) {
        if (menu)
            shown.append(menu->menuAction());
    }
    QMenuBar* bar = menuBar();
    if (bar->actions() == shown)
        return;
    // A menu out of the bar takes its items' shortcuts with it: a key has one owner at a time, the main
    // window's Ctrl+X never exits from inside a function window, and Ctrl+N is the active window's.
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    bar->addActions(shown);
}

void MainWindow::followSaveItem(FunctionWindow* window)
{
    disconnect(m_saveItemConnection);
    QAction* item = window ? window->findChild<QAction*>(QStringLiteral("mnuFileSave")) : nullptr;
    m_saveButton->setEnabled(item && item->isEnabled());
    if (item) {
        m_saveItemConnection = connect(
            item, &QAction::changed, m_saveButton, [this, item] { m_saveButton->setEnabled(item->isEnabled()); });
    }
}

void MainWindow::saveActiveGraph()
{
    if (FunctionWindow* window = activeFunctionWindow())
        window->saveGraphPicture();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every window closes with the main window, the last opened first; nothing is saved here, because
    // settings are written when they change.
    closeAllWindows();
    stopUpdateCountdown();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer over the empty workspace reads no coordinates.
    if (watched == m_workspace->viewport() && event->type() == QEvent::MouseMove) {
        setStatusPanel(1, QString());
        setStatusPanel(2, QString());
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace plotvik

namespace plotvik {

void MainWindow::setMainWindowEnabled(bool enabled) { setEnabled(enabled); }

} // namespace plotvik
