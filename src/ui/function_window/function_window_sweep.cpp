// The parameter sweep of a function window's properties tab: the sliders, their tick boxes, the update
// command and the set-up when the tab is entered. The core plans every step; the window reads its
// controls, applies the plan and draws.

#include "analysis/properties.h"
#include "analysis/restricted_quadratic_range.h"
#include "commands/domain_check_slots.h"
#include "commands/slider_step_command.h"
#include "commands/sweep_transfer_command.h"
#include "commands/tick_command.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/properties_panel.h"
#include "ui/function_window/sweep_panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace plotvik {

namespace {

    // The four sweep rows, A to D; every loop below walks them in this order and uses
    // sweepRowIndex to find each row's slot in the plans' per-row arrays.
    constexpr std::array<SweepParameter, kSweepRowCount> kParameters { SweepParameter::A, SweepParameter::B,
        SweepParameter::C, SweepParameter::D };

} // namespace

// ---- wiring -------------------------------------------------------------------------------------

void FunctionWindow::connectSweep()
{
    // A changed tick box enables or disables that row's boxes and slider and applies the core's
    // outcome.
    connect(m_properties->sweep(), &SweepPanel::rowTicked, this,
        [this](SweepParameter parameter) { onParameterTicked(parameter); });
    // A row without a slider gets no slider connections.
    for (const SweepParameter parameter : kParameters) {
        QSlider* slider = sweepSlider(parameter);
        if (!slider)
            continue;
        // A value changes by a drag, a click, a key or from code; all of them run the slider's step.
        connect(slider, &QSlider::valueChanged, this,
            [this, parameter](int value) { onSliderValueChanged(parameter, value); });
        // Only fast sliders act on release; for the others the drag was already drawn in full.
        connect(slider, &QSlider::sliderReleased, this, [this, parameter] { onSliderReleased(parameter); });
    }
    connect(m_properties, &PropertiesPanel::updateRequested, this, [this] { updateGraf(); });
    connect(m_properties, &PropertiesPanel::domainClicked, this, [this] { onPropertiesDomainTicked(); });
}

QSlider* FunctionWindow::sweepSlider(SweepParameter parameter) const
{
    return m_properties->sweep()->slider(parameter);
}

QCheckBox* FunctionWindow::sweepTick(SweepParameter parameter) const { return m_properties->sweep()->tick(parameter); }

// ---- entering the properties tab ----------------------------------------------------------------

void FunctionWindow::transferSettings()
{
    // The plan is built from the parameters tab's four boxes, the current parameters and both
    // domains: false reads the parameters tab's domain, true the properties tab's.
    SweepTransferInput input;
    input.family = m_family;
    input.textA = boxText(WindowBox::ParameterA).toStdString();
    input.textB = boxText(WindowBox::ParameterB).toStdString();
    input.textC = boxText(WindowBox::ParameterC).toStdString();
    input.textD = boxText(WindowBox::ParameterD).toStdString();
    input.params = m_params;
    input.parametersDomain = domainInput(false);
    input.propertiesDomain = domainInput(true);
    const SweepTransferPlan plan = planSweepTransfer(input);

    applyOutcome(plan.outcome);
    // A planned restricted range is turned into the properties of a restricted quadratic.
    if (const std::optional<RestrictedRangeRequest>& range = plan.restrictedRange)
        applySlots(RestrictedQuadraticRange(range->a, range->b, range->c, range->domainMinText, range->domainMaxText));

    // The bounds go first, silently: a slider that the new bounds move draws once, with its new value.
    std::array<std::optional<int>, kSweepRowCount> before;
    // Only rows with both a slider and a planned setting get a recorded start value; the second
    // loop skips every row left empty here.
    for (const SweepParameter parameter : kParameters) {
        QSlider* slider = sweepSlider(parameter);
        const std::optional<SliderSetting>& setting = plan.sliders[sweepRowIndex(parameter)];
        if (!slider || !setting)
            continue;
        before[sweepRowIndex(parameter)] = slider->value();
        // Without the blocker, a range that clamps the current value would emit valueChanged and
        // run a step for that intermediate value.
        const QSignalBlocker blocker(slider);
        slider->setRange(setting->min, setting->max);
    }
    if (plan.tickProperties != m_properties->domainTick()->isChecked())
        setPropertiesDomainTicked(plan.tickProperties, true);
    // The domain tick and info are settled before any slider step, so a step reads the new
    // properties domain.
    m_properties->setDomainInfo(QString::fromStdString(plan.domainInfo));
    for (const SweepParameter parameter : kParameters) {
        QSlider* slider = sweepSlider(parameter);
        const std::optional<int>& start = before[sweepRowIndex(parameter)];
        if (!slider || !start)
            continue;
        {
            const QSignalBlocker blocker(slider);
            // The setting is present here, because a start value was recorded only when it was.
            slider->setValue(plan.sliders[sweepRowIndex(parameter)]->value);
        }
        // A slider at 50 given range 0..20 and value 10 is clamped silently, then set to 10; since
        // 10 differs from 50, exactly one full step runs with 10.
        if (slider->value() != *start)
            sliderStep(parameter, slider->value(), false);
    }
}

