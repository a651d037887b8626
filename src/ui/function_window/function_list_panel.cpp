/*
 * Builds the list panel of a function window: a read-only grid over a FunctionListModel, four
 * action buttons, a progress bar, a status label and three scale options. The panel does not act
 * on clicks itself. It turns button clicks, scale-option clicks, selection changes and mouse
 * events on the grid into its own signals for the window to handle. The grid, redraw and both
 * delete buttons start disabled and the panel starts hidden, so the window must enable and show
 * them.
 */
#include "ui/function_window/function_list_panel.h"

#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/panel_controls.h"
#include "ui/function_window/window_texts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace plotvik {

using texts::windowText;

namespace {

    /// Cells as the grid's style paints them, except that a cell with a background of its own (the colour
    /// cell) keeps it when its row is selected: a frame marks the selection there.
    class ListCellDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;

        // A cell whose background role holds no colour is painted the standard way. The colour
        // cell is only filled, so no text is drawn there; its model text is empty anyway.
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            const QVariant background = index.data(Qt::BackgroundRole);
            if (!background.canConvert<QColor>()) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            painter->fillRect(option.rect, background.value<QColor>());
            if (option.state & QStyle::State_Selected) {
                painter->setPen(option.palette.color(QPalette::Highlight));
                // A one-pixel outline in the highlight colour marks the selection. The rectangle
                // is shrunk by one pixel on the right and bottom so the outline stays inside the
                // cell.
                painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
        }
    };

    // Height of the progress bar in twips.
    constexpr double kProgressHeight = 135;
    /// The grid's rows are 250 twips high.
    constexpr double kRowHeight = 250;
    /// Room for a cell's margins beside the blanks of its format.
    constexpr int kCellPadding = 6;

} // namespace

FunctionListPanel::FunctionListPanel(FunctionFamily family, QWidget* parent)
    : QGroupBox(windowText(texts::listPanel), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(this);
    panel::tighten(layout);
    // The model is a child of the panel and lives as long as it does. It is made before buildGrid,
    // which hands it to the grid.
    m_model = new FunctionListModel(family, this);
    buildGrid(layout);
    addButtons(layout);
    addFoot(layout, family);
    hide();
}

void FunctionListPanel::buildGrid(QVBoxLayout* layout)
{
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Fgrid"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    // 250 twips converted to pixels, with a floor of 12 pixels so a small conversion still leaves
    // usable rows.
    m_grid->verticalHeader()->setDefaultSectionSize(std::max(12, panel::toPixels(*this, kRowHeight)));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is read-only and selects one whole row at a time.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new ListCellDelegate(m_grid));
    const QFontMetrics metrics(m_grid->font());
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_grid->setColumnWidth(column, metrics.horizontalAdvance(m_model->columnFormat(column)) + kCellPadding);
    // Stays disabled until the window enables it.
    m_grid->setEnabled(false);
    // The panel sees the viewport's mouse events before the grid does; see eventFilter.
    m_grid->viewport()->installEventFilter(this);
    connect(
        m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit selectionChanged(); });
    // A model reset also counts as a selection change for listeners, since any rows they had
    // selected are gone.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { emit selectionChanged(); });
    layout->addWidget(m_grid, 1);
}

void FunctionListPanel::addButtons(QVBoxLayout* layout)
{
    auto* buttons = new QGridLayout;
    m_insert = panel::button("cmdinsertfx", texts::insertButton, texts::insertButtonTip, this);
    m_redraw = panel::button("Prekre", texts::redrawButton, texts::redrawButtonTip, this);
    m_delete = panel::button("cmddelFX", texts::deleteButton, texts::deleteButtonTip, this);
    m_deleteAll = panel::button("cmddeleteall", texts::deleteAllButton, texts::deleteAllButtonTip, this);
    for (QPushButton* disabled : { m_redraw, m_delete, m_deleteAll })
        disabled->setEnabled(false);
    connect(m_insert, &QPushButton::clicked, this, &FunctionListPanel::insertClicked);
    connect(m_redraw, &QPushButton::clicked, this, &FunctionListPanel::redrawClicked);
    connect(m_delete, &QPushButton::clicked, this, &FunctionListPanel::deleteClicked);
    connect(m_deleteAll, &QPushButton::clicked, this, &FunctionListPanel::deleteAllClicked);
    // Two by two: insert and redraw on top, delete and delete all below.
    buttons->addWidget(m_insert, 0, 0);
    buttons->addWidget(m_redraw, 0, 1);
    buttons->addWidget(m_delete, 1, 0);
    buttons->addWidget(m_deleteAll, 1, 1);
    layout->addLayout(buttons);
}

