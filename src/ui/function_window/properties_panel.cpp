/*
 * Builds the properties tab: a three-node tree above three frames (sweep, value range,
 * properties), where only the frame of the selected node is meant to be visible. The constructor
 * shows the sweep frame and hides the other two. `showNode` switches frames and marks the node in
 * bold without the tree reporting the change. The range frame stacks the family's value bars in
 * one grid cell and holds two info labels that show their whole text as a tooltip, plus its own
 * restriction tick, end boxes and update button. Labels and bars the analysis writes get fixed
 * object names and are found elsewhere by those names. Tree clicks, both update buttons and the
 * tick are forwarded as signals.
 */
#include "ui/function_window/properties_panel.h"

#include "ui/function_window/family_traits.h"
#include "ui/function_window/sweep_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/widgets/range_bar.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace plotvik {

using texts::windowText;

namespace {

    // Fixed tree height in twips, enough for its three nodes.
    constexpr double kTreeHeight = 1095;

    /// The value-range bars of a family, the interval bar `Picture1` first. They share one place; the
    /// analysis shows one of them.
    std::vector<RangeBar*> rangeBars(ExtraBars extra, QWidget* frame)
    {
        using Place = RangeBar::Place;
        // Shared end captions for the extra bars. The interval bar gets its own literal ends under
        // names the analysis can overwrite.
        const QString minusInfinity = windowText(texts::barMinusInfinity);
        const QString infinity = windowText(texts::barInfinity);
        auto* interval = new RangeBar(RangeBar::Shape::Interval, frame);
        interval->setObjectName(QStringLiteral("Picture1"));
        interval->addCaption(Place::LeftPoint, QStringLiteral("lblHFmin"), QStringLiteral("-oo"));
        interval->addCaption(Place::RightPoint, QStringLiteral("lblHFmax"), QStringLiteral("oo"));
        auto* single = new RangeBar(RangeBar::Shape::Single, frame);
        single->setObjectName(QStringLiteral("Picture2"));
        single->addCaption(Place::Centre, QStringLiteral("lblHF2"), QString());
        // Power families add a punctured bar with a fixed zero hole and a two-ray bar. Captions
        // with an empty name cannot be found by name, so they keep the text set here.
        if (extra == ExtraBars::PowerRays) {
            auto* punctured = new RangeBar(RangeBar::Shape::Punctured, frame);
            punctured->setObjectName(QStringLiteral("Picture3"));
            punctured->addCaption(Place::LeftEnd, QString(), minusInfinity);
            punctured->addCaption(Place::Centre, QStringLiteral("Label1"), windowText(texts::barZero));
            punctured->addCaption(Place::RightEnd, QString(), infinity);
            auto* rays = new RangeBar(RangeBar::Shape::TwoRays, frame);
            rays->setObjectName(QStringLiteral("Picture4"));
            rays->addCaption(Place::LeftEnd, QString(), minusInfinity);
            rays->addCaption(Place::LeftPoint, QStringLiteral("lblHFmin2"), QString());
            rays->addCaption(Place::RightPoint, QStringLiteral("lblHFmax2"), QString());
            rays->addCaption(Place::RightEnd, QString(), infinity);
            return { interval, single, punctured, rays };
        }
        // For fractional families the hole caption `lblZeroPoint` starts empty and is named, so
        // the analysis can write the pole's value into it.
        if (extra == ExtraBars::FractionalAxes) {
            auto* axis = new RangeBar(RangeBar::Shape::Punctured, frame);
            axis->setObjectName(QStringLiteral("Picture3"));
            axis->addCaption(Place::LeftEnd, QStringLiteral("Label9"), minusInfinity);
            axis->addCaption(Place::Centre, QStringLiteral("lblZeroPoint"), QString());
            axis->addCaption(Place::RightEnd, QStringLiteral("Label11"), infinity);
            // On a restricted domain around the pole the values form two rays, one on each side of y0.
            auto* restricted = new RangeBar(RangeBar::Shape::TwoRays, frame);
            restricted->setObjectName(QStringLiteral("Picture4"));
            restricted->addCaption(Place::LeftEnd, QStringLiteral("Label13"), minusInfinity);
            restricted->addCaption(Place::LeftPoint, QStringLiteral("lblHFmin2"), QString());
            restricted->addCaption(Place::RightPoint, QStringLiteral("lblHFmax2"), QString());
            restricted->addCaption(Place::RightEnd, QStringLiteral("Label14"), infinity);
            return { interval, single, axis, restricted };
        }
        // Every other family has only the interval bar and the single-value bar. The order
        // `Picture1`, `Picture2`, … is the order of the returned vector.
        return { interval, single };
    }

} // namespace

