// Drawing speed of the graph canvas: whole plots as the windows run them, against the floor of the same
// curve handed to a painter as one polyline.

#include "model/function_list.h"
#include "render/graph_state.h"
#include "render/list_redraw.h"
#include "render/plot.h"
#include "render/recording_canvas.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/message_service.h"
#include "ui/shell.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/graph_canvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace plotvik;

// The function window's canvas as designed, at the resolution the pictures are made at.
constexpr double kCanvasTwips = 7000;
constexpr double kDpi = 96;

PlotRequest linearQ3()
{
    PlotRequest request;
    request.family = FunctionFamily::Linear;
    request.level = 1;
    request.xMin = -10;
    request.xMax = 10;
    request.params = FunctionParams { 1, 0, 0, 0 };
    request.quality = 3;
    request.unitsAcross = 20;
    return request;
}

PlotRequest hyperbolaWithAsymptotes()
{
    PlotRequest request;
    request.family = FunctionFamily::LinearFractional;
    request.level = 1;
    request.xMin = -10;
    request.xMax = 10;
    request.params = FunctionParams { 0, 1, 1, 0 };
    request.showAsymptotes = true;
    request.quality = 3;
    request.unitsAcross = 20;
    return request;
}

PlotRequest quadraticFastQ3()
{
    PlotRequest request;
    request.family = FunctionFamily::Quadratic;
    request.level = 1;
    request.xMin = -10;
    request.xMax = 10;
    request.params = FunctionParams { 1, -4, 3, 0 };
    request.quality = 3;
    request.fast = true;
    request.unitsAcross = 20;
    return request;
}

void prepare(GraphCanvas& canvas)
{
    canvas.setForcedDpi(kDpi);
    canvas.setFixedTwipsSize(kCanvasTwips, kCanvasTwips);
}

/// The number of curve lines of a plot, taken from a recording of it.
std::size_t curveLines(const PlotRequest& request)
{
    RecordingCanvas recording(kCanvasTwips, kCanvasTwips);
    GraphState state;
    GraphColors colours {};
    const FamilyColors stored;
    DrawFunctionGraph(recording, state, colours, stored, request);
    return recording.linesOfColour(colours[CurveColour]).size();
}

