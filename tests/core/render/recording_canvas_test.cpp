/*
 * Checks three behaviours of RecordingCanvas. It groups lines of one colour into polylines by
 * where each line starts. Clearing empties the recorded lines, remembers the background colour and
 * counts the clear. shownLabelTexts picks out the labels that exist, are visible and have text.
 */
#include "render/recording_canvas.h"

#include <gtest/gtest.h>

namespace plotvik {
namespace {

    constexpr Colour kRed = rgb(255, 0, 0);
    constexpr Colour kBlue = rgb(0, 0, 255);

    TEST(RecordingCanvas, SplitsLinesOfOneColourIntoPolylinesWhereTheyStopJoining)
    {
        RecordingCanvas canvas;
        canvas.line({ 0, 0 }, { 1, 1 }, kRed);
        // This line begins at the end point of the one before, so the two join into one run.
        canvas.line({ 1, 1 }, { 2, 0 }, kRed);
        // Another colour in between does not break a red run.
        canvas.line({ 5, 5 }, { 6, 6 }, kBlue);
        canvas.line({ 2, 0 }, { 3, 3 }, kRed);
        // Starts elsewhere: a new polyline.
        canvas.line({ 10, 10 }, { 11, 10 }, kRed);

        const auto red = canvas.polylines(kRed);
        ASSERT_EQ(red.size(), 2u);
        EXPECT_EQ(red[0].points, (std::vector<PointT> { { 0, 0 }, { 1, 1 }, { 2, 0 }, { 3, 3 } }));
        EXPECT_EQ(red[1].points, (std::vector<PointT> { { 10, 10 }, { 11, 10 } }));
        EXPECT_EQ(canvas.polylines(kBlue).size(), 1u);
        // linesOfColour counts every red segment, whichever run it belongs to: 3 + 1 = 4.
        EXPECT_EQ(canvas.linesOfColour(kRed).size(), 4u);
    }

    TEST(RecordingCanvas, ClearErasesThePictureToTheCurrentBackground)
    {
        RecordingCanvas canvas(4000, 3000);
        EXPECT_EQ(canvas.width(), 4000);
        EXPECT_EQ(canvas.height(), 3000);
        canvas.line({ 0, 0 }, { 1, 1 }, kRed);
        // The background is set before the clear, so clearedTo reports blue.
        canvas.setBackground(kBlue);
        canvas.clear();
        EXPECT_TRUE(canvas.lines().empty());
        EXPECT_EQ(canvas.clearedTo(), kBlue);
        EXPECT_EQ(canvas.clearCount(), 1);
    }

    TEST(RecordingCanvas, ShownLabelTextsSkipMissingHiddenAndEmptyLabels)
    {
        TickLabelArray labels;
        labels.create(1).text = "1";
        labels.items[1]->visible = true;
        labels.create(2).text = "2"; // hidden
        labels.create(3).visible = true; // empty
        labels.create(5).text = "5";
        labels.items[5]->visible = true;
        EXPECT_EQ(shownLabelTexts(labels, 0, 39), (std::vector<std::string> { "1", "5" }));
        // Index 2 is hidden, 3 has no text and 4 was never created, so nothing is shown.
        EXPECT_EQ(shownLabelTexts(labels, 2, 4), std::vector<std::string> {});
    }

} // namespace
} // namespace plotvik
