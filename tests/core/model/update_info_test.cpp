/*
 * Tests the reading of an update information file and its helpers. parseUpdateInfo looks for a
 * line that is exactly "<BOF>", allowing a byte order mark before it and blanks after it. It then
 * takes the last twelve-digit data line up to "<EOF>" or the end of the text, and returns its
 * version with two addresses, or nullopt. FileCase covers whole files; LineCase fixes the version
 * and varies the text after it, where "#1#" and "#2#" choose the address. The plain text check,
 * the compact and display version forms, and the version comparison are tested directly.
 */
#include "model/update_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plotvik {
namespace {

    // ---- the information file -------------------------------------------------------------------

    struct FileCase {
        // Becomes the test's name through the naming lambda, so each case needs a distinct name
        // made of identifier characters.
        const char* name;
        // The whole file, passed to parseUpdateInfo unchanged.
        const char* text;
        /// nullopt: the file counts as announcing nothing.
        std::optional<UpdateInfo> expected;
    };

    // Builds an expected result in aggregate order: version, then first address, then second
    // address.
    UpdateInfo announced(ProgramVersion version, const char* first, const char* second)
    {
        return UpdateInfo { version, first, second };
    }

    class ParseUpdateInfoTest : public testing::TestWithParam<FileCase> { };

    TEST_P(ParseUpdateInfoTest, ReadsTheLastDataLineOfTheBlocks)
    {
        // Compares the optionals directly, so an announced file and one announcing nothing are
        // checked by the same line.
        EXPECT_EQ(parseUpdateInfo(GetParam().text), GetParam().expected);
    }

    // The later data line wins with its own two addresses rather than mixing them with the earlier
    // ones. A later block with no data line keeps the earlier result. "<EOF> end" still closes the
    // block, so the 0.9.0 after it is ignored. With no "<BOF>" line, an eleven-digit version or a
    // dotted version, nothing is announced.
    INSTANTIATE_TEST_SUITE_P(Files, ParseUpdateInfoTest,
        testing::Values(FileCase { "OneBlock", "<BOF>\n000000060000#1#http://a.cz/x#2#https://b.cz/y\n<EOF>\n",
                            announced({ 0, 6, 0 }, "http://a.cz/x", "https://b.cz/y") },
            FileCase { "CrLfLines", "<BOF>\r\n000100020003#1#a#2#b\r\n<EOF>\r\n", announced({ 1, 2, 3 }, "a", "b") },
            FileCase { "TextOutsideTheBlockIsIgnored",
                "000000090000#1#before#2#before\n<BOF>\n000000060000#1#a#2#b\n<EOF>\n000000070000#1#after#2#after\n",
                announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "LastDataLineCountsWithItsOwnAddresses",
                "<BOF>\n000000060000#1#old1#2#old2\n000000070000#1#new1#2#new2\n<EOF>\n",
                announced({ 0, 7, 0 }, "new1", "new2") },
            FileCase { "LaterBlockStartsAgain",
                "<BOF>\n000000060000#1#a#2#b\n<EOF>\nnoise\n<BOF>\n000000080000#1#c#2#d\n<EOF>\n",
                announced({ 0, 8, 0 }, "c", "d") },
            FileCase { "EmptyLaterBlockLeavesTheEarlierLine", "<BOF>\n000000060000#1#a#2#b\n<EOF>\n<BOF>\n<EOF>\n",
                announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "EofMarkerIsItsFirstFiveCharacters", "<BOF>\n000000060000#1#a#2#b\n<EOF> end\n000000090000\n",
                announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "BlockWithoutEofRunsToTheEnd", "<BOF>\n000000060000#1#a#2#b", announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "BofWithTrailingBlanks", "<BOF>  \n000000060000#1#a#2#b\n", announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "ByteOrderMark", "\xEF\xBB\xBF<BOF>\n000000060000#1#a#2#b\n", announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "LinesThatAreNotDataArePassedOver", "<BOF>\n\n# mirror of the school\n000000060000#1#a#2#b\nx\n",
                announced({ 0, 6, 0 }, "a", "b") },
            FileCase { "VersionOnly", "<BOF>\n000000060000\n<EOF>", announced({ 0, 6, 0 }, "", "") },
            FileCase { "NoBof", "000000060000#1#a#2#b\n<EOF>\n", std::nullopt },
            FileCase { "BofNotTheWholeLine", "x<BOF>\n000000060000#1#a#2#b\n", std::nullopt },
            FileCase { "EmptyBlock", "<BOF>\n<EOF>\n", std::nullopt },
            FileCase { "ShortVersion", "<BOF>\n00000006000#1#a#2#b\n<EOF>\n", std::nullopt },
            FileCase { "DottedVersion", "<BOF>\n0.6.0#1#a#2#b\n<EOF>\n", std::nullopt },
            FileCase { "Garbage", "<html><body>Not found</body></html>", std::nullopt },
            FileCase { "Empty", "", std::nullopt }),
        [](const auto& param) { return std::string(param.param.name); });

