#pragma once

#include "ui/message_service.h"

#include <vector>

namespace plotvik::test {

/// Records every message instead of showing it and answers questions with a preset answer.
class FakeMessageService : public MessageService {
public:
    Answer show(const Message& message, QWidget*) override
    {
        messages.push_back(message);
        if (message.buttons == MessageButtons::YesNo)
            return nextAnswer;
        return Answer::Ok;
    }

    /// The text of the last message, "" when none was shown.
    std::string lastText() const { return messages.empty() ? std::string() : messages.back().text; }

    std::vector<Message> messages;
    Answer nextAnswer = Answer::Yes;
};

} // namespace plotvik::test