// ---- the rows -----------------------------------------------------------------------------------

void FunctionWindow::onParameterTicked(SweepParameter parameter)
{
    const SweepRowTickPlan plan = planSweepRowTick(parameter, sweepTick(parameter)->isChecked());
    // The row's minimum, value boxes and slider all follow the plan's enableRow.
    for (const WindowBox which : { sweepMinBox(parameter), sweepMaxBox(parameter), sweepValueBox(parameter) })
        box(which)->setEnabled(plan.enableRow);
    sweepSlider(parameter)->setEnabled(plan.enableRow);
    applyOutcome(plan.outcome);
}

void FunctionWindow::onSliderValueChanged(SweepParameter parameter, int value)
{
    // isSliderDown is true only while the handle is held, so keys, clicks on the groove and values
    // set by code are drawn in full.
    sliderStep(parameter, value, sweepSlider(parameter)->isSliderDown());
}

void FunctionWindow::onSliderReleased(SweepParameter parameter)
{
    // A fast slider drew its drag coarsely; the position it is let go at is drawn in full.
    if (fastSlider(m_family, parameter))
        sliderStep(parameter, sweepSlider(parameter)->value(), false);
}

void FunctionWindow::sliderStep(SweepParameter parameter, int value, bool dragging)
{
    // The step reads the properties tab's value boxes for all four parameters, the properties
    // domain and the current scale level.
    SliderStepInput input;
    input.family = m_family;
    input.slider = parameter;
    input.value = value;
    input.dragging = dragging;
    input.textA = boxText(WindowBox::SweepValueA).toStdString();
    input.textB = boxText(WindowBox::SweepValueB).toStdString();
    input.textC = boxText(WindowBox::SweepValueC).toStdString();
    input.textD = boxText(WindowBox::SweepValueD).toStdString();
    input.domain = domainInput(true);
    input.scaleLevel = m_state.graph.scaleLevel;
    const SliderStepPlan plan = planSliderStep(input);

    if (plan.setSliderValue) {
        // Setting the slider runs its step with the new value.
        sweepSlider(parameter)->setValue(*plan.setSliderValue);
        return;
    }
    // The outcome is applied even when it rejects the step; a rejection changes no state and draws
    // nothing.
    applyOutcome(plan.outcome);
    if (!plan.outcome.accepted)
        return;
    applyPropertiesDomainCheck(plan.domainCheck);
    // The scale level is stored in the state's 16-bit field.
    m_state.graph.scaleLevel = static_cast<std::int16_t>(plan.scaleLevel);
    m_state.domain = plan.domain;
    drawSweep(plan.params, plan.scaleLevel, plan.unitsAcross, plan.properties, plan.fast, plan.after);
}

// A missing range or value leaves that part of the slider as it is.
void FunctionWindow::moveSlider(SweepParameter parameter, std::optional<SliderSetting> range, std::optional<int> value)
{
    QSlider* slider = sweepSlider(parameter);
    if (!slider)
        return;
    const int start = slider->value();
    {
        // Bounds and position change together; the slider draws once if it ends elsewhere.
        const QSignalBlocker blocker(slider);
        if (range)
            slider->setRange(range->min, range->max);
        if (value)
            slider->setValue(*value);
    }
    // A single full step runs, and only if the position ended elsewhere.
    if (slider->value() != start)
        sliderStep(parameter, slider->value(), false);
}

