/*
 * Plans the draw command of a function window as a chain of steps, each of which either continues
 * or leaves a refusal and stops the chain. The steps are field checks, parameter reading, the
 * parameters-tab domain check, family-specific level and domain rules, and a check that the values
 * panel can show the result. Box texts corrected along the way go into a local copy of the six
 * boxes, so later steps read the corrected text, and are also recorded in the outcome. The scale
 * level is first estimated for planDomainCheck and may be replaced after it. The free functions
 * compute levels and the graph menu state.
 */
#include "commands/draw_command.h"

#include "analysis/properties.h"
#include "commands/command_support.h"
#include "commands/domain_check_command.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plotvik {

using namespace detail;

namespace {

    /// Level of the power, exponential, logarithm and root windows from the function value at the domain
    /// end: the fine scale shows about ±2, ±5 or ±10 units, so the level steps at 2 and 5.
    int fineLevel(double v)
    {
        const double magnitude = std::fabs(v);
        // Example: 1.9 gives 1, 2 and 4.99 give 2, and 5 gives 3. A NaN fails both comparisons and
        // gives 3.
        if (magnitude < 2)
            return 1;
        if (magnitude < 5)
            return 2;
        return 3;
    }

    /// Level of the quadratic window from the function value at the domain end: 10 and 100 units.
    int quadraticLevel(double y)
    {
        const double magnitude = std::fabs(y);
        // Example: 9.5 gives 1, 10 and 99 give 2, and 100 gives 3. A NaN gives 3.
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
        // `!(m < 60)` is also true for NaN, which the isnan test sends to level 1; an infinite m
        // gives 3. Example: 5.9 gives 1, 6 gives 2, and 60 gives 3.
        if (!(m < 60))
            return std::isnan(m) ? 1 : 3;
        if (!(m < 6))
            return 2;
        return 1;
    }

    /// The draw command, step by step; every step either goes on or leaves a refusal in the plan.
    class DrawPlanner {
    public:
        // Only a reference to the input is kept, so the input must outlive the planner; planDraw
        // uses a temporary planner within the call.
        explicit DrawPlanner(const DrawInput& input)
            : m_in(input)
            , m_family(input.family)
        {
            m_texts[index(WindowBox::ParameterA)] = input.textA;
            m_texts[index(WindowBox::ParameterB)] = input.textB;
            m_texts[index(WindowBox::ParameterC)] = input.textC;
            m_texts[index(WindowBox::ParameterD)] = input.textD;
            m_texts[index(WindowBox::DomainMin)] = input.domain.minText;
            m_texts[index(WindowBox::DomainMax)] = input.domain.maxText;
        }

        DrawPlan run()
        {
            // With a, b and c all empty, the plan is refused with no message and no focus, and the
            // d and domain boxes are never read.
            if (m_in.textA.empty() && m_in.textB.empty() && m_in.textC.empty()) {
                m_plan.outcome.accepted = false;
                return m_plan;
            }
            // The && chain fixes the order. readParameters needs texts the checks have corrected,
            // domainStep needs m_params for its first level, afterDomainCheck needs the checked
            // domain, and valuesShowable needs the final domain and its ownDomainActive flag.
            const bool drawn
                = checkFields() && readParameters() && domainStep() && afterDomainCheck() && valuesShowable();
            // The untick is set even for a refused plan. After the logarithm or pole refusal it is
            // ByClick, so the tick box's click brings back an unrestricted graph. When the plan
            // draws it is Quietly, because this plan already draws without the restriction.
            if (m_untick)
                m_plan.outcome.untickParametersDomain = drawn ? Untick::Quietly : Untick::ByClick;
            if (!drawn)
                return m_plan;
            // Only a drawn plan receives params, level, domain, units and menus; a refused plan
            // keeps their defaults, apart from paramD.
            m_plan.params = m_params;
            m_plan.scaleLevel = m_level;
            m_plan.domain = m_domain;
            m_plan.unitsAcross = unitsAcross(m_family);
            m_plan.after = afterDrawing(m_family);
            m_plan.menus = graphMenuAfterDraw(m_level);
            return m_plan;
        }

