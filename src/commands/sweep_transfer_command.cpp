/*
 * Builds the plan for entering the properties tab. The parameter box texts become sweep values,
 * and the quadratic requests its restricted range. Then the sliders get their bounds and
 * positions, and the parameters tab's restriction carries over to the properties tab. The window
 * applies the returned plan.
 */
#include "commands/sweep_transfer_command.h"

#include "analysis/interval_text.h"
#include "commands/sweep_support.h"
#include "model/family_table.h"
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
        // A leading number that is not finite counts as 0.
        values[i] = std::isfinite(leading) ? leading : 0.0;
        // The tenths A value box keeps the typed text; every other box shows the formatted number.
        std::string text = i == 0 && tenths ? input.textA : formatDouble(values[i]);
        plan.outcome.setText(sweepValueBox(kRows[i]), std::move(text));
    }

    if (family == FunctionFamily::Quadratic) {
        const std::optional<std::int16_t> a = toWholeParameter(values[0]);
        const std::optional<std::int16_t> b = toWholeParameter(values[1]);
        const std::optional<std::int16_t> c = toWholeParameter(values[2]);
        // The range is requested only when all three values fit the 16-bit whole range.
        if (a && b && c)
            plan.restrictedRange
                = RestrictedRangeRequest { *a, *b, *c, input.propertiesDomain.minText, input.propertiesDomain.maxText };
    }

    plan.bound = sliderBound(family, input.params);
    for (std::size_t i = 0; i < rowCount(family); ++i) {
        // Each slider spans -bound to bound; with bound 20, a value of 35.4 rounds to 35 and is
        // then clamped to 20.
        SliderSetting slider { -plan.bound, plan.bound, sliderInt(values[i]) };
        if (i == 0 && tenths) {
            slider.min = 1;
            // The tenths slider is positioned from params.a, not from the box: a = 0.04 gives
            // sliderInt(0.4) = 0, which the clamp raises to 1.
            slider.value = sliderInt(10.0 * input.params.a);
        }
        slider.value = std::clamp(slider.value, slider.min, slider.max);
        plan.sliders[i] = slider;
    }

    const DomainInput& copied = input.parametersDomain;
    plan.tickProperties = copied.ticked;
    if (copied.ticked) {
        plan.outcome.setText(WindowBox::PropertiesDomainMin, copied.minText);
        plan.outcome.setText(WindowBox::PropertiesDomainMax, copied.maxText);
        plan.domainInfo = analysis::intervalText(copied.minText, copied.maxText);
    } else {
        // Without a restriction the caption shows the whole real line; only the tenths families
        // also reset the end boxes.
        plan.domainInfo = "IR";
        if (tenths) {
            plan.outcome.setText(WindowBox::PropertiesDomainMin, std::string(kDesignEnds.min));
            plan.outcome.setText(WindowBox::PropertiesDomainMax, std::string(kDesignEnds.max));
        }
    }
    return plan;
}

} // namespace plotvik
