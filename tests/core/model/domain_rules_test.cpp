/*
 * Checks checkRestrictedDomain against a table of family, parameters and interval ends. Each case
 * expects either no message or a message whose first line matches a given line. It also pins a few
 * bounds that defaultDomain returns for a family and a second number, and pairs for which it
 * returns nothing.
 */
#include "model/domain.h"
#include "model/domain_rules.h"

#include <gtest/gtest.h>

namespace plotvik {
namespace {

    struct DomainCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        double min;
        double max;
        const char* firstLine; // nullptr: accepted
    };

    class RestrictedDomainTest : public testing::TestWithParam<DomainCase> { };

    TEST_P(RestrictedDomainTest, RefusesWhatTheWindowsRefuse)
    {
        const auto& c = GetParam();
        const auto message = checkRestrictedDomain(c.family, c.params, c.min, c.max);
        if (!c.firstLine) {
            // The streamed text is evaluated only when the expectation fails, that is when a
            // message exists, so message->text is read only in that case.
            EXPECT_FALSE(message) << message->text;
            return;
        }
        // ASSERT ends the test when the message is absent, so the next line never dereferences an
        // empty result.
        ASSERT_TRUE(message);
        // find returns npos when the text has no CRLF, and substr then takes the whole text, so a
        // one-line message is compared in full and a longer one by its first line only.
        EXPECT_EQ(message->text.substr(0, message->text.find("\r\n")), c.firstLine);
    }

    // Shared by the empty interval (3 to 3) and the inverted one (2.4 to 2.3).
    constexpr const char* kInvalid = "Zadali jste neplatný interval Definičního oboru.";

    // In the fractional cases the denominator 2x + 4 is zero at -2, so a minimum of -2 is refused
    // while -3 to 5, which spans that point, passes.
    INSTANTIATE_TEST_SUITE_P(Domains, RestrictedDomainTest,
        testing::Values(DomainCase { "QuadraticEmpty", FunctionFamily::Quadratic, { 1, 0, 0, 0 }, 3, 3, kInvalid },
            DomainCase { "QuadraticDecimalEnds", FunctionFamily::Quadratic, { 1, 0, 0, 0 }, 2.4, 2.6, nullptr },
            // Ends that round to the same whole number still make an interval.
            DomainCase { "QuadraticCloseEnds", FunctionFamily::Quadratic, { 1, 0, 0, 0 }, 2.6, 2.9, nullptr },
            DomainCase { "LinearCloseEnds", FunctionFamily::Linear, { 1, 0, 0, 0 }, 2.6, 2.9, nullptr },
            DomainCase { "QuadraticInverted", FunctionFamily::Quadratic, { 1, 0, 0, 0 }, 2.4, 2.3, kInvalid },
            DomainCase { "PowerCompareAsNumbers", FunctionFamily::Power, { 2, 0, 0, 0 }, 2.6, 2.9, nullptr },
            DomainCase { "PowerNegativeZeroEnd", FunctionFamily::Power, { -2, 0, 0, 0 }, 0, 5,
                "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0." },
            DomainCase { "RootNegative", FunctionFamily::Root, { 2, 0, 0, 0 }, -1, 5,
                "Odmocninná funkce může mít definiční obor pouze" },
            DomainCase { "LogarithmNegative", FunctionFamily::Logarithmic, { 2, 0, 0, 0 }, -1, 5,
                "Logaritmická funkce má definiční obor pouze (0,oo)." },
            DomainCase { "LogarithmPositive", FunctionFamily::Logarithmic, { 2, 0, 0, 0 }, 0.001, 10, nullptr },
            DomainCase { "FractionalPoleAtMinimum", FunctionFamily::LinearFractional, { 1, 0, 2, 4 }, -2, 5,
                "Minimum Definičního oboru se rovná bodu" },
            DomainCase { "FractionalAroundPole", FunctionFamily::LinearFractional, { 1, 0, 2, 4 }, -3, 5, nullptr }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(DefaultDomain, FollowsTheLevel)
    {
        EXPECT_EQ(defaultDomain(FunctionFamily::Quadratic, 2)->max, 100);
        EXPECT_EQ(defaultDomain(FunctionFamily::LinearFractional, 4)->min, -10000);
        EXPECT_EQ(defaultDomain(FunctionFamily::Power, 1)->max, 5);
        EXPECT_EQ(defaultDomain(FunctionFamily::Root, 3)->min, -100);
        EXPECT_FALSE(defaultDomain(FunctionFamily::Exponential, 4));
        EXPECT_FALSE(defaultDomain(FunctionFamily::Linear, 0));
    }

} // namespace
} // namespace plotvik
