/*
 * Keeps a drawing as data instead of pixels. Each line is appended in drawing order until `clear`
 * discards them all, and `clear` also records the background it cleared to and counts itself;
 * flushes and label changes are only counted. The queries turn the stored lines back into
 * geometry: by colour, or chained into polylines.
 */
#include "render/recording_canvas.h"

#include <algorithm>
#include <iterator>

namespace plotvik {

RecordingCanvas::RecordingCanvas(double width, double height)
    : m_width(width)
    , m_height(height)
{
}

void RecordingCanvas::resize(double width, double height)
{
    m_width = width;
    m_height = height;
}

void RecordingCanvas::clear()
{
    m_lines.clear();
    // The background is read at clear time, so a later `setBackground` does not change what
    // `clearedTo` reports.
    m_clearedTo = m_background;
    ++m_clearCount;
}

void RecordingCanvas::line(PointT from, PointT to, Colour colour) { m_lines.push_back({ from, to, colour }); }

std::vector<RecordedLine> RecordingCanvas::linesOfColour(Colour colour) const
{
    std::vector<RecordedLine> result;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(result),
        [colour](const RecordedLine& line) { return line.colour == colour; });
    return result;
}

std::vector<Polyline> RecordingCanvas::polylines(Colour colour) const
{
    std::vector<Polyline> result;
    for (const RecordedLine& line : m_lines) {
        if (line.colour != colour)
            continue;
        // Points are compared exactly. Lines A→B, B→C, D→E of one colour give [A, B, C] and [D,
        // E]; lines of other colours in between are skipped and do not break a chain.
        if (result.empty() || result.back().points.back() != line.from)
            result.push_back({ colour, { line.from } });
        result.back().points.push_back(line.to);
    }
    return result;
}

std::vector<std::string> shownLabelTexts(const TickLabelArray& labels, int first, int last)
{
    std::vector<std::string> texts;
    // The range is clamped to the array: first −3 and last 100 read from 0 to the last label, and
    // first above last yields nothing.
    for (int i = std::max(first, 0); i <= std::min(last, TickLabelArray::kCount - 1); ++i) {
        const auto& label = labels.items[static_cast<std::size_t>(i)];
        if (label && label->visible && !label->text.empty())
            texts.push_back(label->text);
    }
    return texts;
}

} // namespace plotvik
