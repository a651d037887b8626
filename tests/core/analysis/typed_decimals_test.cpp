#include "analysis/properties.h"
#include "model/number_text.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Values computed from a typed domain show the digits of the decimals typed: an end or a parameter kept in
// single precision must not carry its binary noise (2,6 as 2,5999999) into the texts built from it.

namespace plotvik {
namespace {

    using enum PropertyText;

    struct Case {
        std::string name;
        FunctionFamily family;
        FunctionParams params;
        std::string min; // the ends as typed
        std::string max;
        PropertyText slot;
        std::string text;
    };

    std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

    /// A restriction as the windows pass it: the lower end keeps its typed text, both ends their single values.
    PropertiesRequest typedRequest(const Case& c)
    {
        PropertiesRequest r;
        r.family = c.family;
        r.params = c.params;
        const double min = localeNumber(c.min).value_or(0);
        const double max = localeNumber(c.max).value_or(0);
        r.ownDomain = true;
        r.dfMin = static_cast<float>(min);
        r.dfMax = static_cast<float>(max);
        r.domain.ownDomainActive = true;
        r.domain.min = DomainEnd { min, c.min };
        r.domain.max = static_cast<float>(max);
        return r;
    }

    class TypedDecimals : public testing::TestWithParam<Case> { };

    TEST_P(TypedDecimals, ShowTheValueOfTheDecimalsTyped)
    {
        const Case& c = GetParam();
        const PropertySlots slots = ShowFunctionProperties(typedRequest(c));
        ASSERT_TRUE(slots.texts[c.slot]) << c.slot << " was not written";
        EXPECT_EQ(*slots.texts[c.slot], c.text) << "slot " << c.slot;
    }

    INSTANTIATE_TEST_SUITE_P(Families, TypedDecimals,
        testing::Values(
            // 3·2,6 + 1: single-precision arithmetic gives 8,799999.
            Case { "LinearRange", FunctionFamily::Linear, { 3, 1, 0, 0 }, "0,3", "2,6", RangeInterval, "<1,9 ; 8,8>" },
            Case { "LinearMaximum", FunctionFamily::Linear, { 3, 1, 0, 0 }, "0,3", "2,6", Maximum, "[2,6 ; 8,8]" },
            Case { "LinearFallingMaximum", FunctionFamily::Linear, { -3, 3, 0, 0 }, "1,2", "4,1", Maximum,
                "[1,2 ; -0,6]" },
            // (-0,8)², not the square of -0,800000011920929.
            Case {
                "PowerLowerEndValue", FunctionFamily::Power, { 2, 0, 0, 0 }, "-0,8", "0,4", IntervalBarHigh, "0,64" },
            Case { "PowerRangeInterval", FunctionFamily::Power, { 2, 0, 0, 0 }, "-0,8", "0,4", RangeInterval,
                "<0 ; 0,64>" },
            Case {
                "PowerOneShowsTheEnd", FunctionFamily::Power, { 1, 0, 0, 0 }, "2,68", "7,5", IntervalBarLow, "2,68" },
            Case { "PowerSixthRounded", FunctionFamily::Power, { 6, 0, 0, 0 }, "-4,47", "-3,1", Maximum,
                "[-4,47 ; 7977,102]" },
            Case {
                "QuadraticUpperEnd", FunctionFamily::Quadratic, { 1, 2, 4, 0 }, "-8", "7,4", IntervalBarHigh, "73,56" },
            // The base 3,7 as typed: 3,7^5,7 is 1732,8055…, not 1732,805.
            Case { "ExponentialDecimalBase", FunctionFamily::Exponential, { 3.7f, 0, 0, 0 }, "-3,3", "5,7",
                IntervalBarHigh, "1732,806" },
            Case { "LinearFractionalMaximum", FunctionFamily::LinearFractional, { 6, 3, -2, -3 }, "-0,3", "3,2",
                Maximum, "[-0,3 ; -0,5]" },
            Case { "LinearFractionalValue", FunctionFamily::LinearFractional, { 1, -5, 1, 4 }, "5,2", "8,1", Minimum,
                "[5,2 ; 0,02173913]" },
            // A value computed in double shows its own 7 digits, which its nearest float does not always carry:
            // 31,9 / -4,45 is -7,16853932…, whose float reads -7,16854, and 10,007² is 100,140049, whose float
            // reads 100,1401.
            Case { "LinearFractionalLowerValue", FunctionFamily::LinearFractional, { -6, 7, 3, 8 }, "-6", "-4,15",
                Minimum, "[-4,15 ; -7,168539]" },
            Case { "LinearFractionalUpperValue", FunctionFamily::LinearFractional, { -5, 7, -1, 6 }, "-5,8", "0",
                Maximum, "[-5,8 ; 3,050847]" },
            Case { "LinearFractionalSmallValue", FunctionFamily::LinearFractional, { 1, 0, -3, -3 }, "0", "7,7",
                Minimum, "[7,7 ; -0,2950192]" },
            Case { "QuadraticUpperValue", FunctionFamily::Quadratic, { 1, 0, 0, 0 }, "0", "10,007", RangeInterval,
                "<0 ; 100,14>" },
            // 1 / 1,49 to eight places, but no more than the 7 digits of single precision.
            Case { "PowerEightPlaces", FunctionFamily::Power, { -1, 0, 0, 0 }, "-2", "1,49", AcrossPoleBarHigh,
                "0,6711409" },
            // A typed end of 7 digits shows as typed.
            Case { "LinearSevenDigitEnd", FunctionFamily::Linear, { 1, 0, 0, 0 }, "0", "1,666667", Maximum,
                "[1,666667 ; 1,666667]" }),
        [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace plotvik
