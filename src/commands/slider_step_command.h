#pragma once

#include "commands/domain_check_command.h"
#include "commands/draw_command.h"
#include "commands/sweep.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plotvik {

// One step of a sweep slider: its value box, the domain check of the properties tab and the plot.

/// What the window reads for one step of a slider (its value changed, by a drag or when set).
struct SliderStepInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    SweepParameter slider = SweepParameter::A;
    /// The slider's new value.
    int value = 0;
    /// True while the user drags the slider; false when the value is set (released, clicked, from code).
    bool dragging = false;
    /// The value boxes `Text5`..`Text8` as they stand (the moved slider's box is replaced by the step).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `chkDfP` and the properties tab's ends, for the domain check of the step.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared state as it stands.
    int scaleLevel = 1;
    DomainState domain;
};

enum class SliderAction {
    /// The value makes no function of the family (the quadratic a = 0, an exponential or logarithm base
    /// of 1 or below one tenth, the linear-fractional c = 0 or a·d = b·c, a value box beyond the whole
    /// range): nothing is written or redrawn.
    Ignore,
    /// The exponential and logarithm A slider at 0: set the slider to `setSliderValue` (1); its own step
    /// follows. Nothing else.
    SetSlider,
    /// The domain check refused an end: write the value box and show the refusal; nothing is redrawn and
    /// the domain stays.
    Refuse,
    /// Write the value box, show the check's notice (if any), then properties and plot.
    Draw,
};

/// The outcome of a slider step. For Draw the window applies: `valueText`, the domain check (`domainCheck`:
/// message, box texts, unticks, slots), the shared state (`ScaleLevel`, domain), the unrestricted
/// `properties`, the plot and `after`.
struct SliderStepPlan {
    SliderAction action = SliderAction::Ignore;
    std::optional<int> setSliderValue;
    /// The moved slider's value box and its new text.
    std::optional<BoxText> valueText;
    /// The plot's fast flag: a drag of one of the fast sliders.
    bool fast = false;
    /// The domain check on the properties tab (its refusal for Refuse).
    PropertiesDomainCheckPlan domainCheck;
    // Draw only:
    /// The parameters for the properties and the plot (b and c whole, ties to even).
    FunctionParams params;
    /// `ScaleLevel` for the plot: `CheckScale` of the values (the linear-fractional one with the domain).
    int scaleLevel = 1;
    DomainState domain;
    SweepProperties properties;
    int unitsAcross = 20;
    AfterDrawing after;
};

/// One step of a slider: the family's test of the value, the value box, `CheckScale`, the unrestricted
/// properties, `CheckOwnDf` on the properties tab, `CheckScale` again and the plot.
SliderStepPlan planSliderStep(const SliderStepInput& input);

} // namespace plotvik
