#include "analysis/family_analysis.h"
#include "analysis/interval_text.h"
#include "analysis/property_texts.h"
#include "analysis/single_precision.h"

#include "model/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace plotvik::analysis {
namespace {

    // ---- numbers ---------------------------------------------------------------------------------------

    // An end of the domain or a value there. The value at the lower end is kept in double precision,
    // the one at the upper end in single precision, and each is shown in the form of its precision; a
    // single value computed in double shows the 7 digits of what was computed, not of its float.
    struct Value {
        double value; // as kept, and compared
        double decimal; // as shown
        bool isSingle;

        static Value ofDouble(double v) { return { v, v, false }; }
        static Value ofEnd(float end) { return { end, decimalOf(end), true }; }
        // A value beyond the single range is kept as infinite and shows nothing.
        static Value ofSingle(double v)
        {
            const float kept = toSingle(v);
            return { kept, std::isfinite(kept) ? shownDecimalOf(v) : kept, true };
        }

        bool isNan() const { return std::isnan(value); }
        /// The exact decimal, unrounded.
        Piece shown() const { return isSingle ? single(decimal) : exact(value); }
        /// R(x): the exact decimal rounded to `places` (three unless said otherwise).
        Piece r(int places = 3) const { return exactRounded(decimal, places); }
    };

    const Value kNotANumber = Value::ofDouble(std::numeric_limits<double>::quiet_NaN());

    // The smaller and the larger of two end values; on a tie the first is the lower and the second the
    // upper. A value that cannot be computed makes both unknown: no end can be picked without it.
    Value lowerOf(const Value& first, const Value& second)
    {
        if (first.isNan() || second.isNan())
            return kNotANumber;
        return second.value < first.value ? second : first;
    }
    Value higherOf(const Value& first, const Value& second)
    {
        if (first.isNan() || second.isNan())
            return kNotANumber;
        return first.value > second.value ? first : second;
    }

    // Where a restricted domain lies against 0, the turning point and the pole of every power.
    enum class Side { Left, Right, ContainsZero };

    // Nullopt when an end is not a number: no side can be told, and no text that depends on it is written.
    std::optional<Side> sideOfZero(float dfMin, float dfMax)
    {
        if (std::isnan(dfMin) || std::isnan(dfMax))
            return std::nullopt;
        if (dfMin < 0 && dfMax < 0)
            return Side::Left;
        if (dfMin > 0 && dfMax > 0)
            return Side::Right;
        return Side::ContainsZero;
    }

    // The restricted domain and the function's values at its ends.
    struct Ends {
        float dfMin;
        float dfMax;
        Value min; // dfMin itself
        Value max; // dfMax itself
        Value e1; // value at dfMin
        Value e2; // value at dfMax

        Ends(float lower, float upper, double exponent)
            : dfMin(lower)
            , dfMax(upper)
            , min(Value::ofEnd(lower))
            , max(Value::ofEnd(upper))
            // The ends enter as the decimals typed, so (-0,8)² is 0,64 and not the square of the binary
            // -0,800000011920929. std::pow gives infinity for 0 to a negative power and NaN for a negative
            // base to a fractional power; the pieces built from them then fail and their writes are skipped.
            , e1(Value::ofDouble(std::pow(decimalOf(lower), exponent)))
            , e2(Value::ofSingle(std::pow(decimalOf(upper), exponent)))
        {
        }

        Piece domain() const { return interval(min.shown(), max.shown()); }
        // The first piece reads without a blank before its semicolon, unlike every other interval text.
        Piece domainWithoutZero() const { return join("<", min.shown(), "; 0) + (0 ; ", max.shown(), ">"); }
        Piece pointAtMin() const { return point(min.r(), e1.r()); }
        Piece pointAtMax() const { return point(max.r(), e2.r()); }
        Piece bothEndPoints() const { return join(pointAtMin(), ", ", pointAtMax()); }
        // The parts of the domain on each side of a pole at 0, which neither holds.
        Piece pieceLeftOfZero() const { return interval(min.r(), "0", IntervalEnd::Closed, IntervalEnd::Open); }
        Piece pieceRightOfZero() const { return interval("0", max.r(), IntervalEnd::Open); }
        /// Symmetric about 0, the only domains on which a power is even or odd.
        bool symmetric() const { return dfMin == -dfMax; }
    };

