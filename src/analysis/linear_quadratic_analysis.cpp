#include "analysis/family_analysis.h"

namespace plotvik::analysis {

void analyseLinear(const PropertiesRequest&, SlotWriter&) { }

void analyseQuadratic(const PropertiesRequest&, SlotWriter&) { }

} // namespace plotvik::analysis
