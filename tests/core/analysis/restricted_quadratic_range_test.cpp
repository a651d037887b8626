/*
 * Checks RestrictedQuadraticRange, which takes whole coefficients a, b, c and the two domain ends
 * as typed text and writes the short description of the parabola on that interval. The expected
 * result lists only the domain, the range, the upper bar label and the rising and falling
 * intervals; the test also demands that no point flag is set and that the summary is not left
 * aligned. The cases put the vertex inside, left or right of the domain, open the parabola
 * downward, keep typed ends unchanged, round the vertex abscissa, and give a zero parabola, a
 * linear one or an end that is not a number.
 */
#include "analysis/restricted_quadratic_range.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    using enum PropertyText;

    // One case: a test name, the coefficients, both ends as typed, and the full set of slot texts
    // expected.
    struct RangeCase {
        const char* name;
        std::int16_t a;
        std::int16_t b;
        std::int16_t c;
        const char* min;
        const char* max;
        SlotTexts expected;
    };

    class RestrictedQuadraticRangeTest : public testing::TestWithParam<RangeCase> { };

    // Exactly these slots, nothing else: no vertex, no extreme points, no summary, no lower bar label.
    TEST_P(RestrictedQuadraticRangeTest, WritesTheShortForm)
    {
        const RangeCase& c = GetParam();
        const PropertySlots slots = RestrictedQuadraticRange(c.a, c.b, c.c, c.min, c.max);
        EXPECT_EQ(writtenTexts(slots), c.expected);
        EXPECT_TRUE(slots.shown.empty());
        EXPECT_TRUE(slots.solid.empty());
        EXPECT_FALSE(slots.summaryLeftAligned);
    }

    // The domain text fills both Domain and DomainInterval and the range text both Range and
    // RangeInterval; "není" stands in a monotonic slot when the function has no such interval on
    // the domain.
    SlotTexts texts(const char* domain, const char* range, const char* top, const char* rising, const char* falling)
    {
        return SlotTexts { { Domain, domain }, { DomainInterval, domain }, { Range, range }, { RangeInterval, range },
            { IntervalBarHigh, top }, { Increasing, rising }, { Decreasing, falling } };
    }

    // ContainsVertex: x² - 4x + 3 has its vertex at x = 2, y = -1; f(0) = 3 and f(6) = 15, so the
    // range is <-1 ; 15>, the top is 15, it falls on <0 ; 2> and rises on <2 ; 6>.
    // VertexAbscissaWhole: 3x² + x has xv = -1/6, shown as 0, and yv = -1/12, shown as -0,083.
    // TieToEven: xv = 2,5 becomes 2 while yv = -6,25.
    INSTANTIATE_TEST_SUITE_P(Cases, RestrictedQuadraticRangeTest,
        testing::Values(RangeCase { "ContainsVertex", 1, -4, 3, "0", "6",
                            texts("<0 ; 6>", "<-1 ; 15>", "15", "<2 ; 6>", "<0 ; 2>") },
            RangeCase { "RightOfVertex", 1, -4, 3, "3", "6", texts("<3 ; 6>", "<0 ; 15>", "15", "<3 ; 6>", "není") },
            RangeCase {
                "LeftOfVertexUpward", 1, -4, 3, "-2", "1", texts("<-2 ; 1>", "<0 ; 15>", "15", "není", "<-2 ; 1>") },
            RangeCase { "DownwardContainsVertex", -1, 4, 0, "0", "6",
                texts("<0 ; 6>", "<-12 ; 4>", "4", "<0 ; 2>", "<2 ; 6>") },
            // Both ends as typed, trailing zero and all.
            RangeCase { "EndsAsTyped", 1, -4, 3, "0,50", "6,0",
                texts("<0,50 ; 6,0>", "<-1 ; 15>", "15", "<2 ; 6,0>", "<0,50 ; 2>") },
            // xv = -1/6 rounds to a whole 0 (never "-0"); yv keeps three places.
            RangeCase { "VertexAbscissaWhole", 3, 1, 0, "-1", "1",
                texts("<-1 ; 1>", "<-0,083 ; 4>", "4", "<0 ; 1>", "<-1 ; 0>") },
            // xv = 2,5 rounds half to even.
            RangeCase { "VertexAbscissaTieToEven", 1, -5, 0, "0", "6",
                texts("<0 ; 6>", "<-6,25 ; 6>", "6", "<2 ; 6>", "<0 ; 2>") },
            RangeCase { "AllZeroWritesNothing", 0, 0, 0, "0", "6", SlotTexts {} },
            // No parabola: only the domain is known.
            RangeCase { "LinearOnlyDomain", 0, 2, 1, "-1", "3",
                SlotTexts { { Domain, "<-1 ; 3>" }, { DomainInterval, "<-1 ; 3>" } } },
            RangeCase { "EndNotANumber", 1, -4, 3, "n", "6", SlotTexts {} }),
        [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
