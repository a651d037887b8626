/*
 * Turns the texts the properties panel shows into values a test can compare with the computed
 * truth. A small left-to-right Scanner parses each slot text: unions of intervals with optional
 * holes, monotonicity and extreme sentences, lists of points, and summaries matched against a
 * fixed table of sentences. Every number it reads carries a tolerance of half a unit in its last
 * shown decimal, never finer than the coarsest decimal count the caller passes. A missing or
 * unreadable slot adds a message to the problems list instead of stopping the reading, so one
 * reading reports every faulty slot.
 */
#include "analysis/oracle/panel_reading.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace plotvik::oracle {
namespace {

    /// Reads a text from left to right; blanks and line breaks between the pieces are skipped.
    class Scanner {
    public:
        // The scanner only views the text, so the text must outlive it. Copying a Scanner gives an
        // independent position, which `summary` uses to try phrases without consuming them.
        Scanner(std::string_view text, int coarsestDecimals)
            : m_rest(text)
            , m_coarsest(coarsestDecimals)
        {
        }

        // Skips trailing blanks first, so a text ending in spaces or line breaks still counts as
        // fully read.
        bool atEnd()
        {
            skipBlanks();
            return m_rest.empty();
        }

        // Consumes the word only when the rest starts with it exactly. An empty word always
        // matches, which lets a point phrase demand nothing after its point.
        bool take(std::string_view word)
        {
            skipBlanks();
            if (!m_rest.starts_with(word))
                return false;
            m_rest.remove_prefix(word.size());
            return true;
        }

        // Only looks at the next character; nothing is consumed.
        bool next(char ch)
        {
            skipBlanks();
            return !m_rest.empty() && m_rest.front() == ch;
        }

        std::optional<ShownNumber> number()
        {
            skipBlanks();
            double sign = 1;
            // The sign may stand before digits or before "oo", with no blank between them.
            if (!m_rest.empty() && (m_rest.front() == '-' || m_rest.front() == '+')) {
                sign = m_rest.front() == '-' ? -1 : 1;
                m_rest.remove_prefix(1);
            }
            // An infinite end is exact, so its tolerance is 0.
            if (m_rest.starts_with("oo")) {
                m_rest.remove_prefix(2);
                return ShownNumber { sign * kInfinity, 0 };
            }
            double value = 0;
            std::size_t digits = 0;
            for (; digits < m_rest.size() && std::isdigit(static_cast<unsigned char>(m_rest[digits])); ++digits)
                value = value * 10 + (m_rest[digits] - '0');
            if (digits == 0)
                return std::nullopt;
            m_rest.remove_prefix(digits);
            int decimals = 0;
            // A comma counts as a decimal mark only when a digit follows it. A comma followed by a
            // blank separates items instead, as in "x=1, y=2" or a list of points.
            if (m_rest.size() > 1 && m_rest.front() == ',' && std::isdigit(static_cast<unsigned char>(m_rest[1]))) {
                m_rest.remove_prefix(1);
                double unit = 1;
                for (; !m_rest.empty() && std::isdigit(static_cast<unsigned char>(m_rest.front())); ++decimals) {
                    unit /= 10;
                    value += unit * (m_rest.front() - '0');
                    m_rest.remove_prefix(1);
                }
            }
            // Half a unit of the last decimal, never finer than the coarsest count. With coarsest
            // 1, "1,25" has 2 decimals and gets 0.005. With coarsest 2, "3" also gets 0.005. With
            // coarsest 0, "3" gets 0.5.
            return ShownNumber { sign * value, 0.5 * std::pow(10.0, -std::max(decimals, m_coarsest)) };
        }

        /// "[x ; y]", the blanks optional.
        std::optional<ShownPoint> point()
        {
            if (!take("["))
                return std::nullopt;
            const std::optional<ShownNumber> x = number();
            if (!x || !take(";"))
                return std::nullopt;
            const std::optional<ShownNumber> y = number();
            if (!y || !take("]"))
                return std::nullopt;
            return ShownPoint { *x, *y };
        }

