#pragma once

#include "analysis/properties.h"
#include "commands/domain_check_command.h"

namespace plotvik {

/// The slots the properties tab's domain check writes, in its order: the interval bar's end points and,
/// without a restriction, the "IR" / "oo" texts (`domainCheckSlots`); with one, the domain interval and
/// then the quadratic's restricted range over it. A refused check writes nothing.
PropertySlots propertiesDomainCheckSlots(const PropertiesDomainCheckPlan& result);

} // namespace plotvik
