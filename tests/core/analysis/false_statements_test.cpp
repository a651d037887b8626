/*
 * Parameterised tests that pin the property panel to the model in the scenarios where the panel
 * was found to state something false. Each FalseStatement row builds a Scenario from a family, its
 * parameters and optional typed domain ends. The test asks the oracle for every disagreement
 * between model and panel, then compares the listed slot texts and interval-bar point flags with
 * the panel's output. A second table checks that domains where the function's values exceed single
 * precision get only a refusal message, while nearby domains that fit are not refused. The name
 * lambdas and PrintTo turn each row's name into its test name and printed value.
 */
#include "analysis/oracle/scenario.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Every false statement the panel was found to make, by name: the model must agree with the panel, and
// the mended slots must read as the panel's own style writes them.

namespace plotvik {
namespace {

    using enum PropertyText;
    using oracle::Scenario;

    // Short aliases so each table row fits on a line; the family decides how the four
    // FunctionParams are read.
    constexpr auto kLinear = FunctionFamily::Linear;
    constexpr auto kQuadratic = FunctionFamily::Quadratic;
    constexpr auto kPower = FunctionFamily::Power;
    constexpr auto kExponential = FunctionFamily::Exponential;
    constexpr auto kLogarithm = FunctionFamily::Logarithmic;
    constexpr auto kRoot = FunctionFamily::Root;
    constexpr auto kFractional = FunctionFamily::LinearFractional;

    // A nullopt domain means the scenario uses the family's natural domain.
    Scenario natural(FunctionFamily family, FunctionParams params) { return Scenario { family, params, std::nullopt }; }

    // The ends stay strings as typed, so decimal commas ("1,25", "-0,6") and the "-n" end reach
    // the oracle unconverted. The ray row expects that "-n" end to show as -oo with a hollow
    // point.
    Scenario on(FunctionFamily family, FunctionParams params, std::string low, std::string high)
    {
        return Scenario { family, params, std::pair { oracle::TypedEnd { low }, oracle::TypedEnd { high } } };
    }

    // Only the slots and points listed in a row are compared; the panel may write others freely.
    struct FalseStatement {
        std::string name;
        Scenario scenario;
        /// The mended slots as the panel now writes them.
        SlotTexts texts;
        /// The interval bar's points where they were false.
        PointFlags points = {};
    };

    // Lets gtest print a failing row as its name rather than as the raw bytes of the struct.
    void PrintTo(const FalseStatement& row, std::ostream* os) { *os << row.name; }

    class FalseStatements : public testing::TestWithParam<FalseStatement> { };

    // Each row is checked twice: against the model through the oracle, then against the panel's
    // exact wording.
    TEST_P(FalseStatements, AreMended)
    {
        const FalseStatement& row = GetParam();
        // A nullopt result means the scenario cannot be drawn. The ASSERT stops there, since the
        // slot checks would be meaningless.
        const std::optional<std::vector<std::string>> found = oracle::disagreementsOf(row.scenario);
        ASSERT_TRUE(found) << "the windows do not draw " << describe(row.scenario);
        // Each disagreement string becomes its own failure, so an empty vector is the passing
        // case.
        for (const std::string& line : *found)
            ADD_FAILURE() << line;
        const PropertySlots panel = oracle::panelOf(row.scenario);
        for (const auto& [slot, text] : row.texts)
            EXPECT_EQ(panel.texts[slot].value_or("(not written)"), text) << slot;
        // Point flags are compared only for the points the row names; most rows leave points empty
        // and check none.
        for (const auto& [point, solid] : row.points)
            EXPECT_EQ(panel.solid[point], solid) << point;
    }

    // Shared by the square-root and cube-root rows, which must both read the same. The \r\n is the
    // panel's own line break, so it must match exactly.
    const std::string kRootSummary
        = "Není sudá ani lichá. Funkce je zdola omezená, shora není.\r\nJe rostoucí tedy prostá.";

