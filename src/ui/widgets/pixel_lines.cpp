#include "ui/widgets/pixel_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plotvik {

namespace {

    // A coordinate a hair below a whole number is that whole number: twips that convert to whole pixels
    // must not fall into the pixel before by a rounding error of the conversion.
    constexpr double kEdgeTolerance = 1e-9;
    // Far enough outside any image that clamping there changes no pixel, small enough for an int.
    constexpr double kOutside = 1e8;

    int pixelIndex(double coordinate)
    {
        // Far outside on either side, and far enough that a line's thickness added to it stays outside: a
        // line above the picture must not reach its first row.
        if (coordinate < -kOutside)
            return -static_cast<int>(kOutside);
        if (coordinate > kOutside)
            return static_cast<int>(kOutside);
        // floor() without a library call: this runs for each of thousands of lines.
        const double shifted = coordinate + kEdgeTolerance;
        const int truncated = static_cast<int>(shifted);
        return truncated > shifted ? truncated - 1 : truncated;
    }

    bool isRasterFormat(const QImage& image)
    {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied;
    }

    /// The mean of min(max(v, 0), 1) while v runs evenly from `from` to `to`: how far into a cell [0, 1] an
    /// edge moving straight across it reaches, on average.
    double meanWithinCell(double from, double to)
    {
        // The integral of min(max(v, 0), 1) from 0 to v.
        const auto integral = [](double v) { return v <= 0 ? 0.0 : v <= 1 ? 0.5 * v * v : v - 0.5; };
        const double run = to - from;
        // An edge that hardly moves: its middle is as good, and the quotient below would lose its digits.
        if (std::abs(run) < 1e-6)
            return std::clamp(0.5 * (from + to), 0.0, 1.0);
        return (integral(to) - integral(from)) / run;
    }

    bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

    /// `colour` over `pixel` by `share` of 4096, channel by channel; the pixel stays opaque.
    QRgb blend(QRgb pixel, QRgb colour, std::uint32_t share)
    {
        const std::uint32_t rest = CoverageBuffer::kWhole - share;
        const auto channel = [&](int shift) {
            const std::uint32_t under = (pixel >> shift) & 0xFF;
            const std::uint32_t over = (colour >> shift) & 0xFF;
            return ((under * rest + over * share + CoverageBuffer::kWhole / 2) / CoverageBuffer::kWhole) << shift;
        };
        return 0xFF000000u | channel(16) | channel(8) | channel(0);
    }

} // namespace

ImagePixels::ImagePixels(QImage& image)
{
    if (image.isNull() || !isRasterFormat(image))
        return;
    bits = image.bits();
    bytesPerLine = image.bytesPerLine();
    width = image.width();
    height = image.height();
}

bool continuesStraight(QPointF from, QPointF via, QPointF to)
{
    constexpr double kStraight = 1e-6;
    const double dx = via.x() - from.x();
    const double dy = via.y() - from.y();
    const double cross = dx * (to.y() - from.y()) - dy * (to.x() - from.x());
    const double onwards = dx * (to.x() - via.x()) + dy * (to.y() - via.y());
    const double length2 = dx * dx + dy * dy;
    return length2 > 0 && onwards >= 0 && cross * cross <= kStraight * kStraight * length2;
}

CrispLineWriter::CrispLineWriter(QImage& image, int thickness)
    : m_pixels(image)
    , m_thickness(std::max(thickness, 1))
{
}

void CrispLineWriter::fillBlock(int firstRow, int lastRow, int firstColumn, int lastColumn, QRgb colour)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_pixels.height - 1);
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, m_pixels.width - 1);
    if (firstColumn > lastColumn)
        return;
    for (int row = firstRow; row <= lastRow; ++row)
        std::fill(m_pixels.row(row) + firstColumn, m_pixels.row(row) + lastColumn + 1, colour);
}

void CrispLineWriter::line(QPointF from, QPointF to, QRgb colour)
{
    if (!m_pixels.bits || !isFinite(from) || !isFinite(to))
        return;
    const int fromColumn = pixelIndex(from.x());
    const int fromRow = pixelIndex(from.y());
    const int toColumn = pixelIndex(to.x());
    const int toRow = pixelIndex(to.y());
    const int thick = m_thickness - 1;
    if (from.y() == to.y())
        fillBlock(
            fromRow, fromRow + thick, std::min(fromColumn, toColumn), std::max(fromColumn, toColumn) + thick, colour);
    else if (from.x() == to.x())
        fillBlock(std::min(fromRow, toRow), std::max(fromRow, toRow) + thick, fromColumn, fromColumn + thick, colour);
}

