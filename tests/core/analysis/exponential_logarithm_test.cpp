/*
 * Runs the properties analysis for the exponential and logarithmic families over tables of cases
 * and checks the texts it writes into the property slots. Each case builds a request with either
 * the natural domain or a restricted interval. It names the slot texts it expects exactly, the
 * slots that must stay unwritten and the expected alignment of the summary. One parameterised test
 * per family and kind of domain feeds every row through the same checker, so adding a row to a
 * table adds a test.
 */
#include "analysis/properties.h"
#include "model/number_text.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plotvik {
namespace {

    using enum PropertyText;

    // Expected summaries are compared byte for byte, so every space, full stop and line break
    // counts; the increasing and decreasing exponential texts differ in their opening words as
    // well as in the monotonicity sentence.
    const std::string kExpIncreasing = "Není sudá ani lichá. Funkce je zdola omezená. Je rostoucí tedy prostá. Graf "
                                       "prochází bodem [0;1]. Osa x je asymptotou grafu.";
    const std::string kExpDecreasing = "Funkce není sudá ani lichá. Funkce je zdola omezená. Je klesající tedy prostá. "
                                       "Graf prochází bodem [0;1]. Osa x je asymptotou grafu.";
    // On a bounded domain the x axis is no asymptote.
    const std::string kExpBoundedIncreasing
        = "Není sudá ani lichá. Funkce je omezená. Je rostoucí tedy prostá. Graf prochází bodem [0;1].";
    // Unlike the bounded increasing text, this one has no word before the parity and no sentence
    // about a point the graph passes through.
    const std::string kExpBoundedDecreasing
        = "Funkce není sudá ani lichá. Funkce je omezená. Je klesající tedy prostá.";
    // The logarithm texts separate some sentences with CR LF pairs where the exponential ones use
    // spaces, and the exact comparison keeps them.
    const std::string kLogIncreasing = "Není sudá ani lichá. Funkce není omezená zdola ani shora.\r\nJe rostoucí tedy "
                                       "prostá. Graf prochází bodem [1;0].\r\nOsa Y je asymptotou grafu.";
    const std::string kLogDecreasing = "Není sudá ani lichá. Funkce není omezená zdola ani shora.\r\nJe klesající tedy "
                                       "prostá. Graf prochází bodem [1;0].\r\nOsa Y je asymptotou grafu.";
    // Away from 0 the y axis is no asymptote.
    const std::string kLogBoundedIncreasing = "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá.";
    const std::string kLogBoundedDecreasing = "Není sudá ani lichá. Funkce je omezená.\r\nJe klesající tedy prostá.";

    // A float NaN, for a base or a domain end that fails every comparison.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    // A request with only the family and the base set; every other field keeps its default from
    // PropertiesRequest.
    PropertiesRequest natural(FunctionFamily family, float a)
    {
        PropertiesRequest r;
        r.family = family;
        r.params.a = a;
        return r;
    }

    /// A restriction as the windows pass it: the interval both as arguments and as the shared domain state.
    PropertiesRequest restricted(FunctionFamily family, float a, float min, float max)
    {
        PropertiesRequest r = natural(family, a);
        r.ownDomain = true;
        r.dfMin = min;
        r.dfMax = max;
        r.domain.ownDomainActive = true;
        // domain.min is a DomainEnd pairing the value with its formatSingle text, while domain.max
        // is given only the number.
        r.domain.min = DomainEnd { min, formatSingle(min) };
        r.domain.max = max;
        return r;
    }

    // Slots in neither the expected texts nor the absent list are not checked, so a case
    // constrains only what it names.
    struct Case {
        std::string name;
        PropertiesRequest request;
        SlotTexts texts; // expected texts of the slots that matter
        std::vector<PropertyText> absent; // slots that must not be written
        std::optional<bool> leftAligned = std::nullopt; // expected summary alignment; nullopt: not switched
    };

    // Lets gtest print a failing case by its name rather than as raw bytes.
    std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

