#pragma once

#include "analysis/property_slot.h"
#include "analysis/slot_array.h"
#include "model/domain.h"
#include "model/family.h"

#include <optional>
#include <string>

namespace plotvik {

/// What the properties analysis wrote. A slot left empty was not written: its target keeps whatever it
/// showed before.
struct PropertySlots {
    SlotArray<PropertyText, std::string, kPropertyTextCount> texts;
    /// The value-range bars: shown (true) or hidden (false).
    SlotArray<ValueBar, bool, kValueBarCount> shown;
    /// The interval bar's end points: solid (true, belongs to the range) or transparent.
    SlotArray<IntervalBarPoint, bool, kIntervalBarPointCount> solid;
    /// The summary left aligned (true) or centred (false).
    std::optional<bool> summaryLeftAligned;

    bool empty() const { return texts.empty() && shown.empty() && solid.empty() && !summaryLeftAligned; }
};

/// The function to analyse and the domain to analyse it on.
struct PropertiesRequest {
    FunctionFamily family = FunctionFamily::Linear;
    FunctionParams params;
    /// Analyse on the restricted domain dfMin..dfMax.
    bool ownDomain = false;
    float dfMin = 0;
    float dfMax = 0;
    /// The shared domain state (the lower end as typed, the open ends of the linear window).
    DomainState domain;
};

/// The property texts of one function. Never fails: a value that cannot be computed leaves its slot unwritten.
PropertySlots ShowFunctionProperties(const PropertiesRequest& request);

/// What the windows' domain check writes before every drawing: with a restriction in force both end
/// points of the interval bar are solid; without one they are transparent, the domain and range on the
/// domain-and-range tab read "IR" and the bar's labels "-oo" and "oo".
PropertySlots domainCheckSlots(bool restricted);

/// Writes `later` over `base`, as a second analysis overwrites the targets of the first.
void overlaySlots(PropertySlots& base, const PropertySlots& later);

} // namespace plotvik
