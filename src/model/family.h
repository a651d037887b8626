#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plotvik {

/// The seven families of elementary functions; the numeric codes are the program's family codes.
enum class FunctionFamily : std::int16_t {
    Linear = 1,
    Quadratic = 2,
    Power = 3,
    Exponential = 4,
    Logarithmic = 5,
    Root = 6,
    LinearFractional = 7,
};

inline constexpr int kFamilyCount = 7;

/// The family of a code 1..7; nullopt for any other code.
std::optional<FunctionFamily> familyFromCode(int code);

/// The family's code 1..7.
constexpr int familyCode(FunctionFamily family) { return static_cast<int>(family); }

/// The English name used on the command line, e.g. "linear-fractional".
std::string_view familyEnglishName(FunctionFamily family);

/// The family whose English name is `name` (exact, lower case); nullopt when there is none.
std::optional<FunctionFamily> familyFromEnglishName(std::string_view name);

/// Parameters as the renderer and the analysis receive them. A parameter a family does not use is 0.
struct FunctionParams {
    float a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    float d = 0;

    bool operator==(const FunctionParams&) const = default;
};

/// B and C are whole numbers: the typed value rounded to the nearest integer, ties to the even
/// neighbour. Nullopt when the value is not finite or does not fit into 16 bits.
std::optional<std::int16_t> toWholeParameter(double value);

/// y of the family's formula at x, in double precision. Undefined points (0 to a negative power,
/// a negative base to a fractional power, log of x <= 0, a zero denominator) give a non-finite result.
double evaluate(FunctionFamily family, const FunctionParams& params, double x);

/// Vertical asymptote x0 = -D / C of the linear-fractional family (C must not be 0).
inline double fractionalPoleX(const FunctionParams& p) { return -static_cast<double>(p.d) / p.c; }

/// Horizontal asymptote y0 = A / C of the linear-fractional family (C must not be 0).
inline double fractionalAsymptoteY(const FunctionParams& p) { return static_cast<double>(p.a) / p.c; }

} // namespace plotvik
