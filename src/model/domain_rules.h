#pragma once

#include "model/family.h"
#include "model/message.h"
#include "model/version.h"

#include <optional>

namespace plotvik {

/// The message shown when the ends of a restricted domain do not make an interval.
Message invalidIntervalMessage();

/// The title of the domain messages.
inline constexpr std::string_view kDomainTitle = "Definiční obor";

/// True when min..max is an interval a domain check accepts: the minimum below the maximum, both as
/// typed (never rounded to whole numbers first).
bool isValidInterval(double min, double max);

/// The negative power's refusal of a domain end at 0 ("Nelze zadat 0 jako minimum Df. ..." or
/// "... maximum Df. ..."), title "Definiční obor".
Message powerZeroEndMessage(bool minimum);

/// The refusal of 0 as an end of the domain of y = x^n with n < 0 (the minimum first), which has no
/// value at 0; nullopt otherwise.
std::optional<Message> powerZeroEndRefusal(double exponent, double min, double max);

/// The logarithm's refusal of a domain end <= 0, title "Definiční obor".
Message logarithmDomainMessage(bool minimum);

/// The root's refusal of a domain minimum below 0, title "Definiční obor".
Message rootDomainMessage();

/// The linear-fractional refusal of a domain end on the pole (`GrantedDf`), title "Definiční obor".
Message poleEndMessage(bool minimum);

/// The linear window's refusal of "n" (+ infinity) as the minimum, or of "-n" as the maximum.
Message wrongOpenEndMessage(bool minimum);

/// Refusal of "-n" ... "n": both ends open at once is no restriction at all.
Message bothEndsOpenMessage();

/// Refusal of an open end "n" / "-n" in a window whose domain check takes only numbers.
Message openEndNotAllowedMessage();

/// Checks a restricted domain min..max (the ends as read from the boxes) against what the family can draw:
/// an interval at all (the linear and quadratic families compare the minimum rounded to a whole number),
/// the root's and the logarithm's positive domain, the negative power's gap at 0 and the
/// linear-fractional pole. Returns the refusal the windows show, nullopt when the domain can be drawn.
std::optional<Message> checkRestrictedDomain(
    FunctionFamily family, const FunctionParams& params, double min, double max);

} // namespace plotvik
