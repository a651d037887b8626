#pragma once

#include "commands/command_outcome.h"
#include "commands/domain_input.h"
#include "model/domain.h"
#include "model/family.h"
#include "model/family_table.h"
#include "model/message.h"
#include "model/typing_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotvik {

// The decisions of a function window's draw command that need no window: which boxes are checked and in
// which order, the refusals, the scale level, the domain of the next plot and what the window does after
// drawing (shared with the zoom and the sweep). The window reads its controls into an input, applies the
// plan it gets back (messages, box texts, ticks, shared state) and calls the plot.

/// The Graph menu's items: clear, zoom out, zoom in, redraw.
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

/// What the window reads for the draw command of the parameters tab.
struct DrawInput {
    FunctionFamily family = FunctionFamily::Quadratic;
    /// The parameter boxes a, b, c, d as typed (boxes the family does not use are empty).
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// The parameters tab's restriction and the shared domain state (from the previous drawing).
    DomainInput domain;
};

/// The plan of the draw command. The window sets `paramD`, applies `outcome`, then, when it is accepted,
/// the shared state (`ScaleLevel`, the domain state, `ShownScaleLevel` := scaleLevel), the plot, `after`
/// and `menus`.
struct DrawPlan {
    /// All three parameter boxes a, b, c empty: not accepted and empty, nothing happens. A refusal: the
    /// message; the canvas, the properties and the shared state stay as they were. Accepted: the domain
    /// check's notice (an invalid interval was reset), shown before the drawing.
    ///
    /// The parameters tab's restriction is unticked after an invalid interval, the logarithm's sign test
    /// and the linear-fractional pole: quietly when the plan draws (it already is that unrestricted
    /// drawing), by its click after a refusal.
    CommandOutcome outcome;
    /// The linear-fractional window keeps the d it read in the shared `ParamD`, also when it refuses later.
    std::optional<float> paramD;

    // Accepted only:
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

/// The draw command ("počitej", "Pře&kreslit") of the family's window on the parameters tab: the checks in the family's
/// order, the scale level, the domain check `CheckOwnDf` and the linear-fractional `GrantedDf`. A box text that cannot
/// be read as a number, an open end "n" / "-n" outside the linear window, or both ends open at once is refused rather
/// than guessed. Every refusal of the domain check (wrong-side open end, root minimum below 0) stops the command with
/// the previous domain kept, so nothing is drawn on a domain the user did not type.
DrawPlan planDraw(const DrawInput& input);

/// `CheckScale`(a, b, c) of every window but the linear-fractional one: the number of digits of the
/// largest of |a|, |b|, |c| (0 gives 1).
int CheckScale(std::int16_t a, std::int16_t b, std::int16_t c);

/// The linear-fractional `CheckScale`(a, c, d): m is the larger of |DomainMin| and |DomainMax| while
/// a restriction is in force, else the larger of |-d/c| and |-a/c|; level 1, 2 from m >= 6, 3 from
/// m >= 60. With c = 0 (no function of the family) and no restriction the level is 1.
int CheckScale(float a, float c, float d, const DomainState& domain);

/// The number of digits of |trunc(value)| (0 and fractions give 1); a value that is not finite gives 1.
int digitCount(double value);

} // namespace plotvik
