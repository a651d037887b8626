#pragma once

#include "analysis/property_slot.h"
#include "analysis/slot_array.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"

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
    /// Set when the properties cannot be shown at all (`checkShownValues`); then nothing else is written,
    /// and the window shows this message instead of the properties.
    std::optional<Message> refusal;

    bool empty() const { return texts.empty() && shown.empty() && solid.empty() && !summaryLeftAligned && !refusal; }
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

/// The property texts of one function. A value that cannot be computed leaves its slot unwritten; a restricted
/// domain `checkShownValues` refuses writes nothing but the refusal.
PropertySlots ShowFunctionProperties(const PropertiesRequest& request);

/// Refuses a restricted domain where the function's value at an end lies beyond the single-precision range
/// the panel keeps and shows its numbers in (about ±3,4·10^38; 2^200, or x^-10 at x = 0,0001). Such a value
/// would leave the range and the extremes unwritten, with the natural domain's texts standing in for them.
/// Nullopt for the natural domain, for values that fit, and at a pole (an end the windows refuse anyway).
std::optional<Message> checkShownValues(const PropertiesRequest& request);

/// What the windows' domain check writes before every drawing: with a restriction in force both end
/// points of the interval bar are solid; without one they are transparent, the domain and range on the
/// domain-and-range tab read "IR" and the bar's labels "-oo" and "oo".
PropertySlots domainCheckSlots(bool restricted);

/// Writes `later` over `base`, as a second analysis overwrites the targets of the first.
void overlaySlots(PropertySlots& base, const PropertySlots& later);

} // namespace plotvik