    // Worked checks behind the table: on <2 ; 5>, x² - 4x + 3 has its vertex at x = 2 with y = 4 -
    // 8 + 3 = -1, so it has no decreasing part. For -5x² - 6x + 7 the vertex is at x = 6/(-10) =
    // -0,6 with y = -1,8 + 3,6 + 7 = 8,8. x/(x - 2) on <0 ; 6> gives 0 at 0 and 1,5 at 6, hence
    // the range (-oo ; 0> + <1,5 ; oo). The lambda uses each row's name as the test name, so names
    // must be unique identifiers.
    INSTANTIATE_TEST_SUITE_P(FoundByTheModel, FalseStatements,
        testing::Values(
            // ---- the power ------------------------------------------------------------------------------
            FalseStatement { "InverseSquareIsMonotonicOnEachHalf", natural(kPower, { -2, 0, 0, 0 }),
                { { Increasing, "(-oo;0)" }, { Decreasing, "(0;oo)" } } },
            FalseStatement { "ReciprocalDecreasesOnEachHalf", natural(kPower, { -1, 0, 0, 0 }),
                { { Decreasing, "(-oo ; 0) + (0 ; oo)" } } },
            FalseStatement { "ReciprocalAcrossThePole", on(kPower, { -1, 0, 0, 0 }, "-2", "4"),
                { { Decreasing, "<-2 ; 0) + (0 ; 4>" },
                    { Summary, "Funkce není sudá ani lichá. Je prostá.\r\nNení omezena zdola ani shora." } } },
            FalseStatement { "InverseSquareAcrossThePole", on(kPower, { -2, 0, 0, 0 }, "-2", "4"),
                { { Decreasing, "(0 ; 4>" },
                    { Summary, "Funkce není sudá ani lichá. Není prostá.\r\nJe omezena zdola, shora není." } },
                { { IntervalBarPoint::Low, true }, { IntervalBarPoint::High, false } } },
            FalseStatement { "SquareLeftOfZeroIsNotEven", on(kPower, { 2, 0, 0, 0 }, "-3", "-1"),
                { { Summary, "Funkce není sudá ani lichá.\r\nFunkce je omezená shora i zdola" } } },
            FalseStatement { "SquareTurnsAtZero", on(kPower, { 2, 0, 0, 0 }, "-2", "3"),
                { { Increasing, "<0 ; 3>" }, { Decreasing, "<-2 ; 0>" } } },
            FalseStatement { "SquareUpToZero", on(kPower, { 2, 0, 0, 0 }, "-2", "0"),
                { { Increasing, "Není" }, { Decreasing, "v celém Df" }, { Vertex, "[0;0]" } } },
            FalseStatement { "SquareOnASymmetricDomainHasTwoHighestPoints", on(kPower, { 2, 0, 0, 0 }, "-2", "2"),
                { { Maximum, "[-2 ; 4], [2 ; 4]" },
                    { Summary, "Funkce je sudá.\r\nFunkce je omezená shora i zdola" } } },
            FalseStatement {
                "SquareRangeHoldsZero", natural(kPower, { 2, 0, 0, 0 }), {}, { { IntervalBarPoint::Low, true } } },
            FalseStatement { "ConstantPowerAwayFromTheAxis", on(kPower, { 0, 0, 0, 0 }, "2", "6"),
                { { Summary, "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." },
                    { DomainInterval, "<2 ; 6>" } } },
            FalseStatement {
                "CubeNamesItsDomain", on(kPower, { 3, 0, 0, 0 }, "1,25", "2"), { { DomainInterval, "<1,25 ; 2>" } } },
            // ---- the root -------------------------------------------------------------------------------
            FalseStatement { "SquareRootStartsAtItsMinimum", natural(kRoot, { 2, 0, 0, 0 }),
                { { Minimum, "[0;0]" }, { Summary, kRootSummary } } },
            FalseStatement { "CubeRootStartsAtItsMinimum", natural(kRoot, { 3, 0, 0, 0 }),
                { { Minimum, "[0;0]" }, { Summary, kRootSummary } } },
            FalseStatement { "FirstRootIsBoundedBelow", natural(kRoot, { 1, 0, 0, 0 }),
                { { Minimum, "[0;0]" }, { Summary, "Funkce je zdola omezená, shora není. Je to funkce prostá." } } },
            FalseStatement {
                "RootAwayFromZeroHasNoVertex", on(kRoot, { 2, 0, 0, 0 }, "1", "9"), { { Vertex, "nemá" } } },
            // ---- the exponential and the logarithm ------------------------------------------------------
            FalseStatement { "ExponentialAwayFromZero", on(kExponential, { 2, 0, 0, 0 }, "1", "3"),
                { { Summary, "Není sudá ani lichá. Funkce je omezená. Je rostoucí tedy prostá." } } },
            FalseStatement { "ExponentialThroughZero", on(kExponential, { 2, 0, 0, 0 }, "-1", "3"),
                { { Summary,
                    "Není sudá ani lichá. Funkce je omezená. Je rostoucí tedy prostá. Graf prochází bodem "
                    "[0;1]." } } },
            FalseStatement { "DecreasingExponentialOnABoundedDomain", on(kExponential, { 0.5f, 0, 0, 0 }, "-1", "3"),
                { { Summary, "Funkce není sudá ani lichá. Funkce je omezená. Je klesající tedy prostá." } } },
            FalseStatement { "LogarithmAwayFromZero", on(kLogarithm, { 2, 0, 0, 0 }, "1", "8"),
                { { Summary, "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá." } } },
            // ---- the linear-fractional function ---------------------------------------------------------
            FalseStatement { "HyperbolaAcrossItsPoleOnABoundedDomain", on(kFractional, { 1, 0, 1, -2 }, "0", "6"),
                { { Range, "(-oo ; 0> + <1,5 ; oo)" }, { RangeInterval, "(-oo ; 0> + <1,5 ; oo)" },
                    { AcrossPoleBarLow, "0,000" }, { AcrossPoleBarHigh, "1,500" },
                    { Summary,
                        "Grafem je část hyperboly.\r\nNení omezená shora ani zdola.\r\nJe prostá.\r\nAsymptota x= "
                        "2" } } },
            // ---- the line -------------------------------------------------------------------------------
            FalseStatement { "ConstantLineAwayFromTheAxis", on(kLinear, { 0, 2, 0, 0 }, "3", "8"),
                { { Summary, "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní." },
                    { DomainInterval, "<3 ; 8>" } } },
            FalseStatement {
                "LineNamesItsDomain", on(kLinear, { 2, -1, 0, 0 }, "-1", "4"), { { DomainInterval, "<-1 ; 4>" } } },
            FalseStatement { "RayHasNoPointAtInfinity", on(kLinear, { 2, 1, 0, 0 }, "-n", "3"),
                { { IntervalBarLow, "-oo" }, { IntervalBarHigh, "7" } },
                { { IntervalBarPoint::Low, false }, { IntervalBarPoint::High, true } } },
            // ---- the parabola ---------------------------------------------------------------------------
            FalseStatement { "ParabolaWithItsVertexAtAnEnd", on(kQuadratic, { 1, -4, 3, 0 }, "2", "5"),
                { { Decreasing, "není" }, { Increasing, "<2 ; 5>" }, { Vertex, "[2 ; -1]" },
                    { Minimum, "[2 ; -1]" } } },
            FalseStatement { "ParabolaWithItsVertexAtADecimalEnd", on(kQuadratic, { -5, -6, 7, 0 }, "-0,6", "16"),
                { { Vertex, "[-0,6 ; 8,8]" }, { Increasing, "není" } } },
            FalseStatement { "ParabolaWithTwoHighestPoints", on(kQuadratic, { 1, 0, 0, 0 }, "-3", "3"),
                { { Maximum, "[-3 ; 9], [3 ; 9]" } } }),
        [](const testing::TestParamInfo<FalseStatement>& info) { return info.param.name; });

