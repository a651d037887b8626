// The window's two ways out: its picture saved to a file and the full-screen view of its function or list.

#include "model/message.h"
#include "output/output_texts.h"
#include "output/picture_save.h"
#include "output/picture_writer.h"
#include "render/list_plot.h"
#include "render/list_redraw.h"
#include "ui/app_state.h"
#include "ui/full_screen/full_screen_legend.h"
#include "ui/full_screen/full_screen_view.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/message_service.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>

namespace plotvik {

using output_texts::outputText;

void FunctionWindow::setOutputHooks(WindowOutputHooks hooks) { m_outputHooks = std::move(hooks); }

std::function<void(Canvas&)> FunctionWindow::shownDrawing() const
{
    // The drawing state and the colours are copies: drawing the picture again must not change them.
    if (inMultiFunctionMode()) {
        return [this, list = functionList(), request = listRedrawRequest()](Canvas& canvas) {
            GraphState graph = m_state.graph;
            GraphColors colours = m_state.colours;
            RedrawFunctionList(canvas, graph, colours, m_state.familyColours, list, request);
        };
    }
    if (!m_shownPlot)
        return {};
    // The plot on show, in the state and colours it was drawn in.
    return [this, request = *m_shownPlot](Canvas& canvas) {
        GraphState graph = m_shownGraph;
        GraphColors colours = m_shownColours;
        DrawFunctionGraph(canvas, graph, colours, m_state.familyColours, request);
    };
}

void FunctionWindow::saveGraphPicture()
{
    const std::function<void(Canvas&)> draw = shownDrawing();
    if (!draw)
        return;
    // The picture has the canvas's size in the screen's own pixels: what the user sees, labels included.
    const PictureWriter writer(m_canvas->width(), m_canvas->height(), m_canvas->dpi() * m_canvas->devicePixelRatioF());
    SaveGraphPicture(this, m_outputHooks.askFile, writer, draw, m_messages);
}

void FunctionWindow::showFullScreenView()
{
    if (inMultiFunctionMode())
        showListFullScreen();
    else
        showFunctionFullScreen();
}

void FunctionWindow::showListFullScreen()
{
    // The list as it stands now, at the level it is shown at; closing redraws the window's list with it.
    const FunctionList list = functionList();
    if (list.empty())
        return;
    const ListRedrawRequest request = listRedrawRequest();
    {
        // The view sits on the main window's screen.
        FullScreenView view(window()->screen(), window());
        GraphState graph = m_state.graph;
        GraphColors colours = m_state.colours;
        RedrawFunctionList(*view.canvas(), graph, colours, m_state.familyColours, list, request);
        view.setLegend(WriteFullScreenLegend(m_family, list));
        m_outputHooks.present(view);
    }
    if (inMultiFunctionMode())
        redrawList(false);
}

void FunctionWindow::showFunctionFullScreen()
{
    Message nothing;
    nothing.text = outputText(output_texts::nothingToShow).toStdString();
    nothing.title = outputText(output_texts::nothingToShowTitle).toStdString();
    const FunctionParams params = m_shownPlot ? m_shownPlot->params : FunctionParams {};
    if (params.a == 0 && params.b == 0 && params.c == 0 && params.d == 0) {
        m_messages.show(nothing, this);
        return;
    }
    // The graph on show, as the window last drew it after all its checks. A slider's coarse step is not
    // wanted on the large canvas.
    const PlotRequest& shown = *m_shownPlot;
    TargetPlotRequest request;
    static_cast<PlotRequest&>(request) = shown;
    request.fast = false;

    FullScreenView view(window()->screen(), window());
    GraphState graph = m_state.graph;
    GraphColors colours = m_state.colours;
    const TargetPlotResult result = PlotFullScreen(*view.canvas(), graph, colours, m_state.familyColours, request);
    if (!result.drawn) {
        m_messages.show(nothing, this);
        return;
    }
    const std::string windowLine = m_plottedEquation.toStdString();
    view.setLegend({ singleFunctionLegend(m_family, params, shown.domain, windowLine, colours[CurveColour]) });
    view.setProperties(
        fullScreenPropertiesEquation(m_family, params, shown.domain, result.equation), result.properties);
    m_outputHooks.present(view);
}

} // namespace plotvik
