// Building the controls and menus of a function window. Every control gets the name readers know it by;
// what differs between the families comes from the family table and the family's traits.

#include "commands/domain_check_command.h"
#include "model/family_table.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/number_box_filter.h"
#include "ui/function_window/panel_controls.h"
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
    constexpr double kTreeHeight = 1095;
    constexpr double kSliderWidth = 2295;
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
    buildPropertiesPanel();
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

void FunctionWindow::buildPropertiesPanel()
{
    auto* panel = new QGroupBox(windowText(texts::propertiesPanel), this);
    panel->setObjectName(QStringLiteral("picFrame_1"));
    m_panels[1] = panel;
    auto* layout = new QVBoxLayout(panel);
    tighten(layout);

    m_tree = new QTreeWidget(panel);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setFixedHeight(toPixels(kTreeHeight));
    for (const char* caption : { texts::treeSweep, texts::treeRange, texts::treeProperties })
        m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList { windowText(caption) }));
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { onTreeClicked(); });
    layout->addWidget(m_tree);

    m_propertyFrames[0] = buildSweepFrame();
    m_propertyFrames[1] = buildRangeFrame();
    m_propertyFrames[2] = buildPropertiesFrame();
    for (QWidget* frame : m_propertyFrames)
        layout->addWidget(frame);
    m_propertyFrames[1]->hide();
    m_propertyFrames[2]->hide();
    layout->addStretch(1);
}

QWidget* FunctionWindow::buildSweepFrame()
{
    auto* frame = new QGroupBox(windowText(texts::sweepFrame));
    frame->setObjectName(QStringLiteral("fraProperties_0"));
    auto* layout = new QGridLayout(frame);
    tighten(layout);

    struct SweepRow {
        const char* tick;
        const char* caption;
        WindowBox min;
        WindowBox max;
        const char* slider;
        const char* labelName;
        WindowBox value;
    };
    static constexpr std::array<SweepRow, 4> kRows { {
        { "chkParA_0", texts::sweepA, WindowBox::SweepMinA, WindowBox::SweepMaxA, "FlatScrollBar1", "par_5",
            WindowBox::SweepValueA },
        { "chkParB_0", texts::sweepB, WindowBox::SweepMinB, WindowBox::SweepMaxB, "FlatScrollBar2", "par_4",
            WindowBox::SweepValueB },
        { "chkParC_0", texts::sweepC, WindowBox::SweepMinC, WindowBox::SweepMaxC, "FlatScrollBar3", "par_3",
            WindowBox::SweepValueC },
        { "chkParD_0", texts::sweepD, WindowBox::SweepMinD, WindowBox::SweepMaxD, "FlatScrollBar4", "par_2",
            WindowBox::SweepValueD },
    } };
    static constexpr std::array<const char*, 4> kLabels { texts::parameterA, texts::parameterB, texts::parameterC,
        texts::parameterD };
    // The fourth row belongs to the family with a D only.
    const std::size_t rows = usesD(m_family) ? 4 : 3;
    int line = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const SweepRow& row = kRows[i];
        auto* tick = new QCheckBox(windowText(row.caption), frame);
        tick->setObjectName(QString::fromLatin1(row.tick));
        tick->setEnabled(usesParameter(m_family, i));
        m_sweepTicks[i] = tick;
        layout->addWidget(tick, line, 0, 1, 4);
        ++line;
        layout->addWidget(namedLabel(nullptr, windowText(texts::sweepMin), frame), line, 0);
        QLineEdit* min = addBox(row.min, frame);
        layout->addWidget(min, line, 1);
        layout->addWidget(namedLabel(nullptr, windowText(texts::sweepMax), frame), line, 2);
        QLineEdit* max = addBox(row.max, frame);
        layout->addWidget(max, line, 3);
        ++line;
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(QString::fromLatin1(row.slider));
        slider->setMinimumWidth(toPixels(kSliderWidth) / 2);
        // Until the properties tab sets them, the sliders stand at 0 in the range of the range boxes.
        slider->setRange(-10, 10);
        slider->setValue(0);
        m_sliders[i] = slider;
        layout->addWidget(slider, line, 0, 1, 2);
        layout->addWidget(borderedLabel(row.labelName, windowText(kLabels[i]), frame), line, 2);
        QLineEdit* value = addBox(row.value, frame);
        value->setAlignment(Qt::AlignRight);
        value->setText(QStringLiteral("0"));
        layout->addWidget(value, line, 3);
        ++line;
        min->setText(QString::fromUtf8(QByteArrayView(kDesignEnds.min)));
        max->setText(QString::fromUtf8(QByteArrayView(kDesignEnds.max)));
        for (QWidget* control : std::initializer_list<QWidget*> { min, max, slider, value })
            control->setEnabled(false);
    }
    m_updateButtons[1] = button("cmdUpdateData_1", texts::updateButton, nullptr, frame);
    layout->addWidget(m_updateButtons[1], line, 0, 1, 4, Qt::AlignRight);
    return frame;
}

