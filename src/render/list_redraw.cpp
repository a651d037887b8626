#include "render/list_redraw.h"

#include "model/row_domain_text.h"
#include "render/curve_drawing.h"
#include "render/list_redraw_texts.h"
#include "render/scale.h"

namespace plotvik {

namespace {

    /// The list labels every grid line at level 1 and every other one above, where the labels grow longer.
    int listLabelStep(int level) { return level <= 1 ? 1 : 2; }

    /// The whole-number coordinate system is passed its 20 units across (which it does not use).
    constexpr int kWholeUnitsAcross = 20;

} // namespace

FunctionListRedraw::FunctionListRedraw(Canvas& canvas, GraphState& state, GraphColors& current,
    const FamilyColors& stored, const FunctionList& list, const ListRedrawRequest& request)
    : m_canvas(canvas)
    , m_state(state)
    , m_request(request)
    , m_rows(list.rows())
{
    SelectFamilyColors(familyCode(request.family), stored, current);
    drawFamilyCoordinateSystem(
        canvas, state, request.family, request.level, listLabelStep(request.level), current, kWholeUnitsAcross);
    // The scale is set even when no row is drawn, so the pointer read-out of an empty list reads the grid.
    state.unitTwips
        = static_cast<float>(windowScale(request.family, request.level, canvas.height(), kListUnitsAcross).unitTwips);
    if (finished())
        canvas.flush();
}

void FunctionListRedraw::drawNextRow()
{
    if (finished())
        return;
    const FunctionListRow& row = m_rows[m_next];
    ++m_next;
    if (row.shown) {
        const TargetPlotRequest plot = listRowRequest(m_request.family, m_request.level, m_request.quality, row);
        PlotListFunction(m_canvas, m_state, plot);
        ++m_drawn;
    } else if (finished()) {
        m_canvas.flush();
    }
}

void FunctionListRedraw::drawRemaining()
{
    while (!finished())
        drawNextRow();
}

ListRedrawProgress FunctionListRedraw::progress() const
{
    const std::size_t maximum = m_rows.empty() ? 1 : m_rows.size();
    return { maximum, finished() ? 0 : m_next };
}

std::string_view FunctionListRedraw::status() const
{
    return finished() ? list_redraw_texts::kDone : list_redraw_texts::kDrawing;
}

TargetPlotRequest listRowRequest(FunctionFamily family, int level, int quality, const FunctionListRow& row)
{
    const RowPlotDomain domain = rowPlotDomain(family, level, row.domainText);
    TargetPlotRequest plot;
    plot.family = family;
    plot.level = level;
    plot.xMin = domain.xMin;
    plot.xMax = domain.xMax;
    plot.params = row.params;
    plot.ownDomain = domain.own;
    plot.colour = row.colour;
    plot.quality = quality;
    plot.domain = domain.domain;
    return plot;
}

std::size_t RedrawFunctionList(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const FunctionList& list, const ListRedrawRequest& request)
{
    FunctionListRedraw redraw(canvas, state, current, stored, list, request);
    redraw.drawRemaining();
    return redraw.rowsDrawn();
}

} // namespace plotvik