void FunctionListPanel::addFoot(QVBoxLayout* layout, FunctionFamily family)
{
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setTextVisible(false);
    // Converted from twips, never below 4 pixels.
    m_progress->setFixedHeight(std::max(4, panel::toPixels(*this, kProgressHeight)));
    m_progress->setValue(0);
    layout->addWidget(m_progress);

    m_status = new QLabel(windowText(texts::listReady), this);
    m_status->setObjectName(QStringLiteral("gridSTATUS"));
    m_status->setFrameShape(QFrame::Box);
    layout->addWidget(m_status);

    // One above the other: side by side the captions do not fit the panel's width.
    auto* options = new QVBoxLayout;
    for (std::size_t i = 0; i < m_scaleOptions.size(); ++i) {
        // Captions come from the family's scale presentation, so the whole and fine scales label
        // the same three options differently.
        auto* option = new QRadioButton(windowText(scalePresentation(family).captions[i]), this);
        option->setObjectName(QStringLiteral("meritko_%1").arg(i));
        m_scaleOptions[i] = option;
        options->addWidget(option);
        const int index = static_cast<int>(i);
        // The lambda carries the option's index. clicked fires on user action but not on
        // setChecked, so tickScaleOption emits nothing.
        connect(option, &QRadioButton::clicked, this, [this, index] { emit scaleOptionClicked(index); });
    }
    // Option 0 is the one ticked at start.
    m_scaleOptions[0]->setChecked(true);
    layout->addLayout(options);
}

void FunctionListPanel::setStatus(const QString& text) { m_status->setText(text); }

QString FunctionListPanel::status() const { return m_status->text(); }

int FunctionListPanel::tickedScaleOption() const
{
    for (std::size_t i = 0; i < m_scaleOptions.size(); ++i) {
        if (m_scaleOptions[i]->isChecked())
            return static_cast<int>(i);
    }
    // Returns -1 when no option is ticked, which is the state tickScaleOption leaves for an
    // out-of-range option.
    return -1;
}

void FunctionListPanel::tickScaleOption(int option)
{
    if (option < 0 || option >= static_cast<int>(m_scaleOptions.size())) {
        // Ticking none takes the exclusive group off for a moment; it would keep one ticked.
        for (QRadioButton* each : m_scaleOptions) {
            each->setAutoExclusive(false);
            each->setChecked(false);
            // Exclusivity is restored at once, so a later user click again leaves exactly one
            // option ticked.
            each->setAutoExclusive(true);
        }
        return;
    }
    m_scaleOptions[static_cast<std::size_t>(option)]->setChecked(true);
}

void FunctionListPanel::setScaleOptionsEnabled(bool enabled)
{
    for (QRadioButton* option : m_scaleOptions)
        option->setEnabled(enabled);
}

std::optional<int> FunctionListPanel::selectedRow() const
{
    const QModelIndex current = m_grid->selectionModel()->currentIndex();
    // A current index can remain after its row's selection has gone, so the row must also be
    // selected for it to count.
    if (!current.isValid() || !m_grid->selectionModel()->isRowSelected(current.row(), {}))
        return std::nullopt;
    return current.row();
}

void FunctionListPanel::selectRow(int row)
{
    // Any out-of-range row, including -1, clears the selection instead.
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->selectionModel()->clear();
        return;
    }
    m_grid->selectRow(row);
    // Scrolls so that a row selected from code is visible.
    m_grid->scrollTo(m_model->index(row, 0));
}

bool FunctionListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid->viewport())
        return QGroupBox::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Other event types go on to the grid untouched.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // The grid's own hit test: it knows the scrolled offset and the rows' heights.
    const int row = m_grid->rowAt(at.y());
    const int column = m_grid->columnAt(at.x());
    // Left-button events are reported and still passed on (false), so the grid's own selection
    // follows the click. A point outside the cells arrives as row or column -1.
    if (mouse->button() == Qt::LeftButton) {
        if (type == QEvent::MouseButtonPress)
            emit gridPressed(row, column);
        else if (type == QEvent::MouseButtonRelease)
            emit gridReleased(row, column);
        else
            emit gridDoubleClicked(row);
    } else if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonRelease) {
        // A right-button release asks for the context menu at the screen position and is consumed,
        // so the grid never sees it. The matching right press still reaches the grid.
        emit gridMenuRequested(row, mouse->globalPosition().toPoint());
        return true;
    }
    return false;
}

} // namespace plotvik
