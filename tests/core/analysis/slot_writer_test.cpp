#include "analysis/slot_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotvik::analysis {
namespace {

    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

    TEST(Pieces, FormatWithCommaAndRoundTiesToEven)
    {
        EXPECT_EQ(rounded(-1.0 / 6.0, 2), "-0,17");
        EXPECT_EQ(rounded(-1.0 / 6.0, 3), "-0,167");
        EXPECT_EQ(rounded(-1.0 / 12.0, 2), "-0,08");
        EXPECT_EQ(exactRounded(0.0625, 3), "0,062");
        EXPECT_EQ(exactRounded(-0.0004, 3), "0");
        EXPECT_EQ(single(0.5), "0,5");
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
        EXPECT_FALSE(single(1e300)); // beyond single precision
    }

    TEST(SlotWriter, SkipsExactlyTheWriteWhosePieceFailed)
    {
        PropertySlots slots;
        SlotWriter out(slots);
        out.text("rost", join("<", single(1), " ; ", single(2), ">"));
        out.text("klesajici", join("<", single(kNan), " ; oo)"));
        out.text("vrchol", "nemá");
        EXPECT_EQ(slots.texts.at("rost"), "<1 ; 2>");
        EXPECT_FALSE(slots.texts.count("klesajici"));
        EXPECT_EQ(slots.texts.at("vrchol"), "nemá");
    }

} // namespace
} // namespace plotvik::analysis

namespace plotvik {
namespace {

    TEST(DomainCheckSlots, AnalysisWritesOverTheDomainCheck)
    {
        PropertySlots natural = domainCheckSlots(false);
        EXPECT_EQ(natural.texts.at("lblHFinfo"), "IR");
        EXPECT_EQ(natural.texts.at("lblHFmin"), "-oo");
        EXPECT_FALSE(natural.solid.at("shPoint2"));

        PropertySlots analysis;
        analysis.texts["lblHFinfo"] = "<-1 ; oo)";
        analysis.solid["shPoint1"] = true;
        overlaySlots(natural, analysis);
        EXPECT_EQ(natural.texts.at("lblHFinfo"), "<-1 ; oo)");
        EXPECT_EQ(natural.texts.at("lblDFinfo"), "IR");
        EXPECT_TRUE(natural.solid.at("shPoint1"));
        EXPECT_FALSE(natural.solid.at("shPoint2"));

        const PropertySlots restricted = domainCheckSlots(true);
        EXPECT_TRUE(restricted.texts.empty());
        EXPECT_TRUE(restricted.solid.at("shPoint1") && restricted.solid.at("shPoint2"));
    }

} // namespace
} // namespace plotvik
