#pragma once

#include "analysis/properties.h"
#include "commands/domain_check_command.h"

namespace plotvik {

/// The slots the properties tab's domain check writes, in its order: the value-bar end points and, without
/// a restriction, the "IR" / "oo" info texts (`domainCheckSlots`); with one, `lblDFinfo` and then the
/// quadratic's restricted range over it. A refused check writes nothing.
PropertySlots propertiesDomainCheckSlots(const PropertiesDomainCheckPlan& result);

} // namespace plotvik
