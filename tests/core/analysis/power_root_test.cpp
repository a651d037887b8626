/*
 * Checks, case by case, the texts and bars that ShowFunctionProperties writes for the power and
 * root families. Each Case lists texts that must be written exactly as given, slots that must stay
 * unwritten, and bars that must be explicitly shown or hidden. requestFor turns a Case into a
 * request the way a window builds it, and check runs the analysis once and goes through the three
 * lists. The suites cover natural domains, restricted domains, and inputs whose values cannot be
 * computed.
 */
#include "analysis/properties.h"
#include "model/number_text.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotvik {
namespace {

    using enum PropertyText;

    // Used as a domain end or as the exponent or index, to check that a value that cannot be
    // computed skips its writes.
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

    // The two ends of a restricted domain, as floats the way the request carries them.
    struct Interval {
        float min;
        float max;
    };

    /// What one call must leave: texts written, slots left unwritten, bars shown or hidden.
    struct Case {
        // Serves as the gtest test name through caseName and as the printed parameter through
        // PrintTo, so it must be unique within a suite and made of letters and digits.
        std::string name;
        FunctionFamily family;
        // The exponent for the power family and the index for the root family; requestFor places
        // it in params.a.
        float n;
        std::optional<Interval> domain; // restricted when given
        // Each text is compared byte for byte, so trailing spaces such as in "<0;oo) " and the
        // "\r\n" breaks in summaries are part of what is expected.
        std::vector<std::pair<PropertyText, std::string_view>> texts;
        // Slots whose text must stay unset after the call; an empty list checks nothing.
        std::vector<PropertyText> absent = {};
        // Each bar listed must have been given a value, and the bool is whether it must be shown;
        // bars not listed are not checked.
        std::vector<std::pair<ValueBar, bool>> bars = {};
        // The second parameter, zero unless a case sets it; the identity cases set 4 to show it
        // has no effect on their texts.
        std::int16_t b = 0;
    };

    // Found by gtest through argument-dependent lookup, so a failing case is reported by its name
    // instead of a dump of its bytes.
    void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

    // Without a domain the request keeps its defaults, which is the natural domain. With one, the
    // ends go both into the dfMin/dfMax arguments and into the shared domain state, as the windows
    // pass them.
    PropertiesRequest requestFor(const Case& c)
    {
        PropertiesRequest r;
        r.family = c.family;
        // Only a and b are used by these families here; c and d stay zero.
        r.params = FunctionParams { c.n, c.b, 0, 0 };
        if (c.domain) {
            r.ownDomain = true;
            r.dfMin = c.domain->min;
            r.dfMax = c.domain->max;
            r.domain.ownDomainActive = true;
            // The lower end carries its text as formatSingle prints the float, and the upper end
            // carries only the number.
            r.domain.min = DomainEnd { c.domain->min, formatSingle(c.domain->min) };
            r.domain.max = c.domain->max;
        }
        return r;
    }

    void check(const Case& c)
    {
        // One call per case; every expectation below reads this single result.
        const PropertySlots slots = ShowFunctionProperties(requestFor(c));
        for (const auto& [slot, text] : c.texts) {
            const std::optional<std::string>& found = slots.texts[slot];
            // An unwritten slot is reported as its own failure rather than compared, which would
            // dereference an empty optional.
            if (!found)
                ADD_FAILURE() << slot << " not written, expected \"" << text << "\"";
            else
                EXPECT_EQ(*found, text) << slot;
        }
        for (const PropertyText slot : c.absent)
            EXPECT_FALSE(slots.texts[slot]) << slot << " = \"" << *slots.texts[slot] << "\" must not be written";
        for (const auto& [bar, shown] : c.bars) {
            // nullopt means the call neither showed nor hid the bar, which is a failure for any
            // bar the case lists.
            const std::optional<bool>& found = slots.shown[bar];
            if (!found)
                ADD_FAILURE() << bar << " neither shown nor hidden";
            else
                EXPECT_EQ(*found, shown) << bar;
        }
    }

    // Names the instantiated test after the case, so it must be a valid and unique test name.
    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    // Short names keep the case tables on fewer lines.
    constexpr auto P = FunctionFamily::Power;
    constexpr auto R = FunctionFamily::Root;

    // ---- power, natural domain ------------------------------------------------------------------------

    class PowerNatural : public testing::TestWithParam<Case> { };
    // Each Case in the suites below becomes one test that runs check on it.
    TEST_P(PowerNatural, WritesTheTextsOfItsKind) { check(GetParam()); }

