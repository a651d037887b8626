/*
 * Shows a Message in a modal QMessageBox and maps the result back to an Answer. Only a YesNo
 * message can return Yes or No; every other message returns Ok.
 */
#include "ui/message_service.h"

#include <QMessageBox>
#include <QString>

namespace plotvik {

namespace {

    // Maps MessageIcon to the box icon. Exclamation becomes Warning, and any value outside the
    // switch falls back to no icon.
    QMessageBox::Icon iconOf(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        }
        return QMessageBox::NoIcon;
    }

} // namespace

MessageService::Answer MessageBoxService::show(const Message& message, QWidget* parent)
{
    // Message texts join their lines with CR LF; a label wants plain line feeds.
    QString text = QString::fromStdString(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only YesNo messages get two buttons. Every other button setting shows a single OK.
    const bool question = message.buttons == MessageButtons::YesNo;
    QMessageBox box(iconOf(message.icon), QString::fromStdString(message.title), text,
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    const int result = box.exec();
    // For single-button boxes, the exec result is ignored, so closing the box any way counts as
    // Ok.
    if (!question)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace plotvik
