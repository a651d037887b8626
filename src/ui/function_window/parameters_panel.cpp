/*
 * Builds the parameters tab from top to bottom in one vertical layout: a grid of labelled
 * parameter boxes, the framed equation line, the draw and clear buttons, the restriction group,
 * the definition button and the animated strip. The constructor fixes that order, and each helper
 * appends its block to the same layout. Boxes from the parameter grid and then from the
 * restriction rows are recorded in `m_boxes` in that order, and the window reads them through
 * `boxes()`. Button clicks and the restriction tick are re-emitted as the panel's own signals; the
 * panel holds no reaction to them.
 */
#include "ui/function_window/parameters_panel.h"

#include "model/family_table.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/window_texts.h"
#include "ui/widgets/drawing_strip.h"
#include "ui/widgets/equation_box.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotvik {

using texts::windowText;

namespace {

    /// Sizes of the design in twips.
    constexpr double kEquationWidth = 2415;
    // Design sizes, turned into pixels by `panel::toPixels` at construction: the equation line
    // gets a fixed height but only a minimum width, so it can still widen with the frame.
    constexpr double kEquationHeight = 375;
    constexpr double kStripWidth = 4455;
    constexpr double kStripHeight = 735;

} // namespace

ParametersPanel::ParametersPanel(
    FunctionFamily family, const FamilyTraits& traits, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(QStringLiteral("picFrame_0"));
    auto* layout = new QVBoxLayout(this);
    panel::tighten(layout);
    addParameterRows(layout, family, traits);
    addEquationLine(layout);

    auto* buttons = new QHBoxLayout;
    // The draw button is kept as a member because `drawButton()` hands it out; the clear button is
    // only needed long enough to connect it.
    m_draw = panel::button("Command2", texts::drawButton, texts::drawButtonTip, this);
    QPushButton* clear = panel::button("Command4", texts::clearButton, texts::clearButtonTip, this);
    buttons->addWidget(m_draw);
    buttons->addWidget(clear);
    layout->addLayout(buttons);
    // Clicks are forwarded signal to signal, so the window connects to the panel and never to the
    // buttons themselves.
    connect(m_draw, &QPushButton::clicked, this, &ParametersPanel::drawClicked);
    connect(clear, &QPushButton::clicked, this, &ParametersPanel::clearClicked);

    addDomain(layout, family);

    QPushButton* definition = panel::button("cmdDef", texts::definitionButton, texts::definitionButtonTip, this);
    connect(definition, &QPushButton::clicked, this, &ParametersPanel::definitionClicked);
    // AlignLeft keeps the button at its own width instead of stretching it across the tab.
    layout->addWidget(definition, 0, Qt::AlignLeft);
    // The stretch takes up any spare height above the strip, so the strip added next sits at the
    // bottom of the tab.
    layout->addStretch(1);

    m_strip = new DrawingStrip(this);
    m_strip->setObjectName(QStringLiteral("AniGIF1"));
    m_strip->setFixedSize(panel::toPixels(*this, kStripWidth), panel::toPixels(*this, kStripHeight));
    layout->addWidget(m_strip, 0, Qt::AlignHCenter);
}

// Walks `traits.parameters` by index. An empty entry is skipped and takes no grid row, but the
// index `i` still reaches `usesParameter`, so it stays aligned with the family's parameters. For
// example, entries {A, empty, C} fill grid rows 0 and 1, which are checked with indexes 0 and 2. A
// parameter the family does not use still gets its label and box, only disabled.
void ParametersPanel::addParameterRows(QVBoxLayout* layout, FunctionFamily family, const FamilyTraits& traits)
{
    auto* parameters = new QGridLayout;
    parameters->setSpacing(panel::kTightSpacing);
    int row = 0;
    for (std::size_t i = 0; i < traits.parameters.size(); ++i) {
        const std::optional<ParameterBox>& parameter = traits.parameters[i];
        if (!parameter)
            continue;
        QLabel* label = panel::borderedLabel(parameter->labelName, windowText(parameter->label), this);
        QLineEdit* edit = panel::addBox(parameter->box, this, m_boxes);
        edit->setAlignment(Qt::AlignRight);
        label->setEnabled(usesParameter(family, i));
        edit->setEnabled(usesParameter(family, i));
        parameters->addWidget(label, row, 0);
        parameters->addWidget(edit, row, 1);
        ++row;
    }
    layout->addLayout(parameters);
}

// Wraps the equation box in a boxed frame with 1-pixel margins, so the border sits just outside
// the box.
void ParametersPanel::addEquationLine(QVBoxLayout* layout)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    m_equation = new EquationBox(frame);
    m_equation->setObjectName(QStringLiteral("rov"));
    m_equation->setFixedHeight(panel::toPixels(*this, kEquationHeight));
    m_equation->setMinimumWidth(panel::toPixels(*this, kEquationWidth));
    frameLayout->addWidget(m_equation);
    layout->addWidget(frame);
}

// Puts the tick box in row 0 across both columns and the two end rows from row 1. Nothing here
// links the tick to the end boxes: clicking it only emits `domainClicked`, and enabling the ends
// is left to the receiver.
void ParametersPanel::addDomain(QVBoxLayout* layout, FunctionFamily family)
{
    auto* domain = new QGroupBox(windowText(texts::domainFrame), this);
    domain->setObjectName(QStringLiteral("fraDF"));
    auto* domainLayout = new QGridLayout(domain);
    panel::tighten(domainLayout);
    m_domainTick = new QCheckBox(windowText(texts::domainCheck), domain);
    m_domainTick->setObjectName(QStringLiteral("chkDF"));
    domainLayout->addWidget(m_domainTick, 0, 0, 1, 2);
    // These ends are appended to `m_boxes` after the parameter boxes.
    panel::addDomainRows(domainLayout, 1, family, { WindowBox::DomainMin, WindowBox::DomainMax }, domain, m_boxes);
    connect(m_domainTick, &QCheckBox::clicked, this, &ParametersPanel::domainClicked);
    layout->addWidget(domain);
}

} // namespace plotvik
