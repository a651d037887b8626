/*
 * Turns the text of parameter and domain boxes into numbers and domain ends for the domain checks
 * and the draw command. readEnd and readParameter read one box each; readEnds reads a pair of end
 * boxes, refuses the first end that breaks a rule and fills any open end from a given default
 * range. largerEnd and fitOpenEnds then work on the resulting DomainState: the first picks the end
 * that sets a level, the second widens open ends to that level's grid.
 */
#include "commands/command_support.h"

#include "model/domain_rules.h"
#include "model/number_text.h"

#include <cmath>
#include <limits>

namespace plotvik::detail {

// Only the exact texts "n" and "-n" are open ends; anything else goes through localeNumber. The
// bare `return {}` gives a default EndReading, whose kind is Unreadable.
EndReading readEnd(std::string_view text)
{
    if (text == "n")
        return { EndReading::Kind::PlusInfinity, 0 };
    if (text == "-n")
        return { EndReading::Kind::MinusInfinity, 0 };
    const std::optional<double> value = localeNumber(text);
    // The upper end is kept in single precision; a value beyond it is no end the program can draw.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return {};
    return { EndReading::Kind::Number, *value };
}

std::optional<double> readParameter(std::string_view text)
{
    // An empty box and a lone "-" both read 0 instead of being refused; other text must read as a
    // number within the float range.
    if (text.empty() || text == "-")
        return 0.0;
    const std::optional<double> value = localeNumber(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return value;
}

// The value stays in double precision, while its shown text is formatted from the value narrowed
// to float.
DomainEnd numberEnd(double value) { return DomainEnd { value, formatSingle(static_cast<float>(value)) }; }

// Example: min -7, max 3 gives -7. On a tie such as -5 and 5, preferMin false gives 5 and true
// gives -5. With the minimum open and max 3, the minimum reads 0, so the result is 3.
double largerEnd(const DomainState& d, bool preferMin)
{
    // An open end stands for no number at all; the level must come from what the user did type.
    const double min = d.openBelow ? 0.0 : d.min.value;
    const double max = d.openAbove ? 0.0 : double { d.max };
    if (preferMin)
        return std::fabs(max) > std::fabs(min) ? max : min;
    return std::fabs(min) > std::fabs(max) ? min : max;
}

// Closed ends are never touched, and the call does nothing when neither end is open.
void fitOpenEnds(DomainState& d, FunctionFamily family, int level)
{
    if (!d.openBelow && !d.openAbove)
        return;
    const DefaultDomain range = nearestDefaultDomain(family, level);
    if (d.openBelow)
        d.min = numberEnd(range.min);
    if (d.openAbove)
        d.max = range.max;
}

// Refusals come in a fixed order: an unreadable min, an unreadable max, then the open-end rules.
// The first one that fails wins, and its EndsRead keeps the default ends.
EndsRead readEnds(bool openEndsAllowed, const DefaultDomain& range, const std::string& minText,
    const std::string& maxText, WindowBox minBox, WindowBox maxBox)
{
    EndsRead out;
    const EndReading low = readEnd(minText);
    const EndReading high = readEnd(maxText);
    auto refuse = [&](Message message, WindowBox box) {
        out.refusal = std::move(message);
        out.focus = box;
        return out;
    };
    if (low.kind == EndReading::Kind::Unreadable)
        return refuse(numberFieldMessage(kNotANumberLine, minText), minBox);
    if (high.kind == EndReading::Kind::Unreadable)
        return refuse(numberFieldMessage(kNotANumberLine, maxText), maxBox);
    if (!openEndsAllowed) {
        if (low.open())
            return refuse(openEndNotAllowedMessage(), minBox);
        if (high.open())
            return refuse(openEndNotAllowedMessage(), maxBox);
    } else {
        if (low.kind == EndReading::Kind::PlusInfinity)
            return refuse(wrongOpenEndMessage(true), minBox);
        if (high.kind == EndReading::Kind::MinusInfinity)
            return refuse(wrongOpenEndMessage(false), maxBox);
        if (low.open() && high.open())
            return refuse(bothEndsOpenMessage(), minBox);
    }
    out.openBelow = low.open();
    out.openAbove = high.open();
    // Adding 0.0 turns a typed -0 into +0. A closed min keeps the text as typed, and the max is
    // narrowed to float.
    out.min = out.openBelow ? numberEnd(range.min) : DomainEnd { low.value + 0.0, minText };
    out.max = out.openAbove ? range.max : static_cast<float>(high.value);
    return out;
}

} // namespace plotvik::detail
