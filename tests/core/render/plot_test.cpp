#include "render/plot.h"

#include "model/equation.h"
#include "model/family_table.h"
#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    constexpr Colour kCurve = rgb(255, 0, 0);
    constexpr Colour kGrid = rgb(192, 192, 192);
    constexpr Colour kAxes = rgb(0, 0, 1);
    constexpr Colour kBackground = rgb(255, 255, 254);
    constexpr Colour kLabels = rgb(0, 0, 2);
    constexpr Colour kTeal = rgb(0, 155, 155);
    constexpr double kSize = 7000;
    constexpr double kOrigin = 3500;

    using F = FunctionFamily;

    FamilyColors distinctColours()
    {
        FamilyColors colours;
        for (ColourSet& set : colours.sets)
            set = { kCurve, kGrid, kAxes, kBackground, kLabels };
        return colours;
    }

    PlotRequest request(F family, FunctionParams params, float xMin, float xMax, int level = 1)
    {
        PlotRequest r;
        r.family = family;
        r.params = params;
        r.xMin = xMin;
        r.xMax = xMax;
        r.level = level;
        r.unitsAcross = unitsAcross(family);
        return r;
    }

    /// A function window's canvas and the shared drawing state, with colours that tell curve, grid,
    /// axes and background apart.
    struct Window {
        RecordingCanvas canvas { kSize, kSize };
        GraphState state;
        GraphColors current {};
        FamilyColors stored = distinctColours();

        PlotResult draw(const PlotRequest& r) { return DrawFunctionGraph(canvas, state, current, stored, r); }
        std::vector<Polyline> curve() const { return canvas.polylines(kCurve); }
        std::size_t curveLines() const { return canvas.linesOfColour(kCurve).size(); }
        /// The function abscissa of a canvas point: X = k·x + o solved for x.
        double xOf(PointT p) const { return (p.x - kOrigin) / state.unitTwips; }
        double yOf(PointT p) const { return (kOrigin - p.y) / state.unitTwips; }
    };

    bool allFinite(const std::vector<RecordedLine>& lines)
    {
        for (const RecordedLine& line : lines) {
            if (!std::isfinite(line.from.x) || !std::isfinite(line.from.y) || !std::isfinite(line.to.x)
                || !std::isfinite(line.to.y))
                return false;
        }
        return true;
    }

    struct SamplingCase {
        const char* name;
        F family;
        FunctionParams params;
        float xMin;
        float xMax;
        int level;
        int quality;
        bool fast;
        std::size_t lines;
        std::size_t polylines;
        double firstX;
        double lastX;
    };

    class SamplingTest : public testing::TestWithParam<SamplingCase> { };

    TEST_P(SamplingTest, DrawsTheExpectedPolylines)
    {
        const SamplingCase& c = GetParam();
        Window window;
        PlotRequest r = request(c.family, c.params, c.xMin, c.xMax, c.level);
        r.quality = c.quality;
        r.fast = c.fast;
        window.draw(r);

        EXPECT_EQ(window.curveLines(), c.lines);
        const auto curve = window.curve();
        ASSERT_EQ(curve.size(), c.polylines);
        EXPECT_NEAR(window.xOf(curve.front().points.front()), c.firstX, 1e-9);
        EXPECT_NEAR(window.xOf(curve.back().points.back()), c.lastX, 1e-9);
        EXPECT_TRUE(allFinite(window.canvas.lines()));
    }

    // Lines = samples after the first of each polyline, plus the closing sample at xMax, which is drawn
    // even when the last step already landed on xMax.
    INSTANTIATE_TEST_SUITE_P(Methods, SamplingTest,
        testing::Values(
            // 0.03 from -10 to 9.98: 667 samples, 666 lines, and the closing line to 10.
            SamplingCase { "LinearLevel1", F::Linear, { 1, 0, 0, 0 }, -10, 10, 1, 1, false, 667, 1, -10, 10 },
            SamplingCase { "LinearQuality2", F::Linear, { 1, 0, 0, 0 }, -10, 10, 1, 2, false, 2001, 1, -10, 10 },
            // 0.005 from -10 to 10: 4001 samples and the closing sample, 4001 lines.
            SamplingCase { "LinearQuality3", F::Linear, { 1, 0, 0, 0 }, -10, 10, 1, 3, false, 4001, 1, -10, 10 },
            // 0.15 from -10 to 9.95.
            SamplingCase { "LinearFast", F::Linear, { 1, 0, 0, 0 }, -10, 10, 1, 1, true, 134, 1, -10, 10 },
            SamplingCase { "LinearFastQuality3", F::Linear, { 1, 0, 0, 0 }, -10, 10, 1, 3, true, 801, 1, -10, 10 },
            SamplingCase {
                "LinearLevel4", F::Linear, { 1, 0, 0, 0 }, -10000, 10000, 4, 1, false, 201, 1, -10000, 10000 },
            SamplingCase { "LinearLevel6LikeLevel4", F::Linear, { 1, 0, 0, 0 }, -10000, 10000, 6, 1, false, 201, 1,
                -10000, 10000 },
            // The lines on either side of the vertex stray 0.25 units (8.75 twips) from the curve: each is split.
            SamplingCase { "QuadraticLevel2", F::Quadratic, { 1, 0, 0, 0 }, -100, 100, 2, 1, false, 203, 1, -100, 100 },
            SamplingCase { "QuadraticQuality3", F::Quadratic, { 1, 0, 0, 0 }, -10, 10, 1, 3, false, 1201, 1, -10, 10 },
            SamplingCase { "ExponentialLevel1", F::Exponential, { 2, 0, 0, 0 }, -2, 2, 1, 1, false, 201, 1, -2, 2 },
            // Quality 2 halves the step of the fine-scale families: 0.02 becomes 0.01.
            SamplingCase { "ExponentialQuality2", F::Exponential, { 2, 0, 0, 0 }, -2, 2, 1, 2, false, 401, 1, -2, 2 },
            SamplingCase {
                "ExponentialQuality3Fast", F::Exponential, { 2, 0, 0, 0 }, -2, 2, 1, 3, true, 161, 1, -2, 2 },
            SamplingCase { "PowerFromZero", F::Power, { 2, 0, 0, 0 }, 0, 10, 1, 1, false, 501, 1, 0, 10 },
            // -10..-0.02 (499 lines), 0 (1 line), 0.02..10 (500 lines) and the closing line: one polyline.
            SamplingCase { "PowerAcrossZero", F::Power, { 2, 0, 0, 0 }, -10, 10, 1, 1, false, 1001, 1, -10, 10 },
            SamplingCase { "PowerZeroExponent", F::Power, { 0, 0, 0, 0 }, -10, 10, 1, 1, false, 1001, 1, -10, 10 },
            SamplingCase { "PowerNegativeDomain", F::Power, { 3, 0, 0, 0 }, -10, -1, 1, 1, false, 451, 1, -10, -1 },
            // x^0.5 is not defined left of 0: only the right branch, from the origin; its first line, along the
            // vertical tangent, is split into three.
            SamplingCase {
                "PowerSquareRootSkipsNegatives", F::Power, { 0.5f, 0, 0, 0 }, -10, 10, 1, 1, false, 503, 1, 0, 10 },
            // Step 0.004 from the pole at 0: the first sample right of it, 0.004, already lies below the canvas.
            SamplingCase {
                "LogarithmFromZero", F::Logarithmic, { 2, 0, 0, 0 }, -10, 10, 1, 1, false, 2500, 1, 0.004, 10 },
            // 751 samples from 1 to 4 and the closing one.
            SamplingCase { "LogarithmRestricted", F::Logarithmic, { 2, 0, 0, 0 }, 1, 4, 1, 1, false, 751, 1, 1, 4 },
            SamplingCase { "RootFromZero", F::Root, { 2, 0, 0, 0 }, -2, 2, 1, 1, false, 501, 1, 0, 2 },
            // -10..-0.1 (99 lines) ends on the bottom edge, 0.1..9.9 (99 lines) starts on the top edge; the closing
            // line. The two lines on each side next to the pole bend too much to stay unsplit.
            SamplingCase { "LinearFractionalAcrossPole", F::LinearFractional, { 0, 1, 1, 0 }, -10, 10, 1, 1, false, 203,
                2, -10, 10 },
            SamplingCase {
                "LinearFractionalOneSide", F::LinearFractional, { 0, 1, 1, 0 }, 1, 10, 1, 1, false, 91, 1, 1, 10 },
            // The pole on the lower end: the curve starts at the next sample, 0.1, which lies on the top edge; the
            // two lines after it are split.
            SamplingCase { "LinearFractionalPoleAtEnd", F::LinearFractional, { 0, 1, 1, 0 }, 0, 10, 1, 1, false, 102, 1,
                0.1, 10 }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(Plot, LinearSamplesEveryThreeHundredthsAndClosesOnTheUpperEnd)
    {
        Window window;
        window.draw(request(F::Linear, { 1, 0, 0, 0 }, -10, 10));
        const auto curve = window.curve();
        ASSERT_EQ(curve.size(), 1u);
        const auto& points = curve.front().points;
        ASSERT_EQ(points.size(), 668u);
        for (std::size_t i = 0; i <= 666; ++i)
            ASSERT_NEAR(window.xOf(points[i]), -10 + 0.03 * static_cast<double>(i), 1e-9) << i;
        EXPECT_NEAR(window.xOf(points[666]), 9.98, 1e-9);
        EXPECT_EQ(window.xOf(points[667]), 10);
        // y = x: every point lies on the diagonal, so the line passes through the origin.
        for (const PointT& p : points)
            ASSERT_NEAR(p.x + p.y, kSize, 1e-6);
    }

    TEST(Plot, HighQualityEndsTheLoopExactlyOnTheUpperEnd)
    {
        Window window;
        PlotRequest r = request(F::Linear, { 1, 0, 0, 0 }, -10, 10);
        r.quality = 3;
        window.draw(r);
        const auto curve = window.curve();
        ASSERT_FALSE(curve.empty());
        const auto& points = curve.front().points;
        ASSERT_EQ(points.size(), 4002u);
        EXPECT_EQ(window.xOf(points[4000]), 10);
        EXPECT_EQ(points[4001], points[4000]);
    }

    TEST(Plot, FastRedrawIsCoarserOnlyForThatRedraw)
    {
        Window window;
        PlotRequest r = request(F::Linear, { 2, -3, 0, 0 }, -10, 10);
        r.fast = true;
        window.draw(r);
        EXPECT_EQ(window.curveLines(), 134u);
        r.fast = false;
        window.draw(r);
        EXPECT_EQ(window.curveLines(), 667u);
    }

    TEST(Plot, PowerAcrossZeroRunsThroughTheOrigin)
    {
        Window window;
        window.draw(request(F::Power, { 2, 0, 0, 0 }, -10, 10));
        const auto curve = window.curve();
        ASSERT_EQ(curve.size(), 1u);
        // x = 0 is always a sample: the curve passes exactly through the origin.
        const auto& points = curve.front().points;
        EXPECT_NE(std::find(points.begin(), points.end(), PointT { kOrigin, kOrigin }), points.end());
    }

    struct PoleCase {
        const char* name;
        F family;
        FunctionParams params;
        int level;
        /// Where the branches left and right of the pole at 0 end: the first points off the canvas.
        double leftEnd;
        double rightStart;
    };

    class PoleTest : public testing::TestWithParam<PoleCase> { };

    TEST_P(PoleTest, BranchesEndWhereTheyLeaveTheCanvasNextToThePole)
    {
        const PoleCase& c = GetParam();
        Window window;
        PlotRequest r = request(c.family, c.params, -10, 10, c.level);
        window.draw(r);
        const auto curve = window.curve();
        ASSERT_EQ(curve.size(), 2u);
        const PointT leftEnd = curve[0].points.back();
        const PointT rightStart = curve[1].points.front();
        EXPECT_NEAR(window.xOf(leftEnd), c.leftEnd, 1e-9);
        EXPECT_NEAR(window.xOf(rightStart), c.rightStart, 1e-9);
        EXPECT_GE(leftEnd.y, kSize);
        EXPECT_LE(rightStart.y, 0);
        EXPECT_TRUE(allFinite(window.canvas.lines()));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, PoleTest,
        testing::Values(
            // y = 1/x, 350 twips a unit: the samples at -0.1 and 0.1 lie on the bottom and top edges.
            PoleCase { "LinearFractionalOnTheEdge", F::LinearFractional, { 0, 1, 1, 0 }, 1, -0.1, 0.1 },
            // y = x^-1, 350 twips a unit, step 0.2: the samples at -0.2 and 0.2 lie inside, halfway to the pole
            // the curve is on the edges.
            PoleCase { "PowerHalfAStepCloser", F::Power, { -1, 0, 0, 0 }, 3, -0.1, 0.1 }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(Plot, LogarithmEntersFromBelowRightOfTheAxisAndRises)
    {
        Window window;
        window.draw(request(F::Logarithmic, { 2, 0, 0, 0 }, -10, 10));
        const auto curve = window.curve();
        ASSERT_FALSE(curve.empty());
        const auto& points = curve.front().points;
        EXPECT_GE(points.front().y, kSize);
        EXPECT_GT(points.front().x, kOrigin);
        for (std::size_t i = 1; i < points.size(); ++i) {
            ASSERT_GT(window.xOf(points[i]), 0);
            ASSERT_LE(points[i].y, points[i - 1].y);
        }
    }

    struct AsymptoteCase {
        const char* name;
        FunctionParams params;
        float xMin;
        float xMax;
        bool showAsymptotes;
        std::size_t tealLines;
        double poleX;
        double levelY;
    };

    class AsymptoteTest : public testing::TestWithParam<AsymptoteCase> { };

    TEST_P(AsymptoteTest, AreDashedOnlyWhenAskedForAndTheDomainHoldsThePole)
    {
        const AsymptoteCase& c = GetParam();
        Window window;
        PlotRequest r = request(F::LinearFractional, c.params, c.xMin, c.xMax);
        r.showAsymptotes = c.showAsymptotes;
        window.draw(r);

        const auto teal = window.canvas.linesOfColour(kTeal);
        ASSERT_EQ(teal.size(), c.tealLines);
        if (teal.empty()) {
            EXPECT_TRUE(window.canvas.linesOfColour(kBackground).empty());
            return;
        }
        // 26 teal and 25 background dashes on each asymptote, then the cross.
        EXPECT_EQ(window.canvas.linesOfColour(kBackground).size(), 50u);
        for (std::size_t i = 0; i + 2 < teal.size(); i += 2) {
            EXPECT_EQ(teal[i].from.y, c.levelY);
            EXPECT_EQ(teal[i].to.x - teal[i].from.x, 140);
            EXPECT_EQ(teal[i + 1].from.x, c.poleX);
        }
        EXPECT_EQ(teal[0].from, (PointT { 0, c.levelY }));
        EXPECT_EQ(teal[teal.size() - 2].from, (PointT { c.poleX - 100, c.levelY }));
        EXPECT_EQ(teal[teal.size() - 2].to, (PointT { c.poleX + 100, c.levelY }));
        EXPECT_EQ(teal.back().from, (PointT { c.poleX, c.levelY - 100 }));
        EXPECT_EQ(teal.back().to, (PointT { c.poleX, c.levelY + 100 }));
        // The curve is drawn over the asymptotes.
        EXPECT_EQ(window.canvas.lines().back().colour, kCurve);
        EXPECT_EQ(window.curve().size(), 2u);
    }

    INSTANTIATE_TEST_SUITE_P(Cases, AsymptoteTest,
        testing::Values(AsymptoteCase { "OverBothAxes", { 0, 1, 1, 0 }, -10, 10, true, 54, 3500, 3500 },
            // y = (2x + 1) / (x - 3): x0 = 3, y0 = 2.
            AsymptoteCase { "Moved", { 2, 1, 1, -3 }, -10, 10, true, 54, 4550, 2800 },
            AsymptoteCase { "BoxUnchecked", { 0, 1, 1, 0 }, -10, 10, false, 0, 0, 0 },
            AsymptoteCase { "DomainWithoutPole", { 0, 1, 1, 0 }, 1, 10, true, 0, 0, 0 },
            AsymptoteCase { "PoleOnDomainEnd", { 0, 1, 1, 0 }, 0, 10, true, 0, 0, 0 }),
        [](const auto& info) { return std::string(info.param.name); });

    struct NothingToDrawCase {
        const char* name;
        F family;
        FunctionParams params;
        float xMin;
        float xMax;
    };

    class NothingToDrawTest : public testing::TestWithParam<NothingToDrawCase> { };

    TEST_P(NothingToDrawTest, DrawsTheCoordinateSystemButNoCurve)
    {
        Window window;
        window.state.prevX = 1234;
        const PlotResult result
            = window.draw(request(GetParam().family, GetParam().params, GetParam().xMin, GetParam().xMax));
        EXPECT_EQ(window.curveLines(), 0u);
        EXPECT_EQ(window.canvas.lines().size(), 42u);
        EXPECT_FALSE(result.message);
        EXPECT_EQ(window.canvas.flushCount(), 1);
    }

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();

    INSTANTIATE_TEST_SUITE_P(Cases, NothingToDrawTest,
        testing::Values(
            // A negative base is defined only at whole x; no two of those are neighbouring samples, and the
            // closing sample at 2.5 is undefined too.
            NothingToDrawCase { "NegativeBase", F::Exponential, { -2, 0, 0, 0 }, -2.5f, 2.5f },
            NothingToDrawCase { "LogarithmBaseOne", F::Logarithmic, { 1, 0, 0, 0 }, -2, 2 },
            NothingToDrawCase { "LogarithmLeftOfZero", F::Logarithmic, { 2, 0, 0, 0 }, -2, -1 },
            // Defined for x < 0 (x^1), but the root family draws only right of 0.
            NothingToDrawCase { "RootLeftOfZero", F::Root, { 1, 0, 0, 0 }, -2, -1 },
            NothingToDrawCase { "LowerEndAboveUpperEnd", F::Linear, { 1, 0, 0, 0 }, 5, -5 },
            NothingToDrawCase { "LowerEndNotANumber", F::Linear, { 1, 0, 0, 0 }, kNaN, 5 },
            NothingToDrawCase { "UpperEndInfinite", F::Exponential, { 0.5f, 0, 0, 0 }, -2, kInfinity },
            NothingToDrawCase { "LinearFractionalWithoutC", F::LinearFractional, { 1, 1, 0, 0 }, -10, 10 }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(Plot, HugeSpanAtAFineStepIsSampledWithABoundedNumberOfLines)
    {
        Window window;
        PlotRequest r = request(F::Linear, { 0, 5, 0, 0 }, -1e7f, 1e7f);
        r.quality = 3;
        window.draw(r);
        // One loop of at most kMaxSamplesPerLoop samples and the closing line.
        EXPECT_EQ(window.curveLines(), kMaxSamplesPerLoop);
        EXPECT_TRUE(allFinite(window.canvas.lines()));
    }

    TEST(Plot, FarPointsArePulledInOffTheCanvasKeepingTheirAbscissaWhereTheyCan)
    {
        // Within a few canvas sides of the canvas, whatever the function's values.
        const auto withinReach
            = [](PointT p) { return std::abs(p.x - kOrigin) <= 10 * kSize && std::abs(p.y - kOrigin) <= 10 * kSize; };
        Window window;
        // Level 4: k = 0.35, so y = 1e8 at the ends lies 3.5e7 twips above the canvas.
        window.draw(request(F::Quadratic, { 1, 0, 0, 0 }, -10000, 10000, 4));
        auto curve = window.curve();
        ASSERT_EQ(curve.size(), 1u);
        auto points = curve.front().points;
        EXPECT_TRUE(std::all_of(points.begin(), points.end(), withinReach));
        EXPECT_EQ(window.xOf(points.front()), -10000);
        EXPECT_EQ(window.xOf(points.back()), 10000);
        EXPECT_LT(points.front().y, 0);
        EXPECT_LT(points.back().y, 0);

        // x = ±100000 lies 35000 twips beside the canvas.
        window.draw(request(F::Linear, { 0, 0, 0, 0 }, -100000, 100000, 4));
        curve = window.curve();
        ASSERT_EQ(curve.size(), 1u);
        points = curve.front().points;
        EXPECT_TRUE(std::all_of(points.begin(), points.end(), withinReach));
        EXPECT_LT(points.front().x, 0);
        EXPECT_GT(points.back().x, kSize);
    }

    TEST(Plot, QuadraticWithoutSquareIsRefusedOverTheEmptyCoordinateSystem)
    {
        Window window;
        const PlotResult result = window.draw(request(F::Quadratic, { 0, 2, 3, 0 }, -10, 10));
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->text,
            "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.\r\nNejde o kvadratickou funkci.");
        EXPECT_EQ(result.message->title, "Kvadaratická funkce");
        EXPECT_EQ(result.message->icon, MessageIcon::Information);
        EXPECT_EQ(result.message->buttons, MessageButtons::Ok);
        EXPECT_TRUE(result.equation.empty());
        EXPECT_TRUE(result.properties.empty());
        EXPECT_EQ(window.curveLines(), 0u);
        EXPECT_EQ(window.canvas.lines().size(), 42u);
        EXPECT_EQ(window.canvas.tickLabels().existingCount(), 40);
        EXPECT_EQ(window.canvas.flushCount(), 1);
    }

    TEST(Plot, WritesTheSharedStateAndTheFamilyColours)
    {
        Window window;
        window.stored[ColourSetId::Quadratic]
            = { rgb(1, 0, 0), rgb(2, 0, 0), rgb(3, 0, 0), rgb(4, 0, 0), rgb(5, 0, 0) };
        const FunctionParams params { 1, 0, 0, 0 };
        const PlotResult result = window.draw(request(F::Quadratic, params, -2, 2));
        EXPECT_EQ(window.current, window.stored[ColourSetId::Quadratic]);
        EXPECT_EQ(window.canvas.clearedTo(), rgb(4, 0, 0));
        EXPECT_EQ(window.canvas.linesOfColour(rgb(1, 0, 0)).size(), 41u);
        EXPECT_EQ(window.canvas.tickLabels().items[1]->colour, rgb(5, 0, 0));
        EXPECT_EQ(window.state.unitTwips, 350);
        EXPECT_EQ(window.state.halfCanvasX, 3500);
        EXPECT_EQ(window.state.halfCanvasY, 3500);
        // The last point drawn: (2, 4).
        EXPECT_EQ(window.state.prevX, 4200);
        EXPECT_EQ(window.state.prevY, 2100);
        EXPECT_FALSE(result.message);
        EXPECT_EQ(result.equation, windowEquation(F::Quadratic, params));
        EXPECT_EQ(window.canvas.flushCount(), 1);
    }

    TEST(Plot, OneRedrawClearsOnceAndDrawsOneGrid)
    {
        const FunctionParams params { 2, 1, 1, 5 };
        for (const F family :
            { F::Linear, F::Quadratic, F::Power, F::Exponential, F::Logarithmic, F::Root, F::LinearFractional }) {
            SCOPED_TRACE(static_cast<int>(family));
            Window window;
            window.draw(request(family, params, -2, 2));
            EXPECT_EQ(window.canvas.clearCount(), 1);
            EXPECT_EQ(window.canvas.linesOfColour(kGrid).size(), 40u);
            EXPECT_EQ(window.canvas.linesOfColour(kAxes).size(), 2u);
            EXPECT_EQ(window.canvas.labelsChangedCount(), 1);
        }
    }

    TEST(Plot, LabelsChangeOnlyWithTheScale)
    {
        struct Step {
            F family;
            float a;
            int level;
            int labelsChanged;
        };
        // A slider step keeps the level and the labels; another level or another labelling relabels.
        const Step steps[] = { { F::Quadratic, 1, 1, 1 }, { F::Quadratic, 2, 1, 1 }, { F::Quadratic, 3, 2, 2 },
            { F::Quadratic, 4, 2, 2 }, { F::Root, 2, 2, 3 }, { F::Root, 3, 2, 3 }, { F::Quadratic, 3, 2, 4 } };
        Window window;
        for (const Step& step : steps) {
            window.draw(request(step.family, { step.a, 1, 0, 0 }, -2, 2, step.level));
            EXPECT_EQ(window.canvas.labelsChangedCount(), step.labelsChanged) << step.a;
        }
        EXPECT_EQ(window.canvas.clearCount(), 7);
        EXPECT_EQ(window.canvas.tickLabels().existingCount(), 40);
    }

    TEST(Plot, FineScaleFamiliesGetFineLabelsAndTheirUnitsAcross)
    {
        Window window;
        window.draw(request(F::Exponential, { 2, 0, 0, 0 }, -5, 5, 2));
        EXPECT_EQ(window.state.unitTwips, 700);
        const auto x = shownLabelTexts(window.canvas.tickLabels(), 1, 19);
        ASSERT_EQ(x.size(), 10u);
        EXPECT_EQ(x.front(), "-4,5");
        EXPECT_EQ(x.back(), "4,5");
        EXPECT_EQ(window.canvas.tickLabels().existingCount(), 40);

        window.draw(request(F::Power, { 2, 0, 0, 0 }, -2, 2, 1));
        EXPECT_EQ(window.state.unitTwips, 1750);
        EXPECT_EQ(shownLabelTexts(window.canvas.tickLabels(), 1, 19).front(), "-1,8");
    }

    TEST(Plot, StandardLabelsFollowTheLevel)
    {
        Window window;
        window.draw(request(F::LinearFractional, { 1, 0, 1, 5 }, -1000, 1000, 3));
        const auto x = shownLabelTexts(window.canvas.tickLabels(), 1, 19);
        ASSERT_FALSE(x.empty());
        EXPECT_EQ(x.front(), "-800");
        EXPECT_EQ(shownLabelTexts(window.canvas.tickLabels(), 20, 39).front(), "-900");
    }

} // namespace
} // namespace plotvik