    // Parity examples from the rule stated in the table: 2.5 rounds to 2 and 1.5 to 2, while 3.5
    // rounds to 4, all even, so the range is "<0;oo) ". 2.6 rounds to 3, odd, so the range is IR.
    // 0.4 rounds to 0, even. -2.5 rounds to -2, a negative even exponent, so the range is
    // "(0;oo)". An exponent of 0 is the constant 1, shown on the single-value bar.
    INSTANTIATE_TEST_SUITE_P(Exponents, PowerNatural,
        testing::Values(
            Case { "PositiveEvenSquare", P, 2, std::nullopt,
                { { Domain, "IR" }, { Range, "<0;oo) " }, { RangeInterval, "<0 ; oo)" }, { Increasing, "<0;oo)" },
                    { Decreasing, "(-oo;0>" }, { Minimum, "[0;0]" }, { Vertex, "[0;0]" }, { Maximum, "Nemá" },
                    { IntervalBarLow, "0" }, { IntervalBarHigh, "oo" },
                    { Summary, "Funkce je sudá. Není prostá.\r\nJe omezena zdola, shora není." } },
                { DomainInterval, SingleBarValue },
                { { ValueBar::SingleValue, false }, { ValueBar::Punctured, false }, { ValueBar::AcrossPole, false } } },
            Case { "PositiveOddCube", P, 3, std::nullopt,
                { { Domain, "IR" }, { Range, "IR" }, { Increasing, "pro všechna x z Df" }, { Decreasing, "není" },
                    { Minimum, "Nemá" }, { Vertex, "Nemá" },
                    { Summary, "Funkce je lichá. Je prostá\r\nNení omezena zdola ani shora." } },
                { RangeInterval, DomainInterval, IntervalBarLow, IntervalBarHigh },
                { { ValueBar::Punctured, false } } },
            Case { "NegativeOddShowsTheAxisWithoutZero", P, -1, std::nullopt,
                { { Domain, "IR \\ {0}" }, { Range, "IR \\ {0}" }, { RangeInterval, "IR \\ {0}" },
                    { DomainInterval, "IR \\ {0}" }, { Increasing, "není" }, { Decreasing, "(-oo ; 0) + (0 ; oo)" },
                    { Minimum, "Nemá" }, { Maximum, "Nemá" }, { IntervalBarLow, "-oo " }, { IntervalBarHigh, "oo" },
                    { Summary, "Funkce je lichá. Je prostá.\r\nNení omezena zdola ani shora." } },
                {},
                { { ValueBar::Punctured, true }, { ValueBar::SingleValue, false }, { ValueBar::AcrossPole, false } } },
            Case { "NegativeEven", P, -2, std::nullopt,
                { { Domain, "IR \\ {0}" }, { Range, "(0;oo)" }, { RangeInterval, "(0 ; oo)" },
                    { DomainInterval, "IR \\ {0}" }, { Increasing, "(-oo;0)" }, { Decreasing, "(0;oo)" },
                    { Vertex, "Nemá" }, { IntervalBarLow, "0" }, { IntervalBarHigh, "oo" } },
                {}, { { ValueBar::Punctured, false } } },
            Case { "ZeroIsTheConstantOne", P, 0, std::nullopt,
                { { Domain, "IR" }, { Range, "{1}" }, { RangeInterval, "{1}" }, { SingleBarValue, "1" },
                    { Increasing, "není" }, { Decreasing, "není" }, { Minimum, "v každém x z Df" },
                    { Maximum, "v každém x z Df" }, { Vertex, "nemá" },
                    { Summary,
                        "Grafem je přímka rovnoběžná s osou x.\r\nProcházející bodem: [0;1]\r\nJe omezená. Je "
                        "konstantní." } },
                { DomainInterval, IntervalBarLow, IntervalBarHigh }, { { ValueBar::SingleValue, true } } },
            // Parity goes by the exponent rounded to a whole number, ties to even.
            Case { "TwoAndAHalfIsEven", P, 2.5f, std::nullopt, { { Range, "<0;oo) " } } },
            Case { "ThreeAndAHalfIsEven", P, 3.5f, std::nullopt, { { Range, "<0;oo) " } } },
            Case { "OneAndAHalfIsEven", P, 1.5f, std::nullopt, { { Range, "<0;oo) " } } },
            Case { "TwoPointSixIsOdd", P, 2.6f, std::nullopt, { { Range, "IR" } } },
            Case { "SmallPositiveRoundsToEvenZero", P, 0.4f, std::nullopt, { { Range, "<0;oo) " } } },
            Case { "MinusTwoAndAHalfIsEven", P, -2.5f, std::nullopt, { { Range, "(0;oo)" } } }),
        caseName);

