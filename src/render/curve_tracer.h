#pragma once

#include "model/family.h"
#include "render/canvas.h"
#include "render/graph_state.h"

#include <vector>

namespace plotvik {

/// How a curve is laid on a canvas.
struct CurvePlacement {
    /// Twips per function unit, the same on both axes.
    double unitTwips = 0;
    /// Canvas coordinate of x = 0 and of y = 0, in twips.
    double origin = 0;
    /// How far, in twips, a drawn line may stray from the curve where the canvas shows it.
    double tolerance = 0;
    /// A run of lines wholly beyond one side of the canvas is drawn as one line from its first point to its
    /// last: the same picture from far fewer lines, where a steep curve runs far off the canvas.
    bool mergeUnseen = false;
};

/// Draws the curve of one function through the abscissas it is given, as polylines on a canvas.
///
/// Between two samples the curve is not taken to be straight: a line is split, and split again, where
/// the curve bends away from it by more than the tolerance, so the picture stays true however coarse the
/// samples are. The caller samples every point where the curve turns, bends the other way or breaks, so
/// that between two samples it runs one way and bends one way. Lines are laid as they are where the canvas shows them;
/// far beyond the canvas, outside a margin of a few canvas sides, they run along the margin's edge, so no coordinate
/// grows without bound and nothing the canvas shows is bent. A point that cannot be computed lifts the pen: no line
/// runs to or from it, nor between two points with an undefined point halfway.
class CurveTracer {
public:
    CurveTracer(Canvas& canvas, GraphState& state, FunctionFamily family, const FunctionParams& params,
        const CurvePlacement& placement, Colour colour);
    /// Draws what is still held back.
    ~CurveTracer();
    CurveTracer(const CurveTracer&) = delete;
    CurveTracer& operator=(const CurveTracer&) = delete;

    /// Draws a line from the last sample to the point of x; after a lifted pen, or when the function is
    /// not defined at the last sample, the point starts a new polyline instead.
    void lineTo(double x);
    /// Whether the function has a finite value at x.
    bool isDefinedAt(double x) const;
    /// Whether the caller may leave out samples beyond one side of the canvas (merging unseen lines, of a
    /// function with a value everywhere between its samples): the lines they stand for are not seen.
    bool skipsUnseenRuns() const { return m_placement.mergeUnseen && m_definedBetweenSamples; }
    /// The sides of the canvas (a set of side bits) the last sample lies beyond; none while the pen is up.
    int sidesBeyondLast() const { return m_penDown && m_last.defined ? m_view.sidesBeyond(m_last.point) : 0; }
    /// The sides the point of x lies beyond; none where the function has no value.
    int sidesBeyondAt(double x) const;
    /// Draws the held-back run of unseen lines, if any; the curve is then complete on the canvas.
    void finish();
    /// Continues the polyline from its last sample towards the pole at `pole` until the curve has left the
    /// canvas, then lifts the pen.
    void runIntoPole(double pole);
    /// Starts a polyline where the curve, coming from the pole at `pole`, enters the canvas, and draws it
    /// on to the point of x.
    void startFromPole(double pole, double x);

private:
    struct Sample {
        double x = 0;
        PointT point;
        bool defined = false;
    };

    static constexpr int kLeftSide = 1;
    static constexpr int kRightSide = 2;
    static constexpr int kTopSide = 4;
    static constexpr int kBottomSide = 8;

    /// A rectangle of the canvas's coordinates.
    struct Rect {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        PointT clamp(PointT p) const;
        bool onSide(PointT p) const { return p.x == left || p.x == right; }
        /// Both points left of the rectangle, or both right of it.
        bool besideBoth(PointT a, PointT b) const { return (a.x < left && b.x < left) || (a.x > right && b.x > right); }
        /// Both points above the rectangle, or both below it.
        bool aboveOrBelowBoth(PointT a, PointT b) const
        {
            return (a.y < top && b.y < top) || (a.y > bottom && b.y > bottom);
        }
        /// The sides a point lies beyond, as a set of the side bits below.
        int sidesBeyond(PointT p) const
        {
            return (p.x < left ? kLeftSide : 0) | (p.x > right ? kRightSide : 0) | (p.y < top ? kTopSide : 0)
                | (p.y > bottom ? kBottomSide : 0);
        }
        /// Both points beyond one and the same side: the line between them misses the rectangle.
        bool beyondOneSide(PointT a, PointT b) const { return besideBoth(a, b) || aboveOrBelowBoth(a, b); }
        /// The part of the line from a to b inside the rectangle, as the parameters t0 <= t1 of
        /// a + t·(b − a); false when the line misses the rectangle.
        bool clip(PointT a, PointT b, double& t0, double& t1) const;
        bool meets(PointT a, PointT b) const;
    };

    Sample sampleAt(double x) const;
    Sample extraSample(double x);
    void refine(const Sample& from, const Sample& to, int depth);
    bool strays(const Sample& from, const Sample& to, const Sample& inner, double limit) const;
    /// Whether p lies inside the canvas, not on or beyond its edge.
    bool isInside(PointT p) const;
    std::vector<double> stepsTowardsPole(double x, double pole);
    bool isShort(const PointT& a, const PointT& b) const;
    /// Draws a line from the pen to p (when the pen is down) and moves the pen there.
    void penTo(const PointT& p);
    /// The same when p or the pen lies beyond the box.
    void penBeyondBox(const PointT& p);
    void edgeLine(PointT from, const PointT& to);
    /// Every line of the curve goes to the canvas through here.
    void emitLine(const PointT& from, const PointT& to);

    Canvas& m_canvas;
    GraphState& m_state;
    FunctionFamily m_family;
    FunctionParams m_params;
    CurvePlacement m_placement;
    Colour m_colour;
    /// The canvas, and the canvas with its margin.
    Rect m_view;
    Rect m_box;
    /// The function has a value everywhere between two samples where it has one at both.
    bool m_definedBetweenSamples;
    Sample m_last;
    bool m_penDown = false;
    /// The pen's place before the limits were applied, and after.
    PointT m_pen;
    PointT m_penShown;
    bool m_penPulledIn = false;
    long m_extraSamples = 0;
    /// The run of unseen lines held back: its ends and the sides all its points lie beyond.
    bool m_held = false;
    PointT m_heldFrom;
    PointT m_heldTo;
    int m_heldSides = 0;
};

} // namespace plotvik
