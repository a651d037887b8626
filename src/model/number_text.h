#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plotvik {

// Every number the program shows goes through these functions. The program is Czech: the decimal
// separator is always the comma, whatever the system locale. No function here ever produces an
// exponent form, "-0", "nan" or "inf".

/// Default text of a single-precision value: at most 7 significant digits, no trailing zeros, no
/// leading blank, "-" for negatives. A value that is not finite gives "" (callers must not show it).
std::string formatSingle(float value);

/// Default text of a double: at most 15 significant digits, otherwise as formatSingle.
std::string formatDouble(double value);

/// Text of a whole number.
std::string formatWhole(long long value);

/// v rounded to `decimals` places, ties to the even neighbour, on the binary value of v.
double roundHalfEven(double value, int decimals);

/// v first taken as the decimal it prints as with 15 significant digits (so 0.1 is exactly 0,1),
/// then rounded to `decimals` places with ties to even.
double roundExactDecimal(double value, int decimals);

/// Fixed pattern: at least `integerDigits` digits before the comma (zero padded) and exactly
/// `decimals` after it, e.g. (1.5, 1, 3) gives "1,500" and (-1.5, 3, 2) gives "-001,50".
/// Non-finite values give "".
std::string formatFixed(double value, int integerDigits, int decimals);

/// The leading-number reading of a typed text: optional blanks, one optional sign, digits and a
/// full stop as the decimal separator; reading stops at the first other character, so "2,5" reads 2.
/// A text without a leading number reads 0.
double leadingNumber(std::string_view text);

/// The locale reading of a typed text: the whole text must be a number with the comma (or a full
/// stop) as the decimal separator; surrounding blanks are allowed. Nullopt when it is not a number,
/// or when it is not finite.
std::optional<double> localeNumber(std::string_view text);

} // namespace plotvik
