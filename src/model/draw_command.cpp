/*
 * Turns the texts of a function window's boxes into a plan to draw, to zoom or to refuse, and
 * never changes the window itself. planDraw runs a DrawPlanner through a fixed chain of steps:
 * field checks, parameter reading, the own-domain test in CheckOwnDf, then the final scale level.
 * Each step either goes on or leaves a message and focus in the shared DrawDecision, and any box
 * text a step rewrites is queued in boxTexts for the caller to apply. planZoom reads the same
 * kinds of boxes, moves the shown level within 1..3 and resolves the domain ends through the
 * shared readEnds. The second CheckOwnDf serves the properties tab and also builds the interval
 * text, a restricted-range request and its own level.
 */
#include "model/draw_command.h"

#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "model/sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plotvik {

namespace {

    /// A domain box as the domain checks read it.
    struct EndReading {
        // Unreadable is the default kind; readEnd gives it to any text that is neither "n", "-n"
        // nor a number within single range, and only Number uses value.
        enum class Kind { Number, MinusInfinity, PlusInfinity, Unreadable };
        Kind kind = Kind::Unreadable;
        double value = 0;

        // Either infinity counts as open; Number and Unreadable are closed ends.
        bool open() const { return kind == Kind::MinusInfinity || kind == Kind::PlusInfinity; }
    };

    // The open-end words are matched before localeNumber sees the text. A number beyond float's
    // largest finite value, such as 1e39, reads as Unreadable, the same as a text that is no
    // number.
    EndReading readEnd(std::string_view text)
    {
        if (text == "n")
            return { EndReading::Kind::PlusInfinity, 0 };
        if (text == "-n")
            return { EndReading::Kind::MinusInfinity, 0 };
        const std::optional<double> value = localeNumber(text);
        // The upper end is kept in single precision; a value beyond it is no end the program can draw.
        if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
            return {};
        return { EndReading::Kind::Number, *value };
    }

    /// A parameter box by the locale reading; an empty box and a lone sign read 0.
    std::optional<double> readParameter(std::string_view text)
    {
        if (text.empty() || text == "-")
            return 0.0;
        const std::optional<double> value = localeNumber(text);
        // This is the same single-range limit as readEnd: 1e39 gives nullopt, which the callers
        // report as no number.
        if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
            return std::nullopt;
        return value;
    }

    // The shown text is formatted from the value narrowed to float, the precision in which a
    // domain's max is kept.
    DomainEnd numberEnd(double value) { return DomainEnd { value, formatSingle(static_cast<float>(value)) }; }

    /// The design ends the boxes go back to after an invalid interval.
    std::pair<std::string, std::string> designEnds(FunctionFamily family)
    {
        // The logarithm starts above 0 because its domain checks refuse an end at or below 0. The
        // root starts at 0, and the other families share -10 to 10.
        switch (family) {
        case FunctionFamily::Logarithmic:
            return { "0,001", "10" };
        case FunctionFamily::Root:
            return { "0", "10" };
        default:
            return { "-10", "10" };
        }
    }

    /// Level of the power, exponential, logarithm and root windows from the function value at the domain
    /// end: the fine scale shows about ±2, ±5 or ±10 units, so the level steps at 2 and 5.
    int fineLevel(double v)
    {
        // NaN fails both tests and lands at level 3. For example, v = -3 gives 2 and v = 7 gives
        // 3.
        const double magnitude = std::fabs(v);
        if (magnitude < 2)
            return 1;
        if (magnitude < 5)
            return 2;
        return 3;
    }

    /// Level of the quadratic window from the function value at the domain end: 10 and 100 units.
    int quadraticLevel(double y)
    {
        // For example, y = 16 gives level 2 and y = -250 gives 3; NaN also falls through to 3.
        const double magnitude = std::fabs(y);
        if (magnitude < 10)
            return 1;
        if (magnitude < 100)
            return 2;
        return 3;
    }

    /// Level of the linear-fractional window from the distance m of the asymptotes or domain ends: the
    /// canvas shows ±10, ±100 or ±1000, so 6 and 60 keep the point well inside.
    int fractionalLevel(double m)
    {
        // The comparisons are negated so that NaN is caught. NaN fails m < 60 and goes to level 1,
        // while infinity goes to 3. For example, m = 6 gives 2, m = 59.9 gives 2 and m = 60 gives
        // 3.
        if (!(m < 60))
            return std::isnan(m) ? 1 : 3;
        if (!(m < 6))
            return 2;
        return 1;
    }

    /// The end of larger magnitude; `preferMin` decides a tie.
    double largerEnd(const DomainState& d, bool preferMin)
    {
        // Ends are compared by magnitude, so -8 and 5 give -8 whichever way the tie rule points.
        // For -3 and 3, preferMin returns -3 and otherwise returns 3.
        const double min = d.min.value;
        const double max = d.max;
        if (preferMin)
            return std::fabs(max) > std::fabs(min) ? max : min;
        return std::fabs(min) > std::fabs(max) ? min : max;
    }

