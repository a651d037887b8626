#include "commands/sweep.h"

#include "commands/sweep_support.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>

namespace plotvik {

using namespace detail;

namespace {

    constexpr std::size_t rowIndex(SweepParameter parameter) { return static_cast<std::size_t>(parameter); }

    bool countsTenths(FunctionFamily family)
    {
        return family == FunctionFamily::Exponential || family == FunctionFamily::Logarithmic;
    }

} // namespace

WindowBox sweepValueBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepValueA, WindowBox::SweepValueB,
        WindowBox::SweepValueC, WindowBox::SweepValueD };
    return kBoxes[rowIndex(parameter)];
}

WindowBox sweepMinBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepMinA, WindowBox::SweepMinB,
        WindowBox::SweepMinC, WindowBox::SweepMinD };
    return kBoxes[rowIndex(parameter)];
}

WindowBox sweepMaxBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepMaxA, WindowBox::SweepMaxB,
        WindowBox::SweepMaxC, WindowBox::SweepMaxD };
    return kBoxes[rowIndex(parameter)];
}

bool sweepHasParameter(FunctionFamily family, SweepParameter parameter)
{
    switch (family) {
    case FunctionFamily::Linear:
        return parameter == SweepParameter::A || parameter == SweepParameter::B;
    case FunctionFamily::Quadratic:
        return parameter != SweepParameter::D;
    case FunctionFamily::LinearFractional:
        return true;
    default:
        return parameter == SweepParameter::A;
    }
}

bool sliderCountsTenths(FunctionFamily family, SweepParameter parameter)
{
    return countsTenths(family) && parameter == SweepParameter::A;
}

bool fastSlider(FunctionFamily family, SweepParameter parameter)
{
    using enum SweepParameter;
    switch (family) {
    case FunctionFamily::Linear:
        return parameter != D;
    case FunctionFamily::Quadratic:
        return false;
    case FunctionFamily::Exponential:
        return parameter == A || parameter == C;
    case FunctionFamily::LinearFractional:
        return parameter == C || parameter == D;
    case FunctionFamily::Power:
    case FunctionFamily::Logarithmic:
    case FunctionFamily::Root:
        return parameter == C;
    }
    return false;
}

double sweepValue(std::string_view text)
{
    if (const std::optional<double> value = localeNumber(text))
        return *value;
    const double leading = leadingNumber(text);
    return std::isfinite(leading) ? leading : 0.0;
}

std::optional<Message> CompareValues(float min, float max)
{
    if (min < max)
        return std::nullopt;
    std::string text("Zadali jste neplatnou hodnotu");
    text.append(kLineBreak);
    text.append("Zkontrolujte prosím své zadání.");
    return Message { std::move(text), std::string(kMainWindowCaption), MessageIcon::Information, MessageButtons::Ok };
}

int sliderBound(FunctionFamily family, const FunctionParams& params)
{
    const bool tenths = countsTenths(family);
    // The A slider of the exponential and logarithm counts tenths, so its bound is ten times larger.
    double bound = std::nearbyint((tenths ? 20.0 : 2.0) * std::fabs(static_cast<double>(params.a)));
    const auto include = [&](double value) {
        if (std::fabs(value) > bound)
            bound = std::nearbyint(2 * std::fabs(value));
    };
    include(params.b);
    include(params.c);
    if (family == FunctionFamily::LinearFractional)
        include(params.d);
    // A short slider would make every step jump: at least ±10 units, or ±6 for the base in tenths.
    const double smallest = tenths ? 60 : 10;
    const double fallback = tenths ? 60 : 20;
    if (!(bound >= smallest))
        bound = fallback;
    return sliderInt(bound);
}

TransferPlan TransferSettings(const TransferInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = countsTenths(family);
    TransferPlan plan;
    const std::array<const std::string*, kSweepRowCount> texts { &input.textA, &input.textB, &input.textC,
        &input.textD };
    std::array<double, kSweepRowCount> values {};
    for (std::size_t i = 0; i < rowCount(family); ++i) {
        const double leading = leadingNumber(*texts[i]);
        values[i] = std::isfinite(leading) ? leading : 0.0;
        std::string text = i == 0 && tenths ? input.textA : formatDouble(values[i]);
        plan.boxTexts.push_back(BoxText { sweepValueBox(kRows[i]), std::move(text) });
    }

    if (family == FunctionFamily::Quadratic) {
        const std::optional<std::int16_t> a = toWholeParameter(values[0]);
        const std::optional<std::int16_t> b = toWholeParameter(values[1]);
        const std::optional<std::int16_t> c = toWholeParameter(values[2]);
        if (a && b && c)
            plan.restrictedRange = RestrictedRangeRequest { *a, *b, *c, input.domainMinText, input.domainMaxText };
    }

    plan.bound = sliderBound(family, input.params);
    for (std::size_t i = 0; i < rowCount(family); ++i) {
        SliderSetting slider { -plan.bound, plan.bound, sliderInt(values[i]) };
        if (i == 0 && tenths) {
            slider.min = 1;
            slider.value = sliderInt(10.0 * input.params.a);
        }
        slider.value = std::clamp(slider.value, slider.min, slider.max);
        plan.sliders[i] = slider;
    }

    plan.tickProperties = input.parametersDomainTicked;
    if (input.parametersDomainTicked) {
        plan.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMin, input.parametersDomainMinText });
        plan.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMax, input.parametersDomainMaxText });
        plan.domainInfo.append("<").append(input.parametersDomainMinText).append(" ; ");
        plan.domainInfo.append(input.parametersDomainMaxText).append(">");
    } else {
        plan.domainInfo = "IR";
        if (tenths) {
            plan.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMin, "-10" });
            plan.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMax, "10" });
        }
    }
    return plan;
}

SliderStepPlan planSliderStep(const SliderStepInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = sliderCountsTenths(family, input.slider);
    SliderStepPlan plan;
    plan.unitsAcross = unitsAcross(family);
    plan.after = afterDrawing(family);
    plan.scaleLevel = input.scaleLevel;
    plan.domain = input.domain;
    plan.fast = input.dragging && fastSlider(family, input.slider);
    if (tenths && input.value == 0) {
        // No base of 0: the slider goes back to one tenth, and that step draws.
        plan.action = SliderAction::SetSlider;
        plan.setSliderValue = 1;
        return plan;
    }

    std::array<std::string, kSweepRowCount> values { input.textA, input.textB, input.textC, input.textD };
    const std::size_t moved = rowIndex(input.slider);
    values[moved] = sliderText(tenths, input.value);
    const std::optional<FunctionParams> params = readParams(family, values).params;
    // A value that makes no function of the family is skipped: the graph stays at the last one that did.
    if (!params || checkFamilyParameters(family, *params))
        return plan;

    plan.valueText = BoxText { sweepValueBox(input.slider), values[moved] };
    const int level = checkScale(family, *params, input.domain);
    PropertiesDomainCheckResult check = CheckOwnDf(domainCheckInput(
        family, level, values, input.domainTicked, input.domainMinText, input.domainMaxText, input.domain));
    if (!check.accepted) {
        plan.action = SliderAction::Refuse;
        plan.domainCheck = std::move(check);
        return plan;
    }
    plan.action = SliderAction::Draw;
    plan.params = *params;
    plan.domain = check.domain;
    plan.scaleLevel = checkScale(family, *params, check.domain);
    plan.properties.params = *params;
    plan.domainCheck = std::move(check);
    return plan;
}

} // namespace plotvik
