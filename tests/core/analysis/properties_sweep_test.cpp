// Many parameter sets per family, on the natural domain and on restricted domains touching 0, the pole
// or nothing special: no property text may ever show a value the program cannot stand behind.

#include "analysis/properties.h"
#include "model/number_text.h"
#include "property_slot_texts.h"
#include "render/plot.h"
#include "render/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <vector>

namespace plotvik {
namespace {

    // Values for a run from zero and small fractions to magnitudes near the top of the float
    // range, where one product or square of two such floats, e.g. 1e30f · 1e30f, no longer fits in
    // a float.
    const std::vector<float> kRealParameters { 0, 1, -1, 2, -2, 0.5f, -0.5f, 0.1f, 3, -3, 1.5f, 2.5f, 1e-6f, 999, -999,
        1e30f, -1e30f, 1e38f };
    // Whole values for b and c, including both ends of the int16 range, 32767 and -32768.
    const std::vector<std::int16_t> kWholeParameters { 0, 1, -1, 2, -4, 3, 999, -999, 32767, -32768 };

    struct Interval {
        float min;
        float max;
    };
    // Domains that straddle 0, start or end at 0, lie wholly on one side of it, are very narrow
    // (1e-7 .. 1e-6) or span ±1e30.
    const std::vector<Interval> kDomains { { -10, 10 }, { 0, 5 }, { -5, 0 }, { 1, 8 }, { -3, -1 }, { 2, 6 }, { -2, 2 },
        { 0.001f, 10 }, { -1000, 1000 }, { 1e-7f, 1e-6f }, { -1e30f, 1e30f } };

    /// What a shown text must never contain: exceptional values, exponent forms and a negative zero.
    std::string faultIn(const std::string& text)
    {
        // A digit followed by e or E and then a sign or digit, such as "1e-05" or "3E+10"; the
        // leading digit keeps words with an e in them from matching.
        static const std::regex kExponent("[0-9]e[-+0-9]", std::regex::icase);
        // A "-0" that is not followed by a comma or a digit, so "<-0 ; 4>" is caught while
        // "<-0,083 ; 4>" is not.
        static const std::regex kNegativeZero("-0(?![,0-9])");
        // Returns the name of the first fault found, in this order; an empty string means the text
        // passed every check.
        if (text.find("nan") != std::string::npos || text.find("NaN") != std::string::npos)
            return "nan";
        if (text.find("inf") != std::string::npos)
            return "inf";
        if (std::regex_search(text, kExponent))
            return "exponent";
        if (std::regex_search(text, kNegativeZero))
            return "-0";
        return {};
    }

    // Without a domain the request keeps its defaults and asks for the natural domain; with one it
    // marks the domain as the user's own.
    PropertiesRequest request(FunctionFamily family, FunctionParams params, const Interval* domain)
    {
        PropertiesRequest r;
        r.family = family;
        r.params = params;
        if (domain) {
            r.ownDomain = true;
            r.dfMin = domain->min;
            r.dfMax = domain->max;
            r.domain.ownDomainActive = true;
            // The lower end also carries a text, built with formatSingle as a typed end would be,
            // while the upper end carries only its float.
            r.domain.min = DomainEnd { domain->min, formatSingle(domain->min) };
            r.domain.max = domain->max;
        }
        return r;
    }

    void expectClean(const PropertySlots& slots, const PropertiesRequest& r)
    {
        // Every slot text that was written is checked, and a failure reports the family, all four
        // parameters, the domain and the slot with its text.
        for (const auto& [name, text] : writtenTexts(slots)) {
            const std::string fault = faultIn(text);
            EXPECT_TRUE(fault.empty()) << "family " << familyCode(r.family) << " a=" << r.params.a
                                       << " b=" << r.params.b << " c=" << r.params.c << " d=" << r.params.d
                                       << " own=" << r.ownDomain << " " << r.dfMin << ".." << r.dfMax << ": " << name
                                       << " = \"" << text << "\" (" << fault << ")";
        }
    }

    class PropertiesSweep : public testing::TestWithParam<FunctionFamily> { };

    TEST_P(PropertiesSweep, NoTextShowsAnExceptionalValue)
    {
        const FunctionFamily family = GetParam();
        // Only these families read b, c or d; for the others a one-element {0} list stands in, so
        // a alone drives the loops.
        const bool usesB = family == FunctionFamily::Linear || family == FunctionFamily::Quadratic
            || family == FunctionFamily::LinearFractional;
        const bool usesC = family == FunctionFamily::Quadratic || family == FunctionFamily::LinearFractional;
        const bool usesD = family == FunctionFamily::LinearFractional;
        const std::vector<std::int16_t> unused { 0 };
        const std::vector<float> unusedD { 0 };

        for (float a : kRealParameters) {
            for (std::int16_t b : usesB ? kWholeParameters : unused) {
                for (std::int16_t c : usesC ? kWholeParameters : unused) {
                    // For the linear fractional family this gives 18 a · 10 b · 10 c · 5 d = 9000
                    // parameter sets, each checked on the natural domain and on all 11 restricted
                    // domains: 108000 calls.
                    for (float d : usesD ? std::vector<float> { 0, 2, -2, 0.5f, 1e30f } : unusedD) {
                        const FunctionParams params { a, b, c, d };
                        const auto natural = request(family, params, nullptr);
                        expectClean(ShowFunctionProperties(natural), natural);
                        for (const Interval& domain : kDomains) {
                            const auto restricted = request(family, params, &domain);
                            expectClean(ShowFunctionProperties(restricted), restricted);
                        }
                    }
                }
            }
        }
    }

    TEST_P(PropertiesSweep, PlotNeverDrawsANonFinitePoint)
    {
        const FunctionFamily family = GetParam();
        for (float a : kRealParameters) {
            // Four of the domains: {-10,10}, {0,5}, {2,6} and the narrow {1e-7,1e-6}.
            for (const Interval& domain : { kDomains[0], kDomains[1], kDomains[5], kDomains[9] }) {
                RecordingCanvas canvas(7000, 7000);
                GraphState state;
                GraphColors colours {};
                PlotRequest plot;
                plot.family = family;
                // b, c and d are fixed at 1, 1, 2, so only a and the domain vary here.
                plot.params = FunctionParams { a, 1, 1, 2 };
                plot.xMin = domain.min;
                plot.xMax = domain.max;
                plot.showAsymptotes = true;
                plot.quality = 3;
                DrawFunctionGraph(canvas, state, colours, FamilyColors {}, plot);
                for (const auto& line : canvas.lines()) {
                    // ASSERT stops the test at the first segment with a non-finite end.
                    ASSERT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.from.y) && std::isfinite(line.to.x)
                        && std::isfinite(line.to.y))
                        << "family " << familyCode(family) << " a=" << a;
                }
            }
        }
    }

    // Runs both tests once for each of the seven families; the hyphen is removed because a gtest
    // parameter name may hold only letters, digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Families, PropertiesSweep,
        testing::Values(FunctionFamily::Linear, FunctionFamily::Quadratic, FunctionFamily::Power,
            FunctionFamily::Exponential, FunctionFamily::Logarithmic, FunctionFamily::Root,
            FunctionFamily::LinearFractional),
        [](const auto& info) {
            std::string name(familyEnglishName(info.param));
            std::erase(name, '-');
            return name;
        });

} // namespace
} // namespace plotvik