    // Gives the follow-up after a draw for each family. A value outside the listed enumerators
    // gets a default-constructed AfterDrawing.
    AfterDrawing afterDraw(FunctionFamily family)
    {
        switch (family) {
        case FunctionFamily::Linear:
        case FunctionFamily::LinearFractional:
            return { TitleUpdate::FollowsEquationLine, false, true };
        case FunctionFamily::Quadratic:
        case FunctionFamily::Power:
        case FunctionFamily::Exponential:
            return { TitleUpdate::UpdateWindowTitle, true, true };
        case FunctionFamily::Logarithmic:
            return { TitleUpdate::ObjNameLogarithm, true, true };
        case FunctionFamily::Root:
            return { TitleUpdate::UpdateWindowTitle, false, true };
        }
        return {};
    }

    // Uses the same table as afterDraw, except that Root sets its second member to true here and a
    // quadratic with a = 0 gets the default value.
    AfterDrawing afterZoom(FunctionFamily family, float a)
    {
        switch (family) {
        case FunctionFamily::Linear:
        case FunctionFamily::LinearFractional:
            return { TitleUpdate::FollowsEquationLine, false, true };
        case FunctionFamily::Quadratic:
            // a = 0 draws nothing but the plot's own message: the title and the equation line stay.
            if (a == 0)
                return {};
            return { TitleUpdate::UpdateWindowTitle, true, true };
        case FunctionFamily::Power:
        case FunctionFamily::Exponential:
        case FunctionFamily::Root:
            return { TitleUpdate::UpdateWindowTitle, true, true };
        case FunctionFamily::Logarithmic:
            return { TitleUpdate::ObjNameLogarithm, true, true };
        }
        return {};
    }

    // The linear, quadratic and linear-fractional windows read b from the second box; the other
    // families never look at it.
    bool usesB(FunctionFamily f)
    {
        return f == FunctionFamily::Linear || f == FunctionFamily::Quadratic || f == FunctionFamily::LinearFractional;
    }
    // Only the quadratic and linear-fractional windows read c from the third box.
    bool usesC(FunctionFamily f) { return f == FunctionFamily::Quadratic || f == FunctionFamily::LinearFractional; }

    /// Reads the two ends of a ticked domain and resolves open ends, shared by the domain check and the zoom.
    struct EndsRead {
        // Set together with focus when an end is refused; the fields below are then still at their
        // defaults and carry no meaning.
        std::optional<Message> refusal;
        std::optional<WindowBox> focus;
        // Holds either the typed value with its own text, or, when the end is open, the range's
        // minimum with formatted text.
        DomainEnd min;
        // Holds the typed maximum narrowed to float, or the range's maximum when the upper end is
        // open.
        float max = 0;
        // These two flags tell which end was given as an infinity; at most one of them is set once
        // open ends are allowed.
        bool openBelow = false;
        bool openAbove = false;
    };

    // The checks run in a fixed order, so the first failing box gets the focus: an unreadable min,
    // then an unreadable max, then the open-end rules. For example, "-n" and "5" with the range
    // -100..100 give min -100 with openBelow set and max 5.
    EndsRead readEnds(bool openEndsAllowed, std::optional<DefaultDomain> range, const std::string& minText,
        const std::string& maxText, WindowBox minBox, WindowBox maxBox)
    {
        EndsRead out;
        const EndReading low = readEnd(minText);
        const EndReading high = readEnd(maxText);
        // Returns the partly filled out by copy; min and max still hold their defaults at this
        // point.
        auto refuse = [&](Message message, WindowBox box) {
            out.refusal = std::move(message);
            out.focus = box;
            return out;
        };
        if (low.kind == EndReading::Kind::Unreadable)
            return refuse(numberFieldMessage(kNotANumberLine, minText), minBox);
        if (high.kind == EndReading::Kind::Unreadable)
            return refuse(numberFieldMessage(kNotANumberLine, maxText), maxBox);
        if (!openEndsAllowed) {
            if (low.open())
                return refuse(openEndNotAllowedMessage(), minBox);
            if (high.open())
                return refuse(openEndNotAllowedMessage(), maxBox);
        } else {
            if (low.kind == EndReading::Kind::PlusInfinity)
                return refuse(wrongOpenEndMessage(true), minBox);
            if (high.kind == EndReading::Kind::MinusInfinity)
                return refuse(wrongOpenEndMessage(false), maxBox);
            if (low.open() && high.open())
                return refuse(bothEndsOpenMessage(), minBox);
        }
        // An open end takes the range of the level; a level without one takes the nearest level's.
        const DefaultDomain ends = range.value_or(DefaultDomain { -10, 10 });
        out.openBelow = low.open();
        out.openAbove = high.open();
        // Adding 0.0 turns a typed -0 into +0, while the box's own text is kept as the shown text.
        out.min = out.openBelow ? numberEnd(ends.min) : DomainEnd { low.value + 0.0, minText };
        // readEnd has already ruled out values beyond float range, so this narrowing cannot
        // overflow.
        out.max = out.openAbove ? ends.max : static_cast<float>(high.value);
        return out;
    }

