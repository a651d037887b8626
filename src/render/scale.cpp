#include "render/scale.h"

#include "model/family_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plotvik {

namespace {

    /// The units across the canvas the windows give for the fine-scale families. A count that cannot
    /// divide the canvas (0 or negative) falls back to it instead of giving an infinite or negative scale.
    constexpr int kFineUnitsAcross = 4;

} // namespace

ScaleSetting windowScale(FunctionFamily family, int level, double height, int unitsAcross)
{
    const bool fine = usesFineScale(family);
    switch (std::clamp(level, 1, 4)) {
    case 1:
        if (fine)
            return { 0.02, height / (unitsAcross > 0 ? unitsAcross : kFineUnitsAcross), 1 };
        // The linear family is sampled more densely than the other whole-number families at level 1.
        return { family == FunctionFamily::Linear ? 0.03 : 0.1, height / 20, 1 };
    case 2:
        return fine ? ScaleSetting { 0.1, height / 10, 1 } : ScaleSetting { 1, height / 200, 1 };
    case 3:
        return fine ? ScaleSetting { 0.2, height / 20, 2 } : ScaleSetting { 10, height / 2000, 2 };
    default:
        return { 100, height / 20000, 2 };
    }
}

namespace {

    /// The step's divisors at graph qualities 1, 2 and 3, for the whole-number families (linear and
    /// quadratic) and for the others.
    struct QualityDivisors {
        std::array<double, 3> wholeNumber;
        std::array<double, 3> other;
    };

    constexpr QualityDivisors kWindowDivisors { { 1, 3, 6 }, { 1, 2, 4 } };
    // The list refines the whole-number families far more than the window does: its rows are drawn once
    // per redraw, not on every slider step.
    constexpr QualityDivisors kListDivisors { { 1, 20, 40 }, { 1, 2, 4 } };

    double divisorOf(const QualityDivisors& divisors, FunctionFamily family, int quality)
    {
        if (quality < 1 || quality > 3)
            return 1;
        const bool wholeNumberScale = family == FunctionFamily::Linear || family == FunctionFamily::Quadratic;
        return (wholeNumberScale ? divisors.wholeNumber : divisors.other)[static_cast<std::size_t>(quality - 1)];
    }

} // namespace

double windowQualityDivisor(FunctionFamily family, int quality) { return divisorOf(kWindowDivisors, family, quality); }

double listQualityDivisor(FunctionFamily family, int quality) { return divisorOf(kListDivisors, family, quality); }

} // namespace plotvik
