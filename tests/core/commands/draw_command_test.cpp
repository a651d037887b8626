/*
 * Tests the planning functions that turn the window's box texts and domain settings into plans.
 * planDraw, planDomainCheck and planZoom each take a plain input struct and return a plan: an
 * outcome (accepted or refused, messages, box rewrites, focus, untick mode) plus the level,
 * domain, parameters and after-steps to apply. Every test builds its input fresh through the
 * helpers below, so no state passes between cases. Parameterized suites hold the per-family
 * tables. The scale helpers graphMenuAfterDraw, CheckScale and digitCount are checked directly at
 * the end.
 */
#include "commands/domain_check_command.h"
#include "commands/draw_command.h"
#include "commands/zoom_command.h"
#include "outcome_support.h"
#include "refusal_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace plotvik {
namespace {

    using namespace testing_support;

    // Builds a draw input with the unnamed parameter boxes empty, the restriction unticked and the
    // domain boxes at "-10" and "10". That way a case only spells out the boxes it cares about.
    DrawInput drawInput(FunctionFamily family, std::string t1, std::string t2 = "", std::string t3 = "",
        std::string t4 = "", bool ticked = false, std::string min = "-10", std::string max = "10")
    {
        DrawInput input;
        input.family = family;
        input.textA = std::move(t1);
        input.textB = std::move(t2);
        input.textC = std::move(t3);
        input.textD = std::move(t4);
        input.domain.ticked = ticked;
        input.domain.minText = std::move(min);
        input.domain.maxText = std::move(max);
        return input;
    }

    /// A previous drawing that the refusals must leave alone.
    DomainState previousDomain()
    {
        // The ends -3 and 7 match no family's reset ends, so a plan that shows them can only have
        // carried them over from the input state.
        DomainState domain;
        domain.ownDomainActive = true;
        domain.min = DomainEnd { -3, "-3" };
        domain.max = 7;
        return domain;
    }

    using F = FunctionFamily;

    // Each parameter is one RefusalCase, shared with refusal_cases.h, so draw refusals and other
    // commands can run the same table.
    class DrawRefusalTest : public testing::TestWithParam<RefusalCase> { };

    TEST_P(DrawRefusalTest, RefusesWithTheFamilysMessage)
    {
        const RefusalCase& c = GetParam();
        // The case fields go to drawInput in order: family, the four parameter texts, ticked, then
        // the minimum and maximum texts.
        DrawInput input = drawInput(c.family, c.a, c.b, c.c, c.d, c.ticked, c.min, c.max);
        input.domain.state = previousDomain();
        const DrawPlan plan = planDraw(input);
        ASSERT_FALSE(plan.outcome.accepted);
        // Only the first line of the message is compared, so later lines of a longer text do not
        // affect these cases.
        const std::optional<Message> refusal = message(plan.outcome);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(firstLine(*refusal), c.line);
        EXPECT_EQ(refusal->title, c.title);
    }

