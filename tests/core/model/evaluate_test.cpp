// The value of each family's formula at a point, against values worked out by hand from the school
// formulas. The parameters differ from each other and from 0 and 1, so a swapped or dropped parameter,
// a wrong sign or an inverted exponent gives a different number.

#include "model/family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    /// The expected value of a point where the function is not defined.
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

    struct EvaluateCase {
        const char* name;
        F family;
        FunctionParams params;
        double x;
        double expected;
    };

    void PrintTo(const EvaluateCase& c, std::ostream* os) { *os << c.name; }

    class EvaluateTest : public testing::TestWithParam<EvaluateCase> { };

    TEST_P(EvaluateTest, MatchesTheSchoolFormula)
    {
        const EvaluateCase& c = GetParam();
        const double y = evaluate(c.family, c.params, c.x);
        if (std::isnan(c.expected)) {
            EXPECT_FALSE(std::isfinite(y)) << "f(" << c.x << ") = " << y;
            return;
        }
        // The hand values are exact; the formulas may round in the last bits (logarithms, roots).
        EXPECT_NEAR(y, c.expected, 1e-12 * std::max(1.0, std::abs(c.expected))) << "f(" << c.x << ")";
    }

    std::string caseName(const testing::TestParamInfo<EvaluateCase>& info) { return info.param.name; }

    INSTANTIATE_TEST_SUITE_P(Values, EvaluateTest,
        testing::Values(
            // y = 1.5x - 4
            EvaluateCase { "LinearAtThree", F::Linear, { 1.5f, -4, 0, 0 }, 3, 0.5 },
            EvaluateCase { "LinearAtMinusTwo", F::Linear, { 1.5f, -4, 0, 0 }, -2, -7 },
            EvaluateCase { "LinearAtZeroIsB", F::Linear, { 1.5f, -4, 0, 0 }, 0, -4 },
            // y = 0.5x^2 - 3x + 7
            EvaluateCase { "QuadraticAtFour", F::Quadratic, { 0.5f, -3, 7, 0 }, 4, 3 },
            EvaluateCase { "QuadraticAtMinusTwo", F::Quadratic, { 0.5f, -3, 7, 0 }, -2, 15 },
            EvaluateCase { "QuadraticAtZeroIsC", F::Quadratic, { 0.5f, -3, 7, 0 }, 0, 7 },
            // y = -2x^2 + 5x - 3
            EvaluateCase { "QuadraticDownwardAtTwo", F::Quadratic, { -2, 5, -3, 0 }, 2, -1 },
            EvaluateCase { "PowerCubeOfMinusTwo", F::Power, { 3, 0, 0, 0 }, -2, -8 },
            EvaluateCase { "PowerInverseSquareOfFour", F::Power, { -2, 0, 0, 0 }, 4, 0.0625 },
            EvaluateCase { "PowerHalfOfNine", F::Power, { 0.5f, 0, 0, 0 }, 9, 3 },
            EvaluateCase { "PowerTwoAndAHalfOfFour", F::Power, { 2.5f, 0, 0, 0 }, 4, 32 },
            EvaluateCase { "PowerZeroIsOne", F::Power, { 0, 0, 0, 0 }, -3, 1 },
            EvaluateCase { "ExponentialAtTwo", F::Exponential, { 2.5f, 0, 0, 0 }, 2, 6.25 },
            EvaluateCase { "ExponentialAtMinusTwo", F::Exponential, { 2.5f, 0, 0, 0 }, -2, 0.16 },
            EvaluateCase { "ExponentialAtZeroIsOne", F::Exponential, { 2.5f, 0, 0, 0 }, 0, 1 },
            EvaluateCase { "ExponentialQuarterAtOneAndAHalf", F::Exponential, { 0.25f, 0, 0, 0 }, 1.5, 0.125 },
            EvaluateCase { "ExponentialQuarterAtMinusHalf", F::Exponential, { 0.25f, 0, 0, 0 }, -0.5, 2 },
            // A negative base is defined at whole x.
            EvaluateCase { "ExponentialNegativeBaseAtThree", F::Exponential, { -2, 0, 0, 0 }, 3, -8 },
            EvaluateCase { "LogarithmOfBaseSquared", F::Logarithmic, { 2.5f, 0, 0, 0 }, 6.25, 2 },
            EvaluateCase { "LogarithmOfOneIsZero", F::Logarithmic, { 2.5f, 0, 0, 0 }, 1, 0 },
            EvaluateCase { "LogarithmQuarterOfEight", F::Logarithmic, { 0.25f, 0, 0, 0 }, 8, -1.5 },
            EvaluateCase { "LogarithmQuarterOfSixteenth", F::Logarithmic, { 0.25f, 0, 0, 0 }, 0.0625, 2 },
            EvaluateCase { "LogarithmTenOfThousandth", F::Logarithmic, { 10, 0, 0, 0 }, 0.001, -3 },
            EvaluateCase { "RootCubeOfEight", F::Root, { 3, 0, 0, 0 }, 8, 2 },
            EvaluateCase { "RootCubeOfEighth", F::Root, { 3, 0, 0, 0 }, 0.125, 0.5 },
            EvaluateCase { "RootSquareOfSixAndAQuarter", F::Root, { 2, 0, 0, 0 }, 6.25, 2.5 },
            EvaluateCase { "RootNegativeIndexOfFour", F::Root, { -2, 0, 0, 0 }, 4, 0.5 },
            // The 0.5th root is the square.
            EvaluateCase { "RootHalfIndexOfThree", F::Root, { 0.5f, 0, 0, 0 }, 3, 9 },
            // y = (1.5x - 3) / (2x + 0.5)
            EvaluateCase { "LinearFractionalAtOne", F::LinearFractional, { 1.5f, -3, 2, 0.5f }, 1, -0.6 },
            EvaluateCase { "LinearFractionalAtMinusOne", F::LinearFractional, { 1.5f, -3, 2, 0.5f }, -1, 3 },
            EvaluateCase { "LinearFractionalAtZeroIsBOverD", F::LinearFractional, { 1.5f, -3, 2, 0.5f }, 0, -6 },
            // y = (-x + 4) / (-3x + 2.5)
            EvaluateCase { "LinearFractionalNegativeAAndC", F::LinearFractional, { -1, 4, -3, 2.5f }, 0.5, 3.5 }),
        caseName);

    INSTANTIATE_TEST_SUITE_P(Undefined, EvaluateTest,
        testing::Values(EvaluateCase { "PowerHalfOfNegative", F::Power, { 0.5f, 0, 0, 0 }, -4, kUndefined },
            EvaluateCase { "PowerReciprocalOfZero", F::Power, { -1, 0, 0, 0 }, 0, kUndefined },
            EvaluateCase { "ExponentialNegativeBaseAtHalf", F::Exponential, { -2, 0, 0, 0 }, 0.5, kUndefined },
            EvaluateCase { "LogarithmOfNegative", F::Logarithmic, { 2.5f, 0, 0, 0 }, -1, kUndefined },
            EvaluateCase { "LogarithmOfZero", F::Logarithmic, { 2.5f, 0, 0, 0 }, 0, kUndefined },
            EvaluateCase { "LogarithmBaseOne", F::Logarithmic, { 1, 0, 0, 0 }, 2, kUndefined },
            EvaluateCase { "RootCubeOfNegative", F::Root, { 3, 0, 0, 0 }, -8, kUndefined },
            // The pole: 2x + 0.5 = 0.
            EvaluateCase { "LinearFractionalAtPole", F::LinearFractional, { 1.5f, -3, 2, 0.5f }, -0.25, kUndefined }),
        caseName);

} // namespace
} // namespace plotvik
