#pragma once

#include "render/canvas.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/pixel_lines.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QString;

namespace plotvik {

/// The graph canvas `graf1` of a window: a widget that is a `Canvas` in twips.
///
/// The picture lives in a persistent image in device pixels, so it survives being covered, hidden or
/// repainted until the next clear. Twips become pixels by the widget's logical dpi
/// (pixels = twips * dpi / 1440) and the image holds devicePixelRatio device pixels per pixel. For
/// pictures made without a screen, `setForcedDpi` fixes the dpi (and a device pixel ratio of 1) and
/// `setFixedTwipsSize` the size, so a 7000-twip canvas at 96 dpi is a 467 x 467 image.
///
/// Names: `width()` and `height()` are the canvas's size in twips (they override `Canvas` and hide
/// QWidget's); the widget's size in logical pixels stays reachable as `QWidget::width()`,
/// `QWidget::height()` or `size()`.
///
/// Lines are one pixel wide (devicePixelRatio device pixels). Lines along an axis (the grid, the axes, the
/// asymptotes) are written on whole device pixels by `CrispLineWriter`, so they stay sharp; every other line,
/// and every line that continues one of those, is smooth: `SmoothLineWriter` gives each device pixel the
/// share of it the line covers. The pixel a sharp line at a coordinate takes is the one a smooth line through
/// that coordinate is centred on, so curves meet the axes where they cross them. Consecutive lines of one
/// colour, each starting where the previous ended, form one run: the image's pixels are taken, the colour
/// resolved and a repaint requested once per run, and a smooth run's coverage is summed over its lines and
/// blended in once, so the joints of a curve of thousands of tiny lines are neither darker nor gapped. A run
/// ends before anything else touches the image (another colour, a break, clear, flush, a change of the
/// labels, painting, resizing, every read or write of the image). The tick labels are painted over the
/// image when the widget paints, never into it; they are laid out again only after `labelsChanged`, a new
/// font or a new scale.
class GraphCanvas : public QWidget, public Canvas {
public:
    explicit GraphCanvas(QWidget* parent = nullptr);
    ~GraphCanvas() override;

    GraphCanvas(const GraphCanvas&) = delete;
    GraphCanvas& operator=(const GraphCanvas&) = delete;

    // Canvas, in twips.
    double width() const override;
    double height() const override;
    Colour background() const override { return m_background; }
    void setBackground(Colour colour) override;
    void clear() override;
    void line(PointT from, PointT to, Colour colour) override;
    void flush() override;
    void labelsChanged() override;

    /// Converts twips at exactly `dpi` image pixels per inch with a device pixel ratio of 1, whatever
    /// the screen; 0 or less goes back to the screen's logical dpi and device pixel ratio.
    void setForcedDpi(double dpi);
    /// The dpi twips are converted by now: the forced one, else the widget's logical dpi.
    double dpi() const;

    /// Fixes the canvas's size in twips whatever the widget's size (pictures made without a screen);
    /// the image becomes round(twips * dpi / 1440) pixels. Sizes of 0 or less are taken as 0.
    void setFixedTwipsSize(double widthTwips, double heightTwips);
    /// Lets the canvas follow the widget's size again.
    void unsetFixedTwipsSize();

    /// The font of the tick labels; its point size is taken in twips (1 pt = 20 twips).
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont& font);

    /// The persistent picture without the labels, in device pixels (ends the run of lines). Its device
    /// pixel ratio is set, so it paints at the widget's logical size.
    const QImage& image() const;
    /// The picture with the visible labels painted over it, as the widget shows it (for export).
    QImage composedImage() const;
    /// Writes the persistent picture (without labels) to `path` in `format` ("BMP", "PNG", ...; null
    /// picks it by the file's suffix). False when the file cannot be written; never throws.
    bool saveImage(const QString& path, const char* format) const;

    /// What brings the picture back after `releaseImage`: it draws on the canvas, cleared to its background.
    void setRedraw(std::function<void()> redraw);
    /// Gives the picture's memory back while nobody can see it (behind a maximised window, minimised). The
    /// picture is drawn again by the redraw before the canvas next paints or its image is read; drawing on
    /// it, a clear first, needs no redraw. Nothing happens without a redraw.
    void releaseImage();
    bool imageReleased() const { return m_released; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double effectiveDevicePixelRatio() const;
    QSize wantedImageSize() const;
    /// Brings the image to the canvas's current size and ratio, keeping the picture top-left.
    void ensureImage() const;
    /// Draws the released picture again.
    void restoreImage() const;
    /// Ends the run of lines, before the image is read, replaced or painted on.
    void endRun() const;
    /// Starts a run of lines of `colour`, smooth or sharp.
    void startRun(Colour colour, bool smooth);

    Colour m_background = kSystemWindowColour;
    std::optional<double> m_forcedDpi;
    std::optional<QSizeF> m_fixedTwips;
    QFont m_labelFont;

    // The image is a cache of the picture: the readers are const, and ending a run or bringing the image
    // to the canvas's size on the way is part of reading it, so the image, the run and the scales it is
    // converted by are mutable.
    mutable QImage m_image;
    /// True while the picture is released: the image is null until it is painted, read or drawn on.
    mutable bool m_released = false;
    std::function<void()> m_redraw;
    /// Twips to the image's device pixels (lines).
    mutable TwipsScale m_deviceScale;
    /// Twips to the widget's logical pixels (labels, painted through a painter that knows the ratio).
    mutable TwipsScale m_logicalScale;

    /// The run of lines being drawn: its pixel writer, colour, where its last line ended and what is added
    /// to the image's device pixel coordinates for the writer.
    struct Run {
        Colour colour = 0;
        QRgb rgb = 0;
        double endX = 0;
        double endY = 0;
        double shift = 0;
        std::optional<CrispLineWriter> crisp;
        std::optional<SmoothLineWriter> smooth;
    };
    mutable std::optional<Run> m_run;

    /// The labels as laid out for the widget, kept from paint to paint: a redraw at the same scale repaints
    /// the picture under unchanged labels. Dropped when the labels or their font change.
    std::optional<TickLabelLayer> m_labelLayer;
    /// The scale the kept labels were laid out at.
    double m_labelLayerScale = 0;
};

} // namespace plotvik
