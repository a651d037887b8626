#pragma once

#include "model/family.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plotvik {

/// The lower end of the domain keeps the text as typed, because texts show it as typed.
struct DomainEnd {
    double value = -10;
    std::string shown = "-10";

    bool operator==(const DomainEnd&) const = default;
};

/// The domain state shared by the windows, the plot and the analysis.
struct DomainState {
    /// True while a restriction typed by the user is in force (the flag -1 of the windows).
    bool ownDomainActive = false;
    DomainEnd min;
    float max = 10;
    /// The linear window's "-n" minimum: no lower end.
    bool openBelow = false;
    /// The linear window's "n" maximum: no upper end.
    bool openAbove = false;

    bool operator==(const DomainState&) const = default;
};

/// The domain drawn when no restriction is in force, by scale level, symmetric about 0 (the family
/// table's default ends): -10..10, -100..100, -1000..1000, -10000..10000 on the whole-number scale;
/// -5..5, -10..10, -100..100 on the fine scale, which has no level 4 (nullopt there and outside the
/// family's levels).
struct DefaultDomain {
    float min;
    float max;
};
std::optional<DefaultDomain> defaultDomain(FunctionFamily family, int level);

/// The default domain of the level, a level outside the family's levels taking the nearest level's.
DefaultDomain nearestDefaultDomain(FunctionFamily family, int level);

} // namespace plotvik
