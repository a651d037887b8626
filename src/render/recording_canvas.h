#pragma once

#include "render/canvas.h"

#include <string>
#include <vector>

namespace plotvik {

/// One line as a canvas received it, in twips.
struct RecordedLine {
    PointT from;
    PointT to;
    Colour colour = 0;
};

/// A run of lines of one colour, each starting where the previous one ended; `points` holds the start
/// of the first line and the end of every line.
struct Polyline {
    Colour colour = 0;
    std::vector<PointT> points;
};

/// A canvas that keeps what is drawn on it as data instead of pixels: the picture since the last
/// clear as lines in drawing order, the background, and how often it was cleared, flushed and had its
/// labels changed. Used by the tests and wherever a drawing is wanted as geometry.
class RecordingCanvas final : public Canvas {
public:
    /// A canvas of the given size in twips (7000 x 7000, the function window's design size, by default).
    explicit RecordingCanvas(double width = 7000, double height = 7000);

    double width() const override { return m_width; }
    double height() const override { return m_height; }
    void resize(double width, double height);

    Colour background() const override { return m_background; }
    void setBackground(Colour colour) override { m_background = colour; }
    void clear() override;
    void line(PointT from, PointT to, Colour colour) override;
    void flush() override { ++m_flushCount; }
    void labelsChanged() override { ++m_labelsChangedCount; }

    /// The lines drawn since the last clear, in drawing order.
    const std::vector<RecordedLine>& lines() const { return m_lines; }
    /// The background the picture was last cleared to (the background at construction before any clear).
    Colour clearedTo() const { return m_clearedTo; }
    int clearCount() const { return m_clearCount; }
    int flushCount() const { return m_flushCount; }
    int labelsChangedCount() const { return m_labelsChangedCount; }

    /// The lines of one colour since the last clear, in drawing order.
    std::vector<RecordedLine> linesOfColour(Colour colour) const;
    /// The lines of one colour split into polylines: a line continues the current polyline when it
    /// starts exactly where the previous line of that colour ended.
    std::vector<Polyline> polylines(Colour colour) const;

private:
    double m_width;
    double m_height;
    Colour m_background = kSystemWindowColour;
    Colour m_clearedTo = kSystemWindowColour;
    std::vector<RecordedLine> m_lines;
    int m_clearCount = 0;
    int m_flushCount = 0;
    int m_labelsChangedCount = 0;
};

/// The texts of the labels first..last of a label array that exist, are visible and are not empty,
/// in index order.
std::vector<std::string> shownLabelTexts(const TickLabelArray& labels, int first, int last);

} // namespace plotvik
