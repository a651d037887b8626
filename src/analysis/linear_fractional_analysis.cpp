#include "analysis/family_analysis.h"
#include "analysis/interval_text.h"
#include "analysis/property_texts.h"
#include "analysis/single_precision.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace plotvik::analysis {
namespace {

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    // Which way both branches run. Undecided when the probes agree (a constant function) or cannot be
    // compared (NaN): then nothing is said about the function at all.
    enum class Trend { Increasing, Decreasing, Undecided };

    // The parameters as the decimals typed. The values computed from them are shown as computed, in
    // double, and compared in single precision, as they were always kept.
    struct Hyperbola {
        double a;
        double b;
        double c;
        double d;
        double pole; // vertical asymptote
        double level; // horizontal asymptote
        float x0; // the pole in single precision

        // y at x, with x taken as the decimal it prints as, so a value that is -0,5 reads -0,5 and not the
        // -0,4999999 of single-precision arithmetic; NaN where the denominator vanishes, so that the writes
        // showing it fail.
        double valueAt(float x) const
        {
            const double at = decimalOf(x);
            const double denominator = c * at + d;
            if (denominator == 0)
                return kNaN;
            return (a * at + b) / denominator;
        }
    };

    Trend trendOf(const Hyperbola& h, const FunctionParams& params)
    {
        // a·d = b·c makes the function constant; tested exactly (a float product fits a double) because
        // the single-precision probes of a constant function can differ in their last bit.
        if (static_cast<double>(params.a) * params.d == static_cast<double>(params.b) * params.c)
            return Trend::Undecided;
        // Both branches share their monotonicity, so two probes left of the asymptote decide for both.
        const float p1 = h.x0 - 2;
        const float p2 = h.x0 - 1;
        const float f1 = toSingle(h.valueAt(p1));
        const float f2 = toSingle(h.valueAt(p2));
        if (f2 > f1)
            return Trend::Increasing;
        if (f2 < f1)
            return Trend::Decreasing;
        return Trend::Undecided;
    }

    Piece realsWithout(const Piece& value) { return join(texts::kRealsWithoutOpening, value, "}"); }
    Piece asymptotes(const Piece& x0, const Piece& y0)
    {
        return join(texts::kAsymptotesX, x0, texts::kAsymptotesY, y0);
    }

    void writeNaturalDomain(const Hyperbola& h, Trend trend, SlotWriter& out)
    {
        const Piece x0 = single(h.pole);
        const Piece y0 = single(h.level);
        out.show(ValueBar::Punctured, true);
        out.text(PropertyText::PuncturedBarHole, y0);
        out.text(PropertyText::VertexCaption, texts::kCentreCaption);
        out.text(PropertyText::Domain, realsWithout(x0));
        out.text(PropertyText::DomainInterval, realsWithout(x0));
        out.text(PropertyText::Range, realsWithout(y0));
        out.text(PropertyText::RangeInterval, realsWithout(y0));
        out.text(PropertyText::Summary,
            join(texts::kHyperbola, texts::kLineBreak, texts::kUnboundedBothWays, texts::kLineBreak, texts::kIsOneToOne,
                texts::kLineBreak, asymptotes(x0, y0)));
        const Piece branches = twoPieces(fromMinusInfinity(x0, IntervalEnd::Open), toInfinity(x0, IntervalEnd::Open));
        const bool increasing = trend == Trend::Increasing;
        out.text(PropertyText::Increasing, increasing ? branches : Piece(texts::kIsNot));
        out.text(PropertyText::Decreasing, increasing ? Piece(texts::kIsNot) : branches);
        out.text(PropertyText::Vertex, point(x0, y0));
        out.text(PropertyText::Minimum, texts::kHasNone);
        out.text(PropertyText::Maximum, texts::kHasNone);
        out.solid(IntervalBarPoint::Low, true);
    }

    // The domain holds both branches, each running off to infinity at the pole: the range is two rays whose
    // inner ends are the values at the domain ends. The domain is bounded, so the horizontal asymptote is none.
    void writeAsymptoteInside(const Hyperbola& h, Trend trend, float dfMin, float dfMax, SlotWriter& out)
    {
        const Piece x0 = single(h.pole);
        const Piece y0 = single(h.level);
        const Piece low = single(dfMin);
        const Piece high = single(dfMax);
        const Piece domain = join(interval(low, high), " \\ {", x0, "}");
        out.text(PropertyText::Domain, domain);
        out.text(PropertyText::DomainInterval, domain);
        const bool increasing = trend == Trend::Increasing;
        // A decreasing hyperbola falls to -oo left of the pole and comes down from +oo right of it.
        const double belowPole = increasing ? h.valueAt(dfMax) : h.valueAt(dfMin);
        const double abovePole = increasing ? h.valueAt(dfMin) : h.valueAt(dfMax);
        out.show(ValueBar::AcrossPole, true);
        out.text(PropertyText::AcrossPoleBarLow, threeDecimals(toSingle(belowPole)));
        out.text(PropertyText::AcrossPoleBarHigh, threeDecimals(toSingle(abovePole)));
        out.text(PropertyText::AcrossPoleBarLeftEnd, texts::kMinusInfinity);
        out.text(PropertyText::AcrossPoleBarRightEnd, texts::kSignedPlusInfinity);
        out.text(PropertyText::VertexCaption, texts::kCentreCaption);
        const Piece range = twoPieces(fromMinusInfinity(single(belowPole)), toInfinity(single(abovePole)));
        out.text(PropertyText::Range, range);
        out.text(PropertyText::RangeInterval, range);
        out.text(PropertyText::Summary,
            join(texts::kHyperbolaPiece, texts::kLineBreak, texts::kUnboundedBothWays, texts::kLineBreak,
                texts::kIsOneToOne, texts::kLineBreak, texts::kAsymptoteX, x0));
        const Piece branches = twoPieces(
            interval(low, x0, IntervalEnd::Closed, IntervalEnd::Open), interval(x0, high, IntervalEnd::Open));
        out.text(PropertyText::Decreasing, increasing ? Piece(texts::kIsNot) : branches);
        out.text(PropertyText::Increasing, increasing ? branches : Piece(texts::kIsNot));
        out.text(PropertyText::Vertex, point(x0, y0));
        out.text(PropertyText::Minimum, texts::kHasNone);
        out.text(PropertyText::Maximum, texts::kHasNone);
        out.solid(IntervalBarPoint::Low, true);
    }

