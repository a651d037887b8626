// Smooth curves and vector pictures: a whole quadratic plot on the graph canvas against the floor of its
// curve drawn by an anti-aliasing painter, and a whole plot on the vector canvas against a painter drawing
// the same lines into the same kind of document.

#include "render/graph_state.h"
#include "render/plot.h"
#include "render/recording_canvas.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/painter_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

using namespace plotvik;

// The function window's canvas as designed, at the resolution pictures are made at.
constexpr double kSideTwips = 7000;
constexpr double kPictureDpi = 96;

/// A plot at the best quality, 20 units across from -10 to 10, as a window draws it at its first level.
PlotRequest bestQuality(FunctionFamily family, FunctionParams params)
{
    PlotRequest request;
    request.family = family;
    request.params = params;
    request.quality = 3;
    return request;
}

/// y = x² - 4x + 3.
PlotRequest quadraticQ3() { return bestQuality(FunctionFamily::Quadratic, FunctionParams { 1, -4, 3, 0 }); }

/// y = x, the curve of the painter floors.
PlotRequest linearQ3() { return bestQuality(FunctionFamily::Linear, FunctionParams { 1, 0, 0, 0 }); }

/// One polyline of the recorded plot in pixels, with the colour it is drawn in.
struct PixelPolyline {
    QColor colour;
    QPolygonF points;
};

/// The plot's lines as a painter would be handed them: polylines in pixels, in drawing order; only those of
/// the colour role `only` when it is given.
struct RecordedPlot {
    std::vector<PixelPolyline> polylines;
    std::size_t lines = 0;
    QColor background;
    /// Whether each drawing starts by clearing to the background, as a whole plot does.
    bool clears = false;
};

RecordedPlot recordPlot(const PlotRequest& request, std::optional<ColourRole> only)
{
    RecordingCanvas recording(kSideTwips, kSideTwips);
    GraphState state;
    GraphColors colours {};
    DrawFunctionGraph(recording, state, colours, FamilyColors {}, request);
    const TwipsScale scale(kPictureDpi);
    const QPalette palette;
    RecordedPlot plot;
    plot.background = resolveColour(recording.clearedTo(), palette);
    PixelPolyline current;
    Colour currentColour = 0;
    const auto finish = [&] {
        if (current.points.size() > 1)
            plot.polylines.push_back(current);
        current.points.clear();
    };
    for (const RecordedLine& line : recording.lines()) {
        if (only && line.colour != colours[*only])
            continue;
        const QPointF from = scale.toPixels(line.from);
        const bool continues
            = !current.points.isEmpty() && currentColour == line.colour && current.points.constLast() == from;
        if (!continues) {
            finish();
            currentColour = line.colour;
            current.colour = resolveColour(line.colour, palette);
            current.points.append(from);
        }
        current.points.append(scale.toPixels(line.to));
        ++plot.lines;
    }
    finish();
    return plot;
}

int pictureSide() { return qRound(TwipsScale(kPictureDpi).toPixels(kSideTwips)); }