    // Fine-scale families have levels 1..3 and the others 1..4, and a level outside is clamped.
    // For example, level 5 of a family off the fine scale asks for level 4's range.
    std::optional<DefaultDomain> defaultDomainNearest(FunctionFamily family, int level)
    {
        const int highest = usesFineScale(family) ? 3 : 4;
        return defaultDomain(family, std::clamp(level, 1, highest));
    }

    /// The draw command, step by step; every step either goes on or leaves a refusal in `m_decision`.
    class DrawPlanner {
    public:
        // Keeps a reference to input, so the planner must not outlive it. The six texts are copied
        // so that later steps read any text rewritten by setText.
        explicit DrawPlanner(const DrawInput& input)
            : m_in(input)
            , m_family(input.family)
        {
            m_texts[index(WindowBox::Text1)] = input.text1;
            m_texts[index(WindowBox::Text2)] = input.text2;
            m_texts[index(WindowBox::Text3)] = input.text3;
            m_texts[index(WindowBox::Text4)] = input.text4;
            m_texts[index(WindowBox::DfMin)] = input.domainMinText;
            m_texts[index(WindowBox::DfMax)] = input.domainMaxText;
        }

        DrawDecision run()
        {
            // With the first three boxes all empty, the untouched default decision goes back with
            // no message.
            if (m_in.text1.empty() && m_in.text2.empty() && m_in.text3.empty())
                return m_decision;
            // The order matters: each step relies on the boxes and parameters the earlier steps
            // checked and read, and the first refusal skips the rest.
            if (!checkFields() || !readParameters() || !domainStep() || !afterDomainCheck())
                return refusal();
            m_decision.action = DrawAction::Draw;
            m_decision.params = m_params;
            m_decision.scaleLevel = m_level;
            m_decision.domain = m_domain;
            m_decision.unitsAcross = unitsAcross(m_family);
            m_decision.after = afterDraw(m_family);
            m_decision.menus = graphMenuAfterDraw(m_level);
            return m_decision;
        }

    private:
        // Maps each box to its slot in m_texts. Any box not listed, DfMax included, falls into
        // slot 5.
        static std::size_t index(WindowBox box)
        {
            switch (box) {
            case WindowBox::Text1:
                return 0;
            case WindowBox::Text2:
                return 1;
            case WindowBox::Text3:
                return 2;
            case WindowBox::Text4:
                return 3;
            case WindowBox::DfMin:
                return 4;
            default:
                return 5;
            }
        }

        const std::string& text(WindowBox box) const { return m_texts[index(box)]; }

        // Updates the local copy and queues the same text for the window. Later steps then read
        // the rewritten value, and the caller can apply it to the box.
        void setText(WindowBox box, std::string value)
        {
            m_texts[index(box)] = value;
            m_decision.boxTexts.push_back(BoxText { box, std::move(value) });
        }

        // Always returns false, so a step can end with return refuse(...). The message and focus
        // stay in m_decision until refusal() marks the action.
        bool refuse(Message message, std::optional<WindowBox> focus)
        {
            m_decision.message = std::move(message);
            m_decision.focus = focus;
            return false;
        }

        DrawDecision refusal()
        {
            m_decision.action = DrawAction::Refuse;
            return m_decision;
        }

        // The field check may normalise the text. The new text is queued only when it differs, so
        // unchanged boxes add nothing to boxTexts. The box gets the focus only when the check asks
        // for it.
        bool check(WindowBox box, NumberKind kind)
        {
            NumberFieldCheck result = CheckNumberField(text(box), kind);
            if (result.text != text(box))
                setText(box, result.text);
            if (!result.ok)
                return refuse(std::move(*result.message), result.focusBox ? std::optional(box) : std::nullopt);
            return true;
        }

        // The order decides which box is reported when both are wrong; only the quadratic window
        // checks the maximum first.
        bool checkDomainBoxes(bool maxFirst)
        {
            if (maxFirst)
                return check(WindowBox::DfMax, NumberKind::Decimal) && check(WindowBox::DfMin, NumberKind::Decimal);
            return check(WindowBox::DfMin, NumberKind::Decimal) && check(WindowBox::DfMax, NumberKind::Decimal);
        }

        // Unreadable text records a no-number refusal focused on the box and still returns
        // nullopt, which the caller must turn into false.
        std::optional<double> value(WindowBox box)
        {
            const std::optional<double> v = readParameter(text(box));
            if (!v)
                refuse(numberFieldMessage(kNotANumberLine, text(box)), box);
            return v;
        }

        // Refuses with the too-large line and no focus.
        bool tooLarge(WindowBox box) { return refuse(numberFieldMessage(kTooLargeLine, text(box)), std::nullopt); }

