#pragma once

#include "model/family.h"
#include "model/function_list.h"
#include "render/canvas.h"
#include "render/graph_state.h"
#include "render/list_plot.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace plotvik {

/// What the list redraw needs besides the list.
struct ListRedrawRequest {
    FunctionFamily family = FunctionFamily::Linear;
    /// The list's scale level 1..3 (`ListScaleLevel`).
    int level = 1;
    /// Graph quality 1..3; the list's quality table applies.
    int quality = 1;
};

/// Where the progress bar stands: its maximum and its value.
struct ListRedrawProgress {
    std::size_t maximum = 1;
    std::size_t value = 0;

    bool operator==(const ListRedrawProgress&) const = default;
};

/// `RedrawFunctionList` as an object that draws one row per step, so the window can let its events run
/// between rows and show the progress. Construction selects the family's colours, clears the canvas and
/// draws the coordinate system (label step 1 at level 1, 2 above); then each `drawNextRow` takes the next
/// row: a hidden row is counted in the progress but not drawn, a shown one is drawn with
/// `PlotListFunction` on its own domain (its Df text read strictly) or the level's default domain. An
/// empty list is finished at once. The rows are copied at construction, so a list changed meanwhile
/// cannot pull a row from under the redraw; the canvas and the state must outlive the object.
class FunctionListRedraw {
public:
    FunctionListRedraw(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
        const FunctionList& list, const ListRedrawRequest& request);

    /// Draws the next row (nothing once finished); the last row finishes the redraw and flushes the canvas.
    void drawNextRow();
    /// Draws all rows that are left.
    void drawRemaining();

    bool finished() const { return m_next >= m_rows.size(); }
    /// Rows in the list, and rows taken so far (hidden ones included).
    std::size_t rowCount() const { return m_rows.size(); }
    std::size_t rowsTaken() const { return m_next; }
    /// Rows actually drawn so far.
    std::size_t rowsDrawn() const { return m_drawn; }
    /// The progress bar: maximum = the row count (at least 1), value = the rows taken; back to 0 when the
    /// redraw has finished.
    ListRedrawProgress progress() const;
    /// " Vykresluji " while rows remain, " Hotovo " when finished.
    std::string_view status() const;

private:
    Canvas& m_canvas;
    GraphState& m_state;
    ListRedrawRequest m_request;
    std::vector<FunctionListRow> m_rows;
    std::size_t m_next = 0;
    std::size_t m_drawn = 0;
};

/// The plot of one list row: the row's parameters and colour on its own domain (its Df text read strictly)
/// or, without one, on the family's default domain of the level. For the redraw, the blink, an inserted
/// row and the dialogs' new row alike.
TargetPlotRequest listRowRequest(FunctionFamily family, int level, int quality, const FunctionListRow& row);

/// Runs the whole redraw at once (the full-screen view, the command-line renderer); returns the rows drawn.
std::size_t RedrawFunctionList(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const FunctionList& list, const ListRedrawRequest& request);

} // namespace plotvik
