#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotvik {

// The decisions of a function window's draw and zoom commands that need no window: which boxes are
// checked and in which order, the refusals, the scale level, the domain of the next plot and what the
// window does after drawing. The window reads its controls into an input, applies the result it gets
// back (messages, box texts, ticks, shared state) and calls the plot.

/// Units of x across the canvas passed to the plot: 4 for the power, exponential, logarithm and root
/// windows, 20 for the others.
int unitsAcross(FunctionFamily family);

/// How the window's title is refreshed after a drawing.
enum class TitleUpdate {
    /// Nothing is done.
    None,
    /// The title follows the equation line by itself (linear and linear-fractional windows).
    FollowsEquationLine,
    /// `UpdateWindowTitle`.
    UpdateWindowTitle,
    /// The logarithm window's `objNameLogarithm`.
    ObjNameLogarithm,
};

/// The window's steps after a drawing.
struct AfterDrawing {
    TitleUpdate title = TitleUpdate::None;
    /// `ConvertIndex` on `rov` (raise the exponent, lower the base).
    bool convertIndex = false;
    /// `CenterEquationLine`.
    bool centerEquationLine = false;

    bool operator==(const AfterDrawing&) const = default;
};

/// The Graph menu items `mnuGraphClear`, `mnuGraphMinus`, `mnuGraphPlus`, `mnuGraphRedraw`.
struct GraphMenuState {
    bool clear = false;
    bool minus = false;
    bool plus = false;
    bool redraw = false;

    bool operator==(const GraphMenuState&) const = default;
};

/// The Graph menu after a successful draw at `shownScaleLevel`: everything enabled except "Z&menšit" at
/// level 1 and "&Zvětšit" at level 3.
GraphMenuState graphMenuAfterDraw(int shownScaleLevel);

/// A text the command puts into a box (CheckNumberField's commas, domain resets, the logarithm's "0,001").
struct BoxText {
    WindowBox box = WindowBox::Text1;
    std::string text;

    bool operator==(const BoxText&) const = default;
};

/// What the window reads for the draw command of the parameters tab.
struct DrawInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `text1`, `text2`, `Text3`, `Text4` as typed (boxes the family does not use are empty).
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    /// `chkDF` ticked.
    bool domainTicked = false;
    /// `txtDFmin`, `txtDFmax` as typed.
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared domain state as it stands (from the previous drawing).
    DomainState domain;
};

enum class DrawAction {
    /// All three parameter boxes `text1`, `text2`, `Text3` are empty: nothing happens, nothing is shown.
    Nothing,
    /// Show the message and stop; the canvas, the properties and the shared state stay as they were.
    Refuse,
    /// Show the message (if any) and draw as planned.
    Draw,
};

/// The outcome of the draw command. The window applies, in this order: `boxTexts`, `untickDomain`,
/// `paramD`, the message with `focus`, then, for Draw, the shared state (`ScaleLevel`, the domain
/// state, `ShownScaleLevel` := scaleLevel), the plot, `after` and `menus`.
struct DrawDecision {
    DrawAction action = DrawAction::Nothing;
    /// Refuse: the refusal. Draw: the domain check's notice (an invalid interval was reset), shown before
    /// the drawing.
    std::optional<Message> message;
    /// The box that gets the focus with the message.
    std::optional<WindowBox> focus;
    /// New texts of boxes, in order; a box named twice takes the last text.
    std::vector<BoxText> boxTexts;
    /// `chkDF` is unticked (an invalid interval, the logarithm's sign test, the linear-fractional pole).
    /// Unticking it from code runs its click, which redraws: on Draw the plan already is that unrestricted
    /// drawing, so the window may untick with its handler blocked; on Refuse the handler's redraw is the
    /// program's usual way back to an unrestricted graph.
    bool untickDomain = false;
    /// The linear-fractional window keeps the d it read in the shared `ParamD`, also when it refuses later.
    std::optional<float> paramD;

    // Draw only:
    /// The parameters for the plot (b and c rounded to whole numbers, ties to even; unused ones 0).
    FunctionParams params;
    /// `ScaleLevel` for the plot (the linear and linear-fractional windows may give a level above 4).
    int scaleLevel = 1;
    /// The shared domain state for the plot; `ownDomainActive` is the own-domain flag passed to it.
    DomainState domain;
    /// Units across passed to the plot.
    int unitsAcross = 20;
    AfterDrawing after;
    GraphMenuState menus;
};

/// The draw command (`Command2` "počitej", `mnuGraphRedraw`) of the family's window on the parameters
/// tab: the checks in the family's order, the scale level, the domain check `CheckOwnDf` and the
/// linear-fractional `GrantedDf`. A box text that cannot be read as a number, an open end "n" / "-n"
/// outside the linear window, or both ends open at once is refused rather than guessed. Every refusal of
/// the domain check (wrong-side open end, root minimum below 0) stops the command with the previous
/// domain kept, so nothing is drawn on a domain the user did not type.
DrawDecision planDraw(const DrawInput& input);

