/*
 * Checks how the equation formatter splits a function's text into rich runs. It produces normal
 * text, small runs raised or lowered by an offset in twips, and a small domain tail. Each call
 * finds a cut position, drops characters there and inserts the small run. The formatter remembers
 * the last cut and reuses it, clamped to the text, for a line that has none, so calls on one
 * formatter depend on their order. Positions count characters, not bytes.
 */
#include "model/rich_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace plotvik {

// Readable failure output: text, size and offset of each run.
static void PrintTo(const RichRun& run, std::ostream* out)
{
    *out << '"' << run.text << "\" " << (run.pointSize ? std::to_string(*run.pointSize) : std::string("box")) << "pt "
         << run.offsetTwips;
}

namespace {

    // A run with no point size keeps the box's own size, which failure output prints as "box", and
    // has no offset.
    RichRun normal(std::string text) { return { std::move(text), std::nullopt, 0 }; }
    // An 8-point run. The cases raise exponents with offsets of 50 or 60 and lower logarithm bases
    // with -80.
    RichRun small(std::string text, int offset = 0) { return { std::move(text), 8.0, offset }; }

    // No domain of its own, so no tail is added.
    DomainState unrestricted() { return {}; }

    // An own domain whose lower end is kept as display text. The tail shows that text as typed,
    // e.g. "-2,50", while max is formatted from the float, so 3.5f shows as 3,5.
    DomainState restricted(std::string shownMin, float max)
    {
        DomainState domain;
        domain.ownDomainActive = true;
        domain.min = { 0, std::move(shownMin) };
        domain.max = max;
        return domain;
    }

    // ---- one call on a fresh formatter ---------------------------------------------------------------

    struct FormatCase {
        const char* name;
        // The call under test, so each case picks its formatter method and arguments.
        std::function<RichText(EquationFormatter&)> format;
        RichText runs;
    };

    void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

    class FormatLineTest : public testing::TestWithParam<FormatCase> { };

    TEST_P(FormatLineTest, BuildsTheRuns)
    {
        // A fresh formatter per case, so the remembered cut starts at 0.
        EquationFormatter formatter;
        EXPECT_EQ(GetParam().format(formatter), GetParam().runs);
    }

    // Worked example: in " y = x^2  -4" the cut falls at the caret, "^2" is dropped and a small
    // "2" raised by 50 goes in, leaving "  -4". With two carets both are dropped and the single 2
    // goes at the later cut. In "ž = 2^xščř A" the three Czech letters after "^x" are dropped
    // whole, leaving " A".
    INSTANTIATE_TEST_SUITE_P(Cases, FormatLineTest,
        testing::Values(FormatCase { "QuadraticRaisesTwoWithoutReplacing",
                            [](EquationFormatter& f) { return f.formatQuadraticLine(" y = x^2  -4", unrestricted()); },
                            { normal(" y = x"), small("2", 50), normal("  -4") } },
            FormatCase { "QuadraticDomainTailAsTyped",
                [](EquationFormatter& f) { return f.formatQuadraticLine(" y = +2x^2 +x ", restricted("-2,50", 3.5f)); },
                { normal(" y = +2x"), small("2", 50), normal(" +x "), small("   z: <-2,50 ; 3,5>") } },
            FormatCase { "QuadraticTwoCaretsLastCutWins",
                [](EquationFormatter& f) { return f.formatQuadraticLine("x^2 + y^2", unrestricted()); },
                { normal("x + y"), small("2", 50) } },
            FormatCase { "PowerReplacesTheRestOfTheExponent",
                [](EquationFormatter& f) { return f.formatPowerLine(" y = x^-10", -10, unrestricted()); },
                { normal(" y = x"), small("-10", 50) } },
            FormatCase { "PowerDomainTail",
                [](EquationFormatter& f) { return f.formatPowerLine("y = x^2", 2, restricted("-1", 2)); },
                { normal("y = x"), small("2", 50), small("   z: <-1 ; 2>") } },
            FormatCase { "PowerNoTailWhenNotRestricted",
                [](EquationFormatter& f) {
                    // The same bounds with the own domain switched off give no tail.
                    DomainState domain = restricted("-1", 2);
                    domain.ownDomainActive = false;
                    return f.formatPowerLine("y = x^3", 3, domain);
                },
                { normal("y = x"), small("3", 50) } },
            FormatCase { "TypedExponentAsTyped",
                [](EquationFormatter& f) { return f.formatTypedExponentLine("y = x^-3", "-3"); },
                { normal("y = x"), small("-3", 50) } },
            FormatCase { "TypedExponentReplacesThreeCharactersOfATail",
                [](EquationFormatter& f) { return f.formatTypedExponentLine("y = x^2    z: <-1 ; 1>", "2"); },
                { normal("y = x"), small("2", 50), normal(" z: <-1 ; 1>") } },
            FormatCase { "ExponentialRaisesX",
                [](EquationFormatter& f) { return f.formatExponentialLine(" y = 0,5^x", unrestricted()); },
                { normal(" y = 0,5"), small("x", 60) } },
            FormatCase { "ExponentialDomainTail",
                [](EquationFormatter& f) { return f.formatExponentialLine("y = 2^x", restricted("-1,5", 2)); },
                { normal("y = 2"), small("x", 60), small("   z: <-1,5 ; 2>") } },
            FormatCase { "ExponentialCountsCharactersNotBytes",
                [](EquationFormatter& f) { return f.formatExponentialLine("ž = 2^xščř A", unrestricted()); },
                { normal("ž = 2"), small("x", 60), normal(" A") } },
            FormatCase { "LogarithmLowersTheBase",
                [](EquationFormatter& f) { return f.formatLogarithmLine(" y = log 10", "10", "", unrestricted()); },
                { normal(" y = log"), small(" (10) ", -80), small("X") } },
            FormatCase { "LogarithmDomainAfterX",
                [](EquationFormatter& f) { return f.formatLogarithmLine("y = log 2", "2", "", restricted("0,5", 4)); },
                { normal("y = log"), small(" (2) ", -80), small("X    z: <0,5 ; 4>") } },
            FormatCase { "LogarithmTail",
                [](EquationFormatter& f) {
                    // A non-empty tail text is added after X with its own "    z: " part, even
                    // without an own domain.
                    return f.formatLogarithmLine(" y = log 2", "2", "(0 ; oo)", unrestricted());
                },
                { normal(" y = log"), small(" (2) ", -80), small("X    z: (0 ; oo)") } },
            FormatCase { "LogarithmDomainAndTail",
                [](EquationFormatter& f) {
                    // The own domain and the tail text each add a "    z: " part, so both appear
                    // in the one small run.
                    return f.formatLogarithmLine(" y = log 3", "3", "<1 ; 2>", restricted("1", 2));
                },
                { normal(" y = log"), small(" (3) ", -80), small("X    z: <1 ; 2>    z: <1 ; 2>") } },
            FormatCase { "LogarithmBaseRightAfterLog",
                [](EquationFormatter& f) { return f.formatLogarithmLine(" y = Log2,5", "2,5", "", unrestricted()); },
                { normal(" y = Log"), small(" (2,5) ", -80), small("X") } },
            FormatCase { "LogarithmLongBaseLeavesNoDigitBehind",
                [](EquationFormatter& f) {
                    // The whole base "0,125" is dropped from the normal run, not a fixed count of
                    // characters.
                    return f.formatLogarithmLine(" y = log 0,125", "0,125", "", unrestricted());
                },
                { normal(" y = log"), small(" (0,125) ", -80), small("X") } },
            FormatCase { "NoCutAtFirstInsertsAtTheStart",
                [](EquationFormatter& f) { return f.formatTypedExponentLine("y = 2. odmocnina z X", "2"); },
                { small("2", 50), normal("y = 2. odmocnina z X") } },
            FormatCase { "EmptyText", [](EquationFormatter& f) { return f.formatQuadraticLine("", unrestricted()); },
                { small("2", 50) } }),
        [](const auto& info) { return std::string(info.param.name); });

