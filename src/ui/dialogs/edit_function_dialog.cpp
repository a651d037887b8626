/*
 * Changes one existing row. The constructor adds the details tick and a right pane holding the
 * properties half and a second OK/Zpět pair, then reads the tick's saved state. It fills the boxes
 * from the row and refreshes with a domain check. Refresh either runs CheckOwnDf, which may refuse
 * and reset the restriction, or takes the typed ends as they stand; both redraw the preview and
 * the properties. OK refreshes with the check, plans against the original row and stores the
 * rewritten row for result().
 */
#include "ui/dialogs/edit_function_dialog.h"

#include "analysis/properties.h"
#include "model/parameter_rules.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/properties_half.h"
#include "ui/settings_keys.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace plotvik {

namespace {

    /// The preview of the edit dialog is 1580 twips square.
    constexpr double kPreviewTwips = 1580;
    /// The dialog's width with its properties shown, and with the fields alone.
    constexpr double kWideTwips = 8100;
    constexpr double kNarrowTwips = 3850;

} // namespace

EditFunctionDialog::EditFunctionDialog(const ListDialogContext& context, const FunctionListRow& row, QWidget* parent)
    : FunctionDialogBase(context, "frmEditFX", kPreviewTwips, parent)
    , m_original(row)
{
    setWindowTitle(dialogs::dialogText(dialogs::editCaption));
    plainEquation()->show();

    // The details tick is inserted just above the left button pair.
    m_details = new QCheckBox(dialogs::dialogText(dialogs::detailsCheck), fieldsPane());
    m_details->setObjectName(QStringLiteral("Check1"));
    auto* pane = static_cast<QVBoxLayout*>(fieldsPane()->layout());
    pane->insertWidget(pane->indexOf(buttonPair()), m_details);

    m_rightPane = new QWidget(this);
    auto* right = new QVBoxLayout(m_rightPane);
    right->setContentsMargins(0, 0, 0, 0);
    m_properties = new PropertiesHalf(m_rightPane);
    right->addWidget(m_properties, 1);
    right->addWidget(makeButtonPair("Command1_1", "Command2_1", m_rightPane));
    layout()->addWidget(m_rightPane);

    const SettingKey& key = settings::kShowDetails;
    // The tick is off unless a reader exists and the stored text equals kOn.
    const bool details = context.settings.read
        && context.settings.read(key.sectionName(), key.keyName()) == QLatin1String(settings::kOn);
    m_details->setChecked(details);
    // Each click writes the new state straight back to the settings.
    connect(m_details, &QCheckBox::clicked, this, [this](bool ticked) {
        showDetails(ticked);
        const SettingKey& setting = settings::kShowDetails;
        if (this->context().settings.write)
            this->context().settings.write(
                setting.sectionName(), setting.keyName(), QString::fromLatin1(ticked ? settings::kOn : settings::kOff));
    });
    // setChecked emits no clicked signal, so the saved state is applied here directly.
    showDetails(details);

    setFields(fieldsOfRow(context.family, row), row.colour);
    preview()->clear();
    // A checked refresh, so a row whose ends no longer make an interval is unticked and reset
    // before the dialog opens.
    refresh(true);
}

void EditFunctionDialog::showDetails(bool shown)
{
    m_rightPane->setVisible(shown);
    // Exactly one OK/Zpět pair shows: the right one beside the properties, or the left one without
    // them.
    buttonPair()->setVisible(!shown);
    const int width = dialogPixels(*this, shown ? kWideTwips : kNarrowTwips);
    // Activating first makes sizeHint count the pane just shown or hidden. For example, at 96 dpi
    // the width is 8100 × 96 / 1440 = 540 px wide, or 257 px narrow.
    layout()->activate();
    setFixedSize(width, layout()->sizeHint().height());
}

DomainState EditFunctionDialog::CheckOwnDf()
{
    const OwnDomainCheck check = checkDialogOwnDomain(fields(), context().scaleLevel);
    if (check.refused) {
        tell(*check.refused);
        // resetDomain writes the ends with their signals blocked, so domainEdited does not run
        // again.
        resetDomain();
    }
    return check.domain;
}

void EditFunctionDialog::domainEdited()
{
    // A lone "-" is an end the user is still typing.
    if (box(DialogBox::DomainMin)->text() == QLatin1String("-")
        || box(DialogBox::DomainMax)->text() == QLatin1String("-"))
        return;
    refresh(false);
}

void EditFunctionDialog::domainTickClicked()
{
    const bool ticked = domainTick()->isChecked();
    setDomainEnabled(ticked);
    if (ticked)
        box(DialogBox::DomainMin)->setFocus();
    refresh(true);
}

void EditFunctionDialog::refresh(bool checkDomain)
{
    if (checkDomain) {
        const DomainState domain = CheckOwnDf();
        // The preview is restricted only when the check left an own domain; otherwise it uses the
        // level's default.
        updatePreview(domain.ownDomainActive ? std::optional(domain) : std::nullopt);
        showProperties(domain);
        return;
    }
    // Ends as they stand while the user types them: a pair that makes no interval yet is drawn as typed
    // (no curve) and leaves the properties of the last pair that did.
    const OwnDomainCheck typed = checkDialogOwnDomain(fields(), context().scaleLevel);
    updatePreview(dialogDomain(fields()));
    if (!typed.refused)
        showProperties(typed.domain);
}

void EditFunctionDialog::showProperties(const DomainState& domain)
{
    PropertiesRequest request;
    request.family = family();
    request.params = dialogParams(fields());
    request.ownDomain = domain.ownDomainActive;
    request.dfMin = static_cast<float>(domain.min.value);
    request.dfMax = domain.max;
    request.domain = domain;
    // Parameters the family refuses (a = 0 of the quadratic, c = 0 of the linear-fractional, ...) have no
    // properties to state: the half stays empty rather than showing texts of some other function.
    if (checkFamilyParameters(family(), request.params)) {
        m_properties->showSlots(PropertySlots {});
        return;
    }
    const PropertySlots written = ShowFunctionProperties(request);
    // A refusal from the analysis also leaves the half empty.
    m_properties->showSlots(written.refusal ? PropertySlots {} : written);
}

void EditFunctionDialog::confirm()
{
    // Refused ends are reset before the plan reads the boxes. The status text is set even if the
    // plan then refuses.
    refresh(true);
    if (context().setListStatus)
        context().setListStatus(dialogs::dialogText(dialogs::editedStatus));
    for (const DialogBox end : { DialogBox::DomainMin, DialogBox::DomainMax }) {
        if (box(end)->text() == QLatin1String("-"))
            setBoxText(end, QStringLiteral("0"));
    }
    const DialogOkPlan plan = planEditOk(fields(), m_original, colour());
    if (plan.refusal) {
        refuse(*plan.refusal);
        if (plan.resetDomain) {
            resetDomain();
            refresh(true);
        }
        return;
    }
    // Unlike the add dialog, the scale changes only when the plan gives one.
    if (plan.listScale && context().setListScale)
        context().setListScale(*plan.listScale);
    m_result = plan.row;
    accept();
}

} // namespace plotvik
