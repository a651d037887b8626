#pragma once

#include "model/family.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotvik {

/// A term that follows another: "+" & text when value > 0, the text itself (with its own "-") when
/// value < 0, and "" when value is 0 or not a number.
std::string signedTerm(double value, std::string_view text);

/// The equation line a function window shows, e.g. " y = 2x -3". Every line begins with a blank,
/// except the linear "y= 0x" for A = B = 0. The quadratic line for A = 0 (which is never drawn)
/// reads "0x^2".
std::string windowEquation(FunctionFamily family, const FunctionParams& params);

/// The equation line of the full-screen properties panel of families 2..6, e.g. "y = 2x^2 +x ";
/// nullopt for the linear and linear-fractional families, which show their window line instead.
std::optional<std::string> fullScreenEquation(FunctionFamily family, const FunctionParams& params);

/// The texts of one function-list row as its cells hold them: A as typed, B, C and D as whole
/// numbers, and the domain text ("IR", "<-1 ; 2>", ...).
struct LegendCells {
    std::string a;
    std::string b;
    std::string c;
    std::string d;
    std::string domain;
};

/// The full-screen legend line of one listed function, built from the cell texts, e.g.
/// " y = x^2  -4    z: IR". The domain text is part of the linear and quadratic lines only.
std::string legendEquation(FunctionFamily family, const LegendCells& cells);

} // namespace plotvik
