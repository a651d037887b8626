// Building the controls and menus of a function window. Every control gets the name readers know it by;
// what differs between the families comes from the family table and the family's traits.

#include "commands/domain_check_command.h"
#include "model/family_table.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/number_box_filter.h"
#include "ui/function_window/panel_controls.h"
#include "ui/function_window/properties_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/shell.h"
#include "ui/widgets/drawing_strip.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/range_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace plotvik {

using panel::borderedLabel;
using panel::button;
using panel::namedLabel;
using panel::tighten;
using texts::windowText;

namespace {

    /// Sizes of the design in twips.
    constexpr double kEquationWidth = 2415;
    constexpr double kEquationHeight = 375;
    constexpr double kStripWidth = 4455;
    constexpr double kStripHeight = 735;
    constexpr double kMarkerSide = 50;

} // namespace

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
    buildParametersPanel();
    m_properties = new PropertiesPanel(m_family, m_traits, this);
    m_panels[1] = m_properties;
    addBoxes(m_properties->boxes());
    connect(m_properties, &PropertiesPanel::nodeClicked, this, [this] { onTreeClicked(); });
    m_listPanel = new FunctionListPanel(m_family, this);

    m_multiBackground = new QFrame(this);
    m_multiBackground->setObjectName(QStringLiteral("Shape2"));
    m_multiBackground->setAutoFillBackground(true);
    m_multiBackground->setBackgroundRole(QPalette::Button);
    m_multi = new QCheckBox(windowText(texts::multiCheck), this);
    m_multi->setObjectName(QStringLiteral("chkMulti"));
    // Multi-function mode arrives with the function list; until then the box shows its design state only.
    m_multi->setEnabled(false);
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
    m_marker = new QFrame(m_canvas);
    m_marker->setObjectName(QStringLiteral("Bod"));
    m_marker->setAutoFillBackground(true);
    m_marker->setBackgroundRole(QPalette::WindowText);
    m_marker->hide();

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("tmrHighlight"));
    m_blinkTimer->setInterval(m_traits.blinkMilliseconds);
    // The list keeps its commands' state itself when it changes; the timer stays for the blink only.
    m_listTimer = new QTimer(this);
    m_listTimer->setObjectName(QStringLiteral("Timer1"));
    m_listTimer->setInterval(kListTimerMilliseconds);

    attachTypingRules();
}

void FunctionWindow::buildParametersPanel()
{
    auto* panel = new QGroupBox(m_frameCaption, this);
    panel->setObjectName(QStringLiteral("picFrame_0"));
    m_panels[0] = panel;
    auto* layout = new QVBoxLayout(panel);
    tighten(layout);

    auto* parameters = new QGridLayout;
    parameters->setSpacing(panel::kTightSpacing);
    int row = 0;
    for (std::size_t i = 0; i < m_traits.parameters.size(); ++i) {
        const std::optional<ParameterBox>& parameter = m_traits.parameters[i];
        if (!parameter)
            continue;
        QLabel* label = borderedLabel(parameter->labelName, windowText(parameter->label), panel);
        QLineEdit* edit = addBox(parameter->box, panel);
        edit->setAlignment(Qt::AlignRight);
        label->setEnabled(usesParameter(m_family, i));
        edit->setEnabled(usesParameter(m_family, i));
        parameters->addWidget(label, row, 0);
        parameters->addWidget(edit, row, 1);
        ++row;
    }
    layout->addLayout(parameters);

    auto* frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    m_equation = new EquationBox(frame);
    m_equation->setObjectName(QStringLiteral("rov"));
    m_equation->setFixedHeight(toPixels(kEquationHeight));
    m_equation->setMinimumWidth(toPixels(kEquationWidth));
    frameLayout->addWidget(m_equation);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    m_draw = button("Command2", texts::drawButton, texts::drawButtonTip, panel);
    m_clear = button("Command4", texts::clearButton, texts::clearButtonTip, panel);
    buttons->addWidget(m_draw);
    buttons->addWidget(m_clear);
    layout->addLayout(buttons);
    connect(m_draw, &QPushButton::clicked, this, [this] { drawCommand(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { clearGraph(); });

    auto* domain = new QGroupBox(windowText(texts::domainFrame), panel);
    domain->setObjectName(QStringLiteral("fraDF"));
    auto* domainLayout = new QGridLayout(domain);
    tighten(domainLayout);
    m_domainCheck = new QCheckBox(windowText(texts::domainCheck), domain);
    m_domainCheck->setObjectName(QStringLiteral("chkDF"));
    domainLayout->addWidget(m_domainCheck, 0, 0, 1, 2);
    domainLayout->addWidget(namedLabel(nullptr, windowText(texts::domainMinimum), domain), 1, 0);
    domainLayout->addWidget(addBox(WindowBox::DomainMin, domain), 1, 1);
    domainLayout->addWidget(namedLabel(nullptr, windowText(texts::domainMaximum), domain), 2, 0);
    domainLayout->addWidget(addBox(WindowBox::DomainMax, domain), 2, 1);
    const auto [designMin, designMax] = designDomainEnds(m_family);
    box(WindowBox::DomainMin)->setText(QString::fromStdString(designMin));
    box(WindowBox::DomainMax)->setText(QString::fromStdString(designMax));
    box(WindowBox::DomainMin)->setEnabled(false);
    box(WindowBox::DomainMax)->setEnabled(false);
    connect(m_domainCheck, &QCheckBox::clicked, this, [this] { onDomainTicked(); });
    layout->addWidget(domain);

    m_definition = button("cmdDef", texts::definitionButton, texts::definitionButtonTip, panel);
    // The definition cards arrive with the launcher; until then the button shows its design state.
    m_definition->setEnabled(false);
    connect(m_definition, &QPushButton::clicked, this, [this] { emit definitionRequested(m_family); });
    layout->addWidget(m_definition, 0, Qt::AlignLeft);
    layout->addStretch(1);

    m_strip = new DrawingStrip(panel);
    m_strip->setObjectName(QStringLiteral("AniGIF1"));
    m_strip->setFixedSize(toPixels(kStripWidth), toPixels(kStripHeight));
    layout->addWidget(m_strip, 0, Qt::AlignHCenter);
}

} // namespace plotvik