    /// A domain on which the function reaches values beyond the single-precision range the panel shows its
    /// numbers in: refused with a message rather than shown with the natural domain's texts in their place.
    struct LargeValues {
        std::string name;
        Scenario scenario;
        // The expected outcome. It is checked against the model's beyondSingleRange flag and
        // against whether the panel wrote a refusal.
        bool refused;
    };

    // As for FalseStatement, a failing row is printed by name only.
    void PrintTo(const LargeValues& row, std::ostream* os) { *os << row.name; }

    class ValuesBeyondTheNumberRange : public testing::TestWithParam<LargeValues> { };

    TEST_P(ValuesBeyondTheNumberRange, AreRefusedWithAMessage)
    {
        const LargeValues& row = GetParam();
        // Calls ShowFunctionProperties directly on the oracle's request, so the refusal field and
        // the emptiness of every other output can be inspected.
        const PropertySlots slots = ShowFunctionProperties(oracle::requestFor(row.scenario));
        // If the oracle has no truth for the scenario, the model check is skipped and only the
        // panel is judged.
        if (const std::optional<oracle::Truth> truth = oracle::truthOf(row.scenario)) {
            EXPECT_EQ(truth->beyondSingleRange, row.refused) << "the model disagrees";
        }
        // A domain that fits must not be refused and must agree with the model. value_or counts an
        // undrawable scenario as agreement, which the pole-at-an-end row relies on.
        if (!row.refused) {
            EXPECT_FALSE(slots.refusal);
            EXPECT_EQ(oracle::disagreementsOf(row.scenario).value_or(std::vector<std::string> {}),
                std::vector<std::string> {});
            return;
        }
        // ASSERT rather than EXPECT because the next lines dereference the refusal.
        ASSERT_TRUE(slots.refusal);
        EXPECT_EQ(slots.refusal->text,
            "Hodnota funkce v Definičním oboru je příliš velká pro zobrazení.\r\nZměňte prosím Definiční obor.");
        EXPECT_EQ(slots.refusal->title, "Definiční obor");
        // A refusal must replace everything: no text, bar or point may be left over from another
        // domain.
        EXPECT_TRUE(slots.texts.empty() && slots.shown.empty() && slots.solid.empty());
    }

