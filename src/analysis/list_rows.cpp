/*
 * Builds the Df and Hf cell texts of a list row from a dialog's request. The family parameters are
 * checked first. Then either the natural-domain texts are read from the properties analysis run
 * without a domain, or the typed domain ends are parsed, checked and passed to the
 * restricted-domain analysis. Each refusal carries its reason and message and leaves the texts
 * empty. The pole appended to a restricted Df is cut from the natural Df text, so both paths share
 * the properties' wording.
 */
#include "analysis/list_rows.h"

#include "analysis/interval_text.h"
#include "analysis/properties.h"
#include "analysis/property_texts.h"
#include "analysis/single_precision.h"
#include "analysis/slot_writer.h"
#include "model/domain_rules.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "model/row_domain_text.h"

#include <cmath>
#include <utility>

namespace plotvik {

namespace {

    /// The parabola's extreme value is written to three decimals in the list.
    constexpr int kVertexDecimals = 3;

    /// A domain box as the dialogs take it: a lone "-" is set to "0" first.
    std::string domainEndText(const std::string& text) { return text == "-" ? std::string("0") : text; }

    // Reads a slot's text, or the fallback when the analysis left the slot unwritten.
    std::string textOr(const PropertySlots& slots, PropertyText slot, std::string_view fallback)
    {
        const std::optional<std::string>& text = slots.texts[slot];
        return text ? *text : std::string(fallback);
    }

    /// The parabola over all reals: from its vertex value up or down to infinity.
    std::optional<std::string> parabolaRange(const FunctionParams& p)
    {
        // Only a goes through decimalOf; b is used as kept. Example: a = 1, b = 2, c = 3 gives 3 -
        // 4/4 = 2, so the range runs from 2 upward.
        const double a = analysis::decimalOf(p.a);
        const double b = p.b;
        const analysis::Piece vertexValue
            = analysis::rounded(analysis::toSingle(p.c - b * b / (4 * a)), kVertexDecimals);
        return a > 0 ? analysis::toInfinity(vertexValue) : analysis::fromMinusInfinity(vertexValue);
    }

    RowTextsResult naturalTexts(const RowTextsRequest& request)
    {
        // ownDomain is false here, so the texts read back are the ones the properties state for
        // the natural domain.
        PropertiesRequest properties { request.family, request.params, false, -10, 10, DomainState {} };
        const PropertySlots slots = ShowFunctionProperties(properties);
        RowTextsResult result;
        result.texts.domain = textOr(slots, PropertyText::DomainInterval, analysis::texts::kReals);
        result.texts.range = textOr(slots, PropertyText::RangeInterval, analysis::texts::kReals);
        // The parabola's range comes from its vertex instead of the properties' range slot. When
        // no range comes back, the slot's text stays.
        if (request.family == FunctionFamily::Quadratic && request.params.a != 0) {
            if (std::optional<std::string> range = parabolaRange(request.params))
                result.texts.range = std::move(*range);
        }
        return result;
    }

    RowTextsResult refused(RowTextsRefusal refusal, Message message)
    {
        RowTextsResult result;
        result.refusal = refusal;
        result.message = std::move(message);
        return result;
    }

    /// The value where the function has no value, when it lies strictly inside min..max: the pole of a
    /// negative power (0) or of the linear-fractional function. Its text is the one the natural domain's
    /// "IR \ {p}" shows.
    std::optional<std::string> holeInside(const RowTextsRequest& request, double min, double max)
    {
        double hole = 0;
        // With c = 0 the linear-fractional function has no pole. Every family but the negative
        // power and the linear-fractional one with c ≠ 0 returns nullopt, and the negative power
        // keeps its hole at 0.
        if (request.family == FunctionFamily::LinearFractional && request.params.c != 0)
            hole = fractionalPoleX(request.params);
        else if (!(request.family == FunctionFamily::Power && request.params.a < 0))
            return std::nullopt;
        // Only a hole strictly between the ends is marked. Ends lying at the linear-fractional
        // pole are refused before this is reached.
        if (!(min < hole && hole < max))
            return std::nullopt;
        const std::string natural = naturalTexts(request).texts.domain;
        // The suffix after the reals symbol is taken from the natural Df, so the pole reads as it
        // does there. A natural Df without that opening gives no suffix.
        if (!natural.starts_with(analysis::texts::kRealsWithoutOpening))
            return std::nullopt;
        return natural.substr(analysis::texts::kReals.size());
    }

