#include "analysis/properties.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotvik {
namespace {

    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

    struct Interval {
        float min;
        float max;
    };

    /// What one call must leave: texts written, slots left unwritten, bars shown or hidden.
    struct Case {
        std::string name;
        FunctionFamily family;
        float n;
        std::optional<Interval> domain; // restricted when given
        std::vector<std::pair<std::string_view, std::string_view>> texts;
        std::vector<std::string_view> absent = {};
        std::vector<std::pair<std::string_view, bool>> bars = {};
        std::int16_t b = 0;
    };

    void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

    PropertiesRequest requestFor(const Case& c)
    {
        PropertiesRequest r;
        r.family = c.family;
        r.params = FunctionParams { c.n, c.b, 0, 0 };
        if (c.domain) {
            r.ownDomain = true;
            r.dfMin = c.domain->min;
            r.dfMax = c.domain->max;
            r.domain.ownDomainActive = true;
            r.domain.min = DomainEnd { c.domain->min, formatSingle(c.domain->min) };
            r.domain.max = c.domain->max;
        }
        return r;
    }

    void check(const Case& c)
    {
        const PropertySlots slots = ShowFunctionProperties(requestFor(c));
        for (const auto& [slot, text] : c.texts) {
            const auto found = slots.texts.find(std::string(slot));
            if (found == slots.texts.end())
                ADD_FAILURE() << slot << " not written, expected \"" << text << "\"";
            else
                EXPECT_EQ(found->second, text) << slot;
        }
        for (std::string_view slot : c.absent)
            EXPECT_FALSE(slots.texts.count(std::string(slot)))
                << slot << " = \"" << slots.texts.at(std::string(slot)) << "\" must not be written";
        for (const auto& [bar, shown] : c.bars) {
            const auto found = slots.shown.find(std::string(bar));
            if (found == slots.shown.end())
                ADD_FAILURE() << bar << " neither shown nor hidden";
            else
                EXPECT_EQ(found->second, shown) << bar;
        }
    }

    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    constexpr auto P = FunctionFamily::Power;
    constexpr auto R = FunctionFamily::Root;

    // ---- power, natural domain ------------------------------------------------------------------------