    // ---- power, restricted domain ---------------------------------------------------------------------

    class PowerRestricted : public testing::TestWithParam<Case> { };
    // Runs both the Domains and the Failures instantiations. Among the failures, (-2)^2.5 is not
    // real, so the range keeps the natural "<0;oo) ", but the maximum at 3 is written as 3^2.5 =
    // 9·√3 ≈ 15,588. A lower end of 0 for 1/x leaves AcrossPoleBarLow unwritten. A NaN end leaves
    // the natural texts and no DomainInterval, and a NaN exponent writes none of the listed slots.
    TEST_P(PowerRestricted, OverwritesTheNaturalTexts) { check(GetParam()); }

    // Worked values: x² on <-2;3> has its minimum at the vertex 0 and its maximum 9 at 3, because
    // 3² > (-2)²; on <-3;2> the maximum moves to -3. 1/x on <-2;4> gives -0,5 at -2 and 0,25 at 4,
    // so the range is two rays. On <-3;-0,5> the bar keeps 1/-3 unrounded as -0,333333333333333.
    // 1/x² on <1;4> reaches 1/16 = 0,0625, written as 0,062 in the minimum.
    INSTANTIATE_TEST_SUITE_P(Domains, PowerRestricted,
        testing::Values(Case { "SquareLeftOfZero", P, 2, Interval { -3, -1 },
                            { { Domain, "<-3 ; -1>" }, { DomainInterval, "<-3 ; -1>" }, { Range, "<1 ; 9>" },
                                { RangeInterval, "<1 ; 9>" }, { IntervalBarLow, "1" }, { IntervalBarHigh, "9" },
                                { Increasing, "Není" }, { Decreasing, "v celém Df" }, { Minimum, "[-1 ; 1]" },
                                { Maximum, "[-3 ; 9]" }, { Vertex, "Nemá" },
                                { Summary, "Funkce není sudá ani lichá.\r\nFunkce je omezená shora i zdola" } } },
            Case { "SquareContainsZeroUpperEndFarther", P, 2, Interval { -2, 3 },
                { { Range, "<0 ; 9>" }, { RangeInterval, "<0 ; 9>" }, { IntervalBarLow, "0" }, { IntervalBarHigh, "9" },
                    { Minimum, "[0;0]" }, { Maximum, "[3 ; 9]" }, { Vertex, "[0;0]" }, { Increasing, "<0 ; 3>" },
                    { Decreasing, "<-2 ; 0>" } } },
            Case { "SquareContainsZeroLowerEndFarther", P, 2, Interval { -3, 2 },
                { { Range, "<0 ; 9>" }, { Maximum, "[-3 ; 9]" } } },
            // Rounded in the texts, unrounded in the info label and on the bar; 1,5625 rounds to even.
            Case { "SquareRightOfZero", P, 2, Interval { 1.25f, 2.5f },
                { { Domain, "<1,25 ; 2,5>" }, { DomainInterval, "<1,25 ; 2,5>" }, { Range, "<1,562 ; 6,25>" },
                    { RangeInterval, "<1,5625 ; 6,25>" }, { IntervalBarLow, "1,5625" }, { IntervalBarHigh, "6,25" },
                    { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Minimum, "[1,25 ; 1,562]" },
                    { Maximum, "[2,5 ; 6,25]" } } },
            Case { "CubeOnOneSideShowsExactEnds", P, 3, Interval { 1.25f, 2 },
                { { Domain, "<1,25 ; 2>" }, { Range, "<1,953 ; 8>" }, { RangeInterval, "<1,953125 ; 8>" },
                    { IntervalBarLow, "1,953125" }, { IntervalBarHigh, "8" }, { Minimum, "[1,25 ; 1,953]" },
                    { Maximum, "[2 ; 8]" }, { Summary, "Funkce je omezená shora i zdola" },
                    { DomainInterval, "<1,25 ; 2>" } } },
            Case { "CubeContainingZeroShowsRoundedEnds", P, 3, Interval { -1.25f, 2 },
                { { Range, "<-1,953 ; 8>" }, { RangeInterval, "<-1,953 ; 8>" }, { IntervalBarLow, "-1,953" },
                    { IntervalBarHigh, "8" }, { Minimum, "[-1,25 ; -1,953]" },
                    { Summary, "Funkce je omezená shora i zdola" } } },
            // y = x passes through the origin, whatever the unused second parameter holds.
            Case { "IdentityContainingZeroNamesTheLine", P, 1, Interval { -2, 3 },
                { { Summary,
                      "Grafem je přímka procházející bodem: [0;0]\r\nFunkce je shora i zdola omezená. Je to funkce "
                      "prostá." },
                    { Range, "<-2 ; 3>" } },
                {}, {}, 4 },
            Case { "IdentityOnOneSide", P, 1, Interval { 1, 3 }, { { Summary, "Funkce je omezená shora i zdola" } }, {},
                {}, 4 },
            Case { "ReciprocalAcrossThePoleShowsTwoRays", P, -1, Interval { -2, 4 },
                { { AcrossPoleBarLow, "-0,5" }, { AcrossPoleBarHigh, "0,25" }, { Range, "(-oo ; -0,5> + <0,25 ; oo)" },
                    { RangeInterval, "(-oo ; -0,5> + <0,25 ; oo)" }, { Domain, "<-2; 0) + (0 ; 4>" },
                    { DomainInterval, "<-2; 0) + (0 ; 4>" }, { Decreasing, "<-2 ; 0) + (0 ; 4>" },
                    { Increasing, "není" }, { Minimum, "Nemá" }, { Maximum, "Nemá" }, { IntervalBarLow, "-oo " },
                    { IntervalBarHigh, "oo" },
                    { Summary, "Funkce není sudá ani lichá. Je prostá.\r\nNení omezena zdola ani shora." } },
                {}, { { ValueBar::AcrossPole, true }, { ValueBar::Punctured, false } } },
            Case { "ReciprocalLeftOfZero", P, -1, Interval { -3, -0.5f },
                { { Domain, "<-3 ; -0,5>" }, { DomainInterval, "<-3 ; -0,5>" }, { Range, "<-2 ; -0,333>" },
                    { RangeInterval, "<-2 ; -0,333>" }, { IntervalBarLow, "-2" },
                    { IntervalBarHigh, "-0,333333333333333" }, { Decreasing, "v celém Df" }, { Minimum, "[-0,5 ; -2]" },
                    { Maximum, "[-3 ; -0,333]" }, { Summary, "Funkce je omezená shora i zdola" } },
                { AcrossPoleBarLow, AcrossPoleBarHigh },
                { { ValueBar::Punctured, false }, { ValueBar::AcrossPole, false } } },
            Case { "InverseSquareRightOfZero", P, -2, Interval { 1, 4 },
                { { Domain, "<1 ; 4>" }, { DomainInterval, "<1 ; 4>" }, { Range, "<0,0625 ; 1>" },
                    { RangeInterval, "<0,0625 ; 1>" }, { IntervalBarLow, "0,0625" }, { IntervalBarHigh, "1" },
                    { Increasing, "Není" }, { Decreasing, "v celém Df" }, { Minimum, "[4 ; 0,062]" },
                    { Maximum, "[1 ; 1]" },
                    { Summary, "Funkce není sudá ani lichá.\r\nFunkce je omezená shora i zdola" } } },
            Case { "InverseSquareLeftOfZero", P, -2, Interval { -4, -1 },
                { { Range, "<0,0625 ; 1>" }, { IntervalBarLow, "0,0625" }, { IntervalBarHigh, "1" },
                    { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Minimum, "[-4 ; 0,062]" },
                    { Maximum, "[-1 ; 1]" } } },
            Case { "InverseSquareAcrossThePole", P, -2, Interval { -2, 4 },
                { { Domain, "<-2; 0) + (0 ; 4>" }, { DomainInterval, "<-2; 0) + (0 ; 4>" }, { Range, "<0,062 ; oo)" },
                    { RangeInterval, "<0,062 ; oo)" }, { IntervalBarLow, "0,062" }, { IntervalBarHigh, "oo" },
                    { Increasing, "<-2 ; 0)" }, { Decreasing, "(0 ; 4>" }, { Minimum, "[4 ; 0,062]" },
                    { Maximum, "Nemá" },
                    { Summary, "Funkce není sudá ani lichá. Není prostá.\r\nJe omezena zdola, shora není." } } },
            Case { "ZeroKeepsTheConstant", P, 0, Interval { -2, 3 },
                { { Domain, "<-2 ; 3>" }, { DomainInterval, "<-2 ; 3>" }, { Range, "{1}" }, { SingleBarValue, "1" } },
                {}, { { ValueBar::SingleValue, true } } }),
        caseName);