    private:
        void skipBlanks()
        {
            // Only spaces and line breaks count as blanks; a tab stops the skipping.
            while (!m_rest.empty() && (m_rest.front() == ' ' || m_rest.front() == '\r' || m_rest.front() == '\n'))
                m_rest.remove_prefix(1);
        }

        std::string_view m_rest;
        int m_coarsest;
    };

    // Both ends of the line are open and exact, as IR is written.
    ShownInterval wholeLine()
    {
        return ShownInterval { ShownEnd { ShownNumber { -kInfinity, 0 }, false },
            ShownEnd { ShownNumber { kInfinity, 0 }, false } };
    }

    /// One term of a union: "IR", "{v}", an interval, any of them with " \ {v}" after it.
    std::optional<ShownSet> term(Scanner& in)
    {
        // The first word chooses the form of the base. The "{v}" form returns at once, so only IR
        // or an interval can carry a hole after it.
        ShownInterval base;
        if (in.take("IR")) {
            base = wholeLine();
        } else if (in.take("{")) {
            const std::optional<ShownNumber> v = in.number();
            if (!v || !in.take("}"))
                return std::nullopt;
            return ShownSet { ShownInterval { ShownEnd { *v, true }, ShownEnd { *v, true } } };
        } else if (in.next('<') || in.next('(')) {
            // The brackets decide which ends are closed: '<' and '>' close an end, '(' and ')'
            // leave it open.
            base.low.closed = in.take("<");
            if (!base.low.closed)
                in.take("(");
            const std::optional<ShownNumber> low = in.number();
            if (!low || !in.take(";"))
                return std::nullopt;
            const std::optional<ShownNumber> high = in.number();
            if (!high)
                return std::nullopt;
            base.low.at = *low;
            base.high.at = *high;
            base.high.closed = in.take(">");
            // A missing closing bracket makes the whole term unreadable.
            if (!base.high.closed && !in.take(")"))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (!in.take("\\"))
            return ShownSet { base };
        if (!in.take("{"))
            return std::nullopt;
        const std::optional<ShownNumber> hole = in.number();
        if (!hole || !in.take("}"))
            return std::nullopt;
        return ShownSet { ShownInterval { base.low, ShownEnd { *hole, false } },
            ShownInterval { ShownEnd { *hole, false }, base.high } };
    }

    // Reads one or more terms joined by "+" and fails unless the whole text is used. Each term
    // stays a separate ShownSet, so monotonicity can report its pieces one by one.
    std::optional<std::vector<ShownSet>> terms(std::string_view text, int coarsest)
    {
        Scanner in(text, coarsest);
        std::vector<ShownSet> out;
        do {
            std::optional<ShownSet> next = term(in);
            if (!next)
                return std::nullopt;
            out.push_back(std::move(*next));
        } while (in.take("+"));
        if (!in.atEnd())
            return std::nullopt;
        return out;
    }

    // Flattens all terms into one union in the order written, without sorting or joining the
    // pieces.
    std::optional<ShownSet> set(std::string_view text, int coarsest)
    {
        std::optional<std::vector<ShownSet>> parts = terms(text, coarsest);
        if (!parts)
            return std::nullopt;
        ShownSet all;
        for (const ShownSet& part : *parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Only spaces are trimmed, so a fixed word with a line break next to it no longer matches.
    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        return text;
    }

    // Compares the trimmed text with each fixed word in full, not as a prefix.
    bool oneOf(std::string_view text, std::initializer_list<std::string_view> words)
    {
        return std::find(words.begin(), words.end(), trimmed(text)) != words.end();
    }

    std::optional<ShownMonotonicity> monotonicity(std::string_view text, int coarsest)
    {
        // The fixed answers are checked first. Next comes the "for all x of" form, whose whole set
        // counts as one piece. Any other text is read as a list of terms, each term a separate
        // piece.
        if (oneOf(text, { "není", "Není" }))
            return ShownMonotonicity {};
        if (oneOf(text, { "v celém Df", "V celém Df", "pro všechna x z Df" }))
            return ShownMonotonicity { true, {} };
        constexpr std::string_view kForAll = "pro všechny x z ";
        // This prefix must open the text exactly, with no leading blanks.
        if (text.starts_with(kForAll)) {
            std::optional<ShownSet> all = set(text.substr(kForAll.size()), coarsest);
            if (!all)
                return std::nullopt;
            return ShownMonotonicity { false, { *all } };
        }
        std::optional<std::vector<ShownSet>> pieces = terms(text, coarsest);
        if (!pieces)
            return std::nullopt;
        return ShownMonotonicity { false, std::move(*pieces) };
    }

    std::optional<ShownExtreme> extreme(std::string_view text, int coarsest)
    {
        // "nemá" gives the default-built reading and "v každém x z Df" the every-point kind. Any
        // other text must be points "[x ; y]" separated by commas, with nothing after the last
        // one.
        if (oneOf(text, { "nemá", "Nemá" }))
            return ShownExtreme {};
        if (oneOf(text, { "v každém x z Df" }))
            return ShownExtreme { Extreme::Kind::EveryPoint, {} };
        Scanner in(text, coarsest);
        ShownExtreme out { Extreme::Kind::Points, {} };
        do {
            const std::optional<ShownPoint> p = in.point();
            if (!p)
                return std::nullopt;
            out.points.push_back(*p);
        } while (in.take(","));
        if (!in.atEnd())
            return std::nullopt;
        return out;
    }

    // ---- the summary ---------------------------------------------------------------------------------

    /// The axis a summary names as an asymptote: "Osa x" (y = 0) or "Osa Y" (x = 0).
    enum class Axis { None, X, Y };

    /// A sentence (or half of one) of a summary and what it claims.
    struct Phrase {
        std::string_view words;
        // A claim left empty means the sentence says nothing about that property, so it cannot
        // overwrite what another sentence said.
        std::optional<bool> below = {};
        std::optional<bool> above = {};
        std::optional<bool> oneToOne = {};
        std::optional<bool> constant = {};
        std::optional<Parity> parity = {};
        std::optional<Trend> trend = {};
        Axis asymptote = Axis::None;
    };

    // clang-format off
    constexpr Phrase kPhrases[] {
        { .words = "Grafem je přímka rovnoběžná s osou x.", .constant = true },
        { .words = "Grafem je přímka." },
        { .words = "Grafem je hyperbola." },
        { .words = "Grafem je část hyperboly." },
        { .words = "Je omezená shora i zdola.", .below = true, .above = true },
        { .words = "Funkce je omezená shora i zdola.", .below = true, .above = true },
        { .words = "Funkce je omezená shora i zdola", .below = true, .above = true },
        { .words = "Funkce je shora i zdola omezená.", .below = true, .above = true },
        { .words = "Funkce je omezená.", .below = true, .above = true },
        { .words = "Je omezená.", .below = true, .above = true },
        { .words = "Není omezena zdola ani shora.", .below = false, .above = false },
        { .words = "Není omezená shora ani zdola.", .below = false, .above = false },
        { .words = "Není shora ani zdola omezená.", .below = false, .above = false },
        { .words = "Funkce není omezená zdola ani shora.", .below = false, .above = false },
        { .words = "Funkce je zdola omezená, shora není.", .below = true, .above = false },
        { .words = "Je omezena zdola, shora není.", .below = true, .above = false },
        { .words = "Funkce je shora omezená, zdola není.", .below = false, .above = true },
        { .words = "Funkce je zdola omezená.", .below = true },
        { .words = "zdola omezená,", .below = true },
        { .words = "shora omezená,", .above = true },
        { .words = "není shora omezená", .above = false },
        { .words = "není zdola omezená", .below = false },
        { .words = "Je konstantní.", .oneToOne = false, .constant = true },
        { .words = "Je to funkce prostá.", .oneToOne = true },
        { .words = "Je prostá.", .oneToOne = true },
        { .words = "Je prostá", .oneToOne = true },
        { .words = "Není prostá.", .oneToOne = false },
        { .words = "Je rostoucí tedy prostá.", .oneToOne = true, .trend = Trend::Increasing },
        { .words = "Je klesající tedy prostá.", .oneToOne = true, .trend = Trend::Decreasing },
        { .words = "Funkce je sudá.", .parity = Parity::Even },
        { .words = "Funkce je lichá.", .parity = Parity::Odd },
        { .words = "Není sudá ani lichá.", .parity = Parity::Neither },
        { .words = "Funkce není sudá ani lichá.", .parity = Parity::Neither },
        { .words = "Osa x je asymptotou grafu.", .asymptote = Axis::X },
        { .words = "Osa Y je asymptotou grafu.", .asymptote = Axis::Y },
    };
    // clang-format on

    template <typename T> void claim(std::optional<T>& said, const std::optional<T>& phrase)
    {
        // Only a stated claim overwrites, so when two sentences state the same property, the later
        // one wins.
        if (phrase)
            said = phrase;
    }

    void addClaims(const Phrase& phrase, ShownSummary& s)
    {
        claim(s.boundedBelow, phrase.below);
        claim(s.boundedAbove, phrase.above);
        claim(s.oneToOne, phrase.oneToOne);
        claim(s.constant, phrase.constant);
        claim(s.parity, phrase.parity);
        claim(s.trend, phrase.trend);
        // An axis named as an asymptote is recorded as the value 0 with zero tolerance.
        if (phrase.asymptote == Axis::X)
            s.horizontalAsymptotes.push_back(ShownNumber { 0, 0 });
        if (phrase.asymptote == Axis::Y)
            s.verticalAsymptotes.push_back(ShownNumber { 0, 0 });
    }

    /// The sentences that name a point of the graph: the words before the point and after it.
    struct PointPhrase {
        std::string_view before;
        std::string_view after;
    };
    // The phrases are tried in this order, and the first whose leading words match decides how the
    // point is read.
    constexpr PointPhrase kPointPhrases[] { { "Grafem je přímka procházející bodem:", "" },
        { "Procházející bodem:", "" }, { "Graf prochází bodem", "." } };

    bool takePointPhrase(Scanner& in, ShownSummary& s)
    {
        for (const PointPhrase& phrase : kPointPhrases) {
            if (!in.take(phrase.before))
                continue;
            const std::optional<ShownPoint> p = in.point();
            // Once the leading words have matched, a missing point or missing trailing words fail
            // here without trying the other phrases.
            if (!p || !in.take(phrase.after))
                return false;
            s.pointsOnGraph.push_back(*p);
            return true;
        }
        return false;
    }

    bool takeAsymptotes(Scanner& in, ShownSummary& s)
    {
        // "Asymptota x=" names one vertical asymptote, and "Asymptoty x=a, y=b" names a vertical
        // and a horizontal one. Either form marks that the summary lists its asymptotes.
        if (in.take("Asymptota x=")) {
            const std::optional<ShownNumber> x = in.number();
            if (!x)
                return false;
            s.verticalAsymptotes.push_back(*x);
            s.listsAsymptotes = true;
            return true;
        }
        if (!in.take("Asymptoty x="))
            return false;
        const std::optional<ShownNumber> x = in.number();
        if (!x || !in.take(",") || !in.take("y="))
            return false;
        const std::optional<ShownNumber> y = in.number();
        if (!y)
            return false;
        s.verticalAsymptotes.push_back(*x);
        s.horizontalAsymptotes.push_back(*y);
        s.listsAsymptotes = true;
        return true;
    }

    std::optional<ShownSummary> summary(std::string_view text, int coarsest)
    {
        Scanner in(text, coarsest);
        ShownSummary s;
        while (!in.atEnd()) {
            // Only a summary with something besides blanks clears `empty`; a blank one returns the
            // summary as built.
            s.empty = false;
            if (takePointPhrase(in, s) || takeAsymptotes(in, s))
                continue;
            // The longest phrase that fits: several begin with the words of a shorter one.
            const Phrase* best = nullptr;
            for (const Phrase& phrase : kPhrases) {
                // Each phrase is tried on a copy, so the tries consume nothing. For "Je prostá."
                // both "Je prostá" and "Je prostá." fit, and taking the longer one keeps the full
                // stop from being left over as an unknown sentence.
                Scanner probe = in;
                if (probe.take(phrase.words) && (!best || phrase.words.size() > best->words.size()))
                    best = &phrase;
            }
            // A sentence that is not in the table makes the whole summary unreadable.
            if (!best)
                return std::nullopt;
            in.take(best->words);
            addClaims(*best, s);
        }
        return s;
    }

    // ---- the bars ------------------------------------------------------------------------------------

    ValueBar visibleBar(const PropertySlots& panel)
    {
        // The bars share one place; a later one covers an earlier one.
        for (const ValueBar bar : { ValueBar::AcrossPole, ValueBar::Punctured, ValueBar::SingleValue }) {
            // A flag that is not known counts as hidden. When none of the three bars is shown, the
            // interval bar is the one seen.
            if (panel.shown[bar].value_or(false))
                return bar;
        }
        return ValueBar::Interval;
    }

    std::optional<ShownNumber> label(const PropertySlots& panel, PropertyText slot, int coarsest)
    {
        const std::optional<std::string>& text = panel.texts[slot];
        if (!text)
            return std::nullopt;
        // The label must be exactly one number with nothing after it.
        Scanner in(*text, coarsest);
        std::optional<ShownNumber> n = in.number();
        if (!n || !in.atEnd())
            return std::nullopt;
        return n;
    }

    std::optional<ShownSet> barMeaning(const PropertySlots& panel, int coarsest, std::string& text)
    {
        // A missing text becomes "?", so the message built in `text` stays readable even when the
        // bar cannot be read.
        const auto labelText = [&](PropertyText slot) { return panel.texts[slot].value_or("?"); };
        switch (visibleBar(panel)) {
        case ValueBar::Interval: {
            text = labelText(PropertyText::IntervalBarLow) + " .. " + labelText(PropertyText::IntervalBarHigh);
            const std::optional<ShownNumber> low = label(panel, PropertyText::IntervalBarLow, coarsest);
            const std::optional<ShownNumber> high = label(panel, PropertyText::IntervalBarHigh, coarsest);
            if (!low || !high)
                return std::nullopt;
            // A solid end point means the value belongs to the bar and a hollow one that it does
            // not; an unknown point counts as hollow.
            const bool lowSolid = panel.solid[IntervalBarPoint::Low].value_or(false);
            const bool highSolid = panel.solid[IntervalBarPoint::High].value_or(false);
            text += std::string(" points ") + (lowSolid ? "solid" : "hollow") + "/" + (highSolid ? "solid" : "hollow");
            return ShownSet { ShownInterval { ShownEnd { *low, lowSolid }, ShownEnd { *high, highSolid } } };
        }
        case ValueBar::SingleValue: {
            const std::string value = labelText(PropertyText::SingleBarValue);
            text = "single " + value;
            // The single value may be written with or without braces, and both read as the
            // one-point set.
            return set(value.starts_with("{") ? value : "{" + value + "}", coarsest);
        }
        case ValueBar::Punctured: {
            // The power window's bar has its 0 in the picture; the hyperbola's names the missing value.
            const std::string hole = panel.texts[PropertyText::PuncturedBarHole].value_or("0");
            text = "IR without " + hole;
            return set("IR \\ {" + hole + "}", coarsest);
        }
        case ValueBar::AcrossPole: {
            // With both labels the bar is two rays closed at the labels: low 2 and high 3 give
            // (-oo ; 2> + <3 ; oo). Otherwise the bar reads as the whole line without the labelled
            // hole.
            if (panel.texts[PropertyText::AcrossPoleBarLow] && panel.texts[PropertyText::AcrossPoleBarHigh]) {
                text = "-oo .. " + labelText(PropertyText::AcrossPoleBarLow) + " | "
                    + labelText(PropertyText::AcrossPoleBarHigh) + " .. oo";
                return set("(-oo ; " + labelText(PropertyText::AcrossPoleBarLow) + "> + <"
                        + labelText(PropertyText::AcrossPoleBarHigh) + " ; oo)",
                    coarsest);
            }
            text = "IR without " + labelText(PropertyText::AcrossPoleBarHole);
            return set("IR \\ {" + labelText(PropertyText::AcrossPoleBarHole) + "}", coarsest);
        }
        }
        // Reached only for a bar value outside the four cases above.
        return std::nullopt;
    }

    template <typename Meaning, typename Read>
    void readSlot(const PropertySlots& panel, PropertyText slot, std::string_view name, Read read,
        std::optional<Shown<Meaning>>& out, std::vector<std::string>& problems)
    {
        // A slot with no text and a slot whose text cannot be parsed add different messages. In
        // both cases `out` keeps its previous value.
        const std::optional<std::string>& text = panel.texts[slot];
        if (!text) {
            problems.push_back(std::string(name) + " not written");
            return;
        }
        std::optional<Meaning> meaning = read(*text);
        if (!meaning) {
            problems.push_back(std::string(name) + " cannot be read: \"" + *text + "\"");
            return;
        }
        // The raw text is kept beside its meaning so test messages can quote what the panel
        // showed.
        out = Shown<Meaning> { *text, std::move(*meaning) };
    }

} // namespace

PanelReading readPanel(const PropertySlots& panel, int coarsest)
{
    PanelReading r;
    // The readers are wrapped so that each takes only the text, with the coarsest decimal count
    // bound in.
    const auto asSet = [coarsest](const std::string& t) { return set(t, coarsest); };
    const auto asMonotonicity = [coarsest](const std::string& t) { return monotonicity(t, coarsest); };
    const auto asExtreme = [coarsest](const std::string& t) { return extreme(t, coarsest); };
    readSlot(panel, PropertyText::Domain, "Df", asSet, r.domain, r.problems);
    readSlot(panel, PropertyText::DomainInterval, "Df info", asSet, r.domainInfo, r.problems);
    readSlot(panel, PropertyText::Range, "Hf", asSet, r.range, r.problems);
    readSlot(panel, PropertyText::RangeInterval, "Hf info", asSet, r.rangeInfo, r.problems);
    readSlot(panel, PropertyText::Increasing, "Increasing", asMonotonicity, r.increasing, r.problems);
    readSlot(panel, PropertyText::Decreasing, "Decreasing", asMonotonicity, r.decreasing, r.problems);
    readSlot(panel, PropertyText::Minimum, "Minimum", asExtreme, r.minimum, r.problems);
    readSlot(panel, PropertyText::Maximum, "Maximum", asExtreme, r.maximum, r.problems);
    // The vertex is written like an extreme, as a list of points.
    readSlot(panel, PropertyText::Vertex, "Vertex", asExtreme, r.vertex, r.problems);
    readSlot(
        panel, PropertyText::Summary, "Summary", [coarsest](const std::string& t) { return summary(t, coarsest); },
        r.summary, r.problems);
    std::string barText;
    // The bar has no text slot of its own. When it cannot be read, the problem quotes the text
    // assembled from its labels.
    if (std::optional<ShownSet> bar = barMeaning(panel, coarsest, barText))
        r.bar = Shown<ShownSet> { barText, std::move(*bar) };
    else
        r.problems.push_back("bar cannot be read: " + barText);
    return r;
}

} // namespace plotvik::oracle
