/*
 * Plans what the parameter-sweep window does (the update command, slider steps, settings transfer,
 * domain tick clicks) without touching the window: each entry point takes an input struct and
 * returns a plan of box texts, slider settings, messages, ticks and an action for the caller to
 * apply. `UpdateGraf` runs `UpdatePlanner` in a fixed order: range boxes, the linear window's
 * domain boxes, slider values, the ticked restriction, slider ranges, parameters, then the domain
 * check and the scale level. The first refusal ends the plan. Row index i stands for parameter A
 * to D through `kRows`, and the box tables index by `rowIndex`.
 */
#include "model/sweep.h"

#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik {

namespace {

    // The box tables index by `rowIndex`, so A to D must convert to 0 to 3 in this order.
    constexpr std::array<SweepParameter, kSweepRowCount> kRows { SweepParameter::A, SweepParameter::B,
        SweepParameter::C, SweepParameter::D };

    constexpr std::size_t rowIndex(SweepParameter parameter) { return static_cast<std::size_t>(parameter); }

    bool countsTenths(FunctionFamily family)
    {
        return family == FunctionFamily::Exponential || family == FunctionFamily::Logarithmic;
    }

    bool usesB(FunctionFamily f)
    {
        return f == FunctionFamily::Linear || f == FunctionFamily::Quadratic || f == FunctionFamily::LinearFractional;
    }
    bool usesC(FunctionFamily f) { return f == FunctionFamily::Quadratic || f == FunctionFamily::LinearFractional; }

    /// The rows the window has: A, B, C everywhere, D in the linear-fractional window.
    std::size_t rowCount(FunctionFamily family) { return family == FunctionFamily::LinearFractional ? 4 : 3; }

    /// A whole number for a slider: rounded half to even; NaN reads 0, and a value beyond what a slider can
    /// hold stays at a bound well inside the int range, so later arithmetic cannot overflow.
    int sliderInt(double value)
    {
        // Example: 2.5 rounds to 2 and 3.5 rounds to 4 under the default rounding mode, and 3e12
        // stays at 1e9.
        constexpr double kLimit = 1e9;
        if (std::isnan(value))
            return 0;
        return static_cast<int>(std::clamp(std::nearbyint(value), -kLimit, kLimit));
    }

    /// A whole 16-bit parameter for `CheckScale`: a value beyond the range counts as its end.
    std::int16_t clampedWhole(double value)
    {
        if (const std::optional<std::int16_t> whole = toWholeParameter(value))
            return *whole;
        // Example: 40000 counts as 32767, provided `toWholeParameter` turns it down as out of
        // range.
        return value < 0 ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int16_t>::max();
    }

    /// The value a slider position stands for: tenths for the exponential and logarithm A slider.
    double sliderParameter(bool tenths, int position) { return tenths ? position / 10.0 : position; }

    std::string sliderText(bool tenths, int position)
    {
        // A tenths position of 25 shows as `formatDouble(2.5)`; any other position shows as a
        // whole number.
        return tenths ? formatDouble(sliderParameter(true, position)) : formatWhole(position);
    }

    /// Level of the power, exponential, logarithm and root windows from a function value: the fine scale
    /// shows about ±2, ±5 or ±10 units, so the level steps at 2 and 5; a value that is not finite needs the
    /// widest level.
    int fineLevel(double v)
    {
        // Example: -3 gives level 2, 1.5 gives level 1, and 7, infinity or NaN give level 3 (the
        // magnitude of NaN is not finite).
        const double magnitude = std::fabs(v);
        if (!std::isfinite(magnitude) || magnitude >= 5)
            return 3;
        return magnitude >= 2 ? 2 : 1;
    }

    /// Level of the quadratic window from the function value at the domain end: 10 and 100 units.
    int quadraticLevel(double y)
    {
        const double magnitude = std::fabs(y);
        if (!std::isfinite(magnitude) || magnitude >= 100)
            return 3;
        return magnitude >= 10 ? 2 : 1;
    }

