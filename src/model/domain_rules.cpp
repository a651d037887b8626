/*
 * Builds the domain checks' information messages, each with text, title, information icon and an
 * OK button; two-line messages are joined by kLineBreak. checkRestrictedDomain runs its tests in a
 * fixed order and returns the first refusal. The root minimum and the power's zero ends come
 * before the interval test; the logarithm's positive domain and the linear-fractional pole come
 * after it.
 */
#include "model/domain_rules.h"

#include <string>

namespace plotvik {

namespace {

    Message lines(std::string_view first, std::string_view second, std::string_view title)
    {
        std::string text(first);
        text.append(kLineBreak);
        text.append(second);
        return Message { text, std::string(title), MessageIcon::Information, MessageButtons::Ok };
    }

    Message line(std::string_view text, std::string_view title)
    {
        return Message { std::string(text), std::string(title), MessageIcon::Information, MessageButtons::Ok };
    }

} // namespace

Message invalidIntervalMessage()
{
    return lines("Zadali jste neplatný interval Definičního oboru.", "Graf bude vykreslen v oboru Realných čísel.",
        kMainWindowCaption);
}

bool isValidInterval(double min, double max)
{
    // Ends compared as typed: 2,6 ... 2,9 is an interval although both ends round to 3.
    return min < max;
}

Message powerZeroEndMessage(bool minimum)
{
    return line(minimum ? "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0."
                        : "Nelze zadat 0 jako maximum Df. Tato funkce prochází oborem reálných čísel bez 0.",
        kDomainTitle);
}

// Only a negative exponent refuses: exponent -1 with 0 ... 5 refuses the minimum, while exponent 2
// accepts any end.
std::optional<Message> powerZeroEndRefusal(double exponent, double min, double max)
{
    if (!(exponent < 0))
        return std::nullopt;
    if (min == 0)
        return powerZeroEndMessage(true);
    if (max == 0)
        return powerZeroEndMessage(false);
    return std::nullopt;
}

Message logarithmDomainMessage(bool minimum)
{
    return lines("Logaritmická funkce má definiční obor pouze (0,oo).",
        minimum ? "nelze zadat jako minimum Df ." : "nelze zadat jako maximum Df .", kDomainTitle);
}

Message rootDomainMessage()
{
    return lines("Odmocninná funkce může mít definiční obor pouze", "z intervalu <0 ; oo)", kDomainTitle);
}

Message poleEndMessage(bool minimum)
{
    return lines(minimum ? "Minimum Definičního oboru se rovná bodu" : "Maximum Definičního oboru se rovná bodu",
        "nespojitosti funkce. Změňte je prosím", kDomainTitle);
}

Message wrongOpenEndMessage(bool minimum)
{
    return line(minimum ? "Nelze zadat '+ nekonečno' jako minimum Df oboru."
                        : "Nelze zadat '- nekonečno' jako maximum Df oboru.",
        kDomainTitle);
}

Message bothEndsOpenMessage()
{
    return line("Nelze zadat '- nekonečno' i '+ nekonečno' zároveň jako meze Df oboru.", kDomainTitle);
}

Message openEndNotAllowedMessage()
{
    return line("Nelze zadat nekonečno jako mez Df oboru této funkce.", kDomainTitle);
}

std::optional<Message> checkRestrictedDomain(
    FunctionFamily family, const FunctionParams& params, double min, double max)
{
    // These come before the interval test, so -3 ... -5 for the root reports the root's minimum
    // rather than the invalid interval.
    switch (family) {
    case FunctionFamily::Root:
        if (min < 0)
            return rootDomainMessage();
        break;
    case FunctionFamily::Power:
        if (std::optional<Message> refusal = powerZeroEndRefusal(params.a, min, max))
            return refusal;
        break;
    default:
        break;
    }

    if (!isValidInterval(min, max))
        return invalidIntervalMessage();

    if (family == FunctionFamily::Logarithmic) {
        if (min <= 0)
            return logarithmDomainMessage(true);
        if (max <= 0)
            return logarithmDomainMessage(false);
    }
    // With c = 0 there is no pole to compare, and the division is skipped.
    if (family == FunctionFamily::LinearFractional && params.c != 0) {
        // The pole in single precision, as the windows keep their ends.
        const float pole = -(params.d / static_cast<float>(params.c));
        // Ends are narrowed to float first, so a double end that differs from the pole only beyond
        // single precision still counts as the pole.
        if (static_cast<float>(min) == pole)
            return poleEndMessage(true);
        if (static_cast<float>(max) == pole)
            return poleEndMessage(false);
    }
    return std::nullopt;
}

} // namespace plotvik
