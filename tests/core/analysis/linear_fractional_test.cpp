/*
 * Tests the texts, bars and points the property panel writes for the linear-fractional family. The
 * tables read the parameters as y = (a·x + b)/(c·x + d), with centre [-d/c ; a/c]. Each Case runs
 * ShowFunctionProperties and checks named slots by text. It also checks that listed slots stay
 * unwritten and that the written bars and points match exactly. One suite covers the natural
 * domain, including constant, zero, c = 0 and NaN inputs that must write nothing. The other covers
 * restricted domains on one side of the pole, around it, at its ends, and a hair beside it.
 */
#include "analysis/properties.h"
#include "model/number_text.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using enum PropertyText;

    // Quiet NaN is fed in both as a parameter and as a domain end to check that neither produces
    // texts.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    // Leaves ownDomain and the shared domain state at their defaults, which is what the
    // natural-domain cases need; b and c are 16-bit integers here.
    PropertiesRequest natural(float a, std::int16_t b, std::int16_t c, float d)
    {
        PropertiesRequest r;
        r.family = FunctionFamily::LinearFractional;
        r.params = FunctionParams { a, b, c, d };
        return r;
    }

    /// A restriction as the windows pass it: the interval both as arguments and as the shared domain state.
    PropertiesRequest restricted(float a, std::int16_t b, std::int16_t c, float d, float min, float max)
    {
        // A restriction must be set in both places, the flat dfMin/dfMax arguments and the shared
        // domain state, to match what the windows pass.
        PropertiesRequest r = natural(a, b, c, d);
        r.ownDomain = true;
        r.dfMin = min;
        r.dfMax = max;
        r.domain.ownDomainActive = true;
        // The lower end carries its formatted text as well as its value. The hair-beside-the-pole
        // case depends on the panel working from the shown "1,666667" rather than the float.
        r.domain.min = DomainEnd { min, formatSingle(min) };
        r.domain.max = max;
        return r;
    }

    // texts is a partial check, absent is an explicit emptiness check, and shown and solid are
    // compared whole. An empty default for shown or solid therefore means no bar or point may be
    // written at all.
    struct Case {
        std::string name;
        PropertiesRequest request;
        SlotTexts texts; // expected texts of the slots that matter
        std::vector<PropertyText> absent; // slots that must not be written
        BarFlags shown = {}; // expected bars (all of them that are written)
        PointFlags solid = {}; // expected points (all of them that are written)
    };

    // Lets gtest print a failing Case by its name.
    std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

    // Uses each case's name as its test name, so names within a suite must be unique identifiers.
    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    void expectSlots(const Case& c)
    {
        // All expectations run against one call, so texts, bars and points are checked as the same
        // single output.
        const PropertySlots slots = ShowFunctionProperties(c.request);
        for (const auto& [slot, text] : c.texts) {
            const std::optional<std::string>& written = slots.texts[slot];
            // A missing slot is reported with the expected text rather than compared as an
            // optional, making the failure say what should have been written.
            if (!written)
                ADD_FAILURE() << slot << " was not written, expected \"" << text << "\"";
            else
                EXPECT_EQ(*written, text) << "slot " << slot;
        }
        for (const PropertyText slot : c.absent)
            EXPECT_FALSE(slots.texts[slot]) << slot << " was written: \"" << *slots.texts[slot] << "\"";
        // writtenBars and writtenPoints list only what was written, so an extra or missing bar
        // fails the comparison just as a wrong flag would.
        EXPECT_EQ(writtenBars(slots), c.shown);
        EXPECT_EQ(writtenPoints(slots), c.solid);
        // No case in either suite expects a left-aligned summary for this family.
        EXPECT_FALSE(slots.summaryLeftAligned);
    }

    // The natural-domain summary names both asymptotes. The three spaces before ", y=" are part of
    // the panel's wording and must match exactly.
    std::string hyperbola(const std::string& x0, const std::string& y0)
    {
        return "Grafem je hyperbola.\r\nNení omezená shora ani zdola.\r\nJe prostá.\r\nAsymptoty x= " + x0
            + "   , y= " + y0;
    }

    // On a bounded domain around the pole the vertical asymptote is the only one.
    std::string hyperbolaPiece(const std::string& x0)
    {
        // Only the vertical asymptote is named, and "část hyperboly" marks the graph as a part of
        // the curve.
        return "Grafem je část hyperboly.\r\nNení omezená shora ani zdola.\r\nJe prostá.\r\nAsymptota x= " + x0;
    }

    // A domain on one side of the pole holds a single bounded branch, so this summary names no
    // asymptote.
    const std::string kOneBranch = "Grafem je část hyperboly.\r\nJe omezená shora i zdola.\r\nJe prostá.";

    /// The natural-domain texts of a hyperbola with its centre at [x0 ; y0].
    SlotTexts naturalTexts(const std::string& x0, const std::string& y0, bool increasing)
    {
        // The two open half-lines either side of the pole. x0 = "2" gives "(-oo ; 2) + (2 ; oo)",
        // written into whichever monotonic slot applies.
        const std::string branches = "(-oo ; " + x0 + ") + (" + x0 + " ; oo)";
        // Besides the branches, the punctured bar's hole and the range exclude y0, the domain
        // excludes x0, and the centre takes the vertex slot with no minimum or maximum.
        return { { PuncturedBarHole, y0 }, { VertexCaption, "Střed v: " }, { Domain, "IR \\ {" + x0 + "}" },
            { DomainInterval, "IR \\ {" + x0 + "}" }, { Range, "IR \\ {" + y0 + "}" },
            { RangeInterval, "IR \\ {" + y0 + "}" }, { Summary, hyperbola(x0, y0) },
            { Increasing, increasing ? branches : "není" }, { Decreasing, increasing ? "není" : branches },
            { Vertex, "[" + x0 + " ; " + y0 + "]" }, { Minimum, "nemá" }, { Maximum, "nemá" } };
    }

    // base is taken by value, so the shared tables stay unchanged while a case overrides or adds
    // slots.
    SlotTexts with(SlotTexts base, const SlotTexts& more)
    {
        for (const auto& [k, v] : more)
            base[k] = v;
        return base;
    }

    // On the natural domain only the punctured bar is shown; the other two are written as hidden.
    const BarFlags kNaturalBars { { ValueBar::Interval, false }, { ValueBar::Punctured, true },
        { ValueBar::AcrossPole, false } };
    // Every case that writes points expects only the low interval-bar point, and solid.
    const PointFlags kSolidLeft { { IntervalBarPoint::Low, true } };
    // Slots only a restricted domain writes; natural-domain cases, and restrictions that fall back
    // to them, require all of these empty.
    const std::vector<PropertyText> kRestrictedOnly { PuncturedBarLeftEnd, PuncturedBarRightEnd, AcrossPoleBarLeftEnd,
        AcrossPoleBarRightEnd, AcrossPoleBarHole, IntervalBarLow, IntervalBarHigh, MinimumCaption, MaximumCaption };

    // ---- natural domain ----------------------------------------------------------------------------------

    class LinearFractionalNatural : public testing::TestWithParam<Case> { };
    // Monotonicity follows the sign of a·d - b·c: (1, 0, 1, -2) gives -2 and decreases, while (1,
    // 0, 2, 1) gives 1 and increases.
    TEST_P(LinearFractionalNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

    // Worked centre: (1, 0, 2, 1) is x/(2x + 1), with x0 = -1/2 and y0 = 1/2. (1, 0, 3, 1) has x0
    // = -1/3, shown to seven digits as "-0,3333333". The constant rows have a·d = b·c, e.g. 2·2 =
    // 4·1 and -12·6 = -8·9.
    INSTANTIATE_TEST_SUITE_P(Parameters, LinearFractionalNatural,
        testing::Values(
            // y = x/(x - 2): the probes at 0 and 1 give 0 and -1.
            Case { "DecreasingWithCentreTwoOne", natural(1, 0, 1, -2), naturalTexts("2", "1", false), kRestrictedOnly,
                kNaturalBars, kSolidLeft },
            // d = 0 gives x0 = -(0/1), shown without its sign.
            Case { "ZeroAsymptoteShownWithoutSign", natural(2, 1, 1, 0), naturalTexts("0", "2", false), kRestrictedOnly,
                kNaturalBars, kSolidLeft },
            Case { "ReciprocalDecreases", natural(0, 1, 1, 0), naturalTexts("0", "0", false), kRestrictedOnly,
                kNaturalBars, kSolidLeft },
            Case { "NegativeReciprocalIncreases", natural(0, -1, 1, 0), naturalTexts("0", "0", true), kRestrictedOnly,
                kNaturalBars, kSolidLeft },
            Case { "FractionalCentre", natural(1, 0, 2, 1), naturalTexts("-0,5", "0,5", true), kRestrictedOnly,
                kNaturalBars, kSolidLeft },
            Case { "CentreInSinglePrecisionForm", natural(1, 0, 3, 1), naturalTexts("-0,3333333", "0,3333333", true),
                kRestrictedOnly, kNaturalBars, kSolidLeft },
            Case { "NegativeC", natural(1, 0, -1, 2), naturalTexts("2", "-1", true), kRestrictedOnly, kNaturalBars,
                kSolidLeft },
            // a·d = b·c is a constant: only the two other bars are hidden.
            Case { "ConstantFunctionWritesNoTexts", natural(2, 4, 1, 2), {}, { Domain, Summary, VertexCaption },
                { { ValueBar::Interval, false }, { ValueBar::AcrossPole, false } } },
            // A constant whose single-precision probes differ in their last bit.
            Case { "ConstantWithUnequalProbesWritesNoTexts", natural(-12, -8, 9, 6), {},
                { Domain, Increasing, Decreasing },
                { { ValueBar::Interval, false }, { ValueBar::AcrossPole, false } } },
            Case { "ZeroFunctionWritesNoTexts", natural(0, 0, 1, 5), {}, { Domain },
                { { ValueBar::Interval, false }, { ValueBar::AcrossPole, false } } },
            // c = 0 is a linear function without asymptotes: nothing at all is written.
            Case { "CZeroWritesNothing", natural(1, 0, 0, 2), {}, { Domain, VertexCaption, Summary } },
            Case { "NaNParameterWritesNoTexts", natural(kNaN, 1, 1, 0), {}, { Domain },
                { { ValueBar::Interval, false }, { ValueBar::AcrossPole, false } } }),
        caseName);

    // ---- restricted domain -------------------------------------------------------------------------------

    const SlotTexts kEndLabels { { PuncturedBarLeftEnd, "-oo" }, { PuncturedBarRightEnd, "+oo" } };
    // One branch shows only the interval bar, since its range is a closed interval.
    const BarFlags kOneBranchBars { { ValueBar::Interval, true }, { ValueBar::Punctured, false },
        { ValueBar::AcrossPole, false } };
    // Around the pole only the across-pole bar is shown, since its range is two rays.
    const BarFlags kBothBranchesBars { { ValueBar::Interval, false }, { ValueBar::Punctured, false },
        { ValueBar::AcrossPole, true } };

    class LinearFractionalRestricted : public testing::TestWithParam<Case> { };
    // Restricted cases start from the natural texts, so every slot the restriction leaves alone
    // keeps its natural value.
    TEST_P(LinearFractionalRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    // Worked values for x/(x - 2): on <3 ; 6> it falls from 3 to 6/4 = 1,5. On <-3 ; 1> it falls
    // from -3/-5 = 0,6 to -1. On <0 ; 6> the ends give 0 and 1,5 either side of the pole at 2.
    // Ends exactly at 2 keep the natural texts. Beside 5/3, 3·1,666667 - 5 = 0,000001, so
    // 1,666667/0,000001 gives the maximum 1666667. Bar labels carry three decimals, e.g. "1,500".
    INSTANTIATE_TEST_SUITE_P(Domains, LinearFractionalRestricted,
        testing::Values(
            Case { "AsymptoteBelowTheDomain", restricted(1, 0, 1, -2, 3, 6),
                with(kEndLabels,
                    { { Domain, "<3 ; 6>" }, { DomainInterval, "<3 ; 6>" }, { VertexCaption, "Střed v: " },
                        { Vertex, "nemá" }, { Range, "<1,5 ; 3>" }, { RangeInterval, "<1,5 ; 3>" },
                        { Summary, kOneBranch }, { Decreasing, "<3 ; 6>" }, { Increasing, "není" },
                        { Minimum, "[6 ; 1,5]" }, { Maximum, "[3 ; 3]" }, { IntervalBarLow, "1,500" },
                        { IntervalBarHigh, "3,000" }, { PuncturedBarHole, "1" } }),
                { AcrossPoleBarLeftEnd, AcrossPoleBarRightEnd, AcrossPoleBarHole }, kOneBranchBars, kSolidLeft },
            Case { "AsymptoteAboveTheDomain", restricted(1, 0, 1, -2, -3, 1),
                with(kEndLabels,
                    { { Domain, "<-3 ; 1>" }, { Range, "<-1 ; 0,6>" }, { Decreasing, "<-3 ; 1>" },
                        { Increasing, "není" }, { Minimum, "[1 ; -1]" }, { Maximum, "[-3 ; 0,6]" },
                        { IntervalBarLow, "-1,000" }, { IntervalBarHigh, "0,600" } }),
                {}, kOneBranchBars, kSolidLeft },
            Case { "IncreasingBranch", restricted(0, -1, 1, 0, 1, 4),
                with(kEndLabels,
                    { { Range, "<-1 ; -0,25>" }, { Increasing, "<1 ; 4>" }, { Decreasing, "není" },
                        { Minimum, "[1 ; -1]" }, { Maximum, "[4 ; -0,25]" }, { IntervalBarLow, "-1,000" },
                        { IntervalBarHigh, "-0,250" } }),
                {}, kOneBranchBars, kSolidLeft },
            Case { "AsymptoteInside", restricted(1, 0, 1, -2, 0, 6),
                with(kEndLabels,
                    { { Domain, "<0 ; 6> \\ {2}" }, { DomainInterval, "<0 ; 6> \\ {2}" }, { AcrossPoleBarLow, "0,000" },
                        { AcrossPoleBarHigh, "1,500" }, { AcrossPoleBarLeftEnd, "-oo" },
                        { AcrossPoleBarRightEnd, "+oo" }, { VertexCaption, "Střed v: " },
                        { Range, "(-oo ; 0> + <1,5 ; oo)" }, { RangeInterval, "(-oo ; 0> + <1,5 ; oo)" },
                        { Summary, hyperbolaPiece("2") }, { Decreasing, "<0 ; 2) + (2 ; 6>" }, { Increasing, "není" },
                        { Vertex, "[2 ; 1]" }, { Minimum, "nemá" }, { Maximum, "nemá" } }),
                { IntervalBarLow, IntervalBarHigh, AcrossPoleBarHole }, kBothBranchesBars, kSolidLeft },
            Case { "AsymptoteInsideIncreasing", restricted(0, -1, 1, 0, -1, 2),
                with(kEndLabels,
                    { { Increasing, "<-1 ; 0) + (0 ; 2>" }, { Decreasing, "není" },
                        { Range, "(-oo ; -0,5> + <1 ; oo)" } }),
                {}, kBothBranchesBars, kSolidLeft },
            // An asymptote on a domain end leaves the natural-domain texts and bars as they are.
            Case { "AsymptoteOnTheLowerEnd", restricted(1, 0, 1, -2, 2, 6), naturalTexts("2", "1", false),
                kRestrictedOnly, kNaturalBars, kSolidLeft },
            Case { "AsymptoteOnTheUpperEnd", restricted(1, 0, 1, -2, -2, 2), naturalTexts("2", "1", false),
                kRestrictedOnly, kNaturalBars, kSolidLeft },
            Case { "NaNDomainEndWritesNoRestrictedTexts", restricted(1, 0, 1, -2, kNaN, 6),
                naturalTexts("2", "1", false), kRestrictedOnly, kNaturalBars, kSolidLeft },
            // y = x/(3x - 5) just right of its pole 5/3: the end enters as the 1,666667 it shows, where the
            // denominator is 0,000001, and not as a single-precision product whose denominator rounds to 0.
            Case { "EndAHairBesideThePole", restricted(1, 0, 3, -5, 1.66666675f, 4),
                with(kEndLabels,
                    { { Domain, "<1,666667 ; 4>" }, { Decreasing, "<1,666667 ; 4>" }, { Minimum, "[4 ; 0,5714286]" },
                        { IntervalBarLow, "0,571" }, { Range, "<0,5714286 ; 1666667>" },
                        { RangeInterval, "<0,5714286 ; 1666667>" }, { Maximum, "[1,666667 ; 1666667]" },
                        { IntervalBarHigh, "1666667,000" }, { Summary, kOneBranch } }),
                {}, kOneBranchBars, kSolidLeft },
            Case { "RestrictionOfAConstantWritesNoTexts", restricted(2, 4, 1, 2, 0, 6), {},
                { Domain, PuncturedBarLeftEnd }, { { ValueBar::Interval, false }, { ValueBar::AcrossPole, false } } }),
        caseName);

} // namespace
} // namespace plotvik
