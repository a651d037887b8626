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

/// The value-range bars a window has besides `Picture1` and `Picture2`.
enum class ExtraBars {
    None,
    /// `Picture3` (the axis without 0, caption `Label1`) and `Picture4` (two rays, `lblHFmin2`, `lblHFmax2`).
    PowerRays,
    /// `Picture3`, the axis without y0 (`lblZeroPoint`, `Label9`, `Label11`), and `Picture4`, two rays on
    /// a restricted domain around the pole (`Label13`, `lblHFmin2`, `lblHFmax2`, `Label14`).
    FractionalAxes,
};

/// How the seven function windows present their family, one row per family. No other place of the
/// window lists families; what a family is (parameters in use, scale, domains, sweep rows, steps after
/// drawing) the window reads from the family table.
struct FamilyTraits {
    FunctionFamily family;
    /// The window's `objectName` ("frmQuadratic", ...).
    const char* windowName;
    const char* tabCaption;
    const char* tabTooltip;
    const char* propertiesTooltip;
    /// `text1`, `text2`, `Text3` and, for the linear-fractional family only, `Text4`; the boxes of
    /// parameters the family does not use are disabled with their labels.
    std::array<std::optional<ParameterBox>, 4> parameters;
    /// The general form after the frame caption, in status panel 4 and in the window caption; only the
    /// power's two differ (" : [x ^ n]" against " : [x ^n]").
    const char* generalFormPanel;
    const char* generalFormCaption;
    EquationStyle equationStyle;
    /// The list blink `tmrHighlight`.
    int blinkMilliseconds;
    ExtraBars extraBars;
    /// The linear-fractional window's "show the moved axes" box.
    bool movedAxesOption;
    /// `text1` repairs a leading comma when it loses the focus (`text2` always does).
    bool text1RepairsOnFocusLoss;
    /// Moving the pointer onto the window's bare surface clears the read-out.
    bool bareSurfaceClearsReadout;
    /// The quadratic window ignores canvas clicks while a = 0.
    bool canvasClickNeedsA;
    /// The linear-fractional window blinks a list row in blue instead of the row's colour: its slow
    /// blink would otherwise be hard to tell from a row simply drawn.
    bool blinksInBlue = false;
};

/// The row of a family.
const FamilyTraits& familyTraits(FunctionFamily family);

/// How a window presents its scale, whole-number or fine as the family table says.
struct ScalePresentation {
    /// Captions of the list scale options `meritko` 0..2.
    std::array<const char*, 3> captions;
    /// The pointer read-out: multiplier at levels 1..3 and divisor.
    std::array<double, 3> readoutMultiplier;
    double readoutDivisor;
};

const ScalePresentation& scalePresentation(FunctionFamily family);

/// The list grid's column-format string, with a column for D where the family uses it.
const char* listGridHeader(FunctionFamily family);

} // namespace plotvik
