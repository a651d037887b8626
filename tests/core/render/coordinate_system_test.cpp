/*
 * Draws the standard grid, the fine grid and the cleared-list grid on a RecordingCanvas, then
 * checks what was recorded. The checks cover the lines and their colours, the half-canvas sizes
 * stored in GraphState, and the tick label array. Labels 1 to 19 hold the x-axis numbers and 20 to
 * 39 the y-axis numbers; xTexts and yTexts read them back. The numbers helper builds the expected
 * rows, inserting the origin's "0" where the y axis shows it.
 */
#include "render/coordinate_system.h"

#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvik {
namespace {

    // Three distinct colours, so linesOfColour and label colours show which role each argument
    // took.
    constexpr Colour kGrid = rgb(192, 192, 192);
    constexpr Colour kAxes = rgb(0, 0, 1);
    constexpr Colour kLabels = rgb(0, 0, 2);

    using Texts = std::vector<std::string>;

    /// x-axis and y-axis label texts that are visible and not empty.
    Texts xTexts(const Canvas& canvas) { return shownLabelTexts(canvas.tickLabels(), 1, 19); }
    // Labels 20 to 39 are the y axis; the x axis above takes labels 1 to 19.
    Texts yTexts(const Canvas& canvas) { return shownLabelTexts(canvas.tickLabels(), 20, 39); }

    /// The numbers from, from + by, ... up to to; the origin's "0" is in or out according to withZero,
    /// whether or not the row passes through 0.
    Texts numbers(int from, int to, int by, bool withZero)
    {
        Texts texts;
        // With withZero false the "0" counts as already placed, so it is never added.
        bool zeroDone = !withZero;
        for (int v = from; v <= to; v += by) {
            // "0" goes before the first non-negative value, so numbers(-9, 9, 2, true) gives -9 …
            // -1, 0, 1 … 9 even though the step skips 0.
            if (!zeroDone && v >= 0) {
                texts.push_back("0");
                zeroDone = true;
            }
            // A 0 in the row is never repeated, because the origin is handled above; with withZero
            // false it is dropped, so numbers(-9, 9, 1, false) has 18 texts.
            if (v != 0)
                texts.push_back(std::to_string(v));
        }
        return texts;
    }

    struct StandardCase {
        const char* name;
        int level;
        int labelStep;
        Texts x;
        Texts y;
    };

    class StandardLabelsTest : public testing::TestWithParam<StandardCase> { };

    TEST_P(StandardLabelsTest, ShowTheLevelsMultiples)
    {
        RecordingCanvas canvas;
        GraphState state;
        // The standard drawing takes its colours as axes, grid, labels; the fine drawing below
        // takes them as grid, axes, labels.
        DrawCoordinateSystem(canvas, state, GetParam().level, GetParam().labelStep, kAxes, kGrid, kLabels, 20);
        EXPECT_EQ(xTexts(canvas), GetParam().x);
        EXPECT_EQ(yTexts(canvas), GetParam().y);
    }

    // The y row starts one step lower than the x row and includes "0", while the x row leaves the
    // origin unlabelled. Levels above 4 label like level 4.
    INSTANTIATE_TEST_SUITE_P(Levels, StandardLabelsTest,
        testing::Values(StandardCase { "Level1", 1, 1, numbers(-9, 9, 1, false), numbers(-10, 9, 1, true) },
            StandardCase { "Level1EveryOther", 1, 2, numbers(-8, 8, 2, false), numbers(-9, 9, 2, true) },
            StandardCase { "Level2", 2, 1, numbers(-90, 90, 10, false), numbers(-100, 90, 10, true) },
            // Level 3 labels every other line even when asked for every line.
            StandardCase { "Level3", 3, 1, numbers(-800, 800, 200, false), numbers(-900, 900, 200, true) },
            StandardCase { "Level4", 4, 2, numbers(-8000, 8000, 2000, false), numbers(-9000, 9000, 2000, true) },
            StandardCase {
                "Level9ActsAsLevel4", 9, 1, numbers(-8000, 8000, 2000, false), numbers(-9000, 9000, 2000, true) }),
        [](const auto& info) { return std::string(info.param.name); });

    struct FineCase {
        const char* name;
        int level;
        Texts x;
        Texts y;
    };

    class FineLabelsTest : public testing::TestWithParam<FineCase> { };

    TEST_P(FineLabelsTest, ShowEveryOtherFifth)
    {
        RecordingCanvas canvas;
        GraphState state;
        // The fine drawing prints decimals with a comma, as in "-0,6".
        DrawFineCoordinateSystem(canvas, state, GetParam().level, 5, kGrid, kAxes, kLabels);
        EXPECT_EQ(xTexts(canvas), GetParam().x);
        EXPECT_EQ(yTexts(canvas), GetParam().y);
    }

