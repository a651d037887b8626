/*
 * Drives ShowFunctionProperties with linear and quadratic requests, both unrestricted and
 * restricted to a typed interval, and checks the property slots it fills. Small builders assemble
 * each PropertiesRequest. Each Case lists the expected slot texts, the slots that must stay
 * unwritten and the exact bar and point flags. One parameterised test reads the written texts,
 * bars and points back through writtenTexts, writtenBars and writtenPoints. Four instantiations
 * split the cases by family and by restriction, and their expected strings use comma decimals and
 * CRLF-joined summary lines, which lines() rebuilds.
 */
#include "analysis/properties.h"
#include "property_slot_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotvik {
namespace {

    using enum PropertyText;

    // Quiet NaN used as a slope, square coefficient or domain end, to check that a value with no
    // sign or order writes only the texts that do not depend on it.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Separator between summary lines as the slots hold them; lines() puts it between parts and
    // never after the last one.
    constexpr std::string_view kCrLf = "\r\n";

    // Builds an unrestricted request whose params hold a, b and c in that order, with the fourth
    // parameter fixed at zero.
    PropertiesRequest natural(FunctionFamily family, float a, std::int16_t b, std::int16_t c = 0)
    {
        // Fields not set here keep the request's defaults; restricted() overrides the domain ones
        // afterwards.
        PropertiesRequest request;
        request.family = family;
        request.params = FunctionParams { a, b, c, 0 };
        return request;
    }

    // A restriction as the windows pass it: the lower end as typed and as a number, the upper end as a
    // number, both also as dfMin and dfMax.
    PropertiesRequest restricted(
        FunctionFamily family, float a, std::int16_t b, std::int16_t c, const char* typedMin, double min, float max)
    {
        // Starts from the natural request so that family and params are set the same way. It then
        // fills both copies of the domain: the flat ownDomain, dfMin and dfMax fields and the
        // nested domain record.
        PropertiesRequest request = natural(family, a, b, c);
        request.ownDomain = true;
        // dfMin is single precision, so a double end such as 0.1 is narrowed here, while
        // domain.min keeps the double next to the typed text.
        request.dfMin = static_cast<float>(min);
        request.dfMax = max;
        request.domain.ownDomainActive = true;
        // The typed text is how the lower end is displayed, so LowerEndAsTyped expects "2,50", not
        // "2,5". The number is what the values are computed from.
        request.domain.min = DomainEnd { min, typedMin };
        request.domain.max = max;
        return request;
    }

    PropertiesRequest linear(float a, std::int16_t b) { return natural(FunctionFamily::Linear, a, b); }
    PropertiesRequest linearOn(float a, std::int16_t b, double min, float max)
    {
        // Linear ends get an empty typed text, so the linear cases expect the number itself
        // formatted, for example -2.5 as "-2,5".
        return restricted(FunctionFamily::Linear, a, b, 0, "", min, max);
    }
    PropertiesRequest quadratic(float a, std::int16_t b, std::int16_t c)
    {
        return natural(FunctionFamily::Quadratic, a, b, c);
    }
    PropertiesRequest quadraticOn(float a, std::int16_t b, std::int16_t c, const char* typedMin, double min, float max)
    {
        return restricted(FunctionFamily::Quadratic, a, b, c, typedMin, min, max);
    }

    // The linear window's "-n" and "n" ends: the missing end is the level's default end.
    PropertiesRequest withOpenBelow(PropertiesRequest request)
    {
        // Only the flag changes and the numeric min stays in the request. The cases expect that
        // min to be ignored: OpenBelowRising passes -10 yet expects "(-oo ; 5>".
        request.domain.openBelow = true;
        return request;
    }
    PropertiesRequest withOpenAbove(PropertiesRequest request)
    {
        // The numeric max likewise stays; OpenAboveRising passes 10 and expects "<-3 ; oo)".
        request.domain.openAbove = true;
        return request;
    }

