#include "render/scale.h"

namespace plotvik {

ScaleSetting windowScale(FunctionFamily, int, double height, int) { return { 0.1, height / 20, 1 }; }
double windowQualityDivisor(FunctionFamily, int) { return 1; }

} // namespace plotvik
