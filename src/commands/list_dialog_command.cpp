/*
 * Plans the OK of the function list's add and edit dialogs without touching a window: each planner
 * returns a DialogOkPlan that holds either a refusal with the box to focus, or the row to write,
 * with an optional duplicate question and list scale. Both planners run the family's parameter
 * checks, then checkDomainAndTexts (readable ticked ends, a valid interval, the family's domain
 * rules, the row's Df and Hf texts), then fillRow. The add planner also compares the row's
 * equation with the list's rows. fieldsOfRow goes the other way and turns a stored row back into
 * box texts.
 */
#include "commands/list_dialog_command.h"

#include "analysis/list_rows.h"
#include "analysis/list_scale.h"
#include "model/domain_rules.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "model/row_domain_text.h"
#include "model/version.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotvik {

namespace {

    // Builds an OK message of two lines joined by kLineBreak; the icon is Information unless
    // given.
    Message twoLines(std::string_view first, std::string_view second, std::string_view title,
        MessageIcon icon = MessageIcon::Information)
    {
        std::string text(first);
        text.append(kLineBreak);
        text.append(second);
        return Message { std::move(text), std::string(title), icon, MessageButtons::Ok };
    }

    /// A box's number for the checks: empty, a lone sign and unreadable text read 0.
    double valueOf(const std::string& text) { return localeNumber(text).value_or(0.0); }

    /// A parameter kept in single precision; one beyond its range (typed before OK refuses it) reads 0,
    /// so the preview and the properties never meet an infinite parameter.
    float singleOf(const std::string& text)
    {
        const double value = valueOf(text);
        return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
    }

    // Wraps CheckNumberField; the refusal focuses `box` only when the check asks for focus,
    // otherwise it focuses nothing.
    std::optional<DialogRefusal> numberCheck(const std::string& text, NumberKind kind, DialogBox box)
    {
        NumberFieldCheck check = CheckNumberField(text, kind);
        if (check.ok)
            return std::nullopt;
        return DialogRefusal { std::move(*check.message), check.focusBox ? std::optional(box) : std::nullopt };
    }

    /// M1(v): the number is too large to draw.
    DialogRefusal tooLarge(const std::string& text, DialogBox box)
    {
        return DialogRefusal { numberFieldMessage(kTooLargeLine, text), box };
    }

    /// M2(v): M1 and the interval the domain ends must keep to, worded a little differently by each check.
    DialogRefusal endTooLarge(FunctionFamily family, DialogCheck check, const std::string& text, DialogBox box)
    {
        // The wording added depends on the check: EditOk, AddOk for a family other than the power,
        // and the rest (including the power's AddOk and the tick checks), which gets the phrase
        // without a leading space.
        DialogRefusal refusal = tooLarge(text, box);
        if (check == DialogCheck::EditOk)
            refusal.message.text.append(" z intervalu <-10 ; 10>");
        else if (check == DialogCheck::AddOk && family != FunctionFamily::Power)
            refusal.message.text.append(" na číslo z intervalu <-10 ; 10>");
        else
            refusal.message.text.append("na číslo z intervalu <-10 ; 10>");
        return refusal;
    }

    /// The fine-scale families draw their domain within <-10 ; 10>.
    std::optional<DialogRefusal> checkEndSizes(const DialogFields& fields, DialogCheck check)
    {
        // The EditOk check measures the ends even when the restriction is unticked; the other
        // checks measure them only when it is ticked.
        if (!fields.domainTicked && check != DialogCheck::EditOk)
            return std::nullopt;
        // The minimum is measured first, so with min "-12" and max "15" only the minimum is
        // refused. Text that cannot be read counts as 0 here and passes.
        if (std::fabs(valueOf(fields.minText)) > 10)
            return endTooLarge(fields.family, check, fields.minText, DialogBox::DomainMin);
        if (std::fabs(valueOf(fields.maxText)) > 10)
            return endTooLarge(fields.family, check, fields.maxText, DialogBox::DomainMax);
        return std::nullopt;
    }

    std::optional<DialogRefusal> familyRule(const DialogFields& fields)
    {
        // Every refusal of the family's table focuses parameter a, whichever parameter broke the
        // rule.
        if (std::optional<Message> refusal = checkFamilyParameters(fields.family, dialogParams(fields)))
            return DialogRefusal { std::move(*refusal), DialogBox::ParameterA };
        return std::nullopt;
    }

