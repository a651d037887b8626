/*
 * Adds one new row to the function list through the shared fields. Edits, colour changes and the
 * restriction tick all redraw the preview, which follows the typed ends only while the tick is on.
 * The tick handler refuses the tick while no parameter is typed, and only then checks the ticked
 * ends. OK hands the fields to planAddOk, which refuses, asks a question or gives the row. An
 * accepted row also sets the list's status text and scale through the context.
 */
#include "ui/dialogs/add_function_dialog.h"

#include "ui/dialogs/dialog_texts.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>

namespace plotvik {

namespace {

    /// The preview of the add dialog is 1950 twips square.
    constexpr double kPreviewTwips = 1950;

} // namespace

AddFunctionDialog::AddFunctionDialog(const ListDialogContext& context, QWidget* parent)
    : FunctionDialogBase(context, "frmAddFX", kPreviewTwips, parent)
{
    setWindowTitle(dialogs::dialogText(dialogs::addCaption));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    preview()->clear();
}

void AddFunctionDialog::refresh() { updatePreview(dialogDomain(fields())); }

void AddFunctionDialog::domainTickClicked()
{
    const DialogFields typed = fields();
    if (!typed.domainTicked) {
        setDomainEnabled(false);
        refresh();
        return;
    }
    // With no parameter typed, the tick is taken back before any end is checked.
    if (parametersEmpty(typed)) {
        tell(parametersFirstMessage());
        domainTick()->setChecked(false);
        return;
    }
    if (const std::optional<std::string> minimum = tickedMinimumText(family()))
        setBoxText(DialogBox::DomainMin, QString::fromStdString(*minimum));
    if (const std::optional<DialogRefusal> refusal = checkDialogParameters(fields(), DialogCheck::AddDomainTick)) {
        refuse(*refusal);
        return;
    }
    setDomainEnabled(true);
    box(DialogBox::DomainMin)->setFocus();
    refresh();
}

void AddFunctionDialog::confirm()
{
    // A lone "-" left in an end counts as 0 for the plan.
    for (const DialogBox end : { DialogBox::DomainMin, DialogBox::DomainMax }) {
        if (box(end)->text() == QLatin1String("-"))
            setBoxText(end, QStringLiteral("0"));
    }
    // Without a list, the plan compares the row against an empty one.
    static const FunctionList kNoList;
    const DialogOkPlan plan = planAddOk(fields(), context().list ? *context().list : kNoList, colour());
    if (plan.refusal) {
        refuse(*plan.refusal);
        if (plan.resetDomain) {
            resetDomain();
            refresh();
        }
        return;
    }
    if (plan.question && tell(*plan.question) != MessageService::Answer::Yes)
        return;
    if (context().setListStatus)
        context().setListStatus(dialogs::dialogText(dialogs::insertedStatus));
    // When the plan gives no scale, the list takes the level the preview settled on.
    if (context().setListScale)
        context().setListScale(plan.listScale.value_or(previewLevel()));
    m_result = plan.row;
    accept();
}

} // namespace plotvik