        /// The first parameter of the power and root windows: an index beyond ±10 draws nothing sensible.
        bool checkIndex()
        {
            // For example, 10 passes and -11 is refused as too large.
            const std::optional<double> n = value(WindowBox::Text1);
            if (!n)
                return false;
            if (std::fabs(*n) > 10)
                return tooLarge(WindowBox::Text1);
            return true;
        }

        /// The exponential and logarithm bases, refused before the domain boxes are looked at.
        bool checkBase()
        {
            const std::optional<double> a = value(WindowBox::Text1);
            if (!a)
                return false;
            // Only a is filled in; the other parameters keep their defaults for the family rule.
            FunctionParams p;
            p.a = static_cast<float>(*a);
            if (std::optional<Message> message = checkFamilyParameters(m_family, p))
                return refuse(std::move(*message), std::nullopt);
            return true;
        }

        bool checkFields()
        {
            using enum WindowBox;
            // Each family checks its boxes in window order and then its own rules. Only the
            // quadratic window skips the domain boxes when the domain is unticked.
            switch (m_family) {
            case FunctionFamily::Linear:
                return check(Text1, NumberKind::Whole) && check(Text2, NumberKind::Whole) && checkDomainBoxes(false);
            case FunctionFamily::Quadratic:
                return check(Text1, NumberKind::Whole) && check(Text2, NumberKind::Whole)
                    && check(Text3, NumberKind::Whole) && (!m_in.domainTicked || checkDomainBoxes(true));
            case FunctionFamily::Power:
                return check(Text1, NumberKind::Whole) && checkIndex() && checkDomainBoxes(false) && checkZeroEnds();
            case FunctionFamily::Exponential:
            case FunctionFamily::Logarithmic:
                return check(Text1, NumberKind::Decimal) && checkBase() && checkDomainBoxes(false);
            case FunctionFamily::Root:
                return check(Text1, NumberKind::Whole) && checkIndex() && checkDomainBoxes(false);
            case FunctionFamily::LinearFractional:
                return check(Text1, NumberKind::Whole) && check(Text2, NumberKind::Whole)
                    && check(Text3, NumberKind::Whole) && check(Text4, NumberKind::Whole) && checkDomainBoxes(false);
            }
            return false;
        }

        /// A negative power has no value at 0, so 0 cannot be an end of its domain.
        bool checkZeroEnds()
        {
            // Only a ticked domain with a negative exponent is tested. For example, n = -2 with
            // the ends 0 and 5 refuses the minimum; a typed -0 compares equal to 0 and is refused
            // too.
            if (!m_in.domainTicked)
                return true;
            const std::optional<double> n = readParameter(text(WindowBox::Text1));
            if (!n || !(*n < 0))
                return true;
            const EndReading low = readEnd(text(WindowBox::DfMin));
            const EndReading high = readEnd(text(WindowBox::DfMax));
            if (low.kind == EndReading::Kind::Number && low.value == 0)
                return refuse(powerZeroEndMessage(true), std::nullopt);
            if (high.kind == EndReading::Kind::Number && high.value == 0)
                return refuse(powerZeroEndMessage(false), std::nullopt);
            return true;
        }

        // Reads the box and narrows it to int16. A readable value outside that range is reported
        // as too large, with no focus.
        std::optional<std::int16_t> whole(WindowBox box)
        {
            const std::optional<double> v = value(box);
            if (!v)
                return std::nullopt;
            const std::optional<std::int16_t> w = toWholeParameter(*v);
            if (!w)
                tooLarge(box);
            return w;
        }

        // a stays a float and d is read as a plain value, while b and c must fit int16. d is
        // copied to the decision before the later checks run.
        bool readParameters()
        {
            const std::optional<double> a = value(WindowBox::Text1);
            if (!a)
                return false;
            m_params.a = static_cast<float>(*a);
            if (m_family == FunctionFamily::LinearFractional) {
                const std::optional<double> d = value(WindowBox::Text4);
                if (!d)
                    return false;
                m_params.d = static_cast<float>(*d);
                m_decision.paramD = m_params.d;
            }
            if (usesB(m_family)) {
                const std::optional<std::int16_t> b = whole(WindowBox::Text2);
                if (!b)
                    return false;
                m_params.b = *b;
            }
            if (usesC(m_family)) {
                const std::optional<std::int16_t> c = whole(WindowBox::Text3);
                if (!c)
                    return false;
                m_params.c = *c;
            }
            // These two families need all their parameters for the rule. The exponential and
            // logarithm bases were already checked in checkBase.
            if (m_family == FunctionFamily::Quadratic || m_family == FunctionFamily::LinearFractional) {
                if (std::optional<Message> message = checkFamilyParameters(m_family, m_params))
                    return refuse(std::move(*message), std::nullopt);
            }
            return true;
        }

