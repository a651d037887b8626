#include "commands/domain_check_command.h"

#include "analysis/interval_text.h"
#include "analysis/property_texts.h"
#include "commands/command_support.h"
#include "commands/draw_command.h"
#include "commands/sweep.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik {

using namespace detail;

namespace {

    /// No restriction: the level's default domain (a level outside the table keeps the domain).
    void setUnrestricted(DomainState& domain, FunctionFamily family, int scaleLevel)
    {
        domain.ownDomainActive = false;
        domain.openBelow = false;
        domain.openAbove = false;
        if (const std::optional<DefaultDomain> range = defaultDomain(family, scaleLevel)) {
            domain.min = numberEnd(range->min);
            domain.max = range->max;
        }
    }

    void setRestricted(DomainState& domain, EndsRead&& ends)
    {
        domain.ownDomainActive = true;
        domain.min = std::move(ends.min);
        domain.max = ends.max;
        domain.openBelow = ends.openBelow;
        domain.openAbove = ends.openAbove;
    }

    /// Reads the two ends of a ticked restriction from `typed`, which keeps the texts as read. The logarithm
    /// window reads a lone sign as 0 (the box shows it), which its own test then refuses; the root refuses a
    /// negative minimum. A refusal goes into `outcome` (after the lone sign's "0", the only text written)
    /// and gives nullopt.
    std::optional<EndsRead> readDomainEnds(FunctionFamily family, int scaleLevel, DomainInput& typed, WindowBox minBox,
        WindowBox maxBox, CommandOutcome& outcome)
    {
        if (family == FunctionFamily::Logarithmic) {
            for (auto [text, box] : { std::pair { &typed.minText, minBox }, std::pair { &typed.maxText, maxBox } }) {
                if (*text == "-") {
                    *text = "0";
                    outcome.setText(box, *text);
                }
            }
        }
        EndsRead ends = readEnds(familyFacts(family).openEnds.domainCheck, nearestDefaultDomain(family, scaleLevel),
            typed.minText, typed.maxText, minBox, maxBox);
        if (!ends.refusal && family == FunctionFamily::Root && ends.min.value < 0) {
            ends.refusal = rootDomainMessage();
            ends.focus = minBox;
        }
        if (ends.refusal) {
            outcome.refuse(std::move(*ends.refusal), ends.focus);
            return std::nullopt;
        }
        return ends;
    }

    /// The properties tab's caption of an accepted restriction: the quadratic's ends as typed, the others' upper
    /// end in its single-precision form, an open end of the linear window as infinity.
    std::string domainInfoText(FunctionFamily family, const DomainInput& typed, const EndsRead& ends)
    {
        using analysis::IntervalEnd;
        if (family == FunctionFamily::Quadratic)
            return analysis::intervalText(typed.minText, typed.maxText);
        if (ends.openBelow)
            return analysis::intervalText(analysis::texts::kMinusInfinity, formatSingle(ends.max), IntervalEnd::Open);
        if (ends.openAbove)
            return analysis::intervalText(
                ends.min.shown, analysis::texts::kPlusInfinity, IntervalEnd::Closed, IntervalEnd::Open);
        return analysis::intervalText(ends.min.shown, formatSingle(ends.max));
    }

} // namespace

DomainCheckPlan planDomainCheck(const DomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    DomainCheckPlan result;
    result.domain = input.domain.state;
    if (!input.domain.ticked) {
        setUnrestricted(result.domain, family, input.scaleLevel);
        return result;
    }

    DomainInput typed = input.domain;
    std::optional<EndsRead> read
        = readDomainEnds(family, input.scaleLevel, typed, WindowBox::DomainMin, WindowBox::DomainMax, result.outcome);
    if (!read)
        return result;
    EndsRead& ends = *read;

    if (!isValidInterval(ends.min.value, ends.max)) {
        result.outcome.messages.push_back(invalidIntervalMessage());
        auto [designMin, designMax] = designDomainEnds(family);
        result.outcome.setText(WindowBox::DomainMin, std::move(designMin));
        result.outcome.setText(WindowBox::DomainMax, std::move(designMax));
        result.outcome.untickParametersDomain = Untick::Quietly;
        setUnrestricted(result.domain, family, input.scaleLevel);
        return result;
    }
    setRestricted(result.domain, std::move(ends));
    return result;
}

