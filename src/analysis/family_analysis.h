#pragma once

#include "analysis/properties.h"
#include "analysis/slot_writer.h"

namespace plotvik::analysis {

// One section of the analysis per family; each writes the natural-domain texts and, when the request
// asks for it, the restricted-domain texts over them.
void analyseLinear(const PropertiesRequest& request, SlotWriter& out);
void analyseQuadratic(const PropertiesRequest& request, SlotWriter& out);
void analysePower(const PropertiesRequest& request, SlotWriter& out);
void analyseRoot(const PropertiesRequest& request, SlotWriter& out);
void analyseExponential(const PropertiesRequest& request, SlotWriter& out);
void analyseLogarithm(const PropertiesRequest& request, SlotWriter& out);
void analyseLinearFractional(const PropertiesRequest& request, SlotWriter& out);

} // namespace plotvik::analysis
