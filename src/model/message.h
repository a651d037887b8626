#pragma once

#include <string>
#include <string_view>

namespace plotvik {

/// The application title, used on message boxes unless a message names another.
inline constexpr std::string_view kApplicationTitle = "Plotvik";

/// Lines of a message text are joined with CR LF.
inline constexpr std::string_view kLineBreak = "\r\n";

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };

/// A message the core wants shown; the program shows it through its message service.
struct Message {
    std::string text;
    std::string title { kApplicationTitle };
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

} // namespace plotvik