    class PowerNatural : public testing::TestWithParam<Case> { };
    TEST_P(PowerNatural, WritesTheTextsOfItsKind) { check(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Exponents, PowerNatural,
        testing::Values(
            Case { "PositiveEvenSquare", P, 2, std::nullopt,
                { { "defobor", "IR" }, { "oborhodnot", "<0;oo) " }, { "lblHFinfo", "<0 ; oo)" }, { "rost", "<0;oo)" },
                    { "klesajici", "(-oo;0>" }, { "lblMin", "[0;0]" }, { "vrchol", "[0;0]" }, { "lblMax", "Nemá" },
                    { "lblHFmin", "0" }, { "lblHFmax", "oo" },
                    { "vlastnosti", "Funkce je sudá. Není prostá.\r\nJe omezena zdola, shora není." } },
                { "lblDFinfo", "lblHF2" }, { { "Picture2", false }, { "Picture3", false }, { "Picture4", false } } },
            Case { "PositiveOddCube", P, 3, std::nullopt,
                { { "defobor", "IR" }, { "oborhodnot", "IR" }, { "rost", "pro všechna x z Df" },
                    { "klesajici", "není" }, { "lblMin", "Nemá" }, { "vrchol", "Nemá" },
                    { "vlastnosti", "Funkce je lichá. Je prostá\r\nNení omezena zdola ani shora." } },
                { "lblHFinfo", "lblDFinfo", "lblHFmin", "lblHFmax" }, { { "Picture3", false } } },
            Case { "NegativeOddShowsTheAxisWithoutZero", P, -1, std::nullopt,
                { { "defobor", "IR \\ {0}" }, { "oborhodnot", "IR \\ {0}" }, { "lblHFinfo", "IR \\ {0}" },
                    { "lblDFinfo", "IR \\ {0}" }, { "rost", "není" }, { "klesajici", "pro všechny x z IR \\ {0}" },
                    { "lblMin", "Nemá" }, { "lblMax", "Nemá" }, { "lblHFmin", "-oo " }, { "lblHFmax", "oo" },
                    { "vlastnosti", "Funkce je lichá. Je prostá.\r\nNení omezena zdola ani shora." } },
                {}, { { "Picture3", true }, { "Picture2", false }, { "Picture4", false } } },
            Case { "NegativeEven", P, -2, std::nullopt,
                { { "defobor", "IR \\ {0}" }, { "oborhodnot", "(0;oo)" }, { "lblHFinfo", "(0 ; oo)" },
                    { "lblDFinfo", "IR \\ {0}" }, { "rost", "(-oo;0>" }, { "klesajici", "<0;oo)" },
                    { "vrchol", "Nemá" }, { "lblHFmin", "0" }, { "lblHFmax", "oo" } },
                {}, { { "Picture3", false } } },
            Case { "ZeroIsTheConstantOne", P, 0, std::nullopt,
                { { "defobor", "IR" }, { "oborhodnot", "{1}" }, { "lblHFinfo", "{1}" }, { "lblHF2", "1" },
                    { "rost", "není" }, { "klesajici", "není" }, { "lblMin", "v každém x z Df" },
                    { "lblMax", "v každém x z Df" }, { "vrchol", "nemá" },
                    { "vlastnosti",
                        "Grafem je přímka rovnoběžná s osou x.\r\nProcházející bodem: [0;1]\r\nJe omezená. Je "
                        "konstantní." } },
                { "lblDFinfo", "lblHFmin", "lblHFmax" }, { { "Picture2", true } } },
            // Parity goes by the exponent rounded to a whole number, ties to even.
            Case { "TwoAndAHalfIsEven", P, 2.5f, std::nullopt, { { "oborhodnot", "<0;oo) " } } },
            Case { "ThreeAndAHalfIsEven", P, 3.5f, std::nullopt, { { "oborhodnot", "<0;oo) " } } },
            Case { "OneAndAHalfIsEven", P, 1.5f, std::nullopt, { { "oborhodnot", "<0;oo) " } } },
            Case { "TwoPointSixIsOdd", P, 2.6f, std::nullopt, { { "oborhodnot", "IR" } } },
            Case { "SmallPositiveRoundsToEvenZero", P, 0.4f, std::nullopt, { { "oborhodnot", "<0;oo) " } } },
            Case { "MinusTwoAndAHalfIsEven", P, -2.5f, std::nullopt, { { "oborhodnot", "(0;oo)" } } }),
        caseName);

    // ---- power, restricted domain ---------------------------------------------------------------------

    class PowerRestricted : public testing::TestWithParam<Case> { };
    TEST_P(PowerRestricted, OverwritesTheNaturalTexts) { check(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Domains, PowerRestricted,
        testing::Values(
            Case { "SquareLeftOfZero", P, 2, Interval { -3, -1 },
                { { "defobor", "<-3 ; -1>" }, { "lblDFinfo", "<-3 ; -1>" }, { "oborhodnot", "<1 ; 9>" },
                    { "lblHFinfo", "<1 ; 9>" }, { "lblHFmin", "1" }, { "lblHFmax", "9" }, { "rost", "Není" },
                    { "klesajici", "v celém Df" }, { "lblMin", "[-1 ; 1]" }, { "lblMax", "[-3 ; 9]" },
                    { "vrchol", "Nemá" }, { "vlastnosti", "Funkce je sudá.\r\nFunkce je omezená shora i zdola" } } },
            Case { "SquareContainsZeroUpperEndFarther", P, 2, Interval { -2, 3 },
                { { "oborhodnot", "<0 ; 9>" }, { "lblHFinfo", "<0 ; 9>" }, { "lblHFmin", "0" }, { "lblHFmax", "9" },
                    { "lblMin", "[0;0]" }, { "lblMax", "[3 ; 9]" }, { "vrchol", "[0;0]" }, { "rost", "(0 ; 3>" },
                    { "klesajici", "<-2 ; 0)" } } },
            Case { "SquareContainsZeroLowerEndFarther", P, 2, Interval { -3, 2 },
                { { "oborhodnot", "<0 ; 9>" }, { "lblMax", "[-3 ; 9]" } } },
            // Rounded in the texts, unrounded in the info label and on the bar; 1,5625 rounds to even.
            Case { "SquareRightOfZero", P, 2, Interval { 1.25f, 2.5f },
                { { "defobor", "<1,25 ; 2,5>" }, { "lblDFinfo", "<1,25 ; 2,5>" }, { "oborhodnot", "<1,562 ; 6,25>" },
                    { "lblHFinfo", "<1,5625 ; 6,25>" }, { "lblHFmin", "1,5625" }, { "lblHFmax", "6,25" },
                    { "rost", "v celém Df" }, { "klesajici", "Není" }, { "lblMin", "[1,25 ; 1,562]" },
                    { "lblMax", "[2,5 ; 6,25]" } } },
            Case { "CubeOnOneSideShowsExactEnds", P, 3, Interval { 1.25f, 2 },
                { { "defobor", "<1,25 ; 2>" }, { "oborhodnot", "<1,953 ; 8>" }, { "lblHFinfo", "<1,953125 ; 8>" },
                    { "lblHFmin", "1,953125" }, { "lblHFmax", "8" }, { "lblMin", "[1,25 ; 1,953]" },
                    { "lblMax", "[2 ; 8]" }, { "vlastnosti", "Funkce je omezená shora i zdola" } },
                { "lblDFinfo" } },
            Case { "CubeContainingZeroShowsRoundedEnds", P, 3, Interval { -1.25f, 2 },
                { { "oborhodnot", "<-1,953 ; 8>" }, { "lblHFinfo", "<-1,953 ; 8>" }, { "lblHFmin", "-1,953" },
                    { "lblHFmax", "8" }, { "lblMin", "[-1,25 ; -1,953]" },
                    { "vlastnosti", "Funkce je omezená shora i zdola" } } },
            Case { "IdentityContainingZeroNamesTheLine", P, 1, Interval { -2, 3 },
                { { "vlastnosti",
                      "Grafem je přímka procházející bodem: [0;4]\r\nFunkce je shora i zdola omezená. Je to funkce "
                      "prostá." },
                    { "oborhodnot", "<-2 ; 3>" } },
                {}, {}, 4 },
            Case { "IdentityOnOneSide", P, 1, Interval { 1, 3 },
                { { "vlastnosti", "Funkce je omezená shora i zdola" } }, {}, {}, 4 },
            Case { "ReciprocalAcrossThePoleShowsTwoRays", P, -1, Interval { -2, 4 },
                { { "lblHFmin2", "-0,5" }, { "lblHFmax2", "0,25" }, { "oborhodnot", "(-oo ; -0,5> + <0,25 ; oo)" },
                    { "lblHFinfo", "(-oo ; -0,5> + <0,25 ; oo)" }, { "defobor", "<-2; 0) + (0 ; 4>" },
                    { "lblDFinfo", "<-2; 0) + (0 ; 4>" }, { "klesajici", "<0 ; 4>" }, { "rost", "není" },
                    { "lblMin", "Nemá" }, { "lblMax", "Nemá" }, { "lblHFmin", "-oo " }, { "lblHFmax", "oo" },
                    { "vlastnosti", "Funkce je lichá. Je prostá.\r\nNení omezena zdola ani shora." } },
                {}, { { "Picture4", true }, { "Picture3", false } } },
            Case { "ReciprocalLeftOfZero", P, -1, Interval { -3, -0.5f },
                { { "defobor", "<-3 ; -0,5>" }, { "lblDFinfo", "<-3 ; -0,5>" }, { "oborhodnot", "<-2 ; -0,333>" },
                    { "lblHFinfo", "<-2 ; -0,333>" }, { "lblHFmin", "-2" }, { "lblHFmax", "-0,333333333333333" },
                    { "klesajici", "v celém Df" }, { "lblMin", "[-0,5 ; -2]" }, { "lblMax", "[-3 ; -0,333]" },
                    { "vlastnosti", "Funkce je omezená shora i zdola" } },
                { "lblHFmin2", "lblHFmax2" }, { { "Picture3", false }, { "Picture4", false } } },
            Case { "InverseSquareRightOfZero", P, -2, Interval { 1, 4 },
                { { "defobor", "<1 ; 4>" }, { "lblDFinfo", "<1 ; 4>" }, { "oborhodnot", "<0,0625 ; 1>" },
                    { "lblHFinfo", "<0,0625 ; 1>" }, { "lblHFmin", "0,0625" }, { "lblHFmax", "1" }, { "rost", "Není" },
                    { "klesajici", "v celém Df" }, { "lblMin", "[4 ; 0,062]" }, { "lblMax", "[1 ; 1]" },
                    { "vlastnosti", "Funkce je sudá.\r\nFunkce je omezená shora i zdola" } } },
            Case { "InverseSquareLeftOfZero", P, -2, Interval { -4, -1 },
                { { "oborhodnot", "<0,0625 ; 1>" }, { "lblHFmin", "0,0625" }, { "lblHFmax", "1" },
                    { "rost", "v celém Df" }, { "klesajici", "Není" }, { "lblMin", "[-4 ; 0,062]" },
                    { "lblMax", "[-1 ; 1]" } } },
            Case { "InverseSquareAcrossThePole", P, -2, Interval { -2, 4 },
                { { "defobor", "<-2; 0) + (0 ; 4>" }, { "lblDFinfo", "<-2; 0) + (0 ; 4>" },
                    { "oborhodnot", "<0,062 ; oo)" }, { "lblHFinfo", "<0,062 ; oo)" }, { "lblHFmin", "0,062" },
                    { "lblHFmax", "oo" }, { "rost", "<-2 ; 0)" }, { "klesajici", "<0 ; 4>" },
                    { "lblMin", "[4 ; 0,062]" }, { "lblMax", "Nemá" },
                    { "vlastnosti", "Funkce je sudá. Není prostá.\r\nJe omezena zdola, shora není." } } },
            Case { "ZeroKeepsTheConstant", P, 0, Interval { -2, 3 },
                { { "defobor", "<-2 ; 3>" }, { "oborhodnot", "{1}" }, { "lblHF2", "1" } }, { "lblDFinfo" },
                { { "Picture2", true } } }),
        caseName);

    // Values that cannot be computed skip only the writes that use them; the natural texts stay.
    INSTANTIATE_TEST_SUITE_P(Failures, PowerRestricted,
        testing::Values(
            // (-2)^2,5 is not a real number: the range needs it, the maximum at the other end does not.
            Case { "FractionalEvenAcrossZero", P, 2.5f, Interval { -2, 3 },
                { { "defobor", "<-2 ; 3>" }, { "oborhodnot", "<0;oo) " }, { "lblHFinfo", "<0 ; oo)" },
                    { "lblHFmin", "0" }, { "lblHFmax", "oo" }, { "lblMax", "[3 ; 15,588]" }, { "rost", "(0 ; 3>" },
                    { "klesajici", "<-2 ; 0)" }, { "lblMin", "[0;0]" } } },
            Case { "FractionalEvenLeftOfZero", P, 2.5f, Interval { -3, -1 },
                { { "defobor", "<-3 ; -1>" }, { "oborhodnot", "<0;oo) " }, { "lblHFinfo", "<0 ; oo)" },
                    { "lblMin", "[0;0]" }, { "lblMax", "Nemá" }, { "rost", "Není" }, { "vrchol", "Nemá" } } },
            // 0 to a negative power: the windows refuse 0 as an end, the analysis must still hold.
            Case { "ReciprocalFromZero", P, -1, Interval { 0, 4 },
                { { "lblHFmax2", "0,25" }, { "oborhodnot", "IR \\ {0}" }, { "klesajici", "<0 ; 4>" } }, { "lblHFmin2" },
                { { "Picture4", true } } },
            Case { "InverseSquareUpToZero", P, -2, Interval { -2, 0 },
                { { "oborhodnot", "<0,25 ; oo)" }, { "lblMin", "[-2 ; 0,25]" } } },
            Case { "EndNotANumber", P, 2, Interval { kNan, 3 },
                { { "defobor", "IR" }, { "oborhodnot", "<0;oo) " }, { "rost", "<0;oo)" }, { "lblMin", "[0;0]" } },
                { "lblDFinfo" } },
            Case { "ExponentNotANumberWritesNothing", P, kNan, Interval { 1, 2 }, {},
                { "defobor", "oborhodnot", "vlastnosti", "rost", "klesajici", "lblMin", "lblMax", "vrchol" } }),
        caseName);

    // ---- root -----------------------------------------------------------------------------------------

    class RootNatural : public testing::TestWithParam<Case> { };
    TEST_P(RootNatural, WritesTheTextsOfItsIndex) { check(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Indexes, RootNatural,
        testing::Values(Case { "SquareRoot", R, 2, std::nullopt,
                            { { "defobor", "<0 ; oo)" }, { "lblDFinfo", "<0 ; oo)" }, { "oborhodnot", "<0 ; oo)" },
                                { "lblHFinfo", "<0 ; oo)" }, { "lblHFmin", "0" }, { "lblHFmax", "oo" },
                                { "vlastnosti", "" }, { "rost", "V celém Df" }, { "klesajici", "není" },
                                { "vrchol", "[0;0]" }, { "lblMin", "nemá" }, { "lblMax", "nemá" } },
                            { "lblHF2" }, { { "Picture2", false } } },
            Case { "FirstRoot", R, 1, std::nullopt,
                { { "vlastnosti", "Není shora ani zdola omezená. Je to funkce prostá." }, { "rost", "V celém Df" } } },
            Case { "ZerothRootIsTheConstantOne", R, 0, std::nullopt,
                { { "vlastnosti", "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." },
                    { "vrchol", "[0;1]" }, { "rost", "Není" }, { "klesajici", "Není" }, { "oborhodnot", "{1}" },
                    { "lblHFinfo", "{1}" }, { "lblHF2", "{1}" }, { "lblMin", " v každém x z Df" },
                    { "lblMax", " v každém x z Df" }, { "defobor", "<0 ; oo)" } },
                {}, { { "Picture2", true } } }),
        caseName);

    TEST(RootNatural, LeftEndOfTheBarBelongsToTheRange)
    {
        PropertiesRequest r;
        r.family = FunctionFamily::Root;
        r.params.a = 3;
        EXPECT_EQ(ShowFunctionProperties(r).solid, (std::map<std::string, bool> { { "shPoint1", true } }));
    }

    class RootRestricted : public testing::TestWithParam<Case> { };
    TEST_P(RootRestricted, OverwritesTheNaturalTexts) { check(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Domains, RootRestricted,
        testing::Values(
            Case { "SquareRoot", R, 2, Interval { 1, 9 },
                { { "defobor", "<1 ; 9>" }, { "lblDFinfo", "<1 ; 9>" }, { "oborhodnot", "<1 ; 3>" },
                    { "lblHFinfo", "<1 ; 3>" }, { "lblHFmin", "1" }, { "lblHFmax", "3" }, { "rost", "v celém Df" },
                    { "lblMin", "[1 ; 1]" }, { "lblMax", "[9 ; 3]" }, { "klesajici", "není" },
                    { "vlastnosti", "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá." } },
                {}, { { "Picture2", false } } },
            Case { "CubeRootRoundsItsValues", R, 3, Interval { 0.5f, 10 },
                { { "oborhodnot", "<0,794 ; 2,154>" }, { "lblMin", "[0,5 ; 0,794]" }, { "lblMax", "[10 ; 2,154]" } } },
            Case { "ZerothRoot", R, 0, Interval { 1, 9 },
                { { "defobor", "<1 ; 9>" }, { "lblDFinfo", "<1 ; 9>" }, { "oborhodnot", "{1}" }, { "lblHFinfo", "{1}" },
                    { "vrchol", "Nemá" }, { "rost", "Není" }, { "lblHF2", "{1}" }, { "lblMin", " v každém x z Df" },
                    { "lblMax", " v každém x z Df" },
                    { "vlastnosti", "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." } },
                {}, { { "Picture2", true } } },
            // Indexes below 1 only change the two info labels, to five places.
            Case { "NegativeIndexChangesOnlyTheInfoLabels", R, -2, Interval { 2, 3 },
                { { "lblHFinfo", "<0,70711 ; 0,57735>" }, { "lblDFinfo", "<2 ; 3>" }, { "defobor", "<0 ; oo)" },
                    { "oborhodnot", "<0 ; oo)" }, { "lblMin", "nemá" } } }),
        caseName);

    INSTANTIATE_TEST_SUITE_P(Failures, RootRestricted,
        testing::Values(
            // A negative number has no square root: only the texts of the lower end are skipped.
            Case { "NegativeLowerEnd", R, 2, Interval { -4, 9 },
                { { "defobor", "<-4 ; 9>" }, { "lblHFinfo", "<0 ; oo)" }, { "oborhodnot", "<0 ; oo)" },
                    { "lblHFmin", "0" }, { "lblMin", "nemá" }, { "lblHFmax", "3" }, { "lblMax", "[9 ; 3]" } } },
            Case { "IndexNotANumber", R, kNan, Interval { 1, 9 },
                { { "defobor", "<0 ; oo)" }, { "lblHFinfo", "<0 ; oo)" }, { "vlastnosti", "" } } }),
        caseName);

} // namespace
} // namespace plotvik