    // Joins parts with kCrLf between them. lines({"a", "b"}) gives "a\r\nb", a single part comes
    // back unchanged, and an empty list gives an empty string.
    std::string lines(std::initializer_list<std::string_view> parts)
    {
        std::string out;
        for (const auto part : parts) {
            // Tested before appending so the separator only goes between parts. An empty leading
            // part leaves out empty, so the part after it also gets no separator.
            if (!out.empty())
                out.append(kCrLf);
            out.append(part);
        }
        return out;
    }

    // One expectation set for a request. texts are checked slot by slot, and absent slots must
    // have no entry at all. shown and solid are compared as whole maps, so a flag that is written
    // but missing from the case fails the test.
    struct Case {
        const char* name;
        PropertiesRequest request;
        std::vector<std::pair<PropertyText, std::string>> texts;
        // Slots that must not be written; this matters most where onlyListed is false and unlisted
        // slots are otherwise unchecked.
        std::vector<PropertyText> absent = {};
        // The bars and points written, compared as a whole: nothing else may be touched.
        BarFlags shown = {};
        // Expected point flags; an empty map means no point flag may be written, as in the natural
        // linear cases.
        PointFlags solid = {};
        // The listed texts are everything that is written.
        bool onlyListed = false;
    };

    // Lets googletest print a Case by its name in failure output instead of dumping the struct's
    // bytes.
    void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

    // Renders every written slot as one line of the form slot = "text", for the trace attached to
    // failures.
    std::string describe(const SlotTexts& texts)
    {
        std::ostringstream out;
        for (const auto& [slot, text] : texts)
            out << slot << " = \"" << text << "\"\n";
        return out.str();
    }

    class LinearQuadraticTest : public testing::TestWithParam<Case> { };

    TEST_P(LinearQuadraticTest, WritesTheTexts)
    {
        const Case& c = GetParam();
        // One call per case; every check below reads the same returned slots.
        const PropertySlots slots = ShowFunctionProperties(c.request);
        const SlotTexts written = writtenTexts(slots);
        // Attaches the full written map to every failure in this test, so a mismatch shows
        // everything that was written next to what was expected.
        SCOPED_TRACE(describe(written));
        for (const auto& [slot, text] : c.texts) {
            const auto found = written.find(slot);
            // ASSERT ends the test here, so found is never dereferenced at end().
            ASSERT_NE(found, written.end()) << slot << " not written";
            EXPECT_EQ(found->second, text) << slot;
        }
        // An absent slot must have no entry at all, not even an empty text.
        for (const auto slot : c.absent) {
            EXPECT_FALSE(written.count(slot)) << slot << " written";
        }
        // Without onlyListed, extra slots are allowed. With it, the sizes must match, and since
        // each listed slot was already found, nothing else can have been written.
        if (c.onlyListed) {
            EXPECT_EQ(written.size(), c.texts.size());
        }
        // Whole-map comparison: every linear case expects a SingleValue flag, while the quadratic
        // cases leave shown empty, so for them no bar flag may be written.
        EXPECT_EQ(writtenBars(slots), c.shown);
        EXPECT_EQ(writtenPoints(slots), c.solid);
        // Checked for every case: neither family may left-align the summary.
        EXPECT_FALSE(slots.summaryLeftAligned);
    }

    // Uses the case name as the test name suffix. googletest needs these to be unique within one
    // instantiation and made only of letters, digits and underscores.
    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    // Second summary lines shared by lines on IR and on a closed interval; each case joins one
    // after its first line with lines().
    const std::string kLineUnbounded = "Není shora ani zdola omezená. Je to funkce prostá.";
    const std::string kLineBounded = "Funkce je shora i zdola omezená. Je to funkce prostá.";
    // On a ray the line is bounded towards its typed end only.
    const std::string kBoundedBelowOnly = "Funkce je zdola omezená, shora není. Je to funkce prostá.";
    const std::string kBoundedAboveOnly = "Funkce je shora omezená, zdola není. Je to funkce prostá.";
    // Every linear case writes this flag: shown for slope 0, hidden for any other slope.
    const BarFlags kSingleValueBarHidden { { ValueBar::SingleValue, false } };
    const BarFlags kSingleValueBarShown { { ValueBar::SingleValue, true } };