PropertiesPanel::PropertiesPanel(FunctionFamily family, const FamilyTraits& traits, QWidget* parent)
    : QGroupBox(windowText(texts::propertiesPanel), parent)
{
    setObjectName(QStringLiteral("picFrame_1"));
    auto* layout = new QVBoxLayout(this);
    panel::tighten(layout);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setFixedHeight(panel::toPixels(*this, kTreeHeight));
    // The nodes are added in the order of `m_frames` (0 sweep, 1 range, 2 properties);
    // `currentNode` and `showNode` depend on a node's index matching its frame's index.
    for (const char* caption : { texts::treeSweep, texts::treeRange, texts::treeProperties })
        m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList { windowText(caption) }));
    connect(m_tree, &QTreeWidget::itemClicked, this, &PropertiesPanel::nodeClicked);
    layout->addWidget(m_tree);

    // The sweep is also kept as its own member, because `boxes()` and `updateButton(0)` reach it
    // directly.
    m_sweep = new SweepPanel(family, this);
    m_frames[0] = m_sweep;
    m_frames[1] = buildRangeFrame(family, traits);
    m_frames[2] = buildPropertiesFrame();
    for (QWidget* frame : m_frames)
        layout->addWidget(frame);
    // Only the sweep frame starts visible.
    m_frames[1]->hide();
    m_frames[2]->hide();
    layout->addStretch(1);

    // Both update buttons feed the same `updateRequested`, and the signal does not say which
    // button was pressed. `m_rangeUpdate` and `m_domainTick` are created in `buildRangeFrame`, so
    // these connects must stay after it.
    connect(m_sweep->updateButton(), &QPushButton::clicked, this, &PropertiesPanel::updateRequested);
    connect(m_rangeUpdate, &QPushButton::clicked, this, &PropertiesPanel::updateRequested);
    connect(m_domainTick, &QCheckBox::clicked, this, &PropertiesPanel::domainClicked);
}

QWidget* PropertiesPanel::buildRangeFrame(FunctionFamily family, const FamilyTraits& traits)
{
    auto* frame = new QGroupBox(windowText(texts::rangeFrame), this);
    frame->setObjectName(QStringLiteral("fraProperties_1"));
    auto* layout = new QGridLayout(frame);
    panel::tighten(layout);

    // All the bars share grid row 0 across both columns. Only the front one, the interval bar,
    // starts visible; the others are shown by the analysis in its place.
    const std::vector<RangeBar*> bars = rangeBars(traits.extraBars, frame);
    // The interval bar is shown by default.
    for (RangeBar* bar : bars) {
        layout->addWidget(bar, 0, 0, 1, 2);
        bar->setVisible(bar == bars.front());
    }

    layout->addWidget(panel::namedLabel("lblDFinfoCaption", windowText(texts::domainInterval), frame), 1, 0);
    m_domainInfo = panel::namedLabel("lblDFinfo", QString(), frame);
    layout->addWidget(m_domainInfo, 1, 1);
    layout->addWidget(panel::namedLabel("lblHFinfoCaption", windowText(texts::rangeInterval), frame), 2, 0);
    m_rangeInfo = panel::namedLabel("lblHFinfo", QString(), frame);
    layout->addWidget(m_rangeInfo, 2, 1);
    // Mouse tracking makes MouseMove arrive without a button held, and the filter routes those
    // events to this panel's `eventFilter`, which refreshes the tooltip.
    for (QLabel* info : { m_domainInfo, m_rangeInfo }) {
        // A two-piece interval is longer than the panel is wide; it wraps instead of being cut off, and
        // the pointer over it shows it whole.
        info->setWordWrap(true);
        info->setMouseTracking(true);
        info->installEventFilter(this);
    }

    m_domainTick = new QCheckBox(windowText(texts::domainCheck), frame);
    m_domainTick->setObjectName(QStringLiteral("chkDfP"));
    layout->addWidget(m_domainTick, 3, 0, 1, 2);
    // `addDomainRows` fills rows 4 and 5, so the update button goes in row 6. These ends go into
    // `m_domainBoxes`, kept apart from the sweep's boxes.
    panel::addDomainRows(
        layout, 4, family, { WindowBox::PropertiesDomainMin, WindowBox::PropertiesDomainMax }, frame, m_domainBoxes);
    // No tooltip for this update button.
    m_rangeUpdate = panel::button("cmdUpdateData_2", texts::updateButton, nullptr, frame);
    layout->addWidget(m_rangeUpdate, 6, 0, 1, 2, Qt::AlignRight);
    return frame;
}

