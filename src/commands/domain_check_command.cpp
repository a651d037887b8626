#include "commands/domain_check_command.h"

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

    std::optional<DefaultDomain> defaultDomainNearest(FunctionFamily family, int level)
    {
        const int highest = usesFineScale(family) ? 3 : 4;
        return defaultDomain(family, std::clamp(level, 1, highest));
    }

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

    /// Reads the two ends of a ticked restriction. The logarithm window reads a lone sign as 0 (the box
    /// shows it), which its own test then refuses; the root refuses a negative minimum.
    EndsRead readDomainEnds(FunctionFamily family, int scaleLevel, std::string& minText, std::string& maxText,
        WindowBox minBox, WindowBox maxBox, std::vector<BoxText>& boxTexts)
    {
        if (family == FunctionFamily::Logarithmic) {
            for (auto [text, box] : { std::pair { &minText, minBox }, std::pair { &maxText, maxBox } }) {
                if (*text == "-") {
                    *text = "0";
                    boxTexts.push_back({ box, *text });
                }
            }
        }
        EndsRead ends = readEnds(family == FunctionFamily::Linear, defaultDomainNearest(family, scaleLevel), minText,
            maxText, minBox, maxBox);
        if (!ends.refusal && family == FunctionFamily::Root && ends.min.value < 0) {
            ends.refusal = rootDomainMessage();
            ends.focus = minBox;
        }
        return ends;
    }

} // namespace

DomainCheckPlan planDomainCheck(const DomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    DomainCheckPlan result;
    result.domain = input.domain;
    if (!input.domainTicked) {
        setUnrestricted(result.domain, family, input.scaleLevel);
        return result;
    }

    std::string minText = input.domainMinText;
    std::string maxText = input.domainMaxText;
    EndsRead ends = readDomainEnds(
        family, input.scaleLevel, minText, maxText, WindowBox::DomainMin, WindowBox::DomainMax, result.boxTexts);
    if (ends.refusal) {
        result.accepted = false;
        result.message = std::move(*ends.refusal);
        result.focus = ends.focus;
        return result;
    }

    if (!isValidInterval(family, ends.min.value, ends.max)) {
        result.message = invalidIntervalMessage();
        auto [designMin, designMax] = designDomainEnds(family);
        result.boxTexts.push_back({ WindowBox::DomainMin, std::move(designMin) });
        result.boxTexts.push_back({ WindowBox::DomainMax, std::move(designMax) });
        result.untickDomain = true;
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
    result.domain = input.domain;
    result.scaleLevel = input.scaleLevel;

    auto unrestricted = [&] {
        result.restricted = false;
        result.domainInfo.reset();
        result.restrictedRange.reset();
        setUnrestricted(result.domain, family, input.scaleLevel);
        return result;
    };
    if (!input.domainTicked)
        return unrestricted();

    std::string minText = input.domainMinText;
    std::string maxText = input.domainMaxText;
    EndsRead ends = readDomainEnds(family, input.scaleLevel, minText, maxText, WindowBox::PropertiesDomainMin,
        WindowBox::PropertiesDomainMax, result.boxTexts);
    auto refuse = [&](Message message, std::optional<WindowBox> focus) {
        PropertiesDomainCheckPlan refused;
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

    auto reset = [&](Message message, std::string designMin, std::optional<std::string> designMax) {
        result.message = std::move(message);
        result.boxTexts.push_back({ WindowBox::PropertiesDomainMin, std::move(designMin) });
        if (designMax)
            result.boxTexts.push_back({ WindowBox::PropertiesDomainMax, std::move(*designMax) });
        result.untickProperties = true;
        result.untickParameters = true;
        return unrestricted();
    };
    if (!isValidInterval(family, ends.min.value, ends.max)) {
        auto [designMin, designMax] = designDomainEnds(family);
        return reset(invalidIntervalMessage(), std::move(designMin), std::move(designMax));
    }
    if (family == FunctionFamily::Logarithmic && (ends.min.value <= 0 || ends.max <= 0))
        return reset(logarithmDomainMessage(ends.min.value <= 0), "0,001", std::nullopt);

    const double larger = std::fabs(ends.min.value) > std::fabs(ends.max) ? ends.min.value : ends.max;
    std::string info;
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
    setRestricted(result.domain, std::move(ends));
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

std::pair<std::string, std::string> designDomainEnds(FunctionFamily family)
{
    switch (family) {
    case FunctionFamily::Logarithmic:
        return { "0,001", "10" };
    case FunctionFamily::Root:
        return { "0", "10" };
    default:
        return { "-10", "10" };
    }
}

} // namespace plotvik
