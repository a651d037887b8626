#include "render/curve_tracer.h"

#include <algorithm>
#include <cmath>

namespace plotvik {

namespace {

    /// A line is split at most this many times over: 2^20 pieces are far more than any canvas has pixels
    /// along a curve, so a curve that still strays then does so only within a pixel.
    constexpr int kMaxSplitDepth = 20;
    /// Samples the splitting and the run into poles may add to one drawing; beyond them lines are drawn as
    /// they come, so a wild function never takes unbounded time.
    constexpr long kMaxExtraSamples = 1'000'000;
    /// Halving the distance to a pole reaches the smallest double from 1 in 1074 steps; this bounds a run
    /// into a pole whose curve tends to infinity too slowly to leave the canvas before that.
    constexpr int kMaxPoleSteps = 1100;
    /// A run into a "pole" whose points stop moving is a removable gap, not a pole: it ends there.
    constexpr double kStalledTwips = 1e-3;
    /// Canvas coordinates are kept within this before any arithmetic on them, so sums and squares of them
    /// stay finite; a line to such a point keeps its direction across any canvas to far below a twip.
    constexpr double kFarTwips = 1e150;
    /// How far the box reaches beyond the canvas, in canvas sides: far enough that a line along its edge is
    /// never seen, however the surface paints it, and near enough that every coordinate stays a small
    /// multiple of the canvas for any surface.
    constexpr double kMarginSides = 4;

    double squared(double v) { return v * v; }

    double squaredDistance(PointT a, PointT b) { return squared(a.x - b.x) + squared(a.y - b.y); }