// ---- the update command -------------------------------------------------------------------------

SweepUpdateInput FunctionWindow::readSweepUpdate() const
{
    // Rows without a slider keep a default-constructed SweepRow in the input.
    SweepUpdateInput input;
    input.family = m_family;
    for (const SweepParameter parameter : kParameters) {
        const QSlider* slider = sweepSlider(parameter);
        if (!slider)
            continue;
        SweepRow& row = input.rows[sweepRowIndex(parameter)];
        row.ticked = sweepTick(parameter)->isChecked();
        row.minText = boxText(sweepMinBox(parameter)).toStdString();
        row.maxText = boxText(sweepMaxBox(parameter)).toStdString();
        row.valueText = boxText(sweepValueBox(parameter)).toStdString();
        // The slider's bounds and position go to the core together, as a SliderSetting.
        row.slider = SliderSetting { slider->minimum(), slider->maximum(), slider->value() };
    }
    input.domain = domainInput(true);
    input.scaleLevel = m_state.graph.scaleLevel;
    input.shownScaleLevel = m_state.graph.shownScaleLevel;
    return input;
}

// Runs for the update buttons of the properties panel and for the axes option on the properties
// tab.
void FunctionWindow::updateGraf() { applySweepUpdate(planSweepUpdate(readSweepUpdate())); }

void FunctionWindow::applySweepUpdate(const SweepUpdatePlan& plan)
{
    // Corrections go first, then slider values, unticked rows, new ranges and the domain check;
    // each moved slider may run its own step before the final drawing below.
    applyOutcome(plan.corrections);
    for (const SweepParameter parameter : kParameters) {
        if (const std::optional<int>& value = plan.sliderValues[sweepRowIndex(parameter)])
            moveSlider(parameter, std::nullopt, *value);
    }
    for (const SweepParameter parameter : kParameters) {
        if (plan.untickRows[sweepRowIndex(parameter)] && sweepTick(parameter)) {
            sweepTick(parameter)->setChecked(false);
            // Called directly so the unticked row disables its boxes and slider and applies its
            // outcome.
            onParameterTicked(parameter);
        }
    }
    for (const SweepParameter parameter : kParameters) {
        if (const std::optional<SliderSetting>& range = plan.sliderRanges[sweepRowIndex(parameter)])
            moveSlider(parameter, range, range->value);
    }
    if (plan.domainCheck)
        applySlots(propertiesDomainCheckSlots(*plan.domainCheck));
    applyOutcome(plan.outcome);
    // On rejection the scale levels, the domain and the graph are left as they were.
    if (!plan.outcome.accepted)
        return;

    m_state.graph.scaleLevel = static_cast<std::int16_t>(plan.scaleLevel);
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(plan.shownScaleLevel);
    m_state.domain = plan.domain;
    // The update always draws in full, never in fast mode.
    drawSweep(plan.params, plan.scaleLevel, plan.unitsAcross, plan.properties, false, plan.after);
    setGraphMenus(plan.menus.clear, plan.menus.minus, plan.menus.plus, plan.menus.redraw);
}

// ---- drawing ------------------------------------------------------------------------------------

void FunctionWindow::drawSweep(const FunctionParams& params, int level, int unitsAcross,
    const SweepProperties& properties, bool fast, const AfterDrawing& after)
{
    // The parameters are kept first, so a later transfer of settings starts from the swept values.
    m_params = params;
    const PropertiesRequest request { m_family, params, properties.ownDomain, properties.dfMin, properties.dfMax,
        m_state.domain };
    // The properties appear either before the plot or only once it succeeds; a failed plot skips
    // the after-drawing properties and the after-drawing steps.
    if (!properties.afterDrawing)
        applySlots(ShowFunctionProperties(request));
    if (!plotAndShow(level, params, m_state.domain.ownDomainActive, unitsAcross, fast))
        return;
    if (properties.afterDrawing)
        applySlots(ShowFunctionProperties(request));
    afterDrawing(after);
}

} // namespace plotvik