    /// The first parameter of the power, exponential, logarithm and root: its kind, its size limit, the
    /// domain ends' size.
    std::optional<DialogRefusal> checkFirstParameter(
        const DialogFields& fields, DialogCheck check, NumberKind kind, double limit)
    {
        // The order is the kind of number, then its size against `limit`, then the domain ends,
        // and the first refusal wins.
        const std::string& a = fields.typed.a;
        if (auto refusal = numberCheck(a, kind, DialogBox::ParameterA))
            return refusal;
        if (std::fabs(valueOf(a)) > limit)
            return tooLarge(a, DialogBox::ParameterA);
        return checkEndSizes(fields, check);
    }

    /// The logarithm's domain end typed as a bare "0,".
    std::optional<DialogRefusal> checkLogarithmEnds(const DialogFields& fields)
    {
        for (const auto& [text, box] : { std::pair { &fields.minText, DialogBox::DomainMin },
                 std::pair { &fields.maxText, DialogBox::DomainMax } }) {
            // Only the exact text "0," is caught here; other ends are left to the later domain
            // checks.
            if (*text == "0,")
                return DialogRefusal { twoLines("Logaritmická funkce nemůže být vykreslena.",
                                           "Definiční obor musí být z intervalu (0 ; 1) + (1 ; oo)", kDomainTitle),
                    box };
        }
        return std::nullopt;
    }