    /// The end of larger magnitude; `preferMin` decides a tie.
    double largerEnd(const DomainState& d, bool preferMin)
    {
        // Example: for ends -8 and 5 the result is -8. For -5 and 5, preferMin gives -5 and its
        // absence gives 5.
        const double min = d.min.value;
        const double max = d.max;
        if (preferMin)
            return std::fabs(max) > std::fabs(min) ? max : min;
        return std::fabs(min) > std::fabs(max) ? min : max;
    }

    /// Parameters from the value boxes (b and c whole, ties to even), or the row whose value cannot be a
    /// parameter (beyond single precision or the whole range).
    struct ParamsRead {
        std::optional<FunctionParams> params;
        // Only meaningful when `params` is empty; 0 then means the A row.
        std::size_t failedRow = 0;
    };

    ParamsRead readParams(FunctionFamily family, const std::array<std::string, kSweepRowCount>& t)
    {
        // a and d only have to fit in float magnitude, while b and c have to be 16-bit whole
        // numbers. Parameters the family does not use keep their `FunctionParams` defaults.
        constexpr double kSingleMax = std::numeric_limits<float>::max();
        FunctionParams p;
        const double a = sweepValue(t[0]);
        if (std::fabs(a) > kSingleMax)
            return { std::nullopt, 0 };
        p.a = static_cast<float>(a);
        if (usesB(family)) {
            const std::optional<std::int16_t> b = toWholeParameter(sweepValue(t[1]));
            if (!b)
                return { std::nullopt, 1 };
            p.b = *b;
        }
        if (usesC(family)) {
            const std::optional<std::int16_t> c = toWholeParameter(sweepValue(t[2]));
            if (!c)
                return { std::nullopt, 2 };
            p.c = *c;
        }
        if (family == FunctionFamily::LinearFractional) {
            const double d = sweepValue(t[3]);
            if (std::fabs(d) > kSingleMax)
                return { std::nullopt, 3 };
            p.d = static_cast<float>(d);
        }
        return { p, 0 };
    }

    /// `CheckScale` as the family's window has it.
    int checkScale(FunctionFamily family, const FunctionParams& p, const DomainState& domain)
    {
        // Only the linear-fractional scale looks at the domain. Every other family passes a as a
        // clamped whole number along with b and c.
        if (family == FunctionFamily::LinearFractional)
            return CheckScale(p.a, static_cast<float>(p.b), static_cast<float>(p.c), p.d, domain);
        return CheckScale(clampedWhole(p.a), p.b, p.c);
    }

    PropertiesDomainCheckInput domainCheckInput(FunctionFamily family, int level,
        const std::array<std::string, kSweepRowCount>& values, bool ticked, const std::string& minText,
        const std::string& maxText, const DomainState& domain)
    {
        // All four value texts are copied, even for families with three rows.
        PropertiesDomainCheckInput check;
        check.family = family;
        check.scaleLevel = level;
        check.textA = values[0];
        check.textB = values[1];
        check.textC = values[2];
        check.textD = values[3];
        check.domainTicked = ticked;
        check.domainMinText = minText;
        check.domainMaxText = maxText;
        check.domain = domain;
        return check;
    }

    /// The update command, step by step; every step either goes on or leaves a refusal in the plan.
    class UpdatePlanner {
    public:
        // The box texts are copied so the steps can rewrite them as they correct them. `m_in`
        // stays a reference, so the input must outlive the planner, as it does within
        // `UpdateGraf`'s single expression.
        explicit UpdatePlanner(const SweepUpdateInput& input)
            : m_in(input)
            , m_family(input.family)
            , m_rows(rowCount(input.family))
            , m_minText(input.domainMinText)
            , m_maxText(input.domainMaxText)
        {
            for (std::size_t i = 0; i < kSweepRowCount; ++i) {
                m_values[i] = input.rows[i].valueText;
                m_rangeMin[i] = input.rows[i].minText;
                m_rangeMax[i] = input.rows[i].maxText;
            }
            // The plan starts from the input's levels and domain, so a refusal hands them back
            // unchanged.
            m_plan.unitsAcross = unitsAcross(m_family);
            m_plan.after = afterDrawing(m_family);
            m_plan.shownScaleLevel = input.shownScaleLevel;
            m_plan.scaleLevel = input.scaleLevel;
            m_plan.domain = input.domain;
        }

