#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_check_command.h"
#include "commands/domain_input.h"
#include "commands/draw_command.h"
#include "commands/sweep.h"
#include "commands/sweep_update_command.h"
#include "model/family.h"
#include "model/function_list.h"
#include "model/message.h"
#include "model/rich_text.h"
#include "model/typing_rules.h"
#include "render/list_plot.h"
#include "render/list_redraw.h"
#include "render/plot.h"
#include "ui/full_screen/window_output_hooks.h"
#include "ui/function_window/panel_controls.h"
#include "ui/function_window/property_slot_target.h"
#include "ui/function_window/window_settings.h"
#include "ui/shell.h"

#include <QDate>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QTabBar;
class QTimer;

namespace plotvik {

struct AppState;
struct FamilyTraits;
struct ListDialogContext;
struct PropertySlots;
class FunctionListPanel;
class GraphCanvas;
class MessageService;
class NumberBoxFilter;
class ParametersPanel;
class PropertiesPanel;
class RangeBar;

/// The document window of one family: parameters, graph, properties. One class serves all seven
/// families; what differs is data: the family's facts from the core's family table (`familyFacts`), its
/// presentation from the traits (`familyTraits`). The rules of the commands come from the core
/// (`planDraw`, `planZoom`, `planDomainCheck`, ..., the typing rules); what they ask of the boxes, the
/// tick boxes and the messages goes through one `applyOutcome`.
///
/// The window coordinates panels that own their controls: `ParametersPanel` (the parameters tab),
/// `PropertiesPanel` (the properties tab, with the sweep's `SweepPanel`) and `FunctionListPanel` (the list
/// of multi-function mode). It wires their signals to its commands, reads and drives their controls
/// through their accessors, and keeps the menu bar, the tabs, the canvas and the timers itself.
///
/// Controls carry the names readers know them by as `objectName`: "text1", "Command2", "graf1", "rov",
/// "tbsLinear", "TreeView1", ... Elements of a control array are named with their index after an
/// underscore: "picFrame_0", "fraProperties_2", "cmdUpdateData_1", "par_6", "meritko_0", "chkParA_0".
/// The window itself is named after its family's design ("frmQuadratic", ...).
class FunctionWindow : public QWidget {
    Q_OBJECT

public:
    FunctionWindow(FunctionFamily family, AppState& state, const ShellServices& shell, MessageService& messages,
        QWidget* parent = nullptr);
    ~FunctionWindow() override;

    FunctionFamily family() const { return m_family; }
    const FamilyTraits& traits() const { return m_traits; }

    /// The caption of the parameters frame, e.g. "Kvadratická funkce : 1"; the window title is built from it.
    QString frameCaption() const { return m_frameCaption; }
    void setFrameCaption(const QString& caption);
    /// Shows the family's general form after the frame caption, in status panel 4 and in the window title.
    void showGeneralForm();

    /// Writes the window's graph (the list's in multi-function mode) to a picture file the user chooses;
    /// nothing happens without a graph.
    void saveGraphPicture();
    /// `ShowFullScreen`: the window's graph, or its whole list, on a screen-filling view with a legend;
    /// returns once the view has been closed.
    void showFullScreenView();
    /// The save dialog and the presentation of the full-screen view; tests put their own in.
    void setOutputHooks(WindowOutputHooks hooks);

    /// Gives the window its access to the settings store and reads the one setting it keeps itself
    /// (the linear-fractional window's "ShowMovedSymLB"). Without it the design state stands.
    void setSettings(WindowSettings settings);

    /// The window's own menu bar (shown at its top). A main window that merges child menus into its own
    /// bar can hide it with `setMenuBarEmbedded(false)` and show `menus()` instead.
    QMenuBar* menuBar() const { return m_menuBar; }
    QList<QMenu*> menus() const;
    void setMenuBarEmbedded(bool embedded);

    /// Today's date, for the animated strip's year rule; tests set a fixed one.
    void setDateSource(std::function<QDate()> today);

    // Operations other modules call by name.