    private:
        static std::size_t index(WindowBox box)
        {
            // Every box other than the five named ones, DomainMax included, maps to slot 5.
            switch (box) {
            case WindowBox::ParameterA:
                return 0;
            case WindowBox::ParameterB:
                return 1;
            case WindowBox::ParameterC:
                return 2;
            case WindowBox::ParameterD:
                return 3;
            case WindowBox::DomainMin:
                return 4;
            default:
                return 5;
            }
        }

        // Reads the local copy, which carries corrections made by earlier steps, not the raw
        // input.
        const std::string& text(WindowBox box) const { return m_texts[index(box)]; }

        void setText(WindowBox box, std::string value)
        {
            // The copy into m_texts must come before the move into the outcome, which would
            // otherwise leave it empty.
            m_texts[index(box)] = value;
            m_plan.outcome.setText(box, std::move(value));
        }

        bool refuse(Message message, std::optional<WindowBox> focus)
        {
            // Always returns false, so a step can end with `return refuse(...)`.
            m_plan.outcome.refuse(std::move(message), focus);
            return false;
        }

        bool check(WindowBox box, NumberKind kind)
        {
            // CheckNumberField may rewrite the text even when it refuses. The rewrite is recorded
            // only when it differs, and the focus goes to the box only if the result asks for it.
            NumberFieldCheck result = CheckNumberField(text(box), kind);
            if (result.text != text(box))
                setText(box, result.text);
            if (!result.ok)
                return refuse(std::move(*result.message), result.focusBox ? std::optional(box) : std::nullopt);
            return true;
        }

        bool checkDomainBoxes(bool maxFirst)
        {
            // The quadratic checks the maximum first, so when both boxes are bad its refusal names
            // the maximum.
            if (maxFirst)
                return check(WindowBox::DomainMax, NumberKind::Decimal)
                    && check(WindowBox::DomainMin, NumberKind::Decimal);
            return check(WindowBox::DomainMin, NumberKind::Decimal) && check(WindowBox::DomainMax, NumberKind::Decimal);
        }

        std::optional<double> value(WindowBox box)
        {
            // Text outside the float range is refused with the same not-a-number line as
            // unreadable text. Callers must stop on nullopt, because the refusal is already in the
            // plan.
            const std::optional<double> v = readParameter(text(box));
            if (!v)
                refuse(numberFieldMessage(kNotANumberLine, text(box)), box);
            return v;
        }

        bool tooLarge(WindowBox box) { return refuse(numberFieldMessage(kTooLargeLine, text(box)), std::nullopt); }

        /// The first parameter of the power and root windows: an index beyond ±10 draws nothing sensible.
        bool checkIndex()
        {
            // The bounds 10 and -10 themselves pass the check.
            const std::optional<double> n = value(WindowBox::ParameterA);
            if (!n)
                return false;
            if (std::fabs(*n) > 10)
                return tooLarge(WindowBox::ParameterA);
            return true;
        }

        /// The exponential and logarithm bases and the root's index, refused before the domain boxes are looked at.
        bool checkFirstParameterRule()
        {
            const std::optional<double> a = value(WindowBox::ParameterA);
            if (!a)
                return false;
            // Only a is set; every other parameter keeps its default for checkFamilyParameters.
            // For the root, checkIndex has already limited a to ±10.
            FunctionParams p;
            p.a = static_cast<float>(*a);
            if (std::optional<Message> message = checkFamilyParameters(m_family, p))
                return refuse(std::move(*message), std::nullopt);
            return true;
        }

