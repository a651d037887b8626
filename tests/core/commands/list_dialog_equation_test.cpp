/*
 * Tests the three writers of a function's equation text: dialogEquation, rowEquation and
 * propertiesEquation. Each takes a family and the typed parameter texts. Every case picks one
 * writer and compares the whole string, so spacing, leading blanks and signs are fixed exactly as
 * written.
 */
#include "commands/list_dialog_equation.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    // Selects which of the three writers a case calls.
    enum class Line { Dialog, Row, Properties };

    struct EquationCase {
        const char* name;
        Line line;
        FunctionFamily family;
        TypedParameters typed;
        const char* expected;
    };

    class ListDialogEquationTest : public testing::TestWithParam<EquationCase> { };

    TEST_P(ListDialogEquationTest, WritesTheLine)
    {
        const EquationCase& c = GetParam();
        // Row goes to rowEquation, Properties to propertiesEquation, and anything else to
        // dialogEquation.
        const std::string written = c.line == Line::Dialog ? dialogEquation(c.family, c.typed)
            : c.line == Line::Row                          ? rowEquation(c.family, c.typed)
                                                           : propertiesEquation(c.family, c.typed);
        EXPECT_EQ(written, c.expected);
    }

    // The typed texts are used as typed: "0,5" keeps its comma, and a = 1 prints as a bare "x". In
    // the dialog line, a = 0 drops the x term and its sign and leaves "y =  5", and an empty a
    // with a lone "-" leaves only "y =  ". The same logarithm is written differently by each
    // writer.
    INSTANTIATE_TEST_SUITE_P(Cases, ListDialogEquationTest,
        testing::Values(EquationCase { "LinearSignedB", Line::Dialog, F::Linear, { "2", "-3", "", "" }, "y = 2x -3" },
            EquationCase { "LinearAZeroDropsPlus", Line::Dialog, F::Linear, { "0", "5", "", "" }, "y =  5" },
            EquationCase { "LinearEmptyAAndLoneSign", Line::Dialog, F::Linear, { "", "-", "", "" }, "y =  " },
            EquationCase { "QuadraticOnes", Line::Dialog, F::Quadratic, { "1", "1", "0", "" }, "y = x^2 +x " },
            EquationCase {
                "QuadraticAllTerms", Line::Dialog, F::Quadratic, { "-2", "3", "-4", "" }, "y = -2x^2 +3x -4" },
            EquationCase { "PowerTyped", Line::Dialog, F::Power, { "-3", "", "", "" }, " y = x^-3" },
            EquationCase { "ExponentialTyped", Line::Dialog, F::Exponential, { "0,5", "", "", "" }, " y = 0,5^x" },
            EquationCase { "LogarithmTyped", Line::Dialog, F::Logarithmic, { "2", "", "", "" }, " y = Log2" },
            EquationCase { "RootTyped", Line::Dialog, F::Root, { "3", "", "", "" }, " y = 3. odmocnina z X" },
            EquationCase {
                "Fractional", Line::Dialog, F::LinearFractional, { "1", "2", "3", "4" }, " y = ( 1x+2) / (3x+4)" },
            EquationCase { "FractionalNegatives", Line::Dialog, F::LinearFractional, { "1", "0", "1", "-2" },
                " y = ( 1x) / (1x-2)" },
            EquationCase { "RowExponential", Line::Row, F::Exponential, { "2", "", "", "" }, "y = 2^x" },
            EquationCase { "RowLogarithm", Line::Row, F::Logarithmic, { "2", "", "", "" }, "y = Log(2) X" },
            EquationCase { "RowLinearAsDialog", Line::Row, F::Linear, { "2", "-3", "", "" }, "y = 2x -3" },
            EquationCase { "PropertiesLinearNoB", Line::Properties, F::Linear, { "1", "0", "", "" }, "y = x " },
            EquationCase {
                "PropertiesQuadratic", Line::Properties, F::Quadratic, { "2", "-3", "1", "" }, " y = 2x^2 -3x +1" },
            EquationCase {
                "PropertiesLogarithm", Line::Properties, F::Logarithmic, { "2", "0", "", "" }, " y = Log 2" },
            EquationCase { "PropertiesFractional", Line::Properties, F::LinearFractional, { "1", "2", "3", "-4" },
                " y = (1x +2)/(3x -4)" }),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
