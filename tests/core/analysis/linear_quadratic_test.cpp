#include "analysis/properties.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotvik {
namespace {

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr std::string_view kCrLf = "\r\n";

    PropertiesRequest natural(FunctionFamily family, float a, std::int16_t b, std::int16_t c = 0)
    {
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
        PropertiesRequest request = natural(family, a, b, c);
        request.ownDomain = true;
        request.dfMin = static_cast<float>(min);
        request.dfMax = max;
        request.domain.ownDomainActive = true;
        request.domain.min = DomainEnd { min, typedMin };
        request.domain.max = max;
        return request;
    }

    PropertiesRequest linear(float a, std::int16_t b) { return natural(FunctionFamily::Linear, a, b); }
    PropertiesRequest linearOn(float a, std::int16_t b, double min, float max)
    {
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
        request.domain.openBelow = true;
        return request;
    }
    PropertiesRequest withOpenAbove(PropertiesRequest request)
    {
        request.domain.openAbove = true;
        return request;
    }

    std::string lines(std::initializer_list<std::string_view> parts)
    {
        std::string out;
        for (const auto part : parts) {
            if (!out.empty())
                out.append(kCrLf);
            out.append(part);
        }
        return out;
    }

    struct Case {
        const char* name;
        PropertiesRequest request;
        std::vector<std::pair<std::string_view, std::string>> texts;
        std::vector<std::string_view> absent = {};
        // The bars and points written, compared as a whole: nothing else may be touched.
        std::map<std::string, bool> shown = {};
        std::map<std::string, bool> solid = {};
        // The listed texts are everything that is written.
        bool onlyListed = false;
    };

    void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

    std::string describe(const PropertySlots& slots)
    {
        std::string out;
        for (const auto& [slot, text] : slots.texts)
            out.append(slot).append(" = \"").append(text).append("\"\n");
        return out;
    }

    class LinearQuadraticTest : public testing::TestWithParam<Case> { };

    TEST_P(LinearQuadraticTest, WritesTheTexts)
    {
        const Case& c = GetParam();
        const PropertySlots slots = ShowFunctionProperties(c.request);
        SCOPED_TRACE(describe(slots));
        for (const auto& [slot, text] : c.texts) {
            const auto found = slots.texts.find(std::string(slot));
            ASSERT_NE(found, slots.texts.end()) << slot << " not written";
            EXPECT_EQ(found->second, text) << slot;
        }
        for (const auto slot : c.absent) {
            EXPECT_FALSE(slots.texts.count(std::string(slot))) << slot << " written";
        }
        if (c.onlyListed) {
            EXPECT_EQ(slots.texts.size(), c.texts.size());
        }
        EXPECT_EQ(slots.shown, c.shown);
        EXPECT_EQ(slots.solid, c.solid);
        EXPECT_FALSE(slots.summaryLeftAligned);
    }

    std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

    const std::string kLineUnbounded = "Není shora ani zdola omezená. Je to funkce prostá.";
    const std::string kLineBounded = "Funkce je shora i zdola omezená. Je to funkce prostá.";
    // On a ray the line is bounded towards its typed end only.
    const std::string kBoundedBelowOnly = "Funkce je zdola omezená, shora není. Je to funkce prostá.";
    const std::string kBoundedAboveOnly = "Funkce je shora omezená, zdola není. Je to funkce prostá.";
    const std::map<std::string, bool> kPicture2Hidden { { "Picture2", false } };
    const std::map<std::string, bool> kPicture2Shown { { "Picture2", true } };

