#include "ui/function_window/family_traits.h"

#include "ui/function_window/window_texts.h"

namespace plotvik {

namespace {

    using namespace texts;

    constexpr std::array<const char*, 3> kWholeScales { scaleBy1, scaleBy10, scaleBy100 };
    constexpr std::array<const char*, 3> kFineScales { scaleByFifth, scaleByHalf, scaleByOne };
    /// One grid cell is 1, 10 or 100 units on the whole scales; on the fine scales the read-out divides
    /// by 5 cells per unit and counts 1, 2.5 and 5 for the levels' 0.2, 0.5 and 1 per cell.
    constexpr std::array<double, 3> kWholeReadout { 1, 10, 100 };
    constexpr std::array<double, 3> kFineReadout { 1, 2.5, 5 };
    constexpr double kWholeDivisor = 1;
    constexpr double kFineDivisor = 5;
    constexpr int kBlink = 150;
    constexpr int kFractionalBlink = 1000;

    constexpr ParameterBox box(WindowBox which, const char* labelName, const char* label, bool inUse)
    {
        return ParameterBox { which, labelName, label, inUse };
    }

    /// The single-parameter families share `text2` and `Text3` as disabled boxes.
    constexpr ParameterBox kUnusedB = box(WindowBox::ParameterB, "par_1", parameterB, false);
    constexpr ParameterBox kUnusedC = box(WindowBox::ParameterC, "par_6", parameterC, false);

