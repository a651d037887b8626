// Building a function window: its menu bar, tabs, canvas and timers, and the panels it coordinates. Every
// control gets the name readers know it by; what differs between the families comes from the family
// table and the family's traits.

#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/number_box_filter.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/properties_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QFrame>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

namespace plotvik {

using texts::windowText;

void FunctionWindow::buildControls()
{
    setObjectName(QString::fromLatin1(m_traits.windowName));
    setMouseTracking(true);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    buildMenus();

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tbsLinear"));
    m_tabs->addTab(windowText(m_traits.tabCaption));
    m_tabs->setTabToolTip(0, windowText(m_traits.tabTooltip));
    m_tabs->setTabData(0, QStringLiteral("Group1"));
    m_tabs->addTab(windowText(texts::propertiesTab));
    m_tabs->setTabToolTip(1, windowText(m_traits.propertiesTooltip));
    m_tabs->setTabData(1, QStringLiteral("Group2"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);

    m_listTabs = new QTabBar(this);
    m_listTabs->setObjectName(QStringLiteral("TabStrip1"));
    m_listTabs->addTab(windowText(texts::multiTab));
    m_listTabs->setDrawBase(false);
    m_listTabs->hide();

    m_typing = new NumberBoxFilter(this);
    buildPanels();

    m_multiBackground = new QFrame(this);
    m_multiBackground->setObjectName(QStringLiteral("Shape2"));
    m_multiBackground->setAutoFillBackground(true);
    m_multiBackground->setBackgroundRole(QPalette::Button);
    m_multi = new QCheckBox(windowText(texts::multiCheck), this);
    m_multi->setObjectName(QStringLiteral("chkMulti"));
    if (m_traits.movedAxesOption) {
        m_movedAxes = new QCheckBox(windowText(texts::movedAxesCheck), this);
        m_movedAxes->setObjectName(QStringLiteral("chkMovedSymetrals"));
        m_movedAxes->setChecked(true);
        connect(m_movedAxes, &QCheckBox::clicked, this, [this] { onMovedAxesClicked(); });
    }

    m_canvas = new GraphCanvas(this);
    m_canvas->setObjectName(QStringLiteral("graf1"));
    m_canvas->setCursor(Qt::CrossCursor);
    m_canvas->setMouseTracking(true);
    m_canvas->setBackground(0x00FFFFFFu);
    m_canvas->installEventFilter(this);
    m_canvas->setRedraw([this] { restoreCanvas(); });
    m_marker = new QFrame(m_canvas);
    m_marker->setObjectName(QStringLiteral("Bod"));
    m_marker->setAutoFillBackground(true);
    m_marker->setBackgroundRole(QPalette::WindowText);
    m_marker->hide();

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("tmrHighlight"));
    m_blinkTimer->setInterval(m_traits.blinkMilliseconds);
    // The list's commands follow the list, its selection and the busy state when they change (no polling
    // timer); the blink is the only timer of the list.

    attachTypingRules();
    connectList();
}

void FunctionWindow::buildPanels()
{
    m_parameters = new ParametersPanel(m_family, m_traits, m_frameCaption, this);
    addBoxes(m_parameters->boxes());
    connect(m_parameters, &ParametersPanel::drawClicked, this, [this] { drawCommand(); });
    connect(m_parameters, &ParametersPanel::clearClicked, this, [this] { clearGraph(); });
    connect(m_parameters, &ParametersPanel::domainClicked, this, [this] { onDomainTicked(); });
    connect(m_parameters, &ParametersPanel::definitionClicked, this, [this] { emit definitionRequested(m_family); });

    // The sweep's rows, sliders and update buttons are wired with the sweep's commands.
    m_properties = new PropertiesPanel(m_family, m_traits, this);
    addBoxes(m_properties->boxes());
    connect(m_properties, &PropertiesPanel::nodeClicked, this, [this] { onTreeClicked(); });

    m_panels = { m_parameters, m_properties };
    m_listPanel = new FunctionListPanel(m_family, this);
}

} // namespace plotvik