        // Gives a provisional level that lets CheckOwnDf pick its default range. afterDomainCheck
        // replaces it for a domain that stays ticked.
        int levelBeforeDomainCheck() const
        {
            switch (m_family) {
            case FunctionFamily::Linear:
                return digitCount(m_params.b);
            case FunctionFamily::Quadratic: {
                // With both ends numbers, the level follows the digits of the greater end by
                // value. For example, the ends 5 and 120 give 3, while -500 and 3 use 3 and give
                // 1.
                if (m_in.domainTicked) {
                    const EndReading low = readEnd(text(WindowBox::DfMin));
                    const EndReading high = readEnd(text(WindowBox::DfMax));
                    // Ends that are no numbers are refused by the domain check right after.
                    if (low.kind == EndReading::Kind::Number && high.kind == EndReading::Kind::Number)
                        return digitCount(std::max(low.value, high.value));
                }
                return digitCount(m_params.b);
            }
            case FunctionFamily::LinearFractional: {
                const double c = m_params.c;
                // A ticked domain uses the incoming DomainState, not the box texts. Otherwise m is
                // the larger magnitude of -d/c and -a/c; for example, a = 2, c = 1 and d = -30
                // give m = 30 and level 2.
                const double m = m_in.domainTicked
                    ? std::max(std::fabs(m_in.domain.min.value), std::fabs(static_cast<double>(m_in.domain.max)))
                    : std::max(std::fabs(-m_params.d / c), std::fabs(-m_params.a / c));
                return fractionalLevel(m);
            }
            default:
                return 1;
            }
        }

        // Reset texts are applied even when the domain is refused, so the boxes show them. An
        // accepted check may still carry a message, which rides on the decision while drawing goes
        // on. An untick makes the later steps treat the domain as unrestricted.
        bool domainStep()
        {
            m_level = levelBeforeDomainCheck();
            DomainCheckInput check;
            check.family = m_family;
            check.scaleLevel = m_level;
            check.params = m_params;
            check.domainTicked = m_in.domainTicked;
            check.domainMinText = text(WindowBox::DfMin);
            check.domainMaxText = text(WindowBox::DfMax);
            check.domain = m_in.domain;
            DomainCheckResult result = CheckOwnDf(check);
            for (BoxText& reset : result.boxTexts)
                setText(reset.box, std::move(reset.text));
            if (!result.accepted)
                return refuse(std::move(*result.message), result.focus);
            m_decision.message = std::move(result.message);
            m_decision.untickDomain = result.untickDomain;
            m_ticked = m_in.domainTicked && !result.untickDomain;
            m_domain = result.domain;
            return true;
        }

        // Checks the resolved ends with no focus; for example, a maximum of 12 is refused and 10
        // passes.
        bool checkFineDomainSize()
        {
            if (std::fabs(m_domain.min.value) > 10)
                return tooLarge(WindowBox::DfMin);
            if (std::fabs(m_domain.max) > 10)
                return tooLarge(WindowBox::DfMax);
            return true;
        }

        // Replaces the provisional level only while the domain stays ticked; an unticked domain
        // keeps the level from levelBeforeDomainCheck.
        bool afterDomainCheck()
        {
            const double a = m_params.a;
            const double b = m_params.b;
            switch (m_family) {
            case FunctionFamily::Quadratic:
                if (m_ticked) {
                    // For example, a = 1, b = 0 and c = 0 on -3 to 4 give x = 4, y = 16 and level
                    // 2.
                    const double x = largerEnd(m_domain, false);
                    m_level = quadraticLevel(a * x * x + b * x + m_params.c);
                }
                break;
            case FunctionFamily::Linear:
                // For example, a = 2 and b = 5 on -10 to 30 give 65 and level 2.
                if (m_ticked)
                    m_level = digitCount(a * largerEnd(m_domain, false) + b);
                break;
            case FunctionFamily::Power:
            case FunctionFamily::Exponential:
                if (m_ticked) {
                    if (!checkFineDomainSize())
                        return false;
                    // A tie goes to the minimum: the power a = 2 on -3 to 3 takes x = -3, giving v
                    // = 9 and level 3. An infinite or NaN value also takes level 3.
                    const double x = largerEnd(m_domain, true);
                    const double v = m_family == FunctionFamily::Power ? std::pow(x, a) : std::pow(a, x);
                    m_level = std::isfinite(v) ? fineLevel(v) : 3;
                }
                break;
            case FunctionFamily::Logarithmic:
                if (m_ticked) {
                    // Only the DfMin box is reset here; the untick travels together with the
                    // refusal.
                    if (m_domain.min.value <= 0 || m_domain.max <= 0) {
                        // Back to the window's design minimum and an unrestricted graph.
                        setText(WindowBox::DfMin, "0,001");
                        m_decision.untickDomain = true;
                        return refuse(logarithmDomainMessage(m_domain.min.value <= 0), std::nullopt);
                    }
                    if (!checkFineDomainSize())
                        return false;
                    // The logarithm and root levels follow the maximum end alone.
                    m_level = fineLevel(m_domain.max);
                }
                break;
            case FunctionFamily::Root:
                if (m_ticked) {
                    if (!checkFineDomainSize())
                        return false;
                    m_level = fineLevel(m_domain.max);
                }
                break;
            case FunctionFamily::LinearFractional:
                if (m_ticked) {
                    // The level comes from the linear part a·x + b at the larger end, and the pole
                    // test can still refuse afterwards.
                    m_level = digitCount(a * largerEnd(m_domain, false) + b);
                    if (!grantedDf())
                        return false;
                }
                break;
            }
            // Follows the tick after any untick from CheckOwnDf, so an unticked domain is drawn
            // unrestricted.
            m_domain.ownDomainActive = m_ticked;
            return true;
        }

