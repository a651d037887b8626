/*
 * Checks the reader and writer of the domain text a function list row carries. Only the closed
 * form "<min ; max>", with blanks around the semicolon, gives the row bounds of its own. That form
 * may be followed by one excluded point inside the interval. Every other text means the row has no
 * domain of its own. The last test checks how a row's plot domain falls back to its level's
 * default when the text does not parse.
 */
#include "model/row_domain_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plotvik {
namespace {

    struct ParseCase {
        const char* name;
        const char* text;
        /// nullopt: no domain of its own.
        std::optional<RowDomainBounds> bounds;
    };

    // Expected bounds: the numeric min, the min as typed, and the max as a float.
    RowDomainBounds bounds(double min, const char* minText, float max) { return { DomainEnd { min, minText }, max }; }

    class RowDomainTextTest : public testing::TestWithParam<ParseCase> { };

    TEST_P(RowDomainTextTest, ReadsOnlyTheDialogsNotation)
    {
        const ParseCase& c = GetParam();
        // The streamed text shows which input failed.
        EXPECT_EQ(parseRowDomainText(c.text), c.bounds) << c.text;
    }

    // The cases show the rules. Min must be below max, both brackets must be angled, and either
    // separator may be used. An excluded point in braces must lie inside the interval. A max
    // beyond float range, such as 1e40, is refused.
    INSTANTIATE_TEST_SUITE_P(Texts, RowDomainTextTest,
        testing::Values(ParseCase { "Whole", "<-2 ; 3>", bounds(-2, "-2", 3) },
            ParseCase { "DecimalComma", "<-2,5 ; 3,25>", bounds(-2.5, "-2,5", 3.25F) },
            ParseCase { "FullStop", "<0.5 ; 1>", bounds(0.5, "0.5", 1) },
            // The lower end keeps its text as typed.
            ParseCase { "TrailingZero", "<1,50 ; 2>", bounds(1.5, "1,50", 2) },
            ParseCase { "PoleInside", "<0 ; 6> \\ {2}", bounds(0, "0", 6) },
            ParseCase { "FractionalPoleInside", "<-2 ; 1> \\ {-1,333333}", bounds(-2, "-2", 1) },
            ParseCase { "Reals", "IR", std::nullopt }, ParseCase { "RealsBlank", "IR ", std::nullopt },
            ParseCase { "RealsWithoutPole", "IR \\ {0}", std::nullopt },
            ParseCase { "PositiveHalf", "(0 ; oo)", std::nullopt }, ParseCase { "FromZero", "<0 ; oo)", std::nullopt },
            ParseCase { "NoBlanks", "<-2;3>", std::nullopt }, ParseCase { "RoundBrackets", "(-2 ; 3)", std::nullopt },
            ParseCase { "Unclosed", "<-2 ; 3", std::nullopt }, ParseCase { "Reversed", "<3 ; -2>", std::nullopt },
            ParseCase { "Point", "<3 ; 3>", std::nullopt }, ParseCase { "Letters", "<a ; 3>", std::nullopt },
            ParseCase { "TwoCommas", "<1,2,3 ; 4>", std::nullopt }, ParseCase { "LoneMinus", "<- ; 4>", std::nullopt },
            ParseCase { "TrailingText", "<1 ; 4>x", std::nullopt },
            ParseCase { "PoleOutside", "<0 ; 6> \\ {7}", std::nullopt },
            ParseCase { "BadPole", "<0 ; 6> \\ {x}", std::nullopt }, ParseCase { "Empty", "", std::nullopt },
            ParseCase { "TooLarge", "<1 ; 1e40>", std::nullopt },
            ParseCase { "BeyondSingle", "<1 ; 99999999999999999999999999999999999999999>", std::nullopt }),
        [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

    TEST(RowDomainText, ReadsBackWhatTheDialogsWrite)
    {
        // The writer produces exactly the form the reader accepts, so a round trip keeps the min
        // text "-2,5".
        EXPECT_EQ(rowDomainText("-2,5", "3"), "<-2,5 ; 3>");
        EXPECT_EQ(parseRowDomainText(rowDomainText("-2,5", "3")), bounds(-2.5, "-2,5", 3));
    }

    TEST(RowDomainText, PlotDomainFallsBackToTheLevelsDefault)
    {
        // A readable text gives Linear at level 2 its own x range, from -2 to 3.
        const RowPlotDomain own = rowPlotDomain(FunctionFamily::Linear, 2, "<-2 ; 3>");
        EXPECT_TRUE(own.own);
        EXPECT_TRUE(own.domain.ownDomainActive);
        EXPECT_EQ(own.xMin, -2);
        EXPECT_EQ(own.xMax, 3);
        struct Case {
            FunctionFamily family;
            int level;
            float end;
        };
        // "<-2;3>" has no blanks and is refused, so each case falls back to its level's symmetric
        // range. Linear level 1 gives ±10, Quadratic level 3 ±1000, and Exponential ±5 at level 1
        // and ±10 at level 2.
        for (const Case c : { Case { FunctionFamily::Linear, 1, 10 }, Case { FunctionFamily::Quadratic, 3, 1000 },
                 Case { FunctionFamily::Exponential, 1, 5 }, Case { FunctionFamily::Exponential, 2, 10 } }) {
            const RowPlotDomain natural = rowPlotDomain(c.family, c.level, "<-2;3>");
            EXPECT_FALSE(natural.own);
            EXPECT_FALSE(natural.domain.ownDomainActive);
            EXPECT_EQ(natural.xMin, -c.end);
            EXPECT_EQ(natural.xMax, c.end);
        }
    }

} // namespace
} // namespace plotvik