    std::optional<DialogRefusal> checkWholeBoxes(const DialogFields& fields)
    {
        const std::pair<const std::string*, DialogBox> boxes[]
            = { { &fields.typed.a, DialogBox::ParameterA }, { &fields.typed.b, DialogBox::ParameterB },
                  { &fields.typed.c, DialogBox::ParameterC }, { &fields.typed.d, DialogBox::ParameterD } };
        // Index i runs over a, b, c, d in that order, so usesParameter is asked with 0 to 3 and
        // skips the boxes the family does not use.
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            if (!usesParameter(fields.family, i))
                continue;
            if (auto refusal = numberCheck(*boxes[i].first, NumberKind::Whole, boxes[i].second))
                return refusal;
        }
        return std::nullopt;
    }

    std::optional<DialogRefusal> checkRootParameters(const DialogFields& fields, DialogCheck check)
    {
        // Ticking the restriction admits an index with decimals up to 100; OK asks for a whole index.
        const bool ticking = check == DialogCheck::AddDomainTick;
        // While ticking, the index passes as a decimal up to 100 and the check stops here. At OK
        // it must be whole and at most 10, and the ticked minimum, the index rule and the family's
        // table follow.
        if (auto refusal = checkFirstParameter(
                fields, check, ticking ? NumberKind::Decimal : NumberKind::Whole, ticking ? 100.0 : 10.0))
            return refusal;
        if (ticking)
            return std::nullopt;
        // With the restriction ticked, a minimum such as "-1" is refused and focuses the minimum
        // box; "-" reads 0 and passes.
        if (fields.domainTicked && valueOf(fields.minText) < 0)
            return DialogRefusal { rootDomainMessage(), DialogBox::DomainMin };
        // A root's index is a whole number from 1 on: there is no 0th root, and the texts of a negative
        // index would not be true.
        return familyRule(fields);
    }

    std::optional<DialogRefusal> checkBaseParameters(const DialogFields& fields, DialogCheck check)
    {
        // The exponential and logarithm take a decimal first parameter up to 100 in size, then the
        // family's table.
        if (auto refusal = checkFirstParameter(fields, check, NumberKind::Decimal, 100.0))
            return refusal;
        if (auto refusal = familyRule(fields))
            return refusal;
        // The logarithm's bare "0," ends are checked only on OK with the restriction ticked, never
        // while the tick is being set.
        if (fields.family == FunctionFamily::Logarithmic && fields.domainTicked && check != DialogCheck::AddDomainTick)
            return checkLogarithmEnds(fields);
        return std::nullopt;
    }

    Message quadraticZeroMessage(DialogCheck check)
    {
        // The edit dialog and the add dialog word the a = 0 refusal differently.
        if (check == DialogCheck::EditOk)
            return twoLines("Nejde o kvadratickou funkci", "Graf nebude vykreslen!", "Kvadratická funkce.");
        return twoLines("Nejde o kvadratickou funkci parametr A se nesmí", "Nesmí rovnat 0. ", "Kvadratická funkce.");
    }

    /// A domain box holding a lone "-" reads and shows "0".
    DialogFields withZeroedEnds(DialogFields fields)
    {
        // Works on a copy, so the caller's typed fields stay as they were.
        for (std::string* text : { &fields.minText, &fields.maxText }) {
            if (*text == "-")
                *text = "0";
        }
        return fields;
    }

    /// The ticked ends must be numbers: the checks above read what they cannot read as 0.
    std::optional<DialogRefusal> checkEndsReadable(const DialogFields& fields)
    {
        // An unticked restriction has no ends to read.
        if (!fields.domainTicked)
            return std::nullopt;
        for (const auto& [text, box] : { std::pair { &fields.minText, DialogBox::DomainMin },
                 std::pair { &fields.maxText, DialogBox::DomainMax } }) {
            if (auto refusal = numberCheck(*text, NumberKind::Decimal, box))
                return refusal;
            // The open ends "n" and "-n" are refused on their own message before the general
            // number test.
            if (*text == "n" || *text == "-n")
                return DialogRefusal { openEndNotAllowedMessage(), box };
            // Catches what numberCheck let through but localeNumber cannot turn into a number.
            if (!localeNumber(*text))
                return DialogRefusal { numberFieldMessage(kNotANumberLine, *text), box };
        }
        return std::nullopt;
    }

    /// The row's Df and Hf; a refusal fills the plan.
    bool fillRowTexts(const DialogFields& fields, DialogOkPlan& plan)
    {
        RowTextsRequest request { fields.family, dialogParams(fields), fields.domainTicked, fields.minText,
            fields.maxText };
        // listRowTexts states the row's Df and Hf, or says why it cannot.
        RowTextsResult texts = listRowTexts(request);
        if (texts.refusal) {
            // A refusal without its own message gets the invalid-interval message, and a message
            // without a title gets the main window's caption.
            Message message = texts.message.value_or(invalidIntervalMessage());
            if (message.title.empty())
                message.title = std::string(kMainWindowCaption);
            // A reversed interval resets the domain and focuses no box; a maximum at the pole
            // focuses the maximum box; any other refusal focuses the minimum box.
            const bool reversed = *texts.refusal == RowTextsRefusal::InvalidInterval;
            plan.resetDomain = reversed;
            std::optional<DialogBox> focus;
            if (!reversed)
                focus = *texts.refusal == RowTextsRefusal::MaximumAtPole ? DialogBox::DomainMax : DialogBox::DomainMin;
            plan.refusal = DialogRefusal { std::move(message), focus };
            return false;
        }
        plan.row.domainText = texts.texts.domain;
        plan.row.rangeText = texts.texts.range;
        return true;
    }

    /// The row the plan writes, from boxes that passed every check.
    void fillRow(const DialogFields& fields, std::uint32_t colour, DialogOkPlan& plan)
    {
        FunctionListRow& row = plan.row;
        row.equation = rowEquation(fields.family, fields.typed);
        row.colour = colour;
        // An empty or lone "-" parameter a is stored as "0", matching how valueOf reads it.
        row.aText = fields.typed.a.empty() || fields.typed.a == "-" ? std::string("0") : fields.typed.a;
        row.params = dialogParams(fields);
        row.ownDomain = dialogDomain(fields);
        // The list's scale is chosen only for a Df text that opens with '<'; any other Df text
        // leaves listScale as it was.
        if (row.domainText.starts_with('<'))
            plan.listScale = ChooseDialogScale(fields.family, row.domainText, row.rangeText);
    }

    /// The refusals both OKs make before the row is built, beyond the family's table: ends that are no
    /// numbers, and what the row's texts cannot state.
    bool checkDomainAndTexts(const DialogFields& fields, DialogOkPlan& plan)
    {
        // Ticked ends must read as numbers before isValidInterval looks at them, because valueOf
        // would turn unreadable text into 0.
        if (auto refusal = checkEndsReadable(fields)) {
            plan.refusal = std::move(refusal);
            return false;
        }
        if (fields.domainTicked) {
            const double min = valueOf(fields.minText);
            const double max = valueOf(fields.maxText);
            // The row's texts need an interval first; then the family's own domain rules (the logarithm's
            // positive ends, the negative power's gap at 0) that the windows make too.
            if (!isValidInterval(min, max)) {
                plan.refusal = DialogRefusal { invalidIntervalMessage(), std::nullopt };
                // Like a reversed interval found by the row's texts, an invalid interval found
                // here asks the window to reset the domain.
                plan.resetDomain = true;
                return false;
            }
            if (std::optional<Message> refusal = checkRestrictedDomain(fields.family, dialogParams(fields), min, max)) {
                plan.refusal = DialogRefusal { std::move(*refusal), DialogBox::DomainMin };
                return false;
            }
        }
        return fillRowTexts(fields, plan);
    }

    /// Every matching equation: refused when one has the same Df, otherwise a question naming the last one.
    void checkDuplicate(const FunctionList& list, DialogOkPlan& plan)
    {
        // Scans every row. The first row with the same equation and the same Df text is refused at
        // once; otherwise `match` ends on the last row with the same equation.
        const FunctionListRow* match = nullptr;
        for (const FunctionListRow& row : list.rows()) {
            if (row.equation != plan.row.equation)
                continue;
            if (row.domainText == plan.row.domainText) {
                plan.refusal = DialogRefusal { twoLines("Zadaná funkce: " + row.equation + " z " + row.domainText
                                                       + " je již obsažena v seznamu funkcí",
                                                   "a proto nebude přidána do grafu!", "Rovnice již existuje"),
                    std::nullopt };
                return;
            }
            match = &row;
        }
        // A question is set only when no refusal was made, and it names the new equation with the
        // last match's Df.
        if (match) {
            Message question = twoLines(
                "Zadaná funkce: " + plan.row.equation + " z " + match->domainText + " je již obsažena v seznamu funkcí",
                "Chcete ji přesto vykreslit ?", "Rovnice již existuje");
            // Yes/No lets the user add the equation again on another Df.
            question.buttons = MessageButtons::YesNo;
            plan.question = std::move(question);
        }
    }

} // namespace

