/*
 * Checks the per-family fact table against one expected row for each of seven function families.
 * Each row gives which of parameters B, C and D the family uses, its width in units across, and
 * its design domain ends. It also gives where open domain ends are read and how default domains
 * are looked up by level. A parameterised suite runs the same checks on every row. A second test
 * pins the steps taken after each family's function is drawn.
 */
#include "model/domain.h"
#include "model/family_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace plotvik {
namespace {

    using F = FunctionFamily;

    // One expected row of the fact table; its name also labels the generated test and, through
    // PrintTo, its failure output.
    struct FactsCase {
        const char* name;
        F family;
        /// B, C, D in use, which are also the sweep rows besides A.
        bool b;
        bool c;
        bool d;
        // The test expects the fine scale exactly when this is 4, so a row with 20 expects
        // usesFineScale to be false.
        int unitsAcross;
        // Highest level with a default domain; the level after it must have none.
        int levels;
        // Lower design domain end as display text with a decimal comma; every row expects the
        // upper end to be "10".
        const char* designMin;
        // Expected facts.openEnds flags: whether open domain ends are read by the domain check,
        // and by zoom.
        bool openEndsInDomainCheck;
        bool openEndsInZoom;
    };

    // gtest finds this overload by argument-dependent lookup, so a failing case prints its name
    // instead of the struct's bytes.
    void PrintTo(const FactsCase& c, std::ostream* out) { *out << c.name; }

    class FamilyFactsTest : public testing::TestWithParam<FactsCase> { };

    TEST_P(FamilyFactsTest, RowHoldsTheFamilysFacts)
    {
        const FactsCase& c = GetParam();
        const FamilyFacts& facts = familyFacts(c.family);
        EXPECT_EQ(facts.family, c.family);
        // Parameter 0, A, is expected in use for every family, and index kParameterCount lies past
        // the last parameter, so usesParameter must report false for it.
        EXPECT_TRUE(usesParameter(c.family, 0));
        EXPECT_EQ(usesB(c.family), c.b);
        EXPECT_EQ(usesC(c.family), c.c);
        EXPECT_EQ(usesD(c.family), c.d);
        EXPECT_FALSE(usesParameter(c.family, kParameterCount));
        EXPECT_EQ(unitsAcross(c.family), c.unitsAcross);
        EXPECT_EQ(usesFineScale(c.family), c.unitsAcross == 4);
        // The ends are compared as text, so Logarithmic expects the pair {"0,001", "10"}, not
        // numbers.
        EXPECT_EQ(designDomainEnds(c.family), (std::pair<std::string, std::string> { c.designMin, "10" }));
        EXPECT_EQ(facts.openEnds.domainCheck, c.openEndsInDomainCheck);
        EXPECT_EQ(facts.openEnds.zoom, c.openEndsInZoom);
        // The linear and linear-fractional windows, whose zoom reads open ends, are also the two that
        // redraw their single function when zoomed in list mode.
        EXPECT_EQ(facts.zoomRedrawsInListMode, c.openEndsInZoom);

        // The default domain exists exactly at the family's levels; beyond them the nearest level's stands.
        EXPECT_TRUE(defaultDomain(c.family, c.levels));
        EXPECT_FALSE(defaultDomain(c.family, c.levels + 1));
        // Lookups past either end clamp to the nearest level. For Linear, with 4 levels, level 7
        // gives level 4's max and level -2 gives level 1's min.
        EXPECT_EQ(nearestDefaultDomain(c.family, c.levels + 3).max, defaultDomain(c.family, c.levels)->max);
        EXPECT_EQ(nearestDefaultDomain(c.family, -2).min, defaultDomain(c.family, 1)->min);
    }

    // The last lambda names each generated test after its case, so a failure reads as, for
    // example, Families/FamilyFactsTest.RowHoldsTheFamilysFacts/Root.
    INSTANTIATE_TEST_SUITE_P(Families, FamilyFactsTest,
        testing::Values(FactsCase { "Linear", F::Linear, true, false, false, 20, 4, "-10", true, true },
            FactsCase { "Quadratic", F::Quadratic, true, true, false, 20, 4, "-10", false, false },
            FactsCase { "Power", F::Power, false, false, false, 4, 3, "-10", false, false },
            FactsCase { "Exponential", F::Exponential, false, false, false, 4, 3, "-10", false, false },
            FactsCase { "Logarithmic", F::Logarithmic, false, false, false, 4, 3, "0,001", false, false },
            FactsCase { "Root", F::Root, false, false, false, 4, 3, "0", false, false },
            FactsCase { "LinearFractional", F::LinearFractional, true, true, true, 20, 4, "-10", false, true }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(FamilyFacts, StepsAfterDrawing)
    {
        // AfterDrawing is compared field by field in order: the title update, then two flags.
        // Root's case below differs from Power's only in the first flag.
        EXPECT_EQ(afterDrawing(F::Linear), (AfterDrawing { TitleUpdate::FollowsEquationLine, false, true }));
        EXPECT_EQ(afterDrawing(F::LinearFractional), afterDrawing(F::Linear));
        EXPECT_EQ(afterDrawing(F::Power), (AfterDrawing { TitleUpdate::UpdateWindowTitle, true, true }));
        EXPECT_EQ(afterDrawing(F::Logarithmic), (AfterDrawing { TitleUpdate::ObjNameLogarithm, true, true }));
        // The root's line has no exponent to raise.
        EXPECT_EQ(afterDrawing(F::Root), (AfterDrawing { TitleUpdate::UpdateWindowTitle, false, true }));
    }

} // namespace
} // namespace plotvik
