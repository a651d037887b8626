#pragma once

#include "model/family.h"
#include "model/message.h"

#include <optional>

namespace plotvik {

/// The main window's caption, the title of the invalid-interval message.
inline constexpr std::string_view kMainWindowCaption = "Plotvik   v. 0.5.1";

/// The message shown when the ends of a restricted domain do not make an interval.
Message invalidIntervalMessage();

/// Checks a restricted domain min..max (the ends as read from the boxes) against what the family can draw:
/// an interval at all (the linear and quadratic families compare the minimum rounded to a whole number),
/// the root's and the logarithm's positive domain, the negative power's gap at 0 and the
/// linear-fractional pole. Returns the refusal the windows show, nullopt when the domain can be drawn.
std::optional<Message> checkRestrictedDomain(
    FunctionFamily family, const FunctionParams& params, double min, double max);

} // namespace plotvik