        /// `GrantedDf`: an end on the pole cannot be drawn; the restriction goes back to the design ends.
        bool grantedDf()
        {
            std::optional<Message> refusal = GrantedDf(m_params, m_domain.min.value, m_domain.max);
            if (!refusal)
                return true;
            // Both boxes go back to -10 and 10, and the domain is unticked along with the refusal.
            setText(WindowBox::DfMin, "-10");
            setText(WindowBox::DfMax, "10");
            m_decision.untickDomain = true;
            return refuse(std::move(*refusal), std::nullopt);
        }

        // This is a reference to planDraw's argument.
        const DrawInput& m_in;
        FunctionFamily m_family;
        // The slots follow index(); after construction they change only through setText.
        std::array<std::string, 6> m_texts;
        // This decision is built up across the steps, and run() returns it whether drawing goes
        // ahead or not.
        DrawDecision m_decision;
        FunctionParams m_params;
        // Stays provisional until afterDomainCheck, and is copied to scaleLevel on a draw.
        int m_level = 1;
        // Holds the tick left after CheckOwnDf's possible untick.
        bool m_ticked = false;
        // Holds the domain CheckOwnDf accepted, with ownDomainActive set by afterDomainCheck.
        DomainState m_domain;
    };

    // Keeps the first refusal. A later unreadable box still returns nullopt but leaves the earlier
    // message and focus in place.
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

} // namespace

// A fine-scale family shows 4 units across, and any other family shows 20.
int unitsAcross(FunctionFamily family) { return usesFineScale(family) ? 4 : 20; }

// The second and third flags turn off at levels 1 and 3, the same bounds planZoom uses for its
// minus and plus flags.
GraphMenuState graphMenuAfterDraw(int shownScaleLevel)
{
    return GraphMenuState { true, shownScaleLevel != 1, shownScaleLevel != 3, true };
}

// The temporary planner lives until the end of the full expression, so its reference to input
// stays valid throughout run().
DrawDecision planDraw(const DrawInput& input) { return DrawPlanner(input).run(); }

// Checks a ticked draw-tab domain and resolves it to a DomainState. Box texts it rewrites come
// back in boxTexts for the caller to apply.
DomainCheckResult CheckOwnDf(const DomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    DomainCheckResult result;
    result.domain = input.domain;

    // Turns the domain off and, when the level has a default range, moves the ends to it; a level
    // without one keeps the incoming ends.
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

    // These are local copies, so the lone-sign rewrite does not touch the input.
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

    // Only the linear window accepts open ends in this check.
    EndsRead ends = readEnds(family == FunctionFamily::Linear, defaultDomainNearest(family, input.scaleLevel), minText,
        maxText, WindowBox::DfMin, WindowBox::DfMax);
    // A refusal returns the incoming domain but keeps any lone-sign rewrite already queued in
    // boxTexts.
    auto refuse = [&](Message message, std::optional<WindowBox> focus) {
        result.accepted = false;
        result.message = std::move(message);
        result.focus = focus;
        result.domain = input.domain;
        return result;
    };
    if (ends.refusal)
        return refuse(std::move(*ends.refusal), ends.focus);
    // For example, a minimum of -1 is refused with the focus on DfMin, before the interval test
    // runs.
    if (family == FunctionFamily::Root && ends.min.value < 0)
        return refuse(rootDomainMessage(), WindowBox::DfMin);

    // An invalid interval is not a refusal. The message goes out with the design ends in both
    // boxes, the tick removed and an unrestricted domain.
    if (!isValidInterval(family, ends.min.value, ends.max)) {
        result.message = invalidIntervalMessage();
        auto [designMin, designMax] = designEnds(family);
        result.boxTexts.push_back({ WindowBox::DfMin, std::move(designMin) });
        result.boxTexts.push_back({ WindowBox::DfMax, std::move(designMax) });
        result.untickDomain = true;
        return unrestricted();
    }
    // When accepted, the resolved ends and open flags replace the incoming domain, together with
    // any lone-sign texts queued above.
    result.domain.ownDomainActive = true;
    result.domain.min = std::move(ends.min);
    result.domain.max = ends.max;
    result.domain.openBelow = ends.openBelow;
    result.domain.openAbove = ends.openAbove;
    return result;
}

