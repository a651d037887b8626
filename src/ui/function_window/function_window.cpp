// The function window's life: construction, placing the controls, activation, closing, the canvas
// layout, keys, the pointer read-out and the window title.

#include "ui/function_window/function_window.h"
#include "ui/design_font.h"

#include "model/family_table.h"
#include "model/number_text.h"
#include "render/graph_state.h"
#include "ui/app_state.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/properties_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/message_service.h"
#include "ui/settings_keys.h"
#include "ui/shell.h"
#include "ui/widgets/drawing_strip.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace plotvik {

using texts::windowText;

namespace {

    // The design, in twips.
    constexpr double kDesignWidth = 11880;
    constexpr double kDesignHeight = 7215;
    constexpr double kMargin = 120;
    constexpr double kTabHeight = 360;
    constexpr double kPanelTop = 480;
    constexpr double kPanelWidth = 4575;
    constexpr double kPanelHeight = 5700;
    constexpr double kCanvasLeft = 4800;
    constexpr double kCanvasSide = 7000;
    constexpr double kMultiLeft = 240;
    constexpr double kMultiTop = 6410;
    constexpr double kMultiTopWithAxesOption = 6840;
    constexpr double kMultiWidth = 4095;
    constexpr double kCheckHeight = 240;
    constexpr double kMovedAxesTop = 6480;
    constexpr double kMultiBackgroundTop = 6315;
    constexpr double kMultiBackgroundHeight = 405;
    /// The list panel ends where the strip of `chkMulti` begins, so the box that leaves the mode stays
    /// in reach (the design's 6450 twips would cover it).
    constexpr double kListPanelHeight = kMultiBackgroundTop - kPanelTop;
    constexpr double kMarkerSide = 50;

    /// Below this outer size the canvas keeps its size and place.
    constexpr double kMinimumLayoutWidth = 9600;
    constexpr double kMinimumLayoutHeight = 4800;
    /// The canvas takes the window's outer size less the left column and the margins.
    constexpr double kCanvasWidthAllowance = 5020;
    constexpr double kCanvasHeightAllowance = 640;
    /// The linear-fractional list panel follows the canvas: it ends 450 twips above the canvas's foot.
    constexpr double kFractionalListAllowance = 450;

    /// The read-out counts the canvas width as 20 units.
    constexpr double kReadoutUnitsAcross = 20;
    /// The animated strip is hidden in a year before this one.
    constexpr int kStripFirstYear = 2007;
    constexpr int kTwipsPerInch = 1440;

} // namespace

FunctionWindow::FunctionWindow(
    FunctionFamily family, AppState& state, const ShellServices& shell, MessageService& messages, QWidget* parent)
    : QWidget(parent)
    , m_family(family)
    , m_traits(familyTraits(family))
    , m_state(state)
    , m_shell(shell)
    , m_messages(messages)
    , m_frameCaption(windowText(familyTraits(family).tabCaption))
    , m_today([] { return QDate::currentDate(); })
{
    setFont(designFont());
    buildControls();
    resize(toPixels(kDesignWidth), toPixels(kDesignHeight));
    if (familyFacts(family).afterDrawing.title == TitleUpdate::FollowsEquationLine)
        connect(m_parameters->equation(), &QTextEdit::textChanged, this, [this] { updateWindowTitle(); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { onTabChanged(index); });
    connectSweep();
    loadWindow();
}

FunctionWindow::~FunctionWindow() = default;

void FunctionWindow::loadWindow()
{
    place(m_canvas, kCanvasLeft, kMargin, kCanvasSide, kCanvasSide);
    updateCanvasCentre();
    m_state.graph.shownScaleLevel = 1;
    onTabChanged(m_tabs->currentIndex());
    m_state.nextListRow = 1;
    selectTreeNode(0, false);
    QTreeWidget* tree = m_properties->tree();
    tree->scrollToItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
    setWindowTitle(m_frameCaption + windowText(m_traits.generalFormCaption));
}

void FunctionWindow::setFrameCaption(const QString& caption)
{
    m_frameCaption = caption;
    m_panels[0]->setTitle(caption);
}

void FunctionWindow::showGeneralForm()
{
    m_shell.panels.setStatusPanel(4, m_frameCaption + windowText(m_traits.generalFormPanel));
    setWindowTitle(m_frameCaption + windowText(m_traits.generalFormCaption));
}

void FunctionWindow::setSettings(WindowSettings settings)
{
    m_settings = std::move(settings);
    if (m_movedAxes && m_settings.read) {
        const QString stored
            = m_settings.read(settings::kShowMovedSymLB.sectionName(), settings::kShowMovedSymLB.keyName());
        const QSignalBlocker blocker(m_movedAxes);
        m_movedAxes->setChecked(stored != QLatin1String("1"));
    }
}

QList<QMenu*> FunctionWindow::menus() const
{
    return { m_fileMenu, m_viewMenu, m_graphMenu, m_fxMenu, m_windowMenu, m_helpMenu };
}

void FunctionWindow::setMenuBarEmbedded(bool embedded)
{
    m_menuBarEmbedded = embedded;
    m_menuBar->setVisible(embedded);
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

QSize FunctionWindow::sizeHint() const { return { toPixels(kDesignWidth), toPixels(kDesignHeight) }; }

void FunctionWindow::setDateSource(std::function<QDate()> today) { m_today = std::move(today); }

// ---- placing ------------------------------------------------------------------------------------

int FunctionWindow::toPixels(double twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiX() / kTwipsPerInch));
}

