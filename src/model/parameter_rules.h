#pragma once

#include "model/family.h"
#include "model/message.h"

#include <optional>

namespace plotvik {

/// The family's own validity rule on its parameters, checked before drawing: the quadratic needs
/// a != 0, the exponential and the logarithm 0 < a != 1, the root an index n = a > 0, the linear-fractional
/// c != 0 and a*d != b*c.
/// Returns the message the draw command shows on a refusal, nullopt when the parameters are drawable.
std::optional<Message> checkFamilyParameters(FunctionFamily family, const FunctionParams& params);

} // namespace plotvik