    double squaredDistanceToSegment(PointT p, PointT a, PointT b)
    {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
        const double length = dx * dx + dy * dy;
        if (along <= 0)
            return squaredDistance(p, a);
        if (along >= length)
            return squaredDistance(p, b);
        return squared((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    }

    PointT along(PointT from, PointT to, double t)
    {
        return { from.x + t * (to.x - from.x), from.y + t * (to.y - from.y) };
    }

} // namespace

PointT CurveTracer::Rect::clamp(PointT p) const
{
    return { std::clamp(p.x, left, right), std::clamp(p.y, top, bottom) };
}

bool CurveTracer::Rect::clip(PointT a, PointT b, double& t0, double& t1) const
{
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // For each side, the line is inside where p·t <= q.
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { a.x - left, right - a.x, a.y - top, bottom - a.y };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

bool CurveTracer::Rect::meets(PointT a, PointT b) const
{
    double t0 = 0;
    double t1 = 1;
    return clip(a, b, t0, t1);
}

CurveTracer::CurveTracer(Canvas& canvas, GraphState& state, FunctionFamily family, const FunctionParams& params,
    const CurvePlacement& placement, Colour colour)
    : m_canvas(canvas)
    , m_state(state)
    , m_family(family)
    , m_params(params)
    , m_placement(placement)
    , m_colour(colour)
    , m_view { 0, 0, canvas.width(), canvas.height() }
    // These families have a value at every x, so no break can hide between two samples.
    , m_definedBetweenSamples(family == FunctionFamily::Linear || family == FunctionFamily::Quadratic
          || (family == FunctionFamily::Exponential && params.a > 0))
{
    const double margin = kMarginSides * std::max(canvas.width(), canvas.height());
    m_box = { -margin, -margin, canvas.width() + margin, canvas.height() + margin };
}

bool CurveTracer::isDefinedAt(double x) const { return std::isfinite(evaluate(m_family, m_params, x)); }

int CurveTracer::sidesBeyondAt(double x) const
{
    const Sample sample = sampleAt(x);
    return sample.defined ? m_view.sidesBeyond(sample.point) : 0;
}

CurveTracer::Sample CurveTracer::sampleAt(double x) const
{
    const double y = evaluate(m_family, m_params, x);
    const double k = m_placement.unitTwips;
    const double o = m_placement.origin;
    const PointT point { k * x + o, o - k * y };
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return { x, point, false };
    return { x, { std::clamp(point.x, -kFarTwips, kFarTwips), std::clamp(point.y, -kFarTwips, kFarTwips) }, true };
}

CurveTracer::Sample CurveTracer::extraSample(double x)
{
    ++m_extraSamples;
    return sampleAt(x);
}

bool CurveTracer::isInside(PointT p) const
{
    return p.x > m_view.left && p.x < m_view.right && p.y > m_view.top && p.y < m_view.bottom;
}

void CurveTracer::lineTo(double x)
{
    const Sample sample = sampleAt(x);
    if (!sample.defined) {
        m_penDown = false;
        return;
    }
    // Wholly beside the canvas the curve stays beside it between the samples too: no need to look closer.
    // Wholly above or below it, where the function is defined between the samples, it runs one way
    // between them and so stays there as well.
    const bool unseen = m_view.besideBoth(m_last.point, sample.point)
        || (m_definedBetweenSamples && m_view.aboveOrBelowBoth(m_last.point, sample.point));
    if (m_penDown && !unseen && !isShort(m_last.point, sample.point))
        refine(m_last, sample, 0);
    else
        penTo(sample.point);
    m_last = sample;
}

void CurveTracer::refine(const Sample& from, const Sample& to, int depth)
{
    if (isShort(from.point, to.point) || depth >= kMaxSplitDepth || m_extraSamples >= kMaxExtraSamples) {
        penTo(to.point);
        return;
    }
    const Sample middle = extraSample((from.x + to.x) / 2);
    if (!middle.defined) {
        // The curve is broken between the samples: no line may bridge the break.
        m_penDown = false;
        penTo(to.point);
        return;
    }
    // The curve bends one way between two samples, so its distance from the line, at its largest, is at
    // most twice its distance in the middle.
    if (strays(from, to, middle, m_placement.tolerance / 2)) {
        refine(from, middle, depth + 1);
        refine(middle, to, depth + 1);
        return;
    }
    penTo(to.point);
}

bool CurveTracer::isShort(const PointT& a, const PointT& b) const
{
    // A line no longer than the tolerance stays within it of a curve that runs one way between its ends,
    // and whatever it might bridge is too narrow to be seen.
    return squaredDistance(a, b) <= squared(m_placement.tolerance);
}

bool CurveTracer::strays(const Sample& from, const Sample& to, const Sample& inner, double limit) const
{
    const PointT a = from.point;
    const PointT b = to.point;
    const PointT p = inner.point;
    // Above or below the canvas with both ends, however far the curve strays, nothing of it is seen.
    if ((a.y < m_view.top && b.y < m_view.top && p.y < m_view.top)
        || (a.y > m_view.bottom && b.y > m_view.bottom && p.y > m_view.bottom))
        return false;
    return squaredDistanceToSegment(p, a, b) > squared(limit);
}

std::vector<double> CurveTracer::stepsTowardsPole(double x, double pole)
{
    // Each step halves the distance to the pole, so the curve leaves the canvas in a few dozen steps even
    // where it rises as slowly as a logarithm, while the lines in between are split where they bend.
    std::vector<double> steps;
    Sample previous = sampleAt(x);
    for (int i = 0; i < kMaxPoleSteps && previous.defined && isInside(previous.point); ++i) {
        const double next = x + (pole - x) / 2;
        if (next == x || next == pole || m_extraSamples >= kMaxExtraSamples)
            break;
        const Sample sample = extraSample(next);
        if (!sample.defined || squaredDistance(sample.point, previous.point) < squared(kStalledTwips))
            break;
        steps.push_back(next);
        previous = sample;
        x = next;
    }
    return steps;
}

void CurveTracer::runIntoPole(double pole)
{
    if (m_penDown) {
        for (const double x : stepsTowardsPole(m_last.x, pole))
            lineTo(x);
    }
    m_penDown = false;
}

void CurveTracer::startFromPole(double pole, double x)
{
    const std::vector<double> steps = stepsTowardsPole(x, pole);
    m_penDown = false;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        lineTo(*step);
    lineTo(x);
}

CurveTracer::~CurveTracer() { finish(); }

void CurveTracer::emitLine(const PointT& from, const PointT& to)
{
    if (m_placement.mergeUnseen) {
        const int sides = m_view.sidesBeyond(from) & m_view.sidesBeyond(to);
        // Points beyond one side of the canvas stay beyond it on every line between them, so a run of
        // such lines is one unseen line from its first point to its last.
        if (m_held && from == m_heldTo && (sides & m_heldSides) != 0) {
            m_heldTo = to;
            m_heldSides &= sides;
            return;
        }
        finish();
        if (sides != 0) {
            m_held = true;
            m_heldFrom = from;
            m_heldTo = to;
            m_heldSides = sides;
            return;
        }
    }
    m_canvas.line(from, to, m_colour);
}

void CurveTracer::finish()
{
    if (!m_held)
        return;
    m_held = false;
    m_canvas.line(m_heldFrom, m_heldTo, m_colour);
}

void CurveTracer::penTo(const PointT& p)
{
    const bool pulledIn = p.x < m_box.left || p.x > m_box.right || p.y < m_box.top || p.y > m_box.bottom;
    if (!pulledIn && !m_penPulledIn) {
        if (m_penDown)
            emitLine(m_penShown, p);
        m_penShown = p;
    } else {
        penBeyondBox(p);
    }
    m_pen = p;
    m_penPulledIn = pulledIn;
    m_penDown = true;
    m_state.prevX = m_penShown.x;
    m_state.prevY = static_cast<float>(m_penShown.y);
}

void CurveTracer::penBeyondBox(const PointT& p)
{
    const PointT shown = m_box.clamp(p);
    // Both ends beyond one side of the canvas, and so their pulled-in places: the line is not seen and
    // is drawn between the pulled-in ends, as the general case below would draw it.
    if (m_penDown && m_view.beyondOneSide(m_pen, p)) {
        emitLine(m_penShown, shown);
        m_penShown = shown;
        return;
    }
    if (m_penDown) {
        double t0 = 0;
        double t1 = 1;
        // A line pulled in at an end keeps the pulled-in ends unless it, or the line it stands for, is
        // seen: then it is cut where it meets the box, and its ends are joined to the cuts along the edge.
        if (!m_view.meets(m_pen, p) && !m_view.meets(m_penShown, shown)) {
            emitLine(m_penShown, shown);
        } else if (m_box.clip(m_pen, p, t0, t1)) {
            const PointT enter = t0 == 0 ? m_penShown : m_box.clamp(along(m_pen, p, t0));
            const PointT leave = t1 == 1 ? shown : m_box.clamp(along(m_pen, p, t1));
            if (!(enter == m_penShown))
                edgeLine(m_penShown, enter);
            emitLine(enter, leave);
            if (!(leave == shown))
                edgeLine(leave, shown);
        } else {
            edgeLine(m_penShown, shown);
        }
    }
    m_penShown = shown;
}

void CurveTracer::edgeLine(PointT from, const PointT& to)
{
    // Both points lie on the box's edge; they are joined along it, through the corner between them when
    // they lie on two sides, so the line never cuts across what the canvas shows.
    if (from.x != to.x && from.y != to.y) {
        const PointT corner = m_box.onSide(from) ? PointT { from.x, to.y } : PointT { to.x, from.y };
        emitLine(from, corner);
        from = corner;
    }
    emitLine(from, to);
}

} // namespace plotvik
