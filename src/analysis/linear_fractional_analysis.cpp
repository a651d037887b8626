#include "analysis/family_analysis.h"

namespace plotvik::analysis {

void analyseLinearFractional(const PropertiesRequest&, SlotWriter&) { }

} // namespace plotvik::analysis
