#include "analysis/properties.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using Texts = std::map<std::string, std::string>;
    using Flags = std::map<std::string, bool>;

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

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
        PropertiesRequest r = natural(a, b, c, d);
        r.ownDomain = true;
        r.dfMin = min;
        r.dfMax = max;
        r.domain.ownDomainActive = true;
        r.domain.min = DomainEnd { min, formatSingle(min) };
        r.domain.max = max;
        return r;
    }

    struct Case {
        std::string name;
        PropertiesRequest request;
        Texts texts; // expected texts of the slots that matter
        std::vector<std::string> absent; // slots that must not be written
        Flags shown = {}; // expected bars (all of them that are written)
        Flags solid = {}; // expected points (all of them that are written)
    };

    std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    void expectSlots(const Case& c)
    {
        const PropertySlots slots = ShowFunctionProperties(c.request);
        for (const auto& [slot, text] : c.texts) {
            const auto it = slots.texts.find(slot);
            if (it == slots.texts.end())
                ADD_FAILURE() << slot << " was not written, expected \"" << text << "\"";
            else
                EXPECT_EQ(it->second, text) << "slot " << slot;
        }
        for (const auto& slot : c.absent)
            EXPECT_FALSE(slots.texts.count(slot)) << slot << " was written: \"" << slots.texts.at(slot) << "\"";
        EXPECT_EQ(slots.shown, c.shown);
        EXPECT_EQ(slots.solid, c.solid);
        EXPECT_FALSE(slots.summaryLeftAligned);
    }

    std::string hyperbola(const std::string& x0, const std::string& y0)
    {
        return "Grafem je hyperbola.\r\nNení omezená shora ani zdola.\r\nJe prostá.\r\nAsymptoty x= " + x0
            + "   , y= " + y0;
    }

    std::string hyperbolaPiece(const std::string& x0, const std::string& y0)
    {
        return "Grafem je část hyperboly.\r\nNení omezená shora ani zdola.\r\nJe prostá.\r\nAsymptoty x= " + x0
            + "   , y= " + y0;
    }

    const std::string kOneBranch = "Grafem je část hyperboly.\r\nJe omezená shora i zdola.\r\nJe prostá.";

    /// The natural-domain texts of a hyperbola with its centre at [x0 ; y0].
    Texts naturalTexts(const std::string& x0, const std::string& y0, bool increasing)
    {
        const std::string branches = "(-oo ; " + x0 + ") + (" + x0 + " ; oo)";
        return { { "lblZeroPoint", y0 }, { "labekl", "Střed v: " }, { "defobor", "IR \\ {" + x0 + "}" },
            { "lblDFinfo", "IR \\ {" + x0 + "}" }, { "oborhodnot", "IR \\ {" + y0 + "}" },
            { "lblHFinfo", "IR \\ {" + y0 + "}" }, { "vlastnosti", hyperbola(x0, y0) },
            { "rost", increasing ? branches : "není" }, { "klesajici", increasing ? "není" : branches },
            { "vrchol", "[" + x0 + " ; " + y0 + "]" }, { "lblMin", "nemá" }, { "lblMax", "nemá" } };
    }

    Texts with(Texts base, const Texts& more)
    {
        for (const auto& [k, v] : more)
            base[k] = v;
        return base;
    }

    const Flags kNaturalBars { { "Picture1", false }, { "Picture3", true }, { "Picture4", false } };
    const Flags kSolidLeft { { "shPoint1", true } };
    const std::vector<std::string> kRestrictedOnly { "Label9", "Label11", "Label13", "Label14", "lblZeroPoint2",
        "lblHFmin", "lblHFmax", "lblMinP", "lblMaxP" };

    // ---- natural domain ----------------------------------------------------------------------------------

    class LinearFractionalNatural : public testing::TestWithParam<Case> { };
    TEST_P(LinearFractionalNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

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
            Case { "ConstantFunctionWritesNoTexts", natural(2, 4, 1, 2), {}, { "defobor", "vlastnosti", "labekl" },
                { { "Picture1", false }, { "Picture4", false } } },
            // A constant whose single-precision probes differ in their last bit.
            Case { "ConstantWithUnequalProbesWritesNoTexts", natural(-12, -8, 9, 6), {},
                { "defobor", "rost", "klesajici" }, { { "Picture1", false }, { "Picture4", false } } },
            Case { "ZeroFunctionWritesNoTexts", natural(0, 0, 1, 5), {}, { "defobor" },
                { { "Picture1", false }, { "Picture4", false } } },
            // c = 0 is a linear function without asymptotes: nothing at all is written.
            Case { "CZeroWritesNothing", natural(1, 0, 0, 2), {}, { "defobor", "labekl", "vlastnosti" } },
            Case { "NaNParameterWritesNoTexts", natural(kNaN, 1, 1, 0), {}, { "defobor" },
                { { "Picture1", false }, { "Picture4", false } } }),
        caseName);

    // ---- restricted domain -------------------------------------------------------------------------------

    const Texts kEndLabels { { "Label9", "-oo" }, { "Label11", "+oo" } };
    const Flags kOneBranchBars { { "Picture1", true }, { "Picture3", false }, { "Picture4", false } };
    const Flags kBothBranchesBars { { "Picture1", false }, { "Picture3", false }, { "Picture4", true } };

    class LinearFractionalRestricted : public testing::TestWithParam<Case> { };
    TEST_P(LinearFractionalRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Domains, LinearFractionalRestricted,
        testing::Values(Case { "AsymptoteBelowTheDomain", restricted(1, 0, 1, -2, 3, 6),
                            with(kEndLabels,
                                { { "defobor", "<3 ; 6>" }, { "lblDFinfo", "<3 ; 6>" }, { "labekl", "Střed v: " },
                                    { "vrchol", "nemá" }, { "oborhodnot", "<1,5 ; 3>" }, { "lblHFinfo", "<1,5 ; 3>" },
                                    { "vlastnosti", kOneBranch }, { "klesajici", "<3 ; 6>" }, { "rost", "není" },
                                    { "lblMin", "[6 ; 1,5]" }, { "lblMax", "[3 ; 3]" }, { "lblHFmin", "1,500" },
                                    { "lblHFmax", "3,000" }, { "lblZeroPoint", "1" } }),
                            { "Label13", "Label14", "lblZeroPoint2" }, kOneBranchBars, kSolidLeft },
            Case { "AsymptoteAboveTheDomain", restricted(1, 0, 1, -2, -3, 1),
                with(kEndLabels,
                    { { "defobor", "<-3 ; 1>" }, { "oborhodnot", "<-1 ; 0,6>" }, { "klesajici", "<-3 ; 1>" },
                        { "rost", "není" }, { "lblMin", "[1 ; -1]" }, { "lblMax", "[-3 ; 0,6]" },
                        { "lblHFmin", "-1,000" }, { "lblHFmax", "0,600" } }),
                {}, kOneBranchBars, kSolidLeft },
            Case { "IncreasingBranch", restricted(0, -1, 1, 0, 1, 4),
                with(kEndLabels,
                    { { "oborhodnot", "<-1 ; -0,25>" }, { "rost", "<1 ; 4>" }, { "klesajici", "není" },
                        { "lblMin", "[1 ; -1]" }, { "lblMax", "[4 ; -0,25]" }, { "lblHFmin", "-1,000" },
                        { "lblHFmax", "-0,250" } }),
                {}, kOneBranchBars, kSolidLeft },
            Case { "AsymptoteInside", restricted(1, 0, 1, -2, 0, 6),
                with(kEndLabels,
                    { { "defobor", "<0 ; 6> \\ {2}" }, { "lblDFinfo", "<0 ; 6> \\ {2}" }, { "lblZeroPoint2", "1" },
                        { "Label13", "-oo" }, { "Label14", "+oo" }, { "labekl", "Střed v: " },
                        { "oborhodnot", "IR \\ {1}" }, { "lblHFinfo", "IR \\ {1}" },
                        { "vlastnosti", hyperbolaPiece("2", "1") }, { "klesajici", "<0 ; 2) + (2 ; 6>" },
                        { "rost", "není" }, { "vrchol", "[2 ; 1]" }, { "lblMin", "nemá" }, { "lblMax", "nemá" } }),
                { "lblHFmin", "lblHFmax" }, kBothBranchesBars, kSolidLeft },
            Case { "AsymptoteInsideIncreasing", restricted(0, -1, 1, 0, -1, 2),
                with(kEndLabels, { { "rost", "<-1 ; 0) + (0 ; 2>" }, { "klesajici", "není" } }), {}, kBothBranchesBars,
                kSolidLeft },
            // An asymptote on a domain end leaves the natural-domain texts and bars as they are.
            Case { "AsymptoteOnTheLowerEnd", restricted(1, 0, 1, -2, 2, 6), naturalTexts("2", "1", false),
                kRestrictedOnly, kNaturalBars, kSolidLeft },
            Case { "AsymptoteOnTheUpperEnd", restricted(1, 0, 1, -2, -2, 2), naturalTexts("2", "1", false),
                kRestrictedOnly, kNaturalBars, kSolidLeft },
            Case { "NaNDomainEndWritesNoRestrictedTexts", restricted(1, 0, 1, -2, kNaN, 6),
                naturalTexts("2", "1", false), kRestrictedOnly, kNaturalBars, kSolidLeft },
            // y = x/(3x - 5): 3·1,666667 - 5 is 0 in single precision, though the asymptote lies just below.
            // Only the writes showing the value at that end are skipped.
            Case { "DenominatorVanishesAtAnEnd", restricted(1, 0, 3, -5, 1.66666675f, 4),
                with(kEndLabels,
                    { { "defobor", "<1,666667 ; 4>" }, { "klesajici", "<1,666667 ; 4>" },
                        { "lblMin", "[4 ; 0,5714286]" }, { "lblHFmin", "0,571" }, { "oborhodnot", "IR \\ {0,3333333}" },
                        { "lblHFinfo", "IR \\ {0,3333333}" }, { "lblMax", "nemá" }, { "vlastnosti", kOneBranch } }),
                { "lblHFmax" }, kOneBranchBars, kSolidLeft },
            Case { "RestrictionOfAConstantWritesNoTexts", restricted(2, 4, 1, 2, 0, 6), {}, { "defobor", "Label9" },
                { { "Picture1", false }, { "Picture4", false } } }),
        caseName);

} // namespace
} // namespace plotvik
