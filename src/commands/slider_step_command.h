#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_check_command.h"
#include "commands/domain_input.h"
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
    /// The sweep values of a, b, c, d as they stand (the moved slider's value is replaced by the step).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// The properties tab's restriction, for the domain check of the step, and the shared domain state.
    DomainInput domain;
    /// `ScaleLevel` as it stands.
    int scaleLevel = 1;
};

/// The plan of a slider step. With `setSliderValue` the window only sets the slider (its own step
/// follows). Otherwise it applies `outcome`, then, when it is accepted, the domain check's state and
/// slots (`domainCheck`), the shared state (`ScaleLevel`, domain), the unrestricted `properties`, the
/// plot and `after`.
struct SliderStepPlan {
    /// The value makes no function of the family (the quadratic a = 0, an exponential or logarithm base
    /// of 1 or below one tenth, the linear-fractional c = 0 or a·d = b·c, a value box beyond the whole
    /// range): not accepted and empty, nothing is written or redrawn. Otherwise the moved slider's value
    /// box gets its new text, followed by the domain check's outcome: its refusal (nothing is redrawn and
    /// the domain stays) or its notice.
    CommandOutcome outcome;
    /// The exponential and logarithm A slider at 0 goes back to 1; nothing else happens.
    std::optional<int> setSliderValue;
    /// The plot's fast flag: a drag of one of the fast sliders.
    bool fast = false;
    /// The domain check on the properties tab; its outcome is part of `outcome`.
    PropertiesDomainCheckPlan domainCheck;

    // Accepted only:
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