    // ---- the data line's addresses --------------------------------------------------------------

    struct LineCase {
        // Test name, as in FileCase.
        const char* name;
        // Appended right after the fixed version 000000060000, so every case reads version 0.6.0.
        const char* afterVersion;
        const char* first;
        const char* second;
    };

    class DecodeAddressesTest : public testing::TestWithParam<LineCase> { };

    TEST_P(DecodeAddressesTest, MarkersChooseTheAddress)
    {
        // One block holding one data line, so only the address decoding varies between cases.
        const std::string file = std::string("<BOF>\n000000060000") + GetParam().afterVersion + "\n<EOF>\n";
        const std::optional<UpdateInfo> read = parseUpdateInfo(file);
        // Stops before read is dereferenced when nothing was announced.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->firstAddress, GetParam().first);
        EXPECT_EQ(read->secondAddress, GetParam().second);
    }

    // "#1#a#b#2#c##d" drops the lone hashes and gives "ab" and "cd". The markers may come in
    // either order. "#1#2048.cz" keeps 2048, because the marker is the whole three-character
    // "#1#".
    INSTANTIATE_TEST_SUITE_P(Lines, DecodeAddressesTest,
        testing::Values(LineCase { "Both", "#1#first address#2#second address", "first address", "second address" },
            LineCase { "TextBeforeTheFirstMarkerBelongsToNone", "junk#1#a#2#b", "a", "b" },
            LineCase { "OtherHashesAreDropped", "#1#a#b#2#c##d", "ab", "cd" },
            LineCase { "SecondBeforeFirst", "#2#b#1#a", "a", "b" },
            LineCase { "DigitsRightAfterAMarkerStay", "#1#2048.cz#2#1.cz", "2048.cz", "1.cz" },
            LineCase { "OnlyTheFirst", "#1#http://a.cz", "http://a.cz", "" },
            LineCase { "SurroundingBlanksTrimmed", "#1# http://a.cz #2#\thttp://b.cz\t", "http://a.cz", "http://b.cz" },
            LineCase { "NoMarker", "http://a.cz", "", "" }),
        [](const auto& param) { return std::string(param.param.name); });

    // ---- what counts as text --------------------------------------------------------------------

