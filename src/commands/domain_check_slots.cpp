/*
 * Builds the properties tab's slots from a finished domain-check plan. A refused plan gives empty
 * slots; an unrestricted one gives the plain domainCheckSlots. A restricted one adds the interval
 * caption and then lays the quadratic's restricted range over it.
 */
#include "commands/domain_check_slots.h"

#include "analysis/restricted_quadratic_range.h"

namespace plotvik {

PropertySlots propertiesDomainCheckSlots(const PropertiesDomainCheckPlan& result)
{
    PropertySlots slots;
    if (!result.outcome.accepted)
        return slots;
    slots = domainCheckSlots(result.restricted);
    if (!result.restricted)
        return slots;
    if (result.domainInfo)
        slots.texts[PropertyText::DomainInterval] = *result.domainInfo;
    if (const std::optional<RestrictedRangeRequest>& range = result.restrictedRange)
        overlaySlots(
            slots, RestrictedQuadraticRange(range->a, range->b, range->c, range->domainMinText, range->domainMaxText));
    return slots;
}

} // namespace plotvik
