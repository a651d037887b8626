// The number boxes of a function window and the one place where a command's outcome reaches them: the
// boxes' controls and typing rules, a tab's restriction as the commands read it, and `applyOutcome`.

#include "ui/app_state.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/number_box_filter.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/properties_panel.h"
#include "ui/message_service.h"

#include <QCheckBox>
#include <QLineEdit>

namespace plotvik {

// ---- the boxes ----------------------------------------------------------------------------------

void FunctionWindow::addBoxes(const PanelBoxes& boxes)
{
    for (const auto& [which, edit] : boxes)
        m_boxes.insert(static_cast<int>(which), edit);
}

void FunctionWindow::attachTypingRules()
{
    // The window's zoom keys Ctrl+Ins and Shift+Ins must not copy or paste in the box with the caret.
    m_typing->setShortcutOwner(this);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const auto which = static_cast<WindowBox>(it.key());
        const BoxTyping typing = windowBoxTyping(m_family, which);
        NumberBoxFilter::FocusRules rules;
        // Filtered boxes select their text on the focus; the C sweep minimum keeps the caret where the
        // click puts it.
        rules.selectAllOnFocus = typing.kind != BoxKind::Unfiltered && which != WindowBox::SweepMinC;
        rules.repairOnFocusLoss
            = which == WindowBox::ParameterB || (which == WindowBox::ParameterA && m_traits.text1RepairsOnFocusLoss);
        m_typing->attach(it.value(), typing, rules);
    }
}

QLineEdit* FunctionWindow::box(WindowBox which) const { return m_boxes.value(static_cast<int>(which), nullptr); }

QString FunctionWindow::boxText(WindowBox which) const
{
    const QLineEdit* edit = box(which);
    return edit ? edit->text() : QString();
}

void FunctionWindow::setBoxText(WindowBox which, const QString& text)
{
    if (QLineEdit* edit = box(which))
        edit->setText(text);
}

// ---- command outcomes ---------------------------------------------------------------------------

void FunctionWindow::applyOutcome(const CommandOutcome& outcome)
{
    if (outcome.messagesFirst)
        showMessages(outcome);
    for (const BoxText& text : outcome.boxTexts)
        setBoxText(text.box, QString::fromStdString(text.text));
    if (outcome.untickPropertiesDomain != Untick::No)
        setPropertiesDomainTicked(false, outcome.untickPropertiesDomain == Untick::ByClick);
    if (outcome.untickParametersDomain != Untick::No)
        setDomainTicked(false, outcome.untickParametersDomain == Untick::ByClick);
    if (!outcome.messagesFirst)
        showMessages(outcome);
}

void FunctionWindow::showMessages(const CommandOutcome& outcome)
{
    for (const Message& message : outcome.messages)
        m_messages.show(message, this);
    if (outcome.focus) {
        if (QLineEdit* edit = box(*outcome.focus))
            edit->setFocus();
    }
}

DomainInput FunctionWindow::domainInput(bool propertiesTab) const
{
    DomainInput input;
    input.ticked = (propertiesTab ? m_properties->domainTick() : m_parameters->domainTick())->isChecked();
    input.minText = boxText(propertiesTab ? WindowBox::PropertiesDomainMin : WindowBox::DomainMin).toStdString();
    input.maxText = boxText(propertiesTab ? WindowBox::PropertiesDomainMax : WindowBox::DomainMax).toStdString();
    input.state = m_state.domain;
    return input;
}

} // namespace plotvik
