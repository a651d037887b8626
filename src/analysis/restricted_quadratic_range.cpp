#include "analysis/restricted_quadratic_range.h"

#include "analysis/interval_text.h"
#include "analysis/quadratic_restricted.h"
#include "analysis/single_precision.h"
#include "analysis/slot_writer.h"
#include "model/number_text.h"

#include <limits>
#include <optional>
#include <string>

namespace plotvik {

namespace {

    /// A typed end: its value and the text as typed; an end that is not a number keeps no text, so every
    /// text built from it is skipped.
    struct TypedEnd {
        double value = std::numeric_limits<double>::quiet_NaN();
        analysis::Piece text;
    };

    TypedEnd typedEnd(std::string_view text)
    {
        const std::optional<double> value = localeNumber(text);
        if (!value)
            return {};
        return TypedEnd { *value, std::string(text) };
    }

} // namespace

PropertySlots RestrictedQuadraticRange(
    std::int16_t a, std::int16_t b, std::int16_t c, std::string_view domainMinText, std::string_view domainMaxText)
{
    PropertySlots slots;
    if (a == 0 && b == 0 && c == 0)
        return slots;
    analysis::SlotWriter out(slots);
    const TypedEnd low = typedEnd(domainMinText);
    const TypedEnd high = typedEnd(domainMaxText);
    if (a == 0) {
        // Without a square term there is no vertex to place the domain against; the domain itself is known.
        const analysis::Piece domain = analysis::interval(low.text, high.text);
        out.text(PropertyText::Domain, domain);
        out.text(PropertyText::DomainInterval, domain);
        return slots;
    }
    const FunctionParams params { static_cast<float>(a), b, c, 0 };
    const analysis::QuadraticDomain domain { low.value, high.value, low.text, high.text,
        analysis::toSingleOrNaN(low.value), analysis::toSingleOrNaN(high.value) };
    analysis::writeRestrictedQuadratic(params, domain, analysis::QuadraticTexts::RangeOnly, out);
    return slots;
}

} // namespace plotvik