    // Values that cannot be computed skip only the writes that use them; the natural texts stay.
    INSTANTIATE_TEST_SUITE_P(Failures, PowerRestricted,
        testing::Values(
            // (-2)^2,5 is not a real number: the range needs it, the maximum at the other end does not.
            Case { "FractionalEvenAcrossZero", P, 2.5f, Interval { -2, 3 },
                { { Domain, "<-2 ; 3>" }, { Range, "<0;oo) " }, { RangeInterval, "<0 ; oo)" }, { IntervalBarLow, "0" },
                    { IntervalBarHigh, "oo" }, { Maximum, "[3 ; 15,588]" }, { Increasing, "<0 ; 3>" },
                    { Decreasing, "<-2 ; 0>" }, { Minimum, "[0;0]" } } },
            Case { "FractionalEvenLeftOfZero", P, 2.5f, Interval { -3, -1 },
                { { Domain, "<-3 ; -1>" }, { Range, "<0;oo) " }, { RangeInterval, "<0 ; oo)" }, { Minimum, "[0;0]" },
                    { Maximum, "Nemá" }, { Increasing, "Není" }, { Vertex, "Nemá" } } },
            // 0 to a negative power: the windows refuse 0 as an end, the analysis must still hold.
            Case { "ReciprocalFromZero", P, -1, Interval { 0, 4 },
                { { AcrossPoleBarHigh, "0,25" }, { Range, "IR \\ {0}" }, { Decreasing, "(0 ; 4>" } },
                { AcrossPoleBarLow }, { { ValueBar::AcrossPole, true } } },
            Case { "InverseSquareUpToZero", P, -2, Interval { -2, 0 },
                { { Range, "<0,25 ; oo)" }, { Minimum, "[-2 ; 0,25]" } } },
            Case { "EndNotANumber", P, 2, Interval { kNan, 3 },
                { { Domain, "IR" }, { Range, "<0;oo) " }, { Increasing, "<0;oo)" }, { Minimum, "[0;0]" } },
                { DomainInterval } },
            Case { "ExponentNotANumberWritesNothing", P, kNan, Interval { 1, 2 }, {},
                { Domain, Range, Summary, Increasing, Decreasing, Minimum, Maximum, Vertex } }),
        caseName);