    // Refused and fitting rows share parameters and differ only in the domain, set against the
    // float maximum near 3,4·10^38. 4,49^50 is about 10^32,6 and fits, while 4,49^76 is about
    // 10^49,6 and does not. 0,01^-10 = 10^20 fits, 0,0001^-10 = 10^40 does not, and 0,0001^-10 is
    // also the tiny base's value at -10. 3·10^38 · 10 and 10^30 · 20000² = 4·10^38 both overflow.
    // 0,5^-2000 = 2^2000 exceeds even double.
    INSTANTIATE_TEST_SUITE_P(SinglePrecision, ValuesBeyondTheNumberRange,
        testing::Values(
            LargeValues { "ExponentialOnAFarDomain", on(kExponential, { 4.49f, 0, 0, 0 }, "18", "76"), true },
            LargeValues { "ExponentialBeyondDoublePrecision", on(kExponential, { 0.5f, 0, 0, 0 }, "-2000", "1"), true },
            LargeValues { "TinyBaseAtANegativeEnd", on(kExponential, { 0.0001f, 0, 0, 0 }, "-10", "1"), true },
            LargeValues { "InversePowerNearItsPole", on(kPower, { -10, 0, 0, 0 }, "0,0001", "1"), true },
            LargeValues { "SteepLine", on(kLinear, { 3e38f, 0, 0, 0 }, "-10", "10"), true },
            LargeValues { "SteepParabola", on(kQuadratic, { 1e30f, 0, 0, 0 }, "10000", "20000"), true },
            LargeValues { "ExponentialThatFits", on(kExponential, { 4.49f, 0, 0, 0 }, "18", "50"), false },
            LargeValues { "InversePowerThatFits", on(kPower, { -10, 0, 0, 0 }, "0,01", "1"), false },
            // 0 to a negative power is undefined, not too large; the windows refuse that end themselves.
            LargeValues { "PoleAtAnEndIsNoLargeValue", on(kPower, { -1, 0, 0, 0 }, "0", "4"), false }),
        [](const testing::TestParamInfo<LargeValues>& info) { return info.param.name; });

} // namespace
} // namespace plotvik
