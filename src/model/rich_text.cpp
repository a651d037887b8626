#include "model/rich_text.h"

#include "model/number_text.h"

#include <algorithm>
#include <cstddef>

namespace plotvik {

namespace {

    /// Exponents and the logarithm base are set in 8-point type, the rest keeps the box's size.
    constexpr double kSmallPoints = 8;
    constexpr int kExponentRaise = 50;
    constexpr int kExponentialRaise = 60;
    constexpr int kBaseLowering = -80;
    /// The exponent or base the small text stands for is at most three characters long after the
    /// cut ("-10", the "0" of "10", ",25" of "0,25").
    constexpr std::size_t kReplacedAfterCut = 3;

    using Characters = std::vector<std::string_view>;

    /// The text split into characters: a UTF-8 lead byte with its continuation bytes. A stray
    /// continuation byte at the start stands alone, so any byte string splits without loss.
    Characters splitCharacters(std::string_view text)
    {
        Characters characters;
        std::size_t start = 0;
        for (std::size_t i = 1; i <= text.size(); ++i) {
            const bool continuation = i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
            if (!continuation) {
                characters.push_back(text.substr(start, i - start));
                start = i;
            }
        }
        return characters;
    }

    std::string join(const Characters& characters, std::size_t from, std::size_t to)
    {
        std::string text;
        for (std::size_t i = from; i < to; ++i)
            text.append(characters[i]);
        return text;
    }

    void appendRun(RichText& runs, std::string text, std::optional<double> pointSize, int offsetTwips)
    {
        if (!text.empty())
            runs.push_back({ std::move(text), pointSize, offsetTwips });
    }

    enum class Cut {
        /// At a "^": the "^" and the character after it are dropped.
        Caret,
        /// After a "g": the two characters after it are dropped.
        AfterG,
    };

    /// Drops the cut characters from `characters` in one pass over the original length, as the
    /// text shrinks under it; returns the last cut position, if any.
    std::optional<std::size_t> cutText(Characters& characters, Cut cut)
    {
        std::optional<std::size_t> position;
        const std::size_t length = characters.size();
        const auto drop = [&characters](std::size_t at) {
            const std::size_t end = std::min(at + 2, characters.size());
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(at),
                characters.begin() + static_cast<std::ptrdiff_t>(end));
        };
        for (std::size_t i = 0; i < length; ++i) {
            if (cut == Cut::Caret && i < characters.size() && characters[i] == "^") {
                drop(i);
                position = i;
            } else if (cut == Cut::AfterG && i >= 1 && i <= characters.size() && characters[i - 1] == "g") {
                drop(i);
                position = i;
            }
        }
        return position;
    }

    std::size_t blankFreeRun(const Characters& characters, std::size_t from)
    {
        std::size_t end = from;
        while (end < characters.size() && characters[end] != " ")
            ++end;
        return end - from;
    }

    struct Replacement {
        std::string text;
        /// Characters after the cut that the small text stands for (0: pure insertion).
        std::size_t replaced = 0;
        int offsetTwips = 0;
    };

    std::string domainTail(const DomainState& domain)
    {
        std::string tail = "   z: <";
        tail.append(domain.min.shown);
        tail.append(" ; ");
        tail.append(formatSingle(domain.max));
        tail.push_back('>');
        return tail;
    }

    RichText format(
        std::string_view text, Cut cut, const Replacement& replacement, std::string tail, int& rememberedCut)
    {
        Characters characters = splitCharacters(text);
        std::size_t position = 0;
        std::size_t replaced = 0;
        if (const std::optional<std::size_t> own = cutText(characters, cut)) {
            position = *own;
            rememberedCut = static_cast<int>(position);
            // A longer exponent or base ("log 0,125" leaves ",125" after the cut) is replaced up to
            // the next blank, so no stray digit of it is left behind the small text.
            if (replacement.replaced > 0)
                replaced = std::max(replacement.replaced, blankFreeRun(characters, position));
        } else {
            position = std::min(static_cast<std::size_t>(std::max(rememberedCut, 0)), characters.size());
        }
        const std::size_t resume = std::min(position + replaced, characters.size());

        RichText runs;
        appendRun(runs, join(characters, 0, position), std::nullopt, 0);
        appendRun(runs, replacement.text, kSmallPoints, replacement.offsetTwips);
        appendRun(runs, join(characters, resume, characters.size()), std::nullopt, 0);
        appendRun(runs, std::move(tail), kSmallPoints, 0);
        return runs;
    }

    std::string tailWhenRestricted(const DomainState& domain)
    {
        return domain.ownDomainActive ? domainTail(domain) : std::string();
    }

} // namespace

std::string plainText(const RichText& text)
{
    std::string plain;
    for (const RichRun& run : text)
        plain.append(run.text);
    return plain;
}

RichText EquationFormatter::formatQuadraticLine(std::string_view text, const DomainState& domain)
{
    return format(text, Cut::Caret, { "2", 0, kExponentRaise }, tailWhenRestricted(domain), m_cut);
}

RichText EquationFormatter::formatPowerLine(std::string_view text, int n, const DomainState& domain)
{
    return format(
        text, Cut::Caret, { formatWhole(n), kReplacedAfterCut, kExponentRaise }, tailWhenRestricted(domain), m_cut);
}

RichText EquationFormatter::formatTypedExponentLine(std::string_view text, std::string_view typedFirstParameter)
{
    return format(text, Cut::Caret, { std::string(typedFirstParameter), kReplacedAfterCut, kExponentRaise },
        std::string(), m_cut);
}

RichText EquationFormatter::formatExponentialLine(std::string_view text, const DomainState& domain)
{
    return format(text, Cut::Caret, { "x", kReplacedAfterCut, kExponentialRaise }, tailWhenRestricted(domain), m_cut);
}

RichText EquationFormatter::formatLogarithmLine(
    std::string_view text, std::string_view base, std::string_view tail, const DomainState& domain)
{
    std::string smallBase = " (";
    smallBase.append(base);
    smallBase.append(") ");
    std::string end = "X";
    // The logarithm's domain stands four blanks after its "X", one more than the other lines' tails.
    if (domain.ownDomainActive) {
        end.push_back(' ');
        end.append(domainTail(domain));
    }
    if (!tail.empty()) {
        end.append("    z: ");
        end.append(tail);
    }
    return format(text, Cut::AfterG, { std::move(smallBase), kReplacedAfterCut, kBaseLowering }, std::move(end), m_cut);
}

} // namespace plotvik
