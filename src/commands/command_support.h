#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <optional>
#include <string>
#include <string_view>

// Helpers shared by the draw, zoom and domain-check commands and the sweep; not for the windows.

namespace plotvik::detail {

/// A domain box as the domain checks read it.
struct EndReading {
    enum class Kind { Number, MinusInfinity, PlusInfinity, Unreadable };
    Kind kind = Kind::Unreadable;
    double value = 0;

    bool open() const { return kind == Kind::MinusInfinity || kind == Kind::PlusInfinity; }
};

EndReading readEnd(std::string_view text);

/// A parameter box by the locale reading; an empty box and a lone sign read 0.
std::optional<double> readParameter(std::string_view text);

DomainEnd numberEnd(double value);

/// The end of larger magnitude as the boxes read it, an open end ("-n", "n") reading 0; `preferMin` decides
/// a tie.
double largerEnd(const DomainState& d, bool preferMin);

/// An open end of `d` reaches the edge of the grid of `level`, the level the plot draws at.
void fitOpenEnds(DomainState& d, FunctionFamily family, int level);

/// Reads the two ends of a ticked domain and resolves open ends, shared by the domain check and the zoom.
struct EndsRead {
    std::optional<Message> refusal;
    std::optional<WindowBox> focus;
    DomainEnd min;
    float max = 0;
    bool openBelow = false;
    bool openAbove = false;
};

/// An open end takes the end of `range`.
EndsRead readEnds(bool openEndsAllowed, const DefaultDomain& range, const std::string& minText,
    const std::string& maxText, WindowBox minBox, WindowBox maxBox);

} // namespace plotvik::detail