    INSTANTIATE_TEST_SUITE_P(LinearNatural, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "Falling",
                .request = linear(-2, 5),
                .texts = { { slot::defobor, "IR" }, { slot::oborhodnot, "IR" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;5]", kLineUnbounded }) },
                    { slot::rost, "není" }, { slot::klesajici, "v celém Df" }, { slot::lblMin, "nemá" },
                    { slot::lblMax, "nemá" }, { slot::vrchol, "nemá" }, { slot::lblMinP, " Minimum v:" },
                    { slot::lblMaxP, " Maximum v:" } },
                .shown = kPicture2Hidden,
                .onlyListed = true,
            },
            Case {
                .name = "Rising",
                .request = linear(0.5F, -32768),
                .texts = { { slot::oborhodnot, "IR" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;-32768]", kLineUnbounded }) },
                    { slot::rost, "v celém Df" }, { slot::klesajici, "není" } },
                .absent = { slot::lblHFinfo, slot::lblHF2 },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "Constant",
                .request = linear(0, 3),
                .texts = { { slot::defobor, "IR" }, { slot::oborhodnot, "{3}" }, { slot::lblHFinfo, "{3}" },
                    { slot::lblHF2, "3" },
                    { slot::vlastnosti,
                        lines({ "Grafem je přímka rovnoběžná s osou x.", "Procházející bodem: [0;3]",
                            "Je omezená. Je konstantní." }) },
                    { slot::rost, "není" }, { slot::klesajici, "není" }, { slot::lblMin, "v každém x z Df" },
                    { slot::lblMax, "v každém x z Df" }, { slot::vrchol, "nemá" }, { slot::lblMinP, " Minimum v:" },
                    { slot::lblMaxP, " Maximum v:" } },
                .shown = kPicture2Shown,
                .onlyListed = true,
            },
            // A slope that is not a number has no sign: only the texts that hold for every slope.
            Case {
                .name = "SlopeNotANumber",
                .request = linear(kNaN, 1),
                .texts = { { slot::defobor, "IR" }, { slot::vrchol, "nemá" }, { slot::lblMinP, " Minimum v:" },
                    { slot::lblMaxP, " Maximum v:" } },
                .shown = kPicture2Hidden,
                .onlyListed = true,
            }),
        caseName);

    INSTANTIATE_TEST_SUITE_P(LinearRestricted, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "RisingAcrossTheAxis",
                .request = linearOn(2, -1, -1, 4),
                .texts = { { slot::defobor, "<-1 ; 4>" }, { slot::oborhodnot, "<-3 ; 7>" },
                    { slot::lblHFinfo, "<-3 ; 7>" }, { slot::lblMin, "[-1 ; -3]" }, { slot::lblMax, "[4 ; 7]" },
                    { slot::lblHFmin, "-3" }, { slot::lblHFmax, "7" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;-1]", kLineBounded }) },
                    { slot::rost, "v celém Df" }, { slot::klesajici, "není" }, { slot::vrchol, "nemá" },
                    { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .absent = { slot::lblDFinfo, slot::lblHF2 },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "FallingRightOfTheAxis",
                .request = linearOn(-2, 1, 1, 3),
                .texts = { { slot::vlastnosti, lines({ "Grafem je přímka.", kLineBounded }) },
                    { slot::oborhodnot, "<-5 ; -1>" }, { slot::lblHFinfo, "<-5 ; -1>" }, { slot::lblMin, "[3 ; -5]" },
                    { slot::lblMax, "[1 ; -1]" }, { slot::lblHFmin, "-5" }, { slot::lblHFmax, "-1" } },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "LeftOfTheAxis",
                .request = linearOn(1, 0, -5, -2),
                .texts = { { slot::vlastnosti, lines({ "Grafem je přímka.", kLineBounded }) },
                    { slot::oborhodnot, "<-5 ; -2>" } },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "EndOnTheAxisNamesThePoint",
                .request = linearOn(1, 2, 0, 5),
                .texts = { { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;2]", kLineBounded }) },
                    { slot::defobor, "<0 ; 5>" }, { slot::oborhodnot, "<2 ; 7>" } },
                .shown = kPicture2Hidden,
            },
            // Ends and values unrounded, in single precision.
            Case {
                .name = "FractionalEnds",
                .request = linearOn(0.1F, 0, -2.5, 1.5F),
                .texts = { { slot::defobor, "<-2,5 ; 1,5>" }, { slot::oborhodnot, "<-0,25 ; 0,15>" },
                    { slot::lblMin, "[-2,5 ; -0,25]" }, { slot::lblMax, "[1,5 ; 0,15]" } },
                .shown = kPicture2Hidden,
            },
            // The constant keeps its natural summary and extremes; only the set, the bar and the domain change.
            Case {
                .name = "Constant",
                .request = linearOn(0, 3, -2.5, 4),
                .texts = { { slot::defobor, "<-2,5 ; 4>" }, { slot::oborhodnot, "{3}" }, { slot::lblHFinfo, "{3}" },
                    { slot::lblHF2, "3" }, { slot::lblMin, "v každém x z Df" }, { slot::lblMax, "v každém x z Df" },
                    { slot::vlastnosti,
                        lines({ "Grafem je přímka rovnoběžná s osou x.", "Procházející bodem: [0;3]",
                            "Je omezená. Je konstantní." }) } },
                .absent = { slot::lblDFinfo, slot::lblHFmin, slot::lblHFmax },
                .shown = kPicture2Shown,
            },
            Case {
                .name = "OpenBelowRising",
                .request = withOpenBelow(linearOn(2, -1, -10, 5)),
                .texts = { { slot::defobor, "(-oo ; 5>" }, { slot::lblDFinfo, "(-oo ; 5>" },
                    { slot::oborhodnot, "(-oo ; 9>" }, { slot::lblHFinfo, "(-oo ; 9>" }, { slot::lblHFmin, "-oo" },
                    { slot::lblHFmax, "9" }, { slot::lblMin, "nemá" }, { slot::lblMax, "[5 ; 9]" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;-1]", kBoundedAboveOnly }) } },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "OpenBelowFalling",
                .request = withOpenBelow(linearOn(-1, 0, -10, 5)),
                .texts = { { slot::defobor, "(-oo ; 5>" }, { slot::oborhodnot, "<-5 ; oo)" },
                    { slot::lblHFinfo, "<-5 ; oo)" }, { slot::lblHFmin, "-5" }, { slot::lblHFmax, "oo" },
                    { slot::lblMin, "[5 ; -5]" }, { slot::lblMax, "nemá" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;0]", kBoundedBelowOnly }) } },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "OpenAboveRising",
                .request = withOpenAbove(linearOn(1, 1, -3, 10)),
                .texts = { { slot::defobor, "<-3 ; oo)" }, { slot::lblDFinfo, "<-3 ; oo)" },
                    { slot::oborhodnot, "<-2 ; oo)" }, { slot::lblHFinfo, "<-2 ; oo)" }, { slot::lblHFmin, "-2" },
                    { slot::lblHFmax, "oo" }, { slot::lblMin, "[-3 ; -2]" }, { slot::lblMax, "nemá" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;1]", kBoundedBelowOnly }) } },
                .shown = kPicture2Hidden,
            },
            Case {
                .name = "OpenAboveFalling",
                .request = withOpenAbove(linearOn(-1, 0, 2, 10)),
                .texts = { { slot::defobor, "<2 ; oo)" }, { slot::oborhodnot, "(-oo ; -2>" },
                    { slot::lblHFinfo, "(-oo ; -2>" }, { slot::lblHFmin, "-oo" }, { slot::lblHFmax, "-2" },
                    { slot::lblMin, "nemá" }, { slot::lblMax, "[2 ; -2]" },
                    { slot::vlastnosti, lines({ "Grafem je přímka.", kBoundedAboveOnly }) } },
                .shown = kPicture2Hidden,
            },
            // The missing lower end is handled first when both are missing.
            Case {
                .name = "BothOpenReadAsOpenBelow",
                .request = withOpenAbove(withOpenBelow(linearOn(2, -1, -10, 10))),
                .texts = { { slot::defobor, "(-oo ; 10>" }, { slot::oborhodnot, "(-oo ; 19>" },
                    { slot::lblMin, "nemá" }, { slot::lblMax, "[10 ; 19]" } },
                .shown = kPicture2Hidden,
            },
            // The level's default end is not shown as if it had been typed.
            Case {
                .name = "ConstantOpenBelow",
                .request = withOpenBelow(linearOn(0, 3, -10, 5)),
                .texts = { { slot::defobor, "(-oo ; 5>" }, { slot::lblDFinfo, "(-oo ; 5>" },
                    { slot::oborhodnot, "{3}" }, { slot::lblHF2, "3" } },
                .shown = kPicture2Shown,
            },
            Case {
                .name = "ConstantOpenAbove",
                .request = withOpenAbove(linearOn(0, 3, -4, 10)),
                .texts = { { slot::defobor, "<-4 ; oo)" }, { slot::lblDFinfo, "<-4 ; oo)" } },
                .shown = kPicture2Shown,
            },
            // End values beyond single precision: their writes are skipped, so the natural texts stay.
            Case {
                .name = "EndValuesOverflow",
                .request = linearOn(3e38F, 0, -10, 10),
                .texts = { { slot::defobor, "<-10 ; 10>" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;0]", kLineBounded }) },
                    { slot::oborhodnot, "IR" }, { slot::lblMin, "nemá" }, { slot::lblMax, "nemá" } },
                .absent = { slot::lblHFinfo, slot::lblHFmin, slot::lblHFmax },
                .shown = kPicture2Hidden,
            },
            // An end that is not a number decides nothing and skips only what shows it.
            Case {
                .name = "LowerEndNotANumber",
                .request = linearOn(1, 1, kNaN, 5),
                .texts = { { slot::lblMax, "[5 ; 6]" }, { slot::lblHFmax, "6" },
                    { slot::vlastnosti, lines({ "Grafem je přímka procházející bodem: [0;1]", kLineBounded }) },
                    { slot::defobor, "IR" }, { slot::oborhodnot, "IR" }, { slot::lblMin, "nemá" } },
                .absent = { slot::lblHFinfo, slot::lblHFmin },
                .shown = kPicture2Hidden,
            }),
        caseName);

    const std::string kUpwardSummary = lines({ "zdola omezená,", "není shora omezená" });
    const std::string kDownwardSummary = lines({ "shora omezená,", "není zdola omezená" });
    const std::string kBoundedBothWays = "Funkce je omezená shora i zdola.";
    const std::map<std::string, bool> kLeftPointSolid { { "shPoint1", true } };
    const std::map<std::string, bool> kRightPointSolid { { "shPoint2", true } };

    INSTANTIATE_TEST_SUITE_P(QuadraticNatural, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "Upward",
                .request = quadratic(1, -4, 3),
                .texts = { { slot::defobor, "IR" }, { slot::oborhodnot, "<-1 ; oo)" }, { slot::lblHFinfo, "<-1 ; oo)" },
                    { slot::lblHFmin, "-1" }, { slot::vlastnosti, kUpwardSummary }, { slot::rost, "<2 ; oo)" },
                    { slot::klesajici, "(-oo ; 2>" }, { slot::vrchol, "[2 ; -1]" }, { slot::lblMin, "[2 ; -1]" },
                    { slot::lblMax, "nemá" }, { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .solid = kLeftPointSolid,
                .onlyListed = true,
            },
            Case {
                .name = "Downward",
                .request = quadratic(-0.5F, 1, 0),
                .texts
                = { { slot::defobor, "IR" }, { slot::oborhodnot, "(-oo ; 0,5>" }, { slot::lblHFinfo, "(-oo ; 0,5>" },
                    { slot::lblHFmax, "0,5" }, { slot::vlastnosti, kDownwardSummary }, { slot::rost, "(-oo ; 1>" },
                    { slot::klesajici, "<1 ; oo)" }, { slot::vrchol, "[1 ; 0,5]" }, { slot::lblMin, "nemá" },
                    { slot::lblMax, "[1 ; 0,5]" }, { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .solid = kRightPointSolid,
                .onlyListed = true,
            },
            // Two places in the intervals and the range, three in the vertex.
            Case {
                .name = "RoundedVertex",
                .request = quadratic(3, 1, 0),
                .texts = { { slot::oborhodnot, "<-0,08 ; oo)" }, { slot::lblHFmin, "-0,08" },
                    { slot::rost, "<-0,17 ; oo)" }, { slot::klesajici, "(-oo ; -0,17>" },
                    { slot::vrchol, "[-0,167 ; -0,083]" }, { slot::lblMin, "[-0,167 ; -0,083]" } },
                .solid = kLeftPointSolid,
            },
            // xv = -0,125 and yv = -0,0625 are exact binary ties: they go to the even neighbour.
            Case {
                .name = "RoundingTiesToEven",
                .request = quadratic(4, 1, 0),
                .texts = { { slot::oborhodnot, "<-0,06 ; oo)" }, { slot::rost, "<-0,12 ; oo)" },
                    { slot::vrchol, "[-0,125 ; -0,062]" } },
                .solid = kLeftPointSolid,
            },
            // -b / 2a is -0 here; it must read 0.
            Case {
                .name = "VertexAtTheOrigin",
                .request = quadratic(1, 0, 0),
                .texts = { { slot::oborhodnot, "<0 ; oo)" }, { slot::rost, "<0 ; oo)" },
                    { slot::klesajici, "(-oo ; 0>" }, { slot::vrchol, "[0 ; 0]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "NoSquareTerm",
                .request = quadratic(0, 2, 1),
                .texts = { { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .onlyListed = true,
            },
            Case {
                .name = "SquareTermNotANumber",
                .request = quadratic(kNaN, 2, 1),
                .texts = { { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .onlyListed = true,
            },
            // A tiny a puts the vertex beyond single precision: only texts without it are written.
            Case {
                .name = "VertexOverflow",
                .request = quadratic(1e-45F, 1, 0),
                .texts = { { slot::defobor, "IR" }, { slot::vlastnosti, kUpwardSummary }, { slot::lblMax, "nemá" } },
                .absent = { slot::oborhodnot, slot::lblHFinfo, slot::lblHFmin, slot::rost, slot::klesajici,
                    slot::vrchol, slot::lblMin },
                .solid = kLeftPointSolid,
            }),
        caseName);

    INSTANTIATE_TEST_SUITE_P(QuadraticRestricted, LinearQuadraticTest,
        testing::Values(
            Case {
                .name = "UpwardRightOfVertex",
                .request = quadraticOn(1, -4, 3, "3", 3, 6),
                .texts = { { slot::vlastnosti, kBoundedBothWays }, { slot::defobor, "<3 ; 6>" },
                    { slot::lblDFinfo, "<3 ; 6>" }, { slot::oborhodnot, "<0 ; 15>" }, { slot::lblHFinfo, "<0 ; 15>" },
                    { slot::lblHFmin, "0" }, { slot::lblHFmax, "15" }, { slot::rost, "<3 ; 6>" },
                    { slot::klesajici, "není" }, { slot::lblMin, "[3 ; 0]" }, { slot::lblMax, "[6 ; 15]" },
                    { slot::vrchol, "nemá" }, { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .solid = kLeftPointSolid,
                .onlyListed = true,
            },
            Case {
                .name = "UpwardContainsVertex",
                .request = quadraticOn(1, -4, 3, "0", 0, 6),
                .texts = { { slot::oborhodnot, "<-1 ; 15>" }, { slot::lblHFinfo, "<-1 ; 15>" },
                    { slot::lblHFmin, "-1" }, { slot::lblHFmax, "15" }, { slot::vrchol, "[2 ; -1]" },
                    { slot::lblMin, "[2 ; -1]" }, { slot::lblMax, "[6 ; 15]" }, { slot::klesajici, "<0 ; 2>" },
                    { slot::rost, "<2 ; 6>" }, { slot::defobor, "<0 ; 6>" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "UpwardLeftOfVertex",
                .request = quadraticOn(1, -4, 3, "-3", -3, 1),
                .texts = { { slot::oborhodnot, "<0 ; 24>" }, { slot::rost, "není" }, { slot::klesajici, "<-3 ; 1>" },
                    { slot::lblMin, "[1 ; 0]" }, { slot::lblMax, "[-3 ; 24]" }, { slot::vrchol, "nemá" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "DownwardRightOfVertex",
                .request = quadraticOn(-1, 0, 4, "1", 1, 3),
                .texts = { { slot::oborhodnot, "<-5 ; 3>" }, { slot::lblHFmin, "-5" }, { slot::lblHFmax, "3" },
                    { slot::rost, "není" }, { slot::klesajici, "<1 ; 3>" }, { slot::lblMin, "[3 ; -5]" },
                    { slot::lblMax, "[1 ; 3]" }, { slot::vrchol, "nemá" } },
                .solid = kRightPointSolid,
            },
            Case {
                .name = "DownwardLeftOfVertex",
                .request = quadraticOn(-1, 0, 4, "-3", -3, -1),
                .texts = { { slot::oborhodnot, "<-5 ; 3>" }, { slot::rost, "<-3 ; -1>" }, { slot::klesajici, "není" },
                    { slot::lblMin, "[-3 ; -5]" }, { slot::lblMax, "[-1 ; 3]" }, { slot::vrchol, "nemá" } },
                .solid = kRightPointSolid,
            },
            Case {
                .name = "DownwardContainsVertex",
                .request = quadraticOn(-1, 0, 4, "-1", -1, 3),
                .texts = { { slot::oborhodnot, "<-5 ; 4>" }, { slot::lblHFmin, "-5" }, { slot::lblHFmax, "4" },
                    { slot::rost, "<-1 ; 0>" }, { slot::klesajici, "<0 ; 3>" }, { slot::lblMin, "[3 ; -5]" },
                    { slot::lblMax, "[0 ; 4]" }, { slot::vrchol, "[0 ; 4]" } },
                .solid = kRightPointSolid,
            },
            // Equal values at both ends: the upper end is named.
            Case {
                .name = "UpwardTieNamesUpperEnd",
                .request = quadraticOn(1, 0, 0, "-2", -2, 2),
                .texts = { { slot::lblMax, "[2 ; 4]" }, { slot::lblMin, "[0 ; 0]" }, { slot::oborhodnot, "<0 ; 4>" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "DownwardTieNamesUpperEnd",
                .request = quadraticOn(-1, 0, 0, "-2", -2, 2),
                .texts
                = { { slot::lblMin, "[2 ; -4]" }, { slot::lblMax, "[0 ; 0]" }, { slot::oborhodnot, "<-4 ; 0>" } },
                .solid = kRightPointSolid,
            },
            // An end on the vertex abscissa counts as containing the vertex.
            Case {
                .name = "EndOnVertexContains",
                .request = quadraticOn(1, -4, 3, "2", 2, 5),
                .texts = { { slot::vrchol, "[2 ; -1]" }, { slot::oborhodnot, "<-1 ; 8>" }, { slot::rost, "<2 ; 5>" },
                    { slot::klesajici, "<2 ; 2>" }, { slot::lblMax, "[5 ; 8]" } },
                .solid = kLeftPointSolid,
            },
            // The vertex abscissa and ordinate with three places inside the domain texts.
            Case {
                .name = "RoundedVertexInsideDomain",
                .request = quadraticOn(3, 1, 0, "-1", -1, 1),
                .texts = { { slot::rost, "<-0,167 ; 1>" }, { slot::klesajici, "<-1 ; -0,167>" },
                    { slot::oborhodnot, "<-0,083 ; 4>" }, { slot::lblHFmin, "-0,083" }, { slot::lblMax, "[1 ; 4]" },
                    { slot::vrchol, "[-0,167 ; -0,083]" } },
                .solid = kLeftPointSolid,
            },
            // The lower end keeps the text the user typed; the rest is in single-precision form.
            Case {
                .name = "LowerEndAsTyped",
                .request = quadraticOn(1, -4, 3, "2,50", 2.5, 6),
                .texts = { { slot::defobor, "<2,50 ; 6>" }, { slot::lblDFinfo, "<2,50 ; 6>" },
                    { slot::rost, "<2,50 ; 6>" }, { slot::oborhodnot, "<-0,75 ; 15>" },
                    { slot::lblMin, "[2,50 ; -0,75]" }, { slot::lblMax, "[6 ; 15]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "FractionalEndValues",
                .request = quadraticOn(1, 0, 0, "0,1", 0.1, 0.3F),
                .texts = { { slot::oborhodnot, "<0,01 ; 0,09>" }, { slot::lblMin, "[0,1 ; 0,01]" },
                    { slot::lblMax, "[0,3 ; 0,09]" } },
                .solid = kLeftPointSolid,
            },
            Case {
                .name = "AllZeroWritesNoRestrictedTexts",
                .request = quadraticOn(0, 0, 0, "-5", -5, 5),
                .texts = { { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .onlyListed = true,
            },
            Case {
                .name = "NoSquareTermWritesNoRestrictedTexts",
                .request = quadraticOn(0, 1, 0, "-5", -5, 5),
                .texts = { { slot::lblMinP, " Minimum v:" }, { slot::lblMaxP, " Maximum v:" } },
                .onlyListed = true,
            },
            // Without a usable lower end the domain cannot be placed: the natural texts stay.
            Case {
                .name = "LowerEndNotANumber",
                .request = quadraticOn(1, -4, 3, "x", kNaN, 6),
                .texts = { { slot::vlastnosti, kBoundedBothWays }, { slot::vrchol, "[2 ; -1]" },
                    { slot::rost, "<2 ; oo)" }, { slot::oborhodnot, "<-1 ; oo)" }, { slot::defobor, "IR" } },
                .absent = { slot::lblDFinfo, slot::lblHFmax },
                .solid = kLeftPointSolid,
            },
            // The upper end value overflows single precision: its writes are skipped, the natural texts stay.
            Case {
                .name = "UpperEndValueOverflows",
                .request = quadraticOn(1e30F, 0, 0, "10000", 10000, 20000),
                .texts = { { slot::defobor, "<10000 ; 20000>" }, { slot::rost, "<10000 ; 20000>" },
                    { slot::klesajici, "není" }, { slot::vrchol, "nemá" }, { slot::oborhodnot, "<0 ; oo)" },
                    { slot::lblMax, "nemá" } },
                .absent = { slot::lblHFmax },
                .solid = kLeftPointSolid,
            }),
        caseName);

} // namespace
} // namespace plotvik