        SweepUpdatePlan run()
        {
            // Range and domain-box checks come before anything is read from a value box.
            // `compareRanges` cannot refuse: it only unticks rows and goes on.
            if (!checkRanges() || !checkLinearDomainBoxes())
                return m_plan;
            setSliderValues();
            if (!checkDomain())
                return m_plan;
            compareRanges();
            if (!readParameters() || !domainStep())
                return m_plan;
            m_plan.action = SweepUpdateAction::Draw;
            return m_plan;
        }

    private:
        bool refuse(Message message, std::optional<WindowBox> focus)
        {
            // Messages pile up and the focus of the last refusal wins. Returning false lets the
            // steps chain with &&.
            m_plan.messages.push_back(std::move(message));
            m_plan.focus = focus;
            m_plan.action = SweepUpdateAction::Refuse;
            return false;
        }

        void setText(WindowBox box, std::string text) { m_plan.boxTexts.push_back(BoxText { box, std::move(text) }); }

        bool check(WindowBox box, std::string& text, NumberKind kind)
        {
            // `CheckNumberField` may correct the text. The correction is kept locally and queued
            // for the box before the outcome is looked at, so the box shows it even when the check
            // refuses.
            NumberFieldCheck result = CheckNumberField(text, kind);
            if (result.text != text) {
                text = result.text;
                setText(box, text);
            }
            if (!result.ok)
                return refuse(std::move(*result.message), result.focusBox ? std::optional(box) : std::nullopt);
            return true;
        }

        bool checkDomainBoxes()
        {
            // && stops early: the upper box is not checked once the lower one refuses.
            return check(WindowBox::DfMinP, m_minText, NumberKind::Decimal)
                && check(WindowBox::DfMaxP, m_maxText, NumberKind::Decimal);
        }

        /// Every range box as a whole number, A's minimum first, whether or not its row is ticked.
        bool checkRanges()
        {
            // Three or four rows depending on the family; the first bad box of any row ends the
            // update.
            for (std::size_t i = 0; i < m_rows; ++i) {
                if (!check(sweepMinBox(kRows[i]), m_rangeMin[i], NumberKind::Whole)
                    || !check(sweepMaxBox(kRows[i]), m_rangeMax[i], NumberKind::Whole))
                    return false;
            }
            return true;
        }

        /// The linear window checks its properties-tab domain boxes even without a restriction.
        bool checkLinearDomainBoxes() { return m_family != FunctionFamily::Linear || checkDomainBoxes(); }

        /// Each ticked row's slider goes to its value box; the box then shows what the slider stands for.
        void setSliderValues()
        {
            for (std::size_t i = 0; i < m_rows; ++i) {
                if (!m_in.rows[i].ticked)
                    continue;
                const bool tenths = sliderCountsTenths(m_family, kRows[i]);
                const SliderSetting& slider = m_in.rows[i].slider;
                // Example in tenths: a value of 2.37 gives 23.7, rounds to 24, and is clamped into
                // the slider's bounds whichever way round they are stored.
                const double value = sweepValue(m_values[i]);
                const int position = std::clamp(sliderInt(tenths ? value * 10 : value),
                    std::min(slider.min, slider.max), std::max(slider.min, slider.max));
                // Only ticked rows get a position; the others keep 0 in `m_positions`.
                m_plan.sliderValues[i] = position;
                m_positions[i] = position;
                // The value box is rewritten to the position's own text; for a tenths position of
                // 24 that is the text for 2.4.
                writeValue(i, tenths, position);
            }
        }

        void writeValue(std::size_t i, bool tenths, int position)
        {
            std::string text = sliderText(tenths, position);
            // Queued only when the text changes, so an unchanged box gets no update.
            if (text != m_values[i]) {
                m_values[i] = text;
                setText(sweepValueBox(kRows[i]), std::move(text));
            }
        }

