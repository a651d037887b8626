#include "analysis/family_analysis.h"
#include "analysis/interval_text.h"
#include "analysis/property_texts.h"
#include "analysis/quadratic_restricted.h"
#include "analysis/single_precision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace plotvik::analysis {
namespace {

    // The sign of a parameter; a NaN has none, and no sign-dependent text is written for it.
    enum class Sign { Negative, Zero, Positive, Unknown };

    Sign signOf(float value)
    {
        if (value < 0)
            return Sign::Negative;
        if (value > 0)
            return Sign::Positive;
        if (value == 0)
            return Sign::Zero;
        return Sign::Unknown;
    }

    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    Piece lines(std::string_view first, std::string_view second) { return join(first, texts::kLineBreak, second); }

    Piece lineThroughAxisPoint(std::int16_t b, std::string_view secondLine)
    {
        return join(texts::kLineThroughPoint, whole(b), "]", texts::kLineBreak, secondLine);
    }

    void writeExtremeCaptions(SlotWriter& out)
    {
        out.text(PropertyText::MinimumCaption, texts::kMinimumCaption);
        out.text(PropertyText::MaximumCaption, texts::kMaximumCaption);
    }

    // ---- linear function y = a·x + b ---------------------------------------------------------------

    void linearNaturalDomain(Sign sign, std::int16_t b, SlotWriter& out)
    {
        const Piece value = whole(b);
        const Piece valueSet = join("{", value, "}");
        out.show(ValueBar::SingleValue, sign == Sign::Zero);
        out.text(PropertyText::Domain, texts::kReals);
        switch (sign) {
        case Sign::Negative:
        case Sign::Positive:
            out.text(PropertyText::Range, texts::kReals);
            out.text(PropertyText::Summary, lineThroughAxisPoint(b, texts::kLineUnbounded));
            out.text(PropertyText::Increasing, sign == Sign::Positive ? texts::kWholeDomain : texts::kIsNot);
            out.text(PropertyText::Decreasing, sign == Sign::Negative ? texts::kWholeDomain : texts::kIsNot);
            out.text(PropertyText::Minimum, texts::kHasNone);
            out.text(PropertyText::Maximum, texts::kHasNone);
            break;
        case Sign::Zero:
            out.text(PropertyText::Range, valueSet);
            out.text(PropertyText::RangeInterval, valueSet);
            out.text(PropertyText::SingleBarValue, value);
            out.text(PropertyText::Summary,
                join(texts::kLineParallel, texts::kLineBreak, texts::kConstantThroughPoint, value, "]",
                    texts::kLineBreak, texts::kConstantBounded));
            out.text(PropertyText::Increasing, texts::kIsNot);
            out.text(PropertyText::Decreasing, texts::kIsNot);
            out.text(PropertyText::Minimum, texts::kEveryX);
            out.text(PropertyText::Maximum, texts::kEveryX);
            break;
        case Sign::Unknown:
            break;
        }
        out.text(PropertyText::Vertex, texts::kHasNone);
        writeExtremeCaptions(out);
    }

    // True when x = 0 lies in the restricted domain; an open end reaches as far as the line goes.
    bool holdsZero(const PropertiesRequest& request)
    {
        const bool fromBelow = request.domain.openBelow || request.dfMin <= 0;
        const bool toAbove = (request.domain.openAbove && !request.domain.openBelow) || request.dfMax >= 0;
        return fromBelow && toAbove;
    }

    // The domain text of an open end, shared by the constant and the sloped line.
    void writeOpenDomain(const PropertiesRequest& request, SlotWriter& out)
    {
        const Piece domain
            = request.domain.openBelow ? fromMinusInfinity(single(request.dfMax)) : toInfinity(single(request.dfMin));
        out.text(PropertyText::Domain, domain);
        out.text(PropertyText::DomainInterval, domain);
    }

