#include "render/plot.h"

#include "model/equation.h"
#include "model/family_table.h"
#include "model/parameter_rules.h"
#include "render/coordinate_system.h"
#include "render/scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace plotvik {

namespace {

    /// Values beyond this (in function units and in twips) are pulled back to it, so a steep curve leaves
    /// the canvas as a long line instead of overflowing the surface's coordinates.
    constexpr double kClampLimit = 32000;
    /// The power family is not sampled at 0 and the linear-fractional family not at its pole: the branches
    /// stop and start this far away, close enough to run steeply off the canvas.
    constexpr double kPoleOffset = 1e-4;
    /// Logarithm and root curves begin just right of 0, where the logarithm is still defined.
    constexpr double kZeroStartOffset = 1e-7;
    /// Logarithm and root curves bend sharply near 0 and are sampled five times more densely.
    constexpr double kZeroStartStepDivisor = 5;
    /// The fine labelling writes each grid line's value as a number of fifths of the level's unit.
    constexpr int kFineDivisor = 5;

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

    double clampToLimit(double value) { return std::clamp(value, -kClampLimit, kClampLimit); }

    /// The single-precision copy of a canvas coordinate kept in the shared state; values beyond the single
    /// range (unclamped points near a pole) are kept at its largest value instead of overflowing.
    float clampToSingle(double value)
    {
        constexpr double kMax = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(value, -kMax, kMax));
    }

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

    /// Which clamps a sample goes through: the function values, the canvas coordinates, both or none.
    struct Clamps {
        bool values;
        bool twips;
    };
    constexpr Clamps kAllClamps { true, true };
    constexpr Clamps kTwipClamps { false, true };
    constexpr Clamps kNoClamps { false, false };

    /// Draws a curve as polylines of samples and keeps the shared previous point current.
    class CurvePen {
    public:
        CurvePen(Canvas& canvas, GraphState& state, FunctionFamily family, const FunctionParams& params,
            double unitTwips, double origin, Colour colour)
            : m_canvas(canvas)
            , m_state(state)
            , m_family(family)
            , m_params(params)
            , m_k(unitTwips)
            , m_o(origin)
            , m_colour(colour)
        {
        }

        /// Starts a new polyline at x: its point becomes the previous point; nothing is drawn.
        void start(double x, Clamps clamps) { sample(x, true, clamps); }

        /// Draws one line from the previous point to the point of x. A sample that cannot be computed
        /// lifts the pen, and the next good sample starts a new polyline, so no line ever runs to or from
        /// a point that does not exist.
        void extend(double x, Clamps clamps) { sample(x, false, clamps); }

    private:
        void sample(double x, bool first, Clamps clamps)
        {
            double y = evaluate(m_family, m_params, x);
            if (!std::isfinite(y)) {
                m_down = false;
                return;
            }
            if (clamps.values) {
                x = clampToLimit(x);
                y = clampToLimit(y);
            }
            PointT point { m_k * x + m_o, m_o - m_k * y };
            if (clamps.twips) {
                point = { clampToLimit(point.x), clampToLimit(point.y) };
                m_previous = { clampToLimit(m_previous.x), clampToLimit(m_previous.y) };
            }
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
                m_down = false;
                return;
            }
            if (!first && m_down)
                m_canvas.line(m_previous, point, m_colour);
            m_previous = point;
            m_down = true;
            m_state.prevX = point.x;
            m_state.prevY = clampToSingle(point.y);
        }

        Canvas& m_canvas;
        GraphState& m_state;
        FunctionFamily m_family;
        FunctionParams m_params;
        double m_k;
        double m_o;
        Colour m_colour;
        PointT m_previous;
        bool m_down = false;
    };

    /// One loop over the whole interval.
    void drawWholeInterval(CurvePen& pen, double xMin, double xMax, double step)
    {
        const SampleGrid grid(xMin, xMax, step);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (i == 0)
                pen.start(grid[i], kAllClamps);
            else
                pen.extend(grid[i], kAllClamps);
        }
    }

    /// Power functions across 0: the negative part, then a new polyline from just right of 0, leaving a
    /// gap where x^A is undefined or changes its form.
    void drawPowerAcrossZero(CurvePen& pen, double xMin, double xMax, double step)
    {
        const SampleGrid left(xMin, 0, step);
        bool first = true;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const double x = left[i];
            if (x >= 0)
                continue;
            if (first)
                pen.start(x, kAllClamps);
            else
                pen.extend(x, kAllClamps);
            first = false;
        }
        const SampleGrid right(kPoleOffset, xMax, step);
        for (std::size_t i = 0; i < right.size(); ++i) {
            // The first point keeps its true height so the branch leaves the canvas in its own direction.
            if (i == 0)
                pen.start(right[i], kNoClamps);
            else
                pen.extend(right[i], kTwipClamps);
        }
    }

    /// Logarithm and root: only x > 0 is drawn, starting from just right of 0 (or of xMin).
    void drawFromZero(CurvePen& pen, double xMin, double xMax, double step)
    {
        const double start = xMin > 0 ? xMin : 0;
        const SampleGrid grid(start, xMax, step / kZeroStartStepDivisor);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (i == 0)
                pen.start(start + kZeroStartOffset, kNoClamps);
            const double x = grid[i];
            if (x > 0)
                pen.extend(x, kTwipClamps);
        }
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

    /// Linear-fractional functions across their pole x0: two branches that run steeply towards it.
    void drawAcrossPole(CurvePen& pen, double xMin, double xMax, double step, double x0)
    {
        const SampleGrid left(xMin, x0 - kPoleOffset, step);
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (i == 0)
                pen.start(left[i], kAllClamps);
            else
                pen.extend(left[i], kAllClamps);
        }
        // The branches end and begin at their true heights next to the pole, so they leave the canvas
        // in their own directions.
        pen.extend(x0 - kPoleOffset, kNoClamps);
        const SampleGrid right(x0 + kPoleOffset, xMax, step);
        for (std::size_t i = 0; i < right.size(); ++i) {
            if (i == 0)
                pen.start(right[i], kNoClamps);
            else
                pen.extend(right[i], kTwipClamps);
        }
    }

    bool isQuadraticWithoutSquare(FunctionFamily family, const FunctionParams& params)
    {
        return family == FunctionFamily::Quadratic && params.a == 0;
    }

} // namespace