    // ---- power -----------------------------------------------------------------------------------------

    // The five kinds of power. Parity goes by the exponent rounded to the nearest whole number with ties
    // to even, so 2,5 counts as even and 2,6 as odd.
    enum class PowerClass { NegativeEven, NegativeOdd, Zero, PositiveEven, PositiveOdd };

    std::optional<PowerClass> classify(float exponent)
    {
        if (!std::isfinite(exponent))
            return std::nullopt;
        if (exponent == 0)
            return PowerClass::Zero;
        const bool even = std::fmod(roundHalfEven(exponent, 0), 2.0) == 0;
        if (exponent < 0)
            return even ? PowerClass::NegativeEven : PowerClass::NegativeOdd;
        return even ? PowerClass::PositiveEven : PowerClass::PositiveOdd;
    }

    // The fixed texts of the natural domain, one column per kind of power; an empty optional is not written.
    struct NaturalPowerTexts {
        std::string_view domain;
        std::string_view range;
        std::string_view summary;
        std::string_view increasing;
        std::string_view decreasing;
        std::string_view minimum;
        std::string_view maximum;
        std::string_view vertex;
        std::optional<std::string_view> rangeInfo;
        std::optional<std::string_view> domainInfo;
        std::optional<std::string_view> barMin;
        std::optional<std::string_view> barMax;
    };

    constexpr std::array<NaturalPowerTexts, 5> kNaturalPower { {
        // n < 0, even
        { texts::kRealsWithoutZero, texts::kPositiveReals, texts::kPowerEvenSummary, texts::kNegativeReals,
            texts::kPositiveReals, texts::kHasNoneCapital, texts::kHasNoneCapital, texts::kHasNoneCapital,
            texts::kPositiveRealsSpaced, texts::kRealsWithoutZero, texts::kZero, texts::kPlusInfinity },
        // n < 0, odd
        { texts::kRealsWithoutZero, texts::kRealsWithoutZero, texts::kPowerOddNegativeSummary, texts::kIsNot,
            texts::kEachHalfWithoutZero, texts::kHasNoneCapital, texts::kHasNoneCapital, texts::kHasNoneCapital,
            texts::kRealsWithoutZero, texts::kRealsWithoutZero, texts::kMinusInfinityTrailingBlank,
            texts::kPlusInfinity },
        // n = 0
        { texts::kReals, texts::kOneSet, texts::kPowerConstantSummary, texts::kIsNot, texts::kIsNot, texts::kEveryX,
            texts::kEveryX, texts::kHasNone, texts::kOneSet, std::nullopt, std::nullopt, std::nullopt },
        // n > 0, even
        { texts::kReals, texts::kNonNegativeRealsTrailingBlank, texts::kPowerEvenSummary, texts::kNonNegativeReals,
            texts::kNonPositiveReals, texts::kOrigin, texts::kHasNoneCapital, texts::kOrigin,
            texts::kNonNegativeRealsSpaced, std::nullopt, texts::kZero, texts::kPlusInfinity },
        // n > 0, odd
        { texts::kReals, texts::kReals, texts::kPowerOddPositiveSummary, texts::kAllX, texts::kIsNot,
            texts::kHasNoneCapital, texts::kHasNoneCapital, texts::kHasNoneCapital, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt },
    } };

    void writeIfGiven(SlotWriter& out, PropertyText slot, const std::optional<std::string_view>& text)
    {
        if (text)
            out.text(slot, *text);
    }

