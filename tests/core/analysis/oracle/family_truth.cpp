/*
 * Computes what a correct panel must show for a family, its parameters and a chosen domain.
 * modelOf turns the parameters into a Model: formula, natural domain, turning points, limits at
 * open ends and at infinity, parity, kind of vertex and an error estimate. truthOf first checks
 * with drawable that the typed domain is one the windows accept. It then cuts the domain at
 * turning points into monotonic pieces. From those pieces it derives the range, the trends, the
 * extremes, the bounds, one-to-one, the vertex, the asymptotes and the largest single-precision
 * error over the closed ends.
 */
#include "analysis/oracle/family_truth.h"

#include <algorithm>
#include <cmath>

namespace plotvik::oracle {
namespace {

    // The largest finite float held as a double. Values above it are flagged as beyond single
    // range.
    constexpr double kSingleMax = std::numeric_limits<float>::max();
    // A few roundings to single precision, each up to half its last digit.
    constexpr double kRounding = 4 * std::numeric_limits<float>::epsilon();

    // Where a vertex comes from: the turning point, the start of the graph at x = 0, or the centre
    // of a hyperbola.
    enum class VertexKind { None, TurningPoint, Start, Centre };

    /// One family with its parameters: the formula and the facts its graph is drawn from in school.
    struct Model {
        std::function<double(double)> f;
        IntervalSet natural;
        /// Where the function turns from decreasing to increasing or back.
        std::vector<double> turningPoints;
        /// The limit at ±oo, or at a point the natural domain leaves out, approached from above or below.
        std::function<double(double, bool)> limit;
        bool constant = false;
        Parity parity = Parity::Neither;
        VertexKind vertex = VertexKind::None;
        // Read only when vertex is Centre.
        Point centre;
        /// The error of y computed at x in single precision, from the rounding of its terms and of x.
        std::function<Allowance(double)> error;
    };

    double signedInfinity(bool positive) { return positive ? kInfinity : -kInfinity; }

    const IntervalSet kReals { Interval { -kInfinity, kInfinity, false, false } };

    // Two open intervals that together cover every real except x.
    IntervalSet realsWithout(double x)
    {
        return { Interval { -kInfinity, x, false, false }, Interval { x, kInfinity, false, false } };
    }

    Model linear(double a, double b)
    {
        Model m;
        m.f = [=](double x) { return a * x + b; };
        m.natural = kReals;
        // At plus or minus infinity the sign of a·x decides. For example, a = -2 at +oo gives -oo.
        // With a = 0 the limit is b.
        m.limit = [=](double x, bool) { return a == 0 ? b : signedInfinity((a > 0) == (x > 0)); };
        m.constant = a == 0;
        // With a = b = 0 the zero function is both even and odd.
        if (a == 0)
            m.parity = b == 0 ? Parity::EvenAndOdd : Parity::Even;
        else
            m.parity = b == 0 ? Parity::Odd : Parity::Neither;
        // The absolute error scales with the size of each term, so large |a·x| or |b| widen it.
        m.error = [=](double x) { return Allowance { kRounding * (std::fabs(a * x) + std::fabs(b)), 0 }; };
        return m;
    }

    Model quadratic(double a, double b, double c)
    {
        Model m;
        m.f = [=](double x) { return a * x * x + b * x + c; };
        m.natural = kReals;
        // The vertex lies at x = -b/(2a). For example, a = 1 and b = -4 give 2.
        m.turningPoints = { -b / (2 * a) };
        // Both ends run to +oo when a > 0, and to -oo otherwise.
        m.limit = [=](double, bool) { return signedInfinity(a > 0); };
        m.parity = b == 0 ? Parity::Even : Parity::Neither;
        m.vertex = VertexKind::TurningPoint;
        m.error = [=](double x) {
            const double terms = std::fabs(a * x * x) + std::fabs(b * x) + std::fabs(c);
            // The second term is |f'(x)·x|, which covers the rounding of x itself.
            return Allowance { kRounding * (terms + std::fabs(2 * a * x * x + b * x)), 0 };
        };
        return m;
    }

