/*
 * Checks the domain restriction typed in the Df boxes (plain window) or the DfMinP/DfMaxP boxes
 * (properties tab) and returns what the window applies: domain state, message, box texts, focus
 * and unticking. Both CheckOwnDf overloads follow one path. No tick gives the default domain of
 * the scale level. A read refusal, or a root minimum below 0, keeps the input domain. An invalid
 * interval puts the design ends back and falls back to the default. The properties overload also
 * builds the interval text, a quadratic range request and a new scale level. GrantedDf tests the
 * ends against the linear-fractional pole.
 */
#include "model/domain_check.h"

#include "model/command_support.h"
#include "model/domain_rules.h"
#include "model/draw_command.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik {

using namespace detail;

namespace {

    /// The design ends the boxes go back to after an invalid interval.
    std::pair<std::string, std::string> designEnds(FunctionFamily family)
    {
        // The logarithm and the root go back to their own lowest ends; every other family goes
        // back to -10 ... 10.
        switch (family) {
        case FunctionFamily::Logarithmic:
            return { "0,001", "10" };
        case FunctionFamily::Root:
            return { "0", "10" };
        default:
            return { "-10", "10" };
        }
    }

    std::optional<DefaultDomain> defaultDomainNearest(FunctionFamily family, int level)
    {
        // Fine-scale families have three levels and the others four; a level outside is clamped to
        // the nearest one, so level 5 on the whole-number scale reads as level 4.
        const int highest = usesFineScale(family) ? 3 : 4;
        return defaultDomain(family, std::clamp(level, 1, highest));
    }

} // namespace

DomainCheckResult CheckOwnDf(const DomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    DomainCheckResult result;
    result.domain = input.domain;

    // Shared fallback: clears the restriction and both open ends, then takes the default ends of
    // the scale level; for a level outside the family's levels defaultDomain gives nullopt and the
    // ends stay as they came in.
    auto unrestricted = [&] {
        result.domain.ownDomainActive = false;
        result.domain.openBelow = false;
        result.domain.openAbove = false;
        if (const std::optional<DefaultDomain> range = defaultDomain(family, input.scaleLevel)) {
            result.domain.min = numberEnd(range->min);
            result.domain.max = range->max;
        }
        return result;
    };
    if (!input.domainTicked)
        return unrestricted();

    std::string minText = input.domainMinText;
    std::string maxText = input.domainMaxText;
    if (family == FunctionFamily::Logarithmic) {
        // A lone sign reads as 0 in this window, which the logarithm's own test then refuses.
        if (minText == "-") {
            minText = "0";
            result.boxTexts.push_back({ WindowBox::DfMin, minText });
        }
        if (maxText == "-") {
            maxText = "0";
            result.boxTexts.push_back({ WindowBox::DfMax, maxText });
        }
    }

    // Only the linear family passes true for open ends, so "n" and "-n" are read as open ends
    // there alone.
    EndsRead ends = readEnds(family == FunctionFamily::Linear, defaultDomainNearest(family, input.scaleLevel), minText,
        maxText, WindowBox::DfMin, WindowBox::DfMax);
    // A refusal restores the incoming domain; box texts already pushed for a lone sign stay in the
    // result.
    auto refuse = [&](Message message, std::optional<WindowBox> focus) {
        result.accepted = false;
        result.message = std::move(message);
        result.focus = focus;
        result.domain = input.domain;
        return result;
    };
    if (ends.refusal)
        return refuse(std::move(*ends.refusal), ends.focus);
    // Checked before the interval test, so a negative root minimum such as -1 ... 4 gets the
    // root's own message with the focus on DfMin.
    if (family == FunctionFamily::Root && ends.min.value < 0)
        return refuse(rootDomainMessage(), WindowBox::DfMin);

    // Unlike refuse, this does not set accepted false: the message is shown, both boxes get the
    // design ends, the tick is cleared and the default domain is drawn.
    if (!isValidInterval(family, ends.min.value, ends.max)) {
        result.message = invalidIntervalMessage();
        auto [designMin, designMax] = designEnds(family);
        result.boxTexts.push_back({ WindowBox::DfMin, std::move(designMin) });
        result.boxTexts.push_back({ WindowBox::DfMax, std::move(designMax) });
        result.untickDomain = true;
        return unrestricted();
    }
    result.domain.ownDomainActive = true;
    result.domain.min = std::move(ends.min);
    result.domain.max = ends.max;
    result.domain.openBelow = ends.openBelow;
    result.domain.openAbove = ends.openAbove;
    return result;
}

