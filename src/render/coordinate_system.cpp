#include "render/coordinate_system.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plotvik {

namespace {

    constexpr int kCells = 20;
    constexpr int kFirstXLabel = 1;
    constexpr int kLastXLabel = 19;
    constexpr int kFirstYLabel = 20;
    constexpr int kLastYLabel = 39;
    /// The x label that would read 0 (hidden: the origin is labelled once, on the y axis).
    constexpr int kOriginXLabel = 10;
    /// The y label of the origin, the only "0" shown.
    constexpr int kOriginYLabel = 30;
    /// The x labels sit this far below the x axis so they do not touch it.
    constexpr double kXLabelGap = 10;
    /// The y labels start this far left of the y axis: the label is 495 twips wide, so its right-aligned
    /// text ends 5 twips before the axis.
    constexpr double kYLabelOffset = 500;
    /// Every caller of the fine labelling divides by 5; a zero divisor would give no label texts at all.
    constexpr int kDefaultFineDivisor = 5;

    // A level outside the table takes the nearest level of the table. Callers never rely on such labels
    // (a full redraw follows every such call), and the labels must not depend on an earlier drawing,
    // which a remembered multiplier would need.

    struct StandardLabelling {
        double multiplier;
        bool everyOther;
    };

    StandardLabelling standardLabelling(int level)
    {
        switch (std::clamp(level, 1, 4)) {
        case 1:
            return { 1, false };
        case 2:
            return { 10, false };
        case 3:
            return { 100, true };
        default:
            return { 1000, true };
        }
    }

    double fineMultiplier(int level)
    {
        switch (std::clamp(level, 1, 3)) {
        case 1:
            return 1;
        case 2:
            return 2.5;
        default:
            return 5;
        }
    }

    /// Where the labels go: grid cell size, the canvas extent and the axes, all in twips.
    struct LabelLayout {
        double cell;
        double extent;
        double axisX;
        double axisY;
    };

    /// Creates labels 1..39 from the template. valueOf(n) is the value of the grid line n cells from the
    /// origin; labels show it in the program's number form.
    template <typename ValueOf> void createLabels(TickLabelArray& labels, const LabelLayout& layout, ValueOf valueOf)
    {
        for (int i = kFirstXLabel; i <= kLastXLabel; ++i) {
            TickLabel& label = labels.create(i);
            label.top = layout.axisY + kXLabelGap;
            label.text = formatSingle(static_cast<float>(valueOf(i - kOriginXLabel)));
            // The right edge lies on grid line i.
            label.left = i * layout.cell - label.width;
            label.visible = true;
        }
        for (int i = kFirstYLabel; i <= kLastYLabel; ++i) {
            TickLabel& label = labels.create(i);
            label.text = formatSingle(static_cast<float>(valueOf(i - kOriginYLabel)));
            // The top edge lies on the grid line of the label's value (label 20 hangs below the canvas).
            label.top = layout.extent - (i - kFirstYLabel) * layout.cell;
            label.rightAligned = true;
            label.left = layout.axisX - kYLabelOffset;
            label.visible = true;
        }
    }

    /// Empties the texts of labels first, first + 2, ... up to last.
    void emptyEveryOther(TickLabelArray& labels, int first, int last)
    {
        for (int i = first; i <= last; i += 2)
            labels.items[i]->text.clear();
    }

    void markOrigin(TickLabelArray& labels)
    {
        labels.items[kOriginXLabel]->visible = false;
        TickLabel& origin = *labels.items[kOriginYLabel];
        origin.text = "0";
        origin.visible = true;
    }

    void createStandardLabels(TickLabelArray& labels, const LabelLayout& layout, const StandardLabelling& labelling)
    {
        createLabels(labels, layout, [&](int n) { return n * labelling.multiplier; });
        if (labelling.everyOther) {
            // The x axis keeps the even multiples, the y axis the odd ones, so the two never crowd the origin.
            emptyEveryOther(labels, kFirstXLabel, kLastXLabel);
            emptyEveryOther(labels, kFirstYLabel, kLastYLabel - 1);
        }
        markOrigin(labels);
    }

