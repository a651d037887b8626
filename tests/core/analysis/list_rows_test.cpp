/*
 * Tests listRowTexts, which turns a family, its parameters and optional typed domain ends into a
 * row's domain and range texts, or into a refusal with a message. Each RowCase is checked twice:
 * once against its literal expected texts, and once by reading the texts back as interval sets
 * through the oracle panel reader. Those sets are compared with the oracle's independently
 * computed truth. Refusal cases check the refusal kind, the start of the message and that no texts
 * come back.
 */
#include "analysis/list_rows.h"
#include "analysis/oracle/family_truth.h"
#include "analysis/oracle/panel_reading.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace plotvik {

// Placed in plotvik, outside the anonymous namespace, so googletest finds it by argument-dependent
// lookup and prints both texts when EXPECT_EQ on RowTexts fails.
void PrintTo(const RowTexts& texts, std::ostream* out) { *out << '"' << texts.domain << "\" \"" << texts.range << '"'; }

namespace {

    using F = FunctionFamily;

    // One row: family, parameters, the ends as a user would type them with comma decimals, and the
    // expected domain and range texts.
    struct RowCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        /// Empty ends: the natural domain.
        const char* min;
        const char* max;
        const char* domain;
        const char* range;
    };

    RowTextsRequest requestOf(const RowCase& c)
    {
        // Only an empty min selects the natural domain; max is passed as it stands either way.
        const bool own = *c.min != '\0';
        return RowTextsRequest { c.family, c.params, own, c.min, c.max };
    }

    class ListRowTextsTest : public testing::TestWithParam<RowCase> { };

    TEST_P(ListRowTextsTest, WritesTheRowTexts)
    {
        const RowCase& c = GetParam();
        const RowTextsResult result = listRowTexts(requestOf(c));
        ASSERT_FALSE(result.refusal);
        EXPECT_EQ(result.texts, (RowTexts { c.domain, c.range }));
    }

    /// Within the rounding the shown digits allow and single precision's seven digits.
    bool near(const oracle::ShownNumber& shown, double truth)
    {
        // Infinite ends compare only by equality, since the tolerance arithmetic below would turn
        // them into inf or NaN.
        if (std::isinf(shown.value) || std::isinf(truth))
            return shown.value == truth;
        // Allowed error: the shown number's own tolerance widened by a billionth, plus a relative
        // 1e-6 for single precision, plus a small absolute floor for values at zero. For truth 1/3
        // shown as 0,3333333, the relative part alone is about 3.3e-7, well above the 3.3e-8
        // difference.
        const double allowed
            = shown.tolerance * (1 + 1e-9) + 1e-6 * std::max(std::fabs(truth), std::fabs(shown.value)) + 1e-9;
        return std::fabs(shown.value - truth) <= allowed;
    }

    bool sameSet(oracle::ShownSet shown, const oracle::IntervalSet& truth)
    {
        // The shown set is a copy, sorted by lower end, so intervals written in any order still
        // match. truth is indexed as it comes, so it must list its intervals in ascending order
        // for the pairs to line up.
        std::sort(shown.begin(), shown.end(), [](const oracle::ShownInterval& a, const oracle::ShownInterval& b) {
            return a.low.at.value < b.low.at.value;
        });
        // A different number of intervals fails before any end is compared, for example a single
        // range where truth has two pieces.
        if (shown.size() != truth.size())
            return false;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const oracle::ShownInterval& s = shown[i];
            if (s.low.closed != truth[i].lowClosed || s.high.closed != truth[i].highClosed
                || !near(s.low.at, truth[i].low) || !near(s.high.at, truth[i].high))
                return false;
        }
        return true;
    }

    // The texts read back as sets must be the function's true domain and range, as the independent model
    // of the families works them out: a range from the values at the ends alone fails here.
    TEST_P(ListRowTextsTest, StatesTheTrueDomainAndRange)
    {
        const RowCase& c = GetParam();
        const RowTextsRequest request = requestOf(c);
        oracle::DomainChoice choice;
        if (request.ownDomain)
            choice = oracle::DomainChoice { false, *localeNumber(c.min), *localeNumber(c.max) };
        const std::optional<oracle::Truth> truth = oracle::truthOf(c.family, c.params, choice);
        ASSERT_TRUE(truth);
        const RowTexts texts = listRowTexts(request).texts;
        PropertySlots slots;
        slots.texts[PropertyText::Domain] = texts.domain;
        slots.texts[PropertyText::Range] = texts.range;
        const oracle::PanelReading reading = oracle::readPanel(slots, 3);
        ASSERT_TRUE(reading.domain) << texts.domain;
        ASSERT_TRUE(reading.range) << texts.range;
        EXPECT_TRUE(sameSet(reading.domain->meaning, truth->domain))
            << texts.domain << " is not " << oracle::describe(truth->domain);
        EXPECT_TRUE(sameSet(reading.range->meaning, truth->range))
            << texts.range << " is not " << oracle::describe(truth->range);
    }

    // ParabolaDown: c - b²/(4a) = 1 - 9/(-8) = 2,125. The Hyperbola texts match (ax+b)/(cx+d) with
    // parameters 1, 2, 3, 4: the pole -4/3 leaves the domain and a/c = 1/3 leaves the range, each
    // shown to seven significant digits.
    INSTANTIATE_TEST_SUITE_P(Natural, ListRowTextsTest,
        testing::Values(RowCase { "Linear", F::Linear, { 2, -3, 0, 0 }, "", "", "IR", "IR" },
            RowCase { "LinearConstant", F::Linear, { 0, 5, 0, 0 }, "", "", "IR", "{5}" },
            RowCase { "ParabolaUp", F::Quadratic, { 1, 0, 0, 0 }, "", "", "IR", "<0 ; oo)" },
            // The vertex value c - b²/(4a) to three decimals.
            RowCase { "ParabolaDown", F::Quadratic, { -2, 3, 1, 0 }, "", "", "IR", "(-oo ; 2,125>" },
            RowCase { "ParabolaVertexRounded", F::Quadratic, { 3, 1, 0, 0 }, "", "", "IR", "<-0,083 ; oo)" },
            RowCase { "EvenPower", F::Power, { 2, 0, 0, 0 }, "", "", "IR", "<0 ; oo)" },
            RowCase { "NegativePower", F::Power, { -1, 0, 0, 0 }, "", "", "IR \\ {0}", "IR \\ {0}" },
            RowCase { "Exponential", F::Exponential, { 2, 0, 0, 0 }, "", "", "IR", "(0 ; oo)" },
            RowCase { "Logarithm", F::Logarithmic, { 2, 0, 0, 0 }, "", "", "(0 ; oo)", "IR" },
            RowCase { "Root", F::Root, { 3, 0, 0, 0 }, "", "", "<0 ; oo)", "<0 ; oo)" },
            RowCase {
                "Hyperbola", F::LinearFractional, { 1, 2, 3, 4 }, "", "", "IR \\ {-1,333333}", "IR \\ {0,3333333}" }),
        [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

    // Ranges that the end values alone get wrong. x² on <-1 ; 3> has end values 1 and 9 but
    // reaches 0 at the vertex. x^-3 on <-2 ; 1> splits at the pole into (-oo ; -0,125> and <1 ;
    // oo). x^-2 on <-1 ; 4> has its least value 1/16 = 0.0625, shown as 0,062. With parameters 1,
    // 0, 1, -2 the pole is at 2, so <3 ; 6> runs from 6/4 = 1,5 to 3/1 = 3.
    INSTANTIATE_TEST_SUITE_P(Restricted, ListRowTextsTest,
        testing::Values(RowCase { "LinearFalling", F::Linear, { -2, 1, 0, 0 }, "1", "3", "<1 ; 3>", "<-5 ; -1>" },
            RowCase { "LinearConstant", F::Linear, { 0, 5, 0, 0 }, "1", "3", "<1 ; 3>", "{5}" },
            RowCase {
                "LinearTypedDecimals", F::Linear, { 1.5F, 0, 0, 0 }, "0,5", "2,5", "<0,5 ; 2,5>", "<0,75 ; 3,75>" },
            // The ends' values would give the same here, but not on the next row.
            RowCase { "ParabolaBesideVertex", F::Quadratic, { 1, 0, 0, 0 }, "1", "3", "<1 ; 3>", "<1 ; 9>" },
            RowCase { "ParabolaAroundVertex", F::Quadratic, { 1, 0, 0, 0 }, "-1", "3", "<-1 ; 3>", "<0 ; 9>" },
            RowCase { "ParabolaDownAroundVertex", F::Quadratic, { -2, 3, 1, 0 }, "-10", "10", "<-10 ; 10>",
                "<-229 ; 2,125>" },
            RowCase { "OddPower", F::Power, { 3, 0, 0, 0 }, "1", "3", "<1 ; 3>", "<1 ; 27>" },
            RowCase { "EvenPowerAcrossZero", F::Power, { 2, 0, 0, 0 }, "-1", "3", "<-1 ; 3>", "<0 ; 9>" },
            // Falling on a positive domain: the smaller value is the upper end's.
            RowCase { "NegativePowerPositive", F::Power, { -1, 0, 0, 0 }, "1", "4", "<1 ; 4>", "<0,25 ; 1>" },
            RowCase { "NegativePowerAcrossPole", F::Power, { -3, 0, 0, 0 }, "-2", "1", "<-2 ; 1> \\ {0}",
                "(-oo ; -0,125> + <1 ; oo)" },
            RowCase { "EvenNegativePowerAcrossPole", F::Power, { -2, 0, 0, 0 }, "-1", "4", "<-1 ; 4> \\ {0}",
                "<0,062 ; oo)" },
            RowCase { "ExponentialFalling", F::Exponential, { 0.5F, 0, 0, 0 }, "-1", "3", "<-1 ; 3>", "<0,125 ; 2>" },
            RowCase { "Logarithm", F::Logarithmic, { 2, 0, 0, 0 }, "1", "8", "<1 ; 8>", "<0 ; 3>" },
            RowCase { "RootFromZero", F::Root, { 2, 0, 0, 0 }, "0", "9", "<0 ; 9>", "<0 ; 3>" },
            RowCase { "HyperbolaBesidePole", F::LinearFractional, { 1, 0, 1, -2 }, "3", "6", "<3 ; 6>", "<1,5 ; 3>" },
            RowCase { "HyperbolaAcrossPole", F::LinearFractional, { 1, 0, 1, -2 }, "0", "6", "<0 ; 6> \\ {2}",
                "(-oo ; 0> + <1,5 ; oo)" },
            RowCase { "HyperbolaAcrossFractionalPole", F::LinearFractional, { 1, 2, 3, 4 }, "-2", "1",
                "<-2 ; 1> \\ {-1,333333}", "(-oo ; 0> + <0,4285714 ; oo)" }),
        [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

    // A request refused outright; firstLine is matched only as a prefix of the message text.
    struct RefusalCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        const char* min;
        const char* max;
        RowTextsRefusal refusal;
        const char* firstLine;
    };

    class ListRowRefusalTest : public testing::TestWithParam<RefusalCase> { };

    TEST_P(ListRowRefusalTest, WritesNoTexts)
    {
        const RefusalCase& c = GetParam();
        // Every refusal case uses an own domain, so its typed ends are always parsed and checked.
        const RowTextsResult result = listRowTexts(RowTextsRequest { c.family, c.params, true, c.min, c.max });
        EXPECT_EQ(result.refusal, c.refusal);
        ASSERT_TRUE(result.message);
        EXPECT_TRUE(result.message->text.starts_with(c.firstLine)) << result.message->text;
        // A refusal returns default, empty texts rather than partial ones.
        EXPECT_EQ(result.texts, RowTexts {});
    }

    // MinimumOnPole and MaximumOnPole type 2, the pole for parameters 1, 0, 1, -2, as an end.
    // ValueTooLarge: x^-10 at 0.0001 is 1e40, beyond the largest single-precision value of about
    // 3.4e38.
    INSTANTIATE_TEST_SUITE_P(Cases, ListRowRefusalTest,
        testing::Values(RefusalCase { "MinimumAboveMaximum", F::Linear, { 1, 0, 0, 0 }, "10", "2",
                            RowTextsRefusal::InvalidInterval, "Zadali jste neplatný interval Definičního oboru." },
            RefusalCase { "EndNotANumber", F::Linear, { 1, 0, 0, 0 }, "1x", "2", RowTextsRefusal::InvalidInterval,
                "Zadali jste neplatný interval" },
            RefusalCase { "MinimumOnPole", F::LinearFractional, { 1, 0, 1, -2 }, "2", "6",
                RowTextsRefusal::MinimumAtPole, "Minimum Definičního oboru se rovná bodu" },
            RefusalCase { "MaximumOnPole", F::LinearFractional, { 1, 0, 1, -2 }, "0", "2",
                RowTextsRefusal::MaximumAtPole, "Maximum Definičního oboru se rovná bodu" },
            RefusalCase { "NegativePowerFromZero", F::Power, { -1, 0, 0, 0 }, "0", "4", RowTextsRefusal::EndRefused,
                "Nelze zadat 0 jako minimum Df." },
            RefusalCase { "BaseOne", F::Exponential, { 1, 0, 0, 0 }, "1", "3", RowTextsRefusal::ParametersRefused,
                "Exponecíální funkce nemůže být vykreslena." },
            RefusalCase {
                "ValueTooLarge", F::Power, { -10, 0, 0, 0 }, "0,0001", "1", RowTextsRefusal::ValueTooLarge, "" }),
        [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

    TEST(ListRowTexts, LoneMinusEndIsZero)
    {
        // A lone minus sign is read as zero rather than refused, so y = x on <0 ; 2> gives the
        // same text for the range.
        const RowTextsResult result = listRowTexts(RowTextsRequest { F::Linear, { 1, 0, 0, 0 }, true, "-", "2" });
        EXPECT_EQ(result.texts, (RowTexts { "<0 ; 2>", "<0 ; 2>" }));
    }

    TEST(ListRowTexts, InvalidIntervalLeavesTheTitleToTheDialog)
    {
        // Equal ends count as an invalid interval, and the message comes back with an empty title.
        const RowTextsResult result = listRowTexts(RowTextsRequest { F::Linear, { 1, 0, 0, 0 }, true, "3", "3" });
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->title, "");
    }

} // namespace
} // namespace plotvik
