#include "commands/sweep_transfer_command.h"

#include "commands/sweep_support.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>

namespace plotvik {

using namespace detail;

SweepTransferPlan planSweepTransfer(const SweepTransferInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = sliderCountsTenths(family, SweepParameter::A);
    SweepTransferPlan plan;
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

} // namespace plotvik