    void powerNatural(PowerClass kind, SlotWriter& out)
    {
        const NaturalPowerTexts& t = kNaturalPower[static_cast<std::size_t>(kind)];
        out.show(ValueBar::Punctured, false);
        out.show(ValueBar::AcrossPole, false);
        out.show(ValueBar::SingleValue, false);
        out.text(PropertyText::Domain, t.domain);
        out.text(PropertyText::Range, t.range);
        out.text(PropertyText::Summary, t.summary);
        out.text(PropertyText::Increasing, t.increasing);
        out.text(PropertyText::Decreasing, t.decreasing);
        out.text(PropertyText::Minimum, t.minimum);
        out.text(PropertyText::Maximum, t.maximum);
        out.text(PropertyText::Vertex, t.vertex);
        writeIfGiven(out, PropertyText::RangeInterval, t.rangeInfo);
        writeIfGiven(out, PropertyText::DomainInterval, t.domainInfo);
        if (kind == PowerClass::NegativeOdd)
            out.show(ValueBar::Punctured, true);
        if (kind == PowerClass::Zero) {
            out.show(ValueBar::SingleValue, true);
            out.text(PropertyText::SingleBarValue, texts::kOne);
        }
        // The even power takes the value 0 at x = 0: the bar's left end belongs to the range.
        if (kind == PowerClass::PositiveEven)
            out.solid(IntervalBarPoint::Low, true);
        writeIfGiven(out, PropertyText::IntervalBarLow, t.barMin);
        writeIfGiven(out, PropertyText::IntervalBarHigh, t.barMax);
    }

    /// How a text shows the end values: R(x), or the exact decimal unrounded.
    enum class Shown { Rounded, Exact };

    /// A branch on which the power is monotonic: the range runs from the value at one end to the value
    /// at the other, the extremes lie at the ends. The bar labels always show the exact values.
    void writeMonotonicBranch(const Ends& d, bool rising, Shown range, Shown info, SlotWriter& out)
    {
        const Value& low = rising ? d.e1 : d.e2;
        const Value& high = rising ? d.e2 : d.e1;
        auto text = [](const Value& v, Shown how) { return how == Shown::Rounded ? v.r() : v.shown(); };
        out.text(PropertyText::Range, interval(text(low, range), text(high, range)));
        out.text(PropertyText::RangeInterval, interval(text(low, info), text(high, info)));
        out.text(PropertyText::IntervalBarLow, low.shown());
        out.text(PropertyText::IntervalBarHigh, high.shown());
        out.text(PropertyText::Minimum, rising ? d.pointAtMin() : d.pointAtMax());
        out.text(PropertyText::Maximum, rising ? d.pointAtMax() : d.pointAtMin());
    }

    void writeMonotonicity(bool rising, SlotWriter& out)
    {
        out.text(PropertyText::Increasing, rising ? texts::kWholeDomain : texts::kIsNotCapital);
        out.text(PropertyText::Decreasing, rising ? texts::kIsNotCapital : texts::kWholeDomain);
    }

    // n > 0, even: falls left of 0 and rises right of it. An end at 0 leaves the domain on one side, where
    // the power is monotonic and has its turning point, the vertex, at that end.
    void powerPositiveEven(const Ends& d, SlotWriter& out)
    {
        out.text(PropertyText::Domain, d.domain());
        out.text(PropertyText::DomainInterval, interval(d.min.r(), d.max.r()));
        out.text(PropertyText::Summary,
            d.symmetric() ? texts::kPowerEvenBoundedSummary : texts::kPowerNeitherBoundedSummary);
        if (std::isnan(d.dfMin) || std::isnan(d.dfMax))
            return;
        if (d.dfMax <= 0 || d.dfMin >= 0) {
            const bool rising = d.dfMin >= 0;
            writeMonotonicBranch(d, rising, Shown::Rounded, Shown::Exact, out);
            writeMonotonicity(rising, out);
            const bool endAtZero = rising ? d.dfMin == 0 : d.dfMax == 0;
            out.text(PropertyText::Vertex, endAtZero ? texts::kOrigin : texts::kHasNoneCapital);
            // The least value at the turning point reads as it always has.
            if (endAtZero)
                out.text(PropertyText::Minimum, texts::kOrigin);
            return;
        }
        const Value hi = higherOf(d.e1, d.e2);
        out.text(PropertyText::Range, interval("0", hi.r()));
        out.text(PropertyText::RangeInterval, interval("0", hi.shown()));
        out.text(PropertyText::IntervalBarLow, texts::kZero);
        out.text(PropertyText::IntervalBarHigh, hi.shown());
        // The turning point belongs to both pieces.
        out.text(PropertyText::Increasing, interval("0", d.max.shown()));
        out.text(PropertyText::Decreasing, interval(d.min.shown(), "0"));
        out.text(PropertyText::Minimum, texts::kOrigin);
        // The maximum lies at the end farther from 0, at both ends when they are equally far.
        if (d.symmetric())
            out.text(PropertyText::Maximum, d.bothEndPoints());
        else
            out.text(PropertyText::Maximum, std::fabs(d.dfMax) > std::fabs(d.dfMin) ? d.pointAtMax() : d.pointAtMin());
        out.text(PropertyText::Vertex, texts::kOrigin);
    }

