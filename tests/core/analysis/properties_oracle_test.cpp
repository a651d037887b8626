#include "analysis/oracle/scenario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

// The properties panel against the independent model of the families, on thousands of parameter sets and
// domains as the windows take them.

namespace plotvik {
namespace {

    using oracle::Scenario;
    using oracle::TypedEnd;

    /// Whole numbers from a fixed seed; the standard engine's output is the same everywhere, unlike the
    /// standard distributions.
    class Dice {
    public:
        int between(int low, int high)
        {
            return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
        }
        bool chance(int percent) { return between(1, 100) <= percent; }
        /// A multiple of `step` in low..high.
        int steps(int low, int high, int step) { return between(low / step, high / step) * step; }

    private:
        std::mt19937 m_engine { 20240611 };
    };

    /// A number of hundredths as typed, with a decimal comma: -250 is "-2,5".
    TypedEnd typedHundredths(int hundredths)
    {
        const int whole = std::abs(hundredths) / 100;
        const int rest = std::abs(hundredths) % 100;
        std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
        if (rest != 0)
            text += "," + std::to_string(rest / 10) + (rest % 10 != 0 ? std::to_string(rest % 10) : "");
        return TypedEnd { text };
    }

    /// Two different ends in hundredths from `floor` to `limit`, on a grid of `step` hundredths; sometimes
    /// symmetric about 0, sometimes with `special` (0, the vertex) as an end.
    std::pair<TypedEnd, TypedEnd> typedDomain(Dice& dice, int floor, int limit, int step, std::optional<int> special)
    {
        int low = dice.steps(floor, limit, step);
        int high = dice.steps(floor, limit, step);
        if (floor < 0 && dice.chance(15))
            low = -high;
        if (special && dice.chance(20))
            (dice.chance(50) ? low : high) = *special;
        if (low > high)
            std::swap(low, high);
        if (low == high)
            high = low + step;
        return { typedHundredths(low), typedHundredths(high) };
    }

    std::int16_t whole(int value) { return static_cast<std::int16_t>(value); }

    /// Parameters and a domain the family's window takes; a quarter of them on the natural domain.
    Scenario randomScenario(FunctionFamily family, Dice& dice)
    {
        Scenario s { family, {}, std::nullopt };
        FunctionParams& p = s.params;
        std::optional<int> special = 0;
        int floor = -1000;
        int limit = 1000;
        // Whole numbers, quarters (exact in binary) and tenths and hundredths (not exact).
        constexpr int kSteps[] { 100, 100, 25, 10, 1 };
        int step = kSteps[dice.between(0, 4)];
        switch (family) {
        case FunctionFamily::Linear:
            p = { static_cast<float>(dice.chance(15) ? 0 : dice.between(-9, 9)), whole(dice.between(-20, 20)), 0, 0 };
            floor = -5000;
            limit = 5000;
            break;
        case FunctionFamily::Quadratic: {
            const int a = dice.chance(50) ? 1 - 2 * dice.between(0, 1) : dice.between(-5, 5);
            p = { static_cast<float>(a), whole(dice.between(-20, 20)), whole(dice.between(-20, 20)), 0 };
            floor = -2000;
            limit = 2000;
            // The vertex as an end, when it is a number of hundredths.
            special.reset();
            if (a != 0 && (100 * p.b) % (2 * a) == 0)
                special = -100 * p.b / (2 * a);
            break;
        }
        case FunctionFamily::Power:
            p.a = static_cast<float>(dice.between(-10, 10));
            break;
        case FunctionFamily::Exponential:
        case FunctionFamily::Logarithmic:
            p.a = static_cast<float>((dice.chance(50) ? dice.between(1, 100) * 10 : dice.between(1, 1000)) / 100.0);
            if (family == FunctionFamily::Logarithmic)
                floor = 1;
            break;
        case FunctionFamily::Root:
            p.a = static_cast<float>(dice.between(1, 10));
            floor = 0;
            break;
        case FunctionFamily::LinearFractional:
            p = { static_cast<float>(dice.between(-10, 10)), whole(dice.between(-10, 10)), whole(dice.between(-10, 10)),
                static_cast<float>(dice.between(-10, 10)) };
            floor = -2000;
            limit = 2000;
            break;
        }
        if (dice.chance(25))
            return s;
        s.domain = typedDomain(dice, floor, limit, step, special);
        if (family == FunctionFamily::Linear && dice.chance(15)) {
            if (dice.chance(50))
                s.domain->first.text = "-n";
            else
                s.domain->second.text = "n";
        }
        return s;
    }

    constexpr int kScenariosPerFamily = 3000;

    class PropertiesOracle : public testing::TestWithParam<FunctionFamily> { };

    TEST_P(PropertiesOracle, PanelAgreesWithTheModelOnRandomFunctions)
    {
        Dice dice;
        int drawn = 0;
        int wrong = 0;
        for (int i = 0; i < kScenariosPerFamily; ++i) {
            const Scenario s = randomScenario(GetParam(), dice);
            const std::optional<std::vector<std::string>> found = oracle::disagreementsOf(s);
            if (!found)
                continue;
            ++drawn;
            if (found->empty())
                continue;
            // The first few tell what is wrong; the count how often.
            if (++wrong <= 8) {
                std::string lines;
                for (const std::string& line : *found)
                    lines += "\n    " + line;
                ADD_FAILURE() << describe(s) << lines;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << drawn << " drawn functions";
        // Most scenarios are ones the windows draw, so the check covers the family.
        EXPECT_GT(drawn, kScenariosPerFamily / 2);
    }

    INSTANTIATE_TEST_SUITE_P(Families, PropertiesOracle,
        testing::Values(FunctionFamily::Linear, FunctionFamily::Quadratic, FunctionFamily::Power,
            FunctionFamily::Exponential, FunctionFamily::Logarithmic, FunctionFamily::Root,
            FunctionFamily::LinearFractional),
        [](const testing::TestParamInfo<FunctionFamily>& info) {
            std::string name(familyEnglishName(info.param));
            std::erase(name, '-');
            return name;
        });

} // namespace
} // namespace plotvik