    // The constant b on a restricted domain: its value set and bar and the domain; the summary names [0;b]
    // only where the domain reaches x = 0.
    void constantOnRestrictedDomain(const PropertiesRequest& request, SlotWriter& out)
    {
        const std::int16_t b = request.params.b;
        const Piece valueSet = join("{", whole(b), "}");
        out.show(ValueBar::SingleValue, true);
        out.text(PropertyText::SingleBarValue, whole(b));
        out.text(PropertyText::Range, valueSet);
        out.text(PropertyText::RangeInterval, valueSet);
        const Piece domain = interval(single(request.dfMin), single(request.dfMax));
        out.text(PropertyText::Domain, domain);
        out.text(PropertyText::DomainInterval, domain);
        // A domain without one end must not show the level's default end as if the user had typed it.
        if (request.domain.openBelow || request.domain.openAbove)
            writeOpenDomain(request, out);
        if (!holdsZero(request))
            out.text(PropertyText::Summary, texts::kConstantAwayFromAxis);
    }

    // A sloped line on a ray: towards the open end it runs off to one infinity; the other end of the range
    // is the value y1 or y2 at the end that was typed. A missing lower end wins when both are missing.
    void lineOnRay(const PropertiesRequest& request, Sign sign, const Piece& y1, const Piece& y2, bool awayFromAxis,
        SlotWriter& out)
    {
        const bool openEndIsAbove = !request.domain.openBelow;
        const bool risesTowardsOpenEnd = (sign == Sign::Positive) == openEndIsAbove;
        const Piece& finiteEnd = openEndIsAbove ? y1 : y2;
        Piece range;
        if (risesTowardsOpenEnd) {
            range = toInfinity(finiteEnd);
            out.text(PropertyText::IntervalBarLow, finiteEnd);
            out.text(PropertyText::IntervalBarHigh, texts::kPlusInfinity);
            out.text(PropertyText::Maximum, texts::kHasNone);
        } else {
            range = fromMinusInfinity(finiteEnd);
            out.text(PropertyText::IntervalBarLow, texts::kMinusInfinity);
            out.text(PropertyText::IntervalBarHigh, finiteEnd);
            out.text(PropertyText::Minimum, texts::kHasNone);
        }
        // No value lies at infinity: the bar's point there stays hollow, whatever the domain check made it.
        out.solid(risesTowardsOpenEnd ? IntervalBarPoint::High : IntervalBarPoint::Low, false);
        out.text(PropertyText::Range, range);
        out.text(PropertyText::RangeInterval, range);
        // On a ray the line is bounded on one side only; saying "shora i zdola" there would be false.
        const std::string_view boundedness
            = risesTowardsOpenEnd ? texts::kLineBoundedBelowOnly : texts::kLineBoundedAboveOnly;
        if (awayFromAxis)
            out.text(PropertyText::Summary, lines(texts::kLineOnly, boundedness));
        else
            out.text(PropertyText::Summary, lineThroughAxisPoint(request.params.b, boundedness));
    }

    void linearRestrictedDomain(const PropertiesRequest& request, Sign sign, SlotWriter& out)
    {
        if (sign == Sign::Zero) {
            constantOnRestrictedDomain(request, out);
            return;
        }
        const float a = request.params.a;
        const std::int16_t b = request.params.b;
        const float dfMin = request.dfMin;
        const float dfMax = request.dfMax;

        // The end values from the decimals typed, shown as computed: 3·2,6 + 1 is 8,8, where single-precision
        // arithmetic gives 8,799999. A value beyond the single range is never shown.
        const double slope = decimalOf(a);
        const double f1 = slope * decimalOf(dfMin) + b;
        const double f2 = slope * decimalOf(dfMax) + b;
        const Piece x1 = single(dfMin);
        const Piece x2 = single(dfMax);
        const Piece y1 = single(f1);
        const Piece y2 = single(f2);

        out.show(ValueBar::SingleValue, false);
        out.text(PropertyText::Summary, lineThroughAxisPoint(b, texts::kLineBounded));
        out.text(PropertyText::Domain, interval(x1, x2));
        out.text(PropertyText::DomainInterval, interval(x1, x2));
        if (sign == Sign::Positive || sign == Sign::Negative) {
            // A rising line takes its smallest value at the lower end, a falling one at the upper end.
            const bool rising = sign == Sign::Positive;
            const Piece& lowest = rising ? y1 : y2;
            const Piece& highest = rising ? y2 : y1;
            out.text(PropertyText::Range, interval(lowest, highest));
            out.text(PropertyText::RangeInterval, interval(lowest, highest));
            out.text(PropertyText::Minimum, point(rising ? x1 : x2, lowest));
            out.text(PropertyText::Maximum, point(rising ? x2 : x1, highest));
            out.text(PropertyText::IntervalBarLow, lowest);
            out.text(PropertyText::IntervalBarHigh, highest);
        }
        writeExtremeCaptions(out);

        // A NaN end decides nothing here: the summary that names [0;b] stays.
        const bool awayFromAxis = (dfMin < 0 && dfMax < 0) || (0 < dfMin && 0 < dfMax);
        if (awayFromAxis)
            out.text(PropertyText::Summary, lines(texts::kLineOnly, texts::kLineBounded));

        if (!request.domain.openBelow && !request.domain.openAbove)
            return;
        writeOpenDomain(request, out);
        if (sign != Sign::Unknown)
            lineOnRay(request, sign, y1, y2, awayFromAxis, out);
    }