        /// A ticked restriction must be an interval before anything else is read.
        bool checkDomain()
        {
            if (!m_in.domainTicked)
                return true;
            // The linear window already checked these boxes in `checkLinearDomainBoxes`.
            if (m_family != FunctionFamily::Linear && !checkDomainBoxes())
                return false;
            const std::optional<double> min = localeNumber(m_minText);
            const std::optional<double> max = localeNumber(m_maxText);
            // Open ends and texts that are no numbers are the domain check's to refuse.
            if (!min || !max || *min < *max)
                return true;
            // Example: ends 5 and 3, or 3 and 3, put the design ends back in both boxes, untick
            // the properties tab and refuse with no focus.
            auto [designMin, designMax] = designDomainEnds(m_family);
            setText(WindowBox::DfMinP, std::move(designMin));
            setText(WindowBox::DfMaxP, std::move(designMax));
            m_plan.untickProperties = true;
            return refuse(invalidIntervalMessage(), std::nullopt);
        }

        /// Each ticked row's range becomes its slider's bounds, or the row is switched off.
        void compareRanges()
        {
            for (std::size_t i = 0; i < m_rows; ++i) {
                if (!m_in.rows[i].ticked)
                    continue;
                const double low = sweepValue(m_rangeMin[i]);
                const double high = sweepValue(m_rangeMax[i]);
                // A reversed or equal range is not a refusal. Its message is kept, the row is
                // unticked, its range boxes go back to -10 and 10, and the next row is checked.
                if (std::optional<Message> message = CompareValues(static_cast<float>(low), static_cast<float>(high))) {
                    m_plan.messages.push_back(std::move(*message));
                    m_plan.untickRows[i] = true;
                    for (BoxText& reset : parameterUntickResets(kRows[i]))
                        setText(reset.box, std::move(reset.text));
                    continue;
                }
                const int min = sliderInt(low);
                // No factor of ten is applied here, so a tenths slider's range numbers count
                // tenths, as its positions do.
                const int max = sliderInt(high);
                // Rounding may close a narrow range; the slider still needs min <= max.
                const int top = std::max(min, max);
                // Example: position 15 with a range of -10 to 10 moves to 10, and the value box is
                // rewritten to match.
                const int position = std::clamp(m_positions[i], min, top);
                m_plan.sliderRanges[i] = SliderSetting { min, top, position };
                if (position != m_positions[i]) {
                    m_positions[i] = position;
                    writeValue(i, sliderCountsTenths(m_family, kRows[i]), position);
                }
            }
        }

        bool readParameters()
        {
            // Reads the value texts as the slider steps left them.
            const ParamsRead read = readParams(m_family, m_values);
            if (!read.params) {
                const std::size_t row = read.failedRow;
                // The failing row's value box gets the focus, and its text appears in the message.
                return refuse(numberFieldMessage(kTooLargeLine, m_values[row]), sweepValueBox(kRows[row]));
            }
            // A value box may have been typed into: refuse what the family cannot draw, as the draw command does.
            if (std::optional<Message> message = checkFamilyParameters(m_family, *read.params))
                return refuse(std::move(*message), std::nullopt);
            m_params = *read.params;
            return true;
        }

        int levelBeforeDomainCheck() const
        {
            // Fine-scale families start the domain check at level 1; the others start at
            // `CheckScale` on the incoming domain.
            if (usesFineScale(m_family))
                return 1;
            return checkScale(m_family, m_params, m_in.domain);
        }