        bool checkFields()
        {
            using enum WindowBox;
            // Only the quadratic skips the domain boxes when the restriction is unticked; every
            // other family checks them either way. The power family adds the zero-end rule last.
            switch (m_family) {
            case FunctionFamily::Linear:
                return check(ParameterA, NumberKind::Whole) && check(ParameterB, NumberKind::Whole)
                    && checkDomainBoxes(false);
            case FunctionFamily::Quadratic:
                return check(ParameterA, NumberKind::Whole) && check(ParameterB, NumberKind::Whole)
                    && check(ParameterC, NumberKind::Whole) && (!m_in.domain.ticked || checkDomainBoxes(true));
            case FunctionFamily::Power:
                return check(ParameterA, NumberKind::Whole) && checkIndex() && checkDomainBoxes(false)
                    && checkZeroEnds();
            case FunctionFamily::Exponential:
            case FunctionFamily::Logarithmic:
                return check(ParameterA, NumberKind::Decimal) && checkFirstParameterRule() && checkDomainBoxes(false);
            case FunctionFamily::Root:
                return check(ParameterA, NumberKind::Whole) && checkIndex() && checkFirstParameterRule()
                    && checkDomainBoxes(false);
            case FunctionFamily::LinearFractional:
                return check(ParameterA, NumberKind::Whole) && check(ParameterB, NumberKind::Whole)
                    && check(ParameterC, NumberKind::Whole) && check(ParameterD, NumberKind::Whole)
                    && checkDomainBoxes(false);
            }
            // An enum value outside the listed families fails the chain without a message.
            return false;
        }

        /// A negative power has no value at 0, so 0 cannot be an end of its domain.
        bool checkZeroEnds()
        {
            if (!m_in.domain.ticked)
                return true;
            const std::optional<double> n = readParameter(text(WindowBox::ParameterA));
            // The rule applies only to a ticked restriction with a negative exponent.
            if (!n || !(*n < 0))
                return true;
            // Texts that are no numbers are the domain check's to refuse; NaN equals no end.
            const auto number = [](const EndReading& end) {
                // Open ends and unreadable ends both become NaN here.
                return end.kind == EndReading::Kind::Number ? end.value : std::numeric_limits<double>::quiet_NaN();
            };
            const std::optional<Message> refusal = powerZeroEndRefusal(
                *n, number(readEnd(text(WindowBox::DomainMin))), number(readEnd(text(WindowBox::DomainMax))));
            // Gives true when nothing is refused; otherwise refuse gives false.
            return !refusal || refuse(*refusal, std::nullopt);
        }

        std::optional<std::int16_t> whole(WindowBox box)
        {
            const std::optional<double> v = value(box);
            if (!v)
                return std::nullopt;
            const std::optional<std::int16_t> w = toWholeParameter(*v);
            // A value that toWholeParameter cannot convert is refused as too large, with no focus.
            if (!w)
                tooLarge(box);
            return w;
        }

        bool readParameters()
        {
            // Reading order is a, d, b, c, so the first bad box in that order is the one refused.
            const std::optional<double> a = value(WindowBox::ParameterA);
            if (!a)
                return false;
            m_params.a = static_cast<float>(*a);
            if (usesD(m_family)) {
                const std::optional<double> d = value(WindowBox::ParameterD);
                if (!d)
                    return false;
                m_params.d = static_cast<float>(*d);
                // paramD enters the plan as soon as d reads, so a plan refused later still carries
                // it.
                m_plan.paramD = m_params.d;
            }
            if (usesB(m_family)) {
                const std::optional<std::int16_t> b = whole(WindowBox::ParameterB);
                if (!b)
                    return false;
                m_params.b = *b;
            }
            if (usesC(m_family)) {
                const std::optional<std::int16_t> c = whole(WindowBox::ParameterC);
                if (!c)
                    return false;
                m_params.c = *c;
            }
            // The exponential, logarithm and root rules ran earlier in checkFirstParameterRule;
            // here only these two families are checked against the full parameter set.
            if (m_family == FunctionFamily::Quadratic || m_family == FunctionFamily::LinearFractional) {
                if (std::optional<Message> message = checkFamilyParameters(m_family, m_params))
                    return refuse(std::move(*message), std::nullopt);
            }
            return true;
        }

