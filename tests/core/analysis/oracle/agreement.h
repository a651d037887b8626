#pragma once

#include "analysis/oracle/family_truth.h"
#include "analysis/oracle/panel_reading.h"

#include <string>
#include <vector>

namespace plotvik::oracle {

/// Every statement of the panel that the truth contradicts, and every slot the panel leaves unsaid or
/// unreadable, one line each; empty when the panel tells the truth.
std::vector<std::string> disagreements(const Truth& truth, const PanelReading& panel);

} // namespace plotvik::oracle