        bool domainStep()
        {
            const int level0 = levelBeforeDomainCheck();
            PropertiesDomainCheckResult check = CheckOwnDf(
                domainCheckInput(m_family, level0, m_values, m_in.domainTicked, m_minText, m_maxText, m_in.domain));
            // The domain check's box resets are queued even when it refuses.
            for (const BoxText& reset : check.boxTexts)
                setText(reset.box, reset.text);
            if (!check.accepted) {
                std::optional<WindowBox> focus = check.focus;
                Message message = *check.message;
                // On refusal the whole check result goes into the plan for the caller.
                m_plan.domainCheck = std::move(check);
                return refuse(std::move(message), focus);
            }
            if (check.message)
                m_plan.messages.push_back(*check.message);
            // OR-ed so that an untick asked for by an earlier step survives.
            m_plan.untickProperties = m_plan.untickProperties || check.untickProperties;
            m_plan.untickParameters = m_plan.untickParameters || check.untickParameters;
            // From here on, "ticked" is the checked domain's active flag, not the checkbox.
            const bool ticked = check.domain.ownDomainActive;
            const DomainState domain = check.domain;
            const int checkedLevel = check.scaleLevel;
            m_plan.domainCheck = std::move(check);

            const double a = m_params.a;
            const double b = m_params.b;
            int level = checkedLevel;
            SweepProperties properties;
            properties.params = m_params;
            switch (m_family) {
            case FunctionFamily::Quadratic:
                if (ticked) {
                    const double x = largerEnd(domain, false);
                    // Example: a=1, b=0, c=0 on -3 to 4 uses x=4, giving y=16 and level 2. The
                    // quadratic sets no properties domain.
                    level = quadraticLevel(a * x * x + b * x + m_params.c);
                }
                break;
            case FunctionFamily::Linear:
            case FunctionFamily::LinearFractional:
                if (ticked) {
                    // The level comes from `digitCount` of the line's value at the larger end.
                    level = digitCount(a * largerEnd(domain, false) + b);
                    // A linear-fractional restriction must also pass `grantedDf`, and its refusal
                    // ends the update.
                    if (m_family == FunctionFamily::LinearFractional && !grantedDf(domain))
                        return false;
                } else {
                    // Without a restriction, the linear level comes from b alone and the
                    // linear-fractional level from `CheckScale` on the domain.
                    level = m_family == FunctionFamily::Linear ? digitCount(b) : checkScale(m_family, m_params, domain);
                }
                properties.ownDomain = ticked;
                properties.dfMin = static_cast<float>(domain.min.value);
                properties.dfMax = domain.max;
                break;
            case FunctionFamily::Power:
            case FunctionFamily::Exponential:
            case FunctionFamily::Logarithmic:
            case FunctionFamily::Root:
                if (ticked) {
                    // Power and exponential use the function value at the larger end, with a tie
                    // going to the lower end; logarithm and root use the end itself. Example:
                    // power with a=2 on -3 to 2 gives v=9 and level 3, and exponential with a=0.5
                    // on -4 to 4 uses -4, giving 16 and level 3.
                    const bool valueAtEnd
                        = m_family == FunctionFamily::Power || m_family == FunctionFamily::Exponential;
                    const double x = largerEnd(domain, valueAtEnd);
                    double v = x;
                    if (m_family == FunctionFamily::Power)
                        v = std::pow(x, a);
                    else if (m_family == FunctionFamily::Exponential)
                        v = std::pow(a, x);
                    level = fineLevel(v);
                }
                properties.ownDomain = ticked;
                // These ends come from the box texts, clamped into the float range, not from the
                // checked domain.
                properties.dfMin = static_cast<float>(std::clamp(sweepValue(m_minText),
                    -double { std::numeric_limits<float>::max() }, double { std::numeric_limits<float>::max() }));
                properties.dfMax = static_cast<float>(std::clamp(sweepValue(m_maxText),
                    -double { std::numeric_limits<float>::max() }, double { std::numeric_limits<float>::max() }));
                properties.afterDrawing = true;
                break;
            }
            m_plan.params = m_params;
            // The drawn level becomes the shown one as well, and the graph menus follow it.
            m_plan.scaleLevel = level;
            m_plan.shownScaleLevel = level;
            m_plan.domain = domain;
            m_plan.properties = properties;
            m_plan.menus = graphMenuAfterDraw(level);
            return true;
        }

