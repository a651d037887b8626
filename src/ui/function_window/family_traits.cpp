/*
 * Holds one constant row of presentation traits per function family and hands them out by family.
 * familyTraits indexes a fixed array by the family's code from the family table, so the row at
 * index i must be the family whose code is i + 1. scalePresentation and listGridHeader each pick
 * one of two fixed values by asking the family table whether the family uses the fine scale or a D
 * parameter. All rows are static and returned by reference, so callers may keep the references.
 */
#include "ui/function_window/family_traits.h"

#include "model/family_table.h"
#include "ui/function_window/window_texts.h"

namespace plotvik {

namespace {

    using namespace texts;

    /// One grid cell is 1, 10 or 100 units on the whole scale; on the fine scale the read-out divides
    /// by 5 cells per unit and counts 1, 2.5 and 5 for the levels' 0.2, 0.5 and 1 per cell.
    constexpr ScalePresentation kWholeScale { { scaleBy1, scaleBy10, scaleBy100 }, { 1, 10, 100 }, 1 };
    // Multiplier over divisor gives the units per cell: 1/5 = 0.2, 2.5/5 = 0.5 and 5/5 = 1. The
    // whole scale's divisor of 1 leaves 1, 10 and 100 as they are.
    constexpr ScalePresentation kFineScale { { scaleByFifth, scaleByHalf, scaleByOne }, { 1, 2.5, 5 }, 5 };
    // Blink period in milliseconds for the list highlight of every family except the
    // linear-fractional one, which uses the slower kFractionalBlink.
    constexpr int kBlink = 150;
    constexpr int kFractionalBlink = 1000;

    // Shared box rows used by most families. Power and root build their own A box with the same
    // label name "par_0" and a caption of their own.
    constexpr ParameterBox kBoxA { WindowBox::ParameterA, "par_0", parameterA };
    /// Every window has `text2` and `Text3`, disabled where the family does not use B or C.
    constexpr ParameterBox kBoxB { WindowBox::ParameterB, "par_1", parameterB };
    constexpr ParameterBox kBoxC { WindowBox::ParameterC, "par_6", parameterC };

    // Rows must follow the family codes, because familyTraits reads row code - 1; moving or
    // inserting a row shifts every later family. Only the linear-fractional row fills the fourth
    // parameter slot, offers moved axes, blinks in blue and blinks at kFractionalBlink. Only
    // quadratic needs a nonzero a for canvas clicks. Only logarithmic keeps the read-out on the
    // bare surface. Only linear and linear-fractional leave text1 unrepaired. Power and root add
    // the power rays.
    const std::array<FamilyTraits, kFamilyCount> kTraits { {
        {
            .family = FunctionFamily::Linear,
            .windowName = "frmLinear",
            .tabCaption = linearTab,
            .tabTooltip = linearTabTip,
            .propertiesTooltip = linearPropertiesTip,
            .parameters = { kBoxA, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = linearForm,
            .generalFormCaption = linearForm,
            .equationStyle = EquationStyle::Plain,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = false,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::Quadratic,
            .windowName = "frmQuadratic",
            .tabCaption = quadraticTab,
            .tabTooltip = quadraticTabTip,
            .propertiesTooltip = quadraticPropertiesTip,
            .parameters = { kBoxA, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = quadraticForm,
            .generalFormCaption = quadraticForm,
            .equationStyle = EquationStyle::QuadraticSquare,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = true,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::Power,
            .windowName = "frmPower",
            .tabCaption = powerTab,
            .tabTooltip = powerTabTip,
            .propertiesTooltip = powerPropertiesTip,
            .parameters
            = { ParameterBox { WindowBox::ParameterA, "par_0", parameterSmallN }, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = powerFormPanel,
            .generalFormCaption = powerFormCaption,
            .equationStyle = EquationStyle::TypedExponent,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::PowerRays,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::Exponential,
            .windowName = "frmExponential",
            .tabCaption = exponentialTab,
            .tabTooltip = exponentialTabTip,
            .propertiesTooltip = exponentialPropertiesTip,
            .parameters = { kBoxA, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = exponentialForm,
            .generalFormCaption = exponentialForm,
            .equationStyle = EquationStyle::ExponentialX,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::Logarithmic,
            .windowName = "frmLogarithm",
            .tabCaption = logarithmTab,
            .tabTooltip = logarithmTabTip,
            .propertiesTooltip = logarithmPropertiesTip,
            .parameters = { kBoxA, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = logarithmForm,
            .generalFormCaption = logarithmForm,
            .equationStyle = EquationStyle::LogarithmBase,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = false,
            .canvasClickNeedsA = false,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::Root,
            .windowName = "frmExtraction",
            .tabCaption = rootTab,
            .tabTooltip = rootTabTip,
            .propertiesTooltip = rootPropertiesTip,
            .parameters
            = { ParameterBox { WindowBox::ParameterA, "par_0", parameterCapitalN }, kBoxB, kBoxC, std::nullopt },
            .generalFormPanel = rootForm,
            .generalFormCaption = rootForm,
            .equationStyle = EquationStyle::Plain,
            .blinkMilliseconds = kBlink,
            .extraBars = ExtraBars::PowerRays,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .blinksInBlue = false,
        },
        {
            .family = FunctionFamily::LinearFractional,
            .windowName = "frmLinearBroken",
            .tabCaption = fractionalTab,
            .tabTooltip = fractionalTabTip,
            .propertiesTooltip = fractionalPropertiesTip,
            .parameters = { kBoxA, kBoxB, kBoxC, ParameterBox { WindowBox::ParameterD, "par_7", parameterD } },
            .generalFormPanel = fractionalForm,
            .generalFormCaption = fractionalForm,
            .equationStyle = EquationStyle::Plain,
            .blinkMilliseconds = kFractionalBlink,
            .extraBars = ExtraBars::FractionalAxes,
            .movedAxesOption = true,
            .text1RepairsOnFocusLoss = false,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .blinksInBlue = true,
        },
    } };

} // namespace

// The family's code must lie in 1..kFamilyCount, because std::array's operator[] does not check
// the range. For example, code 3 reads kTraits[2], the power row.
const FamilyTraits& familyTraits(FunctionFamily family)
{
    return kTraits[static_cast<std::size_t>(familyCode(family) - 1)];
}

// Both presentations are static constants, so the returned reference stays valid; the family table
// alone decides which one a family gets.
const ScalePresentation& scalePresentation(FunctionFamily family)
{
    return usesFineScale(family) ? kFineScale : kWholeScale;
}

// Uses the same usesD test as FunctionListModel's constructor. That keeps the header's parts in
// step with the model's column list, and the model asserts that the two counts match.
const char* listGridHeader(FunctionFamily family) { return usesD(family) ? gridHeaderWithD : gridHeader; }

} // namespace plotvik
