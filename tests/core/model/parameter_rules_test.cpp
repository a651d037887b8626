/*
 * Checks which parameter sets each family refuses to draw, and the message it shows: text, title
 * and icon. A refused set's text holds two lines joined by CRLF. A drawable set must give no
 * message at all.
 */
#include "model/parameter_rules.h"

#include <gtest/gtest.h>

namespace plotvik {
namespace {

    struct RuleCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        // Title expected on the refusal message; null together with firstLine.
        const char* firstLine; // nullptr: drawable
        const char* title;
    };

    class FamilyRuleTest : public testing::TestWithParam<RuleCase> { };

    TEST_P(FamilyRuleTest, RefusesExactlyTheUndrawable)
    {
        const auto& c = GetParam();
        // Only the text before the first CRLF is compared here; MessagesEndWithTheirSecondLine
        // pins two whole texts.
        const auto message = checkFamilyParameters(c.family, c.params);
        if (!c.firstLine) {
            EXPECT_FALSE(message);
            return;
        }
        ASSERT_TRUE(message);
        // When the text has no CRLF, find returns npos and substr keeps the whole text.
        EXPECT_EQ(message->text.substr(0, message->text.find("\r\n")), c.firstLine);
        EXPECT_EQ(message->title, c.title);
    }

    // FunctionParams are given in the order a, b, c, d. Examples: Quadratic refuses a = 0;
    // Exponential refuses base 1 and base 0 but draws 0.5; Root refuses 0 and negative indexes but
    // draws 1; Linear draws even all zeros. For LinearFractional, {2, 4, 1, 2} gives a × d = b × c
    // = 4 and is refused. {0, 1, 1, 0} gives a × d = 0 and b × c = 1, and draws.
    INSTANTIATE_TEST_SUITE_P(Families, FamilyRuleTest,
        testing::Values(
            RuleCase { "QuadraticZero", FunctionFamily::Quadratic, { 0, 1, 2, 0 },
                "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.", "Kvadaratická funkce" },
            RuleCase { "QuadraticFine", FunctionFamily::Quadratic, { -1, 0, 0, 0 }, nullptr, nullptr },
            RuleCase { "ExponentialOne", FunctionFamily::Exponential, { 1, 0, 0, 0 },
                "Exponecíální funkce nemůže být vykreslena.", "Plotvik" },
            RuleCase { "ExponentialZero", FunctionFamily::Exponential, { 0, 0, 0, 0 },
                "Exponecíální funkce nemůže být vykreslena.", "Plotvik" },
            RuleCase { "ExponentialHalf", FunctionFamily::Exponential, { 0.5f, 0, 0, 0 }, nullptr, nullptr },
            RuleCase { "LogarithmNegative", FunctionFamily::Logarithmic, { -2, 0, 0, 0 },
                "Logaritmická funkce nemůže být vykreslena.", "Plotvik" },
            RuleCase { "FractionalCZero", FunctionFamily::LinearFractional, { 1, 2, 0, 3 },
                "Parametr c se nemůže rovnat 0.", "Lineární lomená funkce" },
            RuleCase { "FractionalDegenerate", FunctionFamily::LinearFractional, { 2, 4, 1, 2 },
                "Nejde o lineární lomenou funkci    a × d    se nesmi rovnat    b × c.", "Lineární lomená funkce" },
            RuleCase { "FractionalHyperbola", FunctionFamily::LinearFractional, { 0, 1, 1, 0 }, nullptr, nullptr },
            RuleCase { "RootZero", FunctionFamily::Root, { 0, 0, 0, 0 }, "Odmocnitel musí být přirozené číslo.",
                "Odmocninná funkce" },
            RuleCase { "RootNegative", FunctionFamily::Root, { -2, 0, 0, 0 }, "Odmocnitel musí být přirozené číslo.",
                "Odmocninná funkce" },
            RuleCase { "RootOne", FunctionFamily::Root, { 1, 0, 0, 0 }, nullptr, nullptr },
            RuleCase { "LinearAnything", FunctionFamily::Linear, { 0, 0, 0, 0 }, nullptr, nullptr }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(FamilyRules, MessagesEndWithTheirSecondLine)
    {
        const auto exponential = checkFamilyParameters(FunctionFamily::Exponential, { 1, 0, 0, 0 });
        ASSERT_TRUE(exponential);
        EXPECT_EQ(exponential->text,
            "Exponecíální funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)");
        // Family messages carry no icon, unlike the number field messages, which use Information.
        EXPECT_EQ(exponential->icon, MessageIcon::None);
        const auto fractional = checkFamilyParameters(FunctionFamily::LinearFractional, { 1, 0, 0, 1 });
        ASSERT_TRUE(fractional);
        EXPECT_EQ(fractional->text, "Parametr c se nemůže rovnat 0.\r\nviz. definice lineární loměné funkce");
    }

} // namespace
} // namespace plotvik
