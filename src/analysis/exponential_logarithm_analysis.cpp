#include "analysis/family_analysis.h"

namespace plotvik::analysis {

void analyseExponential(const PropertiesRequest&, SlotWriter&) { }

void analyseLogarithm(const PropertiesRequest&, SlotWriter&) { }

} // namespace plotvik::analysis