    void expectSlots(const Case& c)
    {
        // Each case runs the analysis once on its own request and inspects only the returned
        // slots; nothing is shared between cases.
        const PropertySlots slots = ShowFunctionProperties(c.request);
        for (const auto& [slot, text] : c.texts) {
            // texts holds one optional string per slot, empty for a slot the analysis did not
            // write.
            const std::optional<std::string>& written = slots.texts[slot];
            // A missing slot is reported with ADD_FAILURE rather than asserted, so the remaining
            // slots of the case are still checked.
            if (!written)
                ADD_FAILURE() << slot << " was not written, expected \"" << text << "\"";
            else
                EXPECT_EQ(*written, text) << "slot " << slot;
        }
        // The failure message dereferences the text, which gtest only builds when EXPECT_FALSE
        // fails, that is when the slot does hold a text.
        for (const PropertyText slot : c.absent)
            EXPECT_FALSE(slots.texts[slot]) << slot << " was written: \"" << *slots.texts[slot] << "\"";
        // Comparing the optionals also checks the unset case: a case that leaves leftAligned as
        // nullopt fails if the analysis switched the alignment either way.
        EXPECT_EQ(slots.summaryLeftAligned, c.leftAligned);
        // These families never touch the bars or their points.
        EXPECT_TRUE(slots.shown.empty());
        EXPECT_TRUE(slots.solid.empty());
    }