    // Unrestricted lines. The domain is IR; the range is IR for a non-zero slope, or the set {b}
    // for slope 0, which also shows the single-value bar with b as its text. Falling (y = -2x + 5)
    // and Constant list every written slot, so a stray slot fails them. Rising uses b = -32768,
    // the lowest std::int16_t, and expects the point printed as [0;-32768]. A NaN slope writes
    // neither range, monotony nor extremes.
    INSTANTIATE_TEST_SUITE_P(LinearNatural, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "Falling",
                .request = linear(-2, 5),
                .texts = { { Domain, "IR" }, { Range, "IR" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;5]", kLineUnbounded }) },
                    { Increasing, "není" }, { Decreasing, "v celém Df" }, { Minimum, "nemá" }, { Maximum, "nemá" },
                    { Vertex, "nemá" }, { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .shown = kSingleValueBarHidden,
                .onlyListed = true,
            },
            Case {
                .name = "Rising",
                .request = linear(0.5F, -32768),
                .texts = { { Range, "IR" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;-32768]", kLineUnbounded }) },
                    { Increasing, "v celém Df" }, { Decreasing, "není" } },
                .absent = { RangeInterval, SingleBarValue },
                .shown = kSingleValueBarHidden,
            },
            Case {
                .name = "Constant",
                .request = linear(0, 3),
                .texts = { { Domain, "IR" }, { Range, "{3}" }, { RangeInterval, "{3}" }, { SingleBarValue, "3" },
                    { Summary,
                        lines({ "Grafem je přímka rovnoběžná s osou x.", "Procházející bodem: [0;3]",
                            "Je omezená. Je konstantní." }) },
                    { Increasing, "není" }, { Decreasing, "není" }, { Minimum, "v každém x z Df" },
                    { Maximum, "v každém x z Df" }, { Vertex, "nemá" }, { MinimumCaption, " Minimum v:" },
                    { MaximumCaption, " Maximum v:" } },
                .shown = kSingleValueBarShown,
                .onlyListed = true,
            },
            // A slope that is not a number has no sign: only the texts that hold for every slope.
            Case {
                .name = "SlopeNotANumber",
                .request = linear(kNaN, 1),
                .texts = { { Domain, "IR" }, { Vertex, "nemá" }, { MinimumCaption, " Minimum v:" },
                    { MaximumCaption, " Maximum v:" } },
                .shown = kSingleValueBarHidden,
                .onlyListed = true,
            }),
        caseName);

