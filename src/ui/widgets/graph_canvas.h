#pragma once

#include "render/canvas.h"
#include "ui/widgets/canvas_painting.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QWidget>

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
/// Lines are one device pixel wide, without antialiasing, written by `LineRasterizer`. Consecutive lines
/// of one colour, each starting where the previous ended, form one run: the image's pixels are taken, the
/// colour resolved and a repaint requested once per run, so a line of a curve costs only its own pixels.
/// A run ends before anything else touches the image (another colour, a break, clear, flush, a change
/// of the labels, painting, resizing, every read or write of the image). A line's pixels are the same
/// whether it was drawn in a run or on its own, and the segments of a curve share their end pixels, so
/// even sub-pixel steps leave no gap. The tick labels are painted over the image when the widget
/// paints, never into it; they are laid out again only after `labelsChanged`, a new font or a new scale.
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

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double effectiveDevicePixelRatio() const;
    QSize wantedImageSize() const;
    /// Brings the image to the canvas's current size and ratio, keeping the picture top-left.
    void ensureImage() const;
    /// Ends the run of lines, before the image is read, replaced or painted on.
    void endRun() const;

    Colour m_background = kSystemWindowColour;
    std::optional<double> m_forcedDpi;
    std::optional<QSizeF> m_fixedTwips;
    QFont m_labelFont;

    // The image is a cache of the picture: the readers are const, and ending a run or bringing the image
    // to the canvas's size on the way is part of reading it, so the image, the run and the scales it is
    // converted by are mutable.
    mutable QImage m_image;
    /// Twips to the image's device pixels (lines).
    mutable TwipsScale m_deviceScale;
    /// Twips to the widget's logical pixels (labels, painted through a painter that knows the ratio).
    mutable TwipsScale m_logicalScale;

    /// The run of lines being drawn: the pixel writer, its colour and where its last line ended.
    struct Run {
        LineRasterizer writer;
        Colour colour;
        QRgb rgb;
        double endX;
        double endY;
    };
    mutable std::optional<Run> m_run;

    /// The labels as laid out for the widget, kept from paint to paint: a redraw at the same scale repaints
    /// the picture under unchanged labels. Dropped when the labels or their font change.
    std::optional<TickLabelLayer> m_labelLayer;
    /// The scale the kept labels were laid out at.
    double m_labelLayerScale = 0;
};

} // namespace plotvik