    /// The window became the active child: colours, canvas centre, redraw or general form, save button.
    void activate();
    /// `Form_Resize`: makes the canvas square in the space the window leaves; a graph on show is drawn
    /// again at the canvas's new size (without a graph the canvas is cleared).
    void formResize();
    /// The draw command ("počitej", "Pře&kreslit").
    void drawCommand();
    /// The parameters tab as the draw command and the switch to the properties tab read it.
    DrawInput parametersTabInput() const;
    /// The clear command ("smazat", "&Smazat").
    void clearGraph();
    /// `ScaleGraf`: 1 zooms in, 2 zooms out.
    void scaleGraf(int style);
    /// `CheckOwnDf` on the selected tab: the ticked restriction of that tab becomes the shared domain, an
    /// unusable interval is refused or reset with its message, and without a restriction the level's
    /// default domain is set.
    void checkOwnDf();
    /// `TransferSettings`: the parameters and the domain of the parameters tab go into the sweep; the
    /// sliders get their bounds and positions (each slider moved redraws once).
    void transferSettings();
    /// The sweep's update command ("A&ktualizovat", `UpdateGraf`): ranges, slider values, the
    /// properties-tab domain, then properties and plot.
    void updateGraf();
    /// The sweep slider of a parameter (nullptr for a row the window does not have).
    QSlider* sweepSlider(SweepParameter parameter) const;
    /// Shows the last plotted equation in `rov`, with the family's raised exponent or lowered base
    /// (`ConvertIndex`) when `convertIndex`; the line is built only when what it shows changes.
    void showEquation(bool convertIndex);
    /// `CenterEquationLine`.
    void centerEquationLine();
    /// `UpdateWindowTitle` and the logarithm window's `objNameLogarithm`.
    void updateWindowTitle();
    void objNameLogarithm();

    /// The tab selected in `tbsLinear` (0: parameters, 1: properties); selecting it runs the tab's handling.
    int currentTab() const;
    void selectTab(int index);
    /// True after a switch to the properties tab passed all its checks.
    bool propertiesTabValid() const { return m_propertiesTabValid; }

    /// `CanvasCentre` in twips.
    double canvasCentre() const { return m_canvasCentre; }
    /// The parameters as last read (`ParamA`, `ParamB`, `ParamC`).
    FunctionParams lastParameters() const { return m_params; }

    /// The design size, 11880 x 7215 twips.
    QSize sizeHint() const override;

    /// The button Enter presses now.
    QPushButton* defaultButton() const { return m_defaultButton; }

    // The function list of multi-function mode (function_window_list.cpp).

    /// True while `chkMulti` is ticked: the list panel is shown and the canvas shows the list.
    bool inMultiFunctionMode() const;
    /// The window's list as the grid shows it.
    const FunctionList& functionList() const;
    /// What the add dialog's OK does: appends the row, selects it and, in multi-function mode, draws it
    /// (the whole list again when the row needs another scale). False, with " Příliš mnoho funkcí" in the
    /// status line, when the list is full.
    bool addListRow(FunctionListRow row);
    /// `RedrawFunctionList`: every shown row at the list's scale, row by row with the progress bar; the
    /// main window is disabled and the list busy meanwhile. `yield` lets the window's events run between
    /// rows (the commands do; a resize does not). A redraw under way refuses a second one.
    void redrawList(bool yield = true);
    /// True while a row blinks or the list is being redrawn.
    bool listBusy() const;

signals:
    /// Commands the main window carries out for every window alike.
    void definitionRequested(plotvik::FunctionFamily family);
    void helpRequested();
    void bugReportRequested();
    void versionCheckRequested();
    void aboutRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (function_window_build.cpp).
    void buildControls();
    /// The panels of the tabs and of the list, and what the window takes from them.
    void buildPanels();
    void buildMenus();

    // Boxes and command outcomes (function_window_boxes.cpp).
    /// Takes a panel's boxes into the window's set.
    void addBoxes(const PanelBoxes& boxes);
    void attachTypingRules();
    QLineEdit* box(WindowBox box) const;
    QString boxText(WindowBox box) const;
    void setBoxText(WindowBox box, const QString& text);
    /// What every command asks of the boxes, the restrictions' tick boxes and the messages, in the order
    /// the outcome gives.
    void applyOutcome(const CommandOutcome& outcome);
    void showMessages(const CommandOutcome& outcome);
    /// A tab's restriction as the commands read it: its tick, its end boxes and the shared domain state.
    DomainInput domainInput(bool propertiesTab) const;

    // Placing (function_window.cpp).
    int toPixels(double twips) const;
    double toTwips(double pixels) const;
    void place(QWidget* widget, double left, double top, double width, double height);
    QSize outerSizeTwips() const;
    void layoutFractionalList();
    void updateCanvasCentre();
    void loadWindow();
    /// Keeps track of the workspace frame the window lives in, for its activation.
    void followSubWindow();
    /// After the events under way, every window of the workspace gives back the picture of a canvas
    /// nobody can see (`releaseCanvasIfCovered`).
    void scheduleCanvasChecks();
    void releaseCanvasIfCovered();
    /// True while the canvas cannot be seen: the window hidden (minimised) or behind a maximised one.
    bool canvasCovered() const;
    /// Draws the released picture again, as it was drawn.
    void restoreCanvas();

