/*
 * Pins the exact text that three formatters write for a family's parameters, spacing included.
 * windowEquation works from float parameters, fullScreenEquation returns an optional line, and
 * legendEquation works from typed text cells plus a domain cell. signedTerm is checked on its own.
 * A sweep over every family code checks that negative zero, NaN and infinity never appear in
 * window text.
 */
#include "model/equation.h"

#include <gtest/gtest.h>

#include <limits>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    // A generic lambda, so one name generator serves all three suites whatever their parameter
    // type; names must stay unique within a suite.
    auto caseName = [](const auto& info) { return std::string(info.param.name); };

    // ---- window style ------------------------------------------------------------------------------

    struct WindowCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        // The exact expected text, including any leading blank and trailing space.
        const char* line;
    };

    class WindowEquationTest : public testing::TestWithParam<WindowCase> { };

    TEST_P(WindowEquationTest, WritesTheLine)
    {
        EXPECT_EQ(windowEquation(GetParam().family, GetParam().params), GetParam().line);
    }

    // In window style a coefficient of 1 is shortened to x but -1 stays -1x, and 0.5 prints as
    // 0,5. A zero a drops the x term and leaves a double blank (" y =  5"), while all zeros give
    // "y= 0x" with no leading blank. A positive quadratic a other than 1 gets a plus. Fractional
    // lines always write c, even 1 or 0, but drop a zero b or d.
    INSTANTIATE_TEST_SUITE_P(Cases, WindowEquationTest,
        testing::Values(WindowCase { "LinearSignedB", F::Linear, { 2, -3, 0, 0 }, " y = 2x -3" },
            WindowCase { "LinearPositiveB", F::Linear, { -2, 4, 0, 0 }, " y = -2x +4" },
            WindowCase { "LinearAOneShortens", F::Linear, { 1, 2, 0, 0 }, " y = x +2" },
            WindowCase { "LinearAMinusOneKept", F::Linear, { -1, 0, 0, 0 }, " y = -1x " },
            WindowCase { "LinearAZeroDropsThePlus", F::Linear, { 0, 5, 0, 0 }, " y =  5" },
            WindowCase { "LinearAZeroNegativeB", F::Linear, { 0, -5, 0, 0 }, " y =  -5" },
            WindowCase { "LinearAllZeroNoLeadingBlank", F::Linear, { 0, 0, 0, 0 }, "y= 0x" },
            WindowCase { "LinearDecimalComma", F::Linear, { 0.5f, 1, 0, 0 }, " y = 0,5x +1" },
            WindowCase { "QuadraticAOneNoPlus", F::Quadratic, { 1, 0, -4, 0 }, " y = x^2  -4" },
            WindowCase { "QuadraticOnlyPlusOneShortens", F::Quadratic, { -1, -1, 0, 0 }, " y = -1x^2 -1x " },
            WindowCase { "QuadraticPlusBeforeA", F::Quadratic, { 2, 1, 0, 0 }, " y = +2x^2 +x " },
            WindowCase { "QuadraticAllTerms", F::Quadratic, { 0.5f, 3, 2, 0 }, " y = +0,5x^2 +3x +2" },
            WindowCase { "QuadraticNegatives", F::Quadratic, { -2.25f, -3, -7, 0 }, " y = -2,25x^2 -3x -7" },
            WindowCase { "PowerNegative", F::Power, { -2, 0, 0, 0 }, " y = x^-2" },
            WindowCase { "PowerDecimalComma", F::Power, { 0.5f, 0, 0, 0 }, " y = x^0,5" },
            WindowCase { "Exponential", F::Exponential, { 0.5f, 0, 0, 0 }, " y = 0,5^x" },
            WindowCase { "Logarithm", F::Logarithmic, { 10, 0, 0, 0 }, " y = log 10" },
            WindowCase { "LogarithmDecimalComma", F::Logarithmic, { 0.25f, 0, 0, 0 }, " y = log 0,25" },
            WindowCase { "Root", F::Root, { 3, 0, 0, 0 }, " y = 3. odmocnina z X" },
            WindowCase { "FractionalSignedTerms", F::LinearFractional, { 1, 2, 3, -4 }, " y = ( 1x+2) / (3x-4)" },
            WindowCase { "FractionalZeroTermsEmpty", F::LinearFractional, { 2, 0, 3, 0 }, " y = ( 2x) / (3x)" },
            WindowCase { "FractionalCOneWritten", F::LinearFractional, { 1, -1, 1, 0.5f }, " y = ( 1x-1) / (1x+0,5)" },
            WindowCase { "FractionalCZeroWritten", F::LinearFractional, { 1, 1, 0, 2 }, " y = ( 1x+1) / (0x+2)" }),
        caseName);

    // ---- full-screen style -------------------------------------------------------------------------

    struct FullScreenCase {
        const char* name;
        FunctionFamily family;
        FunctionParams params;
        // Optional because Linear and LinearFractional produce no full-screen line, so those cases
        // expect nullopt.
        std::optional<std::string> line;
    };

    class FullScreenEquationTest : public testing::TestWithParam<FullScreenCase> { };

    TEST_P(FullScreenEquationTest, WritesTheLine)
    {
        EXPECT_EQ(fullScreenEquation(GetParam().family, GetParam().params), GetParam().line);
    }

    // Unlike window style, there is no leading blank, a of 1 is written 1x^2, no plus precedes a,
    // and b of -1 shortens to -x.
    INSTANTIATE_TEST_SUITE_P(Cases, FullScreenEquationTest,
        testing::Values(FullScreenCase { "QuadraticBOne", F::Quadratic, { 2, 1, 0, 0 }, "y = 2x^2 +x " },
            FullScreenCase { "QuadraticBMinusOneShortens", F::Quadratic, { 2, -1, 0, 0 }, "y = 2x^2 -x " },
            FullScreenCase { "QuadraticAOneWritten", F::Quadratic, { 1, 0, -4, 0 }, "y = 1x^2 -4" },
            FullScreenCase { "QuadraticAllTerms", F::Quadratic, { -0.5f, 3, -2, 0 }, "y = -0,5x^2 +3x -2" },
            FullScreenCase { "QuadraticNegativeB", F::Quadratic, { 1, -5, 6, 0 }, "y = 1x^2 -5x +6" },
            FullScreenCase { "Power", F::Power, { -3, 0, 0, 0 }, "y = x^-3" },
            FullScreenCase { "Exponential", F::Exponential, { 0.5f, 0, 0, 0 }, "y = 0,5^x" },
            FullScreenCase { "Logarithm", F::Logarithmic, { 2, 0, 0, 0 }, "y = log 2" },
            FullScreenCase { "Root", F::Root, { 2, 0, 0, 0 }, "y = 2. odmocnina z X" },
            FullScreenCase { "LinearHasNone", F::Linear, { 2, 3, 0, 0 }, std::nullopt },
            FullScreenCase { "FractionalHasNone", F::LinearFractional, { 1, 2, 3, 4 }, std::nullopt }),
        caseName);

    // ---- legend style ------------------------------------------------------------------------------

    struct LegendCase {
        const char* name;
        FunctionFamily family;
        // Text as typed, so "0,50" stays "0,50" rather than being reformatted from a number.
        LegendCells cells;
        const char* line;
    };

    class LegendEquationTest : public testing::TestWithParam<LegendCase> { };

    TEST_P(LegendEquationTest, WritesTheLine)
    {
        EXPECT_EQ(legendEquation(GetParam().family, GetParam().cells), GetParam().line);
    }

    // In these cases Linear and Quadratic append four blanks, "z: " and the domain cell. A
    // trailing blank after x makes five, as in "y = x     z:". Power, Exponential, Logarithmic and
    // Root leave the domain out. The logarithm reads "Log (10) X" and the root uses a small x.
    // Fractional cells of 0 are written as 0 rather than dropped.
    INSTANTIATE_TEST_SUITE_P(Cases, LegendEquationTest,
        testing::Values(
            LegendCase { "LinearNoLeadingBlank", F::Linear, { "2", "-3", "", "", "IR" }, "y = 2x -3    z: IR" },
            LegendCase {
                "LinearCellOneShortens", F::Linear, { "1", "0", "", "", "<-1 ; 2>" }, "y = x     z: <-1 ; 2>" },
            LegendCase { "LinearCellZeroEmpties", F::Linear, { "0", "5", "", "", "IR" }, "y =  5    z: IR" },
            LegendCase { "LinearAllZeroHasNoWholeLineForm", F::Linear, { "0", "0", "", "", "IR" }, "y =      z: IR" },
            LegendCase { "LinearTypedDecimalKept", F::Linear, { "0,50", "1", "", "", "IR" }, "y = 0,50x +1    z: IR" },
            LegendCase { "QuadraticAsWindow", F::Quadratic, { "1", "0", "-4", "", "IR" }, " y = x^2  -4    z: IR" },
            LegendCase {
                "QuadraticMinusOneKept", F::Quadratic, { "-1", "-1", "0", "", "IR" }, " y = -1x^2 -1x     z: IR" },
            LegendCase { "QuadraticPlusBeforeA", F::Quadratic, { "0,5", "1", "2", "", "<0 ; 3>" },
                " y = +0,5x^2 +x +2    z: <0 ; 3>" },
            LegendCase { "PowerNoDomain", F::Power, { "-2", "", "", "", "IR" }, " y = x^-2" },
            LegendCase { "Exponential", F::Exponential, { "0,5", "", "", "", "IR" }, " y = 0,5^x" },
            LegendCase { "Logarithm", F::Logarithmic, { "10", "", "", "", "(0 ; oo)" }, " y = Log (10) X" },
            LegendCase { "RootSmallX", F::Root, { "3", "", "", "", "<0 ; oo)" }, " y = 3. odmocnina z x" },
            LegendCase {
                "FractionalSigns", F::LinearFractional, { "1", "2", "3", "-4", "IR" }, " y = (1x +2)/(3x -4)" },
            LegendCase {
                "FractionalZeroWritten", F::LinearFractional, { "2", "0", "3", "0", "IR" }, " y = (2x 0)/(3x 0)" },
            LegendCase {
                "FractionalNegativeA", F::LinearFractional, { "-1", "-2", "1", "5", "IR" }, " y = (-1x -2)/(1x +5)" }),
        caseName);

    // ---- signed term and unusual values ------------------------------------------------------------

    TEST(SignedTerm, PlusForPositiveOwnSignForNegativeNothingForZero)
    {
        // Positive values get a plus before their text, negative ones keep their own text, and 0
        // and NaN give an empty string.
        EXPECT_EQ(signedTerm(3, "3"), "+3");
        EXPECT_EQ(signedTerm(-0.5, "-0,5"), "-0,5");
        EXPECT_EQ(signedTerm(0, "0"), "");
        EXPECT_EQ(signedTerm(std::numeric_limits<double>::quiet_NaN(), ""), "");
    }

    TEST(WindowEquation, NeverShowsNegativeZeroOrExceptionalValues)
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // Codes run from 1 to kFamilyCount, and every one is dereferenced, so each code in that
        // range must map to a family.
        for (int code = 1; code <= kFamilyCount; ++code) {
            const FunctionFamily family = *familyFromCode(code);
            // One set holds negative zeros in the first and last slot, the other NaN, 1, 1 and
            // infinity.
            for (const FunctionParams& params :
                { FunctionParams { -0.0f, 0, 0, -0.0f }, FunctionParams { nan, 1, 1, inf } }) {
                const std::string line = windowEquation(family, params);
                // A plain substring search, so any "-0,5" in the text would also fail; neither set
                // holds such a value.
                EXPECT_EQ(line.find("-0"), std::string::npos) << line;
                EXPECT_EQ(line.find("nan"), std::string::npos) << line;
                EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            }
        }
    }

} // namespace
} // namespace plotvik
