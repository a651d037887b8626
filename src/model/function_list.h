#pragma once

#include "model/domain.h"
#include "model/family.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotvik {

/// One function of a window's list: what the add and edit dialogs wrote and what the list plots read.
struct FunctionListRow {
    /// The equation line as the dialog built it.
    std::string equation;
    /// The line colour in the platform form &H00BBGGRR.
    std::uint32_t colour = 0;
    /// Drawn with the others ("Ano") or hidden ("Ne").
    bool shown = true;
    /// Parameter a as typed (the list shows it as typed) and its value.
    std::string aText;
    FunctionParams params;
    /// The row's own domain; nullopt for the family's natural domain.
    std::optional<DomainState> ownDomain;
    /// The domain and range texts of the list's Df and Hf columns.
    std::string domainText;
    std::string rangeText;

    bool operator==(const FunctionListRow&) const = default;
};

/// The functions of one window's list, in insertion order. Rows are numbered from 1 in what the user
/// sees; the functions here take 0-based indices. An index outside the list changes nothing.
class FunctionList {
public:
    /// The grid holds a header row and at most 39 functions.
    static constexpr std::size_t kMaxRows = 39;

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    bool full() const { return m_rows.size() >= kMaxRows; }
    const std::vector<FunctionListRow>& rows() const { return m_rows; }
    const FunctionListRow& at(std::size_t index) const { return m_rows.at(index); }

    /// Appends a row; false (and nothing changes) when the list is full.
    bool append(FunctionListRow row);
    /// Replaces a row (the edit dialog's OK); false for an index outside the list.
    bool replace(std::size_t index, FunctionListRow row);
    /// Removes a row; the rows after it move up one place.
    bool remove(std::size_t index);
    void clear() { m_rows.clear(); }

    /// Shows or hides one row, or every row.
    bool setShown(std::size_t index, bool shown);
    void setAllShown(bool shown);
    /// Rows that are drawn, in list order.
    std::vector<std::size_t> shownRows() const;

    bool operator==(const FunctionList&) const = default;

private:
    std::vector<FunctionListRow> m_rows;
};

} // namespace plotvik
