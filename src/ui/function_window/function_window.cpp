#include "ui/function_window/function_window.h"

#include "ui/app_state.h"
#include "ui/message_service.h"
#include "ui/shell.h"

namespace plotvik {

FunctionWindow::FunctionWindow(
    FunctionFamily family, AppState& state, Shell& shell, MessageService& messages, QWidget* parent)
    : QWidget(parent)
    , m_family(family)
    , m_state(state)
    , m_shell(shell)
    , m_messages(messages)
{
    setWindowTitle(QString::fromUtf8(familyCaption(family).data(), static_cast<int>(familyCaption(family).size())));
}

void FunctionWindow::setFrameCaption(const QString& caption) { m_frameCaption = caption; }

void FunctionWindow::saveGraphPicture() { }

} // namespace plotvik