        /// An end on the pole cannot be drawn: the restriction goes back to the design ends.
        bool grantedDf(const DomainState& domain)
        {
            // When `GrantedDf` refuses, both ends go back to -10 and 10, both ticks go off, and
            // the refusal has no focus.
            std::optional<Message> refusal = GrantedDf(m_params, domain.min.value, domain.max);
            if (!refusal)
                return true;
            setText(WindowBox::DfMinP, "-10");
            setText(WindowBox::DfMaxP, "10");
            m_plan.untickProperties = true;
            m_plan.untickParameters = true;
            return refuse(std::move(*refusal), std::nullopt);
        }

        const SweepUpdateInput& m_in;
        FunctionFamily m_family;
        std::size_t m_rows;
        std::string m_minText;
        std::string m_maxText;
        std::array<std::string, kSweepRowCount> m_values;
        std::array<std::string, kSweepRowCount> m_rangeMin;
        std::array<std::string, kSweepRowCount> m_rangeMax;
        // Zero until `setSliderValues` sets a position for a ticked row.
        std::array<int, kSweepRowCount> m_positions {};
        FunctionParams m_params;
        SweepUpdatePlan m_plan;
    };

} // namespace

WindowBox sweepValueBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::Text5, WindowBox::Text6,
        WindowBox::Text7, WindowBox::Text8 };
    return kBoxes[rowIndex(parameter)];
}

WindowBox sweepMinBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::AMin, WindowBox::BMin, WindowBox::CMin,
        WindowBox::DMin };
    return kBoxes[rowIndex(parameter)];
}

WindowBox sweepMaxBox(SweepParameter parameter)
{
    static constexpr std::array<WindowBox, kSweepRowCount> kBoxes { WindowBox::AMax, WindowBox::BMax, WindowBox::CMax,
        WindowBox::DMax };
    return kBoxes[rowIndex(parameter)];
}

bool sweepHasParameter(FunctionFamily family, SweepParameter parameter)
{
    // Every family not listed has only the A row.
    switch (family) {
    case FunctionFamily::Linear:
        return parameter == SweepParameter::A || parameter == SweepParameter::B;
    case FunctionFamily::Quadratic:
        return parameter != SweepParameter::D;
    case FunctionFamily::LinearFractional:
        return true;
    default:
        return parameter == SweepParameter::A;
    }
}

bool sliderCountsTenths(FunctionFamily family, SweepParameter parameter)
{
    return countsTenths(family) && parameter == SweepParameter::A;
}

bool fastSlider(FunctionFamily family, SweepParameter parameter)
{
    using enum SweepParameter;
    // Decides which sliders a step plan marks fast while they are being dragged.
    switch (family) {
    case FunctionFamily::Linear:
        return parameter != D;
    case FunctionFamily::Quadratic:
        return false;
    case FunctionFamily::Exponential:
        return parameter == A || parameter == C;
    case FunctionFamily::LinearFractional:
        return parameter == C || parameter == D;
    case FunctionFamily::Power:
    case FunctionFamily::Logarithmic:
    case FunctionFamily::Root:
        return parameter == C;
    }
    // Reached only for a value outside the listed families.
    return false;
}

double sweepValue(std::string_view text)
{
    // A text that does not read as a whole number falls back to its leading number, and a
    // non-finite result reads as 0.
    if (const std::optional<double> value = localeNumber(text))
        return *value;
    const double leading = leadingNumber(text);
    return std::isfinite(leading) ? leading : 0.0;
}

std::optional<Message> CompareValues(float min, float max)
{
    // Equal ends, reversed ends and NaN all give the message, since each makes min < max false.
    if (min < max)
        return std::nullopt;
    std::string text("Zadali jste neplatnou hodnotu");
    text.append(kLineBreak);
    text.append("Zkontrolujte prosím své zadání.");
    return Message { std::move(text), std::string(kMainWindowCaption), MessageIcon::Information, MessageButtons::Ok };
}

