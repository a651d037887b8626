#include "ui/function_window/function_list_panel.h"

#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/panel_controls.h"
#include "ui/function_window/window_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace plotvik {

using texts::windowText;

namespace {

    constexpr double kProgressHeight = 135;

} // namespace

FunctionListPanel::FunctionListPanel(FunctionFamily family, QWidget* parent)
    : QGroupBox(windowText(texts::listPanel), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(this);
    panel::tighten(layout);

    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("Fgrid"));
    m_model = new FunctionListModel(family, this);
    grid->setModel(m_model);
    grid->verticalHeader()->hide();
    grid->setEnabled(false);
    layout->addWidget(grid, 1);

    addButtons(layout);
    addFoot(layout, family);
    hide();
}

void FunctionListPanel::addButtons(QVBoxLayout* layout)
{
    auto* buttons = new QGridLayout;
    QPushButton* insert = panel::button("cmdinsertfx", texts::insertButton, texts::insertButtonTip, this);
    QPushButton* redraw = panel::button("Prekre", texts::redrawButton, texts::redrawButtonTip, this);
    QPushButton* remove = panel::button("cmddelFX", texts::deleteButton, texts::deleteButtonTip, this);
    QPushButton* removeAll = panel::button("cmddeleteall", texts::deleteAllButton, texts::deleteAllButtonTip, this);
    for (QPushButton* disabled : { redraw, remove, removeAll })
        disabled->setEnabled(false);
    buttons->addWidget(insert, 0, 0);
    buttons->addWidget(redraw, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(removeAll, 1, 1);
    layout->addLayout(buttons);
}

void FunctionListPanel::addFoot(QVBoxLayout* layout, FunctionFamily family)
{
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("ProgressBar"));
    progress->setTextVisible(false);
    progress->setFixedHeight(std::max(4, panel::toPixels(*this, kProgressHeight)));
    progress->setValue(0);
    layout->addWidget(progress);

    m_status = new QLabel(windowText(texts::listReady), this);
    m_status->setObjectName(QStringLiteral("gridSTATUS"));
    m_status->setFrameShape(QFrame::Box);
    layout->addWidget(m_status);

    auto* options = new QHBoxLayout;
    for (std::size_t i = 0; i < m_scaleOptions.size(); ++i) {
        auto* option = new QRadioButton(windowText(scalePresentation(family).captions[i]), this);
        option->setObjectName(QStringLiteral("meritko_%1").arg(i));
        m_scaleOptions[i] = option;
        options->addWidget(option);
    }
    m_scaleOptions[0]->setChecked(true);
    layout->addLayout(options);
}

void FunctionListPanel::setStatus(const QString& text) { m_status->setText(text); }

int FunctionListPanel::tickedScaleOption() const
{
    for (std::size_t i = 0; i < m_scaleOptions.size(); ++i) {
        if (m_scaleOptions[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void FunctionListPanel::tickScaleOption(int option)
{
    if (option < 0 || option >= static_cast<int>(m_scaleOptions.size())) {
        // Ticking none takes the exclusive group off for a moment; it would keep one ticked.
        for (QRadioButton* each : m_scaleOptions) {
            each->setAutoExclusive(false);
            each->setChecked(false);
            each->setAutoExclusive(true);
        }
        return;
    }
    m_scaleOptions[static_cast<std::size_t>(option)]->setChecked(true);
}

} // namespace plotvik