/// The domain check `CheckOwnDf` on the parameters tab.
struct DomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the draw command computed it so far; the default domain and the linear open ends
    /// take their ends from it.
    int scaleLevel = 1;
    /// The parameters (the linear-fractional pole needs c and d).
    FunctionParams params;
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared domain state as it stands.
    DomainState domain;
};

struct DomainCheckResult {
    /// False: the check refused an end (wrong-side or unsupported "n", a root minimum below 0, a text that
    /// is not a number); the message is the refusal and the domain stays as it was.
    bool accepted = true;
    /// The refusal, or the invalid-interval notice (then `accepted` stays true and the check went on
    /// without a restriction).
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The domain state after the check.
    DomainState domain;
    /// Box resets after an invalid interval (the family's design ends).
    std::vector<BoxText> boxTexts;
    /// `chkDF` was unticked by an invalid interval.
    bool untickDomain = false;
};

/// `CheckOwnDf` on the parameters tab: with `chkDF` ticked the typed interval (the linear window's open
/// ends "-n" below, "n" above), refused or reset when it is not an interval the family can take; without
/// it, the default domain of the level (a level without a default keeps the domain's ends).
DomainCheckResult CheckOwnDf(const DomainCheckInput& input);

/// The domain check `CheckOwnDf` on the properties tab (tab 2), with the sweep's boxes.
struct PropertiesDomainCheckInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// `ScaleLevel` as the caller computed it so far; the default domain and the linear open ends take
    /// their ends from it.
    int scaleLevel = 1;
    /// The sweep values `Text5`..`Text8` as typed (the quadratic's restricted range reads a, b, c from them).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// `chkDfP` ticked, and `txtDFminP`, `txtDfMaxP` as typed.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The shared domain state as it stands.
    DomainState domain;
};

/// The quadratic's `RestrictedQuadraticRange` call that a domain check asks for: the whole-number
/// parameters (ties to even) and the properties-tab domain ends as typed.
struct RestrictedRangeRequest {
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    std::string domainMinText;
    std::string domainMaxText;

    bool operator==(const RestrictedRangeRequest&) const = default;
};

struct PropertiesDomainCheckResult {
    /// False: an end was refused (wrong-side or unsupported "n", a root minimum below 0, a text that is not
    /// a number); `message` is the refusal, the domain and the level stay as they were, nothing is written.
    bool accepted = true;
    /// The refusal, or the notice of a reset (invalid interval, logarithm end <= 0), after which the check
    /// went on without a restriction.
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The domain state after the check.
    DomainState domain;
    /// `ScaleLevel` after the check: with a restriction in force the digits of the whole part of the
    /// larger-magnitude end (the maximum on a tie) for the linear, quadratic and linear-fractional
    /// families, the characters of the end's decimal text (at most 3) for the others; else unchanged.
    int scaleLevel = 1;
    /// Accepted only: true while the restriction is in force (both value-bar end points solid); false:
    /// the points transparent and the info labels "IR", "IR", "oo", "-oo" (`domainCheckSlots`).
    bool restricted = false;
    /// `lblDFinfo` as the check writes it for a restriction in force; nullopt: not written here.
    std::optional<std::string> domainInfo;
    /// The quadratic's restricted range, written after `domainInfo` (and so over it); only for a restriction
    /// in force.
    std::optional<RestrictedRangeRequest> restrictedRange;
    /// Resets of `txtDFminP` / `txtDfMaxP` (design ends after an invalid interval, "0,001" after the
    /// logarithm's sign test, "0" for a lone "-" in the logarithm window).
    std::vector<BoxText> boxTexts;
    /// `chkDfP` and `chkDF` unticked (an invalid interval or the logarithm's sign test clears both).
    bool untickProperties = false;
    bool untickParameters = false;
};

/// `CheckOwnDf` on the properties tab: with `chkDfP` ticked the typed interval of `txtDFminP`,
/// `txtDfMaxP` (the linear window's open ends "-n" below, "n" above; both open at once, and "n" in any
/// other window, are refused as on the parameters tab); a root minimum below 0 is refused; an interval
/// whose minimum is not below its maximum (the linear and quadratic windows comparing the minimum
/// rounded to a whole number, and never accepting an inverted interval) and a logarithm end <= 0 are
/// reset and the check goes on without a restriction; without a restriction, the default domain of the
/// level.
PropertiesDomainCheckResult CheckOwnDf(const PropertiesDomainCheckInput& input);

