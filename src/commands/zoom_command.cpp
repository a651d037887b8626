#include "commands/zoom_command.h"

#include "commands/command_support.h"
#include "model/domain_rules.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <array>

namespace plotvik {

using namespace detail;

namespace {

    AfterDrawing afterZoom(FunctionFamily family, float a)
    {
        // a = 0 draws nothing but the plot's own message: the title and the equation line stay.
        if (family == FunctionFamily::Quadratic && a == 0)
            return {};
        AfterDrawing after = afterDrawing(family);
        // The zoom converts the index in every window whose title it updates, the root's plain line too.
        after.convertIndex = after.title != TitleUpdate::FollowsEquationLine;
        return after;
    }

    std::optional<double> zoomParameter(
        const std::string& text, WindowBox box, std::optional<Message>& refusal, std::optional<WindowBox>& focus)
    {
        const std::optional<double> v = readParameter(text);
        if (!v && !refusal) {
            refusal = numberFieldMessage(kNotANumberLine, text);
            focus = box;
        }
        return v;
    }

    /// The scale option the zoom ticks on the way (nullopt: none beyond the ends) and the level 1..3 it
    /// ends at.
    struct ZoomStep {
        std::optional<int> tick;
        int level = 1;
    };

    ZoomStep zoomStep(const ZoomInput& input)
    {
        const int k = input.tickedScaleOption;
        const int next = input.style == ZoomStyle::In ? k + 1 : k - 1;
        ZoomStep step;
        if (next >= 0 && next <= 2)
            step.tick = next;
        // A level above 3 comes from a wide linear drawing; the zoom works within levels 1..3.
        step.level = std::clamp(input.shownScaleLevel, 1, 3);
        if (step.tick == 0)
            step.level = 1; // the click of option 0 resets the shown level
        if (input.style == ZoomStyle::In && step.level <= 2)
            ++step.level;
        if (input.style == ZoomStyle::Out && step.level > 1)
            --step.level;
        return step;
    }

} // namespace

std::optional<DefaultDomain> zoomDomain(FunctionFamily family, int level)
{
    const std::array<float, 3>& ends = familyFacts(family).scale.zoomEnds;
    if (level < 1 || level > static_cast<int>(ends.size()))
        return std::nullopt;
    const float end = ends[static_cast<std::size_t>(level - 1)];
    return DefaultDomain { -end, end };
}

ZoomPlan planZoom(const ZoomInput& input)
{
    const FunctionFamily family = input.family;
    const FamilyFacts& facts = familyFacts(family);
    ZoomPlan plan;
    plan.unitsAcross = unitsAcross(family);
    if (input.multiFunctionMode) {
        // The list windows of these two families redraw the single function at the level it has.
        if (!facts.zoomRedrawsInListMode) {
            plan.outcome.accepted = false;
            return plan;
        }
        plan.shownScaleLevel = input.shownScaleLevel;
        plan.params = input.current;
        plan.domain = input.domain.state;
        plan.after = afterZoom(family, input.current.a);
        return plan;
    }

    // Everything is read before anything changes, so a refusal leaves the window as it was.
    const WindowBox boxA = input.propertiesTab ? WindowBox::SweepValueA : WindowBox::ParameterA;
    const WindowBox boxB = input.propertiesTab ? WindowBox::SweepValueB : WindowBox::ParameterB;
    const WindowBox boxC = input.propertiesTab ? WindowBox::SweepValueC : WindowBox::ParameterC;
    const WindowBox boxMin = input.propertiesTab ? WindowBox::PropertiesDomainMin : WindowBox::DomainMin;
    const WindowBox boxMax = input.propertiesTab ? WindowBox::PropertiesDomainMax : WindowBox::DomainMax;
    std::optional<Message> refusal;
    std::optional<WindowBox> focus;
    const std::optional<double> a = zoomParameter(input.textA, boxA, refusal, focus);
    const std::optional<double> b = usesB(family) ? zoomParameter(input.textB, boxB, refusal, focus) : 0.0;
    const std::optional<double> c = usesC(family) ? zoomParameter(input.textC, boxC, refusal, focus) : 0.0;
    std::optional<std::int16_t> wholeB = b ? toWholeParameter(*b) : std::nullopt;
    std::optional<std::int16_t> wholeC = c ? toWholeParameter(*c) : std::nullopt;
    if (!refusal && !wholeB) {
        refusal = numberFieldMessage(kTooLargeLine, input.textB);
        focus = boxB;
    }
    if (!refusal && !wholeC) {
        refusal = numberFieldMessage(kTooLargeLine, input.textC);
        focus = boxC;
    }

    const auto [tick, level] = zoomStep(input);
    const DefaultDomain range = *zoomDomain(family, level);
    DomainState domain = input.domain.state;
    domain.min = numberEnd(range.min);
    domain.max = range.max;
    if (!refusal && input.domain.ticked) {
        EndsRead ends
            = readEnds(facts.openEnds.zoom, range, input.domain.minText, input.domain.maxText, boxMin, boxMax);
        if (ends.refusal) {
            refusal = std::move(ends.refusal);
            focus = ends.focus;
        } else {
            domain.min = std::move(ends.min);
            domain.max = ends.max;
            domain.openBelow = ends.openBelow;
            domain.openAbove = ends.openAbove;
        }
    }
    if (refusal) {
        plan.outcome.refuse(std::move(*refusal), focus);
        plan.shownScaleLevel = input.shownScaleLevel;
        plan.params = input.current;
        plan.domain = input.domain.state;
        return plan;
    }

    plan.tickScaleOption = tick;
    plan.shownScaleLevel = level;
    plan.updateMenus = true;
    plan.minusEnabled = level > 1;
    plan.plusEnabled = level < 3;
    plan.params.a = static_cast<float>(*a);
    plan.params.b = *wholeB;
    plan.params.c = *wholeC;
    plan.params.d = usesD(family) ? input.current.d : 0.0f;
    plan.domain = std::move(domain);
    plan.after = afterZoom(family, plan.params.a);
    return plan;
}

} // namespace plotvik
