/*
 * Converts between doubles and the program's comma-decimal texts without using the C locale.
 * Formatting runs value, then toDecimal (significant digits and power of ten from scientific
 * to_chars), then toFixedText (fixed notation with a comma). roundExactDecimal reuses toDecimal to
 * round on the printed digits rather than on the binary value. Reading runs text, then scanNumber
 * (sign, digits and one separator rewritten into from_chars' ASCII form), then parseAscii;
 * leadingNumber accepts any tail, while localeNumber needs the whole text.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

// std::to_chars and std::from_chars are used throughout because they ignore the C locale, which
// the Qt program sets from the environment.

namespace plotvik {

namespace {

    /// Decimal digits and exponent of a finite, non-zero value: value = 0.d1d2d3... x 10^(exponent + 1).
    struct Decimal {
        bool negative = false;
        std::string digits; // without leading zeros, at least one digit
        int exponent = 0; // power of ten of the first digit
    };

    // Scientific precision significantDigits - 1 yields exactly significantDigits digits; e.g.
    // 1234.5 with 7 prints "1.234500e+03", giving digits "1234500" and exponent 3. Callers filter
    // out zero and non-finite values first.
    Decimal toDecimal(double value, int significantDigits)
    {
        char buffer[64];
        const auto result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
        std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
        Decimal decimal;
        if (!text.empty() && text.front() == '-') {
            decimal.negative = true;
            text.remove_prefix(1);
        }
        const auto e = text.find('e');
        for (char ch : text.substr(0, e)) {
            if (ch != '.')
                decimal.digits.push_back(ch);
        }
        decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
        return decimal;
    }

    /// Fixed notation of digits x 10^exponent, trailing zeros of the fraction dropped, comma separator.
    std::string toFixedText(const Decimal& decimal)
    {
        std::string digits = decimal.digits;
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        if (digits == "0")
            return "0";
        std::string text = decimal.negative ? "-" : "";
        // A negative exponent means the value is below 1: 0.0025 has digits "25" and exponent -3,
        // written as "0," plus two zeros plus "25".
        if (decimal.exponent < 0) {
            text += "0,";
            text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
            text += digits;
            return text;
        }
        const auto integerLength = static_cast<std::size_t>(decimal.exponent) + 1;
        // Otherwise exponent + 1 digits go before the comma: "12345" with exponent 3 gives
        // "1234,5", while "12" with exponent 3 is padded to "1200".
        if (digits.size() <= integerLength) {
            text += digits;
            text.append(integerLength - digits.size(), '0');
        } else {
            text += digits.substr(0, integerLength);
            text += ',';
            text += digits.substr(integerLength);
        }
        return text;
    }

    std::string formatSignificant(double value, int significantDigits)
    {
        if (!std::isfinite(value))
            return "";
        if (value == 0)
            return "0";
        return toFixedText(toDecimal(value, significantDigits));
    }

    double parseAscii(std::string_view text)
    {
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc {})
            return std::numeric_limits<double>::quiet_NaN();
        return value;
    }

    /// The number at the start of a text: one optional sign, digits and at most one decimal separator (any
    /// character of `separators`), in the ASCII form from_chars reads; scanning stops at the first other character.
    struct ScannedNumber {
        std::string ascii;
        bool hasDigit = false;
        std::size_t length = 0;
    };

    ScannedNumber scanNumber(std::string_view text, std::string_view separators)
    {
        ScannedNumber scanned;
        std::size_t i = 0;
        // A "+" is skipped rather than copied, because from_chars does not accept a leading plus
        // sign.
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            if (text[i] == '-')
                scanned.ascii.push_back('-');
            ++i;
        }
        bool separator = false;
        for (; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch >= '0' && ch <= '9') {
                scanned.ascii.push_back(ch);
                scanned.hasDigit = true;
            } else if (!separator && separators.find(ch) != std::string_view::npos) {
                scanned.ascii.push_back('.');
                separator = true;
            } else {
                break;
            }
        }
        scanned.length = i;
        return scanned;
    }

} // namespace

// Seven digits hide float noise: 0.1f, widened to a double, prints as "1.000000e-01" and shows as
// "0,1".
std::string formatSingle(float value) { return formatSignificant(value, 7); }

std::string formatDouble(double value) { return formatSignificant(value, 15); }

std::string formatWhole(long long value) { return std::to_string(value); }

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return value;
    // Scaling lets nearbyint round to whole units: 0.125 with 2 decimals becomes 12.5, rounds to
    // the even 12 and gives 0.12. A scaled value that overflows is returned unrounded.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    // nearbyint rounds ties to even under the default rounding mode; adding 0.0 turns -0 into 0.
    return std::nearbyint(scaled) / scale + 0.0;
}

double roundExactDecimal(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0 || decimals < 0)
        return value + 0.0;
    // Rounding the 15 printed digits makes 2.675, stored slightly below it, an exact tie: digits
    // "267500000000000", exponent 0, keep 3, kept "267", rest "5" followed only by zeros, odd
    // previous 7, so it rounds up to "268e-2", that is 2.68.
    Decimal decimal = toDecimal(value, 15);
    const int keep = decimal.exponent + 1 + decimals; // digits kept
    // Keeping all 15 digits needs no rounding; a keep below 0, as for 0.0004 with 2 decimals (keep
    // -1), always gives 0.
    if (keep >= static_cast<int>(decimal.digits.size()))
        return value + 0.0;
    if (keep < 0)
        return 0.0;
    const std::string rest = decimal.digits.substr(static_cast<std::size_t>(keep));
    std::string kept = decimal.digits.substr(0, static_cast<std::size_t>(keep));
    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        const bool exactTie = rest.find_first_not_of('0', 1) == std::string::npos;
        const int previous = kept.empty() ? 0 : kept.back() - '0';
        up = !exactTie || previous % 2 == 1;
    }
    // With keep 0 the first digit decides alone: 0.006 with 2 decimals gets kept "0", rounds up to
    // "1" and reads "1e-2", while 0.005 ties against the even 0 and gives 0.
    if (kept.empty())
        kept.push_back('0');
    if (up) {
        // The carry turns trailing 9s into 0 and, if it runs off the front, adds a leading 1: 9.99
        // with 1 decimal keeps "99" and becomes "100e-1", that is 10.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    kept.push_back('e');
    kept.append(std::to_string(-decimals));
    const double magnitude = parseAscii(kept);
    return (decimal.negative ? -magnitude : magnitude) + 0.0;
}

std::string formatFixed(double value, int integerDigits, int decimals)
{
    if (!std::isfinite(value))
        return "";
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals);
    if (result.ec != std::errc {})
        return "";
    std::string digits(buffer, result.ptr);
    const auto point = digits.find('.');
    const auto integerLength = point == std::string::npos ? digits.size() : point;
    if (static_cast<int>(integerLength) < integerDigits)
        digits.insert(0, static_cast<std::size_t>(integerDigits) - integerLength, '0');
    if (point != std::string::npos)
        digits[digits.find('.')] = ',';
    // A value that rounds to zero is shown without a sign.
    const bool allZero = digits.find_first_not_of("0,") == std::string::npos;
    // A negative that rounds to zero keeps no sign: -0.004 with 2 decimals prints "0.00" and shows
    // as "0,00".
    if (value < 0 && !allZero)
        digits.insert(digits.begin(), '-');
    return digits;
}

double leadingNumber(std::string_view text)
{
    // Only blanks and tabs are skipped, and the full stop is the only separator. A lone sign or
    // "." has no digit and reads 0; a digit string too large for a double also reads 0.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    const ScannedNumber scanned = scanNumber(text, ".");
    if (!scanned.hasDigit)
        return 0;
    const double value = parseAscii(scanned.ascii);
    return std::isfinite(value) ? value + 0.0 : 0;
}

std::optional<double> localeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const ScannedNumber scanned = scanNumber(text, ",.");
    // The scan must consume the whole trimmed text, so "2,5" gives 2.5 while "2,5x" and "" give
    // nullopt.
    if (!scanned.hasDigit || scanned.length != text.size())
        return std::nullopt;
    const double value = parseAscii(scanned.ascii);
    if (!std::isfinite(value))
        return std::nullopt;
    return value + 0.0;
}

} // namespace plotvik