    // ---- quadratic function y = a·x² + b·x + c ----------------------------------------------------

    struct Vertex {
        float x;
        float y;
    };

    // xv = -b / (2·a) and yv = c - b² / (4·a), computed in double and kept in single precision.
    Vertex quadraticVertex(const FunctionParams& p)
    {
        const double a = p.a;
        const double b = p.b;
        return Vertex { toSingle(-b / (2 * a)), toSingle(p.c - b * b / (4 * a)) };
    }

    Piece vertexPoint(const Vertex& vertex) { return point(rounded(vertex.x, 3), rounded(vertex.y, 3)); }

    // y at x in double precision, shown as computed and compared in single precision.
    double quadraticAt(const FunctionParams& p, double x)
    {
        return static_cast<double>(p.a) * x * x + static_cast<double>(p.b) * x + p.c;
    }

    // Where the restricted domain lies against the vertex abscissa; Unknown when an end or the vertex
    // is not a number, so no case is taken by accident.
    enum class Position { ContainsVertex, RightOfVertex, LeftOfVertex, Unknown };

    Position positionOf(float d1, float d2, float xv)
    {
        if (std::isnan(d1) || std::isnan(d2) || std::isnan(xv))
            return Position::Unknown;
        if (d1 > xv && d2 > xv)
            return Position::RightOfVertex;
        if (d1 < xv && d2 < xv)
            return Position::LeftOfVertex;
        return Position::ContainsVertex;
    }

    // True when d1 and d2 lie symmetric about the vertex abscissa -b / (2·a), as far as single precision
    // tells: the upper end is kept in single precision, so -3,2 and 3,2 differ in their last bits as doubles.
    bool symmetricAboutVertex(const FunctionParams& p, double d1, double d2)
    {
        const double e1 = toSingle(d1);
        const double e2 = toSingle(d2);
        const double twiceVertex = -static_cast<double>(p.b) / p.a;
        const double margin
            = 4 * std::numeric_limits<float>::epsilon() * std::max({ 1.0, std::fabs(e1), std::fabs(e2) });
        return std::fabs(e1 + e2 - twiceVertex) <= margin;
    }

    // The lower end as the user typed it; a default end without a typed text shows its value.
    Piece typedLowerEnd(const DomainEnd& end)
    {
        if (!std::isfinite(end.value))
            return std::nullopt;
        if (end.shown.empty())
            return single(end.value);
        return end.shown;
    }

} // namespace

namespace {

    /// The texts of an upward or downward parabola on a restricted domain <d1 ; d2>, in one of two scopes:
    /// the full texts of the window's panel, or the short form of the properties tab.
    class RestrictedQuadraticWriter {
    public:
        RestrictedQuadraticWriter(
            const FunctionParams& p, const QuadraticDomain& domain, QuadraticTexts scope, Sign sign, SlotWriter& out)
            : m_p(p)
            , m_domain(domain)
            , m_full(scope == QuadraticTexts::Full)
            , m_upward(sign == Sign::Positive)
            , m_out(out)
            , m_vertex(quadraticVertex(p))
            , m_vertexText(vertexPoint(m_vertex))
            , m_y1(quadraticAt(p, domain.x1))
            , m_y2(quadraticAt(p, domain.x2))
            , m_wholeDomain(interval(domain.d1Text, domain.d2Text))
        {
            const double fd1 = quadraticAt(p, domain.d1);
            const double fd2 = quadraticAt(p, domain.d2);
            // On equal single values lo is f(D1) and hi is f(D2); with a value missing neither is known.
            const bool missing = std::isnan(fd1) || std::isnan(fd2);
            const bool secondLower = toSingle(fd2) < toSingle(fd1);
            m_loText = single(missing ? kNaN : (secondLower ? fd2 : fd1));
            m_hiText = single(missing ? kNaN : (secondLower ? fd1 : fd2));
        }

