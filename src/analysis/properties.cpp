#include "analysis/properties.h"

namespace plotvik {

PropertySlots ShowFunctionProperties(const PropertiesRequest&)
{
    // The analysis of the families is not written yet; until then no slot is written.
    return {};
}

} // namespace plotvik