    Model power(int n)
    {
        const bool even = n % 2 == 0;
        Model m;
        m.f = [=](double x) { return std::pow(x, n); };
        // Negative powers leave out 0, which splits the domain into two open pieces.
        m.natural = n < 0 ? realsWithout(0) : kReals;
        if (n > 0 && even) {
            m.turningPoints = { 0 };
            m.vertex = VertexKind::TurningPoint;
        }
        // For n = -1 at 0 from below: fromAbove is false and n is odd, so the result is -oo. For n
        // = -2 it is +oo from both sides. At +oo or -oo, negative powers tend to 0, and positive
        // odd powers tend to -oo at -oo.
        m.limit = [=](double x, bool fromAbove) {
            if (x == 0) // the pole of a negative power
                return signedInfinity(fromAbove || even);
            if (n == 0)
                return 1.0;
            if (n < 0)
                return 0.0;
            return signedInfinity(x > 0 || even);
        };
        m.constant = n == 0;
        m.parity = even ? Parity::Even : Parity::Odd;
        // The relative error grows with |n|, one rounding per factor.
        m.error = [=](double) { return Allowance { 0, kRounding * (1 + std::abs(n)) }; };
        return m;
    }

    Model exponential(double a)
    {
        Model m;
        m.f = [=](double x) { return std::pow(a, x); };
        m.natural = kReals;
        // For example, a = 2 at +oo gives +oo, and a = 0.5 at +oo gives 0.
        m.limit = [=](double x, bool) { return (x > 0) == (a > 1) ? kInfinity : 0.0; };
        m.error = [=](double x) { return Allowance { 0, kRounding * (1 + std::fabs(x * std::log(a))) }; };
        return m;
    }

    Model logarithm(double a)
    {
        Model m;
        // Change of base from natural logarithms.
        m.f = [=](double x) { return std::log(x) / std::log(a); };
        m.natural = { Interval { 0, kInfinity, false, false } };
        // For a > 1 the limit at 0 from above is -oo and at +oo it is +oo. For a < 1 both signs
        // flip.
        m.limit = [=](double x, bool) { return signedInfinity((x > 0) == (a > 1)); };
        m.error = [=](double x) {
            return Allowance { kRounding * (std::fabs(std::log(x) / std::log(a)) + 1 / std::fabs(std::log(a))), 0 };
        };
        return m;
    }

    Model root(int n)
    {
        Model m;
        // For n = 1 the root returns x unchanged instead of calling pow.
        m.f = [=](double x) { return n == 1 ? x : std::pow(x, 1.0 / n); };
        m.natural = { Interval { 0, kInfinity, true, false } };
        // Always +oo. At -oo this value is computed in addAsymptotes but not used, because the
        // domain does not reach there.
        m.limit = [](double, bool) { return kInfinity; };
        m.vertex = VertexKind::Start;
        m.error = [=](double) { return Allowance { 0, kRounding * (1 + 1.0 / n) }; };
        return m;
    }

    Model linearFractional(double a, double b, double c, double d)
    {
        // (a·x + b) / (c·x + d) = y0 + k / (x - x0): the branches run to +oo on the side where k / (x - x0) > 0.
        const double x0 = -d / c;
        // For example, a = 1, b = 0, c = 1, d = -2 give x0 = 2, y0 = 1 and k = 2, so f = 1 + 2/(x
        // - 2).
        const double y0 = a / c;
        const double k = (b * c - a * d) / (c * c);
        Model m;
        m.f = [=](double x) { return (a * x + b) / (c * x + d); };
        m.natural = realsWithout(x0);
        m.limit = [=](double x, bool fromAbove) {
            // At plus or minus infinity the function tends to y0, the horizontal asymptote.
            if (std::isinf(x))
                return y0;
            return signedInfinity(fromAbove == (k > 0));
        };
        // With a = d = 0 the function is b/(c·x), which is odd.
        m.parity = a == 0 && d == 0 ? Parity::Odd : Parity::Neither;
        m.vertex = VertexKind::Centre;
        m.centre = Point { x0, y0 };
        m.error = [=](double x) {
            const double y = (a * x + b) / (c * x + d);
            // The error of numerator and denominator, each as a sum of term sizes, relative to the
            // denominator.
            const double terms = (std::fabs(a * x) + std::fabs(b) + std::fabs(y) * (std::fabs(c * x) + std::fabs(d)))
                / std::fabs(c * x + d);
            // How far the value moves when x is rounded: |f'(x)·x|.
            const double shift = std::fabs(k * x) / ((x - x0) * (x - x0));
            return Allowance { kRounding * (terms + shift), 0 };
        };
        return m;
    }

    bool whole(double value) { return std::nearbyint(value) == value; }