    TEST(IsPlainText, AcceptsUtf8LinesAndRefusesBinaries)
    {
        // An empty text counts as plain.
        EXPECT_TRUE(isPlainText(""));
        // Carriage return, line feed and tab are allowed control characters.
        EXPECT_TRUE(isPlainText("<BOF>\r\n000000060000#1#a\t#2#b\n"));
        // Two-, three- and four-byte UTF-8 sequences are all accepted.
        EXPECT_TRUE(isPlainText("Kontrola nov\xC3\xA9 verze \xE2\x82\xAC \xF0\x9F\x98\x80"));
        // The explicit length keeps the NUL inside the string; built from a C string alone it
        // would end the text at "a".
        EXPECT_FALSE(isPlainText(std::string("a\0b", 3)));
        // An escape character, a control character other than tab, CR or LF, is refused.
        EXPECT_FALSE(isPlainText("\x1B[31m"));
        // DEL is refused like the control characters.
        EXPECT_FALSE(isPlainText("\x7F"));
        // A byte of 0x89 cannot start a UTF-8 sequence, so a PNG signature fails on its first
        // byte.
        EXPECT_FALSE(isPlainText("\x89PNG\r\n"));
        EXPECT_FALSE(isPlainText("nov\xE9 verze")); // Windows-1250, not UTF-8
        EXPECT_FALSE(isPlainText("\xC3")); // cut short
        EXPECT_FALSE(isPlainText("\xC0\xAF")); // overlong "/"
        EXPECT_FALSE(isPlainText("\xED\xA0\x80")); // a surrogate
        EXPECT_FALSE(isPlainText("\xF4\x90\x80\x80")); // beyond U+10FFFF
    }

    // ---- version forms --------------------------------------------------------------------------

    TEST(VersionForms, CompactAndDisplayFormsOfOneVersion)
    {
        // Each of the three parts is written as four zero-padded digits, giving twelve digits in
        // all.
        EXPECT_EQ(compactVersionText({ 0, 5, 1 }), "000000050001");
        EXPECT_EQ(compactVersionText({ 12, 345, 6789 }), "001203456789");
        // Parts out of range are clamped: 10000 becomes 9999 and -1 becomes 0.
        EXPECT_EQ(compactVersionText({ 10000, -1, 0 }), "999900000000");
        EXPECT_EQ(displayVersionText({ 0, 5, 1 }), "0.5.1");
        EXPECT_EQ(displayVersionText({ 10, 0, 120 }), "10.0.120");
        EXPECT_EQ(parseCompactVersion("000000060000"), (ProgramVersion { 0, 6, 0 }));
        EXPECT_EQ(parseCompactVersion("001000200300"), (ProgramVersion { 10, 20, 300 }));
        // The compact form of the program's own version reads back to the same version.
        EXPECT_EQ(parseCompactVersion(compactVersionText(kProgramVersion)), kProgramVersion);
        // Only exactly twelve digits parse: eleven or thirteen digits, a letter or a sign give
        // nullopt.
        EXPECT_EQ(parseCompactVersion("00000006000"), std::nullopt);
        EXPECT_EQ(parseCompactVersion("0000000600000"), std::nullopt);
        EXPECT_EQ(parseCompactVersion("00000006000x"), std::nullopt);
        EXPECT_EQ(parseCompactVersion("-00000060000"), std::nullopt);
    }

    TEST(VersionForms, ComparisonIsByNumberPartByPart)
    {
        // The result says how the first version stands against the second.
        EXPECT_EQ(compareVersions({ 0, 5, 1 }, { 0, 5, 1 }), VersionStanding::Same);
        EXPECT_EQ(compareVersions({ 0, 6, 0 }, { 0, 5, 1 }), VersionStanding::Newer);
        EXPECT_EQ(compareVersions({ 0, 5, 0 }, { 0, 5, 1 }), VersionStanding::Older);
        // Parts compare as numbers, so minor 10 is newer than minor 9 even though "10" sorts
        // before "9" as text.
        EXPECT_EQ(compareVersions({ 0, 10, 0 }, { 0, 9, 9 }), VersionStanding::Newer);
        // An earlier part decides before any later one, whatever the later ones hold.
        EXPECT_EQ(compareVersions({ 1, 0, 0 }, { 0, 9999, 9999 }), VersionStanding::Newer);
        EXPECT_EQ(compareVersions({ 0, 4, 9999 }, { 0, 5, 0 }), VersionStanding::Older);
    }

} // namespace
} // namespace plotvik
