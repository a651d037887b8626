/*
 * Decides whether a function window may switch to its properties tab. The checks run in a fixed
 * order, and the first one that refuses ends the plan. First it reads the parameters and applies
 * the family's own rule. It then copies the domain texts over and tests that the interval's ends
 * are in order. Next come `CheckNumberField` on each box, and last the refusal of 0 as an end of a
 * negative power. Every refusal goes through the `back` lambda, which records the message in
 * `outcome` and returns the plan built so far.
 */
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
        // Open ends read as infinities, so "-n" to "n" is in order, and any finite minimum is
        // below "n".
        if (text == "n")
            return std::numeric_limits<double>::infinity();
        if (text == "-n")
            return -std::numeric_limits<double>::infinity();
        // An empty box or a lone sign reads 0. With both boxes empty, 0 >= 0, so the interval test
        // below refuses them.
        if (text.empty() || text == "-")
            return 0.0;
        return localeNumber(text);
    }

    // Only the exponential and logarithm bases may have decimals; every other family's first
    // parameter must be whole.
    NumberKind firstParameterKind(FunctionFamily family)
    {
        return family == FunctionFamily::Exponential || family == FunctionFamily::Logarithmic ? NumberKind::Decimal
                                                                                              : NumberKind::Whole;
    }

    // Reads 0 whenever `toWholeParameter` gives no value.
    std::int16_t wholeParameter(const std::string& text) { return toWholeParameter(parameterValue(text)).value_or(0); }

} // namespace

double parameterValue(const std::string& text)
{
    if (const std::optional<double> value = localeNumber(text))
        return *value;
    // Falls back to the leading number, and to 0 when that is infinite or NaN.
    const double leading = leadingNumber(text);
    return std::isfinite(leading) ? leading : 0.0;
}

PropertiesTabPlan planPropertiesTab(const PropertiesTabInput& input)
{
    PropertiesTabPlan plan;
    // The user reads why the switch goes back before the boxes change and the parameters tab redraws.
    plan.outcome.messagesFirst = true;
    const bool fractional = input.family == FunctionFamily::LinearFractional;
    plan.params.a = static_cast<float>(parameterValue(input.textA));
    plan.params.b = wholeParameter(input.textB);
    plan.params.c = wholeParameter(input.textC);
    plan.params.d = fractional ? static_cast<float>(parameterValue(input.textD)) : 0.0f;

    // `plan` is captured by reference, so the refusal is recorded in the plan before the plan is
    // returned by value.
    const auto back = [&plan](Message message, std::optional<WindowBox> focus) {
        plan.outcome.refuse(std::move(message), focus);
        return plan;
    };

    // The family rule runs before any box text is set, so this refusal changes nothing in the
    // window.
    if (std::optional<Message> refusal = checkFamilyParameters(input.family, plan.params))
        return back(std::move(*refusal), std::nullopt);

    const DomainInput& domain = input.domain;
    plan.outcome.setText(WindowBox::PropertiesDomainMax, domain.maxText);
    plan.outcome.setText(WindowBox::PropertiesDomainMin, domain.minText);

    const std::optional<double> min = domainEnd(domain.minText);
    const std::optional<double> max = domainEnd(domain.maxText);
    // The test runs whether or not the restriction is ticked. It is skipped only when an end is
    // unreadable. For example, min "5" and max "3" give 5 >= 3: the parameters tab's domain boxes
    // get the family's design ends and its restriction is unticked.
    if (min && max && *min >= *max) {
        auto [designMin, designMax] = designDomainEnds(input.family);
        plan.outcome.setText(WindowBox::DomainMin, std::move(designMin));
        plan.outcome.setText(WindowBox::DomainMax, std::move(designMax));
        plan.outcome.untickParametersDomain = Untick::ByClick;
        return back(invalidIntervalMessage(), std::nullopt);
    }

    // `text` points into `input`, which outlives the loop.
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
    if (domain.ticked) {
        checks.push_back({ WindowBox::DomainMin, &domain.minText, NumberKind::Decimal });
        checks.push_back({ WindowBox::DomainMax, &domain.maxText, NumberKind::Decimal });
    }
    for (const Check& check : checks) {
        NumberFieldCheck result = CheckNumberField(*check.text, check.kind);
        // A text that the check rewrote is put back in its box, even when the same check then
        // refuses it.
        if (result.text != *check.text)
            plan.outcome.setText(check.box, result.text);
        if (!result.ok) {
            plan.invalidateTab = true;
            Message message = result.message.value_or(Message {});
            return back(std::move(message), result.focusBox ? std::optional(check.box) : std::nullopt);
        }
    }
    // The parameters tab refuses to draw a negative power from or to 0; neither may this tab.
    if (input.family == FunctionFamily::Power && domain.ticked && min && max) {
        // Runs only with a ticked restriction whose ends both read as numbers; open ends pass in
        // as infinities.
        if (std::optional<Message> refusal = powerZeroEndRefusal(plan.params.a, *min, *max)) {
            plan.invalidateBeforeReturn = true;
            return back(std::move(*refusal), std::nullopt);
        }
    }
    return plan;
}

} // namespace plotvik
