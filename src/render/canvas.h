#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plotvik {

/// A colour in the platform form: &H00BBGGRR, or a system colour code &H800000nn that the program
/// resolves through its palette.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>(r & 0xFF) | static_cast<Colour>(g & 0xFF) << 8 | static_cast<Colour>(b & 0xFF) << 16;
}
constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

/// System colour codes the program uses.
inline constexpr Colour kSystemWindowColour = 0x80000005u;
inline constexpr Colour kSystemAppWorkspaceColour = 0x8000000Cu;

/// A point on a canvas in twips, origin top-left, y growing downwards.
struct PointT {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointT&, const PointT&) = default;
};

/// One tick label of the coordinate system, placed in twips on the canvas.
struct TickLabel {
    std::string text;
    double left = 0;
    double top = 0;
    /// The template's size: 495 x 255 twips.
    double width = 495;
    double height = 255;
    Colour colour = 0;
    bool visible = false;
    bool rightAligned = true;

    bool operator==(const TickLabel&) const = default;
};

/// The tick-label array: element 0 is the hidden template, 1..19 the x-axis labels and 20..39 the
/// y-axis labels; an element that does not exist is nullopt.
struct TickLabelArray {
    static constexpr int kCount = 40;
    std::array<std::optional<TickLabel>, kCount> items { TickLabel {} };

    TickLabel& templateLabel() { return *items[0]; }
    const TickLabel& templateLabel() const { return *items[0]; }
    /// Destroys labels 1..39, keeping the template.
    void destroyCreated();
    /// Creates label i from the template (taking its colour, size and alignment); returns it.
    TickLabel& create(int index);
    int existingCount() const;

    bool operator==(const TickLabelArray&) const = default;
};

/// The drawing surface of a graph, measured in twips.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual double width() const = 0;
    virtual double height() const = 0;

    virtual Colour background() const = 0;
    /// Sets the background colour; the next clear fills with it.
    virtual void setBackground(Colour colour) = 0;
    /// Erases the picture to the background colour. The labels are not touched.
    virtual void clear() = 0;
    /// One straight line in the canvas's default (one pixel) width.
    virtual void line(PointT from, PointT to, Colour colour) = 0;
    /// Called when a drawing is complete, so a surface that batches lines can finish them.
    virtual void flush() { }
    /// Called after the tick labels have changed.
    virtual void labelsChanged() { }

    /// The axes' tick labels: plain data the surface paints over the picture.
    TickLabelArray& tickLabels() { return m_labels; }
    const TickLabelArray& tickLabels() const { return m_labels; }

private:
    TickLabelArray m_labels;
};

} // namespace plotvik
