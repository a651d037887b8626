// Every drawn curve lies on its function: each point of the curve the canvas recorded, mapped back from
// twips to function units, must be within half a screen pixel of y = f(x), for every family, on the
// natural and on a restricted domain, at every scale level and quality. The formulas and the scales are
// the test's own, written from the school formulas and the windows' units across the canvas, so a wrong
// formula, a swapped parameter or a wrong scale moves points off the curve.

#include "render/plot.h"

#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <span>
#include <string>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    /// The function window's canvas; the plot puts the origin in its middle.
    constexpr double kCanvasSize = 7000;
    constexpr double kOrigin = kCanvasSize / 2;
    /// Half a pixel of a 96 dpi screen, 1440 twips an inch.
    constexpr double kHalfPixel = 1440.0 / 96 / 2;
    /// The plot pulls function values and canvas coordinates beyond this back to it, so a steep curve
    /// leaves the canvas as a long line instead of overflowing the drawing surface.
    constexpr double kClampLimit = 32000;

    /// Curve, grid, axes, background and labels each in a colour of its own (none of them the teal of the
    /// asymptotes), so the curve's lines are told from the rest of the picture by colour alone.
    constexpr Colour kCurve = rgb(200, 0, 0);
    constexpr ColourSet kColours { kCurve, rgb(0, 200, 0), rgb(0, 0, 200), rgb(250, 250, 250), rgb(1, 2, 3) };

    struct Interval {
        float min;
        float max;
    };

    struct CurveCase {
        const char* name;
        F family;
        FunctionParams params;
        /// The function written out with the parameters as numbers.
        double (*f)(double x);
        Interval restricted;
    };

    void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

    /// One scale level as the windows show it: the units of x across the canvas and the domain drawn
    /// when none is restricted.
    struct Level {
        int level;
        int unitsAcross;
        float naturalEnd;
    };

    /// The linear, quadratic and linear-fractional windows: 20 units across at level 1, ten times more at
    /// each further level.
    constexpr std::array<Level, 4> kStandardLevels { { { 1, 20, 10 }, { 2, 200, 100 }, { 3, 2000, 1000 },
        { 4, 20000, 10000 } } };
    /// The power, exponential, logarithm and root windows: 4, 10 and 20 units across; no level 4.
    constexpr std::array<Level, 3> kFineLevels { { { 1, 4, 5 }, { 2, 10, 10 }, { 3, 20, 100 } } };

    bool isFineScaled(F family)
    {
        return family == F::Power || family == F::Exponential || family == F::Logarithmic || family == F::Root;
    }

    std::span<const Level> levelsOf(F family)
    {
        if (isFineScaled(family))
            return kFineLevels;
        return kStandardLevels;
    }

    /// Twips to function units and back. The plot keeps its scale in single precision and draws with
    /// that value, so the inverse uses it too.
    struct Mapping {
        explicit Mapping(const Level& level)
            : unitTwips(static_cast<float>(kCanvasSize / level.unitsAcross))
        {
        }
        double xOf(PointT p) const { return (p.x - kOrigin) / unitTwips; }
        double yOf(PointT p) const { return (kOrigin - p.y) / unitTwips; }
        double twipsY(double y) const { return kOrigin - unitTwips * y; }

        double unitTwips;
    };

    /// True when the plot pulled the point back to its limits: the canvas coordinate of its x, or its value
    /// in function units or in twips, lay more than 32000 from the canvas's corner.
    bool isPulledBack(PointT p, double y, const Mapping& map)
    {
        return std::abs(p.x) >= kClampLimit || std::abs(y) > kClampLimit || std::abs(map.twipsY(y)) > kClampLimit;
    }

    /// Whether one recorded point lies on the curve. The plot pulls a point whose true place is beyond its
    /// limits back to them on purpose, so that a steep curve leaves the canvas as a long line: such a point
    /// is only required to stay off the canvas on the side the curve leaves it. A point pulled back
    /// sideways has lost its true x and lies far beside the canvas; nothing more is known about it.
    testing::AssertionResult liesOnCurve(PointT p, const CurveCase& c, const Mapping& map, Interval domain)
    {
        if (std::abs(p.x) >= kClampLimit)
            return testing::AssertionSuccess();
        const double x = map.xOf(p);
        const double slack = kHalfPixel / map.unitTwips;
        if (x < domain.min - slack || x > domain.max + slack)
            return testing::AssertionFailure() << "point at x = " << x << " outside the domain";
        const double y = c.f(x);
        if (!std::isfinite(y))
            return testing::AssertionFailure() << "point at x = " << x << ", where f is not defined";
        const double trueY = map.twipsY(y);
        if (isPulledBack(p, y, map)) {
            if (trueY < 0 ? p.y < 0 : p.y > kCanvasSize)
                return testing::AssertionSuccess();
            return testing::AssertionFailure()
                << "f(" << x << ") = " << y << " is off the canvas, but the point is drawn at y = " << map.yOf(p);
        }
        if (std::abs(p.y - trueY) <= kHalfPixel)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "f(" << x << ") = " << y << ", drawn at y = " << map.yOf(p);
    }

    /// Draws the case over `domain` and checks every end of every curve line; returns how many points
    /// were compared with f exactly (not pulled back), or -1 after reporting the first point off the curve.
    int checkPlot(const CurveCase& c, const Level& level, int quality, Interval domain, bool restricted)
    {
        RecordingCanvas canvas(kCanvasSize, kCanvasSize);
        GraphState state;
        GraphColors current {};
        FamilyColors stored;
        stored.sets.fill(kColours);
        PlotRequest request;
        request.family = c.family;
        request.params = c.params;
        request.level = level.level;
        request.quality = quality;
        request.xMin = domain.min;
        request.xMax = domain.max;
        request.unitsAcross = levelsOf(c.family).front().unitsAcross;
        request.ownDomain = restricted;
        request.domain.ownDomainActive = restricted;
        request.domain.min.value = domain.min;
        request.domain.max = domain.max;
        // The asymptotes add teal and background lines to the picture, which must not pass for the curve.
        request.showAsymptotes = true;
        DrawFunctionGraph(canvas, state, current, stored, request);

        const Mapping map(level);
        int exact = 0;
        for (const RecordedLine& line : canvas.linesOfColour(kCurve)) {
            for (const PointT p : { line.from, line.to }) {
                const testing::AssertionResult onCurve = liesOnCurve(p, c, map, domain);
                if (!onCurve) {
                    ADD_FAILURE() << onCurve.message();
                    return -1;
                }
                exact += isPulledBack(p, c.f(map.xOf(p)), map) ? 0 : 1;
            }
        }
        return exact;
    }

    class PlotInvariantTest : public testing::TestWithParam<CurveCase> {
    protected:
        void checkEveryLevelAndQuality(bool restricted)
        {
            const CurveCase& c = GetParam();
            for (const Level& level : levelsOf(c.family)) {
                const Interval domain = restricted ? c.restricted : Interval { -level.naturalEnd, level.naturalEnd };
                for (int quality = 1; quality <= 3; ++quality) {
                    SCOPED_TRACE("level " + std::to_string(level.level) + ", quality " + std::to_string(quality));
                    const int exact = checkPlot(c, level, quality, domain, restricted);
                    // A curve that vanished, or left the canvas everywhere, would pass the check vacuously.
                    if (exact >= 0) {
                        EXPECT_GE(exact, 2);
                    }
                }
            }
        }
    };

    TEST_P(PlotInvariantTest, NaturalDomainLiesOnTheCurve) { checkEveryLevelAndQuality(false); }

    TEST_P(PlotInvariantTest, RestrictedDomainLiesOnTheCurve) { checkEveryLevelAndQuality(true); }

    INSTANTIATE_TEST_SUITE_P(Families, PlotInvariantTest,
        testing::Values(CurveCase { "LinearRising", F::Linear, { 1.5f, -4, 0, 0 }, [](double x) { return 1.5 * x - 4; },
                            { -3, 7 } },
            CurveCase {
                "LinearFalling", F::Linear, { -0.75f, 6, 0, 0 }, [](double x) { return 6 - 0.75 * x; }, { -8, 2.5f } },
            CurveCase { "QuadraticUpward", F::Quadratic, { 0.5f, -3, 2, 0 },
                [](double x) { return 0.5 * x * x - 3 * x + 2; }, { -2, 9 } },
            CurveCase { "QuadraticDownward", F::Quadratic, { -2, 5, -3, 0 },
                [](double x) { return -2 * x * x + 5 * x - 3; }, { -1, 4 } },
            CurveCase { "PowerCube", F::Power, { 3, 0, 0, 0 }, [](double x) { return x * x * x; }, { -1.5f, 2 } },
            CurveCase { "PowerReciprocal", F::Power, { -1, 0, 0, 0 }, [](double x) { return 1 / x; }, { 0.5f, 4 } },
            CurveCase {
                "PowerInverseSquare", F::Power, { -2, 0, 0, 0 }, [](double x) { return 1 / (x * x); }, { -3, -0.5f } },
            CurveCase {
                "PowerSquareRoot", F::Power, { 0.5f, 0, 0, 0 }, [](double x) { return std::sqrt(x); }, { 0.25f, 9 } },
            CurveCase { "PowerTwoAndAHalf", F::Power, { 2.5f, 0, 0, 0 }, [](double x) { return x * x * std::sqrt(x); },
                { 0, 3 } },
            CurveCase { "ExponentialGrowing", F::Exponential, { 2.5f, 0, 0, 0 },
                [](double x) { return std::exp(x * std::log(2.5)); }, { -3, 2.5f } },
            CurveCase { "ExponentialDecaying", F::Exponential, { 0.25f, 0, 0, 0 },
                [](double x) { return std::exp2(-2 * x); }, { -1.5f, 2 } },
            CurveCase { "LogarithmBaseTwo", F::Logarithmic, { 2, 0, 0, 0 }, [](double x) { return std::log2(x); },
                { 0.25f, 7 } },
            CurveCase { "LogarithmBaseQuarter", F::Logarithmic, { 0.25f, 0, 0, 0 },
                [](double x) { return -std::log2(x) / 2; }, { 0.5f, 6 } },
            CurveCase { "RootSquare", F::Root, { 2, 0, 0, 0 }, [](double x) { return std::sqrt(x); }, { 1, 9 } },
            CurveCase { "RootCube", F::Root, { 3, 0, 0, 0 }, [](double x) { return std::cbrt(x); }, { 0.5f, 8 } },
            CurveCase { "RootNegativeIndex", F::Root, { -2, 0, 0, 0 }, [](double x) { return 1 / std::sqrt(x); },
                { 0.25f, 4 } },
            // The pole at x = -0.25 lies in both domains.
            CurveCase { "LinearFractionalAcrossPole", F::LinearFractional, { 1.5f, -3, 2, 0.5f },
                [](double x) { return (1.5 * x - 3) / (2 * x + 0.5); }, { -3, 4 } },
            // The pole at x = 5/6 lies only in the natural domain.
            CurveCase { "LinearFractionalOneBranch", F::LinearFractional, { -1, 4, -3, 2.5f },
                [](double x) { return (4 - x) / (2.5 - 3 * x); }, { 1.5f, 6 } }),
        [](const testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