    // Commands (function_window_commands.cpp).
    void applyDrawPlan(const DrawPlan& plan);
    /// Draws with the shared domain state; false when the plot refused (its message has been shown).
    /// `fast` makes the step five times coarser (slider drags).
    bool plotAndShow(int level, const FunctionParams& params, bool ownDomainFlag, int unitsAcross, bool fast = false);
    void afterDrawing(const AfterDrawing& after);
    /// Draws the graph on show again as it was asked for, at the canvas's present size.
    void redrawShownGraph();
    void applySlots(const PropertySlots& written);
    void applyDomainCheckSlots(bool restricted);
    /// What an accepted domain check of the properties tab sets besides its outcome: the domain, the
    /// level and the slots.
    void applyPropertiesDomainCheck(const PropertiesDomainCheckPlan& check);
    void setGraphMenus(bool clear, bool minus, bool plus, bool redraw);
    void onTabChanged(int index);
    void enterParametersTab();
    void enterPropertiesTab();
    void onTreeClicked();
    void selectTreeNode(int node, bool takeDefaultButton);
    // Domain restriction (function_window_domain.cpp).
    void onDomainTicked();
    /// The click of `chkDfP`; `runUpdate` false leaves out the closing sweep update.
    void onPropertiesDomainTicked(bool runUpdate = true);
    void setPropertiesDomainTicked(bool ticked, bool runHandler);

    // Saving and the full-screen view (function_window_save.cpp).
    /// Draws what the canvas shows onto another canvas; empty when it shows no graph.
    std::function<void(Canvas&)> shownDrawing() const;
    /// What the list's redraws draw now: the window's family, the list's level and the quality.
    ListRedrawRequest listRedrawRequest() const;
    void showListFullScreen();
    void showFunctionFullScreen();

    // Parameter sweep (function_window_sweep.cpp).
    void connectSweep();
    QCheckBox* sweepTick(SweepParameter parameter) const;
    void onParameterTicked(SweepParameter parameter);
    void onSliderValueChanged(SweepParameter parameter, int value);
    void onSliderReleased(SweepParameter parameter);
    /// One step of a slider: its value box, the domain check, the properties and the plot.
    void sliderStep(SweepParameter parameter, int value, bool dragging);
    /// Sets a slider's bounds and position from code; a slider whose position changed runs its step once.
    void moveSlider(SweepParameter parameter, std::optional<SliderSetting> range, std::optional<int> value);
    void applySweepUpdate(const SweepUpdatePlan& plan);
    /// Draws a sweep function and fills its properties in the order the plan gives.
    void drawSweep(const FunctionParams& params, int level, int unitsAcross, const SweepProperties& properties,
        bool fast, const AfterDrawing& after);
    SweepUpdateInput readSweepUpdate() const;
    void onMovedAxesClicked();
    void onCanvasClick(QMouseEvent* event);
    void onCanvasMove(QMouseEvent* event);
    void zoomMenu(int style);
    void setDefaultButton(QPushButton* button);
    void setDomainTicked(bool ticked, bool runHandler);
    void clearReadout();
    int tickedScaleOption() const;
    /// Ticks scale option 0..2 as its click does: the list's level, and in multi-function mode the
    /// redrawn list.
    void tickScaleOption(int option);