void CoverageBuffer::reserve(std::size_t pixels)
{
    if (m_coverage.size() < pixels)
        m_coverage.resize(pixels, 0);
}

SmoothLineWriter::SmoothLineWriter(QImage& image, CoverageBuffer& coverage, double width, QRgb colour)
    : m_coverage(coverage)
    , m_colour(colour | 0xFF000000u)
    , m_pixels(image)
    , m_lineWidth(width > 0 && std::isfinite(width) ? width : 1)
    , m_lastHalf(0.5 * m_lineWidth)
{
    m_coverage.reserve(static_cast<std::size_t>(m_pixels.width) * static_cast<std::size_t>(m_pixels.height));
}

void SmoothLineWriter::line(QPointF from, QPointF to)
{
    if (!m_pixels.bits || !isFinite(from) || !isFinite(to))
        return;
    if (m_pending && from == m_pendingTo && continuesStraight(m_pendingFrom, m_pendingTo, to)) {
        m_pendingTo = to;
        return;
    }
    sweepPending();
    m_pending = true;
    m_pendingFrom = from;
    m_pendingTo = to;
}

void SmoothLineWriter::sweepPending()
{
    if (!m_pending)
        return;
    m_pending = false;
    const QPointF from = m_pendingFrom;
    const QPointF to = m_pendingTo;
    if (std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y()))
        sweep(from.x(), from.y(), to.x(), to.y(), true);
    else
        sweep(from.y(), from.x(), to.y(), to.x(), false);
}

void SmoothLineWriter::sweep(double a0, double b0, double a1, double b1, bool xMajor)
{
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double span = a1 - a0;
    if (!(span > 0))
        return;
    const double slope = (b1 - b0) / span;
    if (!std::isfinite(slope))
        return;
    // Across the band the line is `width` wide; along the other axis of a column it is that over the cosine.
    // The lines of a straight stretch share their slope: the root is taken once for them.
    if (slope != m_lastSlope) {
        m_lastSlope = slope;
        m_lastHalf = 0.5 * m_lineWidth * std::sqrt(1 + slope * slope);
    }
    const double half = m_lastHalf;
    if (!std::isfinite(half))
        return;
    const int majorLimit = xMajor ? m_pixels.width : m_pixels.height;
    const int minorLimit = xMajor ? m_pixels.height : m_pixels.width;
    const double first = std::max(a0, 0.0);
    const double last = std::min(a1, static_cast<double>(majorLimit));
    if (!(first < last))
        return;
    for (int i = static_cast<int>(first); i < last; ++i) {
        const double start = std::max(a0, static_cast<double>(i));
        const double end = std::min(a1, i + 1.0);
        const double length = end - start;
        if (!(length > 0))
            continue;
        // The band's middle where the line enters and leaves the column; its edges run half a height either
        // side, straight in between, so each cell's share is exact.
        const double enter = b0 + (start - a0) * slope;
        const double leave = b0 + (end - a0) * slope;
        const double top = std::min(enter, leave) - half;
        const double bottom = std::max(enter, leave) + half;
        if (!(bottom > 0 && top < minorLimit))
            continue;
        // Truncation is the floor here (both are within the image or clamped to it); a cell the band only
        // touches at its far edge gets nothing.
        const int firstCell = top > 0 ? static_cast<int>(top) : 0;
        const int lastCell = bottom < minorLimit ? static_cast<int>(bottom) : minorLimit - 1;
        for (int j = firstCell; j <= lastCell; ++j) {
            const double covered = meanWithinCell(enter + half - j, leave + half - j)
                - meanWithinCell(enter - half - j, leave - half - j);
            const std::size_t index = xMajor ? static_cast<std::size_t>(j) * m_pixels.width + i
                                             : static_cast<std::size_t>(i) * m_pixels.width + j;
            m_coverage.add(index, length * covered);
        }
    }
}

SmoothLineWriter::~SmoothLineWriter() { finish(); }

void SmoothLineWriter::finish()
{
    if (!m_pixels.bits)
        return;
    sweepPending();
    const QRgb colour = m_colour;
    const auto width = static_cast<std::uint32_t>(m_pixels.width);
    m_coverage.drain([&](std::uint32_t index, std::uint32_t share) {
        QRgb* pixel = m_pixels.row(static_cast<int>(index / width)) + index % width;
        *pixel = share == CoverageBuffer::kWhole ? colour : blend(*pixel, colour, share);
    });
}

} // namespace plotvik
