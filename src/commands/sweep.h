#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotvik {

// The decisions of the parameter sweep on the properties tab: preparing the sliders when the tab is
// entered (`TransferSettings`), one step of a slider, the range check (`CompareValues`) and the update
// command (`UpdateGraf`, "A&ktualizovat"). The window reads its controls into an input, applies the plan
// it gets back and calls the analysis and the plot with what the plan says.

/// The swept parameters, in the order of their rows (A, B, C, D).
enum class SweepParameter { A = 0, B = 1, C = 2, D = 3 };

inline constexpr std::size_t kSweepRowCount = 4;

/// The row's index 0..3 in arrays of rows.
constexpr std::size_t sweepRowIndex(SweepParameter parameter) { return static_cast<std::size_t>(parameter); }

/// The row's value box: SweepValueA .. SweepValueD.
WindowBox sweepValueBox(SweepParameter parameter);

/// The row's range boxes: SweepMinA / SweepMaxA .. SweepMinD / SweepMaxD.
WindowBox sweepMinBox(SweepParameter parameter);
WindowBox sweepMaxBox(SweepParameter parameter);

/// True when the slider counts tenths of the parameter: the exponential and logarithm A slider.
bool sliderCountsTenths(FunctionFamily family, SweepParameter parameter);

/// True for the sliders whose drag redraws with the five times coarser step (the plot's fast flag): all
/// three of the linear window, A and C of the exponential, C and D of the linear-fractional, C of the
/// power, logarithm and root windows; never in the quadratic window.
bool fastSlider(FunctionFamily family, SweepParameter parameter);

/// The value of a sweep or range box: the locale reading (comma or full stop), else the leading number;
/// an empty box, a lone sign and a text that is no number read 0, and so does a value that is not finite.
double sweepValue(std::string_view text);

/// A slider's whole-number range and position.
struct SliderSetting {
    int min = -10;
    int max = 10;
    int value = 0;

    bool operator==(const SliderSetting&) const = default;
};

/// `CompareValues`(min, max): nullopt when min < max; otherwise the message "Zadali jste neplatnou
/// hodnotu" CR LF "Zkontrolujte prosím své zadání." (information icon, the main window's caption).
/// NaN ends are not in order.
std::optional<Message> CompareValues(float min, float max);

/// The slider bound of `TransferSettings`: every slider runs from -bound to +bound (the exponential and
/// logarithm A slider from 1 to bound). The bound is 2·|a| rounded (ties to even) — 20·|a| for the
/// exponential and logarithm, whose A slider counts tenths — raised to 2·|b|, 2·|c| and, in the
/// linear-fractional window, 2·|d| when one of them exceeds it; a bound below 10 becomes 20 (below 60
/// becomes 60 for the exponential and logarithm). Using |a| keeps a negative a inside its own slider.
/// Values beyond the range of an int are held at its ends.
int sliderBound(FunctionFamily family, const FunctionParams& params);

/// The properties the sweep computes: `ShowFunctionProperties`(family, window, params, ownDomain, dfMin,
/// dfMax, params.d), with the shared domain state of the plan.
struct SweepProperties {
    FunctionParams params;
    /// False: the properties of the unrestricted function (own-domain flag 0, domain 0 … 0).
    bool ownDomain = false;
    float dfMin = 0;
    float dfMax = 0;
    /// True: computed after the drawing; false: before it.
    bool afterDrawing = false;
};

} // namespace plotvik
