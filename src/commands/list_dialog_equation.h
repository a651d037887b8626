#pragma once

#include "model/family.h"

#include <string>

namespace plotvik {

/// The parameter boxes of the list's dialogs as typed ("" for an empty box).
struct TypedParameters {
    std::string a;
    std::string b;
    std::string c;
    std::string d;
};

/// The equation line the add and edit dialogs show while the user types, e.g. "y = 2x -3" or
/// " y = ( 1x+2) / (3x+4)". a and b are written as typed (an empty box or a lone "-" as "0"), c and d
/// as the numbers they read (unreadable text as 0).
std::string dialogEquation(FunctionFamily family, const TypedParameters& typed);

/// The equation a confirmed dialog writes into the list: the dialog's line, except that the exponential
/// reads "y = a^x" and the logarithm "y = Log(a) X".
std::string rowEquation(FunctionFamily family, const TypedParameters& typed);

/// The equation line of the function-properties dialog, built from a list row's cells (a as typed, b,
/// c and d as their numbers), e.g. " y = 2x^2 -3x +1" or " y = (1x +2)/(3x +4)".
std::string propertiesEquation(FunctionFamily family, const TypedParameters& cells);

} // namespace plotvik
