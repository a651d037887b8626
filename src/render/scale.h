#pragma once

#include "model/family.h"

namespace plotvik {

/// What a scale level fixes for one plot.
struct ScaleSetting {
    /// Sampling step in function units, before the quality and fast refinements.
    double step = 0.1;
    /// Twips per function unit.
    double unitTwips = 0;
    /// 1: every tick label; 2: every other one.
    int labelStep = 1;
};

/// Scale of `DrawFunctionGraph` for a canvas `height` twips high. Levels above 4 act as 4, below 1 as 1.
/// `unitsAcross` is the units of x across the canvas at level 1 for the fine-scale families.
ScaleSetting windowScale(FunctionFamily family, int level, double height, int unitsAcross);

/// Divisor of the sampling step for a graph quality (1 low, 2 medium, 3 high) in `DrawFunctionGraph`;
/// any other quality (the unset 0 included) divides by 1.
double windowQualityDivisor(FunctionFamily family, int quality);

/// Divisor of the sampling step for a graph quality in the list plot: 20 and 40 for the whole-number
/// families at qualities 2 and 3, 2 and 4 for the others; any other quality divides by 1.
double listQualityDivisor(FunctionFamily family, int quality);

/// The fast flag of slider redraws makes the step this many times coarser.
inline constexpr double kFastStepFactor = 5;

} // namespace plotvik