PropertiesDomainCheckPlan planPropertiesDomainCheck(const PropertiesDomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    PropertiesDomainCheckPlan result;
    result.domain = input.domain.state;
    result.scaleLevel = input.scaleLevel;

    auto unrestricted = [&] {
        result.restricted = false;
        result.domainInfo.reset();
        result.restrictedRange.reset();
        setUnrestricted(result.domain, family, input.scaleLevel);
        return result;
    };
    if (!input.domain.ticked)
        return unrestricted();

    DomainInput typed = input.domain;
    std::optional<EndsRead> read = readDomainEnds(family, input.scaleLevel, typed, WindowBox::PropertiesDomainMin,
        WindowBox::PropertiesDomainMax, result.outcome);
    if (!read)
        return result; // domain and level stay
    EndsRead& ends = *read;
    // The parameters tab refuses to draw such a domain; this tab refuses it alike.
    if (family == FunctionFamily::Power) {
        if (std::optional<Message> refusal = powerZeroEndRefusal(sweepValue(input.textA), ends.min.value, ends.max)) {
            result.outcome.refuse(std::move(*refusal), std::nullopt);
            return result;
        }
    }

    auto reset = [&](Message message, std::string designMin, std::optional<std::string> designMax) {
        result.outcome.messages.push_back(std::move(message));
        result.outcome.setText(WindowBox::PropertiesDomainMin, std::move(designMin));
        if (designMax)
            result.outcome.setText(WindowBox::PropertiesDomainMax, std::move(*designMax));
        result.outcome.untickPropertiesDomain = Untick::Quietly;
        result.outcome.untickParametersDomain = Untick::Quietly;
        return unrestricted();
    };
    if (!isValidInterval(ends.min.value, ends.max)) {
        auto [designMin, designMax] = designDomainEnds(family);
        return reset(invalidIntervalMessage(), std::move(designMin), std::move(designMax));
    }
    if (family == FunctionFamily::Logarithmic && (ends.min.value <= 0 || ends.max <= 0))
        return reset(logarithmDomainMessage(ends.min.value <= 0), designDomainEnds(family).first, std::nullopt);

    result.domainInfo = domainInfoText(family, typed, ends);
    if (family == FunctionFamily::Quadratic) {
        RestrictedRangeRequest range;
        const std::optional<std::int16_t> a = toWholeParameter(sweepValue(input.textA));
        const std::optional<std::int16_t> b = toWholeParameter(sweepValue(input.textB));
        const std::optional<std::int16_t> c = toWholeParameter(sweepValue(input.textC));
        if (a && b && c)
            result.restrictedRange = RestrictedRangeRequest { *a, *b, *c, typed.minText, typed.maxText };
    }
    DomainState restricted = result.domain;
    setRestricted(restricted, std::move(ends));
    const double larger = largerEnd(restricted, false);
    if (usesFineScale(family)) {
        // The length of the end's text stands for its size; the fine scale has three levels.
        const std::string text = formatSingle(static_cast<float>(std::fabs(larger)));
        result.scaleLevel = std::clamp(static_cast<int>(text.size()), 1, 3);
    } else {
        result.scaleLevel = digitCount(larger);
    }
    result.restricted = true;
    fitOpenEnds(restricted, family, result.scaleLevel);
    result.domain = std::move(restricted);
    return result;
}

std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max)
{
    if (params.c == 0)
        return std::nullopt;
    const float pole = -(params.d / static_cast<float>(params.c));
    // An end beyond the single range cannot be the pole (and must not be narrowed to single).
    const bool minFits = std::fabs(min) <= std::numeric_limits<float>::max();
    if (minFits && static_cast<float>(min) == pole)
        return poleEndMessage(true);
    if (max == pole)
        return poleEndMessage(false);
    return std::nullopt;
}

} // namespace plotvik