double FunctionWindow::toTwips(double pixels) const { return pixels * kTwipsPerInch / logicalDpiX(); }

void FunctionWindow::place(QWidget* widget, double left, double top, double width, double height)
{
    const int menuHeight = m_menuBarEmbedded ? m_menuBar->sizeHint().height() : 0;
    widget->setGeometry(toPixels(left), toPixels(top) + menuHeight, toPixels(width), toPixels(height));
}

QSize FunctionWindow::outerSizeTwips() const
{
    // The sizes of the design are outer sizes: inside the main window they include the child's frame.
    const QWidget* outer = qobject_cast<const QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const QSize pixels = outer == this ? frameGeometry().size() : outer->size();
    return { static_cast<int>(std::lround(toTwips(pixels.width()))),
        static_cast<int>(std::lround(toTwips(pixels.height()))) };
}

void FunctionWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_menuBarEmbedded)
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->sizeHint().height());
    place(m_tabs, kMargin, kMargin, kPanelWidth, kTabHeight);
    place(m_listTabs, kMargin, kMargin, kPanelWidth, kTabHeight);
    for (QGroupBox* panel : m_panels)
        place(panel, kMargin, kPanelTop, kPanelWidth, kPanelHeight);
    if (!m_traits.movedAxesOption)
        place(m_listPanel, kMargin, kPanelTop, kPanelWidth, kListPanelHeight);
    place(m_multiBackground, kMargin, kMultiBackgroundTop, kPanelWidth, kMultiBackgroundHeight);
    if (m_movedAxes) {
        place(m_movedAxes, kMultiLeft, kMovedAxesTop, kMultiWidth, kCheckHeight);
        place(m_multi, kMultiLeft, kMultiTopWithAxesOption, kMultiWidth, kCheckHeight);
    } else {
        place(m_multi, kMultiLeft, kMultiTop, kMultiWidth, kCheckHeight);
    }
    m_multiBackground->lower();
    formResize();
}

void FunctionWindow::formResize()
{
    const QSize canvasBefore = m_canvas->QWidget::size();
    const QSize outer = outerSizeTwips();
    if (outer.width() >= kMinimumLayoutWidth && outer.height() >= kMinimumLayoutHeight) {
        double side = outer.width() - kCanvasWidthAllowance;
        const double height = outer.height() - kCanvasHeightAllowance;
        side = std::min(side, height);
        place(m_canvas, kCanvasLeft, kMargin, side, side);
    }
    if (m_traits.movedAxesOption)
        layoutFractionalList();
    updateCanvasCentre();
    // A window resized, maximised, tiled or cascaded keeps showing its graph, scaled to the new canvas;
    // the user should not have to draw it again. In multi-function mode the graph is the list.
    if (inMultiFunctionMode()) {
        if (m_canvas->QWidget::size() != canvasBefore)
            redrawList(false);
    } else if (!m_shownPlot)
        clearGraph();
    else if (m_canvas->QWidget::size() != canvasBefore)
        redrawShownGraph();
}

