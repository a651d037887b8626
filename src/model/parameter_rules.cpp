/*
 * Decides whether a family's parameters can be drawn: a switch picks the family's rule and returns
 * a refusal message, or nullopt when the rule holds. Most refusals come from joined, which puts
 * two Czech lines together with CR LF under the given title and icon with an OK button. Families
 * without a case here, such as the linear and power families, pass any parameters.
 */
#include "model/parameter_rules.h"

#include <string>

namespace plotvik {

namespace {

    Message joined(std::string_view first, std::string_view second, std::string_view title, MessageIcon icon)
    {
        std::string text(first);
        text.append(kLineBreak);
        text.append(second);
        return Message { text, std::string(title), icon, MessageButtons::Ok };
    }

    constexpr std::string_view kFractionalTitle = "Lineární lomená funkce";
    constexpr std::string_view kFractionalHint = "viz. definice lineární loměné funkce";
    constexpr std::string_view kBaseInterval = "parametr A musí být z intervalu (0 ; 1) + (1 ; oo)";

} // namespace

std::optional<Message> checkFamilyParameters(FunctionFamily family, const FunctionParams& p)
{
    switch (family) {
    case FunctionFamily::Quadratic:
        // a is compared exactly, so any non-zero a passes, however small.
        if (p.a == 0)
            return joined("Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.",
                "Nejde o kvadratickou funkci.", "Kvadaratická funkce", MessageIcon::Information);
        break;
    case FunctionFamily::Exponential:
        // A plain box without an icon, unlike the other refusals.
        if (!(p.a > 0) || p.a == 1)
            return joined(
                "Exponecíální funkce nemůže být vykreslena.", kBaseInterval, kApplicationTitle, MessageIcon::None);
        break;
    case FunctionFamily::Logarithmic:
        // Written as !(a > 0) so that a NaN base is refused along with zero and negatives.
        if (!(p.a > 0) || p.a == 1)
            return joined(
                "Logaritmická funkce nemůže být vykreslena.", kBaseInterval, kApplicationTitle, MessageIcon::None);
        break;
    case FunctionFamily::Root:
        // The index says which root is taken: the second, the third, ...; 0 and below take none.
        if (!(p.a > 0))
            return Message { "Odmocnitel musí být přirozené číslo.", "Odmocninná funkce", MessageIcon::Information,
                MessageButtons::Ok };
        break;
    case FunctionFamily::LinearFractional: {
        if (p.c == 0)
            return joined(
                "Parametr c se nemůže rovnat 0.", kFractionalHint, kFractionalTitle, MessageIcon::Information);
        // Compared in single precision, as the values are kept.
        const float ad = p.a * p.d;
        // Both products end in single precision before the comparison, so products that differ
        // only beyond float precision count as equal and are refused; e.g. a=2, d=3, b=1, c=6
        // gives 6 == 6 and is refused.
        const float bc = static_cast<float>(p.b) * static_cast<float>(p.c);
        if (ad == bc)
            return joined("Nejde o lineární lomenou funkci    a × d    se nesmi rovnat    b × c.", kFractionalHint,
                kFractionalTitle, MessageIcon::Information);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace plotvik
