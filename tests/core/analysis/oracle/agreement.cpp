/*
 * Compares what a function panel says with the computed Truth and writes one line for each
 * disagreement. Numbers go through near, which allows for the shown rounding, about seven
 * significant digits and, for values of the function, an extra Allowance taken from the truth.
 * Before sets, monotonic pieces and points are paired with the truth, they are sorted by their
 * left end or x. Judge keeps references to the truth and to the output vector. It judges only the
 * slots the panel filled, and it adds every line through differ. disagreements starts from the
 * panel's own problems and runs Judge over the slots in a fixed order, which is the order the
 * lines come out in.
 */
#include "analysis/oracle/agreement.h"

#include <algorithm>
#include <cmath>

namespace plotvik::oracle {
namespace {

    /// Within the shown rounding, single precision's seven digits and, for a value of the function, the error
    /// of computing it in single precision.
    bool near(const ShownNumber& shown, double truth, const Allowance& error = {})
    {
        // Infinite values match only when they are exactly equal, sign included. Subtracting them
        // would give an infinite or NaN difference.
        if (std::isinf(shown.value) || std::isinf(truth))
            return shown.value == truth;
        // The factor 1 + 1e-9 lets a value lying exactly at the rounding bound pass despite binary
        // error. For example, a shown 1.5 with tolerance 0.05 against a truth of 1.54 gives a
        // difference of 0.04, under the allowed 0.05 + about 1.5e-6, so the two agree.
        const double allowed = shown.tolerance * (1 + 1e-9) + 1e-6 * std::max(std::fabs(truth), std::fabs(shown.value))
            + error.absolute + error.relative * std::fabs(truth);
        return std::fabs(shown.value - truth) <= allowed;
    }

    bool sameEnd(const ShownEnd& shown, double value, bool closed, const Allowance& error)
    {
        // An end agrees only if it is open or closed just as the truth says and its number is
        // near.
        return shown.closed == closed && near(shown.at, value, error);
    }