/// Times a drawing onto the window's canvas at its design size: `draw(canvas, state, colours, stored)`.
template <typename Draw> void timeDrawing(benchmark::State& benchState, Draw draw)
{
    GraphCanvas canvas;
    prepare(canvas);
    GraphState state;
    GraphColors colours {};
    const FamilyColors stored;
    for (auto _ : benchState) {
        draw(canvas, state, colours, stored);
        // Reading the picture writes whatever is still pending.
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void drawPlot(benchmark::State& benchState, const PlotRequest& request)
{
    timeDrawing(benchState, [&](Canvas& canvas, GraphState& state, GraphColors& colours, const FamilyColors& stored) {
        DrawFunctionGraph(canvas, state, colours, stored, request);
    });
    benchState.counters["curve_lines"] = static_cast<double>(curveLines(request));
}

void DrawLinearQ3(benchmark::State& state) { drawPlot(state, linearQ3()); }

/// The polylines of one colour of a recording, in the pixels of the benchmarks' canvas; adds their lines
/// to `lines`.
std::vector<QPolygonF> pixelPolylines(const RecordingCanvas& recording, Colour colour, std::size_t& lines)
{
    const TwipsScale scale(kDpi);
    std::vector<QPolygonF> polylines;
    for (const Polyline& polyline : recording.polylines(colour)) {
        QPolygonF points;
        for (const PointT& point : polyline.points)
            points.append(scale.toPixels(point));
        lines += polyline.points.size() - 1;
        polylines.push_back(points);
    }
    return polylines;
}

void FloorPolylineQ3(benchmark::State& benchState)
{
    // The curve of DrawLinearQ3, recorded once and converted to the same pixels.
    RecordingCanvas recording(kCanvasTwips, kCanvasTwips);
    GraphState state;
    GraphColors colours {};
    const FamilyColors stored;
    DrawFunctionGraph(recording, state, colours, stored, linearQ3());
    const TwipsScale scale(kDpi);
    std::size_t lines = 0;
    const std::vector<QPolygonF> polylines = pixelPolylines(recording, colours[CurveColour], lines);

    const int side = qRound(scale.toPixels(kCanvasTwips));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPen pen = canvasPen(Qt::red);
    for (auto _ : benchState) {
        QPainter painter(&image);
        painter.setPen(pen);
        for (const QPolygonF& points : polylines)
            painter.drawPolyline(points);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    benchState.counters["curve_lines"] = static_cast<double>(lines);
}

/// A full list of quadratics, each in its own colour, all shown on their natural domains.
FunctionList quadraticList()
{
    FunctionList list;
    for (int i = 0; i < static_cast<int>(FunctionList::kMaxRows); ++i) {
        FunctionListRow row;
        row.params = FunctionParams { static_cast<float>(1 + i % 5) * (i % 2 == 0 ? 1.0F : -1.0F),
            static_cast<std::int16_t>(3 - i % 7), static_cast<std::int16_t>(i % 13 - 6), 0 };
        row.colour = rgb(6 * i, 255 - 6 * i, (37 * i) % 256);
        row.domainText = "IR";
        list.append(row);
    }
    return list;
}

constexpr ListRedrawRequest kListQ3 { FunctionFamily::Quadratic, 1, 3 };

void RedrawList39QuadraticsQ3(benchmark::State& benchState)
{
    const FunctionList list = quadraticList();
    timeDrawing(benchState, [&](Canvas& canvas, GraphState& state, GraphColors& colours, const FamilyColors& stored) {
        // Row by row, as the window runs it between its events.
        FunctionListRedraw redraw(canvas, state, colours, stored, list, kListQ3);
        while (!redraw.finished())
            redraw.drawNextRow();
    });
    RecordingCanvas recording(kCanvasTwips, kCanvasTwips);
    GraphState state;
    GraphColors colours {};
    RedrawFunctionList(recording, state, colours, FamilyColors {}, list, kListQ3);
    benchState.counters["lines"] = static_cast<double>(recording.lines().size());
}

void FloorPolyline39Quadratics(benchmark::State& benchState)
{
    // Every line of RedrawList39QuadraticsQ3 (grid, axes and the 39 curves), recorded once and handed to a
    // painter as polylines of one colour each.
    RecordingCanvas recording(kCanvasTwips, kCanvasTwips);
    GraphState state;
    GraphColors colours {};
    const FamilyColors stored;
    RedrawFunctionList(recording, state, colours, stored, quadraticList(), kListQ3);
    const TwipsScale scale(kDpi);
    std::vector<std::pair<QPen, QPolygonF>> polylines;
    std::vector<Colour> seen;
    std::size_t lines = 0;
    for (const RecordedLine& line : recording.lines()) {
        if (std::find(seen.begin(), seen.end(), line.colour) != seen.end())
            continue;
        seen.push_back(line.colour);
        const QPen pen = canvasPen(QColor(redOf(line.colour), greenOf(line.colour), blueOf(line.colour)));
        for (QPolygonF& points : pixelPolylines(recording, line.colour, lines))
            polylines.emplace_back(pen, std::move(points));
    }

    const int side = qRound(scale.toPixels(kCanvasTwips));
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : benchState) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const auto& [pen, points] : polylines) {
            painter.setPen(pen);
            painter.drawPolyline(points);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    benchState.counters["lines"] = static_cast<double>(lines);
}

void DrawHyperbolaAsymptotes(benchmark::State& state) { drawPlot(state, hyperbolaWithAsymptotes()); }

void DrawQuadraticFastQ3(benchmark::State& state) { drawPlot(state, quadraticFastQ3()); }

/// The main window as far as a function window needs one: nothing is shown, nothing is asked.
class SilentShell : public WindowManager, public StatusPanels, public DialogLauncher {
public:
    void setStatusPanel(int, const QString&) override { }
    void setToolbarShown(bool) override { }
    void setStatusBarShown(bool) override { }
    bool toolbarShown() const override { return true; }
    bool statusBarShown() const override { return true; }
    void functionWindowActivated() override { }
    void functionWindowClosing(FunctionFamily) override { }
    void showLauncher() override { }
    void showOptionsDialog() override { }
    void closeAllWindows() override { }
    void exitProgram() override { }
    void cascadeWindows() override { }
    void tileWindowsHorizontally() override { }
    void tileWindowsVertically() override { }
    void arrangeIcons() override { }
    void fillWindowMenu(QMenu*) override { }
};

class SilentMessages : public MessageService {
public:
    Answer show(const Message&, QWidget*) override
    {
        ++shown;
        return Answer::Ok;
    }
    int shown = 0;
};

void SliderDragQuadraticQ3(benchmark::State& benchState)
{
    // The quadratic window at its design size and the best quality, on its properties tab with the A row
    // ticked; the user drags the A slider up and down between 1 and 20 (never over 0, which draws nothing).
    constexpr int kSteps = 100;
    AppState state;
    state.switches.graphQuality = 3;
    SilentShell shell;
    SilentMessages messages;
    FunctionWindow window(FunctionFamily::Quadratic, state, ShellServices { shell, shell, shell }, messages);
    window.show();
    window.activate();
    window.findChild<QLineEdit*>(QStringLiteral("text1"))->setText(QStringLiteral("1"));
    window.findChild<QLineEdit*>(QStringLiteral("text2"))->setText(QStringLiteral("-4"));
    window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("3"));
    window.selectTab(1);
    window.findChild<QCheckBox*>(QStringLiteral("chkParA_0"))->click();
    QSlider* slider = window.sweepSlider(SweepParameter::A);
    std::vector<int> positions;
    for (int i = 0; i < kSteps; ++i) {
        const int phase = i % 38;
        positions.push_back(phase < 19 ? 2 + phase : 39 - phase);
    }
    QApplication::processEvents();
    for (auto _ : benchState) {
        slider->setSliderDown(true);
        for (const int position : positions) {
            slider->setSliderPosition(position);
            // What the screen shows of each step: the canvas and the properties are repainted.
            QApplication::processEvents();
        }
        slider->setSliderDown(false);
    }
    if (messages.shown > 0)
        benchState.SkipWithError("the drag showed a message");
    benchState.counters["steps"] = kSteps;
    // Time per step, in seconds (printed with an SI prefix: "u" is microseconds).
    benchState.counters["per_step"]
        = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(DrawLinearQ3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorPolylineQ3)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawHyperbolaAsymptotes)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawQuadraticFastQ3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SliderDragQuadraticQ3)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawList39QuadraticsQ3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorPolyline39Quadratics)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The canvas is a widget; the benchmarks need no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
