// A curve is drawn in one piece where its function is continuous, and each piece runs as far as the
// function does: to the ends of the domain, to the origin where the curve starts there, and off the canvas
// where the function tends to infinity at a pole. The ends are found from the test's own formulas.

#include "curve_check.h"

#include "model/family_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    constexpr double kCanvasSize = 7000;

    /// What one end of a drawn piece must reach.
    struct End {
        enum Kind { Free, At, Edge } kind;
        /// For At: the abscissa whose point of the curve the end is.
        double x = 0;
    };
    constexpr End kFree { End::Free };
    /// The end lies beyond the top or the bottom edge of the canvas, or on it within half a pixel.
    constexpr End kEdge { End::Edge };
    constexpr End at(double x) { return { End::At, x }; }

    struct Piece {
        End first;
        End last;
    };

    struct ContinuityCase {
        const char* name;
        F family;
        FunctionParams params;
        double (*f)(double x);
        int level;
        /// Units across the canvas at that level.
        int unitsAcross;
        Interval domain;
        std::vector<Piece> pieces;
    };

    void PrintTo(const ContinuityCase& c, std::ostream* os) { *os << c.name; }

    testing::AssertionResult reaches(PointT p, End end, const ContinuityCase& c, const CurveFrame& frame)
    {
        switch (end.kind) {
        case End::Free:
            return testing::AssertionSuccess();
        case End::At: {
            const PointT expected = frame.pointOf(end.x, c.f(end.x));
            if (std::hypot(p.x - expected.x, p.y - expected.y) <= kHalfPixel)
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "an end at [" << frame.xOf(p) << " ; " << frame.yOf(p)
                                               << "] instead of [" << end.x << " ; " << c.f(end.x) << "]";
        }
        case End::Edge:
            if (p.y <= kHalfPixel || p.y >= frame.size - kHalfPixel)
                return testing::AssertionSuccess();
            return testing::AssertionFailure()
                << "an end at [" << frame.xOf(p) << " ; " << frame.yOf(p) << "] stops short of the canvas edge";
        }
        return testing::AssertionFailure();
    }

    class ContinuityTest : public testing::TestWithParam<ContinuityCase> { };

    TEST_P(ContinuityTest, DrawsEachContinuousPieceWholeToItsEnds)
    {
        const ContinuityCase& c = GetParam();
        const CurveFrame frame(kCanvasSize, c.unitsAcross);
        for (int quality = 1; quality <= 3; ++quality) {
            for (const bool fast : { false, true }) {
                SCOPED_TRACE("quality " + std::to_string(quality) + (fast ? ", fast" : ""));
                const PlotRequest request
                    = curveRequest(c.family, c.params, { c.level, quality, fast }, c.domain, unitsAcross(c.family));
                const std::vector<Polyline> drawn = drawOnCanvas(request, kCanvasSize).polylines(kCurveColour);
                ASSERT_EQ(drawn.size(), c.pieces.size());
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    SCOPED_TRACE("piece " + std::to_string(i + 1));
                    EXPECT_TRUE(reaches(drawn[i].points.front(), c.pieces[i].first, c, frame));
                    EXPECT_TRUE(reaches(drawn[i].points.back(), c.pieces[i].last, c, frame));
                }
            }
        }
    }

    double square(double x) { return x * x; }
    double cube(double x) { return x * x * x; }
    double reciprocal(double x) { return 1 / x; }

    INSTANTIATE_TEST_SUITE_P(Families, ContinuityTest,
        testing::Values(
            // Powers with a positive exponent pass through the origin without a break.
            ContinuityCase { "PowerOneThroughTheOrigin", F::Power, { 1, 0, 0, 0 }, [](double x) { return x; }, 1, 4,
                { -1.5, 1.5 }, { { at(-1.5), at(1.5) } } },
            ContinuityCase { "PowerSquareThroughTheOrigin", F::Power, { 2, 0, 0, 0 }, square, 1, 4, { -1.25, 1.4 },
                { { at(-1.25), at(1.4) } } },
            ContinuityCase { "PowerCubeThroughTheOrigin", F::Power, { 3, 0, 0, 0 }, cube, 3, 20, { -100, 100 },
                { { kFree, kFree } } },
            ContinuityCase { "PowerSquareRootFromTheOrigin", F::Power, { 0.5f, 0, 0, 0 },
                [](double x) { return std::sqrt(x); }, 1, 4, { -1, 2 }, { { at(0), at(2) } } },
            // Roots start at the origin, however steeply.
            ContinuityCase { "RootTenthFromTheOrigin", F::Root, { 10, 0, 0, 0 },
                [](double x) { return std::pow(x, 0.1); }, 1, 4, { -5, 5 }, { { at(0), kFree } } },
            ContinuityCase { "RootFourthFromTheOrigin", F::Root, { 4, 0, 0, 0 },
                [](double x) { return std::sqrt(std::sqrt(x)); }, 2, 10, { -5, 4 }, { { at(0), at(4) } } },
            // Towards a pole each branch runs off the canvas.
            ContinuityCase { "PowerReciprocalLevel3", F::Power, { -1, 0, 0, 0 }, reciprocal, 3, 20, { -100, 100 },
                { { kFree, kEdge }, { kEdge, kFree } } },
            ContinuityCase { "PowerInverseSquareLevel3", F::Power, { -2, 0, 0, 0 },
                [](double x) { return 1 / (x * x); }, 3, 20, { -100, 100 }, { { kFree, kEdge }, { kEdge, kFree } } },
            ContinuityCase { "PowerReciprocalFromTheLowerEnd", F::Power, { -1, 0, 0, 0 }, reciprocal, 3, 20, { 0, 5 },
                { { kEdge, at(5) } } },
            ContinuityCase { "LogarithmBaseTenLevel3", F::Logarithmic, { 10, 0, 0, 0 },
                [](double x) { return std::log10(x); }, 3, 20, { -100, 100 }, { { kEdge, kFree } } },
            ContinuityCase { "LogarithmBaseTenthLevel3", F::Logarithmic, { 0.1f, 0, 0, 0 },
                [](double x) { return -std::log10(x); }, 3, 20, { -100, 100 }, { { kEdge, kFree } } },
            ContinuityCase { "LinearFractionalFarPoleLevel4", F::LinearFractional, { 0, 1, 3, -100 },
                [](double x) { return 1 / (3 * x - 100); }, 4, 20000, { -10000, 10000 },
                { { at(-10000), kEdge }, { kEdge, at(10000) } } },
            ContinuityCase { "LinearFractionalPoleAtZeroLevel4", F::LinearFractional, { 0, 1, 2, 0 },
                [](double x) { return 1 / (2 * x); }, 4, 20000, { -10000, 10000 },
                { { at(-10000), kEdge }, { kEdge, at(10000) } } },
            ContinuityCase { "LinearFractionalPoleOffTheGridLevel4", F::LinearFractional, { 0, 1, 2, 0.5f },
                [](double x) { return 1 / (2 * x + 0.5); }, 4, 20000, { -10000, 10000 },
                { { at(-10000), kEdge }, { kEdge, at(10000) } } },
            ContinuityCase { "LinearFractionalPoleOnTheLowerEnd", F::LinearFractional, { 0, 1, 1, 0 }, reciprocal, 2,
                200, { 0, 100 }, { { kEdge, at(100) } } }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(BigCanvas, KeepsTheCurveTrueAcrossTheWholeCanvas)
    {
        // A canvas of 60000 twips, wider than any fixed limit of the drawing coordinates at the usual size.
        constexpr double kBigCanvas = 60000;
        const PlotRequest request = curveRequest(F::Linear, { 1, 0, 0, 0 }, {}, { -10, 10 }, unitsAcross(F::Linear));
        const RecordingCanvas canvas = drawOnCanvas(request, kBigCanvas);
        const CurveFrame frame(kBigCanvas, 20);
        int shown = 0;
        EXPECT_TRUE(linesFollowCurve(canvas.linesOfColour(kCurveColour),
            TrueCurve { [](double x) { return x; }, { -10, 10 } }, frame, kHalfPixel, shown));
        // The line runs corner to corner: one point each half pixel of its length.
        EXPECT_GT(shown, 60000 * std::sqrt(2) / kHalfPixel);
    }

} // namespace
} // namespace plotvik