// Works like the draw-tab check, but a bad interval or a non-positive logarithm end resets the tab
// instead. An accepted domain also yields the interval text, a quadratic range request and a level
// of its own.
PropertiesDomainCheckResult CheckOwnDf(const PropertiesDomainCheckInput& input)
{
    const FunctionFamily family = input.family;
    PropertiesDomainCheckResult result;
    result.domain = input.domain;
    result.scaleLevel = input.scaleLevel;

    // Besides the domain, clears the interval text and the range request; the scale level stays as
    // it came in.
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
    // Builds a fresh result so that no partly set field survives, while carrying over the
    // lone-sign rewrites already queued.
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

    // Queues the design minimum and, when given, the design maximum, unticks both the properties
    // and the parameters, and returns an unrestricted domain with the message.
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
    // Only the minimum box goes back to its design text here.
    if (family == FunctionFamily::Logarithmic && (ends.min.value <= 0 || ends.max <= 0))
        return reset(logarithmDomainMessage(ends.min.value <= 0), "0,001", std::nullopt);

    // A tie goes to the maximum: -4 and 4 take 4.
    const double larger = std::fabs(ends.min.value) > std::fabs(ends.max) ? ends.min.value : ends.max;
    std::string info;
    // The quadratic text rounds the minimum to a whole number and shows the maximum as typed. The
    // other families show the stored minimum text and the maximum formatted from float, with -oo
    // or oo for an open end.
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
        // The request is made only when all three texts give whole parameters; otherwise
        // restrictedRange stays empty.
        const std::optional<std::int16_t> a = toWholeParameter(sweepValue(input.textA));
        const std::optional<std::int16_t> b = toWholeParameter(sweepValue(input.textB));
        const std::optional<std::int16_t> c = toWholeParameter(sweepValue(input.textC));
        if (a && b && c)
            result.restrictedRange = RestrictedRangeRequest { *a, *b, *c, minText, maxText };
    }
    if (usesFineScale(family)) {
        // The length of the end's text stands for its size; the fine scale has three levels.
        const std::string text = formatSingle(static_cast<float>(std::fabs(larger)));
        // A one-character text gives level 1, and any text of three or more characters gives 3.
        result.scaleLevel = std::clamp(static_cast<int>(text.size()), 1, 3);
    } else {
        // For example, larger = -250 gives level 3.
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

// Refuses a domain with an end on the pole x = -d/c, compared in single precision, and sees no
// pole when c = 0. For example, d = 4 and c = 2 put the pole at -2, so a minimum of -2 is refused;
// the minimum is tested before the maximum.
std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max)
{
    if (params.c == 0)
        return std::nullopt;
    const float pole = -(params.d / static_cast<float>(params.c));
    // An end beyond the single range cannot be the pole (and must not be narrowed to single).
    const bool minFits = std::fabs(min) <= std::numeric_limits<float>::max();
    // The test is exact equality in float, so an end that differs from the pole only beyond float
    // precision counts as on it.
    if (minFits && static_cast<float>(min) == pole)
        return poleEndMessage(true);
    if (max == pole)
        return poleEndMessage(false);
    return std::nullopt;
}

// Public access to the file-local follow-up table for a draw.
AfterDrawing afterDrawing(FunctionFamily family) { return afterDraw(family); }

// Public access to the file-local table of design ends.
std::pair<std::string, std::string> designDomainEnds(FunctionFamily family) { return designEnds(family); }

std::optional<DefaultDomain> zoomDomain(FunctionFamily family, int level)
{
    static constexpr std::array<float, 3> kStandard { 10, 100, 1000 };
    static constexpr std::array<float, 3> kFine { 2, 5, 10 };
    if (level < 1 || level > 3)
        return std::nullopt;
    const float end = (usesFineScale(family) ? kFine : kStandard)[static_cast<std::size_t>(level - 1)];
    return DefaultDomain { -end, end };
}

