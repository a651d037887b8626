// The parameter sweep of the properties tab: slider bounds, slider steps, the range check and the update.

#include "commands/slider_step_command.h"
#include "commands/sweep.h"
#include "commands/sweep_transfer_command.h"
#include "commands/sweep_update_command.h"
#include "commands/tick_command.h"
#include "model/domain_rules.h"
#include "outcome_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using F = FunctionFamily;
    using P = SweepParameter;

    using namespace testing_support;

    // ---- slider bound -----------------------------------------------------------------------------------

    struct BoundCase {
        // Each case gives sliderBound a family with its a, b, c and d, and the bound it must
        // return; for most families the sliders then run from -bound to bound, as the transfer
        // tests show with -16..16 for a bound of 16.
        const char* name;
        F family;
        FunctionParams params;
        int bound;
    };

    class SliderBoundTest : public testing::TestWithParam<BoundCase> { };

    // Worked from the cases: the bound is twice the largest magnitude among the family's
    // parameters, so {3, -8, 1} gives 2·8 = 16 and {-30, 0, 0} gives 60. A doubled value of 6 is
    // raised to 20, while 14 stays. d counts only for the linear fractional family (40 gives 80
    // there, nothing for the quadratic). Exponential and logarithm bases count in tenths with a
    // floor of 60: 5 is 50 tenths, so 100, while 0,5 and 2 stay at 60. NaN gives the fallback 20.
    TEST_P(SliderBoundTest, CoversEveryParameter)
    {
        const BoundCase& c = GetParam();
        EXPECT_EQ(sliderBound(c.family, c.params), c.bound);
    }

    INSTANTIATE_TEST_SUITE_P(Families, SliderBoundTest,
        testing::Values(BoundCase { "BRaisesTheBound", F::Quadratic, { 3, -8, 1, 0 }, 16 },
            BoundCase { "SmallBoundBecomes20", F::Quadratic, { 1, 2, 3, 0 }, 20 },
            BoundCase { "TwiceA", F::Quadratic, { 7, 2, 3, 0 }, 14 },
            BoundCase { "CRaisesTheBound", F::Linear, { 2, 5, 30, 0 }, 60 },
            // A negative a still needs room for itself.
            BoundCase { "NegativeA", F::Quadratic, { -30, 0, 0, 0 }, 60 },
            BoundCase { "LargeB", F::Quadratic, { 1, 999, 0, 0 }, 1998 },
            BoundCase { "LinearFractionalD", F::LinearFractional, { 1, 2, 3, 40 }, 80 },
            BoundCase { "DIgnoredElsewhere", F::Quadratic, { 1, 2, 3, 40 }, 20 },
            BoundCase { "ExponentialTenthsAtLeast60", F::Exponential, { 0.5f, 0, 0, 0 }, 60 },
            BoundCase { "ExponentialLargeBase", F::Exponential, { 5, 0, 0, 0 }, 100 },
            BoundCase { "LogarithmAtLeast60", F::Logarithmic, { 2, 0, 0, 0 }, 60 },
            BoundCase { "NotANumber", F::Power, { std::numeric_limits<float>::quiet_NaN(), 0, 0, 0 }, 20 }),
        [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

    // ---- TransferSettings -------------------------------------------------------------------------------

    TEST(TransferSettings, QuadraticCopiesValuesAndSetsSymmetricSliders)
    {
        // The input fills the texts and their parsed params the way the parameters tab holds them;
        // the plan copies the texts to the sweep value boxes and starts each used slider at its
        // parameter.
        SweepTransferInput input;
        input.family = F::Quadratic;
        input.textA = "3";
        input.textB = "-8";
        input.textC = "1";
        input.params = { 3, -8, 1, 0 };
        input.propertiesDomain.minText = "0";
        input.propertiesDomain.maxText = "6";
        const SweepTransferPlan plan = planSweepTransfer(input);
        EXPECT_EQ(plan.outcome.boxTexts,
            (std::vector<BoxText> {
                { WindowBox::SweepValueA, "3" }, { WindowBox::SweepValueB, "-8" }, { WindowBox::SweepValueC, "1" } }));
        // 2·|-8| = 16, by the bound rule above.
        EXPECT_EQ(plan.bound, 16);
        EXPECT_EQ(plan.sliders[0], (SliderSetting { -16, 16, 3 }));
        EXPECT_EQ(plan.sliders[1], (SliderSetting { -16, 16, -8 }));
        EXPECT_EQ(plan.sliders[2], (SliderSetting { -16, 16, 1 }));
        // The quadratic has no d row, so the fourth slider setting is left empty.
        EXPECT_FALSE(plan.sliders[3]);
        // The quadratic asks for a restricted-range check from a, b, c and the properties-tab
        // domain texts even with no tick set; the exponential case below gets no request.
        EXPECT_EQ(plan.restrictedRange, (RestrictedRangeRequest { 3, -8, 1, "0", "6" }));
        EXPECT_FALSE(plan.tickProperties);
        // With the parameters domain unticked the caption is "IR"; a ticked one shows "<min ;
        // max>".
        EXPECT_EQ(plan.domainInfo, "IR");
    }

    TEST(TransferSettings, ExponentialSliderCountsTenths)
    {
        // Exponential sliders count tenths: a = 0,5 sits at 5 on a slider running 1..60, so the
        // base can never be slid to 0 or below, while the b slider keeps the symmetric -60..60. 60
        // is the bound rule's floor for this family.
        SweepTransferInput input;
        input.family = F::Exponential;
        input.textA = "0,5";
        input.params = { 0.5f, 0, 0, 0 };
        const SweepTransferPlan plan = planSweepTransfer(input);
        EXPECT_EQ(plan.bound, 60);
        EXPECT_EQ(plan.sliders[0], (SliderSetting { 1, 60, 5 }));
        EXPECT_EQ(plan.sliders[1], (SliderSetting { -60, 60, 0 }));
        EXPECT_EQ(boxText(plan.outcome, WindowBox::SweepValueA), "0,5");
        // Without chkDF the properties-tab domain boxes go back to the design ends.
        EXPECT_EQ(boxText(plan.outcome, WindowBox::PropertiesDomainMin), "-10");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::PropertiesDomainMax), "10");
        EXPECT_FALSE(plan.restrictedRange);
        EXPECT_EQ(plan.domainInfo, "IR");
    }

    TEST(TransferSettings, TinyBaseKeepsTheSliderInRange)
    {
        // 0,04 is 0.4 tenths, which would round to 0, below the slider's minimum of 1; the plan
        // holds the position at 1 so the slider stays inside its range.
        SweepTransferInput input;
        input.family = F::Logarithmic;
        input.textA = "0,04";
        input.params = { 0.04f, 0, 0, 0 };
        EXPECT_EQ(planSweepTransfer(input).sliders[0], (SliderSetting { 1, 60, 1 }));
    }

    TEST(TransferSettings, TickedDomainIsCopiedAndCaptioned)
    {
        // A ticked parameters domain is copied to the properties boxes with its comma kept, ticks
        // the properties restriction to match, and captions the domain from the two texts as
        // "<-1,5 ; 3>".
        SweepTransferInput input;
        input.family = F::Power;
        input.textA = "2";
        input.params = { 2, 0, 0, 0 };
        input.parametersDomain.ticked = true;
        input.parametersDomain.minText = "-1,5";
        input.parametersDomain.maxText = "3";
        const SweepTransferPlan plan = planSweepTransfer(input);
        EXPECT_TRUE(plan.tickProperties);
        EXPECT_EQ(plan.domainInfo, "<-1,5 ; 3>");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::PropertiesDomainMin), "-1,5");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::PropertiesDomainMax), "3");
    }

    TEST(TransferSettings, LinearFractionalHasTheDRow)
    {
        // Only the linear fractional family fills the fourth row: |-25| doubles to 50, and the d
        // slider runs -50..50 starting at -25.
        SweepTransferInput input;
        input.family = F::LinearFractional;
        input.textA = "1";
        input.textB = "2";
        input.textC = "3";
        input.textD = "-25";
        input.params = { 1, 2, 3, -25 };
        const SweepTransferPlan plan = planSweepTransfer(input);
        EXPECT_EQ(plan.bound, 50);
        EXPECT_EQ(boxText(plan.outcome, WindowBox::SweepValueD), "-25");
        EXPECT_EQ(plan.sliders[3], (SliderSetting { -50, 50, -25 }));
    }

    TEST(TransferSettings, LeadingNumberReadingAndRoundedPositions)
    {
        // Box texts come from the leading number of each text: "3abc" shows as "3", "2.5" is
        // written back with a comma as "2,5", and an empty c shows "0". The slider position for
        // 2.5 is 2, not 3.
        SweepTransferInput input;
        input.family = F::Linear;
        input.textA = "2.5";
        input.textB = "3abc";
        input.params = { 2.5f, 3, 0, 0 };
        const SweepTransferPlan plan = planSweepTransfer(input);
        EXPECT_EQ(boxText(plan.outcome, WindowBox::SweepValueA), "2,5");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::SweepValueB), "3");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::SweepValueC), "0");
        // Ties go to the even neighbour.
        EXPECT_EQ(plan.sliders[0]->value, 2);
    }

    // ---- CompareValues ----------------------------------------------------------------------------------

    struct CompareCase {
        const char* name;
        float min;
        float max;
        bool inOrder;
    };

    class CompareValuesTest : public testing::TestWithParam<CompareCase> { };

    // CompareValues returns no message exactly when min is strictly below max, and otherwise a
    // fixed two-line information box with an OK button under the main window caption. The Equal
    // case shows that equal ends are refused, and NaN is refused because every comparison with NaN
    // is false.
    TEST_P(CompareValuesTest, AcceptsOnlyAnAscendingRange)
    {
        const CompareCase& c = GetParam();
        const std::optional<Message> message = CompareValues(c.min, c.max);
        ASSERT_EQ(!message, c.inOrder);
        if (message) {
            EXPECT_EQ(message->text, "Zadali jste neplatnou hodnotu\r\nZkontrolujte prosím své zadání.");
            EXPECT_EQ(message->title, kMainWindowCaption);
            EXPECT_EQ(message->icon, MessageIcon::Information);
            EXPECT_EQ(message->buttons, MessageButtons::Ok);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Ranges, CompareValuesTest,
        testing::Values(CompareCase { "Ascending", -10, 10, true }, CompareCase { "Equal", 5, 5, false },
            CompareCase { "Descending", 3, -3, false },
            CompareCase { "NotANumber", std::numeric_limits<float>::quiet_NaN(), 1, false }),
        [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

    // ---- slider steps -----------------------------------------------------------------------------------

    SliderStepInput step(
        F family, P slider, int value, const char* a, const char* b = "0", const char* c = "0", const char* d = "0")
    {
        // b, c and d default to "0", so cases for one-parameter families give only a.
        SliderStepInput input;
        input.family = family;
        input.slider = slider;
        input.value = value;
        input.textA = a;
        input.textB = b;
        input.textC = c;
        input.textD = d;
        return input;
    }

    /// What a step comes to in the window.
    enum class Step { Ignore, SetSlider, Refuse, Draw };

    // Reads a plan as the window would act on it. The order of the checks matters: a plan that
    // only moves the slider back is not accepted, so testing accepted first would misread it as an
    // ignore or a refusal; an unaccepted plan that writes no box and shows no message is a silent
    // ignore, anything else a refusal.
    Step stepOf(const SliderStepPlan& plan)
    {
        if (plan.setSliderValue)
            return Step::SetSlider;
        if (plan.outcome.accepted)
            return Step::Draw;
        return plan.outcome.boxTexts.empty() && plan.outcome.messages.empty() ? Step::Ignore : Step::Refuse;
    }

    // valueText is the text the step writes into its slider's value box, nullopt where none is
    // written; params matter only for Draw cases and are left empty in the others.
    struct StepCase {
        const char* name;
        SliderStepInput input;
        Step step;
        std::optional<std::string> valueText;
        FunctionParams params;
    };

    class SliderStepTest : public testing::TestWithParam<StepCase> { };

    TEST_P(SliderStepTest, TestsTheValueThenDraws)
    {
        const StepCase& c = GetParam();
        const SliderStepPlan plan = planSliderStep(c.input);
        EXPECT_EQ(stepOf(plan), c.step);
        EXPECT_EQ(boxText(plan.outcome, sweepValueBox(c.input.slider)), c.valueText);
        // Refused, ignored and slider-reset steps carry no parameters worth checking.
        if (c.step != Step::Draw)
            return;
        EXPECT_EQ(plan.params.a, c.params.a);
        EXPECT_EQ(plan.params.b, c.params.b);
        EXPECT_EQ(plan.params.c, c.params.c);
        EXPECT_EQ(plan.params.d, c.params.d);
        // The sweep shows the properties of the unrestricted function before the plot.
        EXPECT_FALSE(plan.properties.ownDomain);
        EXPECT_EQ(plan.properties.dfMin, 0);
        EXPECT_EQ(plan.properties.dfMax, 0);
        EXPECT_FALSE(plan.properties.afterDrawing);
    }

    // Exponential and logarithm positions are tenths: 5 gives a = 0,5 and 25 gives 2,5, while 10
    // would be base 1 and is ignored. In these cases a step is ignored with nothing written for a
    // quadratic a of 0, a root index of 0 or below, a logarithm base below 0, or c = 0 for the
    // linear fractional. The fractional draw uses d = 3: a·d = 2·3 = 6 differs from b·c = 4·1 = 4.
    // The quadratic C case shows the step replacing its own value while the others come from the
    // texts.
    INSTANTIATE_TEST_SUITE_P(Families, SliderStepTest,
        testing::Values(
            // Dragging the quadratic A slider through 0 leaves the graph at the last non-zero value.
            StepCase {
                "QuadraticAZeroIgnored", step(F::Quadratic, P::A, 0, "1", "2", "3"), Step::Ignore, std::nullopt, {} },
            StepCase {
                "QuadraticANegative", step(F::Quadratic, P::A, -1, "1", "2", "3"), Step::Draw, "-1", { -1, 2, 3, 0 } },
            StepCase { "QuadraticCReplacesItsBox", step(F::Quadratic, P::C, 7, "2", "-4", "3"), Step::Draw, "7",
                { 2, -4, 7, 0 } },
            // A value box typed to 0 makes every step of another slider pointless.
            StepCase {
                "QuadraticBWithZeroA", step(F::Quadratic, P::B, 4, "0", "2", "3"), Step::Ignore, std::nullopt, {} },
            StepCase { "LinearAZeroDraws", step(F::Linear, P::A, 0, "1", "2"), Step::Draw, "0", { 0, 2, 0, 0 } },
            StepCase { "ExponentialTenths", step(F::Exponential, P::A, 5, "2"), Step::Draw, "0,5", { 0.5f, 0, 0, 0 } },
            StepCase { "ExponentialOneIgnored", step(F::Exponential, P::A, 10, "0,5"), Step::Ignore, std::nullopt, {} },
            StepCase { "ExponentialZeroGoesBackToOne", step(F::Exponential, P::A, 0, "0,5"), Step::SetSlider,
                std::nullopt, {} },
            StepCase {
                "LogarithmNegativeIgnored", step(F::Logarithmic, P::A, -3, "0,5"), Step::Ignore, std::nullopt, {} },
            StepCase { "LogarithmLarge", step(F::Logarithmic, P::A, 25, "0,5"), Step::Draw, "2,5", { 2.5f, 0, 0, 0 } },
            StepCase { "PowerA", step(F::Power, P::A, -3, "2"), Step::Draw, "-3", { -3, 0, 0, 0 } },
            StepCase { "RootZeroIgnored", step(F::Root, P::A, 0, "2"), Step::Ignore, std::nullopt, {} },
            StepCase { "RootNegativeIgnored", step(F::Root, P::A, -2, "2"), Step::Ignore, std::nullopt, {} },
            // a·d = b·c: 2·2 = 4·1.
            StepCase { "LinearFractionalDegenerate", step(F::LinearFractional, P::D, 2, "2", "4", "1", "5"),
                Step::Ignore, std::nullopt, {} },
            StepCase { "LinearFractionalCZero", step(F::LinearFractional, P::C, 0, "2", "4", "1", "5"), Step::Ignore,
                std::nullopt, {} },
            StepCase { "LinearFractionalDraws", step(F::LinearFractional, P::D, 3, "2", "4", "1", "5"), Step::Draw, "3",
                { 2, 4, 1, 3 } }),
        [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

    // An exponential base of 0 tenths is pulled back to position 1, the lowest the transfer gives
    // this slider, instead of being drawn.
    TEST(SliderStep, ExponentialZeroSetsTheSliderToOne)
    {
        const SliderStepPlan plan = planSliderStep(step(F::Exponential, P::A, 0, "0,5"));
        EXPECT_EQ(plan.setSliderValue, 1);
    }

    // fast lists the sliders that step coarsely while dragged; fastSlider must be false for the
    // others.
    struct FastCase {
        const char* name;
        F family;
        std::vector<P> fast;
    };

    class FastSliderTest : public testing::TestWithParam<FastCase> { };

    // First fastSlider must be true for exactly the listed sliders. Then a dragging step on the
    // first listed slider, or on A when none is listed, must come out fast only when the list is
    // not empty, and the same step after release must not be fast, so the coarse step lasts only
    // while the slider moves.
    TEST_P(FastSliderTest, CoarseStepOnlyWhileDraggingTheseSliders)
    {
        const FastCase& c = GetParam();
        for (P slider : { P::A, P::B, P::C, P::D }) {
            const bool expected = std::find(c.fast.begin(), c.fast.end(), slider) != c.fast.end();
            EXPECT_EQ(fastSlider(c.family, slider), expected) << static_cast<int>(slider);
        }
        const P first = c.fast.empty() ? P::A : c.fast.front();
        SliderStepInput input = step(c.family, first, 3, "2", "1", "1", "5");
        input.dragging = true;
        EXPECT_EQ(planSliderStep(input).fast, !c.fast.empty());
        input.dragging = false;
        EXPECT_FALSE(planSliderStep(input).fast);
    }

    // The quadratic has no fast slider at all; C is fast for every other family.
    INSTANTIATE_TEST_SUITE_P(Families, FastSliderTest,
        testing::Values(FastCase { "Linear", F::Linear, { P::A, P::B, P::C } },
            FastCase { "Quadratic", F::Quadratic, {} }, FastCase { "Power", F::Power, { P::C } },
            FastCase { "Exponential", F::Exponential, { P::A, P::C } },
            FastCase { "Logarithm", F::Logarithmic, { P::C } }, FastCase { "Root", F::Root, { P::C } },
            FastCase { "LinearFractional", F::LinearFractional, { P::C, P::D } }),
        [](const testing::TestParamInfo<FastCase>& info) { return std::string(info.param.name); });

    // The scale level comes from the same check as without a restriction: b = -40 gives level 2
    // here and in the unrestricted QuadraticCheckScale update case. The ticked domain 0..6 is
    // kept, and the range request carries the new b of -40, not the -4 still in the box.
    TEST(SliderStep, LevelIsCheckScaleAlsoWithARestriction)
    {
        SliderStepInput input = step(F::Quadratic, P::B, -40, "1", "-4", "3");
        input.domain.ticked = true;
        input.domain.minText = "0";
        input.domain.maxText = "6";
        const SliderStepPlan plan = planSliderStep(input);
        ASSERT_EQ(stepOf(plan), Step::Draw);
        EXPECT_EQ(plan.scaleLevel, 2);
        EXPECT_TRUE(plan.domain.ownDomainActive);
        EXPECT_EQ(plan.domain.max, 6);
        // The restricted range follows the new slider value.
        EXPECT_EQ(plan.domainCheck.restrictedRange, (RestrictedRangeRequest { 1, -40, 3, "0", "6" }));
        EXPECT_EQ(plan.unitsAcross, 20);
    }

    // Without a restriction the domain follows the level: c = 150 gives level 3 and a domain end
    // of 1000, matching the update cases where levels 1, 2 and 3 give ends of 10, 100 and 1000.
    TEST(SliderStep, UnrestrictedDomainFollowsTheLevel)
    {
        const SliderStepPlan plan = planSliderStep(step(F::Quadratic, P::C, 150, "1", "2", "3"));
        ASSERT_EQ(stepOf(plan), Step::Draw);
        EXPECT_EQ(plan.scaleLevel, 3);
        EXPECT_FALSE(plan.domain.ownDomainActive);
        EXPECT_EQ(plan.domain.max, 1000);
        EXPECT_FALSE(plan.domainCheck.restricted);
    }

    TEST(SliderStep, RootNegativeMinimumRefusesWithoutDrawing)
    {
        // A root index step with a negative domain minimum is refused with the root's domain
        // message, and the focus goes to the properties-tab minimum, where the -1 sits.
        SliderStepInput input = step(F::Root, P::A, 3, "2");
        input.domain.ticked = true;
        input.domain.minText = "-1";
        input.domain.maxText = "4";
        const SliderStepPlan plan = planSliderStep(input);
        EXPECT_EQ(stepOf(plan), Step::Refuse);
        ASSERT_TRUE(message(plan.outcome));
        EXPECT_EQ(message(plan.outcome)->text, rootDomainMessage().text);
        EXPECT_EQ(plan.outcome.focus, WindowBox::PropertiesDomainMin);
        // The value box shows the step although nothing is drawn.
        EXPECT_EQ(plan.outcome.boxTexts, (std::vector<BoxText> { { WindowBox::SweepValueA, "3" } }));
        EXPECT_EQ(plan.unitsAcross, 4);
    }

    // ---- the update command -----------------------------------------------------------------------------

    SweepUpdateInput update(F family, const char* a, const char* b = "0", const char* c = "0", const char* d = "0")
    {
        // Builds an update input with the four value texts, unused rows as "0", and every slider
        // at -20..20 on 0. values holds four entries, so kSweepRowCount must not exceed 4 for the
        // loop to stay inside the array.
        SweepUpdateInput input;
        input.family = family;
        const char* values[] = { a, b, c, d };
        for (std::size_t i = 0; i < kSweepRowCount; ++i) {
            input.rows[i].valueText = values[i];
            input.rows[i].slider = SliderSetting { -20, 20, 0 };
        }
        return input;
    }

    TEST(UpdateGraf, RangeInWrongOrderUnticksTheRowAndGoesOn)
    {
        // Equal ends are not a range, yet the update does not stop: the CompareValues message is
        // shown, row A is unticked with its range boxes back at -10 and 10 and no slider range,
        // and the update goes on, positioning the slider at a = 2.
        SweepUpdateInput input = update(F::Quadratic, "2", "1", "1");
        input.rows[0].ticked = true;
        input.rows[0].minText = "5";
        input.rows[0].maxText = "5";
        const SweepUpdatePlan plan = planSweepUpdate(input);
        EXPECT_EQ(plan.outcome.accepted, true);
        ASSERT_EQ(plan.outcome.messages.size(), 1U);
        EXPECT_EQ(plan.outcome.messages[0].text, CompareValues(5, 5)->text);
        EXPECT_TRUE(plan.untickRows[0]);
        EXPECT_FALSE(plan.sliderRanges[0]);
        EXPECT_EQ(boxText(plan.corrections, WindowBox::SweepMinA), "-10");
        EXPECT_EQ(boxText(plan.corrections, WindowBox::SweepMaxA), "10");
        EXPECT_EQ(plan.sliderValues[0], 2);
    }

    TEST(UpdateGraf, TickedRangeBecomesTheSliderBoundsAndHoldsTheValue)
    {
        // With a ticked range -5..8 the slider range becomes those bounds and a = 15 is held to 8:
        // the value box is corrected to "8" and the drawn a is 8, while sliderValues keeps the
        // typed 15 and no message is shown.
        SweepUpdateInput input = update(F::Quadratic, "15", "1", "1");
        input.rows[0].ticked = true;
        input.rows[0].minText = "-5";
        input.rows[0].maxText = "8";
        const SweepUpdatePlan plan = planSweepUpdate(input);
        ASSERT_EQ(plan.outcome.accepted, true);
        EXPECT_EQ(plan.sliderValues[0], 15);
        EXPECT_EQ(plan.sliderRanges[0], (SliderSetting { -5, 8, 8 }));
        EXPECT_EQ(boxText(plan.corrections, WindowBox::SweepValueA), "8");
        EXPECT_EQ(plan.params.a, 8);
        EXPECT_TRUE(plan.outcome.messages.empty());
    }

    TEST(UpdateGraf, ExponentialValueGoesToTheSliderInTenths)
    {
        // Exponential values pass to the slider in tenths: 0,5 becomes 5, inside the range 1..30,
        // so nothing needs correcting and the value box gets no write.
        SweepUpdateInput input = update(F::Exponential, "0,5");
        input.rows[0].ticked = true;
        input.rows[0].slider = SliderSetting { 1, 60, 20 };
        input.rows[0].minText = "1";
        input.rows[0].maxText = "30";
        const SweepUpdatePlan plan = planSweepUpdate(input);
        ASSERT_EQ(plan.outcome.accepted, true);
        EXPECT_EQ(plan.sliderValues[0], 5);
        EXPECT_EQ(plan.sliderRanges[0], (SliderSetting { 1, 30, 5 }));
        EXPECT_FALSE(boxText(plan.corrections, WindowBox::SweepValueA));
        EXPECT_EQ(plan.params.a, 0.5f);
    }

    // focus is the box the cursor is put into after the message, nullopt where the plan moves no
    // focus.
    struct UpdateRefusalCase {
        const char* name;
        SweepUpdateInput input;
        const char* line;
        std::optional<WindowBox> focus;
    };

    // withRange and withDomain take the input by value and return the changed copy, so each case
    // is built in one nested expression.
    SweepUpdateInput withRange(SweepUpdateInput input, std::size_t row, const char* min, const char* max)
    {
        input.rows[row].minText = min;
        input.rows[row].maxText = max;
        return input;
    }

    SweepUpdateInput withDomain(SweepUpdateInput input, bool ticked, const char* min, const char* max)
    {
        input.domain.ticked = ticked;
        input.domain.minText = min;
        input.domain.maxText = max;
        return input;
    }

    class UpdateRefusalTest : public testing::TestWithParam<UpdateRefusalCase> { };

    TEST_P(UpdateRefusalTest, StopsWithTheMessage)
    {
        // The last message is taken, so any messages put out before the refusal do not affect the
        // check.
        const UpdateRefusalCase& c = GetParam();
        const SweepUpdatePlan plan = planSweepUpdate(c.input);
        EXPECT_EQ(plan.outcome.accepted, false);
        ASSERT_FALSE(plan.outcome.messages.empty());
        EXPECT_EQ(firstLine(plan.outcome.messages.back()), c.line);
        EXPECT_EQ(plan.outcome.focus, c.focus);
    }

    // The focus goes to the properties-tab minimum only for ticked domain boxes here: the ticked
    // "--1", the root's -1 and the linear "n". Range rows, the unticked linear domain box, the
    // parameter rules and the power refusal at 0 move no focus. The too long row fails on a
    // maximum of 1000.
    INSTANTIATE_TEST_SUITE_P(Checks, UpdateRefusalTest,
        testing::Values(
            // Every range box is checked, ticked or not.
            UpdateRefusalCase { "DecimalRange", withRange(update(F::Quadratic, "1"), 1, "2,5", "10"),
                "Číslo nemůže obsahovat žádná desetinná místa", std::nullopt },
            UpdateRefusalCase { "TooLongRange", withRange(update(F::Quadratic, "1"), 2, "-10", "1000"),
                "Příliš velké číslo na vykreslení grafu", std::nullopt },
            UpdateRefusalCase { "LinearFractionalDRange",
                withRange(update(F::LinearFractional, "1", "2", "3", "4"), 3, "-", "10"),
                "Číslo nemůže obsahovat jen znaménko", std::nullopt },
            // The linear window checks its domain boxes even without a restriction.
            UpdateRefusalCase { "LinearUntickedDomainBox", withDomain(update(F::Linear, "1"), false, "1,2,3", "10"),
                "Číslo nemůže obsahovat více jak jednu desetinou čárku", std::nullopt },
            UpdateRefusalCase { "QuadraticTickedDomainBox", withDomain(update(F::Quadratic, "1"), true, "--1", "10"),
                "Číslo nemůže obsahovat více jak jedno znaménko", WindowBox::PropertiesDomainMin },
            UpdateRefusalCase { "QuadraticTypedZeroA", update(F::Quadratic, "0", "1", "1"),
                "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.", std::nullopt },
            UpdateRefusalCase {
                "RootTypedZeroIndex", update(F::Root, "0"), "Odmocnitel musí být přirozené číslo.", std::nullopt },
            UpdateRefusalCase { "RootNegativeMinimum", withDomain(update(F::Root, "2"), true, "-1", "4"),
                "Odmocninná funkce může mít definiční obor pouze", WindowBox::PropertiesDomainMin },
            UpdateRefusalCase { "LinearPlusInfinityMinimum", withDomain(update(F::Linear, "1"), true, "n", "4"),
                "Nelze zadat '+ nekonečno' jako minimum Df oboru.", WindowBox::PropertiesDomainMin },
            UpdateRefusalCase { "PowerValuesBeyondTheShownNumbers",
                withDomain(update(F::Power, "-10"), true, "0,0001", "1"),
                "Hodnota funkce v Definičním oboru je příliš velká pro zobrazení.", std::nullopt },
            // As on the parameters tab: y = x^-1 has no value at 0.
            UpdateRefusalCase { "NegativePowerZeroMinimum", withDomain(update(F::Power, "-1"), true, "0", "4"),
                "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0.", std::nullopt }),
        [](const testing::TestParamInfo<UpdateRefusalCase>& info) { return std::string(info.param.name); });

    // resetMin is the properties-tab minimum the refusal writes back, the family's design start;
    // the maximum goes back to 10 for every family in the cases.
    struct InvalidUpdateCase {
        const char* name;
        F family;
        const char* a;
        const char* min;
        const char* max;
        const char* resetMin;
    };

    class UpdateInvalidIntervalTest : public testing::TestWithParam<InvalidUpdateCase> { };

    TEST_P(UpdateInvalidIntervalTest, ResetsTheBoxesAndStops)
    {
        // Each case has a ticked domain whose minimum is not below its maximum. The refusal puts
        // out only the invalid-interval message, resets both boxes, leaves the untick to the
        // restriction's click and makes no domain check.
        const InvalidUpdateCase& c = GetParam();
        const SweepUpdatePlan plan
            = planSweepUpdate(withDomain(update(c.family, c.a, "1", "1", "1"), true, c.min, c.max));
        EXPECT_EQ(plan.outcome.accepted, false);
        ASSERT_EQ(plan.outcome.messages.size(), 1U);
        EXPECT_EQ(plan.outcome.messages[0].text, invalidIntervalMessage().text);
        EXPECT_EQ(boxText(plan.corrections, WindowBox::PropertiesDomainMin), c.resetMin);
        EXPECT_EQ(boxText(plan.corrections, WindowBox::PropertiesDomainMax), "10");
        // The refusal leaves the unrestricted graph to the restriction's click.
        EXPECT_EQ(plan.outcome.untickPropertiesDomain, Untick::ByClick);
        EXPECT_FALSE(plan.domainCheck);
    }

    // Equal ends count as invalid: Linear 3..3 and the fractional 7..7. The design minimum is -10
    // except for the logarithm, 0,001, and the root, 0.
    INSTANTIATE_TEST_SUITE_P(Families, UpdateInvalidIntervalTest,
        testing::Values(InvalidUpdateCase { "Quadratic", F::Quadratic, "1", "5", "1", "-10" },
            InvalidUpdateCase { "Linear", F::Linear, "1", "3", "3", "-10" },
            InvalidUpdateCase { "Power", F::Power, "2", "4", "-4", "-10" },
            InvalidUpdateCase { "Exponential", F::Exponential, "2", "1", "0,5", "-10" },
            InvalidUpdateCase { "Logarithm", F::Logarithmic, "2", "5", "1", "0,001" },
            InvalidUpdateCase { "Root", F::Root, "2", "5", "1", "0" },
            InvalidUpdateCase { "LinearFractional", F::LinearFractional, "2", "7", "7", "-10" }),
        [](const testing::TestParamInfo<InvalidUpdateCase>& info) { return std::string(info.param.name); });

    // level is expected both as the computed and as the shown level; the remaining fields describe
    // the properties request: whether it uses the own domain, whether it comes after drawing, and
    // its Df ends.
    struct LevelCase {
        const char* name;
        SweepUpdateInput input;
        int level;
        bool ownDomain;
        bool propertiesRestricted;
        bool propertiesAfterDrawing;
        float dfMin;
        float dfMax;
    };

    class UpdateLevelTest : public testing::TestWithParam<LevelCase> { };

    TEST_P(UpdateLevelTest, FamilyLevelAndPropertiesOrder)
    {
        // An accepted update always carries a domain check whose restricted flag matches whether
        // the own domain is active, and its menus are those graphMenuAfterDraw gives for the same
        // level.
        const LevelCase& c = GetParam();
        const SweepUpdatePlan plan = planSweepUpdate(c.input);
        ASSERT_EQ(plan.outcome.accepted, true);
        EXPECT_EQ(plan.scaleLevel, c.level);
        EXPECT_EQ(plan.shownScaleLevel, c.level);
        EXPECT_EQ(plan.menus, graphMenuAfterDraw(c.level));
        EXPECT_EQ(plan.domain.ownDomainActive, c.ownDomain);
        EXPECT_EQ(plan.properties.ownDomain, c.propertiesRestricted);
        EXPECT_EQ(plan.properties.afterDrawing, c.propertiesAfterDrawing);
        EXPECT_EQ(plan.properties.dfMin, c.dfMin);
        EXPECT_EQ(plan.properties.dfMax, c.dfMax);
        ASSERT_TRUE(plan.domainCheck);
        EXPECT_EQ(plan.domainCheck->restricted, c.ownDomain);
    }

    // By family: quadratic requests stay unrestricted with Df 0..0 before the plot; linear and
    // fractional ones come before the plot too, while power, exponential, logarithm and root come
    // after drawing. QuadraticHundred: x² - 1 at -11 is 120, three digits, so level 3.
    // LinearDigitsOfB: 50x - 120 without a restriction goes to level 3 with Df -1000..1000. The
    // unrestricted root is level 1 with -10..10, and the fractional asymptote case level 2 with
    // -100..100.
    INSTANTIATE_TEST_SUITE_P(Families, UpdateLevelTest,
        testing::Values(
            // y(4) = 16: level 2; the quadratic shows the unrestricted properties before the plot.
            LevelCase { "QuadraticValueAtLargerEnd", withDomain(update(F::Quadratic, "1"), true, "-3", "4"), 2, true,
                false, false, 0, 0 },
            LevelCase { "QuadraticHundred", withDomain(update(F::Quadratic, "1", "0", "-1"), true, "-11", "4"), 3, true,
                false, false, 0, 0 },
            LevelCase { "QuadraticCheckScale", update(F::Quadratic, "1", "-40", "3"), 2, false, false, false, 0, 0 },
            // trunc(2·4 - 1) = 7: one digit.
            LevelCase { "LinearValueAtLargerEnd", withDomain(update(F::Linear, "2", "-1"), true, "-1", "4"), 1, true,
                true, false, -1, 4 },
            LevelCase { "LinearDigitsOfB", update(F::Linear, "50", "-120"), 3, false, false, false, -1000, 1000 },
            // The open end reads 0, so x = 3: trunc(3 - 5) has one digit, and the open end is level 1's -10.
            LevelCase { "LinearOpenBelow", withDomain(update(F::Linear, "1", "-5"), true, "-n", "3"), 1, true, true,
                false, -10, 3 },
            LevelCase { "LinearOpenAbove", withDomain(update(F::Linear, "2", "-1"), true, "0", "n"), 1, true, true,
                false, 0, 10 },
            // 20·5 = 100 asks for level 3, and the open end goes with it.
            LevelCase { "LinearOpenEndFollowsTheLevel", withDomain(update(F::Linear, "20"), true, "-n", "5"), 3, true,
                true, false, -1000, 5 },
            // 2³ = 8 at the larger end 2: level 3; the fine families draw first.
            LevelCase {
                "PowerValueAtEnd", withDomain(update(F::Power, "3"), true, "1", "2"), 3, true, true, true, 1, 2 },
            LevelCase { "PowerSmall", withDomain(update(F::Power, "2"), true, "-1", "1"), 1, true, true, true, -1, 1 },
            LevelCase { "ExponentialValueAtEnd", withDomain(update(F::Exponential, "2"), true, "0", "2"), 2, true, true,
                true, 0, 2 },
            LevelCase { "LogarithmEndItself", withDomain(update(F::Logarithmic, "2"), true, "0,5", "4"), 2, true, true,
                true, 0.5f, 4 },
            LevelCase { "RootUnrestricted", update(F::Root, "2"), 1, false, false, true, -10, 10 },
            LevelCase { "LinearFractionalAsymptotes", update(F::LinearFractional, "1", "2", "1", "-10"), 2, false,
                false, false, -100, 100 },
            LevelCase { "LinearFractionalRestricted",
                withDomain(update(F::LinearFractional, "3", "2", "1", "-10"), true, "-20", "5"), 2, true, true, false,
                -20, 5 }),
        [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

    TEST(UpdateGraf, LinearFractionalEndOnThePoleIsRefused)
    {
        // c = 2, d = 4: the pole is at -2.
        const SweepUpdatePlan plan
            = planSweepUpdate(withDomain(update(F::LinearFractional, "1", "0", "2", "4"), true, "-2", "5"));
        // The pole sits on the minimum, so the message is poleEndMessage(true); the properties
        // boxes reset to -10..10, the properties tick is left to its click, and the parameters
        // tick is cleared quietly.
        EXPECT_EQ(plan.outcome.accepted, false);
        ASSERT_FALSE(plan.outcome.messages.empty());
        EXPECT_EQ(plan.outcome.messages.back().text, poleEndMessage(true).text);
        EXPECT_EQ(boxText(plan.corrections, WindowBox::PropertiesDomainMin), "-10");
        EXPECT_EQ(boxText(plan.corrections, WindowBox::PropertiesDomainMax), "10");
        EXPECT_EQ(plan.outcome.untickPropertiesDomain, Untick::ByClick);
        EXPECT_EQ(plan.outcome.untickParametersDomain, Untick::Quietly);
    }

    TEST(UpdateGraf, CloseEndsAreAnInterval)
    {
        // 2,6 and 2,9 round to the same whole number, yet they are an interval.
        const SweepUpdatePlan plan = planSweepUpdate(withDomain(update(F::Quadratic, "1"), true, "2,6", "2,9"));
        ASSERT_EQ(plan.outcome.accepted, true);
        EXPECT_TRUE(plan.outcome.messages.empty());
        EXPECT_EQ(plan.outcome.untickPropertiesDomain, Untick::No);
        EXPECT_TRUE(plan.domain.ownDomainActive);
        // The minimum is compared with the double 2.6 and the maximum with the float 2.9f, so
        // these exact equalities hold only at those two precisions.
        EXPECT_EQ(plan.domain.min.value, 2.6);
        EXPECT_EQ(plan.domain.max, 2.9f);
    }

    TEST(UpdateGraf, DomainBoxesGetTheirCommas)
    {
        // A typed "0.5" gets its comma in the corrected box, in the shown text and in the text the
        // range request carries.
        const SweepUpdatePlan plan = planSweepUpdate(withDomain(update(F::Quadratic, "1"), true, "0.5", "6"));
        ASSERT_EQ(plan.outcome.accepted, true);
        EXPECT_EQ(boxText(plan.corrections, WindowBox::PropertiesDomainMin), "0,5");
        EXPECT_EQ(plan.domain.min.shown, "0,5");
        ASSERT_TRUE(plan.domainCheck);
        ASSERT_TRUE(plan.domainCheck->restrictedRange);
        EXPECT_EQ(plan.domainCheck->restrictedRange->domainMinText, "0,5");
    }

    // ---- tick boxes -------------------------------------------------------------------------------------

    TEST(SweepTicks, UntickResetsTheRangeTickFocusesIt)
    {
        // Unticking row C disables it and writes its range back to -10 and 10 without moving the
        // focus; ticking enables it, writes nothing and puts the focus into its minimum box.
        const SweepRowTickPlan unticked = planSweepRowTick(P::C, false);
        EXPECT_FALSE(unticked.enableRow);
        EXPECT_EQ(unticked.outcome.boxTexts,
            (std::vector<BoxText> { { WindowBox::SweepMinC, "-10" }, { WindowBox::SweepMaxC, "10" } }));
        EXPECT_FALSE(unticked.outcome.focus);
        const SweepRowTickPlan ticked = planSweepRowTick(P::C, true);
        EXPECT_TRUE(ticked.enableRow);
        EXPECT_TRUE(ticked.outcome.boxTexts.empty());
        EXPECT_EQ(ticked.outcome.focus, WindowBox::SweepMinC);
    }

    // ownDomain is nullopt where the plan sets no own-domain flag; among the cases below only the
    // quadratic sets one, to the tick's state.
    struct ClickCase {
        const char* name;
        F family;
        bool ticked;
        bool tab2;
        std::optional<WindowBox> focus;
        std::vector<BoxText> boxTexts;
        bool treeClick;
        std::optional<bool> ownDomain;
    };

    class PropertiesDomainClickTest : public testing::TestWithParam<ClickCase> { };

    TEST_P(PropertiesDomainClickTest, PreparesTheBoxesThenUpdates)
    {
        // In every case ticking enables the boxes and selects the domain node while unticking does
        // neither, and the click leads to the sweep update, never to the draw command.
        const ClickCase& c = GetParam();
        const DomainTickPlan plan = planPropertiesDomainTick(c.family, c.ticked, c.tab2);
        EXPECT_EQ(plan.enableBoxes, c.ticked);
        EXPECT_EQ(plan.selectDomainNode, c.ticked);
        EXPECT_EQ(plan.outcome.focus, c.focus);
        EXPECT_EQ(plan.outcome.boxTexts, c.boxTexts);
        EXPECT_EQ(plan.runTreeClick, c.treeClick);
        EXPECT_EQ(plan.ownDomainActive, c.ownDomain);
        EXPECT_TRUE(plan.runSweepUpdate);
        EXPECT_FALSE(plan.runDrawCommand);
    }

    // The logarithm's ticked minimum starts at 0,001 and the root's at 0; the root case on tab 1
    // gets no focus, while the other ticked cases focus the properties minimum. Among these only
    // the exponential runs the tree click.
    INSTANTIATE_TEST_SUITE_P(Families, PropertiesDomainClickTest,
        testing::Values(
            ClickCase { "QuadraticTicked", F::Quadratic, true, false, WindowBox::PropertiesDomainMin, {}, false, true },
            ClickCase { "QuadraticUnticked", F::Quadratic, false, true, std::nullopt, {}, false, false },
            ClickCase { "LogarithmTicked", F::Logarithmic, true, true, WindowBox::PropertiesDomainMin,
                { { WindowBox::PropertiesDomainMin, "0,001" } }, false, std::nullopt },
            ClickCase { "RootTickedOnTab1", F::Root, true, false, std::nullopt,
                { { WindowBox::PropertiesDomainMin, "0" } }, false, std::nullopt },
            ClickCase { "ExponentialTicked", F::Exponential, true, true, WindowBox::PropertiesDomainMin, {}, true,
                std::nullopt },
            ClickCase { "LinearUnticked", F::Linear, false, true, std::nullopt, {}, false, std::nullopt }),
        [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

    TEST(ParametersDomainClick, FineFamiliesFollowWithTheOtherTick)
    {
        // Power and root carry the tick over to the properties tab in the same state, while the
        // quadratic sets no tick there. A ticked power domain focuses the parameters-tab minimum
        // and runs the draw command with the draw button not default; the exponential makes the
        // button default only while ticked, and the unticked linear one is default too.
        const DomainTickPlan power = planParametersDomainTick(F::Power, true);
        EXPECT_EQ(power.setPropertiesTick, true);
        EXPECT_EQ(power.outcome.focus, WindowBox::DomainMin);
        EXPECT_FALSE(power.drawButtonDefault);
        EXPECT_TRUE(power.runDrawCommand);
        EXPECT_EQ(planParametersDomainTick(F::Root, false).setPropertiesTick, false);
        EXPECT_FALSE(planParametersDomainTick(F::Quadratic, true).setPropertiesTick);
        EXPECT_TRUE(planParametersDomainTick(F::Exponential, true).drawButtonDefault);
        EXPECT_FALSE(planParametersDomainTick(F::Exponential, false).drawButtonDefault);
        EXPECT_TRUE(planParametersDomainTick(F::Linear, false).drawButtonDefault);
    }

} // namespace
} // namespace plotvik
