#pragma once

#include "model/domain.h"
#include "model/family.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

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

/// What the windows' domain check writes before every drawing: with a restriction in force both end
/// points of the value bar are solid; without one they are transparent and the info labels read
/// "IR", the bar ends "-oo" and "oo".
PropertySlots domainCheckSlots(bool restricted);

/// Writes `later` over `base`, as a second analysis overwrites the targets of the first.
void overlaySlots(PropertySlots& base, const PropertySlots& later);

} // namespace plotvik

namespace plotvik::slot {
// The names of the property slots, as the windows name their controls.
inline constexpr std::string_view defobor = "defobor";
inline constexpr std::string_view oborhodnot = "oborhodnot";
inline constexpr std::string_view rost = "rost";
inline constexpr std::string_view klesajici = "klesajici";
inline constexpr std::string_view lblMinP = "lblMinP";
inline constexpr std::string_view lblMaxP = "lblMaxP";
inline constexpr std::string_view lblMin = "lblMin";
inline constexpr std::string_view lblMax = "lblMax";
inline constexpr std::string_view labekl = "labekl";
inline constexpr std::string_view vrchol = "vrchol";
inline constexpr std::string_view vlastnosti = "vlastnosti";
inline constexpr std::string_view lblDFinfo = "lblDFinfo";
inline constexpr std::string_view lblHFinfo = "lblHFinfo";
inline constexpr std::string_view lblHFmin = "lblHFmin";
inline constexpr std::string_view lblHFmax = "lblHFmax";
inline constexpr std::string_view lblHF2 = "lblHF2";
inline constexpr std::string_view lblHFmin2 = "lblHFmin2";
inline constexpr std::string_view lblHFmax2 = "lblHFmax2";
inline constexpr std::string_view lblZeroPoint = "lblZeroPoint";
inline constexpr std::string_view lblZeroPoint2 = "lblZeroPoint2";
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Label9 = "Label9";
inline constexpr std::string_view Label11 = "Label11";
inline constexpr std::string_view Label13 = "Label13";
inline constexpr std::string_view Label14 = "Label14";
inline constexpr std::string_view Picture1 = "Picture1";
inline constexpr std::string_view Picture2 = "Picture2";
inline constexpr std::string_view Picture3 = "Picture3";
inline constexpr std::string_view Picture4 = "Picture4";
inline constexpr std::string_view shPoint1 = "shPoint1";
inline constexpr std::string_view shPoint2 = "shPoint2";
} // namespace plotvik::slot
