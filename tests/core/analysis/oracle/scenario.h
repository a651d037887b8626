#pragma once

#include "analysis/oracle/family_truth.h"
#include "analysis/properties.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One function as a window draws it, the request the window passes to the analysis for it, and the
// verdict of the independent model on what the panel then shows.
namespace plotvik::oracle {

/// A domain end as typed into a window's box: a number with a decimal comma, or "-n" / "n" for no end
/// (the linear window only).
struct TypedEnd {
    std::string text;

    bool open() const { return text == "-n" || text == "n"; }
    double value() const;
};

/// A family, its parameters and the typed domain, if one is ticked.
struct Scenario {
    FunctionFamily family = FunctionFamily::Linear;
    FunctionParams params;
    std::optional<std::pair<TypedEnd, TypedEnd>> domain;
};

std::string describe(const Scenario& scenario);

/// The request a window passes: the domain both as the arguments and as the shared domain state; an open
/// end stands at the default end of the first scale level.
PropertiesRequest requestFor(const Scenario& scenario);

/// What the window's panel shows: its domain check's slots with the analysis written over them.
PropertySlots panelOf(const Scenario& scenario);

/// The panel's disagreements with the model, one line each; nullopt when the windows do not draw the
/// scenario at all.
std::optional<std::vector<std::string>> disagreementsOf(const Scenario& scenario);

/// The model's view of the scenario; nullopt when the windows do not draw it.
std::optional<Truth> truthOf(const Scenario& scenario);

} // namespace plotvik::oracle