Message quadraticZeroMessage()
{
    // The quadratic's own rule refuses exactly a = 0, with the message the renderer shows.
    return *checkFamilyParameters(FunctionFamily::Quadratic, FunctionParams {});
}

PlotResult DrawFunctionGraph(
    Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored, const PlotRequest& request)
{
    PlotResult result;
    const FunctionFamily family = request.family;
    SelectFamilyColors(familyCode(family), stored, current);

    const double height = canvas.height();
    const double origin = std::nearbyint(height / 2);
    const ScaleSetting scale = windowScale(family, request.level, height, request.unitsAcross);
    // The shared scale is single precision; the curve is drawn with that same value so the pointer
    // read-out inverts exactly what was drawn.
    state.unitTwips = static_cast<float>(scale.unitTwips);
    const double unitTwips = state.unitTwips;

    canvas.setBackground(current[BackgroundColour]);
    canvas.clear();
    DrawCoordinateSystem(canvas, state, request.level, scale.labelStep, current[AxesColour], current[GridColour],
        current[LabelColour], request.unitsAcross);
    if (usesFineScale(family)) {
        DrawFineCoordinateSystem(
            canvas, state, request.level, kFineDivisor, current[GridColour], current[AxesColour], current[LabelColour]);
    }

    FunctionParams params = request.params;
    if (family != FunctionFamily::LinearFractional)
        params.d = 0;
    std::string equation = windowEquation(family, params);
    if (isQuadraticWithoutSquare(family, params)) {
        result.message = quadraticZeroMessage();
        canvas.flush();
        return result;
    }
    result.properties = ShowFunctionProperties(
        PropertiesRequest { family, params, request.ownDomain, request.xMin, request.xMax, request.domain });
    result.equation = std::move(equation);

    double step = scale.step / windowQualityDivisor(family, request.quality);
    if (request.fast)
        step *= kFastStepFactor;

    const double xMin = request.xMin;
    const double xMax = request.xMax;
    // An interval without finite ends has nothing to sample (and no end to close the curve on).
    if (!std::isfinite(xMin) || !std::isfinite(xMax)) {
        canvas.flush();
        return result;
    }

    CurvePen pen(canvas, state, family, params, unitTwips, origin, current[CurveColour]);
    switch (family) {
    case FunctionFamily::Power:
        if (xMin < 0 && xMax >= 0 && params.a != 0)
            drawPowerAcrossZero(pen, xMin, xMax, step);
        else
            drawWholeInterval(pen, xMin, xMax, step);
        break;
    case FunctionFamily::Logarithmic:
    case FunctionFamily::Root:
        drawFromZero(pen, xMin, xMax, step);
        break;
    case FunctionFamily::LinearFractional: {
        const double x0 = params.c != 0 ? fractionalPoleX(params) : std::numeric_limits<double>::quiet_NaN();
        if (xMin < x0 && x0 < xMax) {
            if (request.showAsymptotes)
                drawAsymptotes(canvas, unitTwips, origin, x0, fractionalAsymptoteY(params), current[BackgroundColour]);
            drawAcrossPole(pen, xMin, xMax, step, x0);
        } else {
            drawWholeInterval(pen, xMin, xMax, step);
        }
        break;
    }
    default:
        drawWholeInterval(pen, xMin, xMax, step);
        break;
    }
    // The curve always ends exactly on the upper end of the domain, whatever the step.
    pen.extend(xMax, kTwipClamps);

    canvas.flush();
    return result;
}

} // namespace plotvik
