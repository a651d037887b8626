#include "curve_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace plotvik {

namespace {

    /// Abscissas looked at around a point, evenly spread over the tolerance to either side.
    constexpr int kSpread = 64;
    /// Halvings towards a pole, and bisections towards the end of the curve where the function stops
    /// being defined: 60 of them come within 1e-18 of the tolerance's width.
    constexpr int kHalvings = 60;

    double distance(PointT a, PointT b) { return std::hypot(a.x - b.x, a.y - b.y); }

    /// The abscissas of [from, to] at which the curve is looked at near a point: evenly spread, then
    /// closer and closer to the pole on both sides and to the ends of the pieces where f is defined.
    std::vector<double> abscissasNear(const TrueCurve& curve, double from, double to)
    {
        std::vector<double> u;
        for (int i = 0; i <= kSpread; ++i)
            u.push_back(from + (to - from) * i / kSpread);
        if (from < curve.pole && curve.pole < to) {
            for (int j = 1; j <= kHalvings; ++j) {
                u.push_back(curve.pole - std::ldexp(curve.pole - from, -j));
                u.push_back(curve.pole + std::ldexp(to - curve.pole, -j));
            }
        }
        for (int i = 0; i < kSpread; ++i) {
            double defined = u[i];
            double undefined = u[i + 1];
            if (std::isfinite(curve.f(defined)) == std::isfinite(curve.f(undefined)))
                continue;
            if (!std::isfinite(curve.f(defined)))
                std::swap(defined, undefined);
            for (int j = 0; j < kHalvings; ++j) {
                const double middle = (defined + undefined) / 2;
                (std::isfinite(curve.f(middle)) ? defined : undefined) = middle;
            }
            u.push_back(defined);
        }
        std::sort(u.begin(), u.end());
        return u;
    }

} // namespace

PlotRequest curveRequest(
    FunctionFamily family, const FunctionParams& params, const DrawSettings& settings, Interval domain, int unitsAcross)
{
    PlotRequest request;
    request.family = family;
    request.params = params;
    request.level = settings.level;
    request.quality = settings.quality;
    request.fast = settings.fast;
    request.xMin = static_cast<float>(domain.min);
    request.xMax = static_cast<float>(domain.max);
    request.unitsAcross = unitsAcross;
    return request;
}

RecordingCanvas drawOnCanvas(const PlotRequest& request, double canvasSize)
{
    RecordingCanvas canvas(canvasSize, canvasSize);
    GraphState state;
    GraphColors current {};
    FamilyColors stored;
    stored.sets.fill({ kCurveColour, rgb(0, 200, 0), rgb(0, 0, 200), rgb(250, 250, 250), rgb(1, 2, 3) });
    DrawFunctionGraph(canvas, state, current, stored, request);
    return canvas;
}

bool liesNearCurve(PointT p, const TrueCurve& curve, const CurveFrame& frame, double tolerance)
{
    // Only points of the curve within the tolerance to either side of p can be that close to it.
    const double x = frame.xOf(p);
    const double reach = tolerance / frame.unitTwips;
    const double from = std::max(x - reach, curve.domain.min);
    const double to = std::min(x + reach, curve.domain.max);
    if (from > to)
        return false;
    std::optional<double> previousX;
    double previousRise = 0;
    for (const double u : abscissasNear(curve, from, to)) {
        const double y = curve.f(u);
        if (!std::isfinite(y)) {
            previousX.reset();
            continue;
        }
        const PointT q = frame.pointOf(u, y);
        if (distance(p, q) <= tolerance)
            return true;
        // Between two abscissas within reach where the curve passes from below p to above it (or back)
        // without a pole between them, it runs through p's height, within the reach beside p.
        const double rise = p.y - q.y;
        if (previousX && !(*previousX < curve.pole && curve.pole < u) && (previousRise < 0) != (rise < 0))
            return true;
        previousX = u;
        previousRise = rise;
    }
    return false;
}

testing::AssertionResult linesFollowCurve(const std::vector<RecordedLine>& lines, const TrueCurve& curve,
    const CurveFrame& frame, double tolerance, int& compared)
{
    compared = 0;
    for (const RecordedLine& line : lines) {
        const double length = distance(line.from, line.to);
        if (!std::isfinite(length))
            return testing::AssertionFailure() << "a line with an end that is not a finite number";
        const int steps = static_cast<int>(std::clamp(std::ceil(length / kHalfPixel), 1.0, 1e5));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const PointT p { line.from.x + t * (line.to.x - line.from.x), line.from.y + t * (line.to.y - line.from.y) };
            if (!frame.shows(p, 0))
                continue;
            ++compared;
            if (!liesNearCurve(p, curve, frame, tolerance)) {
                return testing::AssertionFailure()
                    << "the line from [" << frame.xOf(line.from) << " ; " << frame.yOf(line.from) << "] to ["
                    << frame.xOf(line.to) << " ; " << frame.yOf(line.to) << "] passes [" << frame.xOf(p) << " ; "
                    << frame.yOf(p) << "], further than " << tolerance << " twips from the curve";
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace plotvik