        void write()
        {
            if (m_full)
                m_out.text(PropertyText::Summary, texts::kFunctionBoundedBothWays);
            m_out.text(PropertyText::Domain, m_wholeDomain);
            m_out.text(PropertyText::DomainInterval, m_wholeDomain);

            // The ends are placed against the vertex abscissa in single precision, the precision the upper end
            // is kept in, so an end typed on the vertex (-0,6 for -6/10, 1,3 for 13/10) is on it and not a hair
            // away.
            const float e1 = toSingle(m_domain.d1);
            const float e2 = toSingle(m_domain.d2);
            const Position position = positionOf(e1, e2, m_vertex.x);
            if (position == Position::ContainsVertex)
                aroundVertex(e1 == m_vertex.x, e2 == m_vertex.x);
            else if (position != Position::Unknown)
                besideVertex((position == Position::RightOfVertex) == m_upward);
        }

    private:
        void aroundVertex(bool startsOnVertex, bool endsOnVertex)
        {
            writePoint(PropertyText::Vertex, m_vertexText);
            // The properties tab's short form shows the turning point of the monotonicity as a whole number.
            const Piece xvText = rounded(m_vertex.x, m_full ? 3 : 0);
            const Piece yvText = rounded(m_vertex.y, 3);
            // A side of the vertex that shrinks to the vertex itself is no interval; the other side is then
            // the whole domain.
            const Piece none(std::string(texts::kIsNot));
            const Piece leftSide
                = startsOnVertex ? none : (endsOnVertex ? m_wholeDomain : interval(m_domain.d1Text, xvText));
            const Piece rightSide
                = endsOnVertex ? none : (startsOnVertex ? m_wholeDomain : interval(xvText, m_domain.d2Text));
            m_out.text(PropertyText::Increasing, m_upward ? rightSide : leftSide);
            m_out.text(PropertyText::Decreasing, m_upward ? leftSide : rightSide);
            if (m_upward) {
                writeRange(yvText, m_hiText);
                writePoint(PropertyText::Minimum, m_vertexText);
                writePoint(PropertyText::Maximum, endPoint(true));
            } else {
                writeRange(m_loText, yvText);
                writePoint(PropertyText::Minimum, endPoint(false));
                writePoint(PropertyText::Maximum, m_vertexText);
            }
        }

        /// Right of the vertex an upward parabola rises and a downward one falls; left of it the other way round.
        void besideVertex(bool rising)
        {
            writePoint(PropertyText::Vertex, Piece(std::string(texts::kHasNone)));
            writeRange(m_loText, m_hiText);
            m_out.text(PropertyText::Increasing, rising ? m_wholeDomain : Piece(std::string(texts::kIsNot)));
            m_out.text(PropertyText::Decreasing, rising ? Piece(std::string(texts::kIsNot)) : m_wholeDomain);
            const Piece& lowEnd = rising ? m_domain.d1Text : m_domain.d2Text;
            const Piece& highEnd = rising ? m_domain.d2Text : m_domain.d1Text;
            writePoint(PropertyText::Minimum, point(lowEnd, m_loText));
            writePoint(PropertyText::Maximum, point(highEnd, m_hiText));
        }

        void writeRange(const Piece& low, const Piece& high)
        {
            m_out.text(PropertyText::Range, interval(low, high));
            m_out.text(PropertyText::RangeInterval, interval(low, high));
            if (m_full)
                m_out.text(PropertyText::IntervalBarLow, low);
            m_out.text(PropertyText::IntervalBarHigh, high);
        }

        /// Extreme points and the vertex belong to the full texts only.
        void writePoint(PropertyText slot, const Piece& value)
        {
            if (m_full)
                m_out.text(slot, value);
        }