    // ---- root -----------------------------------------------------------------------------------------

    class RootNatural : public testing::TestWithParam<Case> { };
    // Each Case in Indexes becomes one test of the natural domain for that index.
    TEST_P(RootNatural, WritesTheTextsOfItsIndex) { check(GetParam()); }

    // The square root starts at 0, so its range, vertex and minimum all sit at 0. Index 1 keeps
    // the natural domain but a different summary. Index 0 is the constant 1 on "<0 ; oo)", with
    // "{1}" on the single-value bar and the leading space kept in the minimum and maximum texts.
    INSTANTIATE_TEST_SUITE_P(Indexes, RootNatural,
        testing::Values(Case { "SquareRoot", R, 2, std::nullopt,
                            { { Domain, "<0 ; oo)" }, { DomainInterval, "<0 ; oo)" }, { Range, "<0 ; oo)" },
                                { RangeInterval, "<0 ; oo)" }, { IntervalBarLow, "0" }, { IntervalBarHigh, "oo" },
                                { Summary,
                                    "Není sudá ani lichá. Funkce je zdola omezená, shora není.\r\nJe rostoucí tedy "
                                    "prostá." },
                                { Increasing, "V celém Df" }, { Decreasing, "není" }, { Vertex, "[0;0]" },
                                { Minimum, "[0;0]" }, { Maximum, "nemá" } },
                            { SingleBarValue }, { { ValueBar::SingleValue, false } } },
            Case { "FirstRoot", R, 1, std::nullopt,
                { { Summary, "Funkce je zdola omezená, shora není. Je to funkce prostá." },
                    { Increasing, "V celém Df" }, { Minimum, "[0;0]" } } },
            Case { "ZerothRootIsTheConstantOne", R, 0, std::nullopt,
                { { Summary, "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." },
                    { Vertex, "[0;1]" }, { Increasing, "Není" }, { Decreasing, "Není" }, { Range, "{1}" },
                    { RangeInterval, "{1}" }, { SingleBarValue, "{1}" }, { Minimum, " v každém x z Df" },
                    { Maximum, " v každém x z Df" }, { Domain, "<0 ; oo)" } },
                {}, { { ValueBar::SingleValue, true } } }),
        caseName);

