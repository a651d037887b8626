#pragma once

#include "model/domain.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotvik {

/// The restricted domain of a list row, read back from its Df text.
struct RowDomainBounds {
    /// The lower end, its text as the row shows it.
    DomainEnd min;
    float max = 10;

    bool operator==(const RowDomainBounds&) const = default;
};

/// The Df text the add and edit dialogs write for a restricted domain: "<min ; max>", both ends as typed.
std::string rowDomainText(std::string_view minText, std::string_view maxText);

/// Reads a row's Df text strictly: exactly "<min ; max>" as `rowDomainText` writes it, each end one number
/// in the typed notation (an optional minus, digits, at most one decimal comma or full stop), the lower end
/// below the upper, optionally followed by " \ {p}" with a number p between them (the pole inside). Anything else, the
/// natural-domain texts ("IR", "(0 ; oo)", "IR \ {2}", ...) included, is nullopt: the row is drawn on the level's
/// default domain, never on half-read bounds.
std::optional<RowDomainBounds> parseRowDomainText(std::string_view text);

/// The domain a list row is drawn on: its own when its Df text reads as one, otherwise the family's default
/// domain of the level (the nearest level's for a level outside the family's).
struct RowPlotDomain {
    bool own = false;
    DomainState domain;
    float xMin = -10;
    float xMax = 10;
};
RowPlotDomain rowPlotDomain(FunctionFamily family, int level, std::string_view domainText);

} // namespace plotvik
