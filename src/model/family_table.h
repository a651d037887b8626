#pragma once

#include "model/family.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The facts of each family, one row each. Every part of the program that needs to know what a family
// uses, how it is scaled, which domain it shows or what its window does after a drawing reads it here;
// the windows keep only how they present it.

namespace plotvik {

/// How the window's title is refreshed after a drawing.
enum class TitleUpdate {
    /// Nothing is done.
    None,
    /// The title follows the equation line by itself (linear and linear-fractional windows).
    FollowsEquationLine,
    /// `UpdateWindowTitle`.
    UpdateWindowTitle,
    /// The logarithm window's `objNameLogarithm`.
    ObjNameLogarithm,
};

/// The window's steps after a drawing.
struct AfterDrawing {
    TitleUpdate title = TitleUpdate::None;
    /// `ConvertIndex` on `rov` (raise the exponent, lower the base).
    bool convertIndex = false;
    /// `CenterEquationLine`.
    bool centerEquationLine = false;

    bool operator==(const AfterDrawing&) const = default;
};

/// The texts of a pair of end boxes, minimum and maximum.
struct EndTexts {
    std::string_view min;
    std::string_view max;
};

/// The design texts of a pair of end boxes: every sweep range, and the domain boxes of every window but
/// those whose natural domain starts at 0 (their own design ends are in their row).
inline constexpr EndTexts kDesignEnds { "-10", "10" };

/// What follows from the scale a family is drawn on: the whole-number scale, or the fine (fractional)
/// scale of the power, exponential, logarithm and root families.
struct ScaleFacts {
    bool fine;
    /// The scale levels run 1..levels.
    int levels;
    /// Units of x across the canvas at level 1, passed to the plot.
    int unitsAcross;
    /// The upper end of the symmetric default domain at levels 1..levels (later entries are unused).
    std::array<float, 4> defaultEnds;
    /// The upper end of the symmetric domain the zoom shows at its levels 1..3.
    std::array<float, 3> zoomEnds;
};

/// Where "-n" (no lower end) and "n" (no upper end) are read as open ends of a typed domain; elsewhere
/// they are refused.
struct OpenEnds {
    /// The domain check of the draw command, the sweep and the tab switch.
    bool domainCheck;
    /// The zoom of the Graph menu and the canvas.
    bool zoom;
};

/// The number of parameters a family can have: A, B, C, D.
inline constexpr std::size_t kParameterCount = 4;

/// One family's row.
struct FamilyFacts {
    FunctionFamily family;
    /// A, B, C, D in use (A always is). A parameter the family does not use is 0 and its boxes are
    /// disabled; the sweep offers a row for each parameter in use.
    std::array<bool, kParameterCount> parameters;
    ScaleFacts scale;
    /// The design ends of the domain boxes, to which an invalid interval returns them.
    EndTexts designDomain;
    OpenEnds openEnds;
    /// In list mode the zoom redraws the single function at the level it has (elsewhere it does nothing).
    bool zoomRedrawsInListMode;
    /// The window's steps after the draw command and the sweep.
    AfterDrawing afterDrawing;
    /// The highest list scale level the list's redraw button chooses (its scale options beyond it are
    /// only chosen by hand or by the redraw key).
    int listButtonScaleCap = 3;
};

/// The family's row.
const FamilyFacts& familyFacts(FunctionFamily family);

/// True for the power, exponential, logarithmic and root families, which use the fine (fractional) scale.
inline bool usesFineScale(FunctionFamily family) { return familyFacts(family).scale.fine; }

/// Units of x across the canvas passed to the plot: 4 on the fine scale, 20 on the whole-number scale.
inline int unitsAcross(FunctionFamily family) { return familyFacts(family).scale.unitsAcross; }

/// True when the family uses parameter `index` (0 = A .. 3 = D); false for an index beyond D.
inline bool usesParameter(FunctionFamily family, std::size_t index)
{
    return index < kParameterCount && familyFacts(family).parameters[index];
}
inline bool usesB(FunctionFamily family) { return usesParameter(family, 1); }
inline bool usesC(FunctionFamily family) { return usesParameter(family, 2); }
inline bool usesD(FunctionFamily family) { return usesParameter(family, 3); }

/// The window's steps after a drawing of the family (the draw command's and the sweep's).
inline AfterDrawing afterDrawing(FunctionFamily family) { return familyFacts(family).afterDrawing; }

/// The family's design ends of the domain boxes: "-10" and "10"; "0,001" and "10" for the logarithm;
/// "0" and "10" for the root.
inline std::pair<std::string, std::string> designDomainEnds(FunctionFamily family)
{
    const EndTexts& ends = familyFacts(family).designDomain;
    return { std::string(ends.min), std::string(ends.max) };
}

} // namespace plotvik