QWidget* FunctionWindow::buildRangeFrame()
{
    auto* frame = new QGroupBox(windowText(texts::rangeFrame));
    frame->setObjectName(QStringLiteral("fraProperties_1"));
    auto* layout = new QGridLayout(frame);
    tighten(layout);

    using Place = RangeBar::Place;
    const QString minusInfinity = windowText(texts::barMinusInfinity);
    const QString infinity = windowText(texts::barInfinity);
    std::vector<RangeBar*> bars;
    auto* interval = new RangeBar(RangeBar::Shape::Interval, frame);
    interval->setObjectName(QStringLiteral("Picture1"));
    interval->addCaption(Place::LeftPoint, QStringLiteral("lblHFmin"), QStringLiteral("-oo"));
    interval->addCaption(Place::RightPoint, QStringLiteral("lblHFmax"), QStringLiteral("oo"));
    bars.push_back(interval);
    auto* single = new RangeBar(RangeBar::Shape::Single, frame);
    single->setObjectName(QStringLiteral("Picture2"));
    single->addCaption(Place::Centre, QStringLiteral("lblHF2"), QString());
    bars.push_back(single);
    if (m_traits.extraBars == ExtraBars::PowerRays) {
        auto* punctured = new RangeBar(RangeBar::Shape::Punctured, frame);
        punctured->setObjectName(QStringLiteral("Picture3"));
        punctured->addCaption(Place::LeftEnd, QString(), minusInfinity);
        punctured->addCaption(Place::Centre, QStringLiteral("Label1"), windowText(texts::barZero));
        punctured->addCaption(Place::RightEnd, QString(), infinity);
        bars.push_back(punctured);
        auto* rays = new RangeBar(RangeBar::Shape::TwoRays, frame);
        rays->setObjectName(QStringLiteral("Picture4"));
        rays->addCaption(Place::LeftEnd, QString(), minusInfinity);
        rays->addCaption(Place::LeftPoint, QStringLiteral("lblHFmin2"), QString());
        rays->addCaption(Place::RightPoint, QStringLiteral("lblHFmax2"), QString());
        rays->addCaption(Place::RightEnd, QString(), infinity);
        bars.push_back(rays);
    } else if (m_traits.extraBars == ExtraBars::FractionalAxes) {
        auto* axis = new RangeBar(RangeBar::Shape::Punctured, frame);
        axis->setObjectName(QStringLiteral("Picture3"));
        axis->addCaption(Place::LeftEnd, QStringLiteral("Label9"), minusInfinity);
        axis->addCaption(Place::Centre, QStringLiteral("lblZeroPoint"), QString());
        axis->addCaption(Place::RightEnd, QStringLiteral("Label11"), infinity);
        bars.push_back(axis);
        auto* restricted = new RangeBar(RangeBar::Shape::Punctured, frame);
        restricted->setObjectName(QStringLiteral("Picture4"));
        restricted->addCaption(Place::LeftEnd, QStringLiteral("Label13"), minusInfinity);
        restricted->addCaption(Place::Centre, QStringLiteral("lblZeroPoint2"), QString());
        restricted->addCaption(Place::RightEnd, QStringLiteral("Label14"), infinity);
        bars.push_back(restricted);
    }
    // The bars share one place; the analysis shows one of them, the interval bar by default.
    for (RangeBar* bar : bars) {
        layout->addWidget(bar, 0, 0, 1, 2);
        bar->setVisible(bar == interval);
    }

    layout->addWidget(namedLabel("lblDFinfoCaption", windowText(texts::domainInterval), frame), 1, 0);
    m_domainInfo = namedLabel("lblDFinfo", QString(), frame);
    layout->addWidget(m_domainInfo, 1, 1);
    layout->addWidget(namedLabel("lblHFinfoCaption", windowText(texts::rangeInterval), frame), 2, 0);
    m_rangeInfo = namedLabel("lblHFinfo", QString(), frame);
    layout->addWidget(m_rangeInfo, 2, 1);
    for (QLabel* info : { m_domainInfo, m_rangeInfo }) {
        // A two-piece interval is longer than the panel is wide; it wraps instead of being cut off.
        info->setWordWrap(true);
        info->setMouseTracking(true);
        info->installEventFilter(this);
    }

    m_domainCheckP = new QCheckBox(windowText(texts::domainCheck), frame);
    m_domainCheckP->setObjectName(QStringLiteral("chkDfP"));
    layout->addWidget(m_domainCheckP, 3, 0, 1, 2);
    layout->addWidget(namedLabel(nullptr, windowText(texts::domainMinimum), frame), 4, 0);
    layout->addWidget(addBox(WindowBox::PropertiesDomainMin, frame), 4, 1);
    layout->addWidget(namedLabel(nullptr, windowText(texts::domainMaximum), frame), 5, 0);
    layout->addWidget(addBox(WindowBox::PropertiesDomainMax, frame), 5, 1);
    const auto [designMin, designMax] = designDomainEnds(m_family);
    box(WindowBox::PropertiesDomainMin)->setText(QString::fromStdString(designMin));
    box(WindowBox::PropertiesDomainMax)->setText(QString::fromStdString(designMax));
    box(WindowBox::PropertiesDomainMin)->setEnabled(false);
    box(WindowBox::PropertiesDomainMax)->setEnabled(false);
    m_updateButtons[2] = button("cmdUpdateData_2", texts::updateButton, nullptr, frame);
    layout->addWidget(m_updateButtons[2], 6, 0, 1, 2, Qt::AlignRight);
    return frame;
}

