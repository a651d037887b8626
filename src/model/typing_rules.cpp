/*
 * Models single-line number boxes as pure functions on a TextBoxState. The text is decoded from
 * UTF-8 into code points so that caret and selection count characters, and every entry point first
 * clamps the state into range. filterKey picks a filter by BoxKind, repairs a leading comma, lets
 * the filter rewrite the box (sign, open end, length limit) and names the character to insert.
 * applyKey then checks the length limit and either inserts the character or handles Backspace, and
 * typeText feeds a whole string through applyKey key by key. windowBoxTyping and dialogBoxTyping
 * map each box to its filter and design limit, and CheckNumberField judges a finished text before
 * a command reads it.
 */
#include "model/typing_rules.h"

#include <algorithm>

namespace plotvik {

namespace {

    // Backspace as a control code; applyKey treats it as the one control character that edits the
    // text.
    constexpr char32_t kBackspace = 8;

    // The boxes are edited in code points so that caret and selection mean characters, whatever the text.
    std::u32string decode(std::string_view text)
    {
        std::u32string out;
        std::size_t i = 0;
        // Each lead byte fixes how many continuation bytes follow and how many of its own bits
        // seed the code point; each continuation byte then adds six bits.
        while (i < text.size()) {
            const auto lead = static_cast<unsigned char>(text[i]);
            int extra = 0;
            char32_t cp = 0;
            if (lead < 0x80) {
                cp = lead;
            } else if ((lead & 0xE0) == 0xC0) {
                cp = lead & 0x1F;
                extra = 1;
            } else if ((lead & 0xF0) == 0xE0) {
                cp = lead & 0x0F;
                extra = 2;
            } else if ((lead & 0xF8) == 0xF0) {
                cp = lead & 0x07;
                extra = 3;
            } else {
                // A byte that cannot start a sequence becomes one U+FFFD, and decoding resumes at
                // the next byte.
                out.push_back(U'\uFFFD');
                ++i;
                continue;
            }
            // A sequence cut short by the end of the text yields one U+FFFD and ends decoding; for
            // example, a two-byte lead as the last byte gives a single replacement character.
            if (i + static_cast<std::size_t>(extra) >= text.size()) {
                out.push_back(U'\uFFFD');
                break;
            }
            bool valid = true;
            for (int k = 1; k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                cp = (cp << 6) | (next & 0x3F);
            }
            // A missing continuation byte gives one U+FFFD and resumes one byte after the lead, so
            // the offending byte is read again as a lead.
            if (!valid) {
                out.push_back(U'\uFFFD');
                ++i;
                continue;
            }
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        }
        return out;
    }