    // n > 0, odd: rises on the whole domain.
    void powerPositiveOdd(const Ends& d, std::optional<Side> side, float exponent, SlotWriter& out)
    {
        out.text(PropertyText::Minimum, d.pointAtMin());
        out.text(PropertyText::Maximum, d.pointAtMax());
        out.text(PropertyText::Range, interval(d.e1.r(), d.e2.r()));
        out.text(PropertyText::Domain, d.domain());
        out.text(PropertyText::DomainInterval, d.domain());
        if (side == Side::ContainsZero) {
            out.text(PropertyText::RangeInterval, interval(d.e1.r(), d.e2.r()));
            out.text(PropertyText::IntervalBarLow, d.e1.r());
            out.text(PropertyText::IntervalBarHigh, d.e2.r());
        } else if (side) {
            out.text(PropertyText::RangeInterval, interval(d.e1.shown(), d.e2.shown()));
            out.text(PropertyText::IntervalBarLow, d.e1.shown());
            out.text(PropertyText::IntervalBarHigh, d.e2.shown());
        }
        // y = x runs through the origin, whatever the window's unused second parameter holds.
        if (exponent == 1 && side == Side::ContainsZero)
            out.text(PropertyText::Summary, join(texts::kLineThroughPoint, texts::kZero, texts::kLineThroughPointEnd));
        else
            out.text(PropertyText::Summary, texts::kFunctionBoundedBothWaysNoStop);
    }

    // n < 0, even: rises left of the pole, falls right of it; the values are positive.
    void powerNegativeEven(const Ends& d, std::optional<Side> side, SlotWriter& out)
    {
        if (side == Side::Left || side == Side::Right) {
            const bool rising = side == Side::Left;
            out.text(PropertyText::Domain, d.domain());
            out.text(PropertyText::DomainInterval, d.domain());
            writeMonotonicBranch(d, rising, Shown::Exact, Shown::Exact, out);
            writeMonotonicity(rising, out);
            // A domain on one side of 0 is never symmetric about it.
            out.text(PropertyText::Summary, texts::kPowerNeitherBoundedSummary);
        } else if (side == Side::ContainsZero) {
            const Value lo = lowerOf(d.e1, d.e2);
            out.text(PropertyText::Domain, d.domainWithoutZero());
            out.text(PropertyText::DomainInterval, d.domainWithoutZero());
            out.text(PropertyText::Range, toInfinity(lo.r()));
            out.text(PropertyText::RangeInterval, toInfinity(lo.r()));
            out.text(PropertyText::IntervalBarLow, lo.r());
            out.text(PropertyText::IntervalBarHigh, texts::kPlusInfinity);
            // The range runs to infinity, which no point of the bar stands for.
            out.solid(IntervalBarPoint::High, false);
            // 0 is no point of the domain: neither piece holds it.
            out.text(PropertyText::Increasing, d.dfMin < 0 ? d.pieceLeftOfZero() : Piece(texts::kIsNotCapital));
            out.text(PropertyText::Decreasing, d.dfMax > 0 ? d.pieceRightOfZero() : Piece(texts::kIsNotCapital));
            // The minimum lies at the end with the smaller value, at both ends when they are symmetric;
            // without both values no end can be picked.
            if (d.symmetric())
                out.text(PropertyText::Minimum, d.bothEndPoints());
            else if (!d.e1.isNan() && !d.e2.isNan())
                out.text(PropertyText::Minimum, d.e1.value >= d.e2.value ? d.pointAtMax() : d.pointAtMin());
            out.text(PropertyText::Maximum, texts::kHasNoneCapital);
            if (!d.symmetric())
                out.text(PropertyText::Summary, texts::kPowerNeitherNotOneToOneSummary);
        }
    }

