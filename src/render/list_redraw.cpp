#include "render/list_redraw.h"

#include "render/list_redraw_texts.h"

namespace plotvik {

FunctionListRedraw::FunctionListRedraw(Canvas& canvas, GraphState& state, GraphColors& current,
    const FamilyColors& stored, const FunctionList& list, const ListRedrawRequest& request)
    : m_canvas(canvas)
    , m_state(state)
    , m_request(request)
    , m_rows(list.rows())
{
    (void)current;
    (void)stored;
}

void FunctionListRedraw::drawNextRow()
{
    if (finished())
        return;
    ++m_next;
}

void FunctionListRedraw::drawRemaining()
{
    while (!finished())
        drawNextRow();
}

ListRedrawProgress FunctionListRedraw::progress() const
{
    return { m_rows.empty() ? 1 : m_rows.size(), finished() ? 0 : m_next };
}

std::string_view FunctionListRedraw::status() const
{
    return finished() ? list_redraw_texts::kDone : list_redraw_texts::kDrawing;
}

std::size_t RedrawFunctionList(Canvas& canvas, GraphState& state, GraphColors& current, const FamilyColors& stored,
    const FunctionList& list, const ListRedrawRequest& request)
{
    FunctionListRedraw redraw(canvas, state, current, stored, list, request);
    redraw.drawRemaining();
    return redraw.rowsDrawn();
}

} // namespace plotvik