    // Names each instantiated test after Case::name, which must therefore be unique within a table
    // and use only letters, digits and underscores.
    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    // The texts every exponential call writes, whatever the base.
    SlotTexts exponentialAlways(SlotTexts more = {})
    {
        // The captions carry a leading space, and DomainInterval is "IR" without the trailing
        // space that the Domain text "IR " has in the natural cases.
        SlotTexts t { { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" }, { IntervalBarLow, "0" },
            { IntervalBarHigh, "oo" }, { RangeInterval, "(0 ; oo)" }, { DomainInterval, "IR" } };
        // Entries of more replace fixed ones for the same slot; for example, the restricted base-1
        // case swaps DomainInterval "IR" for "<-1 ; 3>" and keeps the rest.
        for (auto& [k, v] : more)
            t[k] = v;
        return t;
    }

    // Unlike the exponential, the fixed logarithm texts have no caption entries; the natural
    // increasing case even requires MinimumCaption and MaximumCaption to stay unwritten.
    SlotTexts logarithmAlways(SlotTexts more = {})
    {
        SlotTexts t { { IntervalBarLow, "-oo" }, { IntervalBarHigh, "oo" }, { RangeInterval, "IR" },
            { DomainInterval, "(0 ; oo)" } };
        for (auto& [k, v] : more)
            t[k] = v;
        return t;
    }

    // The eight slots an unusable base must leave unwritten: the cases for base 1, 0, a negative
    // base or NaN pass this list as absent while expecting only the fixed texts.
    const std::vector<PropertyText> kFamilyTexts { Domain, Range, Summary, Increasing, Decreasing, Minimum, Maximum,
        Vertex };

    // ---- exponential, natural domain ---------------------------------------------------------------------

    class ExponentialNatural : public testing::TestWithParam<Case> { };
    // Base 2 grows and base 0.5 shrinks; both expect the summary switched to left alignment, while
    // the unusable bases leave leftAligned as nullopt and so expect no switch.
    TEST_P(ExponentialNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Bases, ExponentialNatural,
        testing::Values(Case { "Increasing", natural(FunctionFamily::Exponential, 2),
                            exponentialAlways({ { Domain, "IR " }, { Range, "(0;oo)" }, { Summary, kExpIncreasing },
                                { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Minimum, "Nemá" },
                                { Maximum, "Nemá" }, { Vertex, "Nemá" } }),
                            { VertexCaption, PuncturedBarHole }, true },
            Case { "Decreasing", natural(FunctionFamily::Exponential, 0.5f),
                exponentialAlways(
                    { { Domain, "IR " }, { Range, "(0;oo)" }, { Summary, kExpDecreasing }, { Increasing, "Není" },
                        { Decreasing, "v celém Df" }, { Minimum, "Nemá" }, { Maximum, "Nemá" }, { Vertex, "Nemá" } }),
                {}, true },
            Case { "BaseOneWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, 1), exponentialAlways(),
                kFamilyTexts },
            Case { "BaseZeroWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, 0), exponentialAlways(),
                kFamilyTexts },
            Case { "NegativeBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, -2), exponentialAlways(),
                kFamilyTexts },
            Case { "NaNBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Exponential, kNaN), exponentialAlways(),
                kFamilyTexts }),
        caseName);

    // ---- exponential, restricted domain ------------------------------------------------------------------

    class ExponentialRestricted : public testing::TestWithParam<Case> { };
    // Restricted cases mostly list only the slots the restriction rewrites, so the fixed texts go
    // unchecked except where exponentialAlways is used. Worked ends: 2^-1 = 0.5 and 2^3 = 8 give
    // "<0,5 ; 8>"; on [-2.5 ; 1.5] the ends 2^-2.5 ≈ 0.176777 and 2^1.5 ≈ 2.828427 show as 0,177
    // and 2,828 with three places, and as 0,17678 and 2,82843 in RangeInterval with five.
    TEST_P(ExponentialRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    // More traced ends: 0.5^4 = 0.0625 is a tie at three places, and the expected 0,062 keeps the
    // even digit; 0.5^0.3 ≈ 0.81225 and 0.5^-0.1 ≈ 1.07177 give 0,812 and 1,072, with the minimum
    // at the right end because base 0.5 decreases. With a NaN lower end only the upper end's
    // writes appear, and the lower slots keep the natural texts.
    INSTANTIATE_TEST_SUITE_P(Domains, ExponentialRestricted,
        testing::Values(
            Case { "IncreasingThroughTheAxisPoint", restricted(FunctionFamily::Exponential, 2, -1, 3),
                { { Domain, "<-1 ; 3>" }, { Range, "<0,5 ; 8>" }, { RangeInterval, "<0,5 ; 8>" },
                    { IntervalBarLow, "0,5" }, { IntervalBarHigh, "8" }, { Minimum, "[-1 ; 0,5]" },
                    { Maximum, "[3 ; 8]" }, { DomainInterval, "<-1 ; 3>" }, { Summary, kExpBoundedIncreasing },
                    { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Vertex, "Nemá" } },
                {}, true },
            // The info labels of the increasing case show five places, the others three.
            Case { "IncreasingInfoLabelsShowFivePlaces", restricted(FunctionFamily::Exponential, 2, -2.5f, 1.5f),
                { { Domain, "<-2,5 ; 1,5>" }, { Range, "<0,177 ; 2,828>" }, { RangeInterval, "<0,17678 ; 2,82843>" },
                    { DomainInterval, "<-2,5 ; 1,5>" }, { IntervalBarLow, "0,177" }, { IntervalBarHigh, "2,828" },
                    { Minimum, "[-2,5 ; 0,177]" }, { Maximum, "[1,5 ; 2,828]" } },
                {}, true },
            Case { "Decreasing", restricted(FunctionFamily::Exponential, 0.5f, -1, 3),
                { { Domain, "<-1 ; 3>" }, { Range, "<0,125 ; 2>" }, { RangeInterval, "<0,125 ; 2>" },
                    { IntervalBarLow, "0,125" }, { IntervalBarHigh, "2" }, { Minimum, "[3 ; 0,125]" },
                    { Maximum, "[-1 ; 2]" }, { DomainInterval, "<-1 ; 3>" }, { Summary, kExpBoundedDecreasing },
                    { Increasing, "Není" }, { Decreasing, "v celém Df" } },
                {}, true },
            Case { "EndValueRoundsTiesToEven", restricted(FunctionFamily::Exponential, 0.5f, 1, 4),
                { { Range, "<0,062 ; 0,5>" }, { RangeInterval, "<0,062 ; 0,5>" }, { Minimum, "[4 ; 0,062]" },
                    { IntervalBarLow, "0,062" } },
                {}, true },
            Case { "DomainEndsKeepTheirDecimals", restricted(FunctionFamily::Exponential, 0.5f, -0.1f, 0.3f),
                { { Domain, "<-0,1 ; 0,3>" }, { DomainInterval, "<-0,1 ; 0,3>" }, { Minimum, "[0,3 ; 0,812]" },
                    { Maximum, "[-0,1 ; 1,072]" } },
                {}, true },
            // The constant 1 is described by the increasing texts; the natural texts of base 1 stay unwritten.
            Case { "BaseOneIsTheConstantOne", restricted(FunctionFamily::Exponential, 1, -1, 3),
                exponentialAlways({ { Domain, "<-1 ; 3>" }, { Range, "<1 ; 1>" }, { RangeInterval, "<1 ; 1>" },
                    { IntervalBarLow, "1" }, { IntervalBarHigh, "1" }, { Minimum, "[-1 ; 1]" }, { Maximum, "[3 ; 1]" },
                    { DomainInterval, "<-1 ; 3>" } }),
                { Summary, Increasing, Decreasing, Vertex } },
            // (-2)^x has values at whole ends only; no restricted text may call it monotonic.
            Case { "NegativeBaseWritesNoRestrictedTexts", restricted(FunctionFamily::Exponential, -2, -1, 3),
                exponentialAlways(), kFamilyTexts },
            Case { "ZeroBaseWritesNoRestrictedTexts", restricted(FunctionFamily::Exponential, 0, 1, 3),
                exponentialAlways(), kFamilyTexts },
            Case { "NaNDomainEndSkipsItsWrites", restricted(FunctionFamily::Exponential, 2, kNaN, 3),
                { { Maximum, "[3 ; 8]" }, { IntervalBarHigh, "8" }, { Domain, "IR " }, { Minimum, "Nemá" },
                    { IntervalBarLow, "0" }, { Range, "(0;oo)" }, { DomainInterval, "IR" } },
                {}, true }),
        caseName);

    // ---- logarithm, natural domain -----------------------------------------------------------------------

    class LogarithmNatural : public testing::TestWithParam<Case> { };
    // For base 10 the minimum and maximum captions must stay unwritten, and no logarithm case sets
    // leftAligned, so the summary alignment must never be switched.
    TEST_P(LogarithmNatural, WritesTheTabulatedTexts) { expectSlots(GetParam()); }

    INSTANTIATE_TEST_SUITE_P(Bases, LogarithmNatural,
        testing::Values(Case { "Increasing", natural(FunctionFamily::Logarithmic, 10),
                            logarithmAlways({ { Domain, "(0;oo) " }, { Range, "IR" }, { Summary, kLogIncreasing },
                                { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Minimum, "Nemá" },
                                { Maximum, "Nemá" }, { Vertex, "Nemá" } }),
                            { MinimumCaption, MaximumCaption } },
            Case { "Decreasing", natural(FunctionFamily::Logarithmic, 0.5f),
                logarithmAlways(
                    { { Domain, "(0;oo) " }, { Range, "IR" }, { Summary, kLogDecreasing }, { Increasing, "Není" },
                        { Decreasing, "v celém Df" }, { Minimum, "Nemá" }, { Maximum, "Nemá" }, { Vertex, "Nemá" } }),
                {} },
            Case { "BaseOneWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, 1), logarithmAlways(),
                kFamilyTexts },
            Case { "BaseZeroWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, 0), logarithmAlways(),
                kFamilyTexts },
            Case { "NegativeBaseWritesOnlyTheFixedTexts", natural(FunctionFamily::Logarithmic, -3), logarithmAlways(),
                kFamilyTexts }),
        caseName);

    // ---- logarithm, restricted domain --------------------------------------------------------------------

    class LogarithmRestricted : public testing::TestWithParam<Case> { };
    // With a zero lower end only the upper end is written: Range stays "IR", IntervalBarLow stays
    // "-oo", and the summary is the bounded increasing text followed by CR LF and the y-axis
    // asymptote sentence.
    TEST_P(LogarithmRestricted, OverwritesTheNaturalTexts) { expectSlots(GetParam()); }

    // log2 1 = 0 and log2 8 = 3 give "<0 ; 3>"; with base 0.5 the same ends give 0 and -3, so the
    // minimum [8 ; -3] sits at the right end. log10 0.5 ≈ -0.30103 and log10 2 ≈ 0.30103 round to
    // -0,301 and 0,301.
    INSTANTIATE_TEST_SUITE_P(Domains, LogarithmRestricted,
        testing::Values(Case { "Increasing", restricted(FunctionFamily::Logarithmic, 2, 1, 8),
                            { { Domain, "<1 ; 8>" }, { DomainInterval, "<1 ; 8>" }, { Range, "<0 ; 3>" },
                                { RangeInterval, "<0 ; 3>" }, { IntervalBarLow, "0" }, { IntervalBarHigh, "3" },
                                { Increasing, "v celém Df" }, { Decreasing, "Není" }, { Minimum, "[1 ; 0]" },
                                { Maximum, "[8 ; 3]" }, { Summary, kLogBoundedIncreasing }, { Vertex, "Nemá" } },
                            {} },
            Case { "Decreasing", restricted(FunctionFamily::Logarithmic, 0.5f, 1, 8),
                { { Domain, "<1 ; 8>" }, { DomainInterval, "<1 ; 8>" }, { Range, "<-3 ; 0>" },
                    { RangeInterval, "<-3 ; 0>" }, { IntervalBarLow, "-3" }, { IntervalBarHigh, "0" },
                    { Increasing, "Není" }, { Decreasing, "v celém Df" }, { Minimum, "[8 ; -3]" },
                    { Maximum, "[1 ; 0]" }, { Summary, kLogBoundedDecreasing } },
                {} },
            Case { "EndValuesRoundToThreePlaces", restricted(FunctionFamily::Logarithmic, 10, 0.5f, 2),
                { { Domain, "<0,5 ; 2>" }, { Range, "<-0,301 ; 0,301>" }, { Minimum, "[0,5 ; -0,301]" },
                    { Maximum, "[2 ; 0,301]" } },
                {} },
            // ln 0 is not finite: the writes that show the lower end value keep the natural texts.
            Case { "ZeroLowerEndSkipsItsWrites", restricted(FunctionFamily::Logarithmic, 2, 0, 8),
                { { Domain, "<0 ; 8>" }, { DomainInterval, "<0 ; 8>" }, { Maximum, "[8 ; 3]" },
                    { IntervalBarHigh, "3" }, { Range, "IR" }, { RangeInterval, "IR" }, { IntervalBarLow, "-oo" },
                    { Minimum, "Nemá" }, { Summary, kLogBoundedIncreasing + "\r\nOsa Y je asymptotou grafu." } },
                {} },
            Case { "NegativeUpperEndSkipsItsWrites", restricted(FunctionFamily::Logarithmic, 0.5f, -4, -1),
                { { Domain, "<-4 ; -1>" }, { Range, "IR" }, { IntervalBarLow, "-oo" }, { IntervalBarHigh, "oo" },
                    { Minimum, "Nemá" }, { Maximum, "Nemá" }, { Increasing, "Není" } },
                {} },
            // ln 1 = 0 would divide by zero, and ln of 0 or below is undefined: there is no logarithm at all.
            Case { "BaseOneWritesNoRestrictedTexts", restricted(FunctionFamily::Logarithmic, 1, 1, 8),
                logarithmAlways(), kFamilyTexts },
            Case { "BaseZeroWritesNoRestrictedTexts", restricted(FunctionFamily::Logarithmic, 0, 1, 8),
                logarithmAlways(), kFamilyTexts }),
        caseName);

} // namespace
} // namespace plotvik