    // n < 0, odd: falls on each side of the pole.
    void powerNegativeOdd(const Ends& d, std::optional<Side> side, SlotWriter& out)
    {
        if (side == Side::Left || side == Side::Right) {
            out.show(ValueBar::Punctured, false);
            out.show(ValueBar::AcrossPole, false);
            out.text(PropertyText::Domain, d.domain());
            out.text(PropertyText::DomainInterval, d.domain());
            writeMonotonicBranch(d, false, Shown::Rounded, Shown::Rounded, out);
            out.text(PropertyText::Decreasing, texts::kWholeDomain);
            out.text(PropertyText::Summary, texts::kFunctionBoundedBothWaysNoStop);
        } else if (side == Side::ContainsZero) {
            // The two rays replace the axis without 0, which the natural domain showed in the same place.
            out.show(ValueBar::Punctured, false);
            out.show(ValueBar::AcrossPole, true);
            out.text(PropertyText::AcrossPoleBarLow, d.e1.r(8));
            out.text(PropertyText::AcrossPoleBarHigh, d.e2.r(8));
            out.text(PropertyText::Domain, d.domainWithoutZero());
            out.text(PropertyText::DomainInterval, d.domainWithoutZero());
            const Piece range = twoPieces(fromMinusInfinity(d.e1.r()), toInfinity(d.e2.r()));
            out.text(PropertyText::Range, range);
            out.text(PropertyText::RangeInterval, range);
            // Decreasing on each side of the pole, not across it.
            if (d.dfMin < 0 && d.dfMax > 0)
                out.text(PropertyText::Decreasing, twoPieces(d.pieceLeftOfZero(), d.pieceRightOfZero()));
            else
                out.text(PropertyText::Decreasing, d.dfMin < 0 ? d.pieceLeftOfZero() : d.pieceRightOfZero());
            out.text(PropertyText::Minimum, texts::kHasNoneCapital);
            out.text(PropertyText::Maximum, texts::kHasNoneCapital);
            if (!d.symmetric())
                out.text(PropertyText::Summary, texts::kPowerNeitherOneToOneSummary);
        }
    }

    // The 0th root, taken as the constant 1: the texts it shows on any domain.
    void writeRootConstant(SlotWriter& out)
    {
        out.text(PropertyText::Summary, texts::kConstantAwayFromAxis);
        out.text(PropertyText::Increasing, texts::kIsNotCapital);
        out.text(PropertyText::Range, texts::kOneSet);
        out.text(PropertyText::RangeInterval, texts::kOneSet);
        out.show(ValueBar::SingleValue, true);
        out.text(PropertyText::SingleBarValue, texts::kOneSet);
        out.text(PropertyText::Minimum, texts::kEveryXLeadingBlank);
        out.text(PropertyText::Maximum, texts::kEveryXLeadingBlank);
    }

} // namespace

void analysePower(const PropertiesRequest& request, SlotWriter& out)
{
    const float n = request.params.a;
    // An exponent that is not a number has no kind, and every text depends on the kind.
    const std::optional<PowerClass> kind = classify(n);
    if (!kind)
        return;
    powerNatural(*kind, out);
    if (!request.ownDomain)
        return;

    const Ends d(request.dfMin, request.dfMax, decimalOf(n));
    const std::optional<Side> side = sideOfZero(request.dfMin, request.dfMax);
    switch (*kind) {
    case PowerClass::Zero:
        // The constant keeps its natural texts but for the domain and the point [0;1], which lies on the
        // graph only when the domain reaches x = 0.
        out.text(PropertyText::Domain, d.domain());
        out.text(PropertyText::DomainInterval, d.domain());
        if (side && side != Side::ContainsZero)
            out.text(PropertyText::Summary, texts::kConstantAwayFromAxis);
        break;
    case PowerClass::PositiveEven:
        powerPositiveEven(d, out);
        break;
    case PowerClass::PositiveOdd:
        powerPositiveOdd(d, side, n, out);
        break;
    case PowerClass::NegativeEven:
        powerNegativeEven(d, side, out);
        break;
    case PowerClass::NegativeOdd:
        powerNegativeOdd(d, side, out);
        break;
    }
}

