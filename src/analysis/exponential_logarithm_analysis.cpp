#include "analysis/family_analysis.h"
#include "analysis/interval_text.h"
#include "analysis/property_texts.h"
#include "analysis/single_precision.h"

#include <cmath>
#include <string_view>

namespace plotvik::analysis {
namespace {

    // Which way the function runs. Bases that give no real monotonic function (1 for the logarithm, 0 and
    // below, NaN) have no trend, and no text that depends on the trend is written for them.
    enum class Trend { Increasing, Decreasing, None };

    Trend trendOf(float base)
    {
        if (base > 1)
            return Trend::Increasing;
        if (base > 0 && base < 1)
            return Trend::Decreasing;
        return Trend::None;
    }

    // The end values are shown rounded to three places of their decimal form, so 0,0625 reads 0,062.
    Piece shownEnd(double value) { return exactRounded(value, 3); }

    // Monotonic on its whole natural domain: no extremes and no vertex.
    void writeMonotonicOnReals(bool increasing, SlotWriter& out)
    {
        out.text(PropertyText::Increasing, increasing ? texts::kWholeDomain : texts::kIsNotCapital);
        out.text(PropertyText::Decreasing, increasing ? texts::kIsNotCapital : texts::kWholeDomain);
        out.text(PropertyText::Minimum, texts::kHasNoneCapital);
        out.text(PropertyText::Maximum, texts::kHasNoneCapital);
        out.text(PropertyText::Vertex, texts::kHasNoneCapital);
    }

    // The ends of a restricted domain and the function's values there.
    struct RestrictedEnds {
        float dfMin;
        float dfMax;
        double e1; // value at dfMin, double precision
        double e2; // value at dfMax: the exponential's in double precision, the logarithm's in single
    };

