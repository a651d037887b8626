#pragma once

#include "model/family.h"
#include "model/typing_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plotvik {

/// One parameter box of the parameters tab and its label.
struct ParameterBox {
    /// Which box it is; its `objectName` and typing rule follow from it.
    WindowBox box;
    /// The label's `objectName` and its caption.
    const char* labelName;
    const char* label;
    /// In use by the family (unused boxes are disabled with their labels).
    bool inUse;
};

/// How the window raises the exponent or lowers the base of its equation line after drawing.
enum class EquationStyle {
    /// Left as the plot wrote it.
    Plain,
    /// A raised "2" in place of "^2".
    QuadraticSquare,
    /// The typed first parameter raised in place of the exponent.
    TypedExponent,
    /// A raised "x" in place of "^x".
    ExponentialX,
    /// The base lowered after "log", "X" appended.
    LogarithmBase,
};

/// How the window title follows a drawing.
enum class TitleRule {
    /// Frame caption & " : [" & equation & "]" after the drawing.
    AfterDrawing,
    /// The same, whenever the equation line changes.
    FollowsEquation,
    /// The logarithm's own title: the start of the equation and the typed base.
    Logarithm,
};

/// The value-range bars a window has besides `Picture1` and `Picture2`.
enum class ExtraBars {
    None,
    /// `Picture3` (the axis without 0, caption `Label1`) and `Picture4` (two rays, `lblHFmin2`, `lblHFmax2`).
    PowerRays,
    /// `Picture3` and `Picture4`: the axis without y0 (`lblZeroPoint`, `Label9`, `Label11` and
    /// `lblZeroPoint2`, `Label13`, `Label14`).
    FractionalAxes,
};

/// Everything that differs between the seven function windows, one row per family. No other place of
/// the window lists families.
struct FamilyTraits {
    FunctionFamily family;
    /// The window's `objectName` ("frmQuadratic", ...).
    const char* windowName;
    const char* tabCaption;
    const char* tabTooltip;
    const char* propertiesTooltip;
    /// `text1`, `text2`, `Text3` and, for the linear-fractional family only, `Text4`.
    std::array<std::optional<ParameterBox>, 4> parameters;
    /// The sweep rows A..D that can be ticked.
    std::array<bool, 4> sweepEnabled;
    /// The general form after the frame caption, in status panel 4 and in the window caption.
    const char* generalFormPanel;
    const char* generalFormCaption;
    EquationStyle equationStyle;
    TitleRule titleRule;
    /// Captions of the list scale options `meritko` 0..2.
    std::array<const char*, 3> scaleCaptions;
    /// The pointer read-out: multiplier at levels 1..3 and divisor.
    std::array<double, 3> readoutMultiplier;
    double readoutDivisor;
    /// The list blink `tmrHighlight` and whether the list command timer `Timer1` runs.
    int blinkMilliseconds;
    bool listTimerRuns;
    ExtraBars extraBars;
    /// The linear-fractional window's "show the moved axes" box.
    bool movedAxesOption;
    /// `text1` repairs a leading comma when it loses the focus (`text2` always does).
    bool text1RepairsOnFocusLoss;
    /// Moving the pointer onto the window's bare surface clears the read-out.
    bool bareSurfaceClearsReadout;
    /// The quadratic window ignores canvas clicks while a = 0.
    bool canvasClickNeedsA;
    /// The linear and linear-fractional windows zoom with the current parameters even in list mode.
    bool zoomRedrawsInListMode;
    /// The list grid's column-format string.
    const char* gridHeader;
};

/// The row of a family.
const FamilyTraits& familyTraits(FunctionFamily family);

/// The list command timer's period in milliseconds (every window alike).
inline constexpr int kListTimerMilliseconds = 100;

} // namespace plotvik