        int levelBeforeDomainCheck() const
        {
            switch (m_family) {
            case FunctionFamily::Linear:
                return digitCount(m_params.b);
            case FunctionFamily::Quadratic: {
                // Only when both ends read as numbers is the greater of them by value used;
                // example 20 and 150 give 150, which gives 3.
                if (m_in.domain.ticked) {
                    const EndReading low = readEnd(text(WindowBox::DomainMin));
                    const EndReading high = readEnd(text(WindowBox::DomainMax));
                    // Ends that are no numbers are refused by the domain check right after.
                    if (low.kind == EndReading::Kind::Number && high.kind == EndReading::Kind::Number)
                        return digitCount(std::max(low.value, high.value));
                }
                return digitCount(m_params.b);
            }
            case FunctionFamily::LinearFractional: {
                const double c = m_params.c;
                // When ticked, the ends come from the previous domain state, not the typed boxes.
                // Example unticked: a=4, c=2, d=-30 give |15| and |-2|, so m is 15 and the level
                // is 2.
                const double m = m_in.domain.ticked ? std::max(std::fabs(m_in.domain.state.min.value),
                                     std::fabs(static_cast<double>(m_in.domain.state.max)))
                                                    : std::max(std::fabs(-m_params.d / c), std::fabs(-m_params.a / c));
                return fractionalLevel(m);
            }
            default:
                return 1;
            }
        }

        bool domainStep()
        {
            // This first level is what planDomainCheck uses for default ends and open ends.
            m_level = levelBeforeDomainCheck();
            DomainCheckInput check;
            check.family = m_family;
            check.scaleLevel = m_level;
            check.params = m_params;
            check.domain = m_in.domain;
            check.domain.minText = text(WindowBox::DomainMin);
            check.domain.maxText = text(WindowBox::DomainMax);
            DomainCheckPlan result = planDomainCheck(check);
            // Box resets from the domain check, such as the design ends, go into both the local
            // texts and this plan's outcome.
            for (BoxText& reset : result.outcome.boxTexts)
                setText(reset.box, std::move(reset.text));
            if (!result.outcome.accepted)
                return refuse(std::move(result.outcome.messages.front()), result.outcome.focus);
            m_plan.outcome.messages = std::move(result.outcome.messages);
            // An invalid interval is reset and quietly unticked. m_ticked then turns false, so the
            // later steps treat the domain as unrestricted.
            m_untick = result.outcome.untickParametersDomain != Untick::No;
            m_ticked = m_in.domain.ticked && !m_untick;
            m_domain = result.domain;
            return true;
        }

        bool checkFineDomainSize()
        {
            // Ends of exactly ±10 pass; the minimum is tested before the maximum.
            if (std::fabs(m_domain.min.value) > 10)
                return tooLarge(WindowBox::DomainMin);
            if (std::fabs(m_domain.max) > 10)
                return tooLarge(WindowBox::DomainMax);
            return true;
        }

        /// A restricted domain whose values the panel cannot show is refused before anything is drawn.
        bool valuesShowable()
        {
            // An unrestricted domain skips the panel check; a restricted minimum is narrowed to
            // float for the request.
            if (!m_domain.ownDomainActive)
                return true;
            const PropertiesRequest request { m_family, m_params, true, static_cast<float>(m_domain.min.value),
                m_domain.max, m_domain };
            if (std::optional<Message> refusal = checkShownValues(request))
                return refuse(std::move(*refusal), std::nullopt);
            return true;
        }