int sliderBound(FunctionFamily family, const FunctionParams& params)
{
    const bool tenths = countsTenths(family);
    // The A slider of the exponential and logarithm counts tenths, so its bound is ten times larger.
    double bound = std::nearbyint((tenths ? 20.0 : 2.0) * std::fabs(static_cast<double>(params.a)));
    const auto include = [&](double value) {
        if (std::fabs(value) > bound)
            bound = std::nearbyint(2 * std::fabs(value));
    };
    include(params.b);
    include(params.c);
    if (family == FunctionFamily::LinearFractional)
        include(params.d);
    // A short slider would make every step jump: at least ±10 units, or ±6 for the base in tenths.
    const double smallest = tenths ? 60 : 10;
    const double fallback = tenths ? 60 : 20;
    // Written negated so that NaN also takes the fallback. A whole-number bound of 8 becomes 20,
    // not 10, and a tenths bound of 10 becomes 60.
    if (!(bound >= smallest))
        bound = fallback;
    return sliderInt(bound);
}

TransferPlan TransferSettings(const TransferInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = countsTenths(family);
    TransferPlan plan;
    const std::array<const std::string*, kSweepRowCount> texts { &input.text1, &input.text2, &input.text3,
        &input.text4 };
    std::array<double, kSweepRowCount> values {};
    for (std::size_t i = 0; i < rowCount(family); ++i) {
        const double leading = leadingNumber(*texts[i]);
        values[i] = std::isfinite(leading) ? leading : 0.0;
        // Boxes get the formatted leading number, except a tenths A box, which keeps its text as
        // typed.
        std::string text = i == 0 && tenths ? input.text1 : formatDouble(values[i]);
        plan.boxTexts.push_back(BoxText { sweepValueBox(kRows[i]), std::move(text) });
    }

    if (family == FunctionFamily::Quadratic) {
        const std::optional<std::int16_t> a = toWholeParameter(values[0]);
        const std::optional<std::int16_t> b = toWholeParameter(values[1]);
        const std::optional<std::int16_t> c = toWholeParameter(values[2]);
        // A restricted-range request is made only when a, b and c all fit 16-bit whole numbers.
        if (a && b && c)
            plan.restrictedRange = RestrictedRangeRequest { *a, *b, *c, input.domainMinText, input.domainMaxText };
    }

    plan.bound = sliderBound(family, input.params);
    for (std::size_t i = 0; i < rowCount(family); ++i) {
        // Sliders run from -bound to +bound. A tenths A slider starts at 1 and takes its position
        // from params.a times ten: for example a=2.5 gives 25.
        SliderSetting slider { -plan.bound, plan.bound, sliderInt(values[i]) };
        if (i == 0 && tenths) {
            slider.min = 1;
            slider.value = sliderInt(10.0 * input.params.a);
        }
        slider.value = std::clamp(slider.value, slider.min, slider.max);
        plan.sliders[i] = slider;
    }

    plan.tickProperties = input.parametersDomainTicked;
    if (input.parametersDomainTicked) {
        plan.boxTexts.push_back(BoxText { WindowBox::DfMinP, input.parametersDomainMinText });
        plan.boxTexts.push_back(BoxText { WindowBox::DfMaxP, input.parametersDomainMaxText });
        // The domain info is written in the same "<min ; max>" form that `rowDomainText` produces.
        plan.domainInfo.append("<").append(input.parametersDomainMinText).append(" ; ");
        plan.domainInfo.append(input.parametersDomainMaxText).append(">");
    } else {
        plan.domainInfo = "IR";
        // Without a restriction, tenths families reset the properties domain boxes to -10 and 10.
        if (tenths) {
            plan.boxTexts.push_back(BoxText { WindowBox::DfMinP, "-10" });
            plan.boxTexts.push_back(BoxText { WindowBox::DfMaxP, "10" });
        }
    }
    return plan;
}