    // With index 3 on the natural domain, the comparison is against a whole PointFlags, so only
    // the low end of the interval bar may be reported, and it must be flagged true.
    TEST(RootNatural, LeftEndOfTheBarBelongsToTheRange)
    {
        PropertiesRequest r;
        r.family = FunctionFamily::Root;
        // Only the index is set; b stays 0 and the domain stays natural.
        r.params.a = 3;
        EXPECT_EQ(writtenPoints(ShowFunctionProperties(r)), (PointFlags { { IntervalBarPoint::Low, true } }));
    }

    class RootRestricted : public testing::TestWithParam<Case> { };
    // Runs both the Domains and the Failures instantiations for the root.
    TEST_P(RootRestricted, OverwritesTheNaturalTexts) { check(GetParam()); }

    // Worked values: √1 = 1 and √9 = 3 give "<1 ; 3>". The cube root of 0.5 is about 0.7937 and of
    // 10 about 2.1544, written as 0,794 and 2,154. Index -2 on <2;3> gives 2^(-1/2) ≈ 0,70711 and
    // 3^(-1/2) ≈ 0,57735, and only the two info labels change, still in the order of the domain's
    // ends.
    INSTANTIATE_TEST_SUITE_P(Domains, RootRestricted,
        testing::Values(Case { "SquareRoot", R, 2, Interval { 1, 9 },
                            { { Domain, "<1 ; 9>" }, { DomainInterval, "<1 ; 9>" }, { Range, "<1 ; 3>" },
                                { RangeInterval, "<1 ; 3>" }, { IntervalBarLow, "1" }, { IntervalBarHigh, "3" },
                                { Increasing, "v celém Df" }, { Minimum, "[1 ; 1]" }, { Maximum, "[9 ; 3]" },
                                { Decreasing, "není" },
                                { Summary, "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá." } },
                            {}, { { ValueBar::SingleValue, false } } },
            Case { "CubeRootRoundsItsValues", R, 3, Interval { 0.5f, 10 },
                { { Range, "<0,794 ; 2,154>" }, { Minimum, "[0,5 ; 0,794]" }, { Maximum, "[10 ; 2,154]" } } },
            Case { "ZerothRoot", R, 0, Interval { 1, 9 },
                { { Domain, "<1 ; 9>" }, { DomainInterval, "<1 ; 9>" }, { Range, "{1}" }, { RangeInterval, "{1}" },
                    { Vertex, "Nemá" }, { Increasing, "Není" }, { SingleBarValue, "{1}" },
                    { Minimum, " v každém x z Df" }, { Maximum, " v každém x z Df" },
                    { Summary, "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." } },
                {}, { { ValueBar::SingleValue, true } } },
            // Indexes below 1 only change the two info labels, to five places.
            Case { "NegativeIndexChangesOnlyTheInfoLabels", R, -2, Interval { 2, 3 },
                { { RangeInterval, "<0,70711 ; 0,57735>" }, { DomainInterval, "<2 ; 3>" }, { Domain, "<0 ; oo)" },
                    { Range, "<0 ; oo)" }, { Minimum, "nemá" } } }),
        caseName);

    // √-4 is not real, so the lower end's texts keep the natural 0 while the upper end still
    // writes 3 from √9. A NaN index writes an empty summary and leaves the natural domain texts.
    INSTANTIATE_TEST_SUITE_P(Failures, RootRestricted,
        testing::Values(
            // A negative number has no square root: only the texts of the lower end are skipped.
            Case { "NegativeLowerEnd", R, 2, Interval { -4, 9 },
                { { Domain, "<-4 ; 9>" }, { RangeInterval, "<0 ; oo)" }, { Range, "<0 ; oo)" }, { IntervalBarLow, "0" },
                    { Minimum, "[0;0]" }, { IntervalBarHigh, "3" }, { Maximum, "[9 ; 3]" } } },
            Case { "IndexNotANumber", R, kNan, Interval { 1, 9 },
                { { Domain, "<0 ; oo)" }, { RangeInterval, "<0 ; oo)" }, { Summary, "" } } }),
        caseName);

} // namespace
} // namespace plotvik