void analyseRoot(const PropertiesRequest& request, SlotWriter& out)
{
    const float n = request.params.a;

    out.text(PropertyText::Domain, texts::kNonNegativeRealsSpaced);
    out.text(PropertyText::DomainInterval, texts::kNonNegativeRealsSpaced);
    out.text(PropertyText::Range, texts::kNonNegativeRealsSpaced);
    out.text(PropertyText::RangeInterval, texts::kNonNegativeRealsSpaced);
    out.text(PropertyText::IntervalBarLow, texts::kZero);
    out.text(PropertyText::IntervalBarHigh, texts::kPlusInfinity);
    out.text(PropertyText::Summary, texts::kRootEmptySummary);
    out.text(PropertyText::Increasing, texts::kWholeDomainCapital);
    out.text(PropertyText::Decreasing, texts::kIsNot);
    out.text(PropertyText::Vertex, texts::kOrigin);
    out.text(PropertyText::Minimum, texts::kHasNone);
    out.text(PropertyText::Maximum, texts::kHasNone);
    out.show(ValueBar::SingleValue, false);
    // The root takes the value 0 at x = 0, so the left end of the bar belongs to the range.
    out.solid(IntervalBarPoint::Low, true);

    // An index that is not a number gives no root: only the texts above hold for it.
    if (!std::isfinite(n))
        return;

    // From index 1 up the root starts at its least value, 0 at x = 0, and rises without bound: y = x on
    // <0 ; oo) is bounded below like every other root.
    if (n >= 1) {
        out.text(PropertyText::Minimum, texts::kOrigin);
        out.text(PropertyText::Summary, n == 1 ? texts::kLineBoundedBelowOnly : texts::kRootSummary);
    }
    if (n == 0) {
        writeRootConstant(out);
        out.text(PropertyText::Vertex, texts::kPointZeroOne);
        out.text(PropertyText::Decreasing, texts::kIsNotCapital);
    }
    if (!request.ownDomain)
        return;

    out.show(ValueBar::SingleValue, false);
    if (n == 0) {
        // The 0th root is taken as the constant 1; 1/n is never formed for it.
        const Ends d(request.dfMin, request.dfMax, 0.0);
        out.text(PropertyText::Domain, d.domain());
        out.text(PropertyText::DomainInterval, d.domain());
        writeRootConstant(out);
        out.text(PropertyText::Vertex, texts::kHasNoneCapital);
        return;
    }

    const Ends d(request.dfMin, request.dfMax, 1.0 / decimalOf(n));
    if (n >= 1) {
        out.text(PropertyText::Domain, d.domain());
        out.text(PropertyText::DomainInterval, d.domain());
        out.text(PropertyText::Range, interval(d.e1.r(), d.e2.r()));
        out.text(PropertyText::RangeInterval, interval(d.e1.r(), d.e2.r()));
        out.text(PropertyText::IntervalBarLow, d.e1.r());
        out.text(PropertyText::IntervalBarHigh, d.e2.r());
        out.text(PropertyText::Increasing, texts::kWholeDomain);
        out.text(PropertyText::Maximum, point(d.max.shown(), d.e2.r()));
        out.text(PropertyText::Minimum, point(d.min.shown(), d.e1.r()));
        out.text(PropertyText::Summary, texts::kRootRestrictedSummary);
        // The root starts at [0;0], which lies on the graph only when the domain reaches 0.
        if (d.dfMin > 0)
            out.text(PropertyText::Vertex, texts::kHasNone);
    } else {
        out.text(PropertyText::RangeInterval, interval(d.e1.r(5), d.e2.r(5)));
        out.text(PropertyText::DomainInterval, interval(rounded(d.dfMin, 5), rounded(d.dfMax, 5)));
    }
}

} // namespace plotvik::analysis
