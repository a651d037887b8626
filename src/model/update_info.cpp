/*
 * Reads an announcement text in which data lines sit between "<BOF>" and "<EOF>" marker lines,
 * each holding a twelve-digit compact version followed by addresses chosen by "#1#" and "#2#"
 * markers; the last readable data line wins. Versions are written compactly as three zero-padded
 * four-digit parts, or as dotted text, and two versions are compared through ProgramVersion's own
 * operators. isPlainText separately checks that bytes are well-formed UTF-8 without control
 * characters other than tab, LF and CR.
 */
#include "model/update_info.h"

#include <algorithm>
#include <cstdint>

namespace plotvik {

namespace {

    // Digits per version part; three parts make up the twelve-digit compact form.
    constexpr std::size_t kPartDigits = 4;
    constexpr std::size_t kCompactDigits = 3 * kPartDigits;
    constexpr int kLargestPart = 9999;

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

    // Callers pass only checked four-digit pieces, so the value stays within 0..9999.
    int readWhole(std::string_view digits)
    {
        int value = 0;
        for (const char c : digits)
            value = value * 10 + (c - '0');
        return value;
    }

    void appendPart(std::string& text, int part)
    {
        // Out-of-range parts are clamped so that each part fills exactly four zero-padded digits:
        // 2 gives "0002".
        std::string digits = std::to_string(std::clamp(part, 0, kLargestPart));
        text.append(kPartDigits - digits.size(), '0');
        text += digits;
    }

    /// The length of the UTF-8 sequence `lead` starts and the smallest code point it may carry (anything
    /// below is an overlong form); 0 for a byte that cannot start one.
    struct SequenceStart {
        std::size_t length;
        std::uint32_t smallest;
        // The lead byte's own payload bits, to which each continuation byte appends six.
        std::uint32_t bits;
    };

    SequenceStart sequenceStart(unsigned char lead)
    {
        if (lead < 0x80)
            return { 1, 0, lead };
        if ((lead & 0xE0) == 0xC0)
            return { 2, 0x80, lead & 0x1Fu };
        if ((lead & 0xF0) == 0xE0)
            return { 3, 0x800, lead & 0x0Fu };
        if ((lead & 0xF8) == 0xF0)
            return { 4, 0x10000, lead & 0x07u };
        // Continuation bytes and bytes from 0xF8 up match none of the masks and start no sequence.
        return { 0, 0, 0 };
    }

    // Tab, line feed and carriage return are the only control characters isPlainText admits.
    bool isAllowedControl(std::uint32_t c) { return c == '\t' || c == '\n' || c == '\r'; }

    std::string_view withoutTrailingBlanks(std::string_view line)
    {
        // A carriage return counts as a blank, so a line from a CR LF file still compares equal to
        // its marker.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        return line;
    }

    std::string_view withoutSurroundingBlanks(std::string_view text)
    {
        text = withoutTrailingBlanks(text);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        return text;
    }

    /// The addresses of a data line after its version. The markers "#1#" and "#2#" choose the address the
    /// following characters go to; the file cannot carry "#" inside an address, so every other "#" is dropped.
    void decodeAddresses(std::string_view rest, UpdateInfo& info)
    {
        // Characters before the first marker have no target address and are dropped. A marker seen
        // again appends to its address, so after "#1#ab#2#cd#1#ef" the first address has gained
        // "abef" and the second "cd".
        std::string* current = nullptr;
        std::size_t i = 0;
        while (i < rest.size()) {
            if (rest[i] != '#') {
                if (current)
                    *current += rest[i];
                ++i;
                continue;
            }
            if (rest.substr(i, 3) == "#1#") {
                current = &info.firstAddress;
                i += 3;
            } else if (rest.substr(i, 3) == "#2#") {
                current = &info.secondAddress;
                i += 3;
            } else {
                ++i;
            }
        }
        // Blanks around each address are trimmed only after all characters are in.
        info.firstAddress = std::string(withoutSurroundingBlanks(info.firstAddress));
        info.secondAddress = std::string(withoutSurroundingBlanks(info.secondAddress));
    }

    std::optional<UpdateInfo> readDataLine(std::string_view line)
    {
        // A line shorter than twelve characters yields a short piece and is rejected, so the
        // substr below only runs on lines of at least twelve characters.
        const std::optional<ProgramVersion> version = parseCompactVersion(line.substr(0, kCompactDigits));
        if (!version)
            return std::nullopt;
        UpdateInfo info;
        info.latest = *version;
        decodeAddresses(line.substr(kCompactDigits), info);
        return info;
    }

} // namespace

// For example, version 2.5.13 becomes "000200050013".
std::string compactVersionText(ProgramVersion version)
{
    std::string text;
    appendPart(text, version.major);
    appendPart(text, version.minor);
    appendPart(text, version.revision);
    return text;
}

std::string displayVersionText(ProgramVersion version)
{
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.revision);
}

std::optional<ProgramVersion> parseCompactVersion(std::string_view text)
{
    // Requires exactly twelve digits with no sign, blank or separator, so each of the three parts
    // lies in 0..9999.
    if (text.size() != kCompactDigits || !allDigits(text))
        return std::nullopt;
    return ProgramVersion { readWhole(text.substr(0, kPartDigits)), readWhole(text.substr(kPartDigits, kPartDigits)),
        readWhole(text.substr(2 * kPartDigits, kPartDigits)) };
}

// Walks the bytes as UTF-8 and refuses a truncated sequence, a bad continuation byte, an overlong
// form, a surrogate, a code above U+10FFFF, DEL, and any C0 control other than tab, LF and CR; an
// empty text passes.
bool isPlainText(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const SequenceStart start = sequenceStart(static_cast<unsigned char>(bytes[i]));
        if (start.length == 0 || i + start.length > bytes.size())
            return false;
        std::uint32_t code = start.bits;
        for (std::size_t k = 1; k < start.length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // For example, a two-byte sequence carrying code 0 is below its smallest value 0x80 and is
        // refused as overlong.
        if (code < start.smallest || surrogate || code > 0x10FFFF)
            return false;
        if ((code < 0x20 && !isAllowedControl(code)) || code == 0x7F)
            return false;
        i += start.length;
    }
    return true;
}

std::optional<UpdateInfo> parseUpdateInfo(std::string_view text)
{
    // A byte order mark an editor may have put in front of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // A later readable data line inside a block replaces an earlier one; nullopt means none was
    // found.
    std::optional<UpdateInfo> found;
    bool inBlock = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline, the last line takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        // The start marker must fill the line up to trailing blanks, while the end marker only has
        // to begin it.
        if (withoutTrailingBlanks(line) == "<BOF>") {
            inBlock = true;
        } else if (line.starts_with("<EOF>")) {
            inBlock = false;
        } else if (inBlock) {
            // Lines that do not start with twelve digits are skipped, and lines outside a block
            // are never read.
            if (std::optional<UpdateInfo> info = readDataLine(line))
                found = std::move(info);
        }
    }
    return found;
}

VersionStanding compareVersions(ProgramVersion announced, ProgramVersion running)
{
    if (announced == running)
        return VersionStanding::Same;
    // Older when the announced version sorts below the running one under ProgramVersion's own
    // ordering, Newer otherwise.
    return announced < running ? VersionStanding::Older : VersionStanding::Newer;
}

} // namespace plotvik
