// The domain check of the properties tab: the restriction typed into txtDFminP / txtDfMaxP.

#include "commands/domain_check_command.h"
#include "model/domain_rules.h"
#include "outcome_support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace plotvik {
namespace {

    using F = FunctionFamily;
    using namespace testing_support;

    // Builds the input of the properties tab's domain check: the box is ticked, the level is 1 and
    // the parameter texts give a = 1, b = -4, c = 3 unless a test overrides them.
    PropertiesDomainCheckInput tab2(F family, const char* min, const char* max, bool ticked = true, int level = 1)
    {
        PropertiesDomainCheckInput input;
        input.family = family;
        input.domain.ticked = ticked;
        input.domain.minText = min;
        input.domain.maxText = max;
        input.scaleLevel = level;
        input.textA = "1";
        input.textB = "-4";
        input.textC = "3";
        return input;
    }

    /// A restriction of a previous drawing that refusals must leave alone.
    DomainState previousDomain()
    {
        // A restriction of -3 .. 7 from an earlier drawing, so the tests can see whether a plan
        // keeps it or replaces it.
        DomainState domain;
        domain.ownDomainActive = true;
        domain.min = DomainEnd { -3, "-3" };
        domain.max = 7;
        return domain;
    }

    // Ends that parse but do not form an interval, the texts both boxes are reset to, and the
    // family's default upper end at level 1.
    struct InvalidCase {
        const char* name;
        F family;
        const char* min;
        const char* max;
        const char* resetMin;
        const char* resetMax;
        float defaultMax;
    };

    class InvalidIntervalTest : public testing::TestWithParam<InvalidCase> { };

    TEST_P(InvalidIntervalTest, ResetsUnticksBothAndGoesOnUnrestricted)
    {
        const InvalidCase& c = GetParam();
        PropertiesDomainCheckInput input = tab2(c.family, c.min, c.max);
        input.domain.state = previousDomain();
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(input);
        ASSERT_TRUE(r.outcome.accepted);
        ASSERT_TRUE(message(r.outcome));
        EXPECT_EQ(message(r.outcome)->text, invalidIntervalMessage().text);
        EXPECT_EQ(message(r.outcome)->title, kMainWindowCaption);
        // Both boxes are reset, lower box first.
        EXPECT_EQ(r.outcome.boxTexts,
            (std::vector<BoxText> {
                { WindowBox::PropertiesDomainMin, c.resetMin }, { WindowBox::PropertiesDomainMax, c.resetMax } }));
        // The check goes on without the restriction: no click may redraw before it.
        EXPECT_EQ(r.outcome.untickPropertiesDomain, Untick::Quietly);
        EXPECT_EQ(r.outcome.untickParametersDomain, Untick::Quietly);
        EXPECT_FALSE(r.restricted);
        EXPECT_FALSE(r.domainInfo);
        EXPECT_FALSE(r.restrictedRange);
        EXPECT_FALSE(r.domain.ownDomainActive);
        // The fallback domain is -defaultMax .. defaultMax whatever the boxes show; the logarithm
        // boxes read "0,001" .. "10" while its domain is -5 .. 5.
        EXPECT_EQ(r.domain.max, c.defaultMax);
        EXPECT_EQ(r.domain.min.value, -c.defaultMax);
        EXPECT_EQ(r.scaleLevel, 1);
    }

