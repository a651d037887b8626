#pragma once

#include "model/rich_text.h"
#include "ui/full_screen/full_screen_legend.h"

#include <QDialog>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QGroupBox;
class QPushButton;
class QScreen;
class QScrollArea;

namespace plotvik {

class EquationBox;
class GraphCanvas;
struct PropertySlots;

/// Where the full-screen view places its controls, in twips from the screen's top-left corner.
struct FullScreenLayout {
    /// The square canvas `graf1`.
    QRectF canvas;
    /// The column right of the canvas that holds the legend `Frame1` and the properties `fraProperties`.
    QRectF side;
    /// "Zavřít", right-aligned with the column, 100 twips above the screen's foot.
    QRectF closeButton;
};

/// The layout for a screen of `screenTwips`. The canvas is 7/10 of the width less 200 twips, as on the
/// 4:3 screens the view was designed for; on a wider screen that would run off the foot, so the canvas
/// is never taller than the screen less its margins. The column takes the width right of the canvas and
/// ends above the close button.
FullScreenLayout fullScreenLayout(QSizeF screenTwips);

/// The full-screen view `frmFullScreen`: a borderless modal window over a whole screen with a large
/// canvas, the legend of what it shows and, for a single function, its properties. "Zavřít" and Esc
/// close it.
///
/// It takes the screen it is given (the main window's) with that screen's logical dpi and device pixel
/// ratio, so the curve is drawn in the screen's own pixels.
///
/// Legend line i is a colour square `Shape_i` (255 x 255 twips) and an equation box `fx_i`, 350 twips
/// below line i - 1; the first at 240 twips from the top of the legend.
class FullScreenView : public QDialog {
    Q_OBJECT

public:
    explicit FullScreenView(QScreen* screen, QWidget* parent = nullptr);

    GraphCanvas* canvas() const { return m_canvas; }
    const FullScreenLayout& layoutTwips() const { return m_layout; }

    /// Shows the legend lines (none: an empty legend).
    void setLegend(const std::vector<LegendLine>& lines);
    /// Shows the properties frame under the legend, with `equation` centred in `rov` and the slots
    /// written into its labels.
    void setProperties(const RichText& equation, const PropertySlots& written);

    /// Twips of the view's screen in its logical pixels.
    int toPixels(double twips) const;

private:
    QRect placeOf(const QRectF& twips) const;
    QGroupBox* buildPropertiesFrame();
    void placeSide();

    double m_dpi;
    FullScreenLayout m_layout;
    GraphCanvas* m_canvas = nullptr;
    QGroupBox* m_legendFrame = nullptr;
    QScrollArea* m_legendArea = nullptr;
    QWidget* m_legendLines = nullptr;
    QGroupBox* m_propertiesFrame = nullptr;
    EquationBox* m_equation = nullptr;
    QPushButton* m_close = nullptr;
    int m_legendCount = 0;
};

} // namespace plotvik