    const std::array<FamilyTraits, kFamilyCount> kTraits { {
        {
            .family = FunctionFamily::Linear,
            .windowName = "frmLinear",
            .tabCaption = linearTab,
            .tabTooltip = linearTabTip,
            .propertiesTooltip = linearPropertiesTip,
            .parameters = { box(WindowBox::ParameterA, "par_0", parameterA, true),
                box(WindowBox::ParameterB, "par_1", parameterB, true),
                box(WindowBox::ParameterC, "par_6", parameterC, false), std::nullopt },
            .sweepEnabled = { true, true, false, false },
            .generalFormPanel = linearForm,
            .generalFormCaption = linearForm,
            .equationStyle = EquationStyle::Plain,
            .titleRule = TitleRule::FollowsEquation,
            .scaleCaptions = kWholeScales,
            .readoutMultiplier = kWholeReadout,
            .readoutDivisor = kWholeDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = false,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = true,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::Quadratic,
            .windowName = "frmQuadratic",
            .tabCaption = quadraticTab,
            .tabTooltip = quadraticTabTip,
            .propertiesTooltip = quadraticPropertiesTip,
            .parameters = { box(WindowBox::ParameterA, "par_0", parameterA, true),
                box(WindowBox::ParameterB, "par_1", parameterB, true),
                box(WindowBox::ParameterC, "par_6", parameterC, true), std::nullopt },
            .sweepEnabled = { true, true, true, false },
            .generalFormPanel = quadraticForm,
            .generalFormCaption = quadraticForm,
            .equationStyle = EquationStyle::QuadraticSquare,
            .titleRule = TitleRule::AfterDrawing,
            .scaleCaptions = kWholeScales,
            .readoutMultiplier = kWholeReadout,
            .readoutDivisor = kWholeDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = false,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = true,
            .zoomRedrawsInListMode = false,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::Power,
            .windowName = "frmPower",
            .tabCaption = powerTab,
            .tabTooltip = powerTabTip,
            .propertiesTooltip = powerPropertiesTip,
            .parameters
            = { box(WindowBox::ParameterA, "par_0", parameterSmallN, true), kUnusedB, kUnusedC, std::nullopt },
            .sweepEnabled = { true, false, false, false },
            .generalFormPanel = powerFormPanel,
            .generalFormCaption = powerFormCaption,
            .equationStyle = EquationStyle::TypedExponent,
            .titleRule = TitleRule::AfterDrawing,
            .scaleCaptions = kFineScales,
            .readoutMultiplier = kFineReadout,
            .readoutDivisor = kFineDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::PowerRays,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = false,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::Exponential,
            .windowName = "frmExponential",
            .tabCaption = exponentialTab,
            .tabTooltip = exponentialTabTip,
            .propertiesTooltip = exponentialPropertiesTip,
            .parameters = { box(WindowBox::ParameterA, "par_0", parameterA, true), kUnusedB, kUnusedC, std::nullopt },
            .sweepEnabled = { true, false, false, false },
            .generalFormPanel = exponentialForm,
            .generalFormCaption = exponentialForm,
            .equationStyle = EquationStyle::ExponentialX,
            .titleRule = TitleRule::AfterDrawing,
            .scaleCaptions = kFineScales,
            .readoutMultiplier = kFineReadout,
            .readoutDivisor = kFineDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = false,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::Logarithmic,
            .windowName = "frmLogarithm",
            .tabCaption = logarithmTab,
            .tabTooltip = logarithmTabTip,
            .propertiesTooltip = logarithmPropertiesTip,
            .parameters = { box(WindowBox::ParameterA, "par_0", parameterA, true), kUnusedB, kUnusedC, std::nullopt },
            .sweepEnabled = { true, false, false, false },
            .generalFormPanel = logarithmForm,
            .generalFormCaption = logarithmForm,
            .equationStyle = EquationStyle::LogarithmBase,
            .titleRule = TitleRule::Logarithm,
            .scaleCaptions = kFineScales,
            .readoutMultiplier = kFineReadout,
            .readoutDivisor = kFineDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::None,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = false,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = false,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::Root,
            .windowName = "frmExtraction",
            .tabCaption = rootTab,
            .tabTooltip = rootTabTip,
            .propertiesTooltip = rootPropertiesTip,
            .parameters
            = { box(WindowBox::ParameterA, "par_0", parameterCapitalN, true), kUnusedB, kUnusedC, std::nullopt },
            .sweepEnabled = { true, false, false, false },
            .generalFormPanel = rootForm,
            .generalFormCaption = rootForm,
            .equationStyle = EquationStyle::Plain,
            .titleRule = TitleRule::AfterDrawing,
            .scaleCaptions = kFineScales,
            .readoutMultiplier = kFineReadout,
            .readoutDivisor = kFineDivisor,
            .blinkMilliseconds = kBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::PowerRays,
            .movedAxesOption = false,
            .text1RepairsOnFocusLoss = true,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = false,
            .gridHeader = gridHeader,
        },
        {
            .family = FunctionFamily::LinearFractional,
            .windowName = "frmLinearBroken",
            .tabCaption = fractionalTab,
            .tabTooltip = fractionalTabTip,
            .propertiesTooltip = fractionalPropertiesTip,
            .parameters = { box(WindowBox::ParameterA, "par_0", parameterA, true),
                box(WindowBox::ParameterB, "par_1", parameterB, true),
                box(WindowBox::ParameterC, "par_6", parameterC, true),
                box(WindowBox::ParameterD, "par_7", parameterD, true) },
            .sweepEnabled = { true, true, true, true },
            .generalFormPanel = fractionalForm,
            .generalFormCaption = fractionalForm,
            .equationStyle = EquationStyle::Plain,
            .titleRule = TitleRule::FollowsEquation,
            .scaleCaptions = kWholeScales,
            .readoutMultiplier = kWholeReadout,
            .readoutDivisor = kWholeDivisor,
            .blinkMilliseconds = kFractionalBlink,
            .listTimerRuns = true,
            .extraBars = ExtraBars::FractionalAxes,
            .movedAxesOption = true,
            .text1RepairsOnFocusLoss = false,
            .bareSurfaceClearsReadout = true,
            .canvasClickNeedsA = false,
            .zoomRedrawsInListMode = true,
            .gridHeader = gridHeaderWithD,
        },
    } };

} // namespace

const FamilyTraits& familyTraits(FunctionFamily family)
{
    return kTraits[static_cast<std::size_t>(familyCode(family) - 1)];
}

} // namespace plotvik
