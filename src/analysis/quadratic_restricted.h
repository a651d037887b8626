#pragma once

#include "analysis/slot_writer.h"
#include "model/family.h"

namespace plotvik::analysis {

// The restricted-domain texts of the quadratic, shared by the properties analysis and the properties
// tab's restricted range.

/// The domain as the texts need it: the ends' values (D1, D2), their texts, and the ends X1, X2 the
/// extreme points of the vertex case use.
struct QuadraticDomain {
    double d1 = 0;
    double d2 = 0;
    Piece d1Text;
    Piece d2Text;
    float x1 = 0;
    float x2 = 0;
};

/// Which slots the texts go to.
enum class QuadraticTexts {
    /// All of them: summary, domain, range, bar labels, monotonicity, vertex and extreme points.
    Full,
    /// Domain, range, upper bar label and monotonicity only, the vertex abscissa rounded to a whole number.
    RangeOnly,
};

/// Writes the texts of a·x² + b·x + c on <D1 ; D2>. Needs a != 0 (a NaN or 0 writes nothing).
void writeRestrictedQuadratic(
    const FunctionParams& params, const QuadraticDomain& domain, QuadraticTexts scope, SlotWriter& out);

} // namespace plotvik::analysis