    /// The family's model, or nullopt for parameters the windows refuse.
    std::optional<Model> modelOf(FunctionFamily family, const FunctionParams& p)
    {
        // Each case refuses parameters its window refuses and otherwise builds the matching model.
        const double a = p.a;
        switch (family) {
        case FunctionFamily::Linear:
            return linear(a, p.b);
        case FunctionFamily::Quadratic:
            if (a == 0)
                return std::nullopt;
            return quadratic(a, p.b, p.c);
        case FunctionFamily::Power:
            // The exponent must be a whole number from -10 to 10.
            if (!whole(a) || std::fabs(a) > 10)
                return std::nullopt;
            return power(static_cast<int>(a));
        case FunctionFamily::Exponential:
        case FunctionFamily::Logarithmic:
            // Writing !(a > 0) also refuses NaN.
            if (!(a > 0) || a == 1 || !std::isfinite(a))
                return std::nullopt;
            return family == FunctionFamily::Exponential ? exponential(a) : logarithm(a);
        case FunctionFamily::Root:
            if (!whole(a) || a < 1 || a > 10)
                return std::nullopt;
            return root(static_cast<int>(a));
        case FunctionFamily::LinearFractional:
            // c = 0 or a·d = b·c would leave no true fraction, so the parameters are refused. All
            // products are formed in double.
            if (p.c == 0 || a * p.d == static_cast<double>(p.b) * p.c)
                return std::nullopt;
            return linearFractional(a, p.b, p.c, p.d);
        }
        // Reached only for a family value outside the listed cases.
        return std::nullopt;
    }

    // The families whose windows use the fine scale. Here they also limit typed ends to |end| ≤
    // 10.
    bool fineScale(FunctionFamily family)
    {
        return family == FunctionFamily::Power || family == FunctionFamily::Exponential
            || family == FunctionFamily::Logarithmic || family == FunctionFamily::Root;
    }

    /// The windows take a typed domain only where every end is a point the function is defined at.
    bool drawable(FunctionFamily family, const Model& model, const DomainChoice& choice)
    {
        if (choice.natural)
            return true;
        // Needs low < high, which also fails for NaN, and at least one finite end.
        if (!(choice.low < choice.high) || (std::isinf(choice.low) && std::isinf(choice.high)))
            return false;
        for (const double end : { choice.low, choice.high }) {
            if (std::isinf(end))
                continue;
            // For example, logarithm on [0 ; 5] is refused because 0 is outside (0 ; oo). A root
            // typed to 12 is refused by the fine-scale limit.
            if (!contains(model.natural, end) || (fineScale(family) && std::fabs(end) > 10))
                return false;
        }
        return true;
    }

    // One monotonic piece of the domain: its span, its trend, and the values it takes.
    struct PieceFacts {
        Interval span;
        Trend trend;
        Interval values;
        // The ends of `values` and where they are taken.
        double lowestAt;
        double highestAt;
    };

    // Two points inside a piece, in order; the piece is monotonic, so they tell its trend.
    std::pair<double, double> probes(const Interval& span)
    {
        // Whole line: -1 and 1. Half line: 1 and 2 in from the finite end. Bounded span: its
        // thirds, so [0 ; 9] gives 3 and 6.
        if (std::isinf(span.low) && std::isinf(span.high))
            return { -1, 1 };
        if (std::isinf(span.low))
            return { span.high - 2, span.high - 1 };
        if (std::isinf(span.high))
            return { span.low + 1, span.low + 2 };
        const double third = (span.high - span.low) / 3;
        return { span.low + third, span.high - third };
    }

    PieceFacts pieceFacts(const Model& m, const Interval& span)
    {
        // A closed end uses f. An open end uses the limit from inside the span: from above at the
        // low end, from below at the high end.
        const auto endValue
            = [&](double x, bool closed, bool fromAbove) { return closed ? m.f(x) : m.limit(x, fromAbove); };
        const double atLow = endValue(span.low, span.lowClosed, true);
        const double atHigh = endValue(span.high, span.highClosed, false);
        // A value end counts as reached only if the span end is closed and its value is finite.
        const bool lowShown = span.lowClosed && std::isfinite(atLow);
        const bool highShown = span.highClosed && std::isfinite(atHigh);
        // A constant piece has the single value atLow, and both extreme places are set to the
        // span's low end.
        if (m.constant)
            return { span, Trend::Constant, closedInterval(atLow, atLow), span.low, span.low };
        const auto [p, q] = probes(span);
        // If the later probe is higher the piece rises, so its lowest value is at the low end.
        // Otherwise the ends of the values swap.
        if (m.f(q) > m.f(p))
            return { span, Trend::Increasing, Interval { atLow, atHigh, lowShown, highShown }, span.low, span.high };
        return { span, Trend::Decreasing, Interval { atHigh, atLow, highShown, lowShown }, span.high, span.low };
    }

