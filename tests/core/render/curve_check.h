#pragma once

// What the render tests know of a drawn curve without asking the code under test: the canvas's
// geometry, the scale, and the function as the test writes it from the school formula.

#include "render/plot.h"
#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace plotvik {

/// Half a pixel of a 96 dpi screen, 1440 twips an inch.
inline constexpr double kHalfPixel = 1440.0 / 96 / 2;
/// While a slider is dragged the curve may be two pixels off.
inline constexpr double kFastTolerance = 4 * kHalfPixel;

/// Curve, grid, axes, background and labels each in a colour of its own (none of them the teal of the
/// asymptotes), so the curve's lines are told from the rest of the picture by colour alone.
inline constexpr Colour kCurveColour = rgb(200, 0, 0);

struct Interval {
    double min;
    double max;
};

/// The function as the test knows it: its formula with the parameters written out, the x it is
/// drawn for, and the abscissa of its pole, if it has one there.
struct TrueCurve {
    double (*f)(double x);
    Interval domain;
    double pole = std::numeric_limits<double>::quiet_NaN();
};

/// A square canvas and the scale a curve was drawn at. The plot puts the origin in the canvas's middle
/// and keeps its scale in single precision, drawing with that value, so the test does the same.
struct CurveFrame {
    CurveFrame(double size, int unitsAcross)
        : size(size)
        , origin(std::nearbyint(size / 2))
        , unitTwips(static_cast<float>(size / unitsAcross))
    {
    }

    double xOf(PointT p) const { return (p.x - origin) / unitTwips; }
    double yOf(PointT p) const { return (origin - p.y) / unitTwips; }
    PointT pointOf(double x, double y) const { return { origin + unitTwips * x, origin - unitTwips * y }; }
    /// Whether the canvas shows p, or would if it were `slack` twips larger on every side.
    bool shows(PointT p, double slack) const
    {
        return p.x >= -slack && p.x <= size + slack && p.y >= -slack && p.y <= size + slack;
    }

    double size;
    double origin;
    double unitTwips;
};

/// How a window asks for a curve: the scale level, the graph quality and whether a slider is dragged.
struct DrawSettings {
    int level = 1;
    int quality = 1;
    bool fast = false;
};

/// The request of a window of the family drawing the curve over `domain`; `unitsAcross` is the units of x
/// across the canvas at level 1.
PlotRequest curveRequest(FunctionFamily family, const FunctionParams& params, const DrawSettings& settings,
    Interval domain, int unitsAcross);

/// Draws a request on a recording canvas of the frame's size in the test's colours; returns the canvas.
RecordingCanvas drawOnCanvas(const PlotRequest& request, double canvasSize);

/// Whether p lies within `tolerance` twips of a point of the curve. Points of the curve on the two sides
/// of its pole are never joined.
bool liesNearCurve(PointT p, const TrueCurve& curve, const CurveFrame& frame, double tolerance);

/// Every line of the curve, wherever the canvas shows it, lies within `tolerance` twips of the curve:
/// each line is looked at every half pixel of its length. `compared` receives the number of points
/// looked at on the canvas.
testing::AssertionResult linesFollowCurve(const std::vector<RecordedLine>& lines, const TrueCurve& curve,
    const CurveFrame& frame, double tolerance, int& compared);

} // namespace plotvik