PropertiesDomainCheckResult CheckOwnDf(const PropertiesDomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    PropertiesDomainCheckResult result;
    result.domain = input.domain;
    result.scaleLevel = input.scaleLevel;

    auto unrestricted = [&] {
        result.restricted = false;
        result.domainInfo.reset();
        result.restrictedRange.reset();
        result.domain.ownDomainActive = false;
        result.domain.openBelow = false;
        result.domain.openAbove = false;
        if (const std::optional<DefaultDomain> range = defaultDomain(family, input.scaleLevel)) {
            result.domain.min = numberEnd(range->min);
            result.domain.max = range->max;
        }
        return result;
    };
    if (!input.domainTicked)
        return unrestricted();

    std::string minText = input.domainMinText;
    std::string maxText = input.domainMaxText;
    if (family == FunctionFamily::Logarithmic) {
        // A lone sign reads as 0 in this window, which the logarithm's own test then resets.
        if (minText == "-") {
            minText = "0";
            result.boxTexts.push_back({ WindowBox::DfMinP, minText });
        }
        if (maxText == "-") {
            maxText = "0";
            result.boxTexts.push_back({ WindowBox::DfMaxP, maxText });
        }
    }

    EndsRead ends = readEnds(family == FunctionFamily::Linear, defaultDomainNearest(family, input.scaleLevel), minText,
        maxText, WindowBox::DfMinP, WindowBox::DfMaxP);
    // Starts a fresh result so no restricted state carries over, but keeps the box texts already
    // written, so a lone "-" still shows as "0" when the check is refused.
    auto refuse = [&](Message message, std::optional<WindowBox> focus) {
        PropertiesDomainCheckResult refused;
        refused.accepted = false;
        refused.message = std::move(message);
        refused.focus = focus;
        refused.domain = input.domain;
        refused.scaleLevel = input.scaleLevel;
        refused.boxTexts = std::move(result.boxTexts);
        return refused;
    };
    if (ends.refusal)
        return refuse(std::move(*ends.refusal), ends.focus);
    if (family == FunctionFamily::Root && ends.min.value < 0)
        return refuse(rootDomainMessage(), WindowBox::DfMinP);

    // Shared reset for a domain the family cannot draw: message, design minimum (and maximum when
    // given) back in the boxes, both tabs' restrictions unticked, then the unrestricted default
    // domain.
    auto reset = [&](Message message, std::string designMin, std::optional<std::string> designMax) {
        result.message = std::move(message);
        result.boxTexts.push_back({ WindowBox::DfMinP, std::move(designMin) });
        if (designMax)
            result.boxTexts.push_back({ WindowBox::DfMaxP, std::move(*designMax) });
        result.untickProperties = true;
        result.untickParameters = true;
        return unrestricted();
    };
    // The rounded minimum of the linear and quadratic test would let an inverted interval such as
    // 2,4 ... 2,3 through; no window can draw from its maximum to its minimum.
    if (!isValidInterval(family, ends.min.value, ends.max) || !(ends.min.value < ends.max)) {
        auto [designMin, designMax] = designEnds(family);
        return reset(invalidIntervalMessage(), std::move(designMin), std::move(designMax));
    }
    // The logarithm's reset puts back only the minimum "0,001"; the message names the minimum when
    // it is <= 0, otherwise the maximum.
    if (family == FunctionFamily::Logarithmic && (ends.min.value <= 0 || ends.max <= 0))
        return reset(logarithmDomainMessage(ends.min.value <= 0), "0,001", std::nullopt);

    // The end of larger magnitude, sign kept, sets the new scale level below; on a tie the maximum
    // wins, so -5 ... 5 gives 5.
    const double larger = std::fabs(ends.min.value) > std::fabs(ends.max) ? ends.min.value : ends.max;
    std::string info;
    // The quadratic shows the minimum rounded to a whole number and the maximum as typed, so 2,4
    // ... 7 gives "<2 ; 7>"; open ends show -oo or oo with a round bracket.
    if (family == FunctionFamily::Quadratic) {
        info.append("<").append(formatWhole(static_cast<long long>(std::nearbyint(ends.min.value))));
        info.append(" ; ").append(maxText).append(">");
    } else if (ends.openBelow) {
        info.append("(-oo ; ").append(formatSingle(ends.max)).append(">");
    } else if (ends.openAbove) {
        info.append("<").append(ends.min.shown).append(" ; oo)");
    } else {
        info.append("<").append(ends.min.shown).append(" ; ").append(formatSingle(ends.max)).append(">");
    }
    result.domainInfo = std::move(info);
    if (family == FunctionFamily::Quadratic) {
        RestrictedRangeRequest range;
        // The range request needs all three sweep values as whole parameters; if any fails
        // toWholeParameter it stays unset.
        const std::optional<std::int16_t> a = toWholeParameter(sweepValue(input.textA));
        const std::optional<std::int16_t> b = toWholeParameter(sweepValue(input.textB));
        const std::optional<std::int16_t> c = toWholeParameter(sweepValue(input.textC));
        if (a && b && c)
            result.restrictedRange = RestrictedRangeRequest { *a, *b, *c, minText, maxText };
    }
    if (usesFineScale(family)) {
        // The length of the end's text stands for its size; the fine scale has three levels.
        const std::string text = formatSingle(static_cast<float>(std::fabs(larger)));
        result.scaleLevel = std::clamp(static_cast<int>(text.size()), 1, 3);
    } else {
        result.scaleLevel = digitCount(larger);
    }
    result.restricted = true;
    result.domain.ownDomainActive = true;
    result.domain.min = std::move(ends.min);
    result.domain.max = ends.max;
    result.domain.openBelow = ends.openBelow;
    result.domain.openAbove = ends.openAbove;
    return result;
}

std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max)
{
    // With c = 0 there is no pole to compare, and the division is skipped.
    if (params.c == 0)
        return std::nullopt;
    // The pole -d/c in single precision, so c = 2 and d = -4 give 2, and a minimum of 2 is
    // refused.
    const float pole = -(params.d / static_cast<float>(params.c));
    // An end beyond the single range cannot be the pole (and must not be narrowed to single).
    const bool minFits = std::fabs(min) <= std::numeric_limits<float>::max();
    if (minFits && static_cast<float>(min) == pole)
        return poleEndMessage(true);
    if (max == pole)
        return poleEndMessage(false);
    return std::nullopt;
}

std::pair<std::string, std::string> designDomainEnds(FunctionFamily family) { return designEnds(family); }

} // namespace plotvik
