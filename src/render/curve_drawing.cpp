#include "render/curve_drawing.h"

#include "model/family_table.h"
#include "render/coordinate_system.h"
#include "render/curve_tracer.h"
#include "render/plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace plotvik {

namespace {

    /// Logarithm and root curves bend sharply near 0 and are sampled five times more densely.
    constexpr double kZeroStartStepDivisor = 5;
    /// How far a drawn line may stray from the curve: 0.4 of a pixel at 96 dpi (15 twips a pixel), inside
    /// half a pixel with room for the surface's own rounding.
    constexpr double kChordTolerance = 6;
    /// While a slider is dragged, speed matters more: a line may stray four times as far, under two pixels.
    constexpr double kFastToleranceFactor = 4;
    constexpr Colour kAsymptoteColour = rgb(0, 155, 155);
    /// The dashed asymptotes: 51 dashes of a fiftieth of the canvas width (the last one runs past the edge),
    /// alternately teal and background.
    constexpr int kAsymptoteDashes = 51;
    constexpr double kAsymptoteDashDivisor = 50;
    /// Half the arm of the cross marking the asymptotes' intersection.
    constexpr double kCrossHalfArm = 100;

    /// A loop ends at the end value when its last abscissa misses it only by the rounding of the double
    /// arithmetic (far less than this share of a step).
    constexpr double kGridTolerance = 1e-6;

    /// The abscissas start, start + step, ... as long as they do not pass end. Each is computed from its
    /// index rather than by adding the step repeatedly, so rounding neither loses nor adds a sample at the
    /// end; the last one is exactly end when end lies on the grid.
    class SampleGrid {
    public:
        SampleGrid(double start, double end, double step)
            : m_start(start)
            , m_end(end)
            , m_step(step)
        {
            const double span = end - start;
            // Bad bounds or a step that makes no progress sample nothing instead of looping for ever.
            if (!std::isfinite(span) || !std::isfinite(step) || step <= 0 || span < 0)
                return;
            double intervals = std::floor(span / step + kGridTolerance);
            if (intervals >= static_cast<double>(kMaxSamplesPerLoop)) {
                intervals = static_cast<double>(kMaxSamplesPerLoop - 1);
                m_step = span / intervals;
            }
            m_count = static_cast<std::size_t>(intervals) + 1;
        }

        std::size_t size() const { return m_count; }

        double operator[](std::size_t i) const
        {
            const double x = m_start + static_cast<double>(i) * m_step;
            if (i + 1 == m_count && std::abs(x - m_end) <= kGridTolerance * m_step)
                return m_end;
            return x;
        }

    private:
        double m_start;
        double m_end;
        double m_step;
        std::size_t m_count = 0;
    };

    /// Draws the samples begin..end - 1 of the grid, over which the curve runs one way. Where the tracer may
    /// pass over unseen lines, a sample beyond one side of the canvas is followed at once by the last
    /// sample beyond that side: the curve runs one way, so the samples between lie beyond it too, and the
    /// one line drawn instead is as unseen as theirs. A binary search finds that sample.
    void drawRun(CurveTracer& pen, const SampleGrid& grid, std::size_t begin, std::size_t end)
    {
        const bool skips = pen.skipsUnseenRuns();
        std::size_t i = begin;
        while (i < end) {
            pen.lineTo(grid[i]);
            ++i;
            if (!skips || i >= end)
                continue;
            const int sides = pen.sidesBeyondLast();
            // One side: the samples beyond one side form an unbroken run from here on.
            const int side = sides & -sides;
            if (side == 0 || (pen.sidesBeyondAt(grid[i]) & side) == 0)
                continue;
            std::size_t beyond = i;
            std::size_t after = end;
            while (after - beyond > 1) {
                const std::size_t middle = beyond + (after - beyond) / 2;
                if ((pen.sidesBeyondAt(grid[middle]) & side) != 0)
                    beyond = middle;
                else
                    after = middle;
            }
            pen.lineTo(grid[beyond]);
            i = beyond + 1;
        }
    }

    /// Draws the curve over [xMin, xMax] through the samples of the grid of `step` and the closing sample
    /// at xMax, so the curve ends exactly on the upper end whatever the step. A breakpoint in the interval
    /// (an end included) is always sampled: where the function is defined there the curve runs through it
    /// without a break; where it is not, it is a pole, which each side approaches until the curve has left
    /// the canvas, and no line joins the two sides.
    void drawInterval(CurveTracer& pen, double xMin, double xMax, double step, double breakpoint)
    {
        if (!(xMin <= breakpoint && breakpoint <= xMax)) {
            const SampleGrid grid(xMin, xMax, step);
            drawRun(pen, grid, 0, grid.size());
            pen.lineTo(xMax);
            return;
        }
        const SampleGrid left(xMin, breakpoint, step);
        std::size_t beforeBreakpoint = left.size();
        if (beforeBreakpoint > 0 && !(left[beforeBreakpoint - 1] < breakpoint))
            --beforeBreakpoint;
        drawRun(pen, left, 0, beforeBreakpoint);
        bool fromPole = !pen.isDefinedAt(breakpoint);
        if (fromPole)
            pen.runIntoPole(breakpoint);
        else
            pen.lineTo(breakpoint);
        const auto next = [&](double x) {
            if (fromPole)
                pen.startFromPole(breakpoint, x);
            else
                pen.lineTo(x);
            fromPole = false;
        };
        const SampleGrid right(breakpoint, xMax, step);
        if (right.size() > 1) {
            next(right[1]);
            drawRun(pen, right, 2, right.size());
        }
        next(xMax);
    }

