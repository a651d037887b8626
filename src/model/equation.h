#pragma once

#include "model/family.h"

#include <optional>
#include <string>

namespace plotvik {

/// The equation line a function window shows, e.g. " y = 2x -3".
std::string windowEquation(FunctionFamily family, const FunctionParams& params);

} // namespace plotvik
