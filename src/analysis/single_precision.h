#pragma once

namespace plotvik::analysis {

/// A double kept in single precision, as the shown texts keep their values. A value beyond the single
/// range becomes an infinity of its sign (and so is never shown) instead of relying on an out-of-range
/// conversion; NaN stays NaN.
float toSingle(double value);

/// A double kept in single precision, or NaN when it is not finite or lies beyond the single range: a value
/// that cannot be shown takes part in no comparison.
float toSingleOrNaN(double value);

} // namespace plotvik::analysis
