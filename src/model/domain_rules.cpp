#include "model/domain_rules.h"

#include <cmath>
#include <string>

namespace plotvik {

namespace {

constexpr std::string_view kDomainTitle = "Definiční obor";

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

std::optional<Message> checkRestrictedDomain(FunctionFamily family, const FunctionParams& params, double min, double max)
{
    switch (family) {
    case FunctionFamily::Root:
        if (min < 0)
            return lines("Odmocninná funkce může mít definiční obor pouze", "z intervalu <0 ; oo)", kDomainTitle);
        break;
    case FunctionFamily::Power:
        if (params.a < 0 && min == 0)
            return line("Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0.", kDomainTitle);
        if (params.a < 0 && max == 0)
            return line("Nelze zadat 0 jako maximum Df. Tato funkce prochází oborem reálných čísel bez 0.", kDomainTitle);
        break;
    default:
        break;
    }

    // The linear and quadratic windows read the minimum as a whole number (ties to even) for this test,
    // so 2,4 ... 2,6 passes while 2,6 ... 2,9 does not.
    const bool wholeMinimum = family == FunctionFamily::Linear || family == FunctionFamily::Quadratic;
    const double lower = wholeMinimum ? std::nearbyint(min) : min;
    if (!(lower < max))
        return invalidIntervalMessage();

    if (family == FunctionFamily::Logarithmic) {
        if (min <= 0)
            return lines("Logaritmická funkce má definiční obor pouze (0,oo).", "nelze zadat jako minimum Df .",
                kDomainTitle);
        if (max <= 0)
            return lines("Logaritmická funkce má definiční obor pouze (0,oo).", "nelze zadat jako maximum Df .",
                kDomainTitle);
    }
    if (family == FunctionFamily::LinearFractional && params.c != 0) {
        // The pole in single precision, as the windows keep their ends.
        const float pole = -(params.d / static_cast<float>(params.c));
        if (static_cast<float>(min) == pole)
            return lines("Minimum Definičního oboru se rovná bodu", "nespojitosti funkce. Změňte je prosím", kDomainTitle);
        if (static_cast<float>(max) == pole)
            return lines("Maximum Definičního oboru se rovná bodu", "nespojitosti funkce. Změňte je prosím", kDomainTitle);
    }
    return std::nullopt;
}

} // namespace plotvik