void drawOnGraphCanvas(benchmark::State& benchState, const PlotRequest& request)
{
    GraphCanvas canvas;
    canvas.setForcedDpi(kPictureDpi);
    canvas.setFixedTwipsSize(kSideTwips, kSideTwips);
    GraphState state;
    GraphColors colours {};
    for (auto _ : benchState) {
        DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
        // Reading the picture finishes whatever is pending.
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    benchState.counters["curve_lines"] = static_cast<double>(recordPlot(request, CurveColour).lines);
}

/// The recorded lines painted on a cleared image: those along an axis sharp, the others smooth, as the
/// graph canvas draws them.
void paintSmoothOnImage(benchmark::State& benchState, const RecordedPlot& plot)
{
    QImage image(pictureSide(), pictureSide(), QImage::Format_RGB32);
    image.fill(plot.background);
    for (auto _ : benchState) {
        if (plot.clears)
            image.fill(plot.background);
        QPainter painter(&image);
        for (const PixelPolyline& polyline : plot.polylines) {
            const bool alongAxis = polyline.points.size() == 2
                && (polyline.points[0].x() == polyline.points[1].x()
                    || polyline.points[0].y() == polyline.points[1].y());
            painter.setRenderHint(QPainter::Antialiasing, !alongAxis);
            painter.setPen(canvasPen(polyline.colour));
            painter.drawPolyline(polyline.points);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    benchState.counters["lines"] = static_cast<double>(plot.lines);
}

void DrawQuadraticQ3AA(benchmark::State& benchState) { drawOnGraphCanvas(benchState, quadraticQ3()); }

void DrawLinearQ3AA(benchmark::State& benchState) { drawOnGraphCanvas(benchState, linearQ3()); }

void FloorPolylineQ3AA(benchmark::State& benchState)
{
    // The curve of DrawLinearQ3AA alone, recorded once, drawn smooth: the aliased FloorPolylineQ3 made smooth.
    paintSmoothOnImage(benchState, recordPlot(linearQ3(), CurveColour));
}

void FloorQuadraticPlotQ3AA(benchmark::State& benchState)
{
    // Every line of DrawQuadraticQ3AA (grid, axes, curve), recorded once, on an image cleared each time.
    RecordedPlot plot = recordPlot(quadraticQ3(), std::nullopt);
    plot.clears = true;
    paintSmoothOnImage(benchState, plot);
}

/// An SVG document of the picture's size written into `bytes`.
class SvgTarget {
public:
    explicit SvgTarget(QByteArray& bytes)
        : m_buffer(&bytes)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_generator.setOutputDevice(&m_buffer);
        m_generator.setSize(QSize(pictureSide(), pictureSide()));
        m_generator.setViewBox(QRect(0, 0, pictureSide(), pictureSide()));
        m_generator.setResolution(qRound(kPictureDpi));
    }
    QSvgGenerator& device() { return m_generator; }

private:
    QBuffer m_buffer;
    QSvgGenerator m_generator;
};

void drawOnVectorCanvas(benchmark::State& benchState, const PlotRequest& request)
{
    GraphState state;
    GraphColors colours {};
    QByteArray bytes;
    for (auto _ : benchState) {
        bytes.clear();
        SvgTarget target(bytes);
        QPainter painter(&target.device());
        PainterCanvas canvas(painter, kSideTwips, kSideTwips, kPictureDpi);
        DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
        canvas.flush();
        painter.end();
        benchmark::DoNotOptimize(bytes.constData());
    }
    benchState.counters["bytes"] = static_cast<double>(bytes.size());
}

void paintOnSvg(benchmark::State& benchState, const PlotRequest& request)
{
    // Every line of the plot (grid, axes, curve), recorded once, on the background it clears to.
    const RecordedPlot plot = recordPlot(request, std::nullopt);
    QByteArray bytes;
    for (auto _ : benchState) {
        bytes.clear();
        SvgTarget target(bytes);
        QPainter painter(&target.device());
        painter.fillRect(QRectF(0, 0, pictureSide(), pictureSide()), plot.background);
        for (const PixelPolyline& polyline : plot.polylines) {
            painter.setPen(canvasPen(polyline.colour));
            painter.drawPolyline(polyline.points);
        }
        painter.end();
        benchmark::DoNotOptimize(bytes.constData());
    }
    benchState.counters["bytes"] = static_cast<double>(bytes.size());
    benchState.counters["lines"] = static_cast<double>(plot.lines);
}

void DrawQuadraticQ3Svg(benchmark::State& benchState) { drawOnVectorCanvas(benchState, quadraticQ3()); }
void FloorQuadraticQ3Svg(benchmark::State& benchState) { paintOnSvg(benchState, quadraticQ3()); }
void DrawLinearQ3Svg(benchmark::State& benchState) { drawOnVectorCanvas(benchState, linearQ3()); }
void FloorLinearQ3Svg(benchmark::State& benchState) { paintOnSvg(benchState, linearQ3()); }

BENCHMARK(DrawQuadraticQ3AA)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLinearQ3AA)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorPolylineQ3AA)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorQuadraticPlotQ3AA)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawQuadraticQ3Svg)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorQuadraticQ3Svg)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLinearQ3Svg)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorLinearQ3Svg)->Unit(benchmark::kMicrosecond);

} // namespace
