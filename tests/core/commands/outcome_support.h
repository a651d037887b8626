#pragma once

// Reading a command's outcome in the command tests.

#include "commands/command_outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plotvik::testing_support {

inline std::string firstLine(const Message& message) { return message.text.substr(0, message.text.find("\r\n")); }

/// The outcome's message, for commands that show at most one.
inline std::optional<Message> message(const CommandOutcome& outcome)
{
    EXPECT_LE(outcome.messages.size(), 1U);
    if (outcome.messages.empty())
        return std::nullopt;
    return outcome.messages.back();
}

/// The text the outcome puts into `box` last, if any.
inline std::optional<std::string> boxText(const CommandOutcome& outcome, WindowBox box)
{
    std::optional<std::string> text;
    for (const BoxText& b : outcome.boxTexts) {
        if (b.box == box)
            text = b.text;
    }
    return text;
}

} // namespace plotvik::testing_support