// Builds seven caption/value rows plus a boxed summary. Captions are aligned to the top so they
// stay level with the first line of a wrapped value.
QWidget* PropertiesPanel::buildPropertiesFrame()
{
    auto* frame = new QGroupBox(windowText(texts::propertiesFrame), this);
    frame->setObjectName(QStringLiteral("fraProperties_2"));
    auto* layout = new QGridLayout(frame);
    panel::tighten(layout);
    struct Line {
        const char* captionName;
        const char* caption;
        const char* valueName;
    };
    // Rows are placed by this order and found elsewhere by name. The caption names `labekl`,
    // `lblMinP` and `lblMaxP` are property slots too, so the analysis can rewrite those captions
    // as well as the values.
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
        layout->addWidget(panel::namedLabel(line.captionName, windowText(line.caption), frame), row, 0, Qt::AlignTop);
        QLabel* value = panel::namedLabel(line.valueName, QString(), frame);
        value->setWordWrap(true);
        layout->addWidget(value, row, 1);
        ++row;
    }
    // The summary spans both columns in row 7, centred by default; a slot target may switch it to
    // left-aligned.
    QLabel* summary = panel::namedLabel("vlastnosti", QString(), frame);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary->setFrameShape(QFrame::Box);
    layout->addWidget(summary, row, 0, 1, 2);
    // Extra width goes to the value column, so the captions keep their natural width.
    layout->setColumnStretch(1, 1);
    return frame;
}

// Builds a new vector on each call: the sweep's boxes first, then this tab's restriction ends.
PanelBoxes PropertiesPanel::boxes() const
{
    PanelBoxes all = m_sweep->boxes();
    all.insert(all.end(), m_domainBoxes.begin(), m_domainBoxes.end());
    return all;
}

// With no current item the lookup finds nothing and returns -1.
int PropertiesPanel::currentNode() const { return m_tree->indexOfTopLevelItem(m_tree->currentItem()); }

// Node indexes 0 to 2 are valid. Each frame is shown only if its index equals `node`, and its tree
// item is bolded to match, so any other value hides all three frames.
void PropertiesPanel::showNode(int node)
{
    for (int i = 0; i < static_cast<int>(m_frames.size()); ++i) {
        const bool selected = i == node;
        m_frames[static_cast<std::size_t>(i)]->setVisible(selected);
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        QFont font = item->font(0);
        font.setBold(selected);
        item->setFont(0, font);
    }
    // The tree's signals are blocked while its current item moves, so selecting a node from code
    // does not look like a user choice.
    const QSignalBlocker blocker(m_tree);
    m_tree->setCurrentItem(m_tree->topLevelItem(node));
}

// Node 2 (properties) and any other index have no update button and give nullptr.
QPushButton* PropertiesPanel::updateButton(int node) const
{
    if (node == 0)
        return m_sweep->updateButton();
    return node == 1 ? m_rangeUpdate : nullptr;
}

void PropertiesPanel::setDomainInfo(const QString& text) { m_domainInfo->setText(text); }

// On Enter or MouseMove over either info label, the tooltip is set to the label's current text, so
// it follows later text changes. The event is always passed on and never consumed.
bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_domainInfo || watched == m_rangeInfo)
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        auto* label = static_cast<QLabel*>(watched);
        label->setToolTip(label->text());
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace plotvik
