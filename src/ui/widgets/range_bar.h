#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace plotvik {

/// A value-range bar of the properties tab (`Picture1`..`Picture4`): a small horizontal y axis with the
/// range of values drawn thick on it, its end points solid (the value belongs to the range) or hollow
/// (it does not), and a caption under each point and at the axis ends.
///
/// The captions are child labels named after their property slots ("lblHFmin", "Label9", ...), so the
/// slot writer and tests reach them by `objectName`; the points are painted. A point whose caption reads
/// "-oo" or "oo" is no value: the range goes on past it, and an arrow pointing outwards stands there.
class RangeBar : public QWidget {
    Q_OBJECT

public:
    enum class Shape {
        /// A closed or open interval: two points with the range between them.
        Interval,
        /// One value: a single solid point.
        Single,
        /// The whole axis with one excluded value in the middle.
        Punctured,
        /// Two rays: from the left end to a solid point and from a second solid point to the right end.
        TwoRays,
    };

    /// Where a caption sits: under an end of the axis, under a point, or under the middle.
    enum class Place { LeftEnd, LeftPoint, Centre, RightPoint, RightEnd };

    RangeBar(Shape shape, QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }

    /// Adds the caption of one slot (or a fixed caption when `objectName` is empty) under `place`.
    QLabel* addCaption(Place place, const QString& objectName, const QString& designText);

    /// Point 0 is the left (or only) point, point 1 the right one.
    void setPointSolid(int point, bool solid);
    bool pointSolid(int point) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Horizontal position of a place as a share of the axis length.
    double shareOf(Place place) const;
    int axisX(double share) const;
    int axisY() const;
    void placeCaptions();
    /// True when the caption under `place` says the range has no end there.
    bool openAt(Place place) const;

    struct Caption {
        Place place;
        QLabel* label;
    };

    Shape m_shape;
    std::vector<Caption> m_captions;
    std::array<bool, 2> m_solid { false, false };
};

} // namespace plotvik
