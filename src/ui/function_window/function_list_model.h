#pragma once

#include "model/family.h"
#include "model/function_list.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace plotvik {

/// The function list of a window as the grid `Fgrid` shows it: one row per function, the columns of
/// the family's column-format string (number, equation, colour, shown, A, B, C, D where the family
/// has it, Df, Hf). All cells are text; the colour cell shows the function's colour as its background.
class FunctionListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FunctionListModel(FunctionFamily family, QObject* parent = nullptr);

    const FunctionList& list() const { return m_list; }
    void setList(FunctionList list);

    /// Row operations that keep the grid's selection on the rows that stay; each returns false and
    /// changes nothing for a row outside the list (or a full list).
    bool appendRow(FunctionListRow row);
    bool replaceRow(std::size_t index, FunctionListRow row);
    bool removeRow(std::size_t index);
    bool setShown(std::size_t index, bool shown);
    void setAllShown(bool shown);
    void clear();

    /// True for the column "ukázat", whose release shows or hides its row.
    bool isShownColumn(int column) const;
    /// The column's part of the format string, blanks included: they set its width.
    QString columnFormat(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    enum class Content { Number, Equation, Colour, Shown, A, B, C, D, Domain, Range };
    struct Column {
        Content content;
        QString caption;
        QString format;
        /// A leading "^" in the format centres the column.
        bool centred;
    };

    QString cellText(const FunctionListRow& row, int number, Content content) const;

    QList<Column> m_columns;
    FunctionList m_list;
};

} // namespace plotvik