// A refused plan echoes the current level, parameters and domain, so the caller can leave the
// window as it is.
ZoomPlan planZoom(const ZoomInput& input)
{
    const FunctionFamily family = input.family;
    const bool openEnds = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional;
    ZoomPlan plan;
    plan.unitsAcross = unitsAcross(family);
    if (input.multiFunctionMode) {
        // The list windows of these two families redraw the single function at the level it has.
        if (!openEnds)
            return plan;
        // Redraws with the current parameters, domain and level; any other family in this mode
        // gets the default plan and no draw.
        plan.action = ZoomAction::Draw;
        plan.shownScaleLevel = input.shownScaleLevel;
        plan.params = input.current;
        plan.domain = input.domain;
        plan.after = afterZoom(family, input.current.a);
        return plan;
    }

    // Everything is read before anything changes, so a refusal leaves the window as it was.
    const WindowBox boxA = input.propertiesTab ? WindowBox::Text5 : WindowBox::Text1;
    const WindowBox boxB = input.propertiesTab ? WindowBox::Text6 : WindowBox::Text2;
    const WindowBox boxC = input.propertiesTab ? WindowBox::Text7 : WindowBox::Text3;
    const WindowBox boxMin = input.propertiesTab ? WindowBox::DfMinP : WindowBox::DfMin;
    const WindowBox boxMax = input.propertiesTab ? WindowBox::DfMaxP : WindowBox::DfMax;
    std::optional<Message> refusal;
    std::optional<WindowBox> focus;
    const std::optional<double> a = zoomParameter(input.textA, boxA, refusal, focus);
    // Families without b or c take 0 without reading their boxes, and zoomParameter keeps only the
    // first unreadable box.
    const std::optional<double> b = usesB(family) ? zoomParameter(input.textB, boxB, refusal, focus) : 0.0;
    const std::optional<double> c = usesC(family) ? zoomParameter(input.textC, boxC, refusal, focus) : 0.0;
    // An unreadable b or c leaves its whole value empty, but the no-number refusal set earlier
    // wins over too-large.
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

    // The ticked option moves one step in the zoom's direction and is ticked only within 0..2. For
    // example, option 1 zoomed out gives 0, and zooming in from option 2 ticks nothing.
    const int k = input.tickedScaleOption;
    const int next = input.style == ZoomStyle::In ? k + 1 : k - 1;
    std::optional<int> tick;
    if (next >= 0 && next <= 2)
        tick = next;
    // A level above 3 comes from a wide linear drawing; the zoom works within levels 1..3.
    int level = std::clamp(input.shownScaleLevel, 1, 3);
    if (tick == 0)
        level = 1; // the click of option 0 resets the shown level
    // The level then steps within 1..3: level 2 zoomed in becomes 3, level 3 stays 3, and level 1
    // zoomed out stays 1. An option-0 reset to 1 is not lowered any further.
    if (input.style == ZoomStyle::In && level <= 2)
        ++level;
    if (input.style == ZoomStyle::Out && level > 1)
        --level;

    // level is always within 1..3 here, so zoomDomain has a value.
    const DefaultDomain range = *zoomDomain(family, level);
    // The zoom range replaces the ends unless a ticked domain supplies its own, and open ends then
    // take the new range.
    DomainState domain = input.domain;
    domain.min = numberEnd(range.min);
    domain.max = range.max;
    // Domain ends are read only when the parameters passed, so a domain message cannot hide a
    // parameter refusal.
    if (!refusal && input.domainTicked) {
        EndsRead ends = readEnds(openEnds, range, input.domainMinText, input.domainMaxText, boxMin, boxMax);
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
        plan.action = ZoomAction::Refuse;
        plan.message = std::move(refusal);
        plan.focus = focus;
        plan.shownScaleLevel = input.shownScaleLevel;
        plan.params = input.current;
        plan.domain = input.domain;
        return plan;
    }

    // The minus and plus flags follow the new level with the same bounds as graphMenuAfterDraw.
    plan.action = ZoomAction::Draw;
    plan.tickScaleOption = tick;
    plan.shownScaleLevel = level;
    plan.updateMenus = true;
    plan.minusEnabled = level > 1;
    plan.plusEnabled = level < 3;
    plan.params.a = static_cast<float>(*a);
    plan.params.b = *wholeB;
    plan.params.c = *wholeC;
    // d has no box in the zoom input, so a linear-fractional window keeps its current value.
    plan.params.d = family == FunctionFamily::LinearFractional ? input.current.d : 0.0f;
    plan.domain = std::move(domain);
    // Uses the freshly read a rather than input.current.a.
    plan.after = afterZoom(family, plan.params.a);
    return plan;
}

// Counts the digits of the integer part and treats a non-finite value as 1. For example, 0.9 gives
// 1, -123.7 gives 3 and 1000 gives 4.
int digitCount(double value)
{
    if (!std::isfinite(value))
        return 1;
    double magnitude = std::fabs(std::trunc(value));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude = std::trunc(magnitude / 10);
        ++digits;
    }
    return digits;
}

// Takes the level from the widest whole parameter. Widening to int first lets abs take -32768. For
// example, 3, -250 and 7 give 250 and level 3.
int CheckScale(std::int16_t a, std::int16_t b, std::int16_t c)
{
    const int m = std::max({ std::abs(int { a }), std::abs(int { b }), std::abs(int { c }) });
    return digitCount(m);
}

// Gives the linear-fractional level for callers outside the planner. It uses the own domain's
// larger end when that domain is active, and otherwise the quotients -d/c and -a/c as
// levelBeforeDomainCheck does; b plays no part.
int CheckScale(float a, float b, float c, float d, const DomainState& domain)
{
    (void)b;
    if (domain.ownDomainActive)
        return fractionalLevel(std::max(std::fabs(domain.min.value), std::fabs(static_cast<double>(domain.max))));
    // With c = 0 there are no quotients to take, so the level is 1.
    if (c == 0)
        return 1;
    return fractionalLevel(std::max(std::fabs(-d / static_cast<double>(c)), std::fabs(-a / static_cast<double>(c))));
}

} // namespace plotvik
