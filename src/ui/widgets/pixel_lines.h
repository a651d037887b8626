#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plotvik {

/// The pixel memory of a 32-bit image, taken once; null for an image of another format or none.
struct ImagePixels {
    explicit ImagePixels(QImage& image);
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * bytesPerLine); }

    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
};

/// Whether the line from `via` to `to` goes straight on from the line `from` to `via`: onwards, and `to` within
/// a millionth of a unit of the line through the other two. Thousands of lines joined this way stray less
/// than a thousandth of a unit from where they were drawn one by one. False when `from` and `via` coincide.
bool continuesStraight(QPointF from, QPointF via, QPointF to);

/// Writes horizontal and vertical lines of whole device pixels straight into a 32-bit image: the grid, the
/// axes and whatever else runs along an axis stays sharp at any scale.
///
/// Coordinates are device pixels; pixel (i, j) covers [i, i+1) x [j, j+1). A horizontal line at y covers the
/// rows floor(y) .. floor(y) + thickness - 1, and along its length every column from the one of its left
/// end to the one of its right end, widened by thickness - 1 to the right, so a thick line has square ends
/// (a vertical line alike). Pixels outside the image are skipped. A line with a non-finite end, or one that
/// is neither horizontal nor vertical, draws nothing.
///
/// The writer takes the image's pixel memory once; until it is destroyed the image must not be copied,
/// resized, painted on or destroyed. An image of another format is left alone.
class CrispLineWriter {
public:
    /// `thickness` in device pixels, at least 1.
    CrispLineWriter(QImage& image, int thickness);

    void line(QPointF from, QPointF to, QRgb colour);

private:
    void fillBlock(int firstRow, int lastRow, int firstColumn, int lastColumn, QRgb colour);

    ImagePixels m_pixels;
    int m_thickness = 1;
};

/// How much of each pixel the lines of one run cover, summed, for one picture at a time: 4096 is a whole
/// pixel. Between runs every entry is zero again, so one buffer serves every picture of its size or smaller.
class CoverageBuffer {
public:
    /// Makes room for a picture of `pixels` pixels.
    void reserve(std::size_t pixels);
    /// Adds `amount` (a share of a whole pixel) to the pixel at `index` (row * width + column).
    void add(std::size_t index, double amount)
    {
        // Rounded to the nearest 1/4096: sums of thousands of slivers stay within a few levels of the area.
        const auto share = static_cast<std::uint32_t>(amount * kWhole + 0.5);
        if (share == 0)
            return;
        std::uint16_t& sum = m_coverage[index];
        if (sum == 0)
            m_touched.push_back(static_cast<std::uint32_t>(index));
        // Saturates: a pixel covered sixteen times over is still wholly covered.
        sum = static_cast<std::uint16_t>(std::min<std::uint32_t>(sum + share, 0xFFFF));
    }
    /// Hands every covered pixel's index and coverage (1..4096) to `use` and zeroes the buffer again.
    template <typename Use> void drain(Use use)
    {
        for (const std::uint32_t index : m_touched) {
            use(index, std::min<std::uint32_t>(m_coverage[index], kWhole));
            m_coverage[index] = 0;
        }
        m_touched.clear();
    }

    static constexpr std::uint32_t kWhole = 4096;

private:
    std::vector<std::uint16_t> m_coverage;
    std::vector<std::uint32_t> m_touched;
};

/// Draws lines smooth: each line is a band `width` device pixels wide with flat ends, and every pixel gets
/// the share of its area the band covers, summed over the lines until `finish` blends the colour in by that
/// share (or when the writer is destroyed). Lines of one run, each starting where the previous ended, meet without a
/// seam or a darker joint, however short they are, because their shares add up instead of being blended one over the
/// other.
///
/// Coordinates are device pixels with pixel (i, j) covering [i, i+1) x [j, j+1), so a line through (i + 0.5,
/// j + 0.5) is centred on pixel (i, j). A line's ends are cut square to its longer axis (across a column for a
/// shallow line, across a row for a steep one), so consecutive lines along one axis tile without overlap,
/// and a pixel's share is the exact area of the band within it. Lines of a run that continue one another
/// in a straight line are joined before they are measured. Pixels outside the image are skipped; a line
/// with a non-finite end draws nothing.
///
/// The writer keeps the image's pixel memory like `CrispLineWriter`, and the buffer to itself until it is
/// destroyed.
class SmoothLineWriter {
public:
    /// Lines `width` device pixels wide in `colour`, summed in `coverage` (which must be all zero).
    SmoothLineWriter(QImage& image, CoverageBuffer& coverage, double width, QRgb colour);
    ~SmoothLineWriter();
    SmoothLineWriter(const SmoothLineWriter&) = delete;
    SmoothLineWriter& operator=(const SmoothLineWriter&) = delete;

    void line(QPointF from, QPointF to);
    /// Blends the colour into every covered pixel by its coverage (a wholly covered pixel takes the colour)
    /// and empties the buffer; lines drawn afterwards are blended by the next `finish`.
    void finish();

private:
    /// Adds the coverage of the pending line.
    void sweepPending();
    /// A line along its longer axis: `major` from a0 to a1, the other coordinate from b0 to b1.
    void sweep(double a0, double b0, double a1, double b1, bool xMajor);

    CoverageBuffer& m_coverage;
    QRgb m_colour;
    ImagePixels m_pixels;
    double m_lineWidth = 1;
    /// The line not yet swept: the straight lines of a run are joined into one before they are swept.
    bool m_pending = false;
    QPointF m_pendingFrom;
    QPointF m_pendingTo;
    /// The half height of the band across a column at the last slope.
    double m_lastSlope = 0;
    double m_lastHalf;
};

} // namespace plotvik