    RowTextsResult invalidInterval()
    {
        Message message = invalidIntervalMessage();
        // The dialogs show it under the main window's caption, which they know.
        message.title.clear();
        return refused(RowTextsRefusal::InvalidInterval, std::move(message));
    }

    std::optional<RowTextsResult> domainRefusal(const RowTextsRequest& request, double min, double max)
    {
        // The checks run in this order, so an inverted interval is reported before any pole or end
        // rule.
        if (!isValidInterval(min, max))
            return invalidInterval();
        if (request.family == FunctionFamily::LinearFractional && request.params.c != 0) {
            // The pole in single precision, as the dialogs keep their ends.
            const float pole = -(request.params.d / static_cast<float>(request.params.c));
            // Both sides are compared as floats, so an end that differs from the pole only below
            // single precision still counts as the pole.
            if (static_cast<float>(min) == pole)
                return refused(RowTextsRefusal::MinimumAtPole, poleEndMessage(true));
            if (static_cast<float>(max) == pole)
                return refused(RowTextsRefusal::MaximumAtPole, poleEndMessage(false));
        }
        if (std::optional<Message> message = checkRestrictedDomain(request.family, request.params, min, max))
            return refused(RowTextsRefusal::EndRefused, std::move(*message));
        return std::nullopt;
    }

    RowTextsResult restrictedTexts(const RowTextsRequest& request)
    {
        // The mapped texts are parsed and also written into Df, so a lone "-" shows as 0.
        const std::string minText = domainEndText(request.minText);
        const std::string maxText = domainEndText(request.maxText);
        const std::optional<double> min = localeNumber(minText);
        const std::optional<double> max = localeNumber(maxText);
        // An end that does not parse is refused as an invalid interval, like an inverted one.
        if (!min || !max)
            return invalidInterval();
        if (std::optional<RowTextsResult> refusal = domainRefusal(request, *min, *max))
            return std::move(*refusal);

        DomainState domain;
        domain.ownDomainActive = true;
        // The lower end keeps its double and its typed text; the upper end keeps only its float.
        domain.min = DomainEnd { *min, minText };
        domain.max = static_cast<float>(*max);
        const PropertiesRequest properties { request.family, request.params, true, static_cast<float>(*min), domain.max,
            domain };
        PropertySlots slots = ShowFunctionProperties(properties);
        // A refusal from the analysis is reported as a value too large to show, and no texts are
        // written.
        if (slots.refusal)
            return refused(RowTextsRefusal::ValueTooLarge, std::move(*slots.refusal));

        RowTextsResult result;
        result.texts.domain = rowDomainText(minText, maxText);
        if (std::optional<std::string> hole = holeInside(request, *min, *max))
            result.texts.domain += *hole;
        // A range the analysis did not state leaves Hf empty instead of falling back to the reals.
        result.texts.range = textOr(slots, PropertyText::RangeInterval, "");
        return result;
    }

} // namespace

RowTextsResult listRowTexts(const RowTextsRequest& request)
{
    // Parameters are checked before any domain, so a refused parameter is reported even when the
    // domain is wrong too.
    if (std::optional<Message> message = checkFamilyParameters(request.family, request.params))
        return refused(RowTextsRefusal::ParametersRefused, std::move(*message));
    return request.ownDomain ? restrictedTexts(request) : naturalTexts(request);
}

} // namespace plotvik