SliderStepPlan planSliderStep(const SliderStepInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = sliderCountsTenths(family, input.slider);
    SliderStepPlan plan;
    plan.unitsAcross = unitsAcross(family);
    plan.after = afterDrawing(family);
    plan.scaleLevel = input.scaleLevel;
    plan.domain = input.domain;
    plan.fast = input.dragging && fastSlider(family, input.slider);
    // Returns before any value is read, so this step plans no drawing of its own.
    if (tenths && input.value == 0) {
        // No base of 0: the slider goes back to one tenth, and that step draws.
        plan.action = SliderAction::SetSlider;
        plan.setSliderValue = 1;
        return plan;
    }

    std::array<std::string, kSweepRowCount> values { input.textA, input.textB, input.textC, input.textD };
    const std::size_t moved = rowIndex(input.slider);
    // Only the moved slider's row takes the slider's text; the other rows are read as typed.
    values[moved] = sliderText(tenths, input.value);
    const std::optional<FunctionParams> params = readParams(family, values).params;
    // A value that makes no function of the family is skipped: the graph stays at the last one that did.
    if (!params || checkFamilyParameters(family, *params))
        return plan;

    plan.valueText = BoxText { sweepValueBox(input.slider), values[moved] };
    // The level is worked out twice: once on the incoming domain to feed `CheckOwnDf`, then on the
    // checked domain for the plan.
    const int level = checkScale(family, *params, input.domain);
    PropertiesDomainCheckResult check = CheckOwnDf(domainCheckInput(
        family, level, values, input.domainTicked, input.domainMinText, input.domainMaxText, input.domain));
    if (!check.accepted) {
        // `valueText` is already set, so even a refused step shows the slider's value.
        plan.action = SliderAction::Refuse;
        plan.domainCheck = std::move(check);
        return plan;
    }
    plan.action = SliderAction::Draw;
    plan.params = *params;
    plan.domain = check.domain;
    plan.scaleLevel = checkScale(family, *params, check.domain);
    plan.properties.params = *params;
    plan.domainCheck = std::move(check);
    return plan;
}

SweepUpdatePlan UpdateGraf(const SweepUpdateInput& input) { return UpdatePlanner(input).run(); }

std::vector<BoxText> parameterUntickResets(SweepParameter parameter)
{
    return { BoxText { sweepMinBox(parameter), "-10" }, BoxText { sweepMaxBox(parameter), "10" } };
}

DomainTickPlan parametersDomainClick(FunctionFamily family, bool ticked)
{
    DomainTickPlan plan;
    // The parameters tick always runs the draw command, and fine-scale families copy the tick to
    // the properties tab.
    plan.enableBoxes = ticked;
    if (ticked)
        plan.focus = WindowBox::DfMin;
    if (usesFineScale(family))
        plan.setPropertiesTick = ticked;
    // Linear and linear-fractional always take the default for Command2; the exponential takes it
    // only when ticked.
    plan.command2Default = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || (family == FunctionFamily::Exponential && ticked);
    plan.runDrawCommand = true;
    return plan;
}

DomainTickPlan propertiesDomainClick(FunctionFamily family, bool ticked, bool propertiesTabSelected)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    plan.runSweepUpdate = true;
    // Unticking only clears `ownDomainActive` for the quadratic; every family then runs the sweep
    // update.
    if (!ticked) {
        if (family == FunctionFamily::Quadratic)
            plan.ownDomainActive = false;
        return plan;
    }
    plan.selectDomainNode = true;
    if (family == FunctionFamily::Quadratic) {
        // The quadratic turns the restriction on, focuses the lower box and skips the tree click
        // and the box defaults below.
        plan.ownDomainActive = true;
        plan.focus = WindowBox::DfMinP;
        return plan;
    }
    if (propertiesTabSelected)
        plan.focus = WindowBox::DfMinP;
    plan.runTreeClick = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || family == FunctionFamily::Exponential;
    // A new logarithm restriction starts its lower end at "0,001" and a root restriction at "0".
    if (family == FunctionFamily::Logarithmic)
        plan.boxTexts.push_back(BoxText { WindowBox::DfMinP, "0,001" });
    if (family == FunctionFamily::Root)
        plan.boxTexts.push_back(BoxText { WindowBox::DfMinP, "0" });
    return plan;
}

} // namespace plotvik