    // At level 1 the labels step by 0.4 from -1.8, and at level 2 by 1 from -4.5. Level 4 labels
    // like level 3.
    INSTANTIATE_TEST_SUITE_P(Levels, FineLabelsTest,
        testing::Values(
            FineCase { "Level1", 1, { "-1,8", "-1,4", "-1", "-0,6", "-0,2", "0,2", "0,6", "1", "1,4", "1,8" },
                { "-1,8", "-1,4", "-1", "-0,6", "-0,2", "0", "0,2", "0,6", "1", "1,4", "1,8" } },
            FineCase { "Level2", 2, { "-4,5", "-3,5", "-2,5", "-1,5", "-0,5", "0,5", "1,5", "2,5", "3,5", "4,5" },
                { "-4,5", "-3,5", "-2,5", "-1,5", "-0,5", "0", "0,5", "1,5", "2,5", "3,5", "4,5" } },
            FineCase { "Level3", 3, numbers(-9, 9, 2, false), numbers(-9, 9, 2, true) },
            FineCase { "Level4ActsAsLevel3", 4, numbers(-9, 9, 2, false), numbers(-9, 9, 2, true) }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(CoordinateSystem, DrawsGridThenAxesAndPlacesLabelsOnTheGridLines)
    {
        // A 7000 by 7000 canvas with one line drawn beforehand, to show that drawing clears it.
        RecordingCanvas canvas(7000, 7000);
        canvas.line({ 1, 1 }, { 2, 2 }, kAxes);
        GraphState state;
        DrawCoordinateSystem(canvas, state, 1, 1, kAxes, kGrid, kLabels, 20);

        EXPECT_EQ(canvas.clearCount(), 1);
        const auto& lines = canvas.lines();
        // 40 grid lines plus two axes; the earlier line is gone after the clear.
        ASSERT_EQ(lines.size(), 42u);
        // No grid line on the far edges; the axes come last, over the grid.
        EXPECT_EQ(lines[2].from, (PointT { 350, 0 }));
        EXPECT_EQ(lines[39].to, (PointT { 7000, 6650 }));
        EXPECT_EQ(canvas.linesOfColour(kGrid).size(), 40u);
        EXPECT_EQ(lines[40].from, (PointT { 0, 3500 }));
        EXPECT_EQ(lines[40].to, (PointT { 7000, 3500 }));
        EXPECT_EQ(lines[41].from, (PointT { 3500, 0 }));
        EXPECT_EQ(lines[41].colour, kAxes);
        // Both halves are half of 7000, the canvas centre where the axes cross.
        EXPECT_EQ(state.halfCanvasX, 3500);
        EXPECT_EQ(state.halfCanvasY, 3500);

        const TickLabelArray& labels = canvas.tickLabels();
        EXPECT_EQ(labels.templateLabel().colour, kLabels);
        EXPECT_FALSE(labels.templateLabel().visible);
        const TickLabel& firstX = *labels.items[1];
        // The label's right edge sits on its grid line, and its top is 10 twips below the x axis
        // at 3500.
        EXPECT_EQ(firstX.left + firstX.width, 350);
        EXPECT_EQ(firstX.top, 3510);
        EXPECT_EQ(firstX.colour, kLabels);
        // Label 10 is the x axis's origin, left hidden.
        EXPECT_FALSE(labels.items[10]->visible);
        // The label of y = -10 hangs below the bottom edge.
        EXPECT_EQ(labels.items[20]->text, "-10");
        EXPECT_EQ(labels.items[20]->top, 7000);
        EXPECT_EQ(labels.items[20]->left, 3000);
        EXPECT_TRUE(labels.items[20]->rightAligned);
        EXPECT_EQ(labels.items[39]->top, 350);
        EXPECT_EQ(labels.items[30]->text, "0");
        EXPECT_TRUE(labels.items[30]->visible);
        // One drawing reports one change of the labels.
        EXPECT_EQ(canvas.labelsChangedCount(), 1);
    }

    TEST(CoordinateSystem, RedrawingKeepsExactlyThirtyNineLabelsAndTheTemplate)
    {
        RecordingCanvas canvas;
        GraphState state;
        DrawCoordinateSystem(canvas, state, 1, 1, kAxes, kGrid, kLabels, 20);
        DrawCoordinateSystem(canvas, state, 3, 2, kAxes, kGrid, rgb(9, 9, 9), 20);
        // A second drawing reuses the 40 entries rather than adding more, and repaints them in the
        // new label colour.
        EXPECT_EQ(canvas.tickLabels().existingCount(), 40);
        EXPECT_EQ(canvas.tickLabels().items[39]->colour, rgb(9, 9, 9));
        DrawFineCoordinateSystem(canvas, state, 2, 5, kGrid, kAxes, kLabels);
        EXPECT_EQ(canvas.tickLabels().existingCount(), 40);
        // The fine labelling replaces every text; nothing of level 3 is left.
        EXPECT_EQ(xTexts(canvas).front(), "-4,5");
        // After three drawings only the last one's 42 lines remain.
        EXPECT_EQ(canvas.lines().size(), 42u);
    }

    TEST(CoordinateSystem, FineLabellingTakesItsColoursInItsOwnOrder)
    {
        RecordingCanvas canvas;
        GraphState state;
        DrawFineCoordinateSystem(canvas, state, 1, 5, kGrid, kAxes, kLabels);
        // Grid, axes and label colours land where the fine drawing's own argument order puts them.
        EXPECT_EQ(canvas.linesOfColour(kGrid).size(), 40u);
        EXPECT_EQ(canvas.linesOfColour(kAxes).size(), 2u);
        EXPECT_EQ(canvas.tickLabels().items[1]->colour, kLabels);
    }

    TEST(CoordinateSystem, FineLabellingWithoutDivisorStillShowsNumbers)
    {
        RecordingCanvas canvas;
        GraphState state;
        // With 0 in place of 5, the labels still show level 1's numbers.
        DrawFineCoordinateSystem(canvas, state, 1, 0, kGrid, kAxes, kLabels);
        EXPECT_EQ(xTexts(canvas).front(), "-1,8");
    }

    TEST(ClearedListGrid, IsBlackUntilTheLinearColoursAreTakenAndDoesNotClear)
    {
        RecordingCanvas canvas;
        GraphState state;
        FamilyColors stored;
        stored[ColourSetId::Linear][GridColour] = rgb(1, 2, 3);
        stored[ColourSetId::Linear][LabelColour] = rgb(4, 5, 6);
        canvas.tickLabels().templateLabel().colour = rgb(7, 8, 9);
        ClearedListColours cleared;

        // Without the linear colours it neither clears the canvas nor colours anything: all 44
        // lines are black (21 per direction plus two axes).
        DrawClearedListGrid(canvas, state, 1, false, stored, cleared);
        EXPECT_EQ(canvas.clearCount(), 0);
        ASSERT_EQ(canvas.lines().size(), 21u + 21u + 2u);
        EXPECT_EQ(canvas.linesOfColour(0).size(), canvas.lines().size());
        // The labels keep the template's colour.
        EXPECT_EQ(canvas.tickLabels().templateLabel().colour, rgb(7, 8, 9));
        EXPECT_EQ(canvas.tickLabels().items[5]->colour, rgb(7, 8, 9));

        // With true, the linear set's grid colour becomes cleared.grid and its label colour
        // becomes cleared.axes. The grid lines, and on top of them the two axes, are drawn in
        // these colours, and the second drawing counts as a second change of the labels.
        DrawClearedListGrid(canvas, state, 1, true, stored, cleared);
        EXPECT_EQ(cleared.grid, rgb(1, 2, 3));
        EXPECT_EQ(cleared.axes, rgb(4, 5, 6));
        EXPECT_EQ(canvas.linesOfColour(rgb(1, 2, 3)).size(), 42u);
        EXPECT_EQ(canvas.linesOfColour(rgb(4, 5, 6)).size(), 2u);
        EXPECT_EQ(canvas.tickLabels().existingCount(), 40);
        EXPECT_EQ(canvas.labelsChangedCount(), 2);
    }

    struct ClearedGridCase {
        const char* name;
        double height;
        int level;
        std::size_t linesPerDirection;
        double lastLine;
        Texts x;
    };

    class ClearedListGridTest : public testing::TestWithParam<ClearedGridCase> { };

    TEST_P(ClearedListGridTest, UsesAWholeTwipCellAndTheStandardLabels)
    {
        // A square canvas, so the vertical and horizontal grids are the same.
        RecordingCanvas canvas(GetParam().height, GetParam().height);
        GraphState state;
        ClearedListColours cleared;
        DrawClearedListGrid(canvas, state, GetParam().level, false, FamilyColors {}, cleared);
        const auto& lines = canvas.lines();
        ASSERT_EQ(lines.size(), 2 * GetParam().linesPerDirection + 2);
        // The first linesPerDirection lines are the vertical ones, so this index is the last of
        // them.
        EXPECT_EQ(lines[GetParam().linesPerDirection - 1].from.x, GetParam().lastLine);
        EXPECT_EQ(state.halfCanvasX, GetParam().height / 2);
        EXPECT_EQ(xTexts(canvas), GetParam().x);
    }

    // At 7000 the cell is 350, giving 21 lines from 0 to 7000. Level 3 labels every other line
    // here too.
    INSTANTIATE_TEST_SUITE_P(Sizes, ClearedListGridTest,
        testing::Values(ClearedGridCase { "LastLineOnTheEdge", 7000, 2, 21, 7000, numbers(-90, 90, 10, false) },
            // 7030 / 20 = 351.5 rounds to 352: twenty lines, the last one short of the edge.
            ClearedGridCase { "LastLineShortOfTheEdge", 7030, 1, 20, 6688, numbers(-9, 9, 1, false) },
            ClearedGridCase { "Level3EveryOther", 7000, 3, 21, 7000, numbers(-800, 800, 200, false) },
            // A canvas too small for a whole-twip cell draws one grid line instead of looping on the spot.
            ClearedGridCase { "TinyCanvas", 8, 1, 1, 0, numbers(-9, 9, 1, false) }),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
