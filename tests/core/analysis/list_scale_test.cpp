/*
 * Tests how the list picks a drawing scale level from the domain and range texts of its rows.
 * SplitIntervalTexts turns a domain text and a range text into four end pieces. ChooseListScale
 * picks a level for a whole FunctionList, given a family and what triggered the redraw.
 * ChooseDialogScale picks a level for one new row's texts. The helpers build rows whose parameters
 * differ only in b, so each expected level in the cases comes from the texts and the shown flag.
 */
#include "analysis/list_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    // Builds one row with a = 1, the given b and c = d = 0. The row is shown unless the caller
    // passes false.
    FunctionListRow row(std::int16_t b, const char* domain, const char* range, bool shown = true)
    {
        FunctionListRow r;
        r.params = FunctionParams { 1, b, 0, 0 };
        r.domainText = domain;
        r.rangeText = range;
        r.shown = shown;
        return r;
    }

    // Appends the rows in the order given, so index 0 is the first row listed.
    FunctionList listOf(std::initializer_list<FunctionListRow> rows)
    {
        FunctionList list;
        for (const FunctionListRow& r : rows)
            list.append(r);
        return list;
    }

    TEST(SplitIntervalTexts, SplitsDomainAndRangeEnds)
    {
        // Each "<low ; high>" text gives its two ends in order: the domain's ends first, then the
        // range's ends.
        EXPECT_EQ(SplitIntervalTexts("<-150 ; 20>", "<-299 ; 41>").pieces,
            (std::array<std::string, 4> { "-150", "20", "-299", "41" }));
        // A range not beginning with "<" is not split; an end at infinity stays a piece that is no number.
        EXPECT_EQ(SplitIntervalTexts("<1 ; 2>", "(-oo ; 0> + <1,5 ; oo)").pieces,
            (std::array<std::string, 4> { "1", "2", "", "" }));
        // A domain with a removed point still gives its two ends. An open end at infinity keeps
        // its closing bracket in the piece.
        EXPECT_EQ(SplitIntervalTexts("<-1 ; 4> \\ {0}", "<0,062 ; oo)").pieces,
            (std::array<std::string, 4> { "-1", "4", "0,062", "oo)" }));
        // A single-value range gives the same piece for both of its ends.
        EXPECT_EQ(
            SplitIntervalTexts("<1 ; 3>", "{500}").pieces, (std::array<std::string, 4> { "1", "3", "500", "500" }));
    }

    // One parameterised case: its name becomes the test's suffix, and level is what
    // ChooseListScale must return.
    struct ScaleCase {
        const char* name;
        F family;
        FunctionList list;
        ListScaleTrigger trigger;
        int level;
    };

    class ChooseListScaleTest : public testing::TestWithParam<ScaleCase> { };

    TEST_P(ChooseListScaleTest, PicksTheCoarsestLevelTheShownRowsNeed)
    {
        const ScaleCase& c = GetParam();
        EXPECT_EQ(ChooseListScale(c.list, c.family, c.trigger), c.level);
    }

    constexpr ListScaleTrigger kButton = ListScaleTrigger::RedrawButton;
    constexpr ListScaleTrigger kKey = ListScaleTrigger::RedrawKey;

    // The lambda names each instance after ScaleCase::name, so failures show which list broke.
    INSTANTIATE_TEST_SUITE_P(Lists, ChooseListScaleTest,
        testing::Values(
            // largest 150: level 3.
            ScaleCase { "WideLinearDomain", F::Linear, listOf({ row(2, "<-150 ; 20>", "<-299 ; 41>") }), kButton, 3 },
            // largest 27 on the fine scale: 3; with the range <1 ; 3> largest is 3: 2.
            ScaleCase { "PowerRangeTo27", F::Power, listOf({ row(0, "<1 ; 3>", "<1 ; 27>") }), kButton, 3 },
            ScaleCase { "PowerRangeTo3", F::Power, listOf({ row(0, "<1 ; 3>", "<1 ; 3>") }), kButton, 2 },
            ScaleCase {
                "NaturalRowsStayFine", F::Linear, listOf({ row(-500, "IR", "IR"), row(3, "IR", "{3}") }), kButton, 1 },
            ScaleCase {
                "HiddenRowCountsNot", F::Linear, listOf({ row(2, "<-150 ; 20>", "<-299 ; 41>", false) }), kButton, 1 },
            ScaleCase { "TensGiveLevel2", F::Linear,
                listOf({ row(1, "<-1 ; 2>", "<0 ; 3>"), row(1, "<0 ; 10>", "<1 ; 11>") }), kButton, 2 },
            // The quadratic window's button stops at 2; the redraw key does not.
            ScaleCase {
                "QuadraticButtonCap", F::Quadratic, listOf({ row(0, "<-150 ; 20>", "<0 ; 22500>") }), kButton, 2 },
            ScaleCase {
                "QuadraticKeyUncapped", F::Quadratic, listOf({ row(0, "<-150 ; 20>", "<0 ; 22500>") }), kKey, 3 },
            // A restricted linear-fractional row is read from its own Df and Hf cells.
            ScaleCase { "LinearFractionalOwnCells", F::LinearFractional,
                listOf({ row(0, "<20 ; 60> \\ {2}", "<1,1 ; 1,5>") }), kButton, 2 },
            // The fine-scale windows keep their thresholds on the redraw key.
            ScaleCase { "RootKeyKeepsFineThresholds", F::Root, listOf({ row(0, "<0 ; 9>", "<0 ; 3>") }), kKey, 3 },
            ScaleCase { "ConstantRangeCounts", F::Linear, listOf({ row(0, "<1 ; 3>", "{500}") }), kButton, 3 },
            ScaleCase { "EmptyList", F::Linear, FunctionList {}, kButton, 1 }),
        [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

    // Every choice starts again from level 1: once the one wide row is gone, the list returns to the fine
    // scale.
    TEST(ChooseListScale, StartsAgainFromLevel1)
    {
        // The first row reaches 150 and needs level 3 on its own. The second row fits level 1.
        FunctionList list = listOf({ row(1, "<-150 ; 20>", "<-149 ; 21>"), row(1, "<-1 ; 2>", "<0 ; 3>") });
        EXPECT_EQ(ChooseListScale(list, F::Linear, kButton), 3);
        // After the wide row is dropped, only the small row decides, so the expected level falls
        // from 3 to 1.
        list.remove(0);
        EXPECT_EQ(ChooseListScale(list, F::Linear, kButton), 1);
    }

    TEST(ChooseDialogScale, ReadsTheNewRowsTexts)
    {
        EXPECT_EQ(ChooseDialogScale(F::Linear, "<-150 ; 20>", "<-299 ; 41>"), 3);
        EXPECT_EQ(ChooseDialogScale(F::Linear, "<-5 ; 20>", "<-9 ; 41>"), 2);
        // On the exponential family, a range ending at 2 gives level 2 and one ending at 8 gives
        // level 3.
        EXPECT_EQ(ChooseDialogScale(F::Exponential, "<-1 ; 3>", "<0,125 ; 2>"), 2);
        EXPECT_EQ(ChooseDialogScale(F::Exponential, "<-1 ; 3>", "<0,125 ; 8>"), 3);
        // The range text does not begin with "<", so only the domain's 150 is read, and that alone
        // gives level 3.
        EXPECT_EQ(ChooseDialogScale(F::LinearFractional, "<-150 ; 20> \\ {2}", "(-oo ; 0> + <1,5 ; oo)"), 3);
        // Texts with no numeric ends leave the level at 1.
        EXPECT_EQ(ChooseDialogScale(F::Linear, "IR", "IR"), 1);
    }

} // namespace
} // namespace plotvik
