#pragma once

#include "model/message.h"

class QWidget;

namespace plotvik {

/// Shows the core's messages. The program uses message boxes; tests install a fake that records
/// the messages and answers questions.
class MessageService {
public:
    enum class Answer { Ok, Yes, No };

    virtual ~MessageService() = default;
    /// Shows `message` modally over `parent` and returns the user's answer.
    virtual Answer show(const Message& message, QWidget* parent) = 0;
};

/// Message boxes with the message's icon, buttons and title.
class MessageBoxService : public MessageService {
public:
    Answer show(const Message& message, QWidget* parent) override;
};

} // namespace plotvik
