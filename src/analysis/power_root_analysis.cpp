#include "analysis/family_analysis.h"

namespace plotvik::analysis {

void analysePower(const PropertiesRequest&, SlotWriter&) { }

void analyseRoot(const PropertiesRequest&, SlotWriter&) { }

} // namespace plotvik::analysis