        /// The domain end with the larger (or smaller) value; both ends when they lie symmetric about the
        /// vertex, where the parabola takes equal values. Nothing when a value is missing, since then
        /// neither end is known to win.
        Piece endPoint(bool larger) const
        {
            if (std::isnan(m_y1) || std::isnan(m_y2))
                return std::nullopt;
            const Piece lower = point(single(m_domain.x1), single(m_y1));
            const Piece upper = point(single(m_domain.x2), single(m_y2));
            if (symmetricAboutVertex(m_p, m_domain.d1, m_domain.d2))
                return join(lower, ", ", upper);
            const float y1 = toSingle(m_y1);
            const float y2 = toSingle(m_y2);
            const bool lowerEndWins = larger ? y1 > y2 : y1 < y2;
            return lowerEndWins ? lower : upper;
        }

        const FunctionParams& m_p;
        const QuadraticDomain& m_domain;
        bool m_full;
        bool m_upward;
        SlotWriter& m_out;
        Vertex m_vertex;
        Piece m_vertexText;
        double m_y1; // as computed; compared in single precision
        double m_y2;
        Piece m_wholeDomain;
        Piece m_loText;
        Piece m_hiText;
    };

} // namespace

void writeRestrictedQuadratic(
    const FunctionParams& p, const QuadraticDomain& domain, QuadraticTexts scope, SlotWriter& out)
{
    const Sign sign = signOf(p.a);
    if (sign != Sign::Positive && sign != Sign::Negative)
        return;
    RestrictedQuadraticWriter(p, domain, scope, sign, out).write();
}

void analyseLinear(const PropertiesRequest& request, SlotWriter& out)
{
    const Sign sign = signOf(request.params.a);
    linearNaturalDomain(sign, request.params.b, out);
    if (request.ownDomain)
        linearRestrictedDomain(request, sign, out);
}

void analyseQuadratic(const PropertiesRequest& request, SlotWriter& out)
{
    const FunctionParams& p = request.params;
    const Sign sign = signOf(p.a);
    // Without a square term (or with a that is not a number) there is no parabola to describe.
    if (sign != Sign::Positive && sign != Sign::Negative) {
        writeExtremeCaptions(out);
        return;
    }

    const Vertex vertex = quadraticVertex(p);
    const Piece xv = rounded(vertex.x, 2);
    const Piece yv = rounded(vertex.y, 2);
    const Piece vertexText = vertexPoint(vertex);
    const bool upward = sign == Sign::Positive;

    const Piece range = upward ? toInfinity(yv) : fromMinusInfinity(yv);
    out.text(PropertyText::Domain, texts::kReals);
    out.text(PropertyText::Range, range);
    out.text(PropertyText::RangeInterval, range);
    out.text(upward ? PropertyText::IntervalBarLow : PropertyText::IntervalBarHigh, yv);
    out.text(PropertyText::Summary,
        upward ? lines(texts::kBoundedBelow, texts::kUnboundedAbove)
               : lines(texts::kBoundedAbove, texts::kUnboundedBelow));
    out.text(PropertyText::Increasing, upward ? toInfinity(xv) : fromMinusInfinity(xv));
    out.text(PropertyText::Decreasing, upward ? fromMinusInfinity(xv) : toInfinity(xv));
    out.text(PropertyText::Vertex, vertexText);
    if (upward) {
        out.text(PropertyText::Minimum, vertexText);
        out.text(PropertyText::Maximum, texts::kHasNone);
        out.solid(IntervalBarPoint::Low, true);
    } else {
        out.text(PropertyText::Minimum, texts::kHasNone);
        out.text(PropertyText::Maximum, vertexText);
        out.solid(IntervalBarPoint::High, true);
    }
    writeExtremeCaptions(out);

    // A nonzero a already rules out the all-zero function, which has no restricted texts. The lower end
    // shows as typed, the upper end and the extreme points' ends in single-precision form.
    if (request.ownDomain) {
        const QuadraticDomain domain { request.domain.min.value, decimalOf(request.domain.max),
            typedLowerEnd(request.domain.min), single(request.domain.max), request.dfMin, request.dfMax };
        writeRestrictedQuadratic(p, domain, QuadraticTexts::Full, out);
    }
}

} // namespace plotvik::analysis
