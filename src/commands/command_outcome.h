#pragma once

#include "model/message.h"
#include "model/typing_rules.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotvik {

// What every command of a function window asks of the window's boxes, tick boxes and messages. Each plan
// carries one, and the window applies it in one place; what else a plan says (levels, sliders, the plot)
// the window applies after it.

/// A text the command puts into a box (CheckNumberField's commas, domain resets, the logarithm's "0,001").
struct BoxText {
    WindowBox box = WindowBox::ParameterA;
    std::string text;

    bool operator==(const BoxText&) const = default;
};

/// How a command switches a tab's domain restriction off.
enum class Untick {
    /// The restriction stays as it is.
    No,
    /// Unticked with its end boxes disabled; the command itself goes on without the restriction, so the
    /// tick box's own click (which redraws) must not run.
    Quietly,
    /// Unticked through the tick box's click: after a refusal its redraw is the program's way back to an
    /// unrestricted graph.
    ByClick,
};

/// The part of a plan every command shares. The window applies it in this order: `boxTexts`, the unticks
/// (the properties tab's restriction, then the parameters tab's), then the messages and the focus — or,
/// with `messagesFirst`, the messages and the focus before anything else.
struct CommandOutcome {
    /// False: the command refused (or has nothing to do); the rest of its plan is not applied.
    bool accepted = true;
    /// New texts of boxes, in order; a box named twice takes the last text.
    std::vector<BoxText> boxTexts;
    Untick untickPropertiesDomain = Untick::No;
    Untick untickParametersDomain = Untick::No;
    /// Shown one after the other: a refusal, or notices of what the command corrected.
    std::vector<Message> messages;
    /// The box that gets the focus after the messages.
    std::optional<WindowBox> focus;
    /// The user reads why before the boxes change and an untick redraws.
    bool messagesFirst = false;

    /// Refuses with `message`, the focus going to `box`.
    void refuse(Message message, std::optional<WindowBox> box = std::nullopt)
    {
        accepted = false;
        messages.push_back(std::move(message));
        focus = box;
    }

    void setText(WindowBox box, std::string text) { boxTexts.push_back(BoxText { box, std::move(text) }); }
};

} // namespace plotvik