    // The domain holds one branch: a bounded, monotonic piece whose extremes lie at the domain ends.
    void writeAsymptoteOutside(const Hyperbola& h, Trend trend, float dfMin, float dfMax, SlotWriter& out)
    {
        const bool increasing = trend == Trend::Increasing;
        const double e1 = h.valueAt(dfMin);
        const double e2 = h.valueAt(dfMax);
        // Ordered as single-precision values; a NaN end (the denominator vanishes there) cannot be ordered,
        // the branch's direction places it, so only the writes that show that end fail.
        const bool firstLower = std::isnan(e1) || std::isnan(e2) ? increasing : toSingle(e1) < toSingle(e2);
        const double lo = firstLower ? e1 : e2;
        const double hi = firstLower ? e2 : e1;
        const Piece low = single(dfMin);
        const Piece high = single(dfMax);
        const Piece domain = interval(low, high);
        out.text(PropertyText::Domain, domain);
        out.text(PropertyText::DomainInterval, domain);
        out.show(ValueBar::Interval, true);
        out.text(PropertyText::VertexCaption, texts::kCentreCaption);
        out.text(PropertyText::Vertex, texts::kHasNone);
        const Piece range = interval(single(lo), single(hi));
        out.text(PropertyText::Range, range);
        out.text(PropertyText::RangeInterval, range);
        out.text(PropertyText::Summary,
            join(texts::kHyperbolaPiece, texts::kLineBreak, texts::kBoundedBothWays, texts::kLineBreak,
                texts::kIsOneToOne));
        if (increasing) {
            out.text(PropertyText::Increasing, domain);
            out.text(PropertyText::Decreasing, texts::kIsNot);
            out.text(PropertyText::Minimum, point(low, single(lo)));
            out.text(PropertyText::Maximum, point(high, single(hi)));
        } else {
            out.text(PropertyText::Decreasing, domain);
            out.text(PropertyText::Increasing, texts::kIsNot);
            out.text(PropertyText::Minimum, point(high, single(lo)));
            out.text(PropertyText::Maximum, point(low, single(hi)));
        }
        out.solid(IntervalBarPoint::Low, true);
        out.text(PropertyText::IntervalBarLow, threeDecimals(toSingle(lo)));
        out.text(PropertyText::IntervalBarHigh, threeDecimals(toSingle(hi)));
    }

} // namespace

// ---- linear-fractional y = (a·x + b) / (c·x + d) -------------------------------------------------------

void analyseLinearFractional(const PropertiesRequest& request, SlotWriter& out)
{
    const FunctionParams& p = request.params;
    // With c = 0 the function is linear: it has no asymptotes and no centre to describe.
    if (p.c == 0)
        return;
    const double a = decimalOf(p.a);
    const double c = p.c;
    const double d = decimalOf(p.d);
    const double pole = -(d / c);
    const Hyperbola h { a, static_cast<double>(p.b), c, d, pole, a / c, toSingle(pole) };
    const Trend trend = trendOf(h, p);

    out.show(ValueBar::AcrossPole, false);
    out.show(ValueBar::Interval, false);
    if (trend == Trend::Undecided)
        return;
    writeNaturalDomain(h, trend, out);

    if (!request.ownDomain)
        return;
    const float dfMin = request.dfMin;
    const float dfMax = request.dfMax;
    const bool inside = dfMin < h.x0 && h.x0 < dfMax;
    const bool outside = h.x0 > dfMax || h.x0 < dfMin;
    // An asymptote on a domain end (or an end that is not a number) leaves the natural-domain texts.
    if (!inside && !outside)
        return;
    out.show(ValueBar::Punctured, false);
    out.text(PropertyText::PuncturedBarLeftEnd, texts::kMinusInfinity);
    out.text(PropertyText::PuncturedBarRightEnd, texts::kSignedPlusInfinity);
    if (inside)
        writeAsymptoteInside(h, trend, dfMin, dfMax, out);
    else
        writeAsymptoteOutside(h, trend, dfMin, dfMax, out);
}

} // namespace plotvik::analysis
