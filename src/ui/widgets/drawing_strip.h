#pragma once

#include <QTimer>
#include <QWidget>

namespace plotvik {

/// The animated strip `AniGIF1` at the foot of the parameters panel: a small grid on which a parabola
/// and a sine-like wave draw themselves from left to right, pause, and start again. Our own artwork.
///
/// The animation runs only while the strip is visible, so a hidden strip costs nothing.
class DrawingStrip : public QWidget {
    Q_OBJECT

public:
    explicit DrawingStrip(QWidget* parent = nullptr);

    /// The frame shown now, 0 .. frameCount() - 1.
    int frame() const { return m_frame; }
    static constexpr int frameCount() { return kFrames; }
    bool animating() const { return m_timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// 60 frames of drawing and 20 of rest at 12.5 frames per second: a 6.4 s loop, slow enough not to
    /// distract from the graph beside it.
    static constexpr int kDrawingFrames = 60;
    static constexpr int kFrames = 80;
    static constexpr int kFrameMilliseconds = 80;

    QTimer m_timer;
    int m_frame = 0;
};

} // namespace plotvik
