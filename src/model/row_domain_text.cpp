#include "model/row_domain_text.h"

#include "model/number_text.h"

#include <cctype>
#include <cmath>

namespace plotvik {

namespace {

    constexpr std::string_view kOpen = "<";
    constexpr std::string_view kSeparator = " ; ";
    constexpr std::string_view kClose = ">";
    /// A value left out of the interval (the pole inside it): " \\ {p}".
    constexpr std::string_view kHoleOpen = " \\ {";
    constexpr std::string_view kHoleClose = "}";

    /// One end as a domain box lets it be typed: an optional minus, digits with at most one decimal comma
    /// or full stop, at least one digit.
    std::optional<double> strictNumber(std::string_view text)
    {
        // One leading minus at most: in "--1" the second '-' is no digit and fails. "-3,5" passes
        // with two digits and one separator, "1.2.3" fails at its second separator, and "-" fails
        // for having no digit.
        std::size_t i = 0;
        if (i < text.size() && text[i] == '-')
            ++i;
        int digits = 0;
        int separators = 0;
        for (; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (std::isdigit(c) != 0)
                ++digits;
            else if ((c == ',' || c == '.') && separators == 0)
                ++separators;
            else
                return std::nullopt;
        }
        if (digits == 0)
            return std::nullopt;
        // The character scan only gates the text; `localeNumber` does the conversion, and its
        // nullopt is passed on as it stands.
        return localeNumber(text);
    }

} // namespace

std::string rowDomainText(std::string_view minText, std::string_view maxText)
{
    std::string text(kOpen);
    text.append(minText).append(kSeparator).append(maxText).append(kClose);
    return text;
}

std::optional<RowDomainBounds> parseRowDomainText(std::string_view text)
{
    std::optional<double> hole;
    if (const std::size_t holeAt = text.find(kHoleOpen); holeAt != std::string_view::npos) {
        const std::string_view holeText = text.substr(holeAt + kHoleOpen.size());
        if (!holeText.ends_with(kHoleClose))
            return std::nullopt;
        hole = strictNumber(holeText.substr(0, holeText.size() - kHoleClose.size()));
        if (!hole)
            return std::nullopt;
        text = text.substr(0, holeAt);
    }
    if (!text.starts_with(kOpen) || !text.ends_with(kClose))
        return std::nullopt;
    const std::string_view inner = text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
    // The first " ; " splits the ends, so a second separator stays in the upper end's text and
    // fails `strictNumber`.
    const std::size_t split = inner.find(kSeparator);
    if (split == std::string_view::npos)
        return std::nullopt;
    const std::string_view minText = inner.substr(0, split);
    const std::string_view maxText = inner.substr(split + kSeparator.size());
    const std::optional<double> min = strictNumber(minText);
    const std::optional<double> max = strictNumber(maxText);
    // Written as !(min < max), so equal ends are turned down too.
    if (!min || !max || !(*min < *max))
        return std::nullopt;
    if (hole && !(*min < *hole && *hole < *max))
        return std::nullopt;
    // The upper end is kept as float and the lower one as double with its typed text, so both must
    // be finite as float: a long run of digits beyond the float range is turned down here.
    const float maxSingle = static_cast<float>(*max);
    if (!std::isfinite(maxSingle) || !std::isfinite(static_cast<float>(*min)))
        return std::nullopt;
    return RowDomainBounds { DomainEnd { *min, std::string(minText) }, maxSingle };
}

RowPlotDomain rowPlotDomain(FunctionFamily family, int level, std::string_view domainText)
{
    RowPlotDomain plot;
    if (const std::optional<RowDomainBounds> bounds = parseRowDomainText(domainText)) {
        plot.own = true;
        plot.domain.ownDomainActive = true;
        plot.domain.min = bounds->min;
        plot.domain.max = bounds->max;
        plot.xMin = static_cast<float>(bounds->min.value);
        plot.xMax = bounds->max;
        return plot;
    }
    const DefaultDomain ends = nearestDefaultDomain(family, level);
    // The default lower end gets its text from `formatSingle`, since no typed text exists for it.
    plot.domain.min = DomainEnd { ends.min, formatSingle(ends.min) };
    plot.domain.max = ends.max;
    plot.xMin = ends.min;
    plot.xMax = ends.max;
    return plot;
}

} // namespace plotvik