    // shown is taken by value so it can be sorted. It is then paired index by index with truth, so
    // the truth's intervals must already run left to right.
    bool sameSet(ShownSet shown, const IntervalSet& truth, const Allowance& error)
    {
        std::sort(shown.begin(), shown.end(),
            [](const ShownInterval& a, const ShownInterval& b) { return a.low.at.value < b.low.at.value; });
        // A different count of intervals fails before any end is compared.
        if (shown.size() != truth.size())
            return false;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!sameEnd(shown[i].low, truth[i].low, truth[i].lowClosed, error)
                || !sameEnd(shown[i].high, truth[i].high, truth[i].highClosed, error))
                return false;
        }
        return true;
    }

    bool samePieces(const ShownMonotonicity& shown, const std::vector<Interval>& truth, const IntervalSet& domain)
    {
        // "The whole domain" is right only when the truth has one piece equal to a domain made of
        // one interval.
        if (shown.wholeDomain)
            return truth.size() == 1 && domain.size() == 1 && truth.front() == domain.front();
        if (shown.pieces.size() != truth.size())
            return false;
        // The pieces are copied and ordered by the low end of their first interval. sameSet then
        // orders the intervals inside each piece.
        std::vector<ShownSet> pieces = shown.pieces;
        std::sort(pieces.begin(), pieces.end(),
            [](const ShownSet& a, const ShownSet& b) { return a.front().low.at.value < b.front().low.at.value; });
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Each true piece becomes a one-interval set. No allowance is given because the ends
            // of a piece are places, not values.
            if (!sameSet(pieces[i], IntervalSet { truth[i] }, {}))
                return false;
        }
        return true;
    }

    /// The x of each point compared as a place, its y as a value of the function.
    bool samePoints(std::vector<ShownPoint> shown, const std::vector<Point>& truth, const Allowance& error)
    {
        // The counts are compared before sorting, so a missing or extra point fails at once.
        if (shown.size() != truth.size())
            return false;
        std::sort(
            shown.begin(), shown.end(), [](const ShownPoint& a, const ShownPoint& b) { return a.x.value < b.x.value; });
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // x gets only the default allowance. y also gets the error of computing the function.
            if (!near(shown[i].x, truth[i].x) || !near(shown[i].y, truth[i].y, error))
                return false;
        }
        return true;
    }

    bool sameExtreme(const ShownExtreme& shown, const Extreme& truth, const Allowance& error)
    {
        // When the kinds match, the comparison rests on the point lists. For None and EveryPoint
        // the truth's list is empty, so the panel must list no points either.
        if (shown.kind != truth.kind)
            return false;
        std::vector<Point> points;
        // Each place where the extreme is taken is paired with the one extreme value.
        for (const double x : truth.at)
            points.push_back(Point { x, truth.value });
        return samePoints(shown.points, points, error);
    }

    // Describes the true extreme for a message: "none", "every point", or one bracketed pair of
    // place and value per x, joined by commas.
    std::string extremeText(const Extreme& e)
    {
        switch (e.kind) {
        case Extreme::Kind::None:
            return "none";
        case Extreme::Kind::EveryPoint:
            return "every point";
        case Extreme::Kind::Points:
            break;
        }
        std::string out;
        for (const double x : e.at)
            out += (out.empty() ? "[" : ", [") + describe(x) + " ; " + describe(e.value) + "]";
        return out;
    }

    std::string piecesText(const std::vector<Interval>& pieces) { return pieces.empty() ? "none" : describe(pieces); }

    std::string parityText(Parity parity)
    {
        // The name is indexed by the enum's underlying value, so this array must follow the
        // declaration order of Parity.
        constexpr const char* kNames[] { "even", "odd", "even and odd", "neither even nor odd" };
        return kNames[static_cast<int>(parity)];
    }

    /// Collects the disagreements of one panel.
    class Judge {
    public:
        // Holds both arguments by reference, so the truth and the output vector must outlive the
        // Judge.
        Judge(const Truth& truth, std::vector<std::string>& out)
            : m_truth(truth)
            , m_out(out)
        {
        }

        /// A set of places (`values` false) or of values of the function.
        void set(const char* name, const std::optional<Shown<ShownSet>>& shown, const IntervalSet& truth, bool values)
        {
            // An absent slot is skipped. Values of the function get the truth's valueError, and
            // places get no extra allowance.
            if (shown && !sameSet(shown->meaning, truth, values ? m_truth.valueError : Allowance {}))
                differ(name, shown->text, describe(truth));
        }

        void pieces(
            const char* name, const std::optional<Shown<ShownMonotonicity>>& shown, const std::vector<Interval>& truth)
        {
            if (shown && !samePieces(shown->meaning, truth, m_truth.domain))
                differ(name, shown->text, piecesText(truth));
        }

        void extreme(const char* name, const std::optional<Shown<ShownExtreme>>& shown, const Extreme& truth)
        {
            if (shown && !sameExtreme(shown->meaning, truth, m_truth.valueError))
                differ(name, shown->text, extremeText(truth));
        }

        // When the truth has a vertex, the panel must show exactly that one point. When it has
        // none, the panel must say None.
        void vertex(const std::optional<Shown<ShownExtreme>>& shown)
        {
            if (!shown)
                return;
            const std::optional<Point>& v = m_truth.vertex;
            // The size check in samePoints makes a panel listing two vertices disagree even if one
            // of them is right.
            const bool agree = v ? shown->meaning.kind == Extreme::Kind::Points
                    && samePoints(shown->meaning.points, { *v }, m_truth.valueError)
                                 : shown->meaning.kind == Extreme::Kind::None;
            if (!agree)
                differ("Vertex", shown->text, v ? "[" + describe(v->x) + " ; " + describe(v->y) + "]" : "none");
        }

        void summary(const std::optional<Shown<ShownSummary>>& shown);

    private:
        // The one format for every line: the slot's name, what the panel says in quotes, then the
        // true value.
        void differ(const std::string& name, const std::string& shown, const std::string& truth)
        {
            m_out.push_back(name + ": the panel says \"" + shown + "\", true is " + truth);
        }

        // A claim the panel leaves unsaid (nullopt) is not judged.
        void claim(const std::string& text, const char* what, const std::optional<bool>& said, bool truth)
        {
            if (said && *said != truth)
                differ(std::string("Summary (") + what + ")", text, truth ? "yes" : "no");
        }

        // Every number the panel lists must be near some true asymptote. Only when the panel
        // claims a complete list must the counts match too. For example, with a truth of {0, 2}
        // and a complete list of just 0, allTrue holds but the sizes differ, so the line lists
        // both true values.
        void asymptotes(const std::string& text, const char* what, const std::vector<ShownNumber>& said,
            const std::vector<double>& truth, bool complete, const Allowance& error)
        {
            const bool allTrue = std::all_of(said.begin(), said.end(), [&](const ShownNumber& n) {
                return std::any_of(truth.begin(), truth.end(), [&](double t) { return near(n, t, error); });
            });
            if (!allTrue || (complete && said.size() != truth.size())) {
                std::string list;
                for (const double t : truth)
                    list += (list.empty() ? "" : ", ") + describe(t);
                differ(std::string("Summary (") + what + ")", text, list.empty() ? "none" : list);
            }
        }

        const Truth& m_truth;
        std::vector<std::string>& m_out;
    };

    void Judge::summary(const std::optional<Shown<ShownSummary>>& shown)
    {
        if (!shown)
            return;
        const ShownSummary& s = shown->meaning;
        const std::string& text = shown->text;
        // An empty summary is reported, and the checks below still run on whatever fields it has.
        if (s.empty)
            differ("Summary", text, "a summary of the properties");
        claim(text, "bounded below", s.boundedBelow, m_truth.boundedBelow);
        claim(text, "bounded above", s.boundedAbove, m_truth.boundedAbove);
        claim(text, "one-to-one", s.oneToOne, m_truth.oneToOne);
        claim(text, "constant", s.constant, m_truth.constant);
        if (s.parity) {
            const Parity p = m_truth.parity;
            // Saying "even" or "odd" agrees with a truth of "even and odd", as for the zero
            // function. Saying "neither" agrees only with "neither".
            const bool agree
                = *s.parity == Parity::Neither ? p == Parity::Neither : p == *s.parity || p == Parity::EvenAndOdd;
            if (!agree)
                differ("Summary (parity)", text, parityText(p));
        }
        if (s.trend) {
            // A stated trend claims that the whole domain is a single piece that rises or falls,
            // checked like wholeDomain in samePieces.
            const std::vector<Interval>& pieces
                = *s.trend == Trend::Increasing ? m_truth.increasing : m_truth.decreasing;
            claim(text, *s.trend == Trend::Increasing ? "increasing" : "decreasing", true,
                pieces.size() == 1 && m_truth.domain.size() == 1 && pieces.front() == m_truth.domain.front());
        }
        // Each listed point must lie in the domain, and its y must be near the function's value at
        // its x.
        for (const ShownPoint& p : s.pointsOnGraph) {
            const bool onGraph
                = contains(m_truth.domain, p.x.value) && near(p.y, m_truth.valueAt(p.x.value), m_truth.valueError);
            if (!onGraph)
                differ("Summary (point of the graph)", text,
                    "[" + describe(p.x.value) + " ; " + describe(p.y.value) + "] is not on the graph");
        }
        // Vertical asymptotes are places, so they get no allowance. Horizontal ones are values of
        // the function and get valueError.
        asymptotes(
            text, "vertical asymptotes", s.verticalAsymptotes, m_truth.verticalAsymptotes, s.listsAsymptotes, {});
        asymptotes(text, "horizontal asymptotes", s.horizontalAsymptotes, m_truth.horizontalAsymptotes,
            s.listsAsymptotes, m_truth.valueError);
    }

} // namespace

std::vector<std::string> disagreements(const Truth& truth, const PanelReading& panel)
{
    // The panel's own reading problems come first, then the disagreements in slot order.
    std::vector<std::string> out = panel.problems;
    Judge judge(truth, out);
    judge.set("Df", panel.domain, truth.domain, false);
    judge.set("Df info", panel.domainInfo, truth.domain, false);
    judge.set("Hf", panel.range, truth.range, true);
    judge.set("Hf info", panel.rangeInfo, truth.range, true);
    judge.set("Hf bar", panel.bar, truth.range, true);
    judge.pieces("Increasing", panel.increasing, truth.increasing);
    judge.pieces("Decreasing", panel.decreasing, truth.decreasing);
    judge.extreme("Minimum", panel.minimum, truth.minimum);
    judge.extreme("Maximum", panel.maximum, truth.maximum);
    judge.vertex(panel.vertex);
    judge.summary(panel.summary);
    return out;
}

} // namespace plotvik::oracle
