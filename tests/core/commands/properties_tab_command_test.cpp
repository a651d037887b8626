// The switch to the properties tab: the checks of the parameters tab and what the window does with them.

#include "commands/properties_tab_command.h"
#include "outcome_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvik {
namespace {

    using F = FunctionFamily;
    using namespace testing_support;

    // Builds the input the way the parameters tab holds it: a to d are raw box texts, kept with
    // whatever comma or dot was typed, and the domain is its tick plus its two box texts. d
    // defaults to an empty box, so cases for families with fewer parameters can leave it out.
    DrawInput tabInput(F family, const char* a, const char* b, const char* c, bool ticked, const char* min,
        const char* max, const char* d = "")
    {
        DrawInput input;
        input.family = family;
        input.textA = a;
        input.textB = b;
        input.textC = c;
        input.textD = d;
        input.domain.ticked = ticked;
        input.domain.minText = min;
        input.domain.maxText = max;
        return input;
    }

    // One refusal of the switch, with what the window must do alongside the message: the focused
    // box, how the parameters-tab domain tick is cleared, whether and when the tab is invalidated,
    // and the box writes in their exact order, since the vectors are compared element by element.
    // invalidateBeforeReturn defaults to false, so only the case that needs it sets it.
    struct ReturnCase {
        const char* name;
        DrawInput input;
        const char* line;
        std::optional<WindowBox> focus;
        Untick untick;
        bool invalidateTab;
        std::vector<BoxText> boxTexts;
        bool invalidateBeforeReturn = false;
    };

    class PropertiesTabReturnTest : public testing::TestWithParam<ReturnCase> { };

    TEST_P(PropertiesTabReturnTest, ShowsWhyBeforeAnythingChanges)
    {
        const ReturnCase& c = GetParam();
        const PropertiesTabPlan plan = planPropertiesTab(c.input);
        ASSERT_FALSE(plan.outcome.accepted);
        // An ASSERT, so the dereference below runs only when a message exists; message() itself
        // also fails the test when more than one message was put out.
        ASSERT_TRUE(message(plan.outcome));
        EXPECT_EQ(firstLine(*message(plan.outcome)), c.line);
        EXPECT_TRUE(plan.outcome.messagesFirst);
        EXPECT_EQ(plan.outcome.focus, c.focus);
        EXPECT_EQ(plan.outcome.untickParametersDomain, c.untick);
        // No refusal here clears the properties tab's own domain tick, whatever happens to the
        // parameters tab's tick.
        EXPECT_EQ(plan.outcome.untickPropertiesDomain, Untick::No);
        EXPECT_EQ(plan.invalidateTab, c.invalidateTab);
        EXPECT_EQ(plan.invalidateBeforeReturn, c.invalidateBeforeReturn);
        EXPECT_EQ(plan.outcome.boxTexts, c.boxTexts);
    }

    INSTANTIATE_TEST_SUITE_P(Checks, PropertiesTabReturnTest,
        testing::Values(
            // The family's own rule comes before the domain is copied.
            ReturnCase { "QuadraticZeroA", tabInput(F::Quadratic, "0", "1", "1", false, "-10", "10"),
                "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.", std::nullopt, Untick::No, false,
                {} },
            // An inverted interval, ticked or not, goes back to the design ends through the box's click.
            ReturnCase { "InvalidIntervalUnticked", tabInput(F::Root, "2", "", "", false, "5", "1"),
                "Zadali jste neplatný interval Definičního oboru.", std::nullopt, Untick::ByClick, false,
                { { WindowBox::PropertiesDomainMax, "1" }, { WindowBox::PropertiesDomainMin, "5" },
                    { WindowBox::DomainMin, "0" }, { WindowBox::DomainMax, "10" } } },
            ReturnCase { "DecimalParameter", tabInput(F::Quadratic, "1", "2,5", "", false, "-10", "10"),
                "Číslo nemůže obsahovat žádná desetinná místa", std::nullopt, Untick::No, true,
                { { WindowBox::PropertiesDomainMax, "10" }, { WindowBox::PropertiesDomainMin, "-10" } } },
            // The parameters tab refuses to draw y = x^-1 from 0, so the switch refuses it as well (and that tab
            // must not redraw only to say so again).
            ReturnCase { "NegativePowerZeroEnd", tabInput(F::Power, "-1", "", "", true, "0", "4"),
                "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0.", std::nullopt,
                Untick::No, false, { { WindowBox::PropertiesDomainMax, "4" }, { WindowBox::PropertiesDomainMin, "0" } },
                true },
            // The trailing sign puts the focus into its box.
            ReturnCase { "SignInside", tabInput(F::LinearFractional, "1", "2", "3", false, "-10", "10", "5-"),
                "Příliš velké číslo na vykreslení grafu", WindowBox::ParameterD, Untick::No, true,
                { { WindowBox::PropertiesDomainMax, "10" }, { WindowBox::PropertiesDomainMin, "-10" } } }),
        [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

    // On success the properties-tab domain boxes get the texts as typed, so "-1.5" keeps its dot,
    // while the parameters tab's boxes get commas: a "2.5" becomes "2,5" and the domain minimum
    // "-1.5" becomes "-1,5". The maximum "3" has nothing to change and no write is expected for
    // it. a is parsed to 2.5, which a float holds exactly, so the exact comparison with 2.5f
    // holds.
    TEST(PropertiesTab, EntersWithTheDomainCopiedAndTheCommasInPlace)
    {
        const PropertiesTabPlan plan = planPropertiesTab(tabInput(F::Exponential, "2.5", "", "", true, "-1.5", "3"));
        ASSERT_TRUE(plan.outcome.accepted);
        EXPECT_TRUE(plan.outcome.messages.empty());
        EXPECT_EQ(plan.outcome.untickParametersDomain, Untick::No);
        EXPECT_FALSE(plan.invalidateTab);
        EXPECT_EQ(plan.outcome.boxTexts,
            (std::vector<BoxText> { { WindowBox::PropertiesDomainMax, "3" }, { WindowBox::PropertiesDomainMin, "-1.5" },
                { WindowBox::ParameterA, "2,5" }, { WindowBox::DomainMin, "-1,5" } }));
        EXPECT_EQ(plan.params.a, 2.5f);
    }

} // namespace
} // namespace plotvik
