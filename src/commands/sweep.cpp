/*
 * Maps sweep rows to their window boxes and sets which sliders count tenths and which redraw fast.
 * It reads sweep box texts as numbers, checks that a range is in order and derives the symmetric
 * slider bound from the parameters.
 */
#include "commands/sweep.h"

#include "analysis/interval_text.h"
#include "commands/sweep_support.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>

namespace plotvik {

using namespace detail;

namespace {

    bool countsTenths(FunctionFamily family)
    {
        return family == FunctionFamily::Exponential || family == FunctionFamily::Logarithmic;
    }

} // namespace

WindowBox sweepValueBox(SweepParameter parameter)
{
    // The three box tables are indexed by `sweepRowIndex`, so their order must follow the enum's
    // A, B, C, D.
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepValueA, WindowBox::SweepValueB,
        WindowBox::SweepValueC, WindowBox::SweepValueD };
    return kBoxes[sweepRowIndex(parameter)];
}

WindowBox sweepMinBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepMinA, WindowBox::SweepMinB,
        WindowBox::SweepMinC, WindowBox::SweepMinD };
    return kBoxes[sweepRowIndex(parameter)];
}

WindowBox sweepMaxBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::SweepMaxA, WindowBox::SweepMaxB,
        WindowBox::SweepMaxC, WindowBox::SweepMaxD };
    return kBoxes[sweepRowIndex(parameter)];
}

bool sliderCountsTenths(FunctionFamily family, SweepParameter parameter)
{
    return countsTenths(family) && parameter == SweepParameter::A;
}

bool fastSlider(FunctionFamily family, SweepParameter parameter)
{
    using enum SweepParameter;
    // Each of the seven families has its own case; the return after the switch catches values
    // outside the enum.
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
    // Same reading as the properties tab's parameters: the locale first, then the leading number,
    // then 0 when that is not finite.
    const double leading = leadingNumber(text);
    return std::isfinite(leading) ? leading : 0.0;
}

std::optional<Message> CompareValues(float min, float max)
{
    // Any comparison with NaN is false, so a NaN end falls through to the message.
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
        // A value raises the bound only when its size exceeds the current bound, and then to twice
        // its size, rounded.
        if (std::fabs(value) > bound)
            bound = std::nearbyint(2 * std::fabs(value));
    };
    include(params.b);
    include(params.c);
    if (usesD(family))
        include(params.d);
    // A short slider would make every step jump: at least ±10 units, or ±6 for the base in tenths.
    const double smallest = tenths ? 60 : 10;
    const double fallback = tenths ? 60 : 20;
    // The negated test also sends a NaN bound, from a NaN parameter, to the fallback.
    if (!(bound >= smallest))
        bound = fallback;
    return sliderInt(bound);
}

} // namespace plotvik