    void appendUtf8(std::string& out, char32_t cp)
    {
        // Encodes one code point in one to four bytes according to its range; the lead byte
        // carries the length marker and the top bits, and each following byte carries six bits.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    std::string encode(std::u32string_view text)
    {
        std::string out;
        for (const char32_t cp : text)
            appendUtf8(out, cp);
        return out;
    }

    // Counts code points, not bytes; each replacement character produced from malformed bytes
    // counts as one.
    int characterCount(std::string_view text) { return static_cast<int>(decode(text).size()); }

    /// The box with caret and selection kept inside the text, so every later step can trust them.
    TextBoxState clamped(const TextBoxState& box)
    {
        TextBoxState b = box;
        const int length = characterCount(b.text);
        b.caret = std::clamp(b.caret, 0, length);
        b.selectionStart = std::clamp(b.selectionStart, 0, length);
        // The selection start is clamped first, so the length can be bounded by what remains after
        // it: text "12" with start 5 and length 3 becomes start 2, length 0.
        b.selectionLength = std::clamp(b.selectionLength, 0, length - b.selectionStart);
        // A negative limit becomes 0, which is kNoLengthLimit.
        b.lengthLimit = std::max(b.lengthLimit, 0);
        return b;
    }

    // Replaces the text and collapses the selection into a caret after the last character, the
    // state every filter rewrite leaves behind.
    void setTextCaretAtEnd(TextBoxState& box, std::string text)
    {
        box.text = std::move(text);
        box.caret = characterCount(box.text);
        box.selectionStart = box.caret;
        box.selectionLength = 0;
    }

    bool isAsciiLetter(char32_t key) { return (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z'); }
    bool isDigit(char32_t key) { return key >= U'0' && key <= U'9'; }
    bool holdsComma(const TextBoxState& box) { return box.text.find(',') != std::string::npos; }
    // A comma needs some text before it and may appear only once, so "," typed into an empty box
    // and a second "," are both dropped.
    bool commaAllowed(const TextBoxState& box) { return !box.text.empty() && !holdsComma(box); }

    /// The minus key: never inserted itself, it puts the sign at the front of the number.
    void typeMinus(TextBoxState& box, bool replacing)
    {
        // With no sign yet, replacing boxes become "-" and prefixing boxes get "-" in front; for
        // example, "12" becomes "-12" with the caret at 3. A text already starting with "-" is
        // left alone, so a second minus changes nothing unless the whole text is selected.
        if (box.text.empty() || box.text.front() != '-') {
            std::string text = "-";
            if (!replacing)
                text.append(box.text);
            setTextCaretAtEnd(box, std::move(text));
        }
        // Only a text that already had its sign can still be wholly selected here: then the user
        // starts a new negative number.
        const int length = characterCount(box.text);
        if (length > 0 && box.selectionStart == 0 && box.selectionLength == length)
            setTextCaretAtEnd(box, "-");
    }

    // Letters are dropped before the control test. "." passes unconverted here, while "," depends
    // on commaAllowed. The minus is never inserted, because its effect is already in the returned
    // box.
    KeyFilterResult parameterFilter(TextBoxState& box, char32_t key, bool replacing)
    {
        if (isAsciiLetter(key))
            return { box, std::nullopt };
        if (key < 32 || key == U'.')
            return { box, key };
        if (key == U'-') {
            typeMinus(box, replacing);
            return { box, std::nullopt };
        }
        if (key == U',')
            return { box, commaAllowed(box) ? std::optional<char32_t>(key) : std::nullopt };
        if (isDigit(key))
            return { box, key };
        return { box, std::nullopt };
    }

    // The limit is taken from the text before this key's rewrite. With "12" and a minus, the key
    // sees limit 3 and leaves "-"; the next key sees the sign and limit 4, which admits "-123".
    KeyFilterResult firstParameterFilter(TextBoxState& box, char32_t key, BoxKind kind)
    {
        // Three digits, or a sign and three digits: the first parameter stays plottable while typed.
        if (kind != BoxKind::DialogFirst)
            box.lengthLimit = box.text.find('-') != std::string::npos ? 4 : 3;
        if (isAsciiLetter(key))
            return { box, std::nullopt };
        if (key < 32)
            return { box, key };
        // FirstCommaToPoint turns "," into "."; the other first boxes insert "," only where
        // commaAllowed permits.
        if (key == U',') {
            if (kind == BoxKind::FirstCommaToPoint)
                return { box, U'.' };
            return { box, commaAllowed(box) ? std::optional<char32_t>(key) : std::nullopt };
        }
        if (key == U'.') {
            if (kind == BoxKind::FirstPointToComma || kind == BoxKind::DialogFirst)
                return { box, U',' };
            return { box, key };
        }
        if (key == U'-') {
            // First boxes always replace the text with the sign.
            typeMinus(box, true);
            return { box, std::nullopt };
        }
        if (isDigit(key))
            return { box, key };
        return { box, std::nullopt };
    }

    KeyFilterResult domainFilter(TextBoxState& box, char32_t key)
    {
        // Set on every key, so the returned state always carries 6, whatever design limit the box
        // started with; six characters leave room for a value such as "-123,5".
        box.lengthLimit = 6;
        // Upper-case N is folded first, so it survives the letter test below as the open-end
        // marker.
        if (key == U'N')
            key = U'n';
        if (isAsciiLetter(key) && key != U'n')
            return { box, std::nullopt };
        if (key < 32)
            return { box, key };
        // A full stop becomes the decimal comma and then faces the same commaAllowed test.
        if (key == U'.')
            key = U',';
        if (key == U',')
            return { box, commaAllowed(box) ? std::optional<char32_t>(key) : std::nullopt };
        if (key == U'n') {
            // An open end: the box reads "n" or, after a lone sign, "-n".
            if (box.text != "-")
                box.text.clear();
            // The caret goes to the end and the selection clears, so the returned "n" is appended:
            // "12" becomes "n" and "-" becomes "-n".
            setTextCaretAtEnd(box, box.text);
            return { box, key };
        }
        if (key == U'-') {
            typeMinus(box, true);
            return { box, std::nullopt };
        }
        if (isDigit(key))
            return { box, key };
        return { box, std::nullopt };
    }

    /// The digits of the whole part of the text's leading number (sign and full stop as the leading-number
    /// reading takes them), without leading zeros; counted on the text so that no length overflows.
    int leadingWholeDigits(std::string_view text)
    {
        // For example, "-0012,5" skips the sign and the two zeros and counts "12", giving 2; "0",
        // "" and "n" have no counted digits and report 1, so they never exceed the limit.
        std::size_t i = 0;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        while (i < text.size() && text[i] == '0')
            ++i;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++digits;
            ++i;
        }
        return std::max(digits, 1);
    }

    // The most whole digits CheckNumberField accepts before the decimal separator; "1234" has 4
    // and is refused.
    constexpr int kMaxWholeDigits = 3;

    // Bundles a refusal: the message built from the line and from the text as it stands after any
    // rewriting, plus whether the box takes the focus.
    NumberFieldCheck refused(std::string_view line, std::string text, bool focus)
    {
        NumberFieldCheck check;
        check.ok = false;
        check.message = numberFieldMessage(line, text);
        check.focusBox = focus;
        check.text = std::move(text);
        return check;
    }

} // namespace

// Any value the switches do not match, including a family outside the listed ones (through the
// break), falls through to the default Unfiltered without a limit.
BoxTyping windowBoxTyping(FunctionFamily family, WindowBox box)
{
    const bool fractional = family == FunctionFamily::LinearFractional;
    switch (box) {
    case WindowBox::ParameterA:
        switch (family) {
        case FunctionFamily::Quadratic:
            return { BoxKind::ParameterReplacingMinus, 4 };
        case FunctionFamily::Linear:
        case FunctionFamily::LinearFractional:
            return { BoxKind::FirstCommaToPoint, 3 };
        case FunctionFamily::Power:
        case FunctionFamily::Root:
            return { BoxKind::FirstPointKept, 3 };
        case FunctionFamily::Exponential:
        case FunctionFamily::Logarithmic:
            return { BoxKind::FirstPointToComma, 3 };
        }
        break;
    case WindowBox::ParameterB:
        if (family == FunctionFamily::Quadratic)
            return { BoxKind::ParameterReplacingMinus, 4 };
        if (family == FunctionFamily::Linear || fractional)
            return { BoxKind::FirstCommaToPoint, 3 };
        // Outside the quadratic, linear and linear-fractional families, b takes a sign in front of
        // what is typed.
        return { BoxKind::ParameterPrefixingMinus, 4 };
    case WindowBox::ParameterC:
        if (family == FunctionFamily::Quadratic)
            return { BoxKind::ParameterReplacingMinus, 4 };
        return { BoxKind::ParameterPrefixingMinus, kNoLengthLimit };
    case WindowBox::ParameterD:
        if (fractional)
            return { BoxKind::ParameterPrefixingMinus, kNoLengthLimit };
        return {};
    case WindowBox::SweepMinA:
    case WindowBox::SweepMaxA:
    case WindowBox::SweepMinB:
    case WindowBox::SweepMaxB:
    case WindowBox::SweepMinC:
    case WindowBox::SweepMaxC:
        // All six sweep range ends accept five characters and replace the text on minus.
        return { BoxKind::ParameterReplacingMinus, 5 };
    case WindowBox::SweepMinD:
    case WindowBox::SweepMaxD:
    case WindowBox::SweepValueD:
        return {};
    case WindowBox::SweepValueA:
    case WindowBox::SweepValueB:
    case WindowBox::SweepValueC:
        return { BoxKind::ParameterPrefixingMinus, 5 };
    case WindowBox::DomainMin:
    case WindowBox::DomainMax:
    case WindowBox::PropertiesDomainMin:
    case WindowBox::PropertiesDomainMax:
        return { BoxKind::DomainEnd, 5 };
    }
    return {};
}

BoxTyping dialogBoxTyping(DialogBox box)
{
    switch (box) {
    case DialogBox::ParameterA:
        return { BoxKind::DialogFirst, kNoLengthLimit };
    case DialogBox::ParameterB:
    case DialogBox::ParameterC:
    case DialogBox::ParameterD:
        return { BoxKind::ParameterReplacingMinus, kNoLengthLimit };
    case DialogBox::DomainMin:
    case DialogBox::DomainMax:
        return { BoxKind::DomainEnd, 5 };
    }
    return {};
}

std::string repairLeadingComma(std::string_view text)
{
    if (text.empty() || text.front() != ',')
        return std::string(text);
    const std::u32string characters = decode(text);
    std::string repaired = "0";
    // The first three code points include the comma itself, so at most two characters after it
    // survive; taking code points keeps a multi-byte character whole.
    repaired.append(encode(std::u32string_view(characters).substr(0, 3)));
    return repaired;
}

TextBoxState repairLeadingComma(const TextBoxState& box)
{
    // The state is clamped even when nothing is repaired, so filters always receive positions
    // inside the text.
    TextBoxState b = clamped(box);
    if (b.text.empty() || b.text.front() != ',')
        return b;
    setTextCaretAtEnd(b, repairLeadingComma(std::string_view(b.text)));
    return b;
}

KeyFilterResult filterKey(BoxKind kind, const TextBoxState& box, char32_t key)
{
    // Unfiltered boxes also skip the repair, so their text may keep a leading comma.
    if (kind == BoxKind::Unfiltered)
        return { clamped(box), key };
    // The repair runs before the filter, so commaAllowed and the sign tests see a text starting
    // with "0" rather than ",".
    TextBoxState b = repairLeadingComma(box);
    switch (kind) {
    case BoxKind::ParameterReplacingMinus:
        return parameterFilter(b, key, true);
    case BoxKind::ParameterPrefixingMinus:
        return parameterFilter(b, key, false);
    case BoxKind::FirstCommaToPoint:
    case BoxKind::FirstPointKept:
    case BoxKind::FirstPointToComma:
    case BoxKind::DialogFirst:
        return firstParameterFilter(b, key, kind);
    case BoxKind::DomainEnd:
        return domainFilter(b, key);
    // Already handled above; listed so the switch names every kind.
    case BoxKind::Unfiltered:
        break;
    }
    return { b, key };
}

bool fitsLengthLimit(const TextBoxState& box, std::string_view insertion)
{
    const TextBoxState b = clamped(box);
    if (b.lengthLimit == kNoLengthLimit)
        return true;
    // Counts what stays plus what comes in: with limit 3, text "12", one character selected and
    // one inserted, the total is 2 - 1 + 1 = 2, which fits.
    return characterCount(b.text) - b.selectionLength + characterCount(insertion) <= b.lengthLimit;
}

TextBoxState applyKey(BoxKind kind, const TextBoxState& box, char32_t key)
{
    KeyFilterResult result = filterKey(kind, box, key);
    // The filter may have replaced the text, so positions are clamped again before they index into
    // it.
    TextBoxState b = clamped(result.box);
    if (!result.insert)
        return b;
    std::u32string characters = decode(b.text);
    const char32_t ch = *result.insert;
    const auto selStart = static_cast<std::size_t>(b.selectionStart);
    const auto selLength = static_cast<std::size_t>(b.selectionLength);
    // Backspace removes the selection if there is one, otherwise the character before the caret;
    // at caret 0 with no selection the text stays as it is.
    if (ch == kBackspace) {
        if (selLength > 0) {
            characters.erase(selStart, selLength);
            b.caret = b.selectionStart;
        } else if (b.caret > 0) {
            characters.erase(static_cast<std::size_t>(b.caret - 1), 1);
            --b.caret;
        }
        b.text = encode(characters);
        b.selectionStart = b.caret;
        b.selectionLength = 0;
        return b;
    }
    // Other control characters, Enter among them, change nothing beyond the filter's rewrite.
    if (ch < 32)
        return b;
    std::string inserted;
    appendUtf8(inserted, ch);
    // The limit is checked against the filter's returned state, including its new limit; a key
    // over the limit leaves that rewritten state in place rather than the original box.
    if (!fitsLengthLimit(b, inserted))
        return b;
    std::size_t at = static_cast<std::size_t>(b.caret);
    // With a selection the caret is ignored: the selection is removed and the character goes where
    // the selection began.
    if (selLength > 0) {
        characters.erase(selStart, selLength);
        at = selStart;
    }
    characters.insert(at, 1, ch);
    b.text = encode(characters);
    // The caret lands just after the inserted character, and the selection collapses onto it.
    b.caret = static_cast<int>(at) + 1;
    b.selectionStart = b.caret;
    b.selectionLength = 0;
    return b;
}

TextBoxState typeText(BoxKind kind, const TextBoxState& box, std::string_view text)
{
    TextBoxState b = clamped(box);
    // Malformed bytes decode to U+FFFD, which every filter except Unfiltered drops. Each key sees
    // the state the previous one produced, so limits and sign rules apply across the whole pasted
    // text.
    for (const char32_t key : decode(text))
        b = applyKey(kind, b, key);
    return b;
}

Message numberFieldMessage(std::string_view line, std::string_view boxText)
{
    Message message;
    message.text.append(line);
    message.text.append(kLineBreak);
    message.text.append("Změňte prosím číslo: ");
    message.text.append(boxText);
    return message;
}

NumberFieldCheck CheckNumberField(std::string_view text, NumberKind kind)
{
    std::string boxText(text);
    // A lone sign is refused before anything else, without moving the focus.
    if (boxText == "-")
        return refused("Číslo nemůže obsahovat jen znaménko", std::move(boxText), false);

    int signs = 0;
    int commas = 0;
    // The loop rewrites in place: in Decimal mode each "." becomes ",", so both refused and
    // accepted texts carry commas; in Whole mode the first separator is refused at once.
    for (char& ch : boxText) {
        if (ch == '-') {
            ++signs;
        } else if (ch == '.' || ch == ',') {
            if (kind == NumberKind::Whole)
                return refused("Číslo nemůže obsahovat žádná desetinná místa", std::move(boxText), false);
            ++commas;
            ch = ',';
        }
    }
    // front() runs only when a sign was counted, so an empty text never reaches it.
    const bool signInside = signs == 1 && boxText.front() != '-';
    if (kind == NumberKind::Whole) {
        // Whole mode answers every sign problem, such as "5-" or "--5", with the too-large line
        // and the focus.
        if (signs > 1 || signInside)
            return refused(kTooLargeLine, std::move(boxText), true);
    } else {
        if (commas > 1)
            return refused("Číslo nemůže obsahovat více jak jednu desetinou čárku", std::move(boxText), false);
        if (signs > 1)
            return refused("Číslo nemůže obsahovat více jak jedno znaménko", std::move(boxText), true);
        if (signInside)
            return refused(kTooLargeLine, std::move(boxText), true);
    }
    // The commas are already in place, so the leading number stops at the decimal comma.
    if (leadingWholeDigits(boxText) > kMaxWholeDigits)
        return refused(kTooLargeLine, std::move(boxText), false);

    // Nothing was refused: ok keeps its default true, there is no message, and the possibly
    // rewritten text goes back, so "1.5" in Decimal mode returns "1,5".
    NumberFieldCheck check;
    check.text = std::move(boxText);
    return check;
}

} // namespace plotvik
