#pragma once

#include "commands/domain_check.h"
#include "commands/draw_command.h"
#include "commands/sweep_ticks.h"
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

/// The row's value box: `Text5`, `Text6`, `Text7`, `Text8`.
WindowBox sweepValueBox(SweepParameter parameter);

/// The row's range boxes: `txtAmin` / `txtAmax` ... `txtDmin` / `txtDmax`.
WindowBox sweepMinBox(SweepParameter parameter);
WindowBox sweepMaxBox(SweepParameter parameter);

/// True when the family's sweep offers the parameter (its tick box is enabled): A and B for the linear,
/// A, B, C for the quadratic, A alone for the power, exponential, logarithm and root, all four for the
/// linear-fractional window. Only the linear-fractional window has the D row at all.
bool sweepHasParameter(FunctionFamily family, SweepParameter parameter);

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

/// What the window reads for `TransferSettings` (entering the properties tab).
struct TransferInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `text1` .. `Text4` as typed (boxes the family does not use are empty).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `ParamA` .. `ParamC` as the tab switch read them and the shared `ParamD` (linear-fractional).
    FunctionParams params;
    /// `chkDF` ticked and the parameters tab's ends `txtDFmin`, `txtDFmax` as typed.
    bool parametersDomainTicked = false;
    std::string parametersDomainMinText = "-10";
    std::string parametersDomainMaxText = "10";
    /// `txtDFminP`, `txtDfMaxP` as they stand (the tab switch has copied the parameters tab's ends into
    /// them); the quadratic's restricted range reads them.
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
};

/// The outcome of `TransferSettings`. The window applies, in this order: `boxTexts`, `restrictedRange`
/// (quadratic), each slider's `Min` and `Max`, the tick of `chkDfP` (its click runs when it changes),
/// `domainInfo`, then each slider's `Value` (its step redraws when the value changes).
struct TransferPlan {
    /// The value boxes `Text5`.. (`Text8` in the linear-fractional window), then the properties-tab
    /// domain boxes (copied from the parameters tab, or the exponential and logarithm reset to "-10" and
    /// "10" without `chkDF`).
    std::vector<BoxText> boxTexts;
    /// The quadratic's `RestrictedQuadraticRange` with the value boxes' values as whole numbers.
    std::optional<RestrictedRangeRequest> restrictedRange;
    int bound = 20;
    /// The sliders A..D; D only in the linear-fractional window. The value lies within min..max (an
    /// exponential a below 0,05 has the slider at 1, where the slider would stop anyway).
    std::array<std::optional<SliderSetting>, kSweepRowCount> sliders;
    /// `chkDfP` ticked (true) or unticked (false), following `chkDF`.
    bool tickProperties = false;
    /// `lblDFinfo`: "<" min " ; " max ">" with the parameters tab's texts, or "IR".
    std::string domainInfo;
};

/// `TransferSettings`: copies the parameters and the domain of the parameters tab into the sweep and sets
/// the sliders' bounds and positions. The value boxes get the leading-number value of the parameter
/// boxes; the exponential and logarithm `Text5` gets `text1` unchanged.
TransferPlan TransferSettings(const TransferInput& input);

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
    PropertiesDomainCheckResult domainCheck;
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

/// A row of the sweep as the update command reads it.
struct SweepRow {
    /// `chkParA` .. `chkParD`.
    bool ticked = false;
    /// The range boxes and the value box as typed.
    std::string minText = "-10";
    std::string maxText = "10";
    std::string valueText = "0";
    /// The slider as it stands.
    SliderSetting slider;
};

/// What the window reads for the update command (`UpdateGraf` in the quadratic window, the click of
/// `cmdUpdateData` in the others, also run by the click of `chkDfP`).
struct SweepUpdateInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// Rows A..D; the D row is read only in the linear-fractional window.
    std::array<SweepRow, kSweepRowCount> rows;
    /// `chkDfP` and `txtDFminP`, `txtDfMaxP` as typed.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared state as it stands.
    int scaleLevel = 1;
    int shownScaleLevel = 1;
    DomainState domain;
};

enum class SweepUpdateAction {
    /// Show the messages and stop: a range or domain box that is not a number of its kind, an invalid
    /// properties-tab interval, a refused domain end, a linear-fractional domain end on the pole, or
    /// value boxes that make no function of the family. What the plan lists before the stop is applied.
    Refuse,
    /// Apply everything, show the messages, then properties and plot in the plan's order.
    Draw,
};

/// The outcome of the update command. The window applies, in this order: `boxTexts` (commas, range and
/// domain resets, value boxes), the slider values `sliderValues` (their steps redraw), `untickRows`,
/// the slider ranges `sliderRanges`, `untickProperties` / `untickParameters`, `messages` with `focus`,
/// then for Draw the shared state, the properties (before or after the plot), the plot, `after` and
/// `menus`.
struct SweepUpdatePlan {
    SweepUpdateAction action = SweepUpdateAction::Refuse;
    /// In order: a refusal, `CompareValues` of each row out of order, the domain check's notice.
    std::vector<Message> messages;
    std::optional<WindowBox> focus;
    std::vector<BoxText> boxTexts;
    /// The value each ticked row's slider is set to (its value box rounded; tenths for the exponential
    /// and logarithm A), within the slider's range.
    std::array<std::optional<int>, kSweepRowCount> sliderValues;
    /// A row whose range is out of order is unticked (its range boxes return to "-10" and "10").
    std::array<bool, kSweepRowCount> untickRows {};
    /// The new `Min`, `Max` of each ticked row whose range is in order (the value stays within them).
    std::array<std::optional<SliderSetting>, kSweepRowCount> sliderRanges;
    /// `chkDfP` / `chkDF` unticked by the domain checks.
    bool untickProperties = false;
    bool untickParameters = false;
    /// The domain check on the properties tab, whose slots the window writes (`domainCheckSlots`,
    /// `lblDFinfo`, the quadratic's restricted range); nullopt when the update stopped before it.
    std::optional<PropertiesDomainCheckResult> domainCheck;

    // Draw only:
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
/// without `chkDfP`), the slider values, the invalid interval stop, `CompareValues` per ticked row, the
/// family's level and domain rules, `GrantedDf` in the linear-fractional window, then properties and plot.
SweepUpdatePlan UpdateGraf(const SweepUpdateInput& input);

} // namespace plotvik
