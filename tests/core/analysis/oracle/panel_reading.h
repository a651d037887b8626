#pragma once

#include "analysis/oracle/family_truth.h"
#include "analysis/properties.h"

#include <optional>
#include <string>
#include <vector>

// The properties panel read back into meaning: sets of intervals, points and claims, with the rounding
// each shown number allows, so a check compares what the panel says and not how it spells it.
namespace plotvik::oracle {

/// A number as shown, with the distance from the true value its shown digits allow: half a unit of its
/// last decimal, or of the coarsest rounding the panel uses, whichever is larger. ±oo is infinite.
struct ShownNumber {
    double value = 0;
    double tolerance = 0;
};

struct ShownEnd {
    ShownNumber at;
    bool closed = false;
};

struct ShownInterval {
    ShownEnd low;
    ShownEnd high;
};

using ShownSet = std::vector<ShownInterval>;

struct ShownPoint {
    ShownNumber x;
    ShownNumber y;
};

/// Where the panel says the function increases (or decreases): nowhere (no pieces), on the whole
/// domain, or on each listed piece ("(-oo ; 0) + (0 ; oo)" is two pieces, "pro všechny x z IR \ {0}" one).
struct ShownMonotonicity {
    bool wholeDomain = false;
    std::vector<ShownSet> pieces;
};

/// A minimum, maximum or vertex: none, every point of the domain, or the listed points.
struct ShownExtreme {
    Extreme::Kind kind = Extreme::Kind::None;
    std::vector<ShownPoint> points;
};

/// The claims of the summary; a claim not made stays unset.
struct ShownSummary {
    std::optional<bool> boundedBelow;
    std::optional<bool> boundedAbove;
    std::optional<bool> oneToOne;
    std::optional<bool> constant;
    std::optional<Parity> parity;
    /// "Je rostoucí" / "Je klesající": on the whole domain.
    std::optional<Trend> trend;
    std::vector<ShownPoint> pointsOnGraph;
    std::vector<ShownNumber> verticalAsymptotes;
    std::vector<ShownNumber> horizontalAsymptotes;
    /// The asymptotes are listed one by one ("Asymptoty x= … , y= …"), so the list claims to be complete.
    bool listsAsymptotes = false;
    bool empty = true;
};

/// A slot's text and what it means.
template <typename Meaning> struct Shown {
    std::string text;
    Meaning meaning;
};

/// The panel as a pupil reads it. A slot that is missing or cannot be read is named in `problems`.
struct PanelReading {
    std::optional<Shown<ShownSet>> domain;
    std::optional<Shown<ShownSet>> domainInfo;
    std::optional<Shown<ShownSet>> range;
    std::optional<Shown<ShownSet>> rangeInfo;
    /// The visible value-range bar.
    std::optional<Shown<ShownSet>> bar;
    std::optional<Shown<ShownMonotonicity>> increasing;
    std::optional<Shown<ShownMonotonicity>> decreasing;
    std::optional<Shown<ShownExtreme>> minimum;
    std::optional<Shown<ShownExtreme>> maximum;
    std::optional<Shown<ShownExtreme>> vertex;
    std::optional<Shown<ShownSummary>> summary;
    std::vector<std::string> problems;
};

/// Reads a window's panel: `panel` holds everything written into it (the domain check's slots with the
/// analysis over them); a bar nobody showed or hid keeps the window's default, the interval bar.
/// `coarsestDecimals` is the coarsest rounding the texts use.
PanelReading readPanel(const PropertySlots& panel, int coarsestDecimals);

} // namespace plotvik::oracle