void FunctionWindow::layoutFractionalList()
{
    // The list panel of this window follows the canvas, down to the strip of its two boxes; its own
    // layout keeps the grid, the status, the progress bar and the scale options in their order at its foot.
    const double canvasHeight = toTwips(m_canvas->QWidget::height());
    place(m_listPanel, kMargin, kPanelTop, kPanelWidth,
        std::clamp(canvasHeight - kFractionalListAllowance, 0.0, kListPanelHeight));
}

void FunctionWindow::updateCanvasCentre() { m_canvasCentre = m_canvas->height() / 2; }

// ---- activation and closing ---------------------------------------------------------------------

bool FunctionWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        followSubWindow();
    else if (event->type() == QEvent::Hide)
        scheduleCanvasChecks();
    return QWidget::event(event);
}

void FunctionWindow::followSubWindow()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub == m_subWindow)
        return;
    if (m_subWindow)
        disconnect(m_subWindow, nullptr, this, nullptr);
    m_subWindow = sub;
    m_isCurrentChild = false;
    if (!sub)
        return;
    // A window maximised, restored or brought to the front changes which canvases can be seen.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { scheduleCanvasChecks(); });
    // The window is activated when it becomes the current child of the workspace, not when the program
    // itself comes back to the front (after a message box, say): that would draw again and could show
    // the same refusal for ever.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates, Qt::WindowStates now) {
        if (!(now & Qt::WindowActive) || m_isCurrentChild)
            return;
        m_isCurrentChild = true;
        if (QMdiArea* area = sub->mdiArea(); area && !m_followsArea) {
            m_followsArea = true;
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* current) {
                if (current == m_subWindow)
                    return;
                // Only the active window's strip moves.
                m_parameters->strip()->rest();
                if (current)
                    m_isCurrentChild = false;
            });
        }
        activate();
    });
}

void FunctionWindow::scheduleCanvasChecks()
{
    QMdiArea* area = m_subWindow ? m_subWindow->mdiArea() : nullptr;
    QList<FunctionWindow*> windows { this };
    if (area) {
        windows.clear();
        for (QMdiSubWindow* sub : area->subWindowList()) {
            if (auto* window = qobject_cast<FunctionWindow*>(sub->widget()))
                windows.append(window);
        }
    }
    // Queued: the workspace settles which window is maximised only after the change that told of it.
    for (FunctionWindow* window : windows)
        QMetaObject::invokeMethod(
            window, [window] { window->releaseCanvasIfCovered(); }, Qt::QueuedConnection);
}

void FunctionWindow::releaseCanvasIfCovered()
{
    // A list's picture comes back only by drawing the list again through the shared drawing state, which
    // belongs to the active window; it stays.
    if (m_unloaded || inMultiFunctionMode() || listBusy() || !canvasCovered())
        return;
    m_canvas->releaseImage();
}

bool FunctionWindow::canvasCovered() const
{
    if (!isVisible())
        return true;
    QMdiArea* area = m_subWindow ? m_subWindow->mdiArea() : nullptr;
    if (!area)
        return false;
    const QList<QMdiSubWindow*> subs = area->subWindowList();
    return std::any_of(subs.begin(), subs.end(),
        [this](const QMdiSubWindow* sub) { return sub != m_subWindow && sub->isVisible() && sub->isMaximized(); });
}

void FunctionWindow::restoreCanvas()
{
    if (inMultiFunctionMode()) {
        redrawList(false);
        return;
    }
    // Without a plot the picture was a cleared canvas, which the canvas brings back by itself.
    if (const std::function<void(Canvas&)> draw = shownDrawing())
        draw(*m_canvas);
}

void FunctionWindow::activate()
{
    if (m_unloaded)
        return;
    if (m_today().year() < kStripFirstYear)
        m_parameters->strip()->hide();
    else
        m_parameters->strip()->play();
    SelectFamilyColors(familyCode(m_family), m_state.familyColours, m_state.colours);
    updateCanvasCentre();
    m_state.graph.listScaleLevel = 1;
    m_canvas->setBackground(m_state.colours[BackgroundColour]);
    m_canvas->tickLabels().templateLabel().colour = m_state.colours[LabelColour];
    m_viewToolbar->setChecked(m_shell.panels.toolbarShown());
    m_viewStatusBar->setChecked(m_shell.panels.statusBarShown());
    formResize();
    if (inMultiFunctionMode()) {
        // The canvas keeps the list's picture; the list's scale is the window's own.
        const auto level = static_cast<std::int16_t>(std::max(0, tickedScaleOption()) + 1);
        m_state.graph.listScaleLevel = level;
        m_state.graph.shownScaleLevel = level;
        showMultiFunctionTitle();
    } else if (!m_parameters->equation()->text().isEmpty()) {
        drawCommand();
    } else {
        showGeneralForm();
    }
    m_shell.windows.functionWindowActivated();
}

void FunctionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_focusPlaced || event->spontaneous())
        return;
    // The tab strip comes first in the focus chain; a new window waits for its first parameter instead,
    // so the first key the user types is not lost on the tabs.
    m_focusPlaced = true;
    if (QLineEdit* first = box(WindowBox::ParameterA))
        first->setFocus(Qt::OtherFocusReason);
}

void FunctionWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_unloaded)
        return;
    // Closing is never refused. The shell counts the family's windows down, clears status panel 4 and
    // disables its save button.
    m_unloaded = true;
    // A blink under way would keep the list busy for every window.
    stopBlink(false);
    m_params = {};
    clearReadout();
    m_shell.panels.setStatusPanel(4, QString());
    m_shell.windows.functionWindowClosing(m_family);
}

// ---- keys ---------------------------------------------------------------------------------------

void FunctionWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A button with the focus does what it says ("smazat" clears); elsewhere Enter presses the default.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* pressed = focused && focused->isEnabled() ? focused : m_defaultButton;
        if (pressed && pressed->isEnabled()) {
            pressed->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FunctionWindow::setDefaultButton(QPushButton* button)
{
    if (m_defaultButton == button)
        return;
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

// ---- pointer ------------------------------------------------------------------------------------

bool FunctionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas) {
        if (event->type() == QEvent::MouseMove) {
            // Taken here, so the move does not travel on to the window's own surface.
            onCanvasMove(static_cast<QMouseEvent*>(event));
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease)
            onCanvasClick(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::Resize)
            updateCanvasCentre();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void FunctionWindow::onCanvasMove(QMouseEvent* event)
{
    const double twipsPerPixel = kTwipsPerInch / m_canvas->dpi();
    const QPointF position = event->position();
    const double pointerX = position.x() * twipsPerPixel;
    const double pointerY = position.y() * twipsPerPixel;
    const int markerSide = std::max(1, toPixels(kMarkerSide));
    m_marker->setGeometry(static_cast<int>(position.x()), static_cast<int>(position.y()), markerSide, markerSide);

    const ScalePresentation& scale = scalePresentation(m_family);
    const int level = m_state.graph.shownScaleLevel;
    if (level >= 1 && level <= 3)
        m_readoutMultiplier = scale.readoutMultiplier[static_cast<std::size_t>(level - 1)];
    const double unit = m_canvas->width() / kReadoutUnitsAcross;
    if (!(unit > 0))
        return;
    const double x = m_readoutMultiplier * (pointerX - m_canvasCentre) / unit / scale.readoutDivisor;
    const double y = m_readoutMultiplier * (m_canvasCentre - pointerY) / unit / scale.readoutDivisor;
    m_shell.panels.setStatusPanel(1, windowText(texts::readoutX) + QString::fromStdString(formatFixed(x, 3, 2)));
    m_shell.panels.setStatusPanel(2, windowText(texts::readoutY) + QString::fromStdString(formatFixed(y, 3, 2)));
}

void FunctionWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over a control that the control leaves unhandled travel up to here; only the bare surface counts.
    if (m_traits.bareSurfaceClearsReadout && !childAt(event->position().toPoint()))
        clearReadout();
    QWidget::mouseMoveEvent(event);
}

void FunctionWindow::clearReadout()
{
    m_shell.panels.setStatusPanel(1, QString());
    m_shell.panels.setStatusPanel(2, QString());
}

// ---- title --------------------------------------------------------------------------------------

void FunctionWindow::updateWindowTitle()
{
    m_shell.panels.UpdateWindowTitle(*this, m_frameCaption, m_parameters->equation()->text());
}

void FunctionWindow::objNameLogarithm()
{
    // The equation's first eight characters are " y = log"; the base follows as typed.
    const QString title = m_frameCaption + QStringLiteral(" : [") + m_plottedEquation.left(8) + QStringLiteral("(")
        + boxText(WindowBox::ParameterA) + QStringLiteral(")") + QStringLiteral(" X ]");
    m_shell.panels.setStatusPanel(4, title);
    setWindowTitle(title);
}

} // namespace plotvik
