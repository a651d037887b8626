#include "ui/full_screen/full_screen_legend.h"

#include "model/equation.h"
#include "model/number_text.h"

#include <cmath>

namespace plotvik {

namespace {

    /// The root's index is raised like the exponents of the other lines: 8 pt, 50 twips up.
    constexpr double kIndexPoints = 8;
    constexpr int kIndexRaise = 50;

    const DomainState kNoTail {};

    /// A restricted domain in the properties' interval notation, an open end as "oo"; "" without one.
    std::string domainText(const DomainState& domain)
    {
        if (!domain.ownDomainActive)
            return {};
        const std::string lower = domain.openBelow ? "(-oo" : "<" + domain.min.shown;
        const std::string upper = domain.openAbove ? "oo)" : formatSingle(domain.max) + ">";
        return lower + " ; " + upper;
    }

    /// "    z: " and the restricted domain; "" without one.
    std::string domainTail(const DomainState& domain)
    {
        const std::string text = domainText(domain);
        return text.empty() ? text : "    z: " + text;
    }

    RichText plain(std::string text)
    {
        return text.empty() ? RichText {} : RichText { RichRun { std::move(text), std::nullopt, 0 } };
    }

    /// The root with its index raised before the root's name, e.g. " y = " ³"odmocnina z x".
    RichText rootLine(std::string lead, const std::string& index, std::string rest)
    {
        return { RichRun { std::move(lead), std::nullopt, 0 }, RichRun { index, kIndexPoints, kIndexRaise },
            RichRun { std::move(rest), std::nullopt, 0 } };
    }

    int wholeExponent(float a) { return static_cast<int>(std::lround(a)); }

    RichText listRowLine(FunctionFamily family, const FunctionListRow& row)
    {
        const LegendCells cells { row.aText, formatWhole(row.params.b), formatWhole(row.params.c),
            formatSingle(row.params.d), row.domainText };
        const std::string line = legendEquation(family, cells);
        // Each legend line is a box of its own, with a formatter of its own.
        EquationFormatter formatter;
        switch (family) {
        case FunctionFamily::Quadratic:
            return formatter.formatQuadraticLine(line, kNoTail);
        case FunctionFamily::Power:
            return formatter.formatPowerLine(line, wholeExponent(row.params.a), kNoTail);
        case FunctionFamily::Exponential:
            return formatter.formatExponentialLine(line, kNoTail);
        case FunctionFamily::Root:
            return rootLine(" y = ", row.aText, "odmocnina z x");
        case FunctionFamily::Linear:
        case FunctionFamily::Logarithmic:
        case FunctionFamily::LinearFractional:
            break;
        }
        return plain(line);
    }

} // namespace

std::vector<LegendLine> WriteFullScreenLegend(FunctionFamily family, const FunctionList& list)
{
    std::vector<LegendLine> lines;
    for (const std::size_t index : list.shownRows()) {
        const FunctionListRow& row = list.at(index);
        lines.push_back(LegendLine { row.colour, listRowLine(family, row) });
    }
    return lines;
}

LegendLine singleFunctionLegend(FunctionFamily family, const FunctionParams& params, const DomainState& domain,
    const std::string& windowLine, Colour colour)
{
    const std::string a = formatSingle(params.a);
    // The formatters cut the characters that follow an exponent, so the domain follows the formatted line.
    std::string tail = domainTail(domain);
    EquationFormatter formatter;
    RichText text;
    switch (family) {
    case FunctionFamily::Linear:
    case FunctionFamily::LinearFractional:
        text = plain(windowLine);
        break;
    case FunctionFamily::Quadratic:
        text = formatter.formatQuadraticLine(windowLine, kNoTail);
        break;
    case FunctionFamily::Power:
        text = formatter.formatTypedExponentLine("y = x^" + a, a);
        break;
    case FunctionFamily::Exponential:
        text = formatter.formatExponentialLine("y = " + a + "^x", kNoTail);
        break;
    case FunctionFamily::Logarithmic:
        // The base is lowered and "X" follows it; the domain comes after the "X".
        text = formatter.formatLogarithmLine("y = log " + a, a, domainText(domain), kNoTail);
        tail.clear();
        break;
    case FunctionFamily::Root:
        text = rootLine("y = ", a, "odmocnina z X");
        break;
    }
    if (!tail.empty())
        text.push_back(RichRun { std::move(tail), std::nullopt, 0 });
    return LegendLine { colour, std::move(text) };
}

RichText fullScreenPropertiesEquation(
    FunctionFamily family, const FunctionParams& params, const DomainState& domain, const std::string& line)
{
    EquationFormatter formatter;
    switch (family) {
    case FunctionFamily::Quadratic:
        return formatter.formatQuadraticLine(line, kNoTail);
    case FunctionFamily::Power:
        return formatter.formatPowerLine(line, wholeExponent(params.a), kNoTail);
    case FunctionFamily::Exponential:
        return formatter.formatExponentialLine(line, kNoTail);
    case FunctionFamily::Logarithmic:
        return formatter.formatLogarithmLine(line, formatSingle(params.a), "", kNoTail);
    case FunctionFamily::Root:
        break;
    case FunctionFamily::Linear:
    case FunctionFamily::LinearFractional:
        return plain(line + domainTail(domain));
    }
    return plain(line);
}

} // namespace plotvik
