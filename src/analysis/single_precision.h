#pragma once

namespace plotvik::analysis {

/// A double kept in single precision, as the shown texts keep their values. A value beyond the single
/// range becomes an infinity of its sign (and so is never shown) instead of relying on an out-of-range
/// conversion; NaN stays NaN.
float toSingle(double value);

/// A double kept in single precision, or NaN when it is not finite or lies beyond the single range: a value
/// that cannot be shown takes part in no comparison.
float toSingleOrNaN(double value);

/// The decimal a single-precision value prints as: 0.1f is taken as 0,1 and not as the 0,100000001... of
/// its binary value. A parameter or domain end typed by the user enters every computation this way, so
/// the result is the value of the decimals the user typed ("3·2,6 + 1" is 8,8 and not 8,799999).
double decimalOf(float value);

/// The decimal a value computed in double shows as: rounded to the 7 significant digits of the single form.
/// The value's own rounding, which its nearest float does not always carry (the float nearest -7,16853932
/// reads -7,16854); for a float it is decimalOf.
double shownDecimalOf(double value);

} // namespace plotvik::analysis
