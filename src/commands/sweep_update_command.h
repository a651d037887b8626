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

// The sweep's update command `UpdateGraf` ("A&ktualizovat").

/// A row of the sweep as the update command reads it.
struct SweepRow {
    /// The row's tick box.
    bool ticked = false;
    /// The range boxes and the value box as typed.
    std::string minText = "-10";
    std::string maxText = "10";
    std::string valueText = "0";
    /// The slider as it stands.
    SliderSetting slider;
};

/// What the window reads for the update command (`UpdateGraf`: "A&ktualizovat", also run by the click of
/// the properties tab's restriction).
struct SweepUpdateInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// Rows A..D; the D row is read only in the linear-fractional window.
    std::array<SweepRow, kSweepRowCount> rows;
    /// The properties tab's restriction and the shared domain state.
    DomainInput domain;
    /// The shared levels as they stand.
    int scaleLevel = 1;
    int shownScaleLevel = 1;
};

/// The plan of the update command. The window applies, in this order: `corrections`, the slider values
/// `sliderValues` (their steps redraw), `untickRows`, the slider ranges `sliderRanges`, the slots of
/// `domainCheck`, `outcome`, then, when it is accepted, the shared state, the properties (before or after
/// the plot), the plot, `after` and `menus`.
struct SweepUpdatePlan {
    /// The box texts (commas, range and domain resets, value boxes), written before the sliders move:
    /// their steps read the boxes.
    CommandOutcome corrections;
    /// Refused (a range or domain box that is not a number of its kind, an invalid interval, a refused
    /// domain end, a linear-fractional domain end on the pole, or value boxes that make no function of the
    /// family): not accepted, what the plan lists before the stop is applied. The messages in order: a
    /// refusal, `CompareValues` of each row out of order, the domain check's notice. They come first: an
    /// untick of the properties tab's restriction after a refusal redraws through its click, and the user
    /// should know why before the picture changes.
    CommandOutcome outcome;
    /// The value each ticked row's slider is set to (its value box rounded; tenths for the exponential
    /// and logarithm A), within the slider's range.
    std::array<std::optional<int>, kSweepRowCount> sliderValues;
    /// A row whose range is out of order is unticked (its range boxes return to "-10" and "10").
    std::array<bool, kSweepRowCount> untickRows {};
    /// The new `Min`, `Max` of each ticked row whose range is in order (the value stays within them).
    std::array<std::optional<SliderSetting>, kSweepRowCount> sliderRanges;
    /// The domain check on the properties tab, whose slots the window writes (`domainCheckSlots`, the
    /// domain caption, the quadratic's restricted range); nullopt when the update stopped before it.
    std::optional<PropertiesDomainCheckPlan> domainCheck;

    // Accepted only:
    FunctionParams params;
    int scaleLevel = 1;
    /// `ShownScaleLevel` afterwards.
    int shownScaleLevel = 1;
    DomainState domain;
    SweepProperties properties;
    int unitsAcross = 20;
    AfterDrawing after;
    GraphMenuState menus;
};

/// The update command: `CheckNumberField` on the range boxes (whole numbers: A, B, C, and D in the
/// linear-fractional window) and the properties-tab domain boxes (decimals; in the linear window even
/// without a restriction), the slider values, the invalid interval stop, `CompareValues` per ticked row, the
/// family's level and domain rules, `GrantedDf` in the linear-fractional window, then properties and plot.
SweepUpdatePlan planSweepUpdate(const SweepUpdateInput& input);

} // namespace plotvik
