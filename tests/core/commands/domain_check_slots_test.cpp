/*
 * Checks propertiesDomainCheckSlots, which turns a domain check plan into the first layer of
 * property slots. An unrestricted plan writes the reals with open bar ends; a restricted one
 * writes its caption, and when the plan carries a restricted quadratic range, that range's texts
 * go over the caption with both bar points solid. A refused check writes nothing.
 */
#include "commands/domain_check_slots.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

namespace plotvik {
namespace {

    using enum PropertyText;

    // Sets only the restricted flag and leaves the outcome as constructed; the refusal test below
    // sets accepted to false itself.
    PropertiesDomainCheckPlan accepted(bool restricted)
    {
        PropertiesDomainCheckPlan result;
        result.restricted = restricted;
        return result;
    }

    TEST(PropertiesDomainCheckSlotsTest, UnrestrictedShowsTheRealsAndOpenBarEnds)
    {
        const PropertySlots slots = propertiesDomainCheckSlots(accepted(false));
        EXPECT_EQ(writtenTexts(slots),
            (SlotTexts { { RangeInterval, "IR" }, { DomainInterval, "IR" }, { IntervalBarHigh, "oo" },
                { IntervalBarLow, "-oo" } }));
        EXPECT_EQ(
            writtenPoints(slots), (PointFlags { { IntervalBarPoint::Low, false }, { IntervalBarPoint::High, false } }));
    }

    TEST(PropertiesDomainCheckSlotsTest, RestrictedWritesTheCaptionThenTheQuadraticRangeOverIt)
    {
        PropertiesDomainCheckPlan result = accepted(true);
        result.domainInfo = "<0 ; 6>";
        result.restrictedRange = RestrictedRangeRequest { 1, -4, 3, "0,0", "6" };
        const PropertySlots slots = propertiesDomainCheckSlots(result);
        // The caption said "<0 ; 6>" but the range request's typed ends ("0,0" and "6") are
        // written over it.
        EXPECT_EQ(slots.texts[DomainInterval], "<0,0 ; 6>");
        // The vertex of x² - 4x + 3 is at x = 2, so the rising part of <0 ; 6> is <2 ; 6>.
        EXPECT_EQ(slots.texts[Increasing], "<2 ; 6>");
        EXPECT_EQ(
            writtenPoints(slots), (PointFlags { { IntervalBarPoint::Low, true }, { IntervalBarPoint::High, true } }));
        // The short quadratic form has no lower bar label, and the caption layer writes none
        // either.
        EXPECT_FALSE(slots.texts[IntervalBarLow]);
    }

    TEST(PropertiesDomainCheckSlotsTest, OtherFamiliesKeepTheCaption)
    {
        PropertiesDomainCheckPlan result = accepted(true);
        result.domainInfo = "<1 ; 2,5>";
        const PropertySlots slots = propertiesDomainCheckSlots(result);
        // Without a range request only the caption is written.
        EXPECT_EQ(writtenTexts(slots), (SlotTexts { { DomainInterval, "<1 ; 2,5>" } }));
    }

    TEST(PropertiesDomainCheckSlotsTest, RefusedCheckWritesNothing)
    {
        PropertiesDomainCheckPlan result;
        result.outcome.accepted = false;
        EXPECT_TRUE(propertiesDomainCheckSlots(result).empty());
    }

} // namespace
} // namespace plotvik
