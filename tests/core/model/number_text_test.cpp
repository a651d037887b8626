/*
 * Checks number formatting and reading with a decimal comma. It covers single and double precision
 * output, and half-to-even rounding on the binary value and on the exact decimal. It also covers
 * fixed-width padding and two readers that differ in how much of the text they must consume.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotvik {
namespace {

    // One float with its expected default text; the Third and RoundsToSevenDigits cases show at
    // most seven significant digits.
    struct SingleCase {
        const char* name;
        float value;
        const char* text;
    };

    class FormatSingleTest : public testing::TestWithParam<SingleCase> { };

    TEST_P(FormatSingleTest, WritesDefaultForm) { EXPECT_EQ(formatSingle(GetParam().value), GetParam().text); }

    INSTANTIATE_TEST_SUITE_P(Cases, FormatSingleTest,
        testing::Values(SingleCase { "Zero", 0.0f, "0" }, SingleCase { "NegativeZero", -0.0f, "0" },
            SingleCase { "Whole", 12.0f, "12" }, SingleCase { "Half", 0.5f, "0,5" },
            SingleCase { "BinaryTenth", 0.1f, "0,1" }, SingleCase { "Negative", -2.25f, "-2,25" },
            SingleCase { "Third", 1.0f / 3.0f, "0,3333333" }, SingleCase { "SevenDigits", 123.4567f, "123,4567" },
            SingleCase { "Small", 0.00001f, "0,00001" }, SingleCase { "Large", 1e9f, "1000000000" },
            SingleCase { "RoundsToSevenDigits", 2.0f / 3.0f, "0,6666667" }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(FormatDouble, KeepsFifteenDigitsAndNeverShowsExceptionalValues)
    {
        // 0.1 + 0.2 is slightly above 0.3 in binary; fifteen significant digits hide that tail and
        // give 0,3.
        EXPECT_EQ(formatDouble(0.1 + 0.2), "0,3");
        EXPECT_EQ(formatDouble(-1e-4), "-0,0001");
        EXPECT_EQ(formatDouble(1234567.125), "1234567,125");
        // NaN and infinity give an empty string rather than any text.
        EXPECT_EQ(formatDouble(std::numeric_limits<double>::quiet_NaN()), "");
        EXPECT_EQ(formatDouble(std::numeric_limits<double>::infinity()), "");
    }

    TEST(Rounding, TiesGoToTheEvenNeighbour)
    {
        EXPECT_EQ(roundHalfEven(2.5, 0), 2);
        EXPECT_EQ(roundHalfEven(3.5, 0), 4);
        EXPECT_EQ(roundHalfEven(-0.4, 0), 0);
        // signbit confirms that -0.4 rounds to positive zero, not to -0.
        EXPECT_FALSE(std::signbit(roundHalfEven(-0.4, 0)));
        EXPECT_DOUBLE_EQ(roundHalfEven(-1.0 / 6.0, 3), -0.167);
        // 0.125 is exact in binary, so both roundings see the tie and go to the even 0,12.
        EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
        EXPECT_DOUBLE_EQ(roundExactDecimal(0.125, 2), 0.12);
        // 0.0625 -> 0,062 (tie, even), 2.675 is below the tie in binary but a tie as a decimal.
        EXPECT_DOUBLE_EQ(roundExactDecimal(0.0625, 3), 0.062);
        EXPECT_DOUBLE_EQ(roundExactDecimal(2.675, 2), 2.68);
        // -0,165 ties between -0,16 and -0,17 and goes to the even 6. 9,995 ties between 9,99 and
        // 10,00 and goes to 10,00, the carry running through every digit.
        EXPECT_DOUBLE_EQ(roundExactDecimal(-0.165, 2), -0.16);
        EXPECT_DOUBLE_EQ(roundExactDecimal(9.995, 2), 10.0);
        EXPECT_DOUBLE_EQ(roundExactDecimal(0.004, 2), 0.0);
    }

    TEST(FormatFixed, PadsAndRoundsWithComma)
    {
        // The arguments are the value, the minimum count of whole digits and the count of
        // decimals. So 1 and 3 give 1,500, and 3 and 2 pad -1.5 to -001,50.
        EXPECT_EQ(formatFixed(1.5, 1, 3), "1,500");
        EXPECT_EQ(formatFixed(-1.5, 3, 2), "-001,50");
        EXPECT_EQ(formatFixed(123.456, 3, 2), "123,46");
        // -0.001 rounds to zero at two decimals and loses its sign, giving 0,00; infinity gives
        // empty text.
        EXPECT_EQ(formatFixed(-0.001, 1, 2), "0,00");
        EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 1, 2), "");
    }

    TEST(Reading, LeadingNumberStopsAtTheFirstOtherCharacter)
    {
        // leadingNumber takes a full stop as a separator but stops at a comma, so "2,5" gives 2
        // while "-2.5x" gives -2.5. Text with no digits gives 0.
        EXPECT_EQ(leadingNumber("2,5"), 2);
        EXPECT_EQ(leadingNumber("-2.5x"), -2.5);
        EXPECT_EQ(leadingNumber(""), 0);
        EXPECT_EQ(leadingNumber("-"), 0);
        EXPECT_EQ(leadingNumber("n"), 0);
    }

    TEST(Reading, LocaleNumberTakesTheWholeText)
    {
        // localeNumber accepts either separator and blanks around the number. It returns no value
        // for two separators, a lone sign, letters including nan, empty text, or a 400-digit
        // number.
        EXPECT_EQ(localeNumber("2,5"), 2.5);
        EXPECT_EQ(localeNumber(" -0.25 "), -0.25);
        EXPECT_EQ(localeNumber("7"), 7);
        EXPECT_FALSE(localeNumber("1,5,5"));
        EXPECT_FALSE(localeNumber("-"));
        EXPECT_FALSE(localeNumber("n"));
        EXPECT_FALSE(localeNumber("nan"));
        EXPECT_FALSE(localeNumber(""));
        EXPECT_FALSE(localeNumber(std::string(400, '9')));
    }

} // namespace
} // namespace plotvik