    /// The one point where a family's curve may break, turn or bend the other way: x = 0 for the power
    /// family, the vertex of the parabola, the pole of the linear-fractional family; NaN for the others,
    /// which run one way and bend one way everywhere.
    double breakpointOf(FunctionFamily family, const FunctionParams& params)
    {
        switch (family) {
        case FunctionFamily::Power:
            return 0;
        case FunctionFamily::Quadratic:
            return -static_cast<double>(params.b) / (2 * static_cast<double>(params.a));
        case FunctionFamily::LinearFractional:
            if (params.c != 0)
                return fractionalPoleX(params);
            break;
        default:
            break;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

    /// The dashed asymptotes of the linear-fractional family and the cross at their intersection. The
    /// background-coloured dashes erase the grid and axes under them, so the asymptotes stand out where
    /// they lie on an axis.
    void drawAsymptotes(Canvas& canvas, double unitTwips, double origin, double x0, double y0, Colour background)
    {
        const double dash = canvas.width() / kAsymptoteDashDivisor;
        const double poleX = origin + unitTwips * x0;
        const double levelY = origin - unitTwips * y0;
        if (!std::isfinite(poleX) || !std::isfinite(levelY) || !std::isfinite(dash))
            return;
        for (int i = 0; i < kAsymptoteDashes; ++i) {
            const Colour colour = i % 2 == 0 ? kAsymptoteColour : background;
            canvas.line({ i * dash, levelY }, { (i + 1) * dash, levelY }, colour);
            canvas.line({ poleX, i * dash }, { poleX, (i + 1) * dash }, colour);
        }
        // Drawn once after all dashes: the dashes never cover it again, so the picture is the same as
        // redrawing it with every dash.
        canvas.line({ poleX - kCrossHalfArm, levelY }, { poleX + kCrossHalfArm, levelY }, kAsymptoteColour);
        canvas.line({ poleX, levelY - kCrossHalfArm }, { poleX, levelY + kCrossHalfArm }, kAsymptoteColour);
    }

    /// The fine labelling writes each grid line's value as a number of fifths of the level's unit.
    constexpr int kFineDivisor = 5;

} // namespace

void drawCurve(Canvas& canvas, GraphState& state, const CurveDrawing& curve)
{
    const double xMin = curve.xMin;
    const double xMax = curve.xMax;
    // An interval without finite ends has nothing to sample (and no end to close the curve on).
    if (!std::isfinite(xMin) || !std::isfinite(xMax))
        return;
    const FunctionFamily family = curve.family;
    const CurvePlacement placement { curve.unitTwips, curve.origin,
        curve.fast ? kChordTolerance * kFastToleranceFactor : kChordTolerance, curve.mergeUnseenLines };
    CurveTracer pen(canvas, state, family, curve.params, placement, curve.colour);
    if (family == FunctionFamily::LinearFractional && curve.asymptotes && curve.params.c != 0) {
        const double x0 = fractionalPoleX(curve.params);
        if (xMin < x0 && x0 < xMax)
            drawAsymptotes(
                canvas, curve.unitTwips, curve.origin, x0, fractionalAsymptoteY(curve.params), curve.background);
    }
    if (family == FunctionFamily::Logarithmic || family == FunctionFamily::Root) {
        // Only x >= 0 is drawn, from 0 or from xMin.
        const double start = std::max(xMin, 0.0);
        drawInterval(pen, start, xMax, curve.step / kZeroStartStepDivisor,
            xMin <= 0 ? 0 : std::numeric_limits<double>::quiet_NaN());
    } else {
        drawInterval(pen, xMin, xMax, curve.step, breakpointOf(family, curve.params));
    }
    pen.finish();
}

void drawFamilyCoordinateSystem(Canvas& canvas, GraphState& state, FunctionFamily family, int level, int labelStep,
    const GraphColors& current, int unitsAcross)
{
    // Either coordinate system clears the canvas itself; one clear and one grid per drawing.
    canvas.setBackground(current[BackgroundColour]);
    if (usesFineScale(family)) {
        DrawFineCoordinateSystem(
            canvas, state, level, kFineDivisor, current[GridColour], current[AxesColour], current[LabelColour]);
    } else {
        DrawCoordinateSystem(canvas, state, level, labelStep, current[AxesColour], current[GridColour],
            current[LabelColour], unitsAcross);
    }
}

} // namespace plotvik