// Turns the boxes into plot parameters: a and d in single precision, b and c as whole numbers
// through toWholeParameter, with 0 when that gives none. A parameter the family does not use is 0.
FunctionParams dialogParams(const DialogFields& fields)
{
    FunctionParams params;
    params.a = singleOf(fields.typed.a);
    params.b = toWholeParameter(valueOf(fields.typed.b)).value_or(0);
    params.c = toWholeParameter(valueOf(fields.typed.c)).value_or(0);
    params.d = usesD(fields.family) ? singleOf(fields.typed.d) : 0.0f;
    if (!usesB(fields.family))
        params.b = 0;
    if (!usesC(fields.family))
        params.c = 0;
    return params;
}

std::optional<DomainState> dialogDomain(const DialogFields& fields)
{
    if (!fields.domainTicked)
        return std::nullopt;
    DomainState domain;
    domain.ownDomainActive = true;
    // A lone "-" minimum is both read and shown as "0". The maximum keeps only its
    // single-precision value, while the minimum keeps its text as typed.
    const std::string minShown = fields.minText == "-" ? std::string("0") : fields.minText;
    domain.min = DomainEnd { valueOf(minShown), minShown };
    domain.max = singleOf(fields.maxText);
    return domain;
}

// Looks only at a, b and c, so a typed d alone still counts as empty.
bool parametersEmpty(const DialogFields& fields)
{
    return fields.typed.a.empty() && fields.typed.b.empty() && fields.typed.c.empty();
}

Message noValuesMessage()
{
    return Message { "Nejsou zadány žádné hodnoty", std::string(kMainWindowCaption), MessageIcon::Information,
        MessageButtons::Ok };
}

Message parametersFirstMessage()
{
    return twoLines("Nejprve zadejte parametry,", "poté definiční obor.", kDomainTitle);
}

std::optional<DialogRefusal> checkDialogParameters(const DialogFields& fields, DialogCheck check)
{
    switch (fields.family) {
    case FunctionFamily::Linear:
    case FunctionFamily::Quadratic:
        return checkWholeBoxes(fields);
    case FunctionFamily::Power:
        return checkFirstParameter(fields, check, NumberKind::Whole, 10.0);
    case FunctionFamily::Exponential:
    case FunctionFamily::Logarithmic:
        return checkBaseParameters(fields, check);
    case FunctionFamily::Root:
        return checkRootParameters(fields, check);
    case FunctionFamily::LinearFractional:
        if (auto refusal = checkWholeBoxes(fields))
            return refusal;
        return familyRule(fields);
    }
    return std::nullopt;
}

// The minimum a ticked restriction starts from: "0,001" for the logarithm, "0" for the root, none
// for the other families.
std::optional<std::string> tickedMinimumText(FunctionFamily family)
{
    if (family == FunctionFamily::Logarithmic)
        return "0,001";
    if (family == FunctionFamily::Root)
        return "0";
    return std::nullopt;
}

