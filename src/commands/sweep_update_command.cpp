#include "commands/sweep_update_command.h"

#include "analysis/properties.h"
#include "commands/command_support.h"
#include "commands/sweep_support.h"
#include "commands/tick_command.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik {

using namespace detail;

namespace {

    /// Level of the power, exponential, logarithm and root windows from a function value: the fine scale
    /// shows about ±2, ±5 or ±10 units, so the level steps at 2 and 5; a value that is not finite needs the
    /// widest level.
    int fineLevel(double v)
    {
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

    /// The update command, step by step; every step either goes on or leaves a refusal in the plan.
    class UpdatePlanner {
    public:
        explicit UpdatePlanner(const SweepUpdateInput& input)
            : m_in(input)
            , m_family(input.family)
            , m_rows(rowCount(input.family))
            , m_minText(input.domain.minText)
            , m_maxText(input.domain.maxText)
        {
            for (std::size_t i = 0; i < kSweepRowCount; ++i) {
                m_values[i] = input.rows[i].valueText;
                m_rangeMin[i] = input.rows[i].minText;
                m_rangeMax[i] = input.rows[i].maxText;
            }
            m_plan.unitsAcross = unitsAcross(m_family);
            m_plan.after = afterDrawing(m_family);
            m_plan.shownScaleLevel = input.shownScaleLevel;
            m_plan.scaleLevel = input.scaleLevel;
            m_plan.domain = input.domain.state;
            m_plan.outcome.messagesFirst = true;
        }

        SweepUpdatePlan run()
        {
            if (!checkRanges() || !checkLinearDomainBoxes())
                return finish();
            setSliderValues();
            if (!checkDomain())
                return finish();
            compareRanges();
            if (readParameters())
                domainStep();
            return finish();
        }

    private:
        /// A refusal leaves the graph to the properties tab's restriction: unticked by its click, it
        /// redraws without the restriction; a drawing that goes on is that drawing already.
        SweepUpdatePlan finish()
        {
            const bool drawn = m_plan.outcome.accepted;
            if (m_untickProperties)
                m_plan.outcome.untickPropertiesDomain = drawn ? Untick::Quietly : Untick::ByClick;
            if (m_untickParameters)
                m_plan.outcome.untickParametersDomain = Untick::Quietly;
            return m_plan;
        }

        bool refuse(Message message, std::optional<WindowBox> focus)
        {
            m_plan.outcome.refuse(std::move(message), focus);
            return false;
        }

        void setText(WindowBox box, std::string text) { m_plan.corrections.setText(box, std::move(text)); }

        bool check(WindowBox box, std::string& text, NumberKind kind)
        {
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
            return check(WindowBox::PropertiesDomainMin, m_minText, NumberKind::Decimal)
                && check(WindowBox::PropertiesDomainMax, m_maxText, NumberKind::Decimal);
        }

        /// Every range box as a whole number, A's minimum first, whether or not its row is ticked.
        bool checkRanges()
        {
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
                const double value = sweepValue(m_values[i]);
                const int position = std::clamp(sliderInt(tenths ? value * 10 : value),
                    std::min(slider.min, slider.max), std::max(slider.min, slider.max));
                m_plan.sliderValues[i] = position;
                m_positions[i] = position;
                writeValue(i, tenths, position);
            }
        }

        void writeValue(std::size_t i, bool tenths, int position)
        {
            std::string text = sliderText(tenths, position);
            if (text != m_values[i]) {
                m_values[i] = text;
                setText(sweepValueBox(kRows[i]), std::move(text));
            }
        }

        /// A ticked restriction must be an interval before anything else is read.
        bool checkDomain()
        {
            if (!m_in.domain.ticked)
                return true;
            if (m_family != FunctionFamily::Linear && !checkDomainBoxes())
                return false;
            const std::optional<double> min = localeNumber(m_minText);
            const std::optional<double> max = localeNumber(m_maxText);
            // Open ends and texts that are no numbers are the domain check's to refuse.
            if (!min || !max || *min < *max)
                return true;
            auto [designMin, designMax] = designDomainEnds(m_family);
            setText(WindowBox::PropertiesDomainMin, std::move(designMin));
            setText(WindowBox::PropertiesDomainMax, std::move(designMax));
            m_untickProperties = true;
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
                if (std::optional<Message> message = CompareValues(static_cast<float>(low), static_cast<float>(high))) {
                    m_plan.outcome.messages.push_back(std::move(*message));
                    m_plan.untickRows[i] = true;
                    for (BoxText& reset : planSweepRowTick(kRows[i], false).outcome.boxTexts)
                        setText(reset.box, std::move(reset.text));
                    continue;
                }
                const int min = sliderInt(low);
                const int max = sliderInt(high);
                // Rounding may close a narrow range; the slider still needs min <= max.
                const int top = std::max(min, max);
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
            const ParamsRead read = readParams(m_family, m_values);
            if (!read.params) {
                const std::size_t row = read.failedRow;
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
            if (usesFineScale(m_family))
                return 1;
            return checkScale(m_family, m_params, m_in.domain.state);
        }

        struct LevelAndProperties {
            int level;
            SweepProperties properties;
        };

        /// The level of the drawing and what the properties are computed on, by family; a linear open end is
        /// fitted to the level's edge. Nullopt when an end on the linear-fractional pole refuses the restriction.
        std::optional<LevelAndProperties> levelAndProperties(DomainState& domain, int checkedLevel)
        {
            const bool ticked = domain.ownDomainActive;
            const double a = m_params.a;
            const double b = m_params.b;
            int level = checkedLevel;
            SweepProperties properties;
            properties.params = m_params;
            switch (m_family) {
            case FunctionFamily::Quadratic:
                if (ticked) {
                    const double x = largerEnd(domain, false);
                    level = quadraticLevel(a * x * x + b * x + m_params.c);
                }
                break;
            case FunctionFamily::Linear:
            case FunctionFamily::LinearFractional:
                if (ticked) {
                    level = digitCount(a * largerEnd(domain, false) + b);
                    fitOpenEnds(domain, m_family, level);
                    if (m_family == FunctionFamily::LinearFractional && !grantedDf(domain))
                        return std::nullopt;
                } else {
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
                properties.dfMin = static_cast<float>(std::clamp(sweepValue(m_minText),
                    -double { std::numeric_limits<float>::max() }, double { std::numeric_limits<float>::max() }));
                properties.dfMax = static_cast<float>(std::clamp(sweepValue(m_maxText),
                    -double { std::numeric_limits<float>::max() }, double { std::numeric_limits<float>::max() }));
                properties.afterDrawing = true;
                break;
            }
            return LevelAndProperties { level, properties };
        }

        bool domainStep()
        {
            const int level0 = levelBeforeDomainCheck();
            DomainInput checked = m_in.domain;
            checked.minText = m_minText;
            checked.maxText = m_maxText;
            PropertiesDomainCheckPlan check
                = planPropertiesDomainCheck(domainCheckInput(m_family, level0, m_values, checked));
            const CommandOutcome& found = check.outcome;
            for (const BoxText& reset : found.boxTexts)
                setText(reset.box, reset.text);
            if (!found.accepted) {
                std::optional<WindowBox> focus = found.focus;
                Message message = found.messages.front();
                m_plan.domainCheck = std::move(check);
                return refuse(std::move(message), focus);
            }
            for (const Message& notice : found.messages)
                m_plan.outcome.messages.push_back(notice);
            m_untickProperties = m_untickProperties || found.untickPropertiesDomain != Untick::No;
            m_untickParameters = m_untickParameters || found.untickParametersDomain != Untick::No;
            DomainState domain = check.domain;
            const int checkedLevel = check.scaleLevel;
            m_plan.domainCheck = std::move(check);
            std::optional<LevelAndProperties> drawn = levelAndProperties(domain, checkedLevel);
            if (!drawn)
                return false;
            const auto& [level, properties] = *drawn;
            if (properties.ownDomain) {
                const PropertiesRequest request { m_family, m_params, true, properties.dfMin, properties.dfMax,
                    domain };
                if (std::optional<Message> refusal = checkShownValues(request))
                    return refuse(std::move(*refusal), std::nullopt);
            }
            m_plan.params = m_params;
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
            std::optional<Message> refusal = GrantedDf(m_params, domain.min.value, domain.max);
            if (!refusal)
                return true;
            auto [designMin, designMax] = designDomainEnds(m_family);
            setText(WindowBox::PropertiesDomainMin, std::move(designMin));
            setText(WindowBox::PropertiesDomainMax, std::move(designMax));
            m_untickProperties = true;
            m_untickParameters = true;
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
        std::array<int, kSweepRowCount> m_positions {};
        FunctionParams m_params;
        SweepUpdatePlan m_plan;
        /// The restrictions of the properties and the parameters tab are switched off.
        bool m_untickProperties = false;
        bool m_untickParameters = false;
    };

} // namespace

SweepUpdatePlan planSweepUpdate(const SweepUpdateInput& input) { return UpdatePlanner(input).run(); }

} // namespace plotvik
