#pragma once

#include <QTimer>
#include <QWidget>

namespace plotvik {

/// The animated strip `AniGIF1` at the foot of the parameters panel: a small grid on which a parabola
/// and a sine-like wave draw themselves from left to right. Our own artwork.
///
/// The curves draw themselves once each time play() is called (the window becoming the active one) and
/// then rest finished; a strip that rests, or is hidden, runs no timer, so an idle program sleeps.
class DrawingStrip : public QWidget {
    Q_OBJECT

public:
    explicit DrawingStrip(QWidget* parent = nullptr);

    /// The frame shown now, 0 .. drawingFrames() - 1; the last one shows the finished curves.
    int frame() const { return m_frame; }
    static constexpr int drawingFrames() { return kDrawingFrames; }
    bool animating() const { return m_timer.isActive(); }

    /// Draws the curves again from the start when the strip is visible.
    void play();
    /// Stops the drawing and shows the finished curves.
    void rest();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// 60 frames at 12.5 frames per second: 4.8 s, slow enough not to distract from the graph beside it.
    static constexpr int kDrawingFrames = 60;
    static constexpr int kFrameMilliseconds = 80;

    QTimer m_timer { this };
    int m_frame = kDrawingFrames - 1;
};

} // namespace plotvik