    // The function list (function_window_list.cpp).
    void connectList();
    void onMultiClicked();
    void enterMultiFunctionMode();
    void leaveMultiFunctionMode();
    /// Status panel 4 and the caption: the frame caption and " : [ vkládání více funkcí ]".
    void showMultiFunctionTitle();
    void insertFunction();
    /// The selected row a dialog opens on, after ending a blink; nothing while the list is redrawn.
    std::optional<std::size_t> rowForDialog();
    void editFunction();
    void showRowProperties();
    void deleteFunction();
    void deleteAllFunctions();
    /// "Překreslit" (`capped`) and "Překreslit graf": the scale the shown rows need, then the redraw.
    void redrawWithFittedScale(bool capped);
    void showAllFunctions(bool shown);
    void onScaleOptionClicked(int option);
    void onGridPressed(int row, int column);
    void onGridReleased(int row, int column);
    void onGridMenuRequested(int row, QPoint globalPosition);
    /// The list's button, menu items and grid as the list, its selection and the busy state allow.
    void updateListCommands();
    std::optional<std::size_t> selectedListRow() const;
    /// Settles the scale a row from a dialog needs; true when it changed the list's level.
    bool takeDialogScale(const FunctionListRow& row);
    /// What the list's plots draw of a row at `level` in `colour`.
    TargetPlotRequest rowPlotRequest(const FunctionListRow& row, int level, Colour colour) const;
    /// Draws one row over the picture at the list's scale on its own domain, in `colour`.
    void plotSingleRow(const FunctionListRow& row, int level, Colour colour);
    /// What a dialog opened on the list needs; sets `ActiveFamily`.
    ListDialogContext listDialogContext();
    void startBlink(std::size_t index);
    void blinkTick();
    /// Ends a blink at once; `drawFinal` draws the row in its final state (its colour, white if hidden).
    void stopBlink(bool drawFinal);
    void setListRedrawing(bool redrawing);

    FunctionFamily m_family;
    const FamilyTraits& m_traits;
    AppState& m_state;
    ShellServices m_shell;
    MessageService& m_messages;
    QString m_frameCaption;
    WindowSettings m_settings;
    std::function<QDate()> m_today;

    // Window state.
    FunctionParams m_params;
    double m_canvasCentre = 0;
    bool m_propertiesTabValid = false;
    /// The plot the canvas shows, until the graph is cleared.
    std::optional<PlotRequest> m_shownPlot;
    /// The drawing state and colours the shown plot was drawn with, so a released picture comes back the same.
    GraphState m_shownGraph;
    GraphColors m_shownColours {};
    double m_readoutMultiplier = 1;
    bool m_unloaded = false;
    bool m_menuBarEmbedded = true;
    QPointer<QMdiSubWindow> m_subWindow;
    bool m_isCurrentChild = false;
    bool m_followsArea = false;
    /// The first show puts the focus into the first parameter box.
    bool m_focusPlaced = false;
    EquationFormatter m_formatter;
    WindowOutputHooks m_outputHooks;

    // Controls.
    QMenuBar* m_menuBar = nullptr;
    QTabBar* m_tabs = nullptr;
    QTabBar* m_listTabs = nullptr;
    /// The panels of the tabs, in the tabs' order.
    std::array<QGroupBox*, 2> m_panels {};
    ParametersPanel* m_parameters = nullptr;
    /// The controls that show the property slots, looked up on the first write.
    std::optional<PropertySlotTarget> m_slotTarget;
    /// The plain equation of the last plot; `rov` shows it once the drawing's follow-up knows its form.
    QString m_plottedEquation;
    PropertiesPanel* m_properties = nullptr;
    FunctionListPanel* m_listPanel = nullptr;
    QCheckBox* m_multi = nullptr;
    QWidget* m_multiBackground = nullptr;
    QCheckBox* m_movedAxes = nullptr;
    GraphCanvas* m_canvas = nullptr;
    QWidget* m_marker = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QTimer* m_blinkTimer = nullptr;
    NumberBoxFilter* m_typing = nullptr;
    QHash<int, QLineEdit*> m_boxes;

    // Menus and their items.
    QMenu* m_fileMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_graphMenu = nullptr;
    QMenu* m_fxMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_graphPlus = nullptr;
    QAction* m_graphMinus = nullptr;
    QAction* m_graphClear = nullptr;
    QAction* m_graphRedraw = nullptr;
    QAction* m_viewToolbar = nullptr;
    QAction* m_viewStatusBar = nullptr;
    QAction* m_addFxItem = nullptr;
    /// The list's items, in the menu's order: add, edit, delete, delete all, redraw, show all, show none,
    /// properties.
    std::array<QAction*, 8> m_listActions {};

    // The list's state.
    /// The row that blinks, copied when the blink started, with its scale, the count and the phase.
    struct Blink {
        FunctionListRow row;
        int level = 1;
        int counter = 1;
        bool colouredPhase = true;
    };
    std::optional<Blink> m_blink;
    bool m_listRedrawing = false;
    QPointer<QWidget> m_focusBeforeRedraw;
    /// The insert command found the list full and said so; the button waits for a free row.
    bool m_listFullShown = false;
    /// The scale level the last confirmed dialog chose for its row, until the row is drawn.
    std::optional<int> m_dialogScale;
};

} // namespace plotvik