    std::vector<PieceFacts> piecesOf(const Model& m, const IntervalSet& domain)
    {
        std::vector<PieceFacts> pieces;
        // rest is a copy so it can be cut. Each turning point inside it splits off a piece closed
        // at the turn, and the turn is closed on both sides. For example, a vertex at 2 on the
        // whole line gives (-oo ; 2] and [2 ; oo). Turning points must be in ascending order.
        for (Interval rest : domain) {
            for (const double t : m.turningPoints) {
                if (t > rest.low && t < rest.high) {
                    pieces.push_back(pieceFacts(m, Interval { rest.low, t, rest.lowClosed, true }));
                    rest.low = t;
                    rest.lowClosed = true;
                }
            }
            pieces.push_back(pieceFacts(m, rest));
        }
        return pieces;
    }

    // Equal within a relative 1e-12, with 1 as the scale for values near zero.
    bool sameValue(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(a)); }

    // Needs at least one piece. Checking only the front piece for Constant is enough, because
    // every piece of a constant model is Constant.
    Extreme extremeOf(const std::vector<PieceFacts>& pieces, bool lowest)
    {
        Extreme e;
        if (pieces.front().trend == Trend::Constant) {
            e.kind = Extreme::Kind::EveryPoint;
            e.value = pieces.front().values.low;
            return e;
        }
        const auto valueOf = [lowest](const PieceFacts& p) { return lowest ? p.values.low : p.values.high; };
        const auto closedOf
            = [lowest](const PieceFacts& p) { return lowest ? p.values.lowClosed : p.values.highClosed; };
        // best is taken over all ends, including open ones and infinities. Only closed ends equal
        // to best give places. So a bound that is never reached, such as 0 for an exponential on
        // the reals, leaves the kind as it was constructed.
        double best = valueOf(pieces.front());
        for (const PieceFacts& p : pieces)
            best = lowest ? std::min(best, valueOf(p)) : std::max(best, valueOf(p));
        for (const PieceFacts& p : pieces) {
            if (!closedOf(p) || !sameValue(valueOf(p), best))
                continue;
            const double x = lowest ? p.lowestAt : p.highestAt;
            // Neighbours meeting at a turning point give the same place, so it is listed once.
            if (std::find(e.at.begin(), e.at.end(), x) == e.at.end())
                e.at.push_back(x);
        }
        if (!e.at.empty()) {
            e.kind = Extreme::Kind::Points;
            e.value = best;
            std::sort(e.at.begin(), e.at.end());
        }
        return e;
    }

