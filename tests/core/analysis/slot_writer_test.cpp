/*
 * Tests the text pieces that property texts are built from and the writer that puts them into
 * slots. Each piece formats a number with a decimal comma, or gives a result that tests false for
 * infinity, NaN or a value outside the single range. SlotWriter::text receives the result of join:
 * when any joined piece failed, that one slot is left unwritten and other writes still go through.
 * The last test checks the slots of the domain check and how overlaySlots lays an analysis over
 * them.
 */
#include "analysis/slot_writer.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotvik::analysis {
namespace {

    using enum PropertyText;

    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

    TEST(Pieces, FormatWithCommaAndRoundTiesToEven)
    {
        // -1/6 = -0,1666… rounds to -0,17 at two places and -0,167 at three.
        EXPECT_EQ(rounded(-1.0 / 6.0, 2), "-0,17");
        EXPECT_EQ(rounded(-1.0 / 6.0, 3), "-0,167");
        EXPECT_EQ(rounded(-1.0 / 12.0, 2), "-0,08");
        // 0,0625 lies halfway at three places and goes to the even 0,062; -0,0004 rounds to zero
        // and must read "0", not "-0".
        EXPECT_EQ(exactRounded(0.0625, 3), "0,062");
        EXPECT_EQ(exactRounded(-0.0004, 3), "0");
        EXPECT_EQ(single(0.5), "0,5");
        // A double shows its own 7 digits, a float (promoted) those of the float.
        EXPECT_EQ(single(31.9 / -4.45), "-7,168539");
        EXPECT_EQ(single(static_cast<float>(31.9 / -4.45)), "-7,16854");
        EXPECT_EQ(single(1.666667f), "1,666667");
        // 1e-50 becomes the float 0, so it formats as "0" rather than failing.
        EXPECT_EQ(single(1e-50), "0"); // below the single range: the float it underflows to
        EXPECT_EQ(threeDecimals(1.5), "1,500");
        EXPECT_EQ(whole(-4), "-4");
    }

    TEST(Pieces, FailOnValuesThatCannotBeShown)
    {
        for (double bad : { kInf, -kInf, kNan }) {
            EXPECT_FALSE(single(bad));
            EXPECT_FALSE(rounded(bad, 2));
            EXPECT_FALSE(exactRounded(bad, 3));
            EXPECT_FALSE(exact(bad));
            EXPECT_FALSE(threeDecimals(bad));
        }
        // 1e300 fails even though it is finite, because no float can hold it.
        EXPECT_FALSE(single(1e300)); // beyond single precision
    }

    TEST(SlotWriter, SkipsExactlyTheWriteWhosePieceFailed)
    {
        PropertySlots slots;
        SlotWriter out(slots);
        // Both pieces succeed, so the joined text is written.
        out.text(Increasing, join("<", single(1), " ; ", single(2), ">"));
        // The NaN piece fails the whole join, so Decreasing must stay unwritten rather than hold a
        // partial text.
        out.text(Decreasing, join("<", single(kNan), " ; oo)"));
        out.text(Vertex, "nemá");
        EXPECT_EQ(slots.texts[Increasing], "<1 ; 2>");
        EXPECT_FALSE(slots.texts[Decreasing]);
        EXPECT_EQ(slots.texts[Vertex], "nemá");
    }

} // namespace
} // namespace plotvik::analysis

namespace plotvik {
namespace {

    using enum PropertyText;

    TEST(DomainCheckSlots, AnalysisWritesOverTheDomainCheck)
    {
        // Natural domain: the range reads IR, the low bar end -oo, and the high bar point is
        // written as not solid.
        PropertySlots natural = domainCheckSlots(false);
        EXPECT_EQ(natural.texts[RangeInterval], "IR");
        EXPECT_EQ(natural.texts[IntervalBarLow], "-oo");
        EXPECT_EQ(natural.solid[IntervalBarPoint::High], false);

        PropertySlots analysis;
        analysis.texts[RangeInterval] = "<-1 ; oo)";
        analysis.solid[IntervalBarPoint::Low] = true;
        // Only the slots the analysis wrote are overwritten: RangeInterval and the low point
        // change, while DomainInterval and the high point keep the values from the domain check.
        overlaySlots(natural, analysis);
        EXPECT_EQ(natural.texts[RangeInterval], "<-1 ; oo)");
        EXPECT_EQ(natural.texts[DomainInterval], "IR");
        EXPECT_EQ(natural.solid[IntervalBarPoint::Low], true);
        EXPECT_EQ(natural.solid[IntervalBarPoint::High], false);

        // A restricted domain writes no text at all, only both bar points as solid.
        const PropertySlots restricted = domainCheckSlots(true);
        EXPECT_TRUE(restricted.texts.empty());
        EXPECT_EQ(writtenPoints(restricted),
            (PointFlags { { IntervalBarPoint::Low, true }, { IntervalBarPoint::High, true } }));
    }

} // namespace
} // namespace plotvik
