#include "commands/slider_step_command.h"

#include "commands/sweep_support.h"
#include "model/parameter_rules.h"

namespace plotvik {

using namespace detail;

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
    const std::size_t moved = sweepRowIndex(input.slider);
    values[moved] = sliderText(tenths, input.value);
    const std::optional<FunctionParams> params = readParams(family, values).params;
    // A value that makes no function of the family is skipped: the graph stays at the last one that did.
    if (!params || checkFamilyParameters(family, *params))
        return plan;

    plan.valueText = BoxText { sweepValueBox(input.slider), values[moved] };
    const int level = checkScale(family, *params, input.domain);
    PropertiesDomainCheckPlan check = planPropertiesDomainCheck(domainCheckInput(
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