QWidget* FunctionWindow::buildPropertiesFrame()
{
    auto* frame = new QGroupBox(windowText(texts::propertiesFrame));
    frame->setObjectName(QStringLiteral("fraProperties_2"));
    auto* layout = new QGridLayout(frame);
    tighten(layout);
    struct Line {
        const char* captionName;
        const char* caption;
        const char* valueName;
    };
    static constexpr std::array<Line, 7> kLines { {
        { "labekl", texts::slotVertex, "vrchol" },
        { "label", texts::slotDomain, "defobor" },
        { "label2", texts::slotRange, "oborhodnot" },
        { "rostouci", texts::slotIncreasing, "rost" },
        { "kles_0", texts::slotDecreasing, "klesajici" },
        { "lblMinP", texts::slotMinimum, "lblMin" },
        { "lblMaxP", texts::slotMaximum, "lblMax" },
    } };
    int row = 0;
    for (const Line& line : kLines) {
        layout->addWidget(namedLabel(line.captionName, windowText(line.caption), frame), row, 0, Qt::AlignTop);
        QLabel* value = namedLabel(line.valueName, QString(), frame);
        value->setWordWrap(true);
        layout->addWidget(value, row, 1);
        ++row;
    }
    QLabel* summary = namedLabel("vlastnosti", QString(), frame);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary->setFrameShape(QFrame::Box);
    layout->addWidget(summary, row, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return frame;
}

} // namespace plotvik