    // Lines on a typed interval, with the range taken from the end values in slope order.
    // RisingAcrossTheAxis: 2x - 1 on <-1 ; 4> gives f(-1) = -3 and f(4) = 7, so the range is <-3 ;
    // 7>. FallingRightOfTheAxis: -2x + 1 on <1 ; 3> gives -1 and -5, so the minimum lies at the
    // upper end. With 0 outside the domain the summary names no point, but an end at 0 does. An
    // open end gives an infinite range end, no extreme on that side and an unfilled point, e.g.
    // (-oo ; 9> for 2x - 1 up to 5.
    INSTANTIATE_TEST_SUITE_P(LinearRestricted, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "RisingAcrossTheAxis",
                .request = linearOn(2, -1, -1, 4),
                .texts = { { Domain, "<-1 ; 4>" }, { Range, "<-3 ; 7>" }, { RangeInterval, "<-3 ; 7>" },
                    { Minimum, "[-1 ; -3]" }, { Maximum, "[4 ; 7]" }, { IntervalBarLow, "-3" },
                    { IntervalBarHigh, "7" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;-1]", kLineBounded }) },
                    { Increasing, "v celém Df" }, { Decreasing, "není" }, { Vertex, "nemá" },
                    { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" },
                    { DomainInterval, "<-1 ; 4>" } },
                .absent = { SingleBarValue },
                .shown = kSingleValueBarHidden,
            },
            Case {
                .name = "FallingRightOfTheAxis",
                .request = linearOn(-2, 1, 1, 3),
                .texts = { { Summary, lines({ "Grafem je přímka.", kLineBounded }) }, { Range, "<-5 ; -1>" },
                    { RangeInterval, "<-5 ; -1>" }, { Minimum, "[3 ; -5]" }, { Maximum, "[1 ; -1]" },
                    { IntervalBarLow, "-5" }, { IntervalBarHigh, "-1" } },
                .shown = kSingleValueBarHidden,
            },
            Case {
                .name = "LeftOfTheAxis",
                .request = linearOn(1, 0, -5, -2),
                .texts = { { Summary, lines({ "Grafem je přímka.", kLineBounded }) }, { Range, "<-5 ; -2>" } },
                .shown = kSingleValueBarHidden,
            },
            Case {
                .name = "EndOnTheAxisNamesThePoint",
                .request = linearOn(1, 2, 0, 5),
                .texts = { { Summary, lines({ "Grafem je přímka procházející bodem: [0;2]", kLineBounded }) },
                    { Domain, "<0 ; 5>" }, { Range, "<2 ; 7>" } },
                .shown = kSingleValueBarHidden,
            },
            // Ends and values unrounded, in single precision.
            Case {
                .name = "FractionalEnds",
                .request = linearOn(0.1F, 0, -2.5, 1.5F),
                .texts = { { Domain, "<-2,5 ; 1,5>" }, { Range, "<-0,25 ; 0,15>" }, { Minimum, "[-2,5 ; -0,25]" },
                    { Maximum, "[1,5 ; 0,15]" } },
                .shown = kSingleValueBarHidden,
            },
            // The constant keeps its natural summary and extremes; only the set, the bar and the domain change.
            Case {
                .name = "Constant",
                .request = linearOn(0, 3, -2.5, 4),
                .texts = { { Domain, "<-2,5 ; 4>" }, { DomainInterval, "<-2,5 ; 4>" }, { Range, "{3}" },
                    { RangeInterval, "{3}" }, { SingleBarValue, "3" }, { Minimum, "v každém x z Df" },
                    { Maximum, "v každém x z Df" },
                    { Summary,
                        lines({ "Grafem je přímka rovnoběžná s osou x.", "Procházející bodem: [0;3]",
                            "Je omezená. Je konstantní." }) } },
                .absent = { IntervalBarLow, IntervalBarHigh },
                .shown = kSingleValueBarShown,
            },
            Case {
                .name = "OpenBelowRising",
                .request = withOpenBelow(linearOn(2, -1, -10, 5)),
                .texts = { { Domain, "(-oo ; 5>" }, { DomainInterval, "(-oo ; 5>" }, { Range, "(-oo ; 9>" },
                    { RangeInterval, "(-oo ; 9>" }, { IntervalBarLow, "-oo" }, { IntervalBarHigh, "9" },
                    { Minimum, "nemá" }, { Maximum, "[5 ; 9]" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;-1]", kBoundedAboveOnly }) } },
                .shown = kSingleValueBarHidden,
                .solid = { { IntervalBarPoint::Low, false } },
            },
            Case {
                .name = "OpenBelowFalling",
                .request = withOpenBelow(linearOn(-1, 0, -10, 5)),
                .texts = { { Domain, "(-oo ; 5>" }, { Range, "<-5 ; oo)" }, { RangeInterval, "<-5 ; oo)" },
                    { IntervalBarLow, "-5" }, { IntervalBarHigh, "oo" }, { Minimum, "[5 ; -5]" }, { Maximum, "nemá" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;0]", kBoundedBelowOnly }) } },
                .shown = kSingleValueBarHidden,
                .solid = { { IntervalBarPoint::High, false } },
            },
            Case {
                .name = "OpenAboveRising",
                .request = withOpenAbove(linearOn(1, 1, -3, 10)),
                .texts = { { Domain, "<-3 ; oo)" }, { DomainInterval, "<-3 ; oo)" }, { Range, "<-2 ; oo)" },
                    { RangeInterval, "<-2 ; oo)" }, { IntervalBarLow, "-2" }, { IntervalBarHigh, "oo" },
                    { Minimum, "[-3 ; -2]" }, { Maximum, "nemá" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;1]", kBoundedBelowOnly }) } },
                .shown = kSingleValueBarHidden,
                .solid = { { IntervalBarPoint::High, false } },
            },
            Case {
                .name = "OpenAboveFalling",
                .request = withOpenAbove(linearOn(-1, 0, 2, 10)),
                .texts = { { Domain, "<2 ; oo)" }, { Range, "(-oo ; -2>" }, { RangeInterval, "(-oo ; -2>" },
                    { IntervalBarLow, "-oo" }, { IntervalBarHigh, "-2" }, { Minimum, "nemá" }, { Maximum, "[2 ; -2]" },
                    { Summary, lines({ "Grafem je přímka.", kBoundedAboveOnly }) } },
                .shown = kSingleValueBarHidden,
                .solid = { { IntervalBarPoint::Low, false } },
            },
            // The missing lower end is handled first when both are missing.
            Case {
                .name = "BothOpenReadAsOpenBelow",
                .request = withOpenAbove(withOpenBelow(linearOn(2, -1, -10, 10))),
                .texts
                = { { Domain, "(-oo ; 10>" }, { Range, "(-oo ; 19>" }, { Minimum, "nemá" }, { Maximum, "[10 ; 19]" } },
                .shown = kSingleValueBarHidden,
                .solid = { { IntervalBarPoint::Low, false } },
            },
            // The level's default end is not shown as if it had been typed.
            Case {
                .name = "ConstantOpenBelow",
                .request = withOpenBelow(linearOn(0, 3, -10, 5)),
                .texts = { { Domain, "(-oo ; 5>" }, { DomainInterval, "(-oo ; 5>" }, { Range, "{3}" },
                    { SingleBarValue, "3" } },
                .shown = kSingleValueBarShown,
            },
            Case {
                .name = "ConstantOpenAbove",
                .request = withOpenAbove(linearOn(0, 3, -4, 10)),
                .texts = { { Domain, "<-4 ; oo)" }, { DomainInterval, "<-4 ; oo)" } },
                .shown = kSingleValueBarShown,
            },
            // An end that is not a number decides nothing and skips only what shows it.
            Case {
                .name = "LowerEndNotANumber",
                .request = linearOn(1, 1, kNaN, 5),
                .texts = { { Maximum, "[5 ; 6]" }, { IntervalBarHigh, "6" },
                    { Summary, lines({ "Grafem je přímka procházející bodem: [0;1]", kLineBounded }) },
                    { Domain, "IR" }, { Range, "IR" }, { Minimum, "nemá" } },
                .absent = { RangeInterval, IntervalBarLow },
                .shown = kSingleValueBarHidden,
            }),
        caseName);

    // Summaries expected of an upward (a > 0) and a downward (a < 0) parabola on IR.
    // VertexOverflow keeps the upward one even though its vertex cannot be computed.
    const std::string kUpwardSummary = lines({ "zdola omezená,", "není shora omezená" });
    const std::string kDownwardSummary = lines({ "shora omezená,", "není zdola omezená" });
    // Summary expected on a closed interval, whichever side of the vertex the interval lies.
    // LowerEndNotANumber expects it too, next to natural texts.
    const std::string kBoundedBothWays = "Funkce je omezená shora i zdola.";
    // The solid point follows the opening: upward parabolas mark the low bar point, downward ones
    // the high point, both on IR and restricted. Cases with a = 0 or NaN write neither.
    const PointFlags kLeftPointSolid { { IntervalBarPoint::Low, true } };
    const PointFlags kRightPointSolid { { IntervalBarPoint::High, true } };

    // Parabolas on IR, with vertex xv = -b / 2a and yv = f(xv). For x² - 4x + 3, xv = 4 / 2 = 2
    // and yv = 4 - 8 + 3 = -1, so the range is <-1 ; oo), falling up to 2 and rising from 2. For
    // -0.5x² + x, xv = -1 / -1 = 1 and yv = 0.5. In RoundedVertex, 3x² + x gives xv = -1/6 and yv
    // = -1/12: -0,17 and -0,08 in intervals, -0,167 and -0,083 in the vertex. With a = 0 or NaN,
    // only the two extreme captions are written.
    INSTANTIATE_TEST_SUITE_P(QuadraticNatural, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "Upward",
                .request = quadratic(1, -4, 3),
                .texts = { { Domain, "IR" }, { Range, "<-1 ; oo)" }, { RangeInterval, "<-1 ; oo)" },
                    { IntervalBarLow, "-1" }, { Summary, kUpwardSummary }, { Increasing, "<2 ; oo)" },
                    { Decreasing, "(-oo ; 2>" }, { Vertex, "[2 ; -1]" }, { Minimum, "[2 ; -1]" }, { Maximum, "nemá" },
                    { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .solid = kLeftPointSolid,
                .onlyListed = true,
            },
            Case {
                .name = "Downward",
                .request = quadratic(-0.5F, 1, 0),
                .texts = { { Domain, "IR" }, { Range, "(-oo ; 0,5>" }, { RangeInterval, "(-oo ; 0,5>" },
                    { IntervalBarHigh, "0,5" }, { Summary, kDownwardSummary }, { Increasing, "(-oo ; 1>" },
                    { Decreasing, "<1 ; oo)" }, { Vertex, "[1 ; 0,5]" }, { Minimum, "nemá" }, { Maximum, "[1 ; 0,5]" },
                    { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .solid = kRightPointSolid,
                .onlyListed = true,
            },
            // Two places in the intervals and the range, three in the vertex.
            Case {
                .name = "RoundedVertex",
                .request = quadratic(3, 1, 0),
                .texts = { { Range, "<-0,08 ; oo)" }, { IntervalBarLow, "-0,08" }, { Increasing, "<-0,17 ; oo)" },
                    { Decreasing, "(-oo ; -0,17>" }, { Vertex, "[-0,167 ; -0,083]" },
                    { Minimum, "[-0,167 ; -0,083]" } },
                .solid = kLeftPointSolid,
            },
            // xv = -0,125 and yv = -0,0625 are exact binary ties: they go to the even neighbour.
            Case {
                .name = "RoundingTiesToEven",
                .request = quadratic(4, 1, 0),
                .texts = { { Range, "<-0,06 ; oo)" }, { Increasing, "<-0,12 ; oo)" }, { Vertex, "[-0,125 ; -0,062]" } },
                .solid = kLeftPointSolid,
            },
            // -b / 2a is -0 here; it must read 0.
            Case {
                .name = "VertexAtTheOrigin",
                .request = quadratic(1, 0, 0),
                .texts = { { Range, "<0 ; oo)" }, { Increasing, "<0 ; oo)" }, { Decreasing, "(-oo ; 0>" },
                    { Vertex, "[0 ; 0]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "NoSquareTerm",
                .request = quadratic(0, 2, 1),
                .texts = { { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .onlyListed = true,
            },
            Case {
                .name = "SquareTermNotANumber",
                .request = quadratic(kNaN, 2, 1),
                .texts = { { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .onlyListed = true,
            },
            // A tiny a puts the vertex beyond single precision: only texts without it are written.
            Case {
                .name = "VertexOverflow",
                .request = quadratic(1e-45F, 1, 0),
                .texts = { { Domain, "IR" }, { Summary, kUpwardSummary }, { Maximum, "nemá" } },
                .absent = { Range, RangeInterval, IntervalBarLow, Increasing, Decreasing, Vertex, Minimum },
                .solid = kLeftPointSolid,
            }),
        caseName);

    // Parabolas on a closed typed interval. Away from the vertex the function is monotone and the
    // extremes are the end values: x² - 4x + 3 on <3 ; 6> gives f(3) = 0 and f(6) = 15 with no
    // vertex, and on <-3 ; 1> it falls from 24 to 0. An interval holding the vertex gets one
    // extreme from it and split monotony: -x² + 4 on <-1 ; 3> rises on <-1 ; 0>, falls on <0 ; 3>,
    // and its minimum is f(3) = -5. In LowerEndAsTyped, f(2.5) = 6.25 - 10 + 3 = -0.75.
    INSTANTIATE_TEST_SUITE_P(QuadraticRestricted, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "UpwardRightOfVertex",
                .request = quadraticOn(1, -4, 3, "3", 3, 6),
                .texts = { { Summary, kBoundedBothWays }, { Domain, "<3 ; 6>" }, { DomainInterval, "<3 ; 6>" },
                    { Range, "<0 ; 15>" }, { RangeInterval, "<0 ; 15>" }, { IntervalBarLow, "0" },
                    { IntervalBarHigh, "15" }, { Increasing, "<3 ; 6>" }, { Decreasing, "není" },
                    { Minimum, "[3 ; 0]" }, { Maximum, "[6 ; 15]" }, { Vertex, "nemá" },
                    { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .solid = kLeftPointSolid,
                .onlyListed = true,
            },
            Case {
                .name = "UpwardContainsVertex",
                .request = quadraticOn(1, -4, 3, "0", 0, 6),
                .texts = { { Range, "<-1 ; 15>" }, { RangeInterval, "<-1 ; 15>" }, { IntervalBarLow, "-1" },
                    { IntervalBarHigh, "15" }, { Vertex, "[2 ; -1]" }, { Minimum, "[2 ; -1]" }, { Maximum, "[6 ; 15]" },
                    { Decreasing, "<0 ; 2>" }, { Increasing, "<2 ; 6>" }, { Domain, "<0 ; 6>" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "UpwardLeftOfVertex",
                .request = quadraticOn(1, -4, 3, "-3", -3, 1),
                .texts = { { Range, "<0 ; 24>" }, { Increasing, "není" }, { Decreasing, "<-3 ; 1>" },
                    { Minimum, "[1 ; 0]" }, { Maximum, "[-3 ; 24]" }, { Vertex, "nemá" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "DownwardRightOfVertex",
                .request = quadraticOn(-1, 0, 4, "1", 1, 3),
                .texts
                = { { Range, "<-5 ; 3>" }, { IntervalBarLow, "-5" }, { IntervalBarHigh, "3" }, { Increasing, "není" },
                    { Decreasing, "<1 ; 3>" }, { Minimum, "[3 ; -5]" }, { Maximum, "[1 ; 3]" }, { Vertex, "nemá" } },
                .solid = kRightPointSolid,
            },
            Case {
                .name = "DownwardLeftOfVertex",
                .request = quadraticOn(-1, 0, 4, "-3", -3, -1),
                .texts = { { Range, "<-5 ; 3>" }, { Increasing, "<-3 ; -1>" }, { Decreasing, "není" },
                    { Minimum, "[-3 ; -5]" }, { Maximum, "[-1 ; 3]" }, { Vertex, "nemá" } },
                .solid = kRightPointSolid,
            },
            Case {
                .name = "DownwardContainsVertex",
                .request = quadraticOn(-1, 0, 4, "-1", -1, 3),
                .texts = { { Range, "<-5 ; 4>" }, { IntervalBarLow, "-5" }, { IntervalBarHigh, "4" },
                    { Increasing, "<-1 ; 0>" }, { Decreasing, "<0 ; 3>" }, { Minimum, "[3 ; -5]" },
                    { Maximum, "[0 ; 4]" }, { Vertex, "[0 ; 4]" } },
                .solid = kRightPointSolid,
            },
            // Equal values at both ends: both ends are named.
            Case {
                .name = "UpwardTieNamesBothEnds",
                .request = quadraticOn(1, 0, 0, "-2", -2, 2),
                .texts = { { Maximum, "[-2 ; 4], [2 ; 4]" }, { Minimum, "[0 ; 0]" }, { Range, "<0 ; 4>" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "DownwardTieNamesBothEnds",
                .request = quadraticOn(-1, 0, 0, "-2", -2, 2),
                .texts = { { Minimum, "[-2 ; -4], [2 ; -4]" }, { Maximum, "[0 ; 0]" }, { Range, "<-4 ; 0>" } },
                .solid = kRightPointSolid,
            },
            // An end on the vertex abscissa counts as containing the vertex; no piece is left on its other side.
            Case {
                .name = "EndOnVertexContains",
                .request = quadraticOn(1, -4, 3, "2", 2, 5),
                .texts = { { Vertex, "[2 ; -1]" }, { Range, "<-1 ; 8>" }, { Increasing, "<2 ; 5>" },
                    { Decreasing, "není" }, { Maximum, "[5 ; 8]" } },
                .solid = kLeftPointSolid,
            },
            // The vertex abscissa and ordinate with three places inside the domain texts.
            Case {
                .name = "RoundedVertexInsideDomain",
                .request = quadraticOn(3, 1, 0, "-1", -1, 1),
                .texts = { { Increasing, "<-0,167 ; 1>" }, { Decreasing, "<-1 ; -0,167>" }, { Range, "<-0,083 ; 4>" },
                    { IntervalBarLow, "-0,083" }, { Maximum, "[1 ; 4]" }, { Vertex, "[-0,167 ; -0,083]" } },
                .solid = kLeftPointSolid,
            },
            // The lower end keeps the text the user typed; the rest is in single-precision form.
            Case {
                .name = "LowerEndAsTyped",
                .request = quadraticOn(1, -4, 3, "2,50", 2.5, 6),
                .texts = { { Domain, "<2,50 ; 6>" }, { DomainInterval, "<2,50 ; 6>" }, { Increasing, "<2,50 ; 6>" },
                    { Range, "<-0,75 ; 15>" }, { Minimum, "[2,50 ; -0,75]" }, { Maximum, "[6 ; 15]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "FractionalEndValues",
                .request = quadraticOn(1, 0, 0, "0,1", 0.1, 0.3F),
                .texts = { { Range, "<0,01 ; 0,09>" }, { Minimum, "[0,1 ; 0,01]" }, { Maximum, "[0,3 ; 0,09]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "AllZeroWritesNoRestrictedTexts",
                .request = quadraticOn(0, 0, 0, "-5", -5, 5),
                .texts = { { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .onlyListed = true,
            },
            Case {
                .name = "NoSquareTermWritesNoRestrictedTexts",
                .request = quadraticOn(0, 1, 0, "-5", -5, 5),
                .texts = { { MinimumCaption, " Minimum v:" }, { MaximumCaption, " Maximum v:" } },
                .onlyListed = true,
            },
            // Without a usable lower end the domain cannot be placed: the natural texts stay.
            Case {
                .name = "LowerEndNotANumber",
                .request = quadraticOn(1, -4, 3, "x", kNaN, 6),
                .texts = { { Summary, kBoundedBothWays }, { Vertex, "[2 ; -1]" }, { Increasing, "<2 ; oo)" },
                    { Range, "<-1 ; oo)" }, { Domain, "IR" } },
                .absent = { DomainInterval, IntervalBarHigh },
                .solid = kLeftPointSolid,
            }),
        caseName);

} // namespace
} // namespace plotvik
