/*
 * Checks the per-key typing filters of the numeric text boxes and the check run on a finished
 * number. Each BoxKind names a filter: given the box's text, caret, selection and length limit, it
 * rewrites the box, turns the key into another character, or drops the key. typeText feeds a
 * string of keys in order, and filterKey reports what one key does. Further tests cover the
 * leading comma repair, the length limit rule, and which kind and design limit each window or
 * dialog box gets. The last suite covers CheckNumberField's messages.
 */
#include "model/typing_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    // A message text is two lines joined by CRLF; this keeps the first, or all of it when there is
    // no CRLF.
    std::string firstLine(const Message& message) { return message.text.substr(0, message.text.find("\r\n")); }

    /// A box holding `text` with the caret at its end, as after typing it.
    TextBoxState boxWith(std::string text, int lengthLimit = kNoLengthLimit)
    {
        TextBoxState box;
        // Caret and selection start are set from the byte length, which matches the character
        // count for the ASCII texts the cases start from.
        box.caret = static_cast<int>(text.size());
        box.selectionStart = box.caret;
        box.text = std::move(text);
        box.lengthLimit = lengthLimit;
        return box;
    }

    /// The same box with its whole text selected, as after the focus came in.
    TextBoxState selectedBox(std::string text, int lengthLimit = kNoLengthLimit)
    {
        TextBoxState box = boxWith(std::move(text), lengthLimit);
        box.caret = 0;
        box.selectionStart = 0;
        // Selecting every byte from 0 makes any key replace the whole text.
        box.selectionLength = static_cast<int>(box.text.size());
        return box;
    }

    struct TypingCase {
        const char* name;
        TextBoxState before;
        const char* typed; // keys, one character each
        const char* expected;
    };

    // Used by every typing suite to name its generated tests after the case.
    std::string caseName(const testing::TestParamInfo<TypingCase>& info) { return info.param.name; }

    void expectTyped(BoxKind kind, const TypingCase& c)
    {
        const TextBoxState after = typeText(kind, c.before, c.typed);
        EXPECT_EQ(after.text, c.expected);
        // Every key leaves the caret after what it put in.
        EXPECT_EQ(after.caret, static_cast<int>(after.text.size()));
    }

    // Each BoxKind gets its own suite sharing expectTyped. In this kind a minus wipes "12" to "-".
    // A minus keeps text that is already signed unless all of it is selected. A comma needs a
    // digit before it and may appear only once. A full stop is never checked. Letters, blanks,
    // other punctuation and letters with diacritics are dropped, and backspace passes. ",25" is
    // repaired to "0,25" before the key lands, so typing 1 gives "0,251".
    class ReplacingMinusTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(ReplacingMinusTest, Types) { expectTyped(BoxKind::ParameterReplacingMinus, GetParam()); }
    INSTANTIATE_TEST_SUITE_P(Filter, ReplacingMinusTest,
        testing::Values(TypingCase { "MinusReplacesTwelve", boxWith("12"), "-", "-" },
            TypingCase { "MinusAgainChangesNothing", boxWith("12"), "--", "-" },
            TypingCase { "MinusThenDigits", boxWith(""), "-12", "-12" },
            TypingCase { "MinusOnSignedTextKeepsIt", boxWith("-12"), "-", "-12" },
            TypingCase { "MinusOnWhollySelectedSignedText", selectedBox("-12"), "-", "-" },
            TypingCase { "CommaIntoEmptyRefused", boxWith(""), ",", "" },
            TypingCase { "CommaAfterDigit", boxWith("1"), ",", "1," },
            TypingCase { "SecondCommaRefused", boxWith("1,"), ",", "1," },
            TypingCase { "FullStopAlwaysAccepted", boxWith(""), "1.5,2", "1.5,2" },
            TypingCase { "FullStopIntoEmpty", boxWith(""), ".", "." },
            TypingCase { "LettersAndSlashDropped", boxWith(""), "a1/B2", "12" },
            TypingCase { "BlanksAndPunctuationDropped", boxWith(""), "1 +*2", "12" },
            TypingCase { "DiacriticsDropped", boxWith(""), "1é2ř", "12" },
            TypingCase { "LengthLimitFour", boxWith("", 4), "12345", "1234" },
            TypingCase { "SelectionReplacedByDigit", selectedBox("123", 4), "7", "7" },
            TypingCase { "BackspacePasses", boxWith("12"), "\b", "1" },
            TypingCase { "LeadingCommaRepairedBeforeKey", boxWith(",25"), "1", "0,251" },
            TypingCase { "LeadingCommaRepairCutsToThree", boxWith(",255"), "\b", "0,2" }),
        caseName);

    // Here a minus goes in front of the number instead of replacing it, and may pass the length
    // limit: "12345" with limit 5 becomes "-12345".
    class PrefixingMinusTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(PrefixingMinusTest, Types) { expectTyped(BoxKind::ParameterPrefixingMinus, GetParam()); }
    // Trace of ",1,,5": the first comma has no digit before it and is dropped, then "1", "1," and
    // a second comma dropped, then "1,5".
    INSTANTIATE_TEST_SUITE_P(Filter, PrefixingMinusTest,
        testing::Values(TypingCase { "MinusPrefixesTwelve", boxWith("12"), "-", "-12" },
            TypingCase { "MinusAgainChangesNothing", boxWith("12"), "--", "-12" },
            // A selected unsigned number gets its sign; only a signed one starts over.
            TypingCase { "MinusOnSelectedNumberPrefixes", selectedBox("12"), "-", "-12" },
            TypingCase { "MinusOnWhollySelectedSignedText", selectedBox("-12"), "-", "-" },
            TypingCase { "PrefixMayPassTheLimit", boxWith("12345", 5), "-", "-12345" },
            TypingCase { "CommaRules", boxWith(""), ",1,,5", "1,5" }),
        caseName);

    // A comma is turned into a full stop, even in an empty box. The kind sets its own limit, so
    // three digits fit, or a sign and three digits.
    class FirstCommaToPointTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(FirstCommaToPointTest, Types) { expectTyped(BoxKind::FirstCommaToPoint, GetParam()); }
    INSTANTIATE_TEST_SUITE_P(Filter, FirstCommaToPointTest,
        testing::Values(TypingCase { "CommaBecomesPoint", boxWith(""), "1,5", "1.5" },
            TypingCase { "CommaIntoEmptyBecomesPoint", boxWith(""), ",", "." },
            TypingCase { "ThreeDigits", boxWith(""), "123", "123" },
            TypingCase { "FourthDigitRefused", boxWith(""), "1234", "123" },
            TypingCase { "SignAndThreeDigits", boxWith(""), "-123", "-123" },
            TypingCase { "SignAndFourthDigitRefused", boxWith(""), "-1234", "-123" },
            TypingCase { "MinusReplaces", boxWith("12"), "-", "-" },
            TypingCase { "LettersDropped", boxWith(""), "x1y", "1" }),
        caseName);

    // A full stop is kept as typed; a comma still needs a digit before it and may appear only
    // once; three digits at most.
    class FirstPointKeptTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(FirstPointKeptTest, Types) { expectTyped(BoxKind::FirstPointKept, GetParam()); }
    INSTANTIATE_TEST_SUITE_P(Filter, FirstPointKeptTest,
        testing::Values(TypingCase { "PointKept", boxWith(""), "1.5", "1.5" },
            TypingCase { "CommaAfterDigit", boxWith(""), "1,5", "1,5" },
            TypingCase { "CommaIntoEmptyRefused", boxWith(""), ",", "" },
            TypingCase { "SecondCommaRefused", boxWith(""), "1,,", "1," },
            TypingCase { "FourthDigitRefused", boxWith(""), "1234", "123" }),
        caseName);

    class FirstPointToCommaTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(FirstPointToCommaTest, Types) { expectTyped(BoxKind::FirstPointToComma, GetParam()); }
    // A full stop is turned into a comma. A typed comma is still checked for a digit before it and
    // for a second comma.
    INSTANTIATE_TEST_SUITE_P(Filter, FirstPointToCommaTest,
        testing::Values(TypingCase { "PointBecomesComma", boxWith(""), "1.5", "1,5" },
            // The turned full stop skips the comma test; CheckNumberField refuses the result.
            TypingCase { "TurnedPointSkipsCommaTest", boxWith(""), "1..", "1,," },
            TypingCase { "TypedCommaIntoEmptyRefused", boxWith(""), ",", "" },
            TypingCase { "TypedSecondCommaRefused", boxWith(""), "1,,", "1," },
            TypingCase { "FourthDigitRefused", boxWith(""), "1234", "123" }),
        caseName);

    // No length rule applies, a full stop becomes a comma and a minus replaces the text.
    class DialogFirstTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(DialogFirstTest, Types) { expectTyped(BoxKind::DialogFirst, GetParam()); }
    INSTANTIATE_TEST_SUITE_P(Filter, DialogFirstTest,
        testing::Values(TypingCase { "NoLengthRule", boxWith(""), "12345", "12345" },
            TypingCase { "PointBecomesComma", boxWith(""), "2.5", "2,5" },
            TypingCase { "MinusReplaces", boxWith("12"), "-3", "-3" }),
        caseName);

    // Only n is kept among letters, turned small; it replaces a number but follows a lone minus.
    // CheckNumberField accepts "n" and "-n" as open ends. A full stop becomes a comma and obeys
    // the comma rules.
    class DomainEndTest : public testing::TestWithParam<TypingCase> { };
    TEST_P(DomainEndTest, Types) { expectTyped(BoxKind::DomainEnd, GetParam()); }
    INSTANTIATE_TEST_SUITE_P(Filter, DomainEndTest,
        testing::Values(TypingCase { "CapitalNBecomesSmall", boxWith("", 5), "N", "n" },
            TypingCase { "NAfterLoneMinus", boxWith("-", 5), "n", "-n" },
            TypingCase { "NReplacesNumber", boxWith("12", 5), "n", "n" },
            TypingCase { "MinusThenN", boxWith("", 5), "-n", "-n" },
            TypingCase { "OtherLettersDropped", boxWith("", 5), "x1Y", "1" },
            TypingCase { "PointBecomesComma", boxWith("", 5), "2.5", "2,5" },
            TypingCase { "SecondCommaRefused", boxWith("", 5), "2,5.", "2,5" },
            TypingCase { "CommaIntoEmptyRefused", boxWith("", 5), ".", "" },
            TypingCase { "MinusReplaces", boxWith("12", 5), "-3", "-3" },
            // The design limit is 5; the first key press makes it 6.
            TypingCase { "LimitSix", boxWith("", 5), "1234567", "123456" }),
        caseName);

    // Every key is kept and no leading-comma repair happens, so ",5" with 1 typed stays ",51".
    TEST(UnfilteredBox, TakesEveryKey)
    {
        EXPECT_EQ(typeText(BoxKind::Unfiltered, boxWith(""), "a,-.1").text, "a,-.1");
        EXPECT_EQ(typeText(BoxKind::Unfiltered, boxWith(",5"), "1").text, ",51");
    }

    struct RepairCase {
        const char* name;
        const char* text;
        const char* repaired;
    };
    class LeadingCommaTest : public testing::TestWithParam<RepairCase> { };
    // The text form and the box form of the repair must agree on the result.
    TEST_P(LeadingCommaTest, Repairs)
    {
        EXPECT_EQ(repairLeadingComma(std::string_view(GetParam().text)), GetParam().repaired);
        const TextBoxState box = repairLeadingComma(selectedBox(GetParam().text));
        EXPECT_EQ(box.text, GetParam().repaired);
    }
    // A leading comma gets a 0 in front, keeping only the original's first three characters:
    // ",255" gives "0,25" and "," gives "0,". Text without one is unchanged.
    INSTANTIATE_TEST_SUITE_P(Repair, LeadingCommaTest,
        testing::Values(RepairCase { "Quarter", ",25", "0,25" }, RepairCase { "CutToThree", ",255", "0,25" },
            RepairCase { "LoneComma", ",", "0," }, RepairCase { "NoLeadingComma", "1,5", "1,5" },
            RepairCase { "Empty", "", "" }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(LeadingCommaRepair, PutsTheCaretAtTheEnd)
    {
        const TextBoxState box = repairLeadingComma(selectedBox(",25"));
        // The repaired "0,25" has four characters, so the caret lands at 4 and the selection is
        // dropped.
        EXPECT_EQ(box.caret, 4);
        EXPECT_EQ(box.selectionLength, 0);
        // A text without a leading comma keeps its selection.
        EXPECT_EQ(repairLeadingComma(selectedBox("12")).selectionLength, 2);
    }

    TEST(KeyFilter, ReportsTheRewriteAndTheCharacter)
    {
        // In the replacing kind a minus rewrites the box itself and inserts nothing, leaving "-"
        // with the caret after it.
        const KeyFilterResult minus = filterKey(BoxKind::ParameterReplacingMinus, boxWith("12", 4), U'-');
        EXPECT_FALSE(minus.insert);
        EXPECT_EQ(minus.box.text, "-");
        EXPECT_EQ(minus.box.caret, 1);

        // Turning kinds report the turned character to insert instead of rewriting the box.
        const KeyFilterResult point = filterKey(BoxKind::FirstPointToComma, boxWith("1", 3), U'.');
        ASSERT_TRUE(point.insert);
        EXPECT_EQ(*point.insert, U',');

        const KeyFilterResult comma = filterKey(BoxKind::FirstCommaToPoint, boxWith("1", 3), U',');
        ASSERT_TRUE(comma.insert);
        EXPECT_EQ(*comma.insert, U'.');

        // The selected "12" is cleared before the n goes in, and the design limit 5 becomes 6 on
        // this first key.
        const KeyFilterResult n = filterKey(BoxKind::DomainEnd, selectedBox("12", 5), U'N');
        ASSERT_TRUE(n.insert);
        EXPECT_EQ(*n.insert, U'n');
        EXPECT_EQ(n.box.text, "");
        EXPECT_EQ(n.box.lengthLimit, 6);

        // Enter passes the filter unchanged, yet applyKey leaves the text "1" as it was.
        const KeyFilterResult enter = filterKey(BoxKind::ParameterPrefixingMinus, boxWith("1"), U'\r');
        ASSERT_TRUE(enter.insert);
        EXPECT_EQ(*enter.insert, U'\r');
        EXPECT_EQ(applyKey(BoxKind::ParameterPrefixingMinus, boxWith("1"), U'\r').text, "1");
    }

    TEST(KeyFilter, FirstParameterLimitFollowsTheSign)
    {
        // The first-parameter kinds set the limit from the text before the key, whatever the box
        // held: 3 digits, or 4 when the text starts with a sign.
        EXPECT_EQ(filterKey(BoxKind::FirstPointKept, boxWith("12", 0), U'3').box.lengthLimit, 3);
        EXPECT_EQ(filterKey(BoxKind::FirstPointKept, boxWith("-12", 3), U'3').box.lengthLimit, 4);
        // The limit follows the text before the key: the sign typed now counts from the next key on.
        EXPECT_EQ(filterKey(BoxKind::FirstCommaToPoint, boxWith("12", 3), U'-').box.lengthLimit, 3);
        // Dialog boxes keep no length limit.
        EXPECT_EQ(filterKey(BoxKind::DialogFirst, boxWith("12"), U'3').box.lengthLimit, kNoLengthLimit);
    }

    TEST(KeyFilter, OutOfRangePositionsAreHarmless)
    {
        // A caret past the end and a selection starting before 0 and running past the end still
        // give a result: the digit replaces the whole text.
        TextBoxState box = boxWith("12", 4);
        box.caret = 99;
        box.selectionStart = -5;
        box.selectionLength = 40;
        const TextBoxState after = applyKey(BoxKind::ParameterReplacingMinus, box, U'7');
        EXPECT_EQ(after.text, "7");
    }

    TEST(LengthLimit, CountsTheSelectionAsReplaced)
    {
        // A full box refuses one more character, but a one-character selection counts as replaced,
        // so "4" fits; with no limit any length fits.
        EXPECT_FALSE(fitsLengthLimit(boxWith("123", 3), "4"));
        TextBoxState selected = boxWith("123", 3);
        selected.selectionStart = 2;
        selected.selectionLength = 1;
        EXPECT_TRUE(fitsLengthLimit(selected, "4"));
        EXPECT_TRUE(fitsLengthLimit(boxWith("123456789"), "0"));
    }

    TEST(BoxTyping, FollowsTheWindowsBoxes)
    {
        // designLengthLimit is the limit a box starts with before any key, and kNoLengthLimit
        // marks boxes without one. Quadratic's A replaces on minus with limit 4, and Linear's
        // sweep min C has limit 5.
        EXPECT_EQ(
            windowBoxTyping(FunctionFamily::Quadratic, WindowBox::ParameterA).kind, BoxKind::ParameterReplacingMinus);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Quadratic, WindowBox::ParameterA).designLengthLimit, 4);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Linear, WindowBox::ParameterB).kind, BoxKind::FirstCommaToPoint);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Root, WindowBox::ParameterA).kind, BoxKind::FirstPointKept);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Logarithmic, WindowBox::ParameterA).kind, BoxKind::FirstPointToComma);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Power, WindowBox::ParameterB).designLengthLimit, 4);
        EXPECT_EQ(
            windowBoxTyping(FunctionFamily::LinearFractional, WindowBox::ParameterD).designLengthLimit, kNoLengthLimit);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Linear, WindowBox::SweepMinC).designLengthLimit, 5);
        EXPECT_EQ(
            windowBoxTyping(FunctionFamily::Linear, WindowBox::SweepValueB).kind, BoxKind::ParameterPrefixingMinus);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::LinearFractional, WindowBox::SweepValueD).kind, BoxKind::Unfiltered);
        EXPECT_EQ(windowBoxTyping(FunctionFamily::Root, WindowBox::PropertiesDomainMax).kind, BoxKind::DomainEnd);
        // Dialog boxes map by box alone, without a family.
        EXPECT_EQ(dialogBoxTyping(DialogBox::ParameterA).kind, BoxKind::DialogFirst);
        EXPECT_EQ(dialogBoxTyping(DialogBox::ParameterC).designLengthLimit, kNoLengthLimit);
    }

    struct FieldCase {
        const char* name;
        const char* text;
        NumberKind kind;
        const char* line; // nullptr: passes
        // Whether the check asks for focus to go back to the box.
        bool focus;
        // Text after the check, which may differ from the input, as in "1.5" becoming "1,5".
        const char* after;
    };

    class CheckNumberFieldTest : public testing::TestWithParam<FieldCase> { };

    TEST_P(CheckNumberFieldTest, Checks)
    {
        const FieldCase& c = GetParam();
        // The message's second line repeats the text after the check: "1.5.5" is refused and shown
        // as "1,5,5".
        const NumberFieldCheck check = CheckNumberField(c.text, c.kind);
        EXPECT_EQ(check.text, c.after);
        if (!c.line) {
            EXPECT_TRUE(check.ok);
            EXPECT_FALSE(check.message);
            return;
        }
        EXPECT_FALSE(check.ok);
        ASSERT_TRUE(check.message);
        EXPECT_EQ(firstLine(*check.message), c.line);
        EXPECT_EQ(check.message->text, std::string(c.line) + "\r\nZměňte prosím číslo: " + c.after);
        EXPECT_EQ(check.message->title, "Plotvik");
        EXPECT_EQ(check.message->icon, MessageIcon::Information);
        EXPECT_EQ(check.focusBox, c.focus);
    }

    // Expected first lines of CheckNumberField's messages, each shared by several cases below.
    constexpr const char* kSignOnly = "Číslo nemůže obsahovat jen znaménko";
    constexpr const char* kNoDecimals = "Číslo nemůže obsahovat žádná desetinná místa";
    constexpr const char* kTooLarge = "Příliš velké číslo na vykreslení grafu";
    constexpr const char* kCommas = "Číslo nemůže obsahovat více jak jednu desetinou čárku";
    constexpr const char* kSigns = "Číslo nemůže obsahovat více jak jedno znaménko";

    // Decimal numbers allow three whole digits with any fraction and one leading sign. A trailing
    // sign counts as too large and asks for focus, two leading signs are refused with the sign
    // message, "n" and "-n" pass, and a 30-digit number is refused without overflow. Whole numbers
    // refuse a comma or full stop, leaving it unturned, allow leading zeros and pass when empty.
    // Any misplaced or repeated sign counts as too large.
    INSTANTIATE_TEST_SUITE_P(Fields, CheckNumberFieldTest,
        testing::Values(FieldCase { "DecimalPointBecomesComma", "1.5", NumberKind::Decimal, nullptr, false, "1,5" },
            FieldCase { "DecimalTwoCommas", "1,5,5", NumberKind::Decimal, kCommas, false, "1,5,5" },
            FieldCase { "DecimalPointsTurnedAlsoOnRefusal", "1.5.5", NumberKind::Decimal, kCommas, false, "1,5,5" },
            FieldCase { "DecimalTrailingSign", "5-", NumberKind::Decimal, kTooLarge, true, "5-" },
            FieldCase { "DecimalTwoSigns", "--1", NumberKind::Decimal, kSigns, true, "--1" },
            FieldCase { "DecimalFourDigits", "1000", NumberKind::Decimal, kTooLarge, false, "1000" },
            FieldCase { "DecimalThreeDigitsAndFraction", "999,99", NumberKind::Decimal, nullptr, false, "999,99" },
            FieldCase { "DecimalNegativeThreeDigits", "-999,9", NumberKind::Decimal, nullptr, false, "-999,9" },
            FieldCase { "DecimalLoneSign", "-", NumberKind::Decimal, kSignOnly, false, "-" },
            FieldCase { "DecimalOpenAbove", "n", NumberKind::Decimal, nullptr, false, "n" },
            FieldCase { "DecimalOpenBelow", "-n", NumberKind::Decimal, nullptr, false, "-n" },
            FieldCase { "DecimalHugeDoesNotOverflow", "123456789012345678901234567890", NumberKind::Decimal, kTooLarge,
                false, "123456789012345678901234567890" },
            FieldCase { "WholeLoneSign", "-", NumberKind::Whole, kSignOnly, false, "-" },
            FieldCase { "WholeSignInside", "1-2", NumberKind::Whole, kTooLarge, true, "1-2" },
            FieldCase { "WholeTwoSigns", "--1", NumberKind::Whole, kTooLarge, true, "--1" },
            FieldCase { "WholeComma", "1,5", NumberKind::Whole, kNoDecimals, false, "1,5" },
            FieldCase { "WholeTypedMix", "1.5,2", NumberKind::Whole, kNoDecimals, false, "1.5,2" },
            FieldCase { "WholeFourDigits", "-1000", NumberKind::Whole, kTooLarge, false, "-1000" },
            FieldCase { "WholeThreeDigits", "-999", NumberKind::Whole, nullptr, false, "-999" },
            FieldCase { "WholeLeadingZeros", "0001", NumberKind::Whole, nullptr, false, "0001" },
            FieldCase { "WholeEmpty", "", NumberKind::Whole, nullptr, false, "" }),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
