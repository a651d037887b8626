/*
 * Exercises the bounded function list. The tests append rows up to kMaxRows and check that one
 * more is refused without changing the list. They remove and replace rows by index, and track
 * which rows are shown. Two helpers build rows and read back their equations in order.
 */
#include "model/function_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvik {
namespace {

    // Only the equation and the shown flag are set; every other field keeps its default.
    FunctionListRow row(const std::string& equation, bool shown = true)
    {
        FunctionListRow r;
        r.equation = equation;
        r.shown = shown;
        return r;
    }

    std::vector<std::string> equations(const FunctionList& list)
    {
        std::vector<std::string> out;
        for (const FunctionListRow& r : list.rows())
            out.push_back(r.equation);
        return out;
    }

    // The copy taken at full capacity lets the refused append be checked as leaving every row
    // unchanged.
    TEST(FunctionListTest, TakesThirtyNineFunctionsAndRefusesTheFortieth)
    {
        FunctionList list;
        for (std::size_t i = 0; i < FunctionList::kMaxRows; ++i)
            ASSERT_TRUE(list.append(row("y = " + std::to_string(i))));
        EXPECT_TRUE(list.full());
        const FunctionList before = list;
        EXPECT_FALSE(list.append(row("y = x")));
        EXPECT_EQ(list, before);
    }

    TEST(FunctionListTest, RemovingARowMovesTheLaterOnesUpAndKeepsTheirOrder)
    {
        FunctionList list;
        for (const char* e : { "a", "b", "c", "d" })
            list.append(row(e));
        // Removing index 1 from a, b, c, d moves c and d up to indexes 1 and 2. Index 3 is then
        // past the end, so both remove and replace refuse it.
        EXPECT_TRUE(list.remove(1));
        EXPECT_EQ(equations(list), (std::vector<std::string> { "a", "c", "d" }));
        EXPECT_FALSE(list.remove(3));
        EXPECT_TRUE(list.replace(2, row("D")));
        EXPECT_FALSE(list.replace(3, row("E")));
        EXPECT_EQ(equations(list), (std::vector<std::string> { "a", "c", "D" }));
    }

    TEST(FunctionListTest, ShownRowsFollowSingleAndAllSwitches)
    {
        FunctionList list;
        list.append(row("a"));
        list.append(row("b", false));
        list.append(row("c"));
        EXPECT_EQ(list.shownRows(), (std::vector<std::size_t> { 0, 2 }));
        list.setShown(0, false);
        // With three rows, index 5 is out of range and is refused.
        EXPECT_FALSE(list.setShown(5, true));
        EXPECT_EQ(list.shownRows(), (std::vector<std::size_t> { 2 }));
        list.setAllShown(true);
        EXPECT_EQ(list.shownRows(), (std::vector<std::size_t> { 0, 1, 2 }));
        list.setAllShown(false);
        EXPECT_TRUE(list.shownRows().empty());
    }

} // namespace
} // namespace plotvik