    // Equal or inverted ends; the default upper end is 10 for the quadratic, linear and linear
    // fractional families and 5 for the others.
    INSTANTIATE_TEST_SUITE_P(Families, InvalidIntervalTest,
        testing::Values(InvalidCase { "QuadraticEqualEnds", F::Quadratic, "3", "3", "-10", "10", 10 },
            InvalidCase { "QuadraticInverted", F::Quadratic, "2,4", "2,3", "-10", "10", 10 },
            InvalidCase { "Linear", F::Linear, "5", "-5", "-10", "10", 10 },
            InvalidCase { "Power", F::Power, "2", "1,5", "-10", "10", 5 },
            InvalidCase { "Exponential", F::Exponential, "1", "1", "-10", "10", 5 },
            InvalidCase { "Logarithm", F::Logarithmic, "5", "1", "0,001", "10", 5 },
            InvalidCase { "Root", F::Root, "5", "1", "0", "10", 5 },
            InvalidCase { "LinearFractional", F::LinearFractional, "3", "-3", "-10", "10", 10 }),
        [](const testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

    // An accepted restriction: the caption expected, the ends as stored (the lower end as a
    // double, the upper as a float), whether each end is open, and the level that follows.
    struct AcceptCase {
        const char* name;
        F family;
        const char* min;
        const char* max;
        int level;
        const char* info;
        double domainMin;
        float domainMax;
        bool openBelow;
        bool openAbove;
        int scaleLevel;
    };

    class AcceptedDomainTest : public testing::TestWithParam<AcceptCase> { };

    TEST_P(AcceptedDomainTest, RestrictsWithCaptionAndLevel)
    {
        const AcceptCase& c = GetParam();
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(tab2(c.family, c.min, c.max, true, c.level));
        ASSERT_TRUE(r.outcome.accepted);
        EXPECT_TRUE(r.outcome.messages.empty());
        EXPECT_TRUE(r.restricted);
        EXPECT_TRUE(r.domain.ownDomainActive);
        EXPECT_EQ(r.domainInfo, c.info);
        EXPECT_EQ(r.domain.min.value, c.domainMin);
        EXPECT_EQ(r.domain.max, c.domainMax);
        EXPECT_EQ(r.domain.openBelow, c.openBelow);
        EXPECT_EQ(r.domain.openAbove, c.openAbove);
        EXPECT_EQ(r.scaleLevel, c.scaleLevel);
        EXPECT_EQ(r.outcome.untickPropertiesDomain, Untick::No);
        EXPECT_TRUE(r.outcome.boxTexts.empty());
        // Only the quadratic family asks for a restricted range.
        EXPECT_EQ(r.restrictedRange.has_value(), c.family == F::Quadratic);
    }

    // The level follows the ends: -150 .. 20 gives 3 and -99 .. 99 gives 2. An open end ("-n" or
    // "n") uses the grid edge of its level: -n .. 5 stores -10, 1 .. n stores 10 at level 1, and
    // -20 .. n moves to level 2 and stores 100.
    INSTANTIATE_TEST_SUITE_P(Families, AcceptedDomainTest,
        testing::Values(
            // The caption shows both ends as typed.
            AcceptCase {
                "QuadraticTypedCaption", F::Quadratic, "2,4", "2,60", 1, "<2,4 ; 2,60>", 2.4, 2.6f, false, false, 1 },
            // Ends that round to the same whole number are an interval all the same.
            AcceptCase {
                "QuadraticCloseEnds", F::Quadratic, "2,6", "2,9", 1, "<2,6 ; 2,9>", 2.6, 2.9f, false, false, 1 },
            AcceptCase {
                "QuadraticLevelOfLargerEnd", F::Quadratic, "-150", "20", 1, "<-150 ; 20>", -150, 20, false, false, 3 },
            AcceptCase {
                "QuadraticTieTakesMaximum", F::Quadratic, "-99", "99", 1, "<-99 ; 99>", -99, 99, false, false, 2 },
            // An open end reads 0 for the level and reaches the edge of that level's grid.
            AcceptCase { "LinearOpenBelow", F::Linear, "-n", "5", 1, "(-oo ; 5>", -10, 5, true, false, 1 },
            AcceptCase { "LinearOpenAboveTakesItsLevel", F::Linear, "1", "n", 2, "<1 ; oo)", 1, 10, false, true, 1 },
            AcceptCase { "LinearOpenAboveAtLevel2", F::Linear, "-20", "n", 1, "<-20 ; oo)", -20, 100, false, true, 2 },
            AcceptCase { "LinearTyped", F::Linear, "-1,5", "4", 1, "<-1,5 ; 4>", -1.5, 4, false, false, 1 },
            // The fine families count the characters of the end's text.
            AcceptCase { "PowerFractionalEnd", F::Power, "1", "2,5", 1, "<1 ; 2,5>", 1, 2.5f, false, false, 3 },
            AcceptCase { "PowerTieTakesMaximum", F::Power, "-1", "1", 2, "<-1 ; 1>", -1, 1, false, false, 1 },
            AcceptCase { "ExponentialTwoDigits", F::Exponential, "-10", "5", 1, "<-10 ; 5>", -10, 5, false, false, 2 },
            AcceptCase { "LogarithmLongTextCapped", F::Logarithmic, "0,001", "0,25", 1, "<0,001 ; 0,25>", 0.001, 0.25f,
                false, false, 3 },
            AcceptCase { "RootFromZero", F::Root, "0", "4", 1, "<0 ; 4>", 0, 4, false, false, 1 },
            AcceptCase {
                "LinearFractional", F::LinearFractional, "-5", "12", 1, "<-5 ; 12>", -5, 12, false, false, 2 }),
        [](const testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

    // The coefficients typed as decimals reach the range request as whole numbers.
    TEST(PropertiesDomainCheck, QuadraticAsksForTheRestrictedRangeOfTheSweepValues)
    {
        PropertiesDomainCheckInput input = tab2(F::Quadratic, "0", "6");
        input.textA = "1";
        input.textB = "-4,5";
        input.textC = "2,5";
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(input);
        ASSERT_TRUE(r.restrictedRange);
        // Whole numbers, ties to even; the ends as typed.
        EXPECT_EQ(*r.restrictedRange, (RestrictedRangeRequest { 1, -4, 2, "0", "6" }));
    }

    TEST(PropertiesDomainCheck, NegativePowerRefusesZeroAsAnEnd)
    {
        // y = x^n with n < 0 has no value at 0, as the parameters tab says too.
        for (const auto& [min, max, minimum] : { std::tuple { "0", "4", true }, std::tuple { "-3", "0,", false } }) {
            PropertiesDomainCheckInput input = tab2(F::Power, min, max, true, 2);
            input.textA = "-1";
            input.domain.state = previousDomain();
            const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(input);
            EXPECT_FALSE(r.outcome.accepted) << min << " " << max;
            ASSERT_TRUE(message(r.outcome));
            EXPECT_EQ(message(r.outcome)->text, powerZeroEndMessage(minimum).text);
            EXPECT_EQ(message(r.outcome)->title, powerZeroEndMessage(minimum).title);
            // A refusal leaves the previous restriction, the level 2 and the caption untouched.
            EXPECT_EQ(r.domain, previousDomain());
            EXPECT_EQ(r.scaleLevel, 2);
            EXPECT_FALSE(r.domainInfo);
        }
        // A positive exponent has a value at 0.
        EXPECT_TRUE(planPropertiesDomainCheck(tab2(F::Power, "0", "4")).outcome.accepted);
    }

    // A refused end: the first line of the message expected and the box that gets the focus.
    struct RefusalCase {
        const char* name;
        F family;
        const char* min;
        const char* max;
        const char* line;
        WindowBox focus;
    };

    class DomainRefusalTest : public testing::TestWithParam<RefusalCase> { };

    TEST_P(DomainRefusalTest, KeepsTheDomainAndLevel)
    {
        const RefusalCase& c = GetParam();
        PropertiesDomainCheckInput input = tab2(c.family, c.min, c.max, true, 2);
        input.domain.state = previousDomain();
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(input);
        EXPECT_FALSE(r.outcome.accepted);
        ASSERT_TRUE(message(r.outcome));
        EXPECT_EQ(firstLine(*message(r.outcome)), c.line);
        EXPECT_EQ(r.outcome.focus, c.focus);
        // The previous restriction of -3 .. 7, with its lower end's text "-3", must come back
        // unchanged.
        EXPECT_EQ(r.domain.min.value, -3);
        EXPECT_EQ(r.domain.min.shown, "-3");
        EXPECT_EQ(r.domain.max, 7);
        EXPECT_TRUE(r.domain.ownDomainActive);
        EXPECT_EQ(r.scaleLevel, 2);
        EXPECT_EQ(r.outcome.untickPropertiesDomain, Untick::No);
        EXPECT_FALSE(r.domainInfo);
    }

    // In these cases "n" is a plus and "-n" a minus infinite end; the linear family refuses only a
    // misplaced or doubled infinite end, while the quadratic and linear fractional families refuse
    // any infinite end.
    INSTANTIATE_TEST_SUITE_P(Ends, DomainRefusalTest,
        testing::Values(RefusalCase { "LinearPlusInfinityAsMinimum", F::Linear, "n", "5",
                            "Nelze zadat '+ nekonečno' jako minimum Df oboru.", WindowBox::PropertiesDomainMin },
            RefusalCase { "LinearMinusInfinityAsMaximum", F::Linear, "1", "-n",
                "Nelze zadat '- nekonečno' jako maximum Df oboru.", WindowBox::PropertiesDomainMax },
            RefusalCase { "LinearBothOpen", F::Linear, "-n", "n",
                "Nelze zadat '- nekonečno' i '+ nekonečno' zároveň jako meze Df oboru.",
                WindowBox::PropertiesDomainMin },
            RefusalCase { "QuadraticOpenEnd", F::Quadratic, "1", "n",
                "Nelze zadat nekonečno jako mez Df oboru této funkce.", WindowBox::PropertiesDomainMax },
            RefusalCase { "LinearFractionalOpenEnd", F::LinearFractional, "-n", "4",
                "Nelze zadat nekonečno jako mez Df oboru této funkce.", WindowBox::PropertiesDomainMin },
            RefusalCase { "RootNegativeMinimum", F::Root, "-1", "4", "Odmocninná funkce může mít definiční obor pouze",
                WindowBox::PropertiesDomainMin },
            RefusalCase {
                "NotANumber", F::Power, "1", "2,,", "Zadaný text není číslo", WindowBox::PropertiesDomainMax }),
        [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

    // The box writes expected, in the order they are made, and the second line of the message.
    struct LogarithmSignCase {
        const char* name;
        const char* min;
        const char* max;
        std::vector<BoxText> boxTexts;
        const char* secondLine;
    };

    class LogarithmSignTest : public testing::TestWithParam<LogarithmSignCase> { };

    TEST_P(LogarithmSignTest, ResetsTheMinimumAndGoesOnUnrestricted)
    {
        const LogarithmSignCase& c = GetParam();
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(tab2(F::Logarithmic, c.min, c.max));
        ASSERT_TRUE(r.outcome.accepted);
        ASSERT_TRUE(message(r.outcome));
        // The message is two lines joined by a CR LF.
        EXPECT_EQ(message(r.outcome)->text,
            std::string("Logaritmická funkce má definiční obor pouze (0,oo).\r\n") + c.secondLine);
        EXPECT_EQ(message(r.outcome)->title, "Definiční obor");
        EXPECT_EQ(r.outcome.boxTexts, c.boxTexts);
        EXPECT_EQ(r.outcome.untickPropertiesDomain, Untick::Quietly);
        EXPECT_EQ(r.outcome.untickParametersDomain, Untick::Quietly);
        EXPECT_FALSE(r.restricted);
        // The unrestricted domain takes the logarithm's level-1 default of 5.
        EXPECT_EQ(r.domain.max, 5);
    }

    // A zero or negative minimum resets only the minimum box; for a lone "-" that box is written
    // twice, first "0" and then "0,001".
    INSTANTIATE_TEST_SUITE_P(Ends, LogarithmSignTest,
        testing::Values(LogarithmSignCase { "NegativeMinimum", "-1", "5",
                            { { WindowBox::PropertiesDomainMin, "0,001" } }, "nelze zadat jako minimum Df ." },
            LogarithmSignCase { "ZeroMinimum", "0", "5", { { WindowBox::PropertiesDomainMin, "0,001" } },
                "nelze zadat jako minimum Df ." },
            // A lone sign becomes 0 first, which the sign test then resets.
            LogarithmSignCase { "LoneSign", "-", "5",
                { { WindowBox::PropertiesDomainMin, "0" }, { WindowBox::PropertiesDomainMin, "0,001" } },
                "nelze zadat jako minimum Df ." }),
        [](const testing::TestParamInfo<LogarithmSignCase>& info) { return std::string(info.param.name); });

    struct UnrestrictedCase {
        const char* name;
        F family;
        int level;
        double min;
        float max;
    };

    class UnrestrictedTest : public testing::TestWithParam<UnrestrictedCase> { };

    // Unticking drops the earlier restriction and its open lower end, and the domain becomes the
    // default of the family at the given level.
    TEST_P(UnrestrictedTest, TakesTheLevelsDefaultDomain)
    {
        const UnrestrictedCase& c = GetParam();
        PropertiesDomainCheckInput input = tab2(c.family, "1", "2", false, c.level);
        input.domain.state = previousDomain();
        input.domain.state.openBelow = true;
        const PropertiesDomainCheckPlan r = planPropertiesDomainCheck(input);
        EXPECT_TRUE(r.outcome.accepted);
        EXPECT_TRUE(r.outcome.messages.empty());
        EXPECT_FALSE(r.restricted);
        EXPECT_FALSE(r.domain.ownDomainActive);
        EXPECT_FALSE(r.domain.openBelow);
        EXPECT_EQ(r.domain.min.value, c.min);
        EXPECT_EQ(r.domain.max, c.max);
        EXPECT_EQ(r.scaleLevel, c.level);
    }

    // Quadratic at level 2 gives ±100, linear at level 4 ±10000, power at level 1 ±5 and root at
    // level 3 ±100.
    INSTANTIATE_TEST_SUITE_P(Levels, UnrestrictedTest,
        testing::Values(UnrestrictedCase { "QuadraticLevel2", F::Quadratic, 2, -100, 100 },
            UnrestrictedCase { "LinearLevel4", F::Linear, 4, -10000, 10000 },
            UnrestrictedCase { "PowerLevel1", F::Power, 1, -5, 5 },
            UnrestrictedCase { "RootLevel3", F::Root, 3, -100, 100 },
            // No default at this level: the ends stay.
            UnrestrictedCase { "LogarithmLevel4KeepsEnds", F::Logarithmic, 4, -3, 7 }),
        [](const testing::TestParamInfo<UnrestrictedCase>& info) { return std::string(info.param.name); });

    struct PoleCase {
        const char* name;
        FunctionParams params;
        double min;
        float max;
        std::optional<std::string> line;
    };

    class GrantedDfTest : public testing::TestWithParam<PoleCase> { };

    TEST_P(GrantedDfTest, RefusesAnEndOnThePole)
    {
        const PoleCase& c = GetParam();
        // GrantedDf checks the two ends against the pole given by the parameters and returns a
        // message only when an end lies on it.
        const std::optional<Message> refusal = GrantedDf(c.params, c.min, c.max);
        ASSERT_EQ(refusal.has_value(), c.line.has_value());
        if (refusal) {
            EXPECT_EQ(firstLine(*refusal), *c.line);
            EXPECT_EQ(refusal->title, "Definiční obor");
        }
    }

    // With c = 2, d = 4 the end -2 equals -d/c and is refused as the minimum; with d = -4 the end
    // 2 is refused as the maximum. With c = 0 nothing is refused, and 1e300 is not taken for the
    // pole at 0.
    INSTANTIATE_TEST_SUITE_P(Ends, GrantedDfTest,
        testing::Values(PoleCase { "MinimumOnPole", { 1, 0, 2, 4 }, -2, 5, "Minimum Definičního oboru se rovná bodu" },
            PoleCase { "MaximumOnPole", { 1, 0, 2, -4 }, -5, 2, "Maximum Definičního oboru se rovná bodu" },
            PoleCase { "NeitherEnd", { 1, 0, 2, 4 }, -1, 5, std::nullopt },
            PoleCase { "NoPoleWithoutC", { 1, 0, 0, 4 }, 0, 5, std::nullopt },
            PoleCase { "HugeEndIsNoPole", { 1, 0, 1, 0 }, 1e300, 5, std::nullopt }),
        [](const testing::TestParamInfo<PoleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