    void writeRestrictedValues(const RestrictedEnds& ends, Trend trend, SlotWriter& out)
    {
        const Piece x1 = single(ends.dfMin);
        const Piece x2 = single(ends.dfMax);
        const Piece y1 = shownEnd(ends.e1);
        const Piece y2 = shownEnd(ends.e2);
        const bool increasing = trend == Trend::Increasing;
        out.text(PropertyText::Range, increasing ? interval(y1, y2) : interval(y2, y1));
        out.text(PropertyText::IntervalBarLow, increasing ? y1 : y2);
        out.text(PropertyText::IntervalBarHigh, increasing ? y2 : y1);
        out.text(PropertyText::Minimum, increasing ? point(x1, y1) : point(x2, y2));
        out.text(PropertyText::Maximum, increasing ? point(x2, y2) : point(x1, y1));
    }

} // namespace

// ---- exponential y = a^x ------------------------------------------------------------------------------

void analyseExponential(const PropertiesRequest& request, SlotWriter& out)
{
    const float a = request.params.a;
    const Trend trend = trendOf(a);
    if (trend != Trend::None) {
        const bool increasing = trend == Trend::Increasing;
        out.text(PropertyText::Domain, texts::kRealsTrailingBlank);
        out.text(PropertyText::Range, texts::kPositiveReals);
        out.text(PropertyText::Summary, increasing ? texts::kExpIncreasingSummary : texts::kExpDecreasingSummary);
        // The summary is one long sentence chain, which reads badly centred.
        out.summaryLeftAligned();
        writeMonotonicOnReals(increasing, out);
    }
    out.text(PropertyText::MinimumCaption, texts::kMinimumCaption);
    out.text(PropertyText::MaximumCaption, texts::kMaximumCaption);
    out.text(PropertyText::IntervalBarLow, texts::kZero);
    out.text(PropertyText::IntervalBarHigh, texts::kPlusInfinity);
    out.text(PropertyText::RangeInterval, texts::kPositiveRealsSpaced);
    out.text(PropertyText::DomainInterval, texts::kReals);

    if (!request.ownDomain)
        return;
    // The base 1 is the constant 1, which the increasing texts describe correctly on any interval.
    // A base of 0 or below has no real power on an interval, even where single integer ends give values.
    Trend restrictedTrend = Trend::None;
    if (a >= 1)
        restrictedTrend = Trend::Increasing;
    else if (a > 0)
        restrictedTrend = Trend::Decreasing;
    if (restrictedTrend == Trend::None)
        return;

    // Both end values in double precision from the decimals typed: a large one keeps its true digits (values
    // beyond the single range are refused before the analysis runs), and 0,15² is the tie 0,0225.
    const double base = decimalOf(a);
    const RestrictedEnds ends { request.dfMin, request.dfMax, std::pow(base, decimalOf(request.dfMin)),
        std::pow(base, decimalOf(request.dfMax)) };
    out.text(PropertyText::Domain, interval(single(ends.dfMin), single(ends.dfMax)));
    writeRestrictedValues(ends, restrictedTrend, out);
    if (restrictedTrend == Trend::Increasing) {
        out.text(PropertyText::RangeInterval, interval(exactRounded(ends.e1, 5), exactRounded(ends.e2, 5)));
        out.text(PropertyText::DomainInterval,
            interval(exactRounded(decimalOf(ends.dfMin), 5), exactRounded(decimalOf(ends.dfMax), 5)));
        // The base 1 is no increasing function: its natural texts said nothing, and neither does this.
        if (trend == Trend::Increasing) {
            const bool holdsZero = ends.dfMin <= 0 && ends.dfMax >= 0;
            out.text(PropertyText::Summary,
                holdsZero ? join(texts::kExpBoundedIncreasingSummary, texts::kExpThroughPointSentence)
                          : Piece(texts::kExpBoundedIncreasingSummary));
        }
    } else {
        out.text(PropertyText::RangeInterval, interval(shownEnd(ends.e2), shownEnd(ends.e1)));
        out.text(PropertyText::DomainInterval, interval(single(ends.dfMin), single(ends.dfMax)));
        out.text(PropertyText::Summary, texts::kExpBoundedDecreasingSummary);
    }
}

// ---- logarithm y = log_a x ----------------------------------------------------------------------------

void analyseLogarithm(const PropertiesRequest& request, SlotWriter& out)
{
    const float a = request.params.a;
    const Trend trend = trendOf(a);
    const bool increasing = trend == Trend::Increasing;
    if (trend != Trend::None) {
        out.text(PropertyText::Domain, texts::kPositiveRealsTrailingBlank);
        out.text(PropertyText::Range, texts::kReals);
        out.text(PropertyText::Summary,
            join(texts::kLogUnbounded, texts::kLineBreak,
                increasing ? texts::kLogIncreasingThroughPoint : texts::kLogDecreasingThroughPoint, texts::kLineBreak,
                texts::kLogAsymptote));
        writeMonotonicOnReals(increasing, out);
    }
    out.text(PropertyText::IntervalBarLow, texts::kMinusInfinity);
    out.text(PropertyText::IntervalBarHigh, texts::kPlusInfinity);
    out.text(PropertyText::RangeInterval, texts::kReals);
    out.text(PropertyText::DomainInterval, texts::kPositiveRealsSpaced);

    // The base 1 (ln 1 = 0) and bases of 0 or below give no logarithm at all: no restricted texts.
    if (!request.ownDomain || trend == Trend::None)
        return;

    // An end of 0 or below has no logarithm: its value is not finite and the writes that show it fail.
    // The value at the upper end is shown in single form and enters the texts as the decimal it shows as.
    const double lnBase = std::log(decimalOf(a));
    const RestrictedEnds ends { request.dfMin, request.dfMax, std::log(decimalOf(request.dfMin)) / lnBase,
        shownDecimalOf(std::log(decimalOf(request.dfMax)) / lnBase) };
    const Piece domain = interval(single(ends.dfMin), single(ends.dfMax));
    out.text(PropertyText::Domain, domain);
    out.text(PropertyText::DomainInterval, domain);
    const Piece y1 = shownEnd(ends.e1);
    const Piece y2 = shownEnd(ends.e2);
    out.text(PropertyText::RangeInterval, increasing ? interval(y1, y2) : interval(y2, y1));
    writeRestrictedValues(ends, trend, out);
    out.text(PropertyText::Increasing, increasing ? texts::kWholeDomain : texts::kIsNotCapital);
    const Piece summary
        = join(texts::kLogBounded, texts::kLineBreak, increasing ? texts::kLogIncreasing : texts::kLogDecreasing);
    // The y axis is an asymptote only of a graph that runs up to it; the windows keep the domain away from 0.
    const bool reachesZero = ends.dfMin <= 0;
    out.text(PropertyText::Summary, reachesZero ? join(summary, texts::kLineBreak, texts::kLogAsymptote) : summary);
}

} // namespace plotvik::analysis
