#include "commands/properties_tab_command.h"

#include "commands/domain_check_command.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <cmath>
#include <limits>

namespace plotvik {

namespace {

    /// A domain end as the interval test reads it: an open end "n" / "-n" lies beyond every number;
    /// nullopt for a text that is no number, which the number check refuses later.
    std::optional<double> domainEnd(const std::string& text)
    {
        if (text == "n")
            return std::numeric_limits<double>::infinity();
        if (text == "-n")
            return -std::numeric_limits<double>::infinity();
        if (text.empty() || text == "-")
            return 0.0;
        return localeNumber(text);
    }

    NumberKind firstParameterKind(FunctionFamily family)
    {
        return family == FunctionFamily::Exponential || family == FunctionFamily::Logarithmic ? NumberKind::Decimal
                                                                                              : NumberKind::Whole;
    }

    std::int16_t wholeParameter(const std::string& text) { return toWholeParameter(parameterValue(text)).value_or(0); }

} // namespace

double parameterValue(const std::string& text)
{
    if (const std::optional<double> value = localeNumber(text))
        return *value;
    const double leading = leadingNumber(text);
    return std::isfinite(leading) ? leading : 0.0;
}

PropertiesTabPlan planPropertiesTab(const PropertiesTabInput& input)
{
    PropertiesTabPlan plan;
    const bool fractional = input.family == FunctionFamily::LinearFractional;
    plan.params.a = static_cast<float>(parameterValue(input.textA));
    plan.params.b = wholeParameter(input.textB);
    plan.params.c = wholeParameter(input.textC);
    plan.params.d = fractional ? static_cast<float>(parameterValue(input.textD)) : 0.0f;

    const auto back = [&plan](Message message, std::optional<WindowBox> focus) {
        plan.action = PropertiesTabAction::ReturnToParameters;
        plan.message = std::move(message);
        plan.focus = focus;
        return plan;
    };

    if (std::optional<Message> refusal = checkFamilyParameters(input.family, plan.params))
        return back(std::move(*refusal), std::nullopt);

    plan.boxTexts.push_back({ WindowBox::PropertiesDomainMax, input.domainMaxText });
    plan.boxTexts.push_back({ WindowBox::PropertiesDomainMin, input.domainMinText });

    const std::optional<double> min = domainEnd(input.domainMinText);
    const std::optional<double> max = domainEnd(input.domainMaxText);
    if (min && max && *min >= *max) {
        auto [designMin, designMax] = designDomainEnds(input.family);
        plan.boxTexts.push_back({ WindowBox::DomainMin, std::move(designMin) });
        plan.boxTexts.push_back({ WindowBox::DomainMax, std::move(designMax) });
        plan.untickDomain = true;
        return back(invalidIntervalMessage(), std::nullopt);
    }

    struct Check {
        WindowBox box;
        const std::string* text;
        NumberKind kind;
    };
    std::vector<Check> checks { { WindowBox::ParameterA, &input.textA, firstParameterKind(input.family) },
        { WindowBox::ParameterB, &input.textB, NumberKind::Whole },
        { WindowBox::ParameterC, &input.textC, NumberKind::Whole } };
    if (fractional)
        checks.push_back({ WindowBox::ParameterD, &input.textD, NumberKind::Whole });
    if (input.domainTicked) {
        checks.push_back({ WindowBox::DomainMin, &input.domainMinText, NumberKind::Decimal });
        checks.push_back({ WindowBox::DomainMax, &input.domainMaxText, NumberKind::Decimal });
    }
    for (const Check& check : checks) {
        NumberFieldCheck result = CheckNumberField(*check.text, check.kind);
        if (result.text != *check.text)
            plan.boxTexts.push_back({ check.box, result.text });
        if (!result.ok) {
            plan.invalidateTab = true;
            Message message = result.message.value_or(Message {});
            return back(std::move(message), result.focusBox ? std::optional(check.box) : std::nullopt);
        }
    }
    return plan;
}

} // namespace plotvik
