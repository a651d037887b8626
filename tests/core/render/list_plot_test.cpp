/*
 * Tests how a function row is plotted on each of four targets (list, single row, preview, full
 * screen) and how a whole list is redrawn row by row. A Surface holds the recording canvas and the
 * drawing state that every plot call reads and updates, so a test plots first and then reads the
 * scale or counts lines. Every check works by colour: each kind of line gets its own colour, so
 * counting the lines of one colour counts one kind of line. ListRedrawTest builds a
 * FunctionListRedraw, which already clears and grids the canvas, and then steps it with
 * drawNextRow until it is finished.
 */
#include "render/list_plot.h"
#include "render/list_redraw.h"
#include "render/list_redraw_texts.h"

#include "curve_check.h"
#include "render/plot.h"
#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    constexpr Colour kSetCurve = rgb(255, 0, 0);
    constexpr Colour kGrid = rgb(192, 192, 192);
    // The axes and labels are nearly black but not black, so the black lines counted after a
    // preview can only be the preview's own axes.
    constexpr Colour kAxes = rgb(0, 0, 1);
    constexpr Colour kBackground = rgb(255, 255, 254);
    constexpr Colour kLabels = rgb(0, 0, 2);
    constexpr Colour kTeal = rgb(0, 155, 155);
    constexpr Colour kBlack = rgb(0, 0, 0);
    // Rows take these colours; none of them equals a colour of the set, so a row's lines never mix
    // with the grid, axes or full-screen curve.
    constexpr Colour kRowColours[] = { rgb(10, 20, 30), rgb(40, 50, 60), rgb(70, 80, 90) };
    constexpr double kSize = 7000;

    using F = FunctionFamily;

    /// A window's canvas and drawing state; every colour of the set differs from the rows' colours.
    struct Surface {
        // Both plotOnTarget and the list redraw draw onto this canvas, and it keeps everything
        // drawn on it, so each check sees every earlier plot unless a target clears it.
        RecordingCanvas canvas { kSize, kSize };
        GraphState state;
        GraphColors current {};
        FamilyColors stored;

        Surface()
        {
            // Every stored set gets the same five colours, so the test does not depend on which
            // set a target or family picks.
            for (ColourSet& set : stored.sets)
                set = { kSetCurve, kGrid, kAxes, kBackground, kLabels };
        }

        TargetPlotResult plot(PlotTarget target, const TargetPlotRequest& request)
        {
            return plotOnTarget(target, canvas, state, current, stored, request);
        }
        std::size_t linesOf(Colour colour) const { return canvas.linesOfColour(colour).size(); }
        // Uses the scale that the last plot left in state, so it is only meaningful after a plot.
        // At level 1 with 20 units across, unitTwips is 350 and a point at 3850 twips maps to x =
        // 1.
        double xOf(PointT p) const { return (p.x - std::nearbyint(kSize / 2)) / state.unitTwips; }
        /// The smallest and largest x the lines of a colour reach.
        Interval reach(Colour colour) const
        {
            // Starts out reversed, so with no lines of that colour the result stays {inf, -inf}
            // and any expected interval fails.
            Interval span { INFINITY, -INFINITY };
            for (const RecordedLine& line : canvas.linesOfColour(colour)) {
                span.min = std::min({ span.min, xOf(line.from), xOf(line.to) });
                span.max = std::max({ span.max, xOf(line.from), xOf(line.to) });
            }
            return span;
        }
    };

    // Every request draws in the first row colour; tests that use the other row colours put them
    // on the canvas themselves.
    TargetPlotRequest rowRequest(F family, FunctionParams params, float xMin, float xMax, int quality = 1)
    {
        TargetPlotRequest request;
        request.family = family;
        request.params = params;
        request.xMin = xMin;
        request.xMax = xMax;
        request.colour = kRowColours[0];
        request.quality = quality;
        return request;
    }

    // The default Df text "IR" draws on the level's default domain, -10 to 10 at level 1, as
    // RowsDrawOnTheirDomain shows.
    FunctionListRow row(FunctionParams params, Colour colour, bool shown, std::string domain = "IR")
    {
        FunctionListRow r;
        r.params = params;
        r.colour = colour;
        r.shown = shown;
        r.domainText = std::move(domain);
        return r;
    }

    // Each target samples the line y = x from -10 to 10 by its own step: the list's level table has step 0.1
    // where the window's plot has 0.03, the list's quality table divides it by 20 and 40, the single row and
    // the full-screen view take no quality, the preview and the full-screen view make it five times coarser
    // when fast. A straight line gets one line per sample and the closing line.
    struct StepCase {
        const char* name;
        PlotTarget target;
        int quality;
        bool fast;
        std::size_t lines;
    };

    class TargetStepTest : public testing::TestWithParam<StepCase> { };

    TEST_P(TargetStepTest, SamplesByTheTargetsTables)
    {
        const StepCase& c = GetParam();
        Surface surface;
        TargetPlotRequest request = rowRequest(F::Linear, { 1, 0, 0, 0 }, -10, 10, c.quality);
        request.fast = c.fast;
        surface.plot(c.target, request);
        // The full-screen view ignores the row colour and draws the curve in the set's colour.
        const Colour curve = c.target == PlotTarget::FullScreen ? kSetCurve : kRowColours[0];
        EXPECT_EQ(surface.linesOf(curve), c.lines);
    }

    // Worked counts for x from -10 to 10: quality 2 gives step 0.1 / 20 = 0.005, which is 4000
    // samples plus the closing line, 4001; a fast preview steps by 0.5, which is 40 plus 1, 41.
    INSTANTIATE_TEST_SUITE_P(Targets, TargetStepTest,
        testing::Values(StepCase { "ListQuality1", PlotTarget::List, 1, false, 201 },
            StepCase { "ListQuality2", PlotTarget::List, 2, false, 4001 },
            StepCase { "ListQuality3", PlotTarget::List, 3, false, 8001 },
            StepCase { "ListIgnoresFast", PlotTarget::List, 1, true, 201 },
            StepCase { "SingleIgnoresQuality", PlotTarget::Single, 3, false, 201 },
            StepCase { "PreviewIgnoresQuality", PlotTarget::Preview, 3, false, 201 },
            StepCase { "PreviewFast", PlotTarget::Preview, 1, true, 41 },
            StepCase { "FullScreenIgnoresQuality", PlotTarget::FullScreen, 3, false, 201 },
            StepCase { "FullScreenFast", PlotTarget::FullScreen, 1, true, 41 }),
        [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

    TEST(ListPlot, FineScaleShowsFourUnitsAcrossAtLevel1)
    {
        Surface surface;
        TargetPlotRequest request = rowRequest(F::Power, { 2, 0, 0, 0 }, -5, 5);
        request.unitsAcross = 20;
        surface.plot(PlotTarget::List, request);
        // The list shows 4 units across at level 1 whatever the request says, so the scale is 7000
        // / 4 = 1750 twips a unit. The full-screen view then follows the request's 20 units, 350
        // twips a unit. Both are compared as float because the state keeps its scale in single
        // precision.
        EXPECT_FLOAT_EQ(surface.state.unitTwips, static_cast<float>(kSize / 4));
        surface.plot(PlotTarget::FullScreen, request);
        EXPECT_FLOAT_EQ(surface.state.unitTwips, static_cast<float>(kSize / 20));
    }

    // The list's rows are drawn with the window's sampling: every line within half a pixel of the curve,
    // at the list's finest quality, across a pole and where the curve runs far off the canvas and back
    // (which the list draws with fewer lines, but still as one polyline).
    TEST(ListPlot, LinesFollowTheCurve)
    {
        struct Case {
            F family;
            FunctionParams params;
            TrueCurve curve;
            std::size_t polylines;
        };
        const Case cases[] = {
            { F::Quadratic, { 1, -4, 3, 0 }, { [](double x) { return x * x - 4 * x + 3; }, { -10, 10 } }, 1 },
            { F::Quadratic, { -5, 0, 8, 0 }, { [](double x) { return -5 * x * x + 8; }, { -10, 10 } }, 1 },
            { F::Exponential, { 3, 0, 0, 0 }, { [](double x) { return std::pow(3.0, x); }, { -10, 10 } }, 1 },
            { F::LinearFractional, { 1, 0, 1, -2 }, { [](double x) { return x / (x - 2); }, { -10, 10 }, 2 }, 2 },
        };
        for (const Case& c : cases) {
            Surface surface;
            surface.plot(PlotTarget::List, rowRequest(c.family, c.params, -10, 10, 3));
            int compared = 0;
            // Of these cases only the exponential family is fine-scaled (4 units across at level
            // 1); the others get 20.
            const int across = c.family == F::Exponential ? 4 : 20;
            EXPECT_TRUE(linesFollowCurve(surface.canvas.linesOfColour(kRowColours[0]), c.curve,
                CurveFrame(kSize, across), kHalfPixel, compared));
            // Requires more than 1000 compared points, so a curve that is mostly off the canvas
            // cannot pass the check without being tested.
            EXPECT_GT(compared, 1000);
            // The linear-fractional case has its pole at x = 2, where the curve must split into
            // two polylines; the others stay in one piece.
            EXPECT_EQ(surface.canvas.polylines(kRowColours[0]).size(), c.polylines);
        }
    }

    TEST(ListPlot, TargetsDrawOverOrClearAsTheyShould)
    {
        Surface surface;
        // Puts a marker line on the canvas first, so the test can see whether a target cleared the
        // canvas or drew over it.
        surface.canvas.line({ 0, 0 }, { 10, 10 }, kRowColours[2]);
        surface.plot(PlotTarget::List, rowRequest(F::Linear, { 1, 0, 0, 0 }, -10, 10));
        surface.plot(PlotTarget::Single, rowRequest(F::Linear, { 2, 0, 0, 0 }, -10, 10));
        EXPECT_EQ(surface.canvas.clearCount(), 0);
        EXPECT_EQ(surface.linesOf(kRowColours[2]), 1U);

        // The preview clears to the set's background before drawing, which removes the marker
        // line.
        surface.plot(PlotTarget::Preview, rowRequest(F::Linear, { 1, 0, 0, 0 }, -10, 10));
        EXPECT_EQ(surface.canvas.clearCount(), 1);
        EXPECT_EQ(surface.canvas.clearedTo(), kBackground);
        // Two black axes through the centre, no grid.
        EXPECT_EQ(surface.linesOf(kBlack), 2U);
        EXPECT_EQ(surface.linesOf(kGrid), 0U);
        EXPECT_EQ(surface.linesOf(kRowColours[2]), 0U);
    }

    TEST(ListPlot, AsymptotesOnlyWhereTheTargetDrawsThem)
    {
        for (const PlotTarget target :
            { PlotTarget::List, PlotTarget::Single, PlotTarget::Preview, PlotTarget::FullScreen }) {
            Surface surface;
            TargetPlotRequest request = rowRequest(F::LinearFractional, { 1, 0, 1, -2 }, -10, 10);
            request.showAsymptotes = true;
            surface.plot(target, request);
            // Teal asymptote lines should appear only for the single-row and full-screen targets,
            // even though every request asks for them.
            const bool expected = target == PlotTarget::Single || target == PlotTarget::FullScreen;
            EXPECT_EQ(surface.linesOf(kTeal) > 0, expected) << static_cast<int>(target);
        }
    }

    TEST(ListPlot, PreviewGuards)
    {
        Surface surface;
        surface.canvas.line({ 0, 0 }, { 10, 10 }, kRowColours[2]);
        // A base of 1 has no curve: the previous preview stays.
        EXPECT_FALSE(surface.plot(PlotTarget::Preview, rowRequest(F::Exponential, { 1, 0, 0, 0 }, -2, 2)).drawn);
        EXPECT_EQ(surface.canvas.clearCount(), 0);
        EXPECT_EQ(surface.linesOf(kRowColours[2]), 1U);
        // c = 0 and a·d = b·c are no linear-fractional functions: an empty preview.
        for (const FunctionParams params : { FunctionParams { 1, 2, 0, 4 }, FunctionParams { 1, 2, 2, 4 } }) {
            // In the first pair c = 0; in the second a·d = 1·4 = 4 and b·c = 2·2 = 4. Each call
            // leaves the canvas cleared with nothing drawn, which removes the marker line that the
            // base-1 call left in place.
            EXPECT_FALSE(surface.plot(PlotTarget::Preview, rowRequest(F::LinearFractional, params, -10, 10)).drawn);
            EXPECT_TRUE(surface.canvas.lines().empty());
        }
        // The window's own plot is not guarded this way.
        EXPECT_TRUE(surface.plot(PlotTarget::Single, rowRequest(F::Exponential, { 1, 0, 0, 0 }, -2, 2)).drawn);
    }

    TEST(ListPlot, FullScreenWritesItsEquationAndProperties)
    {
        Surface surface;
        const TargetPlotResult result
            = surface.plot(PlotTarget::FullScreen, rowRequest(F::Quadratic, { 2, 1, 0, 0 }, -10, 10));
        // b = 1 is written as "+x", and the zero constant term is left out.
        EXPECT_EQ(result.equation, "y = 2x^2 +x ");
        EXPECT_TRUE(result.properties.texts[PropertyText::Range]);
        EXPECT_GT(surface.linesOf(kSetCurve), 0U);
        EXPECT_EQ(surface.linesOf(kRowColours[0]), 0U);
    }

    // The properties dialog's preview states the row's range on its own domain, not the natural one.
    TEST(ListPlot, PropertiesDialogPreviewStatesTheRestrictedRange)
    {
        Surface surface;
        TargetPlotRequest request = rowRequest(F::Logarithmic, { 2, 0, 0, 0 }, 1, 8);
        request.ownDomain = true;
        request.domain.ownDomainActive = true;
        // The lower end is given as a value together with its text.
        request.domain.min = DomainEnd { 1, "1" };
        request.domain.max = 8;
        const TargetPlotResult result = PlotPreview(
            surface.canvas, surface.state, surface.current, surface.stored, request, PreviewOwner::PropertiesDialog);
        // log base 2 over <1 ; 8> runs from log2 1 = 0 to log2 8 = 3.
        EXPECT_EQ(result.properties.texts[PropertyText::RangeInterval], "<0 ; 3>");
        const TargetPlotResult plain = PlotPreview(
            surface.canvas, surface.state, surface.current, surface.stored, request, PreviewOwner::FunctionDialog);
        EXPECT_TRUE(plain.properties.empty());
    }

    class ListRedrawTest : public testing::Test {
    protected:
        Surface surface;
        FunctionList list;

        FunctionListRedraw start(int level = 1)
        {
            // Constructing the redraw clears the canvas and draws the grid at once; rows are drawn
            // only by later drawNextRow calls.
            return FunctionListRedraw(surface.canvas, surface.state, surface.current, surface.stored, list,
                ListRedrawRequest { F::Linear, level, 1 });
        }
    };

    TEST_F(ListRedrawTest, HiddenRowIsCountedButNotDrawn)
    {
        list.append(row({ 1, 0, 0, 0 }, kRowColours[0], true));
        list.append(row({ 2, 0, 0, 0 }, kRowColours[1], false));
        list.append(row({ 3, 0, 0, 0 }, kRowColours[2], true));
        FunctionListRedraw redraw = start();
        EXPECT_EQ(redraw.status(), list_redraw_texts::kDrawing);
        EXPECT_GT(surface.linesOf(kGrid), 0U);
        std::vector<std::size_t> values;
        while (!redraw.finished()) {
            redraw.drawNextRow();
            values.push_back(redraw.progress().value);
            if (!redraw.finished()) {
                EXPECT_EQ(redraw.status(), list_redraw_texts::kDrawing);
            }
        }
        // The hidden row moves the bar as the others do; when done it goes back to 0.
        EXPECT_EQ(values, (std::vector<std::size_t> { 1, 2, 0 }));
        EXPECT_EQ(redraw.progress().maximum, 3U);
        EXPECT_EQ(redraw.status(), list_redraw_texts::kDone);
        // rowsTaken counts the hidden row while rowsDrawn does not: 3 rows taken, 2 drawn.
        EXPECT_EQ(redraw.rowsTaken(), 3U);
        EXPECT_EQ(redraw.rowsDrawn(), 2U);
        EXPECT_GT(surface.linesOf(kRowColours[0]), 0U);
        EXPECT_EQ(surface.linesOf(kRowColours[1]), 0U);
        EXPECT_GT(surface.linesOf(kRowColours[2]), 0U);
        // One clear for the whole list; drawing the rows never clears again.
        EXPECT_EQ(surface.canvas.clearCount(), 1);
    }

    TEST_F(ListRedrawTest, EmptyListEndsAtOnceWithItsGrid)
    {
        FunctionListRedraw redraw = start(2);
        EXPECT_TRUE(redraw.finished());
        EXPECT_EQ(redraw.status(), list_redraw_texts::kDone);
        EXPECT_EQ(redraw.progress(), (ListRedrawProgress { 1, 0 }));
        EXPECT_GT(surface.linesOf(kGrid), 0U);
        EXPECT_GE(surface.canvas.flushCount(), 1);
        // The linear window shows 200 units across at level 2, so 7000 / 200 = 35 twips a unit.
        EXPECT_FLOAT_EQ(surface.state.unitTwips, static_cast<float>(kSize / 200));
        // Calling drawNextRow after the redraw has finished takes no row.
        redraw.drawNextRow();
        EXPECT_EQ(redraw.rowsTaken(), 0U);
    }

    // A row's own domain is read from its Df text, strictly: anything but the dialogs' notation draws on
    // the level's default domain, never on half-read bounds.
    TEST_F(ListRedrawTest, RowsDrawOnTheirDomain)
    {
        struct Case {
            const char* domain;
            Interval drawn;
        };
        const Case cases[] = {
            { "<-2 ; 3>", { -2, 3 } },
            { "<-2 ; 3> \\ {0}", { -2, 3 } },
            { "<-2,5 ; 3>", { -2.5, 3 } },
            { "IR", { -10, 10 } },
            { "<-2;3>", { -10, 10 } },
            { "(-2 ; 3)", { -10, 10 } },
            { "<3 ; -2>", { -10, 10 } },
            { "<-2 ; 3", { -10, 10 } },
        };
        for (const Case& c : cases) {
            list.clear();
            list.append(row({ 1, 0, 0, 0 }, kRowColours[0], true, c.domain));
            // A one-shot redraw. The test expects it to clear the canvas as the stepped redraw
            // does, so reach sees only this case's lines.
            RedrawFunctionList(surface.canvas, surface.state, surface.current, surface.stored, list,
                ListRedrawRequest { F::Linear, 1, 1 });
            const Interval reach = surface.reach(kRowColours[0]);
            // The tolerance allows for the float scale that xOf divides by.
            EXPECT_NEAR(reach.min, c.drawn.min, 1e-6) << c.domain;
            EXPECT_NEAR(reach.max, c.drawn.max, 1e-6) << c.domain;
        }
    }

} // namespace
} // namespace plotvik