/// `GrantedDf` of the linear-fractional window: the refusal of a domain end that lies on the pole
/// x0 = -d / c (compared in single precision, the minimum first); nullopt when neither end does or when
/// c is 0 (no pole).
std::optional<Message> GrantedDf(const FunctionParams& params, double min, float max);

/// The family's design ends of the domain boxes, which an invalid interval returns them to: "-10" and
/// "10"; "0,001" and "10" for the logarithm; "0" and "10" for the root.
std::pair<std::string, std::string> designDomainEnds(FunctionFamily family);

/// The window's steps after a drawing of the family (the draw command's: title, exponent, centring).
AfterDrawing afterDrawing(FunctionFamily family);

/// Zoom direction of `ScaleGraf`.
enum class ZoomStyle { In = 1, Out = 2 };

/// What the window reads for `ScaleGraf`.
struct ZoomInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    ZoomStyle style = ZoomStyle::In;
    int shownScaleLevel = 1;
    /// Index 0..2 of the ticked scale option `meritko`; -1 when none is ticked.
    int tickedScaleOption = 0;
    /// The tab strip is hidden: the window shows its function list.
    bool multiFunctionMode = false;
    /// The properties tab (tab 2) is selected.
    bool propertiesTab = false;
    /// Parameter texts: `text1`, `text2`, `Text3` on tab 1; the sweep values `Text5`, `Text6`, `Text7` on tab 2.
    std::string textA;
    std::string textB;
    std::string textC;
    /// `chkDF` (tab 1) or `chkDfP` (tab 2) ticked, and that tab's domain ends as typed.
    bool domainTicked = false;
    std::string domainMinText = "-10";
    std::string domainMaxText = "10";
    /// The window's parameters as last read (`ParamA`, `ParamB`, `ParamC`) and the shared `ParamD`.
    FunctionParams current;
    /// The shared domain state as it stands.
    DomainState domain;
};

enum class ZoomAction {
    /// Multi-function mode outside the linear and linear-fractional windows: nothing happens.
    Nothing,
    /// A domain end was refused: show the message; nothing changes (no option, level or menu change).
    Refuse,
    /// Tick the option (if any), set the level and the menus, then properties and plot.
    Draw,
};

struct ZoomPlan {
    ZoomAction action = ZoomAction::Nothing;
    std::optional<Message> message;
    std::optional<WindowBox> focus;
    /// The scale option to tick first (its click redraws the list, which the plot then replaces);
    /// nullopt: the options stay as they are.
    std::optional<int> tickScaleOption;
    /// `ShownScaleLevel` afterwards (1..3; unchanged in multi-function mode). It already counts the
    /// click of option 0, which resets `ShownScaleLevel` to 1 before the zoom steps it.
    int shownScaleLevel = 1;
    /// False in multi-function mode, where the zoom only redraws.
    bool updateMenus = false;
    /// "Z&menšit" (`mnuGraphMinus`) and "&Zvětšit" (`mnuGraphPlus`) enabled.
    bool minusEnabled = false;
    bool plusEnabled = true;
    /// The parameters for properties and plot; they also become the window's `ParamA`..`ParamC`.
    FunctionParams params;
    /// The domain for properties and plot (`ownDomainActive` is left as it was).
    DomainState domain;
    int unitsAcross = 20;
    AfterDrawing after;
};

/// `ScaleGraf`(style): zoom between levels 1 and 3 of the zoom table (±10, ±100, ±1000; ±2, ±5, ±10 for
/// the power, exponential, logarithm and root windows), with a ticked domain read from the current tab's
/// boxes. A level above 3 (a wide linear drawing) zooms as from level 3.
ZoomPlan planZoom(const ZoomInput& input);

/// The domain shown at a zoom level 1..3: ±10, ±100, ±1000, or ±2, ±5, ±10 for the power,
/// exponential, logarithm and root families; nullopt for other levels.
std::optional<DefaultDomain> zoomDomain(FunctionFamily family, int level);

/// `CheckScale`(a, b, c) of every window but the linear-fractional one: the number of digits of the
/// largest of |a|, |b|, |c| (0 gives 1).
int CheckScale(std::int16_t a, std::int16_t b, std::int16_t c);

/// The linear-fractional `CheckScale`(a, b, c, d): m is the larger of |DomainMin| and |DomainMax| while
/// a restriction is in force, else the larger of |-d/c| and |-a/c|; level 1, 2 from m >= 6, 3 from
/// m >= 60. With c = 0 (no function of the family) and no restriction the level is 1.
int CheckScale(float a, float b, float c, float d, const DomainState& domain);

/// The number of digits of |trunc(value)| (0 and fractions give 1); a value that is not finite gives 1.
int digitCount(double value);

} // namespace plotvik
