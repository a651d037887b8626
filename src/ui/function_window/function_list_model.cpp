/*
 * Adapts a FunctionList to Qt's table model so the window's grid can show it. The constructor
 * pairs the family's column-format string, split on "|", with a fixed list of cell contents.
 * Column order comes from that list; captions, widths and centring come from the string. Edits go
 * through the row methods here, which change the list and then send the matching insert, remove,
 * reset or dataChanged signals so views and their selections follow. data() answers only the
 * display, background and alignment roles.
 */
#include "ui/function_window/function_list_model.h"

#include "model/family_table.h"
#include "model/number_text.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/window_texts.h"
#include "ui/widgets/canvas_painting.h"

#include <QPalette>
#include <QStringList>

#include <utility>

namespace plotvik {

using texts::windowText;

namespace {

    /// Alignments travel as int: that is how the views of every Qt 6 read them.
    QVariant alignment(bool centred)
    {
        return static_cast<int>(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }

} // namespace

FunctionListModel::FunctionListModel(FunctionFamily family, QObject* parent)
    : QAbstractTableModel(parent)
{
    // The format string names the columns: separated by "|", a leading "^" centres one, the blanks
    // only widen it.
    QList<Content> contents { Content::Number, Content::Equation, Content::Colour, Content::Shown, Content::A,
        Content::B, Content::C };
    // Only a family that uses D gets this column, matching the extra part that listGridHeader
    // returns for it.
    if (usesD(family))
        contents.push_back(Content::D);
    contents.append({ Content::Domain, Content::Range });
    const QStringList parts = QString::fromUtf8(listGridHeader(family)).split(QLatin1Char('|'));
    // In a release build the loop below stops at the shorter of the two lists, so any contents
    // past the string's parts would get no column.
    Q_ASSERT(parts.size() == contents.size());
    for (qsizetype i = 0; i < parts.size() && i < contents.size(); ++i) {
        QString part = parts[i];
        // For example, the part "^ x  " becomes caption "x", format " x  " (blanks kept for the
        // width) and centred true.
        const bool centred = part.startsWith(QLatin1Char('^'));
        if (centred)
            part.remove(0, 1);
        m_columns.push_back({ contents[i], part.trimmed(), part, centred });
    }
}

void FunctionListModel::setList(FunctionList list)
{
    // A reset, not row signals, because the whole list may differ; views drop their selection and
    // rows.
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

bool FunctionListModel::appendRow(FunctionListRow row)
{
    // Checked before any signal so that a full list announces no insert for a row that never
    // arrives.
    if (m_list.full())
        return false;
    // The new row goes at the end, so its index is the old row count.
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_list.append(std::move(row));
    endInsertRows();
    return true;
}

bool FunctionListModel::replaceRow(std::size_t index, FunctionListRow row)
{
    // FunctionList::replace rejects an index outside the list; only a real replacement repaints
    // the row's cells.
    if (!m_list.replace(index, std::move(row)))
        return false;
    const int at = static_cast<int>(index);
    emit dataChanged(this->index(at, 0), this->index(at, columnCount() - 1));
    return true;
}

bool FunctionListModel::removeRow(std::size_t index)
{
    if (index >= m_list.size())
        return false;
    const int at = static_cast<int>(index);
    // The remove notification brackets the list change so that views can move their selection off
    // the removed row before it disappears.
    beginRemoveRows({}, at, at);
    m_list.remove(index);
    endRemoveRows();
    // The rows below were renumbered.
    if (at < rowCount())
        emit dataChanged(this->index(at, 0), this->index(rowCount() - 1, 0));
    return true;
}

bool FunctionListModel::setShown(std::size_t index, bool shown)
{
    if (!m_list.setShown(index, shown))
        return false;
    const int at = static_cast<int>(index);
    emit dataChanged(this->index(at, 0), this->index(at, columnCount() - 1));
    return true;
}

void FunctionListModel::setAllShown(bool shown)
{
    m_list.setAllShown(shown);
    // An empty list has no valid index to name, so no signal is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void FunctionListModel::clear()
{
    beginResetModel();
    m_list.clear();
    endResetModel();
}

bool FunctionListModel::isShownColumn(int column) const
{
    // The bounds check keeps a hit outside any column, such as the -1 that the grid's columnAt
    // gives, from being taken as the shown column.
    return column >= 0 && column < columnCount() && m_columns[column].content == Content::Shown;
}

QString FunctionListModel::columnFormat(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].format : QString();
}

int FunctionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_list.size());
}

int FunctionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant FunctionListModel::data(const QModelIndex& index, int role) const
{
    // Indexes can outlive a shrinking list in a view, so stale rows and columns get an empty
    // value.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Column& column = m_columns[index.column()];
    const FunctionListRow& row = m_list.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        // The number is the row's position plus one, which is why removeRow refreshes column 0 of
        // the rows below.
        return cellText(row, index.row() + 1, column.content);
    case Qt::BackgroundRole:
        if (column.content == Content::Colour)
            return resolveColour(row.colour, QPalette());
        return {};
    case Qt::TextAlignmentRole:
        return alignment(column.centred);
    default:
        return {};
    }
}

QString FunctionListModel::cellText(const FunctionListRow& row, int number, Content content) const
{
    switch (content) {
    case Content::Number:
        return QString::number(number);
    case Content::Equation:
        return QString::fromStdString(row.equation);
    case Content::Colour:
        return {};
    case Content::Shown:
        return windowText(row.shown ? texts::listRowShown : texts::listRowHidden);
    case Content::A:
        return QString::fromStdString(row.aText);
    case Content::B:
        // B and C are formatted as whole numbers and D through formatSingle, while A shows the
        // row's stored text rather than a formatted value.
        return QString::fromStdString(formatWhole(row.params.b));
    case Content::C:
        return QString::fromStdString(formatWhole(row.params.c));
    case Content::D:
        return QString::fromStdString(formatSingle(row.params.d));
    case Content::Domain:
        return QString::fromStdString(row.domainText);
    case Content::Range:
        return QString::fromStdString(row.rangeText);
    }
    return {};
}

QVariant FunctionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections past the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = m_columns[section];
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::TextAlignmentRole)
        return alignment(column.centred);
    return {};
}

} // namespace plotvik
