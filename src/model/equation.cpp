#include "model/equation.h"

namespace plotvik {

std::string windowEquation(FunctionFamily, const FunctionParams&) { return {}; }

} // namespace plotvik
