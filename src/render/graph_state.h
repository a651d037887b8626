#pragma once

#include "model/family.h"
#include "render/canvas.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plotvik {

/// The drawing state shared by the plots and the windows.
struct GraphState {
    std::int16_t scaleLevel = 1;
    std::int16_t shownScaleLevel = 1;
    std::int16_t listScaleLevel = 1;
    /// Twips per function unit, the same on both axes.
    float unitTwips = 0;
    double prevX = 0;
    float prevY = 0;
    /// Canvas coordinates of the y axis and of the x axis.
    double halfCanvasX = 0;
    double halfCanvasY = 0;
};

/// Indices into a colour set.
enum ColourRole : int { CurveColour = 0, GridColour = 1, AxesColour = 2, BackgroundColour = 3, LabelColour = 4 };

using ColourSet = std::array<Colour, 5>;

/// The five current drawing colours.
using GraphColors = ColourSet;

/// The eight stored colour sets, in their storage order.
enum class ColourSetId : int { Linear, Quadratic, Power, LinearBroken, Exponential, Logarithm, Extraction, Multi };
inline constexpr int kColourSetCount = 8;

/// Name of a set as the settings keys spell it, ending in one blank ("Linear ").
std::string_view colourSetKeyName(ColourSetId id);

/// The set a family draws with.
ColourSetId colourSetOf(FunctionFamily family);

/// Factory colours, the same for every set: red curve, light grey grid, black axes, the system
/// window colour as background, black numbers.
inline constexpr ColourSet kFactoryColourSet { 0x000000FFu, 0x00C0C0C0u, 0x00000000u, kSystemWindowColour,
    0x00000000u };

struct FamilyColors {
    std::array<ColourSet, kColourSetCount> sets { kFactoryColourSet, kFactoryColourSet, kFactoryColourSet,
        kFactoryColourSet, kFactoryColourSet, kFactoryColourSet, kFactoryColourSet, kFactoryColourSet };

    ColourSet& operator[](ColourSetId id) { return sets[static_cast<int>(id)]; }
    const ColourSet& operator[](ColourSetId id) const { return sets[static_cast<int>(id)]; }
};

/// Copies the family's set into `current`; a code outside 1..7 leaves `current` unchanged.
void SelectFamilyColors(int familyCode, const FamilyColors& stored, GraphColors& current);

/// The grid and axes colours of the cleared list grid; black until taken from the linear set.
struct ClearedListColours {
    Colour grid = 0;
    Colour axes = 0;
};

} // namespace plotvik