    // The lambda names each instance after its case, so a failure prints that name; gtest needs
    // every name in a suite to be unique and made of letters, digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Shared, DrawRefusalTest, testing::ValuesIn(kSharedRefusals),
        [](const auto& info) { return std::string(info.param.name); });

    // Boxes the renderer's options cannot fill: an empty first box, texts that are no number and the boxes of
    // a restriction that is not ticked.
    INSTANTIATE_TEST_SUITE_P(WindowOnly, DrawRefusalTest,
        testing::Values(
            RefusalCase { "QuadraticEmptyA", F::Quadratic, "", "1", "", "", false, "-10", "10",
                "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.", "Kvadaratická funkce" },
            RefusalCase {
                "QuadraticSignInside", F::Quadratic, "1", "", "1-2", "", false, "-10", "10", kTooLarge, kApp },
            RefusalCase {
                "QuadraticDomainNotANumber", F::Quadratic, "1", "", "", "", true, "-,", "10", kNotNumber, kApp },
            // The linear window checks its domain boxes also without a restriction.
            RefusalCase { "LinearUntickedDomainChecked", F::Linear, "1", "", "", "", false, "1,5,5", "10",
                "Číslo nemůže obsahovat více jak jednu desetinou čárku", kApp },
            RefusalCase { "LinearNotANumber", F::Linear, "1", "", "", "", true, "n5", "10", kNotNumber, kApp }),
        [](const auto& info) { return std::string(info.param.name); });

    // With every parameter box empty, planDraw returns a refusal with no message, no box rewrite,
    // no untick and no d. This holds even though the ticked interval 5..1 is invalid, so the empty
    // check runs before the domain is read.
    TEST(DrawCommand, EmptyBoxesDoNothing)
    {
        const DrawPlan plan = planDraw(drawInput(F::Quadratic, "", "", "", "", true, "5", "1"));
        EXPECT_FALSE(plan.outcome.accepted);
        EXPECT_TRUE(plan.outcome.messages.empty());
        EXPECT_TRUE(plan.outcome.boxTexts.empty());
        EXPECT_EQ(plan.outcome.untickParametersDomain, Untick::No);
        EXPECT_FALSE(plan.paramD);
        // The linear-fractional window looks at the same three boxes.
        const DrawPlan fractional = planDraw(drawInput(F::LinearFractional, "", "", "", "5"));
        EXPECT_FALSE(fractional.outcome.accepted);
        EXPECT_TRUE(fractional.outcome.messages.empty());
    }

    // Refusals differ per family in what they rewrite, untick and focus. These checks pin down
    // each of those differences.
    TEST(DrawCommand, RefusalSideEffects)
    {
        // The logarithm goes back to its design minimum and an unrestricted graph.
        const DrawPlan logarithm = planDraw(drawInput(F::Logarithmic, "2", "", "", "", true, "-1", "5"));
        // A refusal unticks by the click, whose redraw is the unrestricted graph.
        EXPECT_EQ(logarithm.outcome.untickParametersDomain, Untick::ByClick);
        // A logarithm minimum of -1 is refused. The minimum box is rewritten to the family's own
        // start, "0,001", and the box shows an information icon.
        EXPECT_EQ(boxText(logarithm.outcome, WindowBox::DomainMin), "0,001");
        EXPECT_EQ(message(logarithm.outcome)->icon, MessageIcon::Information);

        // With c = 2 and d = 4 the denominator 2x + 4 is zero at x = -2, the typed minimum, so the
        // drawing is refused. Both domain boxes go back to -10 and 10.
        const DrawPlan pole = planDraw(drawInput(F::LinearFractional, "1", "0", "2", "4", true, "-2", "5"));
        EXPECT_EQ(pole.outcome.untickParametersDomain, Untick::ByClick);
        EXPECT_EQ(boxText(pole.outcome, WindowBox::DomainMin), "-10");
        EXPECT_EQ(boxText(pole.outcome, WindowBox::DomainMax), "10");
        // paramD holds d as a float even though the plan is refused.
        EXPECT_EQ(pole.paramD, 4.0f);

        // The bases are refused in a plain box.
        EXPECT_EQ(message(planDraw(drawInput(F::Exponential, "1")).outcome)->icon, MessageIcon::None);

        // The trailing sign puts the focus into the box; the too-large size of a number does not.
        EXPECT_EQ(planDraw(drawInput(F::Quadratic, "1", "5-")).outcome.focus, WindowBox::ParameterB);
        EXPECT_FALSE(planDraw(drawInput(F::Quadratic, "1", "1000")).outcome.focus);

        // The root keeps the domain it had and its restriction stays ticked.
        const DrawPlan root = planDraw(drawInput(F::Root, "2", "", "", "", true, "-1", "5"));
        // Unlike the logarithm and the pole, the root's refusal does not untick, and it sends the
        // focus to the minimum box.
        EXPECT_EQ(root.outcome.untickParametersDomain, Untick::No);
        EXPECT_EQ(root.outcome.focus, WindowBox::DomainMin);

        // d is kept in ParamD although c refuses the drawing.
        EXPECT_EQ(planDraw(drawInput(F::LinearFractional, "1", "2", "0", "3")).paramD, 3.0f);
    }

    // A period typed in a domain box is rewritten to a comma: "-1.5" becomes "-1,5" both in the
    // rewritten box text and in domain.min.shown. The number is still read as -1.5.
    TEST(DrawCommand, CheckNumberFieldRewritesReachTheBoxes)
    {
        const DrawPlan plan = planDraw(drawInput(F::Quadratic, "1", "", "", "", true, "-1.5", "2.5"));
        ASSERT_TRUE(plan.outcome.accepted);
        EXPECT_EQ(boxText(plan.outcome, WindowBox::DomainMin), "-1,5");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::DomainMax), "2,5");
        EXPECT_EQ(plan.domain.min.shown, "-1,5");
        EXPECT_DOUBLE_EQ(plan.domain.min.value, -1.5);
        EXPECT_FLOAT_EQ(plan.domain.max, 2.5f);
    }

    // Expected results of one accepted drawing. The minimum is compared as a double and the
    // maximum as a float, matching the two types the domain stores.
    struct PlanCase {
        const char* name;
        DrawInput input;
        int level;
        double min;
        float max;
        bool restricted;
    };

    class DrawPlanTest : public testing::TestWithParam<PlanCase> { };

    // Besides level and domain, every accepted draw must set the menus that graphMenuAfterDraw
    // gives for its level. It must also set unitsAcross to 4 for fine-scale families and 20 for
    // the rest.
    TEST_P(DrawPlanTest, PlansLevelAndDomain)
    {
        const PlanCase& c = GetParam();
        const DrawPlan plan = planDraw(c.input);
        // On a failed assert the first message text is streamed, so the log shows why the plan was
        // refused.
        ASSERT_TRUE(plan.outcome.accepted) << (plan.outcome.messages.empty() ? "" : plan.outcome.messages[0].text);
        EXPECT_EQ(plan.scaleLevel, c.level);
        EXPECT_DOUBLE_EQ(plan.domain.min.value, c.min);
        EXPECT_FLOAT_EQ(plan.domain.max, c.max);
        EXPECT_EQ(plan.domain.ownDomainActive, c.restricted);
        EXPECT_EQ(plan.menus, graphMenuAfterDraw(c.level));
        EXPECT_EQ(plan.unitsAcross, usesFineScale(c.input.family) ? 4 : 20);
    }

    // Fixes the fractional parameters to a = 1, b = 0, c = 1, d = 2, which is x / (x + 2). Only
    // the domain texts and the earlier state vary.
    DrawInput fractionalWithPrevious(std::string min, std::string max, bool ticked, DomainState previous)
    {
        DrawInput input = drawInput(F::LinearFractional, "1", "0", "1", "2", ticked, std::move(min), std::move(max));
        input.domain.state = std::move(previous);
        return input;
    }

    // Ends -70 and 10 with the restriction active. Passing this to CheckScale yields level 3 where
    // the same parameters with no state would not.
    DomainState wideRestriction()
    {
        DomainState domain;
        domain.ownDomainActive = true;
        domain.min = DomainEnd { -70, "-70" };
        domain.max = 10;
        return domain;
    }

    // Unrestricted ends follow the level: ±10, ±100 and ±1000 for levels 1 to 3, and ±5 for power
    // at level 1. For example, b = 15 has two digits and gives level 2 with ±100, while b = -150
    // has three and gives level 3 with ±1000. With a ticked domain, the plan keeps the typed ends
    // and only the level changes.
    INSTANTIATE_TEST_SUITE_P(Families, DrawPlanTest,
        testing::Values(
            // x = 4, y = 16.
            PlanCase { "QuadraticDomainLevelTwo", drawInput(F::Quadratic, "1", "0", "0", "", true, "-3", "4"), 2, -3, 4,
                true },
            PlanCase { "QuadraticBLevelOne", drawInput(F::Quadratic, "1", "0", "5"), 1, -10, 10, false },
            PlanCase { "QuadraticBLevelTwo", drawInput(F::Quadratic, "1", "15"), 2, -100, 100, false },
            PlanCase { "QuadraticBLevelThree", drawInput(F::Quadratic, "1", "-150"), 3, -1000, 1000, false },
            // The minimum reads as 2 for the validity test.
            PlanCase { "QuadraticRoundedMinimum", drawInput(F::Quadratic, "1", "", "", "", true, "2,4", "2,6"), 1, 2.4,
                2.6f, true },
            // x = -20 has the larger magnitude: y = 400.
            PlanCase {
                "QuadraticNegativeEnd", drawInput(F::Quadratic, "1", "", "", "", true, "-20", "4"), 3, -20, 4, true },
            // The maximum on a tie of magnitudes: x = 3 gives y = 0 (x = -3 would give 18).
            PlanCase { "QuadraticTieTakesMaximum", drawInput(F::Quadratic, "1", "-3", "", "", true, "-3", "3"), 1, -3,
                3, true },
            // The level comes from the ends as typed, an open end reading 0, and the open end reaches the edge
            // of that level's grid.
            PlanCase { "LinearOpenBelow", drawInput(F::Linear, "2", "-1", "", "", true, "-n", "5"), 1, -10, 5, true },
            PlanCase { "LinearOpenAbove", drawInput(F::Linear, "2", "-1", "", "", true, "0", "n"), 1, 0, 10, true },
            // b alone would ask for level 2; x = -5 gives 5.
            PlanCase {
                "LinearOpenAboveBelowB", drawInput(F::Linear, "2", "15", "", "", true, "-5", "n"), 1, -5, 10, true },
            // x = 5 gives 100: the open end goes with the level to -1000.
            PlanCase { "LinearOpenEndFollowsTheLevel", drawInput(F::Linear, "20", "0", "", "", true, "-n", "5"), 3,
                -1000, 5, true },
            // a·x + b can reach beyond the fourth level.
            PlanCase { "LinearWideLevel", drawInput(F::Linear, "999", "999", "", "", true, "-999", "999"), 6, -999, 999,
                true },
            PlanCase { "LinearUnrestricted", drawInput(F::Linear, "3", "-20"), 2, -100, 100, false },
            PlanCase { "PowerUnrestricted", drawInput(F::Power, "3"), 1, -5, 5, false },
            PlanCase { "PowerSquareAtThree", drawInput(F::Power, "2", "", "", "", true, "-1", "3"), 3, -1, 3, true },
            // The minimum on a tie: 2^-2 = 0,25 (2^2 would give level 2).
            PlanCase { "ExponentialTieTakesMinimum", drawInput(F::Exponential, "2", "", "", "", true, "-2", "2"), 1, -2,
                2, true },
            PlanCase {
                "PowerNegativeAroundZero", drawInput(F::Power, "-2", "", "", "", true, "-5", "5"), 1, -5, 5, true },
            PlanCase {
                "ExponentialLevelTwo", drawInput(F::Exponential, "2", "", "", "", true, "-1", "2"), 2, -1, 2, true },
            PlanCase { "ExponentialFractionalBase", drawInput(F::Exponential, "0,5", "", "", "", true, "-3", "1"), 3,
                -3, 1, true },
            PlanCase { "LogarithmMaximumLevel", drawInput(F::Logarithmic, "2", "", "", "", true, "0,5", "4"), 2, 0.5, 4,
                true },
            PlanCase { "LogarithmDefault", drawInput(F::Logarithmic, "10", "", "", "", false, "0,001", "10"), 1, -5, 5,
                false },
            PlanCase { "RootMaximumLevel", drawInput(F::Root, "2", "", "", "", true, "0", "10"), 3, 0, 10, true },
            PlanCase {
                "FractionalAsymptotesNear", drawInput(F::LinearFractional, "1", "0", "1", "-2"), 1, -10, 10, false },
            PlanCase { "FractionalAsymptotesFar", drawInput(F::LinearFractional, "1", "0", "1", "100"), 3, -1000, 1000,
                false },
            PlanCase { "FractionalAroundPole", drawInput(F::LinearFractional, "1", "0", "1", "2", true, "-5", "5"), 1,
                -5, 5, true },
            // The previous restriction decides the level before the check; the interval 5..1 is reset.
            PlanCase { "FractionalInvalidUsesPreviousDomain", fractionalWithPrevious("5", "1", true, wideRestriction()),
                3, -1000, 1000, false }),
        [](const auto& info) { return std::string(info.param.name); });

    // An empty interval 3..3 is accepted rather than refused. The plan warns, unticks quietly and
    // draws the family's reset ends at level 1.
    TEST(DrawCommand, InvalidIntervalIsResetAndDrawnUnrestricted)
    {
        const DrawPlan plan = planDraw(drawInput(F::Quadratic, "1", "", "", "", true, "3", "3"));
        ASSERT_TRUE(plan.outcome.accepted);
        ASSERT_TRUE(message(plan.outcome));
        // Quietly, unlike ByClick, means the untick must not trigger another redraw, since this
        // plan is already unrestricted.
        EXPECT_EQ(firstLine(*message(plan.outcome)), "Zadali jste neplatný interval Definičního oboru.");
        // The plan already is the unrestricted drawing: the click's redraw must not run.
        EXPECT_EQ(plan.outcome.untickParametersDomain, Untick::Quietly);
        EXPECT_EQ(boxText(plan.outcome, WindowBox::DomainMin), "-10");
        EXPECT_EQ(boxText(plan.outcome, WindowBox::DomainMax), "10");
        EXPECT_FALSE(plan.domain.ownDomainActive);
        EXPECT_EQ(plan.scaleLevel, 1);
        EXPECT_EQ(plan.domain.min.shown, "-10");

        // Each family resets to its own design ends.
        const DrawPlan root = planDraw(drawInput(F::Root, "2", "", "", "", true, "5", "1"));
        // The root resets its minimum to "0" where the quadratic uses "-10".
        EXPECT_EQ(boxText(root.outcome, WindowBox::DomainMin), "0");
        const DrawPlan logarithm = planDraw(drawInput(F::Logarithmic, "2", "", "", "", true, "5", "1"));
        EXPECT_EQ(boxText(logarithm.outcome, WindowBox::DomainMin), "0,001");
        // The logarithm resets its minimum to "0,001" and is still accepted, whereas a -1 minimum
        // refuses it.
        EXPECT_TRUE(logarithm.outcome.accepted);
    }

    // Checks which parameters the plan carries and which after-steps it requests. AfterDrawing is
    // compared as a whole: title mode first, then convertIndex, then a third flag.
    TEST(DrawCommand, PlanCarriesParametersAndSteps)
    {
        const DrawPlan linear = planDraw(drawInput(F::Linear, "2", "-3", "7"));
        EXPECT_EQ(linear.params.a, 2.0f);
        EXPECT_EQ(linear.params.b, -3);
        // The linear family reads only a and b, so the typed "7" in the third box leaves c at 0.
        EXPECT_EQ(linear.params.c, 0); // not a parameter of the family
        EXPECT_EQ(linear.after, (AfterDrawing { TitleUpdate::FollowsEquationLine, false, true }));
        EXPECT_FALSE(linear.domain.openBelow);

        const DrawPlan exponential = planDraw(drawInput(F::Exponential, "2.5"));
        EXPECT_EQ(exponential.params.a, 2.5f);
        // As with the domain boxes, a period in a parameter box is rewritten to a comma.
        EXPECT_EQ(boxText(exponential.outcome, WindowBox::ParameterA), "2,5");
        EXPECT_EQ(exponential.after, (AfterDrawing { TitleUpdate::UpdateWindowTitle, true, true }));

        EXPECT_EQ(planDraw(drawInput(F::Logarithmic, "3")).after.title, TitleUpdate::ObjNameLogarithm);
        EXPECT_FALSE(planDraw(drawInput(F::Root, "3")).after.convertIndex);
        EXPECT_TRUE(planDraw(drawInput(F::Quadratic, "-1")).after.convertIndex);

        const DrawPlan fractional = planDraw(drawInput(F::LinearFractional, "1", "2", "3", ""));
        // An empty d box reads as 0 in both params.d and paramD.
        EXPECT_EQ(fractional.params.d, 0.0f);
        EXPECT_EQ(fractional.paramD, 0.0f);
        EXPECT_EQ(fractional.params.c, 3);
    }

    // A lone "-" as the logarithm's minimum reads as 0. The box is rewritten to "0", the only
    // rewrite, and the restriction stays active.
    TEST(CheckOwnDf, LogarithmReadsALoneSignAsZero)
    {
        DomainCheckInput input;
        input.family = F::Logarithmic;
        input.domain.ticked = true;
        input.domain.minText = "-";
        input.domain.maxText = "5";
        const DomainCheckPlan result = planDomainCheck(input);
        ASSERT_EQ(result.outcome.boxTexts.size(), 1u);
        EXPECT_EQ(result.outcome.boxTexts[0], (BoxText { WindowBox::DomainMin, "0" }));
        EXPECT_TRUE(result.domain.ownDomainActive);
        EXPECT_EQ(result.domain.min.value, 0);
    }

    // With the restriction unticked, the domain takes the level's default ends: min -100 at level
    // 2, and openBelow is cleared. Level 6 has no default ends, so the earlier "-3" survives.
    TEST(CheckOwnDf, UnrestrictedClearsOpenEnds)
    {
        DomainCheckInput input;
        input.family = F::Linear;
        input.scaleLevel = 2;
        input.domain.state.openBelow = true;
        const DomainCheckPlan result = planDomainCheck(input);
        EXPECT_FALSE(result.domain.openBelow);
        EXPECT_EQ(result.domain.min.value, -100);
        // A level without a default keeps the ends.
        input.scaleLevel = 6;
        input.domain.state.min = DomainEnd { -3, "-3" };
        EXPECT_EQ(planDomainCheck(input).domain.min.shown, "-3");
    }

    // a is always "1", so a quadratic never meets the a = 0 refusal unless a test overwrites
    // textA.
    ZoomInput zoomInput(F family, ZoomStyle style, int level, int option)
    {
        ZoomInput input;
        input.family = family;
        input.style = style;
        input.shownScaleLevel = level;
        input.tickedScaleOption = option;
        input.textA = "1";
        return input;
    }

    // tick is the scale option the plan should tick, or nullopt when none is ticked. minus and
    // plus are the expected enabled states. The domain is expected symmetric, -max..max.
    struct ZoomCase {
        const char* name;
        ZoomInput input;
        int level;
        std::optional<int> tick;
        bool minus;
        bool plus;
        float max;
    };

    class ZoomTest : public testing::TestWithParam<ZoomCase> { };

    // The plan must be accepted and request a menu update in every case here.
    TEST_P(ZoomTest, StepsWithinTheLimits)
    {
        const ZoomCase& c = GetParam();
        const ZoomPlan plan = planZoom(c.input);
        ASSERT_TRUE(plan.outcome.accepted);
        EXPECT_EQ(plan.shownScaleLevel, c.level);
        EXPECT_EQ(plan.tickScaleOption, c.tick);
        EXPECT_TRUE(plan.updateMenus);
        EXPECT_EQ(plan.minusEnabled, c.minus);
        EXPECT_EQ(plan.plusEnabled, c.plus);
        EXPECT_FLOAT_EQ(plan.domain.max, c.max);
        EXPECT_DOUBLE_EQ(plan.domain.min.value, -c.max);
    }

    // Zoom in raises the level by one and ticks option level - 1; zoom out lowers it the same way.
    // For example, In from 1 gives level 2 with ±100 and ticks option 1. At level 3 zoom in, or
    // level 1 zoom out, the level stays, nothing is ticked, and plus or minus respectively is
    // disabled. Power uses ±5 at level 2 and root ±10 at level 3. A linear level of 6 zooms out to
    // 2.
    INSTANTIATE_TEST_SUITE_P(Levels, ZoomTest,
        testing::Values(ZoomCase { "InFromOne", zoomInput(F::Quadratic, ZoomStyle::In, 1, 0), 2, 1, true, true, 100 },
            ZoomCase {
                "InAtThreeStays", zoomInput(F::Quadratic, ZoomStyle::In, 3, 2), 3, std::nullopt, true, false, 1000 },
            ZoomCase {
                "OutAtOneStays", zoomInput(F::Quadratic, ZoomStyle::Out, 1, 0), 1, std::nullopt, false, true, 10 },
            // Ticking option 0 resets the shown level to 1 before the zoom steps it.
            ZoomCase { "OutToOptionZero", zoomInput(F::Quadratic, ZoomStyle::Out, 3, 1), 1, 0, false, true, 10 },
            ZoomCase {
                "OutWithoutOption", zoomInput(F::Quadratic, ZoomStyle::Out, 3, 0), 2, std::nullopt, true, true, 100 },
            ZoomCase { "PowerFineRange", zoomInput(F::Power, ZoomStyle::In, 1, 0), 2, 1, true, true, 5 },
            ZoomCase { "RootTopRange", zoomInput(F::Root, ZoomStyle::In, 2, 1), 3, 2, true, false, 10 },
            ZoomCase { "WideLinearZoomsFromThree", zoomInput(F::Linear, ZoomStyle::Out, 6, 0), 2, std::nullopt, true,
                true, 100 }),
        [](const auto& info) { return std::string(info.param.name); });

    // In multi-function mode the quadratic zoom is refused without a message. The linear zoom is
    // accepted but keeps level 2, updates no menu and ticks nothing. It takes its parameters from
    // input.current and its domain from the earlier state.
    TEST(Zoom, MultiFunctionMode)
    {
        ZoomInput input = zoomInput(F::Quadratic, ZoomStyle::In, 2, 1);
        input.multiFunctionMode = true;
        const ZoomPlan nothing = planZoom(input);
        EXPECT_FALSE(nothing.outcome.accepted);
        EXPECT_TRUE(nothing.outcome.messages.empty());

        input.family = F::Linear;
        input.current = FunctionParams { 3, 4, 0, 0 };
        input.domain.state = previousDomain();
        const ZoomPlan plan = planZoom(input);
        ASSERT_TRUE(plan.outcome.accepted);
        EXPECT_EQ(plan.shownScaleLevel, 2);
        EXPECT_FALSE(plan.updateMenus);
        EXPECT_FALSE(plan.tickScaleOption);
        EXPECT_EQ(plan.params.b, 4);
        EXPECT_EQ(plan.domain.min.shown, "-3");
    }

    TEST(Zoom, ReadsTheTickedDomain)
    {
        ZoomInput input = zoomInput(F::Linear, ZoomStyle::In, 1, 0);
        input.domain.ticked = true;
        input.domain.minText = "-n";
        input.domain.maxText = "5,5";
        input.domain.state.ownDomainActive = true;
        ZoomPlan plan = planZoom(input);
        ASSERT_TRUE(plan.outcome.accepted);
        // The open "-n" minimum reaches the edge of the new level: zooming in from 1 gives level
        // 2, so the minimum is -100 and openBelow is set.
        EXPECT_EQ(plan.domain.min.value, -100);
        EXPECT_TRUE(plan.domain.openBelow);
        EXPECT_FLOAT_EQ(plan.domain.max, 5.5f);
        EXPECT_TRUE(plan.domain.ownDomainActive);

        // The properties tab reads its own boxes.
        input.family = F::Quadratic;
        // With propertiesTab set, the zoom takes a, b and the domain texts from the same input
        // fields and still applies them.
        input.propertiesTab = true;
        input.textA = "2";
        input.textB = "-3";
        input.domain.minText = "-2,5";
        plan = planZoom(input);
        ASSERT_TRUE(plan.outcome.accepted);
        EXPECT_EQ(plan.domain.min.shown, "-2,5");
        EXPECT_EQ(plan.params.a, 2.0f);
        EXPECT_EQ(plan.params.b, -3);
    }

    // Each case says which message first line and which box's focus a refused zoom must produce.
    struct ZoomRefusalCase {
        const char* name;
        F family;
        bool propertiesTab;
        const char* min;
        const char* max;
        const char* line;
        WindowBox focus;
    };

    class ZoomRefusalTest : public testing::TestWithParam<ZoomRefusalCase> { };

    // A refusal must leave the shown level at 1 and tick no option, so nothing visible changes.
    TEST_P(ZoomRefusalTest, RefusesBeforeAnythingChanges)
    {
        const ZoomRefusalCase& c = GetParam();
        ZoomInput input = zoomInput(c.family, ZoomStyle::In, 1, 0);
        input.propertiesTab = c.propertiesTab;
        input.domain.ticked = true;
        input.domain.minText = c.min;
        input.domain.maxText = c.max;
        const ZoomPlan plan = planZoom(input);
        ASSERT_FALSE(plan.outcome.accepted);
        ASSERT_TRUE(message(plan.outcome));
        EXPECT_EQ(firstLine(*message(plan.outcome)), c.line);
        EXPECT_EQ(plan.outcome.focus, c.focus);
        EXPECT_FALSE(plan.tickScaleOption);
        EXPECT_EQ(plan.shownScaleLevel, 1);
    }

    // The focus goes to the properties tab's maximum box when propertiesTab is set, and to the
    // main window's boxes otherwise.
    INSTANTIATE_TEST_SUITE_P(Ends, ZoomRefusalTest,
        testing::Values(ZoomRefusalCase { "LinearPlusInfinityMinimum", F::Linear, false, "n", "5",
                            "Nelze zadat '+ nekonečno' jako minimum Df oboru.", WindowBox::DomainMin },
            ZoomRefusalCase { "FractionalMinusInfinityMaximum", F::LinearFractional, true, "1", "-n",
                "Nelze zadat '- nekonečno' jako maximum Df oboru.", WindowBox::PropertiesDomainMax },
            ZoomRefusalCase { "FractionalBothOpen", F::LinearFractional, false, "-n", "n",
                "Nelze zadat '- nekonečno' i '+ nekonečno' zároveň jako meze Df oboru.", WindowBox::DomainMin },
            ZoomRefusalCase { "PowerOpenEnd", F::Power, false, "-n", "2", kNoOpenEnd, WindowBox::DomainMin },
            ZoomRefusalCase {
                "NotANumber", F::Quadratic, true, "1", "-,", kNotNumber, WindowBox::PropertiesDomainMax }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(Zoom, AfterSteps)
    {
        ZoomInput input = zoomInput(F::Quadratic, ZoomStyle::In, 1, 0);
        // With a = 0 the after-steps are the default-constructed AfterDrawing.
        input.textA = "0";
        // The plot refuses a = 0 itself; the title and the equation line stay.
        EXPECT_EQ(planZoom(input).after, AfterDrawing {});
        input.textA = "2";
        EXPECT_EQ(planZoom(input).after, (AfterDrawing { TitleUpdate::UpdateWindowTitle, true, true }));
        input.family = F::Logarithmic;
        EXPECT_EQ(planZoom(input).after.title, TitleUpdate::ObjNameLogarithm);
        input.family = F::Root;
        EXPECT_TRUE(planZoom(input).after.convertIndex);
        // Root counts as a fine-scale family for zoom as well: 4 units across.
        EXPECT_EQ(planZoom(input).unitsAcross, 4);
    }

    // All four menu flags are on at level 2. Level 1 turns off the second and level 3 the third.
    TEST(GraphMenu, FollowsTheShownLevel)
    {
        EXPECT_EQ(graphMenuAfterDraw(1), (GraphMenuState { true, false, true, true }));
        EXPECT_EQ(graphMenuAfterDraw(2), (GraphMenuState { true, true, true, true }));
        EXPECT_EQ(graphMenuAfterDraw(3), (GraphMenuState { true, true, false, true }));
    }

    // The three coefficients are 16-bit, so -32768 is the lowest value the digit count must
    // handle.
    struct ScaleCase {
        const char* name;
        std::int16_t a, b, c;
        int level;
    };
    class CheckScaleTest : public testing::TestWithParam<ScaleCase> { };
    TEST_P(CheckScaleTest, CountsDigits)
    {
        // The level is the digit count of the largest magnitude: 5, -15, 3 gives 15, which has two
        // digits, so level 2. -32768 has five digits, so level 5, and all zeros gives 1.
        EXPECT_EQ(CheckScale(GetParam().a, GetParam().b, GetParam().c), GetParam().level);
    }
    INSTANTIATE_TEST_SUITE_P(Whole, CheckScaleTest,
        testing::Values(ScaleCase { "Zeros", 0, 0, 0, 1 }, ScaleCase { "Fifteen", 5, -15, 3, 2 },
            ScaleCase { "NegativeHundreds", -150, 0, 0, 3 }, ScaleCase { "Lowest", -32768, 0, 0, 5 }),
        [](const auto& info) { return std::string(info.param.name); });

    // The fractional overload also takes the domain state. Moving the third argument from -5 to -6
    // raises the level from 1 to 2, and the wide restriction lifts 1, 1, 0 to level 3.
    TEST(CheckScale, LinearFractional)
    {
        const DomainState none;
        EXPECT_EQ(CheckScale(1.0f, 1.0f, -5.0f, none), 1);
        EXPECT_EQ(CheckScale(1.0f, 1.0f, -6.0f, none), 2);
        EXPECT_EQ(CheckScale(-60.0f, 1.0f, 0.0f, none), 3);
        EXPECT_EQ(CheckScale(1.0f, 0.0f, 5.0f, none), 1);
        EXPECT_EQ(CheckScale(1.0f, 1.0f, 0.0f, wideRestriction()), 3);
    }

    // Counts the digits of the whole part only: the sign and the fraction are ignored, 0 and NaN
    // both count 1, and 1e20 counts 21.
    TEST(DigitCount, WholePartOnly)
    {
        EXPECT_EQ(digitCount(0), 1);
        EXPECT_EQ(digitCount(0.5), 1);
        EXPECT_EQ(digitCount(-9.99), 1);
        EXPECT_EQ(digitCount(10), 2);
        EXPECT_EQ(digitCount(-150.7), 3);
        EXPECT_EQ(digitCount(1e20), 21);
        EXPECT_EQ(digitCount(std::numeric_limits<double>::quiet_NaN()), 1);
    }

} // namespace
} // namespace plotvik
