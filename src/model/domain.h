#pragma once

#include <string>

namespace plotvik {

/// The lower end of the domain keeps the text as typed, because texts show it as typed.
struct DomainEnd {
    double value = -10;
    std::string shown = "-10";
};

/// The domain state shared by the windows, the plot and the analysis.
struct DomainState {
    /// True while a restriction typed by the user is in force (the flag -1 of the windows).
    bool ownDomainActive = false;
    DomainEnd min;
    float max = 10;
    /// The linear window's "-n" minimum: no lower end.
    bool openBelow = false;
    /// The linear window's "n" maximum: no upper end.
    bool openAbove = false;
};

} // namespace plotvik
