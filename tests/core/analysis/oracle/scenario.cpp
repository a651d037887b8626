/*
 * Builds, for one scenario, the request a window passes to the analysis and the panel that
 * results, then compares that panel with the independent model. requestFor fills the request from
 * the typed domain, and panelOf writes the analysis over the domain check's slots. disagreementsOf
 * first gets the model's truth and checks the refusal, then reads the panel at the coarsest
 * rounding and passes it to disagreements. choiceFor gives the model the same domain, with open
 * ends turned into infinities.
 */
#include "analysis/oracle/scenario.h"

#include "analysis/oracle/agreement.h"
#include "analysis/oracle/panel_reading.h"

#include <cstdlib>
#include <sstream>

namespace plotvik::oracle {
namespace {

    /// The coarsest rounding of the panel's texts: the quadratic's vertex to two places.
    constexpr int kCoarsestDecimals = 2;

    // A natural domain yields the default choice. An open end becomes an infinity on its side, so
    // "-n" gives -kInfinity and "n" gives kInfinity.
    DomainChoice choiceFor(const Scenario& s)
    {
        if (!s.domain)
            return {};
        const auto& [low, high] = *s.domain;
        return DomainChoice { false, low.open() ? -kInfinity : low.value(), high.open() ? kInfinity : high.value() };
    }

    // Seven significant digits in default notation print 2.5f as "2.5" rather than to_string's
    // fixed "2.500000". b and c are whole numbers, so to_string prints them without decimals.
    std::string shortNumber(double value)
    {
        std::ostringstream out;
        out.precision(7);
        out << value;
        return out.str();
    }

} // namespace

// Turns the comma into a dot so strtod, in the default "C" locale, reads "-2,5" as -2.5. Without
// this it would stop at the comma and return -2. Callers only ask for the value of an end that is
// not open.
double TypedEnd::value() const
{
    std::string ascii = text;
    for (char& ch : ascii) {
        if (ch == ',')
            ch = '.';
    }
    return std::strtod(ascii.c_str(), nullptr);
}

std::string describe(const Scenario& s)
{
    std::string out(familyEnglishName(s.family));
    out += " a=" + shortNumber(s.params.a) + " b=" + std::to_string(s.params.b) + " c=" + std::to_string(s.params.c)
        + " d=" + shortNumber(s.params.d);
    if (!s.domain)
        return out + " on its natural domain";
    return out + " on <" + s.domain->first.text + " ; " + s.domain->second.text + ">";
}

PropertiesRequest requestFor(const Scenario& s)
{
    PropertiesRequest r;
    r.family = s.family;
    r.params = s.params;
    if (!s.domain)
        return r;
    const auto& [low, high] = *s.domain;
    r.ownDomain = true;
    r.domain.ownDomainActive = true;
    r.domain.openBelow = low.open();
    r.domain.openAbove = high.open();
    // An open lower end leaves the request's default min in place, and dfMin below copies it.
    if (!low.open())
        r.domain.min = DomainEnd { low.value(), low.text };
    // An open upper end stands at 10, the default end of the first scale level.
    r.domain.max = high.open() ? 10.0f : static_cast<float>(high.value());
    r.dfMin = static_cast<float>(r.domain.min.value);
    r.dfMax = r.domain.max;
    return r;
}

PropertySlots panelOf(const Scenario& s)
{
    const PropertiesRequest request = requestFor(s);
    PropertySlots panel = domainCheckSlots(request.ownDomain);
    overlaySlots(panel, ShowFunctionProperties(request));
    return panel;
}

std::optional<Truth> truthOf(const Scenario& s) { return truthOf(s.family, s.params, choiceFor(s)); }

std::optional<std::vector<std::string>> disagreementsOf(const Scenario& s)
{
    const std::optional<Truth> truth = truthOf(s);
    if (!truth)
        return std::nullopt;
    const PropertySlots panel = panelOf(s);
    // A value the panel cannot show must stop the properties, not leave other texts standing in for it.
    if (truth->beyondSingleRange != panel.refusal.has_value()) {
        return std::vector<std::string> { truth->beyondSingleRange
                ? "a value beyond the single-precision range, and no refusal"
                : "refused: " + panel.refusal->text };
    }
    // The refusal matched the model, so nothing else on the panel is compared, and an empty list
    // means agreement.
    if (panel.refusal)
        return std::vector<std::string> {};
    return disagreements(*truth, readPanel(panel, kCoarsestDecimals));
}

} // namespace plotvik::oracle
