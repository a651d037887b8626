/*
 * Maps a family and scale level to the symmetric default domain -end..end from the family table.
 * nearestDefaultDomain clamps the level into the family's levels first, so its dereference stays
 * within the levels defaultDomain accepts.
 */
#include "model/domain.h"

#include "model/family_table.h"

#include <algorithm>

namespace plotvik {

std::optional<DefaultDomain> defaultDomain(FunctionFamily family, int level)
{
    const ScaleFacts& scale = familyFacts(family).scale;
    if (level < 1 || level > scale.levels)
        return std::nullopt;
    const float end = scale.defaultEnds[static_cast<std::size_t>(level - 1)];
    return DefaultDomain { -end, end };
}

DefaultDomain nearestDefaultDomain(FunctionFamily family, int level)
{
    return *defaultDomain(family, std::clamp(level, 1, familyFacts(family).scale.levels));
}

} // namespace plotvik
