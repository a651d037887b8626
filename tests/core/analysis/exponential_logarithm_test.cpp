#include "analysis/properties.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using Texts = std::map<std::string, std::string>;

    const std::string kExpIncreasing = "Není sudá ani lichá. Funkce je zdola omezená. Je rostoucí tedy prostá. Graf "
                                       "prochází bodem [0;1]. Osa x je asymptotou grafu.";
    const std::string kExpDecreasing = "Funkce není sudá ani lichá. Funkce je zdola omezená. Je klesající tedy prostá. "
                                       "Graf prochází bodem [0;1]. Osa x je asymptotou grafu.";
    const std::string kExpBoundedDecreasing
        = "Funkce není sudá ani lichá. Funkce je omezená. Je klesající tedy prostá. Osa x je asymptotou grafu.";
    const std::string kLogIncreasing = "Není sudá ani lichá. Funkce není omezená zdola ani shora.\r\nJe rostoucí tedy "
                                       "prostá. Graf prochází bodem [1;0].\r\nOsa Y je asymptotou grafu.";
    const std::string kLogDecreasing = "Není sudá ani lichá. Funkce není omezená zdola ani shora.\r\nJe klesající tedy "
                                       "prostá. Graf prochází bodem [1;0].\r\nOsa Y je asymptotou grafu.";
    const std::string kLogBoundedIncreasing
        = "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá.\r\nOsa Y je asymptotou grafu.";
    const std::string kLogBoundedDecreasing
        = "Není sudá ani lichá. Funkce je omezená.\r\nJe klesající tedy prostá.\r\nOsa Y je asymptotou grafu.";

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    PropertiesRequest natural(FunctionFamily family, float a)
    {
        PropertiesRequest r;
        r.family = family;
        r.params.a = a;
        return r;
    }

    /// A restriction as the windows pass it: the interval both as arguments and as the shared domain state.
    PropertiesRequest restricted(FunctionFamily family, float a, float min, float max)
    {
        PropertiesRequest r = natural(family, a);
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
        std::optional<bool> leftAligned = std::nullopt; // expected summary alignment; nullopt: not switched
    };

    std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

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
        EXPECT_EQ(slots.summaryLeftAligned, c.leftAligned);
        // These families never touch the bars or their points.
        EXPECT_TRUE(slots.shown.empty());
        EXPECT_TRUE(slots.solid.empty());
    }

    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    // The texts every exponential call writes, whatever the base.
    Texts exponentialAlways(Texts more = {})
    {
        Texts t { { "lblMinP", " Minimum v:" }, { "lblMaxP", " Maximum v:" }, { "lblHFmin", "0" }, { "lblHFmax", "oo" },
            { "lblHFinfo", "(0 ; oo)" }, { "lblDFinfo", "IR" } };
        for (auto& [k, v] : more)
            t[k] = v;
        return t;
    }

    Texts logarithmAlways(Texts more = {})
    {
        Texts t { { "lblHFmin", "-oo" }, { "lblHFmax", "oo" }, { "lblHFinfo", "IR" }, { "lblDFinfo", "(0 ; oo)" } };
        for (auto& [k, v] : more)
            t[k] = v;
        return t;
    }

    const std::vector<std::string> kFamilyTexts { "defobor", "oborhodnot", "vlastnosti", "rost", "klesajici", "lblMin",
        "lblMax", "vrchol" };

    // ---- exponential, natural domain ---------------------------------------------------------------------

    class ExponentialNatural : public testing::TestWithParam<Case> { };
    TEST_P(ExponentialNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Bases, ExponentialNatural,
        testing::Values(Case { "Increasing", natural(FunctionFamily::Exponential, 2),
                            exponentialAlways({ { "defobor", "IR " }, { "oborhodnot", "(0;oo)" },
                                { "vlastnosti", kExpIncreasing }, { "rost", "v celém Df" }, { "klesajici", "Není" },
                                { "lblMin", "Nemá" }, { "lblMax", "Nemá" }, { "vrchol", "Nemá" } }),
                            { "labekl", "lblZeroPoint" }, true },
            Case { "Decreasing", natural(FunctionFamily::Exponential, 0.5f),
                exponentialAlways({ { "defobor", "IR " }, { "oborhodnot", "(0;oo)" }, { "vlastnosti", kExpDecreasing },
                    { "rost", "Není" }, { "klesajici", "v celém Df" }, { "lblMin", "Nemá" }, { "lblMax", "Nemá" },
                    { "vrchol", "Nemá" } }),
                {}, true },
            Case { "BaseOneWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, 1), exponentialAlways(),
                kFamilyTexts },
            Case { "BaseZeroWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, 0), exponentialAlways(),
                kFamilyTexts },
            Case { "NegativeBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, -2), exponentialAlways(),
                kFamilyTexts },
            Case { "NaNBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, kNaN), exponentialAlways(),
                kFamilyTexts }),
        caseName);

    // ---- exponential, restricted domain ------------------------------------------------------------------

    class ExponentialRestricted : public testing::TestWithParam<Case> { };
    TEST_P(ExponentialRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Domains, ExponentialRestricted,
        testing::Values(Case { "IncreasingKeepsTheNaturalSummary", restricted(FunctionFamily::Exponential, 2, -1, 3),
                            { { "defobor", "<-1 ; 3>" }, { "oborhodnot", "<0,5 ; 8>" }, { "lblHFinfo", "<0,5 ; 8>" },
                                { "lblHFmin", "0,5" }, { "lblHFmax", "8" }, { "lblMin", "[-1 ; 0,5]" },
                                { "lblMax", "[3 ; 8]" }, { "lblDFinfo", "<-1 ; 3>" }, { "vlastnosti", kExpIncreasing },
                                { "rost", "v celém Df" }, { "klesajici", "Není" }, { "vrchol", "Nemá" } },
                            {}, true },
            // The info labels of the increasing case show five places, the others three.
            Case { "IncreasingInfoLabelsShowFivePlaces", restricted(FunctionFamily::Exponential, 2, -2.5f, 1.5f),
                { { "defobor", "<-2,5 ; 1,5>" }, { "oborhodnot", "<0,177 ; 2,828>" },
                    { "lblHFinfo", "<0,17678 ; 2,82843>" }, { "lblDFinfo", "<-2,5 ; 1,5>" }, { "lblHFmin", "0,177" },
                    { "lblHFmax", "2,828" }, { "lblMin", "[-2,5 ; 0,177]" }, { "lblMax", "[1,5 ; 2,828]" } },
                {}, true },
            Case { "Decreasing", restricted(FunctionFamily::Exponential, 0.5f, -1, 3),
                { { "defobor", "<-1 ; 3>" }, { "oborhodnot", "<0,125 ; 2>" }, { "lblHFinfo", "<0,125 ; 2>" },
                    { "lblHFmin", "0,125" }, { "lblHFmax", "2" }, { "lblMin", "[3 ; 0,125]" }, { "lblMax", "[-1 ; 2]" },
                    { "lblDFinfo", "<-1 ; 3>" }, { "vlastnosti", kExpBoundedDecreasing }, { "rost", "Není" },
                    { "klesajici", "v celém Df" } },
                {}, true },
            Case { "EndValueRoundsTiesToEven", restricted(FunctionFamily::Exponential, 0.5f, 1, 4),
                { { "oborhodnot", "<0,062 ; 0,5>" }, { "lblHFinfo", "<0,062 ; 0,5>" }, { "lblMin", "[4 ; 0,062]" },
                    { "lblHFmin", "0,062" } },
                {}, true },
            Case { "DomainEndsKeepTheirDecimals", restricted(FunctionFamily::Exponential, 0.5f, -0.1f, 0.3f),
                { { "defobor", "<-0,1 ; 0,3>" }, { "lblDFinfo", "<-0,1 ; 0,3>" }, { "lblMin", "[0,3 ; 0,812]" },
                    { "lblMax", "[-0,1 ; 1,072]" } },
                {}, true },
            // The constant 1 is described by the increasing texts; the natural texts of base 1 stay unwritten.
            Case { "BaseOneIsTheConstantOne", restricted(FunctionFamily::Exponential, 1, -1, 3),
                exponentialAlways({ { "defobor", "<-1 ; 3>" }, { "oborhodnot", "<1 ; 1>" }, { "lblHFinfo", "<1 ; 1>" },
                    { "lblHFmin", "1" }, { "lblHFmax", "1" }, { "lblMin", "[-1 ; 1]" }, { "lblMax", "[3 ; 1]" },
                    { "lblDFinfo", "<-1 ; 3>" } }),
                { "vlastnosti", "rost", "klesajici", "vrchol" } },
            // (-2)^x has values at whole ends only; no restricted text may call it monotonic.
            Case { "NegativeBaseWritesNoRestrictedTexts", restricted(FunctionFamily::Exponential, -2, -1, 3),
                exponentialAlways(), kFamilyTexts },
            Case { "ZeroBaseWritesNoRestrictedTexts", restricted(FunctionFamily::Exponential, 0, 1, 3),
                exponentialAlways(), kFamilyTexts },
            // 2^200 is beyond single precision: only the writes that show it are skipped.
            Case { "UpperEndValueOverflowsSinglePrecision", restricted(FunctionFamily::Exponential, 2, 0, 200),
                { { "defobor", "<0 ; 200>" }, { "lblDFinfo", "<0 ; 200>" }, { "lblMin", "[0 ; 1]" },
                    { "lblHFmin", "1" }, { "oborhodnot", "(0;oo)" }, { "lblHFinfo", "(0 ; oo)" }, { "lblHFmax", "oo" },
                    { "lblMax", "Nemá" } },
                {}, true },
            Case { "LowerEndValueOverflowsDoublePrecision", restricted(FunctionFamily::Exponential, 0.5f, -2000, 1),
                { { "defobor", "<-2000 ; 1>" }, { "lblMin", "[1 ; 0,5]" }, { "lblHFmin", "0,5" },
                    { "oborhodnot", "(0;oo)" }, { "lblHFinfo", "(0 ; oo)" }, { "lblHFmax", "oo" }, { "lblMax", "Nemá" },
                    { "vlastnosti", kExpBoundedDecreasing } },
                {}, true },
            Case { "NaNDomainEndSkipsItsWrites", restricted(FunctionFamily::Exponential, 2, kNaN, 3),
                { { "lblMax", "[3 ; 8]" }, { "lblHFmax", "8" }, { "defobor", "IR " }, { "lblMin", "Nemá" },
                    { "lblHFmin", "0" }, { "oborhodnot", "(0;oo)" }, { "lblDFinfo", "IR" } },
                {}, true }),
        caseName);

    // ---- logarithm, natural domain -----------------------------------------------------------------------

    class LogarithmNatural : public testing::TestWithParam<Case> { };
    TEST_P(LogarithmNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Bases, LogarithmNatural,
        testing::Values(Case { "Increasing", natural(FunctionFamily::Logarithmic, 10),
                            logarithmAlways({ { "defobor", "(0;oo) " }, { "oborhodnot", "IR" },
                                { "vlastnosti", kLogIncreasing }, { "rost", "v celém Df" }, { "klesajici", "Není" },
                                { "lblMin", "Nemá" }, { "lblMax", "Nemá" }, { "vrchol", "Nemá" } }),
                            { "lblMinP", "lblMaxP" } },
            Case { "Decreasing", natural(FunctionFamily::Logarithmic, 0.5f),
                logarithmAlways({ { "defobor", "(0;oo) " }, { "oborhodnot", "IR" }, { "vlastnosti", kLogDecreasing },
                    { "rost", "Není" }, { "klesajici", "v celém Df" }, { "lblMin", "Nemá" }, { "lblMax", "Nemá" },
                    { "vrchol", "Nemá" } }),
                {} },
            Case { "BaseOneWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, 1), logarithmAlways(),
                kFamilyTexts },
            Case { "BaseZeroWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, 0), logarithmAlways(),
                kFamilyTexts },
            Case { "NegativeBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, -3), logarithmAlways(),
                kFamilyTexts }),
        caseName);

    // ---- logarithm, restricted domain --------------------------------------------------------------------

    class LogarithmRestricted : public testing::TestWithParam<Case> { };
    TEST_P(LogarithmRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Domains, LogarithmRestricted,
        testing::Values(
            Case { "Increasing", restricted(FunctionFamily::Logarithmic, 2, 1, 8),
                { { "defobor", "<1 ; 8>" }, { "lblDFinfo", "<1 ; 8>" }, { "oborhodnot", "<0 ; 3>" },
                    { "lblHFinfo", "<0 ; 3>" }, { "lblHFmin", "0" }, { "lblHFmax", "3" }, { "rost", "v celém Df" },
                    { "klesajici", "Není" }, { "lblMin", "[1 ; 0]" }, { "lblMax", "[8 ; 3]" },
                    { "vlastnosti", kLogBoundedIncreasing }, { "vrchol", "Nemá" } },
                {} },
            Case { "Decreasing", restricted(FunctionFamily::Logarithmic, 0.5f, 1, 8),
                { { "defobor", "<1 ; 8>" }, { "lblDFinfo", "<1 ; 8>" }, { "oborhodnot", "<-3 ; 0>" },
                    { "lblHFinfo", "<-3 ; 0>" }, { "lblHFmin", "-3" }, { "lblHFmax", "0" }, { "rost", "Není" },
                    { "klesajici", "v celém Df" }, { "lblMin", "[8 ; -3]" }, { "lblMax", "[1 ; 0]" },
                    { "vlastnosti", kLogBoundedDecreasing } },
                {} },
            Case { "EndValuesRoundToThreePlaces", restricted(FunctionFamily::Logarithmic, 10, 0.5f, 2),
                { { "defobor", "<0,5 ; 2>" }, { "oborhodnot", "<-0,301 ; 0,301>" }, { "lblMin", "[0,5 ; -0,301]" },
                    { "lblMax", "[2 ; 0,301]" } },
                {} },
            // ln 0 is not finite: the writes that show the lower end value keep the natural texts.
            Case { "ZeroLowerEndSkipsItsWrites", restricted(FunctionFamily::Logarithmic, 2, 0, 8),
                { { "defobor", "<0 ; 8>" }, { "lblDFinfo", "<0 ; 8>" }, { "lblMax", "[8 ; 3]" }, { "lblHFmax", "3" },
                    { "oborhodnot", "IR" }, { "lblHFinfo", "IR" }, { "lblHFmin", "-oo" }, { "lblMin", "Nemá" },
                    { "vlastnosti", kLogBoundedIncreasing } },
                {} },
            Case { "NegativeUpperEndSkipsItsWrites", restricted(FunctionFamily::Logarithmic, 0.5f, -4, -1),
                { { "defobor", "<-4 ; -1>" }, { "oborhodnot", "IR" }, { "lblHFmin", "-oo" }, { "lblHFmax", "oo" },
                    { "lblMin", "Nemá" }, { "lblMax", "Nemá" }, { "rost", "Není" } },
                {} },
            // ln 1 = 0 would divide by zero, and ln of 0 or below is undefined: there is no logarithm at all.
            Case { "BaseOneWritesNoRestrictedTexts", restricted(FunctionFamily::Logarithmic, 1, 1, 8),
                logarithmAlways(), kFamilyTexts },
            Case { "BaseZeroWritesNoRestrictedTexts", restricted(FunctionFamily::Logarithmic, 0, 1, 8),
                logarithmAlways(), kFamilyTexts }),
        caseName);

} // namespace
} // namespace plotvik
