#include "commands/domain_check_slots.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace plotvik {
namespace {

    using Texts = std::map<std::string, std::string>;

    PropertiesDomainCheckPlan accepted(bool restricted)
    {
        PropertiesDomainCheckPlan result;
        result.restricted = restricted;
        return result;
    }

    TEST(PropertiesDomainCheckSlotsTest, UnrestrictedShowsTheRealsAndOpenBarEnds)
    {
        const PropertySlots slots = propertiesDomainCheckSlots(accepted(false));
        EXPECT_EQ(slots.texts,
            (Texts { { "lblHFinfo", "IR" }, { "lblDFinfo", "IR" }, { "lblHFmax", "oo" }, { "lblHFmin", "-oo" } }));
        EXPECT_EQ(slots.solid, (std::map<std::string, bool> { { "shPoint1", false }, { "shPoint2", false } }));
    }

    TEST(PropertiesDomainCheckSlotsTest, RestrictedWritesTheCaptionThenTheQuadraticRangeOverIt)
    {
        PropertiesDomainCheckPlan result = accepted(true);
        result.domainInfo = "<0 ; 6>";
        result.restrictedRange = RestrictedRangeRequest { 1, -4, 3, "0,0", "6" };
        const PropertySlots slots = propertiesDomainCheckSlots(result);
        EXPECT_EQ(slots.texts.at("lblDFinfo"), "<0,0 ; 6>");
        EXPECT_EQ(slots.texts.at("rost"), "<2 ; 6>");
        EXPECT_EQ(slots.solid, (std::map<std::string, bool> { { "shPoint1", true }, { "shPoint2", true } }));
        EXPECT_EQ(slots.texts.count("lblHFmin"), 0U);
    }

    TEST(PropertiesDomainCheckSlotsTest, OtherFamiliesKeepTheCaption)
    {
        PropertiesDomainCheckPlan result = accepted(true);
        result.domainInfo = "<1 ; 2,5>";
        const PropertySlots slots = propertiesDomainCheckSlots(result);
        EXPECT_EQ(slots.texts, (Texts { { "lblDFinfo", "<1 ; 2,5>" } }));
    }

    TEST(PropertiesDomainCheckSlotsTest, RefusedCheckWritesNothing)
    {
        PropertiesDomainCheckPlan result;
        result.outcome.accepted = false;
        EXPECT_TRUE(propertiesDomainCheckSlots(result).empty());
    }

} // namespace
} // namespace plotvik
