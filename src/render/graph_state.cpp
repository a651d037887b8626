/*
 * Maps each function family to one of the eight stored colour sets, gives each set the name its
 * settings keys use, and copies a family's set into the current drawing colours.
 */
#include "render/graph_state.h"

namespace plotvik {

std::string_view colourSetKeyName(ColourSetId id)
{
    // The names are in the order of the ColourSetId enumerators, because the enum's value indexes
    // this array.
    static constexpr std::array<std::string_view, kColourSetCount> kNames { "Linear ", "Quadratic ", "Power ",
        "LinearBroken ", "Exponential ", "Logarithm ", "Extraction ", "Multi " };
    return kNames[static_cast<int>(id)];
}

ColourSetId colourSetOf(FunctionFamily family)
{
    switch (family) {
    case FunctionFamily::Linear:
        return ColourSetId::Linear;
    case FunctionFamily::Quadratic:
        return ColourSetId::Quadratic;
    case FunctionFamily::Power:
        return ColourSetId::Power;
    case FunctionFamily::Exponential:
        return ColourSetId::Exponential;
    case FunctionFamily::Logarithmic:
        return ColourSetId::Logarithm;
    case FunctionFamily::Root:
        return ColourSetId::Extraction;
    case FunctionFamily::LinearFractional:
        return ColourSetId::LinearBroken;
    }
    // Reached only for a value outside the listed families; no family in the switch maps to Multi.
    return ColourSetId::Linear;
}

void SelectFamilyColors(int familyCode, const FamilyColors& stored, GraphColors& current)
{
    if (const auto family = familyFromCode(familyCode))
        current = stored[colourSetOf(*family)];
}

} // namespace plotvik
