#pragma once

#include "model/domain.h"

#include <string>

namespace plotvik {

/// A tab's domain restriction as the window reads it, with the shared domain state the command starts
/// from.
struct DomainInput {
    /// The restriction's tick box is ticked.
    bool ticked = false;
    /// The restriction's end boxes as typed.
    std::string minText = "-10";
    std::string maxText = "10";
    /// The shared domain state as it stands (from the previous drawing).
    DomainState state;
};

} // namespace plotvik
