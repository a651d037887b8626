// Every drawn curve follows its function: each curve line, wherever the canvas shows it, must lie within
// half a screen pixel of y = f(x) (two pixels while a slider is dragged), for every family, on the natural
// and on a restricted domain, at every scale level and quality; and no line crosses a pole. The formulas
// and the scales are the test's own, written from the school formulas and the windows' units across the
// canvas, so a wrong formula, a swapped parameter, a wrong scale or a chord that cuts a bend fails.

#include "curve_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <span>
#include <string>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    /// The function window's canvas.
    constexpr double kCanvasSize = 7000;
    constexpr double kNoPole = std::numeric_limits<double>::quiet_NaN();

    struct CurveCase {
        const char* name;
        F family;
        FunctionParams params;
        /// The function written out with the parameters as numbers.
        double (*f)(double x);
        Interval restricted;
        /// Where the function has a pole, if anywhere.
        double pole = kNoPole;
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

    /// The first line of the curve that runs from one side of the pole to the other, if any.
    testing::AssertionResult noLineCrossesPole(
        const std::vector<RecordedLine>& lines, double pole, const CurveFrame& frame)
    {
        const double poleX = frame.pointOf(pole, 0).x;
        for (const RecordedLine& line : lines) {
            if ((line.from.x - poleX) * (line.to.x - poleX) < 0) {
                return testing::AssertionFailure() << "a line from x = " << frame.xOf(line.from)
                                                   << " to x = " << frame.xOf(line.to) << " crosses the pole";
            }
        }
        return testing::AssertionSuccess();
    }

    /// Draws the case over `domain` and checks its curve lines; returns how many points of them the canvas
    /// shows, or -1 after reporting the first fault.
    int checkPlot(const CurveCase& c, const Level& level, int quality, bool fast, Interval domain, bool restricted)
    {
        PlotRequest request = curveRequest(
            c.family, c.params, { level.level, quality, fast }, domain, levelsOf(c.family).front().unitsAcross);
        request.ownDomain = restricted;
        request.domain.ownDomainActive = restricted;
        request.domain.min.value = request.xMin;
        request.domain.max = request.xMax;
        // The asymptotes add teal and background lines to the picture, which must not pass for the curve.
        request.showAsymptotes = true;
        const RecordingCanvas canvas = drawOnCanvas(request, kCanvasSize);

        const CurveFrame frame(kCanvasSize, level.unitsAcross);
        const std::vector<RecordedLine> lines = canvas.linesOfColour(kCurveColour);
        int shown = 0;
        const testing::AssertionResult follows = linesFollowCurve(
            lines, TrueCurve { c.f, domain, c.pole }, frame, fast ? kFastTolerance : kHalfPixel, shown);
        const testing::AssertionResult apart
            = std::isnan(c.pole) ? testing::AssertionSuccess() : noLineCrossesPole(lines, c.pole, frame);
        for (const testing::AssertionResult& result : { follows, apart }) {
            if (!result) {
                ADD_FAILURE() << result.message();
                return -1;
            }
        }
        return shown;
    }

    class PlotInvariantTest : public testing::TestWithParam<CurveCase> {
    protected:
        void checkEveryLevelAndQuality(bool restricted)
        {
            const CurveCase& c = GetParam();
            for (const Level& level : levelsOf(c.family)) {
                const Interval domain = restricted ? c.restricted : Interval { -level.naturalEnd, level.naturalEnd };
                for (int quality = 1; quality <= 3; ++quality) {
                    for (const bool fast : { false, true }) {
                        SCOPED_TRACE("level " + std::to_string(level.level) + ", quality " + std::to_string(quality)
                            + (fast ? ", fast" : ""));
                        const int shown = checkPlot(c, level, quality, fast, domain, restricted);
                        // A curve that vanished, or left the canvas everywhere, would pass the check vacuously.
                        if (shown >= 0) {
                            EXPECT_GE(shown, 2);
                        }
                    }
                }
            }
        }
    };

    TEST_P(PlotInvariantTest, NaturalDomainFollowsTheCurve) { checkEveryLevelAndQuality(false); }

    TEST_P(PlotInvariantTest, RestrictedDomainFollowsTheCurve) { checkEveryLevelAndQuality(true); }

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
            CurveCase { "PowerSquare", F::Power, { 2, 0, 0, 0 }, [](double x) { return x * x; }, { -1.5f, 1.75f } },
            CurveCase { "PowerReciprocal", F::Power, { -1, 0, 0, 0 }, [](double x) { return 1 / x; }, { 0.5f, 4 }, 0 },
            CurveCase { "PowerInverseSquare", F::Power, { -2, 0, 0, 0 }, [](double x) { return 1 / (x * x); },
                { -3, -0.5f }, 0 },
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
            CurveCase { "RootTenth", F::Root, { 10, 0, 0, 0 }, [](double x) { return std::pow(x, 0.1); }, { 0, 3 } },
            CurveCase { "RootNegativeIndex", F::Root, { -2, 0, 0, 0 }, [](double x) { return 1 / std::sqrt(x); },
                { 0.25f, 4 } },
            // The pole at x = -0.25 lies in both domains.
            CurveCase { "LinearFractionalAcrossPole", F::LinearFractional, { 1.5f, -3, 2, 0.5f },
                [](double x) { return (1.5 * x - 3) / (2 * x + 0.5); }, { -3, 4 }, -0.25 },
            // The pole at x = 5/6 lies only in the natural domain.
            CurveCase { "LinearFractionalOneBranch", F::LinearFractional, { -1, 4, -3, 2.5f },
                [](double x) { return (4 - x) / (2.5 - 3 * x); }, { 1.5f, 6 }, 2.5 / 3 }),
        [](const testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
