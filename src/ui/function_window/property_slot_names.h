#pragma once

#include "analysis/property_slot.h"

namespace plotvik {

// The objectNames of the controls that show the property slots, as the windows have always named them.
// The command-line renderer's JSON keys are the same names. Plain strings, so code without a window can
// use them too.

const char* slotObjectName(PropertyText slot);
const char* slotObjectName(ValueBar bar);
const char* slotObjectName(IntervalBarPoint point);

} // namespace plotvik