DialogOkPlan planAddOk(const DialogFields& typed, const FunctionList& list, std::uint32_t colour)
{
    DialogOkPlan plan;
    if (parametersEmpty(typed)) {
        plan.refusal = DialogRefusal { noValuesMessage(), std::nullopt };
        return plan;
    }
    // The parameter checks see the ends as typed, before a lone "-" is turned into "0".
    if ((plan.refusal = checkDialogParameters(typed, DialogCheck::AddOk)))
        return plan;
    const DialogFields fields = withZeroedEnds(typed);
    // A quadratic with a = 0 is refused before its row's texts are sought: no list can hold it, so no
    // duplicate question can come before this refusal.
    if (fields.family == FunctionFamily::Quadratic && dialogParams(fields).a == 0) {
        plan.refusal = DialogRefusal { quadraticZeroMessage(DialogCheck::AddOk), DialogBox::ParameterA };
        return plan;
    }
    // Past this step the row's Df and Hf texts are filled in, or the plan holds the refusal.
    if (!checkDomainAndTexts(fields, plan))
        return plan;
    // checkDuplicate compares equations, so the equation is set before it; fillRow sets it again
    // to the same text.
    plan.row.equation = rowEquation(fields.family, fields.typed);
    checkDuplicate(list, plan);
    if (plan.refusal)
        return plan;
    fillRow(fields, colour, plan);
    return plan;
}

// The edit order differs from the add order: the ends are zeroed first and a = 0 is tested before
// emptiness, so a quadratic with every box empty gets the quadratic refusal, because an empty a
// reads 0. No duplicate check is made.
DialogOkPlan planEditOk(const DialogFields& typed, const FunctionListRow& original, std::uint32_t colour)
{
    DialogOkPlan plan;
    const DialogFields fields = withZeroedEnds(typed);
    if (fields.family == FunctionFamily::Quadratic && dialogParams(fields).a == 0) {
        plan.refusal = DialogRefusal { quadraticZeroMessage(DialogCheck::EditOk), DialogBox::ParameterA };
        return plan;
    }
    if (parametersEmpty(fields)) {
        plan.refusal = DialogRefusal { noValuesMessage(), std::nullopt };
        return plan;
    }
    if ((plan.refusal = checkDialogParameters(fields, DialogCheck::EditOk)))
        return plan;
    if (!checkDomainAndTexts(fields, plan))
        return plan;
    fillRow(fields, colour, plan);
    // The edited row keeps the original's shown flag.
    plan.row.shown = original.shown;
    return plan;
}

OwnDomainCheck checkDialogOwnDomain(const DialogFields& fields, int level)
{
    OwnDomainCheck check;
    if (fields.domainTicked) {
        // A lone "-" minimum counts as 0. Both ends must read as numbers and form a valid
        // interval; otherwise the invalid-interval message is set and the unrestricted domain
        // below is still returned.
        const std::optional<double> min = fields.minText == "-" ? 0.0 : localeNumber(fields.minText);
        const std::optional<double> max = localeNumber(fields.maxText);
        if (min && max && isValidInterval(*min, *max))
            return OwnDomainCheck { *dialogDomain(fields), std::nullopt };
        check.refused = invalidIntervalMessage();
    }
    // Unrestricted: the whole-number grid of the window's level, whatever the family.
    const double end = std::pow(10.0, std::clamp(level, 1, 4));
    check.domain.min = DomainEnd { -end, formatDouble(-end) };
    check.domain.max = static_cast<float>(end);
    return check;
}

DialogFields fieldsOfRow(FunctionFamily family, const FunctionListRow& row)
{
    DialogFields fields;
    fields.family = family;
    fields.typed.a = row.aText;
    if (usesB(family))
        fields.typed.b = formatWhole(row.params.b);
    if (usesC(family))
        fields.typed.c = formatWhole(row.params.c);
    if (usesD(family))
        fields.typed.d = formatSingle(row.params.d);
    // The row's own domain as the dialogs keep it; a row written elsewhere by its Df text.
    std::optional<RowDomainBounds> own = parseRowDomainText(row.domainText);
    if (row.ownDomain)
        own = RowDomainBounds { row.ownDomain->min, row.ownDomain->max };
    if (own) {
        fields.domainTicked = true;
        fields.minText = own->min.shown;
        // The minimum is shown as its kept text, the maximum as its single-precision value
        // formatted again.
        fields.maxText = formatSingle(own->max);
    }
    return fields;
}

} // namespace plotvik
