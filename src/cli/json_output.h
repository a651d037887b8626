#pragma once

#include "render/plot.h"

#include <optional>
#include <string>

namespace plotvik::cli {

/// The --json object: equation, level, domain, own_domain, slots, bars and message.
/// `refusal` is the program's message when the function was refused (then nothing was drawn).
std::string plotJson(const PlotRequest& request, const PlotResult& result, const std::optional<Message>& refusal);

/// `text` as a JSON string literal (UTF-8 kept, quotes, backslashes and control characters escaped).
std::string jsonString(std::string_view text);

} // namespace plotvik::cli
