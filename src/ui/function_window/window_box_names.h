#pragma once

#include "model/typing_rules.h"

#include <QString>

namespace plotvik {

/// The `objectName` of the control that holds a function window's box ("text1", "Text5", "txtDFmin", ...).
/// The names are the ones readers and tests know the controls by; the core speaks only of what a box holds.
QString windowBoxObjectName(WindowBox box);

} // namespace plotvik