    // A constant function is never one-to-one. Otherwise any two pieces whose values overlap break
    // it. The only exception is neighbours that share just the value at the turn between them. For
    // example, x² on [-1 ; 2] has pieces with values [0 ; 1] and [0 ; 4], which overlap in more
    // than a point, so the result is false.
    bool oneToOne(const std::vector<PieceFacts>& pieces)
    {
        if (pieces.front().trend == Trend::Constant)
            return false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                Interval shared = intersection(pieces[i].values, pieces[j].values);
                // Neighbours at a turning point share its value at one and the same x.
                const bool turn = j == i + 1 && pieces[i].span.high == pieces[j].span.low;
                if (turn && shared.low == shared.high)
                    continue;
                if (!shared.empty())
                    return false;
            }
        }
        return true;
    }

    // A vertical asymptote is an open finite end whose limit from inside is infinite.
    void addAsymptotes(const Model& m, const IntervalSet& domain, Truth& t)
    {
        for (const Interval& piece : domain) {
            if (!piece.lowClosed && std::isfinite(piece.low) && std::isinf(m.limit(piece.low, true)))
                t.verticalAsymptotes.push_back(piece.low);
            if (!piece.highClosed && std::isfinite(piece.high) && std::isinf(m.limit(piece.high, false)))
                t.verticalAsymptotes.push_back(piece.high);
        }
        // Sorting and then unique removes the pole that both sides of realsWithout report.
        std::sort(t.verticalAsymptotes.begin(), t.verticalAsymptotes.end());
        t.verticalAsymptotes.erase(
            std::unique(t.verticalAsymptotes.begin(), t.verticalAsymptotes.end()), t.verticalAsymptotes.end());
        // Skipped for constant models, so a constant line is never listed as its own horizontal
        // asymptote.
        if (m.constant)
            return;
        for (const double side : { -kInfinity, kInfinity }) {
            // A side counts only if the domain runs out to it. Both sides of a hyperbola give y0,
            // and the find check keeps it once.
            const bool reached = side > 0 ? std::isinf(domain.back().high) : std::isinf(domain.front().low);
            const double level = m.limit(side, false);
            if (reached && std::isfinite(level)
                && std::find(t.horizontalAsymptotes.begin(), t.horizontalAsymptotes.end(), level)
                    == t.horizontalAsymptotes.end())
                t.horizontalAsymptotes.push_back(level);
        }
    }

    // A turning point or start gives a vertex only if it lies in the domain. A centre gives one
    // only if the domain reaches both sides of x0.
    std::optional<Point> vertexOf(const Model& m, const IntervalSet& domain)
    {
        switch (m.vertex) {
        case VertexKind::None:
            break;
        case VertexKind::TurningPoint:
        case VertexKind::Start: {
            const double x = m.vertex == VertexKind::Start ? 0.0 : m.turningPoints.front();
            if (contains(domain, x))
                return Point { x, m.f(x) };
            break;
        }
        case VertexKind::Centre:
            if (domain.front().low < m.centre.x && domain.back().high > m.centre.x)
                return m.centre;
            break;
        }
        return std::nullopt;
    }

    /// What the panel must show in single precision: the values at the domain's ends and turning points.
    void addNumberLimits(const Model& m, const std::vector<PieceFacts>& pieces, Truth& t)
    {
        // Only closed finite ends are read, including the closed ends at turning points. A value
        // above the float range sets beyondSingleRange instead of widening the error.
        for (const PieceFacts& p : pieces) {
            for (const auto& [x, closed] :
                { std::pair { p.span.low, p.span.lowClosed }, std::pair { p.span.high, p.span.highClosed } }) {
                if (!closed || std::isinf(x))
                    continue;
                const double y = m.f(x);
                if (!std::isfinite(y) || std::fabs(y) > kSingleMax) {
                    t.beyondSingleRange = true;
                    continue;
                }
                const Allowance here = m.error(x);
                // The absolute and relative parts each keep their own maximum over the ends,
                // possibly taken at different places.
                t.valueError.absolute = std::max(t.valueError.absolute, here.absolute);
                t.valueError.relative = std::max(t.valueError.relative, here.relative);
            }
        }
    }

} // namespace

std::optional<Truth> truthOf(FunctionFamily family, const FunctionParams& params, const DomainChoice& choice)
{
    const std::optional<Model> model = modelOf(family, params);
    // Parameters the windows refuse, or a domain they do not take, give no truth.
    if (!model || !drawable(family, *model, choice))
        return std::nullopt;
    const Model& m = *model;
    // Typed ends are closed where finite and open at infinity.
    const Interval window = choice.natural
        ? Interval { -kInfinity, kInfinity, false, false }
        : Interval { choice.low, choice.high, std::isfinite(choice.low), std::isfinite(choice.high) };

    Truth t;
    // The natural domain cut by the window. For example, power -1 on [-2 ; 3] becomes [-2 ; 0) and
    // (0 ; 3].
    t.domain = intersection(m.natural, window);
    t.valueAt = m.f;
    t.constant = m.constant;
    const std::vector<PieceFacts> pieces = piecesOf(m, t.domain);
    for (const PieceFacts& p : pieces) {
        t.range.push_back(p.values);
        if (p.trend == Trend::Increasing)
            t.increasing.push_back(p.span);
        else if (p.trend == Trend::Decreasing)
            t.decreasing.push_back(p.span);
    }
    // The bounds below read the low end of the first interval and the high end of the last, so
    // they need the normalised range in ascending order.
    t.range = normalised(std::move(t.range));
    t.minimum = extremeOf(pieces, true);
    t.maximum = extremeOf(pieces, false);
    t.boundedBelow = std::isfinite(t.range.front().low);
    t.boundedAbove = std::isfinite(t.range.back().high);
    t.oneToOne = oneToOne(pieces);
    // Parity holds only on a domain that is symmetric about zero. Otherwise the function is
    // reported as neither.
    t.parity = symmetricAboutZero(t.domain) ? m.parity : Parity::Neither;
    t.vertex = vertexOf(m, t.domain);
    addAsymptotes(m, t.domain, t);
    addNumberLimits(m, pieces, t);
    return t;
}

} // namespace plotvik::oracle
