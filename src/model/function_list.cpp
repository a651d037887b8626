/*
 * Holds a window's functions in a vector in insertion order. Each change that takes an index first
 * checks it against the row count, so an index outside the list returns false and changes nothing,
 * and append refuses once kMaxRows (39) rows are held.
 */
#include "model/function_list.h"

#include <utility>

namespace plotvik {

bool FunctionList::append(FunctionListRow row)
{
    if (full())
        return false;
    m_rows.push_back(std::move(row));
    return true;
}

bool FunctionList::replace(std::size_t index, FunctionListRow row)
{
    if (index >= m_rows.size())
        return false;
    m_rows[index] = std::move(row);
    return true;
}

bool FunctionList::remove(std::size_t index)
{
    if (index >= m_rows.size())
        return false;
    // Erasing shifts every later row down one place, so an index taken before a removal can name a
    // different row afterwards.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool FunctionList::setShown(std::size_t index, bool shown)
{
    if (index >= m_rows.size())
        return false;
    m_rows[index].shown = shown;
    return true;
}

void FunctionList::setAllShown(bool shown)
{
    for (FunctionListRow& row : m_rows)
        row.shown = shown;
}

std::vector<std::size_t> FunctionList::shownRows() const
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].shown)
            shown.push_back(i);
    }
    return shown;
}

} // namespace plotvik
