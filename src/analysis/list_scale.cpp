#include "analysis/list_scale.h"

#include "model/family_table.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plotvik {

namespace {

    /// The list's scale options: "Stupnice po 1", "po 10", "po 100".
    constexpr int kListLevels = 3;

    /// The largest end beyond which each coarser level is needed: a cell of 1, 10, 100 units shows ends up
    /// to 9 and 99 on the whole-number scale; a cell of 0.2, 0.5, 1 unit ends up to 1 and 4 on the fine one.
    struct Thresholds {
        long long toLevel2;
        long long toLevel3;
    };
    constexpr Thresholds kWholeThresholds { 9, 99 };
    constexpr Thresholds kFineThresholds { 1, 4 };

    /// A piece may be as large as a typed end allows; kept far below the limits of the integer.
    constexpr double kLargestCap = 1e15;

    void splitInto(std::string_view text, std::string& low, std::string& high)
    {
        low.clear();
        high.clear();
        std::string* current = &low;
        for (std::size_t i = 1; i < text.size(); ++i) {
            const char c = text[i];
            // The first interval ends there; what follows (" \\ {p}", the pole it leaves out) is no end.
            if (c == '>')
                break;
            if (c == ';')
                current = &high;
            else if (c != ' ')
                current->push_back(c);
        }
    }

    /// The whole-number part of a piece's size; nullopt for a piece that is no number ("oo)", "").
    std::optional<long long> wholeSize(const std::string& piece)
    {
        const std::optional<double> value = localeNumber(piece);
        if (!value)
            return std::nullopt;
        return static_cast<long long>(std::min(std::floor(std::fabs(*value)), kLargestCap));
    }

    long long largestEnd(std::string_view domainText, std::string_view rangeText, long long largest)
    {
        if (!domainText.starts_with('<'))
            return largest;
        const IntervalParts parts = SplitIntervalTexts(domainText, rangeText);
        for (const std::string& piece : parts.pieces) {
            if (const std::optional<long long> size = wholeSize(piece))
                largest = std::max(largest, *size);
        }
        return largest;
    }

    int levelFor(FunctionFamily family, long long largest)
    {
        const Thresholds thresholds = usesFineScale(family) ? kFineThresholds : kWholeThresholds;
        if (largest > thresholds.toLevel3)
            return 3;
        return largest > thresholds.toLevel2 ? 2 : 1;
    }

    long long digitCount(std::int16_t value)
    {
        long long magnitude = std::abs(static_cast<long long>(value));
        long long digits = 1;
        while (magnitude >= 10) {
            magnitude /= 10;
            ++digits;
        }
        return digits;
    }

} // namespace

IntervalParts SplitIntervalTexts(std::string_view domainText, std::string_view rangeText)
{
    IntervalParts parts;
    splitInto(domainText, parts.pieces[0], parts.pieces[1]);
    if (rangeText.starts_with('<')) {
        splitInto(rangeText, parts.pieces[2], parts.pieces[3]);
    } else if (rangeText.starts_with('{') && rangeText.ends_with('}')) {
        // A constant's range is one value: it sets the scale as much as an interval's ends do.
        parts.pieces[2] = std::string(rangeText.substr(1, rangeText.size() - 2));
        parts.pieces[3] = parts.pieces[2];
    }
    return parts;
}

int listScaleCap(FunctionFamily family, ListScaleTrigger trigger)
{
    if (trigger == ListScaleTrigger::RedrawKey)
        return kListLevels;
    return std::clamp(familyFacts(family).listButtonScaleCap, 1, kListLevels);
}

int ChooseListScale(const FunctionList& list, FunctionFamily family, ListScaleTrigger trigger)
{
    long long largest = 1;
    for (const FunctionListRow& row : list.rows()) {
        if (!row.shown)
            continue;
        largest = std::max(largest, digitCount(row.params.b));
        largest = largestEnd(row.domainText, row.rangeText, largest);
    }
    return std::min(levelFor(family, largest), listScaleCap(family, trigger));
}

int ChooseDialogScale(FunctionFamily family, std::string_view domainText, std::string_view rangeText)
{
    return levelFor(family, largestEnd(domainText, rangeText, 1));
}

} // namespace plotvik