    // ---- the cut position carried from one call to the next -------------------------------------------

    TEST(EquationFormatter, LineWithoutCutUsesThePreviousCutPosition)
    {
        EquationFormatter formatter;
        // A fresh formatter remembers 0. "y = x^3" then sets it to 5, the character index of the
        // caret.
        EXPECT_EQ(formatter.rememberedCut(), 0);
        formatter.formatTypedExponentLine("y = x^3", "3");
        EXPECT_EQ(formatter.rememberedCut(), 5);

        // The root line has no caret, so the remembered 5 puts the small 3 right after "y = 3".
        const RichText root = formatter.formatTypedExponentLine("y = 3. odmocnina z X", "3");
        EXPECT_EQ(root, (RichText { normal("y = 3"), small("3", 50), normal(". odmocnina z X") }));
        // A line without a cut leaves the remembered position as it was.
        EXPECT_EQ(formatter.rememberedCut(), 5);
    }

    TEST(EquationFormatter, RememberedPositionIsClampedToTheText)
    {
        EquationFormatter formatter;
        formatter.formatQuadraticLine(" y = +2x^2 +x ", unrestricted());
        // In " y = +2x^2 +x " the caret is the ninth character, index 8.
        EXPECT_EQ(formatter.rememberedCut(), 8);
        // With no caret, the remembered 8 is clamped to the 2 characters of "ab", so the 2 goes at
        // the end; an empty text clamps it to 0.
        EXPECT_EQ(formatter.formatQuadraticLine("ab", unrestricted()), (RichText { normal("ab"), small("2", 50) }));
        EXPECT_EQ(
            formatter.formatLogarithmLine("", "2", "", unrestricted()), (RichText { small(" (2) ", -80), small("X") }));
        // Clamping does not overwrite the remembered value, which stays 8.
        EXPECT_EQ(formatter.rememberedCut(), 8);
    }

    TEST(EquationFormatter, PositionsCountCzechLettersAsOneCharacter)
    {
        EquationFormatter formatter;
        formatter.formatQuadraticLine("ščř^2", unrestricted());
        // The caret in "ščř^2" is the fourth character, so the cut is 3, not a byte offset. Reused
        // on "ééééé", the cut splits it after three letters.
        EXPECT_EQ(formatter.rememberedCut(), 3);
        EXPECT_EQ(formatter.formatQuadraticLine("ééééé", unrestricted()),
            (RichText { normal("ééé"), small("2", 50), normal("éé") }));
    }

    TEST(EquationFormatter, LogarithmWithoutBaseHasNoCut)
    {
        // A trailing "g" has no character after it to cut at within the scanned length.
        EquationFormatter formatter;
        // With no cut and a remembered 0, the lowered base goes before the whole line.
        EXPECT_EQ(formatter.formatLogarithmLine(" y = log", "", "", unrestricted()),
            (RichText { small(" () ", -80), normal(" y = log"), small("X") }));
    }

    TEST(PlainText, JoinsTheRuns)
    {
        EquationFormatter formatter;
        // The run texts are joined in order: " y = log" + " (10) " + "X". An empty list gives
        // empty text.
        EXPECT_EQ(plainText(formatter.formatLogarithmLine(" y = log 10", "10", "", unrestricted())), " y = log (10) X");
        EXPECT_EQ(plainText({}), "");
    }

} // namespace
} // namespace plotvik
