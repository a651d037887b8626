#include "model/family_table.h"

namespace plotvik {

namespace {

    // The canvas grid is 20 cells across. On the whole-number scale a cell is 1 unit at level 1, so
    // level 1 holds the design domain -10 .. 10, and each level up shows ten times more.
    constexpr ScaleFacts kWholeScale { .fine = false,
        .levels = 4,
        .unitsAcross = 20,
        .defaultEnds = { 10, 100, 1000, 10000 },
        .zoomEnds = { 10, 100, 1000 } };

    // On the fine scale a cell is 0.2, 0.5 and 1 unit at levels 1..3, so level 1 is 4 units across and
    // the zoom shows ±2, ±5 and ±10.
    constexpr ScaleFacts kFineScale {
        .fine = true, .levels = 3, .unitsAcross = 4, .defaultEnds = { 5, 10, 100, 0 }, .zoomEnds = { 2, 5, 10 }
    };

    constexpr std::array<bool, kParameterCount> kOnlyA { true, false, false, false };
    constexpr std::array<bool, kParameterCount> kAB { true, true, false, false };
    constexpr std::array<bool, kParameterCount> kABC { true, true, true, false };
    constexpr std::array<bool, kParameterCount> kABCD { true, true, true, true };

    constexpr OpenEnds kNoOpenEnds { .domainCheck = false, .zoom = false };
    constexpr OpenEnds kOpenEndsEverywhere { .domainCheck = true, .zoom = true };
    constexpr OpenEnds kOpenEndsInZoom { .domainCheck = false, .zoom = true };

    // The smallest positive end the logarithm's domain boxes show.
    constexpr EndTexts kLogarithmDesign { "0,001", "10" };
    constexpr EndTexts kRootDesign { "0", "10" };

    constexpr AfterDrawing kFollowsEquation { TitleUpdate::FollowsEquationLine, false, true };
    constexpr AfterDrawing kRaisedExponent { TitleUpdate::UpdateWindowTitle, true, true };
    constexpr AfterDrawing kLogarithmTitle { TitleUpdate::ObjNameLogarithm, true, true };
    // The root's equation line has no exponent to raise.
    constexpr AfterDrawing kPlainLine { TitleUpdate::UpdateWindowTitle, false, true };

    // Index = code - 1. Columns: family, parameters in use, scale, design domain, open ends, zoom redraws
    // in list mode, steps after drawing, the list redraw button's highest scale level.
    constexpr std::array<FamilyFacts, kFamilyCount> kFacts { {
        { FunctionFamily::Linear, kAB, kWholeScale, kDesignEnds, kOpenEndsEverywhere, true, kFollowsEquation },
        { FunctionFamily::Quadratic, kABC, kWholeScale, kDesignEnds, kNoOpenEnds, false, kRaisedExponent, 2 },
        { FunctionFamily::Power, kOnlyA, kFineScale, kDesignEnds, kNoOpenEnds, false, kRaisedExponent },
        { FunctionFamily::Exponential, kOnlyA, kFineScale, kDesignEnds, kNoOpenEnds, false, kRaisedExponent },
        { FunctionFamily::Logarithmic, kOnlyA, kFineScale, kLogarithmDesign, kNoOpenEnds, false, kLogarithmTitle },
        { FunctionFamily::Root, kOnlyA, kFineScale, kRootDesign, kNoOpenEnds, false, kPlainLine },
        { FunctionFamily::LinearFractional, kABCD, kWholeScale, kDesignEnds, kOpenEndsInZoom, true, kFollowsEquation,
            2 },
    } };

    constexpr bool rowsInCodeOrder()
    {
        for (int code = 1; code <= kFamilyCount; ++code) {
            if (familyCode(kFacts[static_cast<std::size_t>(code - 1)].family) != code)
                return false;
        }
        return true;
    }
    static_assert(rowsInCodeOrder(), "the rows of the family table follow the family codes");

} // namespace

const FamilyFacts& familyFacts(FunctionFamily family)
{
    return kFacts[static_cast<std::size_t>(familyCode(family) - 1)];
}

} // namespace plotvik
