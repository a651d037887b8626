/*
 * Checks windowScale and windowQualityDivisor against fixed case tables, one parameterised test
 * per function. Each windowScale case passes a family, a zoom level and a count of units across,
 * and compares the returned step, unitTwips and labelStep. The level tables expect out-of-range
 * levels to act as the nearest end (0 as 1, 7 as 4). They expect zero units across to act as four.
 * The quality table expects unset or unknown qualities to give the low divisor of 1.
 */
#include "render/scale.h"

#include <gtest/gtest.h>

namespace plotvik {
namespace {

    // Drawing height passed to every windowScale call. At level 1 the expected unitTwips is this
    // height divided by the units across, e.g. 7000 / 20 = 350, 7000 / 10 = 700, 7000 / 4 = 1750.
    constexpr double kHeight = 7000;

    // One windowScale case: the three inputs, then the three expected outputs. The name becomes
    // the gtest case name through the lambda at the end of the instantiation, so it must be a
    // valid identifier and unique.
    struct ScaleCase {
        const char* name;
        FunctionFamily family;
        int level;
        int unitsAcross;
        double step;
        double unitTwips;
        int labelStep;
    };

    class WindowScaleTest : public testing::TestWithParam<ScaleCase> { };

    TEST_P(WindowScaleTest, GivesStepScaleAndLabelStep)
    {
        // The same kHeight is used for every case, so only family, level and units across vary.
        const ScaleCase& c = GetParam();
        const ScaleSetting scale = windowScale(c.family, c.level, kHeight, c.unitsAcross);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
        EXPECT_DOUBLE_EQ(scale.unitTwips, c.unitTwips);
        EXPECT_EQ(scale.labelStep, c.labelStep);
    }

    using F = FunctionFamily;

    // Finer levels give smaller steps and more twips per unit; level 4 expects the same 100 / 0.35
    // / 2 for every family, Power included. Zero units across is expected to give the four-unit
    // figure of 1750 twips.
    INSTANTIATE_TEST_SUITE_P(Levels, WindowScaleTest,
        testing::Values(ScaleCase { "Level1Linear", F::Linear, 1, 20, 0.03, 350, 1 },
            ScaleCase { "Level1Quadratic", F::Quadratic, 1, 20, 0.1, 350, 1 },
            ScaleCase { "Level1LinearFractional", F::LinearFractional, 1, 20, 0.1, 350, 1 },
            ScaleCase { "Level1PowerFourUnits", F::Power, 1, 4, 0.02, 1750, 1 },
            ScaleCase { "Level1RootTenUnits", F::Root, 1, 10, 0.02, 700, 1 },
            ScaleCase { "Level1ExponentialZeroUnitsFallsBackToFour", F::Exponential, 1, 0, 0.02, 1750, 1 },
            ScaleCase { "Level2Quadratic", F::Quadratic, 2, 20, 1, 35, 1 },
            ScaleCase { "Level2Logarithmic", F::Logarithmic, 2, 4, 0.1, 700, 1 },
            ScaleCase { "Level3Linear", F::Linear, 3, 20, 10, 3.5, 2 },
            ScaleCase { "Level3Root", F::Root, 3, 4, 0.2, 350, 2 },
            ScaleCase { "Level4Linear", F::Linear, 4, 20, 100, 0.35, 2 },
            ScaleCase { "Level4PowerLikeEveryFamily", F::Power, 4, 4, 100, 0.35, 2 },
            ScaleCase { "Level7ActsAsLevel4", F::LinearFractional, 7, 20, 100, 0.35, 2 },
            ScaleCase { "Level0ActsAsLevel1", F::Linear, 0, 20, 0.03, 350, 1 }),
        [](const auto& info) { return std::string(info.param.name); });

    // One windowQualityDivisor case: family and quality in, expected divisor out.
    struct QualityCase {
        const char* name;
        FunctionFamily family;
        int quality;
        double divisor;
    };

    class QualityDivisorTest : public testing::TestWithParam<QualityCase> { };

    TEST_P(QualityDivisorTest, DividesTheStep)
    {
        EXPECT_EQ(windowQualityDivisor(GetParam().family, GetParam().quality), GetParam().divisor);
    }

    // The divisor depends on family as well as quality: medium is 3 for Linear but 2 for
    // Exponential. Qualities 0 and 5 both expect 1, the same as low.
    INSTANTIATE_TEST_SUITE_P(Qualities, QualityDivisorTest,
        testing::Values(QualityCase { "LowLinear", F::Linear, 1, 1 }, QualityCase { "MediumLinear", F::Linear, 2, 3 },
            QualityCase { "HighQuadratic", F::Quadratic, 3, 6 },
            QualityCase { "MediumExponential", F::Exponential, 2, 2 },
            QualityCase { "HighLinearFractional", F::LinearFractional, 3, 4 },
            QualityCase { "UnsetActsAsLow", F::Linear, 0, 1 }, QualityCase { "UnknownActsAsLow", F::Power, 5, 1 }),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