        bool afterDomainCheck()
        {
            const double a = m_params.a;
            const double b = m_params.b;
            // Without a ticked restriction, every family keeps the level from before the domain
            // check.
            switch (m_family) {
            case FunctionFamily::Quadratic:
                if (m_ticked) {
                    // Example: y = x² on -3..2 uses -3, so y is 9 and the level is 1; on -12..2, y
                    // is 144 and the level is 3.
                    const double x = largerEnd(m_domain, false);
                    m_level = quadraticLevel(a * x * x + b * x + m_params.c);
                }
                break;
            case FunctionFamily::Linear:
                if (m_ticked) {
                    // Example: a=2, b=5 on "-n"..40: the open minimum reads 0, so x is 40 and 85
                    // has two digits. The open minimum then moves to the edge of level 2's grid.
                    m_level = digitCount(a * largerEnd(m_domain, false) + b);
                    fitOpenEnds(m_domain, m_family, m_level);
                }
                break;
            case FunctionFamily::Power:
            case FunctionFamily::Exponential:
                if (m_ticked) {
                    if (!checkFineDomainSize())
                        return false;
                    // A tie goes to the minimum. Example: power a=2 on -3..3 uses -3, giving 9 and
                    // level 3. A non-finite value, NaN included, gives 3.
                    const double x = largerEnd(m_domain, true);
                    const double v = m_family == FunctionFamily::Power ? std::pow(x, a) : std::pow(a, x);
                    m_level = std::isfinite(v) ? fineLevel(v) : 3;
                }
                break;
            case FunctionFamily::Logarithmic:
                if (m_ticked) {
                    if (m_domain.min.value <= 0 || m_domain.max <= 0) {
                        // Back to the window's design minimum and an unrestricted graph.
                        setText(WindowBox::DomainMin, designDomainEnds(m_family).first);
                        m_untick = true;
                        return refuse(logarithmDomainMessage(m_domain.min.value <= 0), std::nullopt);
                    }
                    if (!checkFineDomainSize())
                        return false;
                    // The level comes from the upper end itself, not a function value; example:
                    // max 4 gives level 2.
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
                    // The level is set before the pole test, but a refusal from grantedDf drops
                    // the whole plan anyway.
                    m_level = digitCount(a * largerEnd(m_domain, false) + b);
                    if (!grantedDf())
                        return false;
                }
                break;
            }
            // valuesShowable reads this flag, so it must be set before that step.
            m_domain.ownDomainActive = m_ticked;
            return true;
        }

        /// `GrantedDf`: an end on the pole cannot be drawn; the restriction goes back to the design ends.
        bool grantedDf()
        {
            std::optional<Message> refusal = GrantedDf(m_params, m_domain.min.value, m_domain.max);
            if (!refusal)
                return true;
            // Both end boxes go back to the design ends and the restriction is unticked, which
            // run() turns into ByClick.
            auto [designMin, designMax] = designDomainEnds(m_family);
            setText(WindowBox::DomainMin, std::move(designMin));
            setText(WindowBox::DomainMax, std::move(designMax));
            m_untick = true;
            return refuse(std::move(*refusal), std::nullopt);
        }

        const DrawInput& m_in;
        FunctionFamily m_family;
        std::array<std::string, 6> m_texts;
        DrawPlan m_plan;
        /// The parameters tab's restriction is switched off (how depends on whether the plan draws).
        bool m_untick = false;
        FunctionParams m_params;
        int m_level = 1;
        // True only when the restriction is ticked and the domain check did not untick it.
        bool m_ticked = false;
        DomainState m_domain;
    };

} // namespace

GraphMenuState graphMenuAfterDraw(int shownScaleLevel)
{
    // The second and third flags are off at level 1 and level 3 respectively; the first and last
    // are always true.
    return GraphMenuState { true, shownScaleLevel != 1, shownScaleLevel != 3, true };
}

DrawPlan planDraw(const DrawInput& input) { return DrawPlanner(input).run(); }

int digitCount(double value)
{
    // A non-finite value counts as one digit.
    if (!std::isfinite(value))
        return 1;
    // Only the whole part counts and the sign is ignored; example: 0.7 gives 1, -250.9 gives 3,
    // and 100000 gives 6.
    double magnitude = std::fabs(std::trunc(value));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude = std::trunc(magnitude / 10);
        ++digits;
    }
    return digits;
}

int CheckScale(std::int16_t a, std::int16_t b, std::int16_t c)
{
    // Widening to int first keeps abs(-32768) in range; example: -120, 5, 30 give 120, so 3
    // digits.
    const int m = std::max({ std::abs(int { a }), std::abs(int { b }), std::abs(int { c }) });
    return digitCount(m);
}

int CheckScale(float a, float c, float d, const DomainState& domain)
{
    if (domain.ownDomainActive)
        return fractionalLevel(std::max(std::fabs(domain.min.value), std::fabs(static_cast<double>(domain.max))));
    // A c of 0 gives level 1 instead of dividing; otherwise this matches the linear-fractional
    // estimate the draw command makes before its domain check.
    if (c == 0)
        return 1;
    return fractionalLevel(std::max(std::fabs(-d / static_cast<double>(c)), std::fabs(-a / static_cast<double>(c))));
}

} // namespace plotvik