    /// Clears the canvas and draws the 20 x 20 grid (no line on the far edges) and the axes; returns the
    /// label layout of a canvas `extent` twips wide.
    LabelLayout drawGridAndAxes(Canvas& canvas, GraphState& state, Colour gridColour, Colour axesColour)
    {
        const double extent = canvas.width();
        const double half = extent / 2;
        const double cell = extent / kCells;
        state.halfCanvasX = half;
        state.halfCanvasY = half;
        canvas.clear();
        for (int j = 0; j < kCells; ++j) {
            const double p = j * cell;
            canvas.line({ p, 0 }, { p, extent }, gridColour);
            canvas.line({ 0, p }, { extent, p }, gridColour);
        }
        canvas.line({ 0, half }, { extent, half }, axesColour);
        canvas.line({ half, 0 }, { half, extent }, axesColour);
        return { cell, extent, half, half };
    }

    /// A label array with only the canvas's template, recoloured, for the labels to be built in.
    TickLabelArray freshLabels(const Canvas& canvas, Colour labelColour)
    {
        TickLabelArray labels;
        labels.templateLabel() = canvas.tickLabels().templateLabel();
        labels.templateLabel().colour = labelColour;
        return labels;
    }

    /// Hands the canvas labels that differ from those it has. Most redraws (a slider step) keep the scale,
    /// and unchanged labels need not be laid out again.
    void publishLabels(Canvas& canvas, TickLabelArray&& labels)
    {
        if (labels == canvas.tickLabels())
            return;
        canvas.tickLabels() = std::move(labels);
        canvas.labelsChanged();
    }

} // namespace

void DrawCoordinateSystem(Canvas& canvas, GraphState& state, int level, int labelStep, Colour axesColour,
    Colour gridColour, Colour labelColour, [[maybe_unused]] int unitsAcross)
{
    const LabelLayout layout = drawGridAndAxes(canvas, state, gridColour, axesColour);
    StandardLabelling labelling = standardLabelling(level);
    labelling.everyOther = labelling.everyOther || labelStep == 2;
    TickLabelArray labels = freshLabels(canvas, labelColour);
    createStandardLabels(labels, layout, labelling);
    publishLabels(canvas, std::move(labels));
}

void DrawFineCoordinateSystem(
    Canvas& canvas, GraphState& state, int level, int divisor, Colour gridColour, Colour axesColour, Colour labelColour)
{
    const LabelLayout layout = drawGridAndAxes(canvas, state, gridColour, axesColour);
    const double multiplier = fineMultiplier(level);
    const double by = divisor != 0 ? divisor : kDefaultFineDivisor;
    TickLabelArray labels = freshLabels(canvas, labelColour);
    createLabels(labels, layout, [&](int n) { return n / by * multiplier; });
    // Fractions crowd more than whole numbers: every other label on both axes, always.
    emptyEveryOther(labels, kFirstXLabel + 1, kLastXLabel - 1);
    emptyEveryOther(labels, kFirstYLabel, kLastYLabel - 1);
    markOrigin(labels);
    publishLabels(canvas, std::move(labels));
}

void DrawClearedListGrid(Canvas& canvas, GraphState& state, int level, bool takeLinearColours,
    const FamilyColors& stored, ClearedListColours& cleared)
{
    const int clampedLevel = std::clamp(level, 1, 3);
    const StandardLabelling labelling = standardLabelling(clampedLevel);

    const double extent = canvas.height();
    const double half = extent / 2;
    // The cell is a whole number of twips (ties to even), so the last grid line may fall short of the
    // far edge or lie on it.
    const double cell = std::nearbyint(extent / kCells);
    state.halfCanvasX = half;
    state.halfCanvasY = half;

    if (takeLinearColours) {
        const ColourSet& linear = stored[ColourSetId::Linear];
        cleared.grid = linear[GridColour];
        cleared.axes = linear[LabelColour];
    }

    TickLabelArray& labels = canvas.tickLabels();
    if (labels.existingCount() > 1)
        labels.destroyCreated();

    // A canvas under 10 twips rounds the cell to 0; one line at 0 then stands for the grid instead of
    // an endless row of lines on the same spot.
    const int lineCount
        = std::isfinite(extent) && extent >= 0 && cell > 0 ? static_cast<int>(std::floor(extent / cell)) + 1 : 1;
    for (int j = 0; j < lineCount; ++j)
        canvas.line({ j * cell, 0 }, { j * cell, extent }, cleared.grid);
    for (int j = 0; j < lineCount; ++j)
        canvas.line({ 0, j * cell }, { extent, j * cell }, cleared.grid);
    canvas.line({ 0, half }, { extent, half }, cleared.axes);
    canvas.line({ half, 0 }, { half, extent }, cleared.axes);

    createStandardLabels(labels, { cell, extent, half, half }, labelling);
    canvas.labelsChanged();
}

} // namespace plotvik
