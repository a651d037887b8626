#pragma once

#include "model/domain.h"
#include "model/family.h"

#include <map>
#include <optional>
#include <string>

namespace plotvik {

/// What the properties analysis wrote. A slot that is absent was not written: its target keeps
/// whatever it showed before.
struct PropertySlots {
    /// Text slots by name ("defobor", "oborhodnot", "rost", ..., "labekl", "Label14").
    std::map<std::string, std::string> texts;
    /// Value-range bars "Picture1".."Picture4": shown (true) or hidden (false).
    std::map<std::string, bool> shown;
    /// End points "shPoint1", "shPoint2": solid (true, belongs to the range) or transparent.
    std::map<std::string, bool> solid;
    /// The summary "vlastnosti" left aligned (true) or centred (false).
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

} // namespace plotvik
