#include "ui/function_window/sweep_panel.h"

#include "model/family_table.h"
#include "ui/function_window/window_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace plotvik {

using texts::windowText;

namespace {

    // Design width of a slider in twips; only half of it is used, as a minimum width.
    constexpr double kSliderWidth = 2295;

    // The names and texts of one sweep row, one entry per `SweepParameter` in row order.
    struct SweepRowControls {
        SweepParameter parameter;
        const char* tick;
        const char* caption;
        const char* slider;
        const char* labelName;
        const char* label;
    };
    constexpr std::array<SweepRowControls, kSweepRowCount> kRows { {
        { SweepParameter::A, "chkParA_0", texts::sweepA, "FlatScrollBar1", "par_5", texts::parameterA },
        { SweepParameter::B, "chkParB_0", texts::sweepB, "FlatScrollBar2", "par_4", texts::parameterB },
        { SweepParameter::C, "chkParC_0", texts::sweepC, "FlatScrollBar3", "par_3", texts::parameterC },
        { SweepParameter::D, "chkParD_0", texts::sweepD, "FlatScrollBar4", "par_2", texts::parameterD },
    } };

} // namespace

SweepPanel::SweepPanel(FunctionFamily family, QWidget* parent)
    : QGroupBox(windowText(texts::sweepFrame), parent)
{
    setObjectName(QStringLiteral("fraProperties_0"));
    auto* layout = new QGridLayout(this);
    panel::tighten(layout);

    // The fourth row belongs to the family with a D only.
    const std::size_t rows = usesD(family) ? 4 : 3;
    int line = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const SweepRowControls& row = kRows[i];
        auto* tick = new QCheckBox(windowText(row.caption), this);
        tick->setObjectName(QString::fromLatin1(row.tick));
        // A tick for a parameter the family does not use is built but disabled. Rows past `rows`
        // are never built, so their tick and slider entries stay nullptr.
        tick->setEnabled(usesParameter(family, i));
        m_ticks[i] = tick;
        // The lambda captures the row's parameter by value, so each tick reports its own
        // parameter.
        connect(tick, &QCheckBox::clicked, this, [this, parameter = row.parameter] { emit rowTicked(parameter); });
        layout->addWidget(tick, line, 0, 1, 4);
        ++line;
        layout->addWidget(panel::namedLabel(nullptr, windowText(texts::sweepMin), this), line, 0);
        QLineEdit* min = panel::addBox(sweepMinBox(row.parameter), this, m_boxes);
        layout->addWidget(min, line, 1);
        layout->addWidget(panel::namedLabel(nullptr, windowText(texts::sweepMax), this), line, 2);
        QLineEdit* max = panel::addBox(sweepMaxBox(row.parameter), this, m_boxes);
        layout->addWidget(max, line, 3);
        ++line;
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(row.slider));
        slider->setMinimumWidth(panel::toPixels(*this, kSliderWidth) / 2);
        // Until the properties tab sets them, the sliders stand at 0 in the range of the range boxes.
        slider->setRange(-10, 10);
        slider->setValue(0);
        m_sliders[i] = slider;
        layout->addWidget(slider, line, 0, 1, 2);
        layout->addWidget(panel::borderedLabel(row.labelName, windowText(row.label), this), line, 2);
        QLineEdit* value = panel::addBox(sweepValueBox(row.parameter), this, m_boxes);
        value->setAlignment(Qt::AlignRight);
        value->setText(QStringLiteral("0"));
        layout->addWidget(value, line, 3);
        ++line;
        // Both range boxes start with the design ends shared by every row.
        min->setText(QString::fromUtf8(QByteArrayView(kDesignEnds.min)));
        max->setText(QString::fromUtf8(QByteArrayView(kDesignEnds.max)));
        for (QWidget* control : std::initializer_list<QWidget*> { min, max, slider, value })
            control->setEnabled(false);
    }
    // `line` now points just past the last row's three lines.
    m_update = panel::button("cmdUpdateData_1", texts::updateButton, nullptr, this);
    layout->addWidget(m_update, line, 0, 1, 4, Qt::AlignRight);
}

} // namespace plotvik
