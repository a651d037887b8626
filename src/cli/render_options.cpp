/*
 * Turns the renderer's command-line words into RenderOptions, or into a batch file name, a help
 * request or an error message. The constant kOptions table drives both parsing and --help.
 * takeArguments looks each word up by name or alias, splits the "--option=value" form, takes the
 * next word as the value when the option needs one, and calls the row's take function, which
 * checks the value and writes into a shared Parsing record. checkTogether then applies the rules
 * that span several options, and only after that does takeDomain read --min and --max, once both
 * are known to be present.
 */
#include "cli/render_options.h"

#include "model/family_table.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>

namespace plotvik::cli {

namespace {

    std::string lowerCase(std::string text)
    {
        // The lambda takes unsigned char, so std::tolower is never handed a negative byte.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return text;
    }

    /// A number typed with a comma or a full stop; the message names the option on failure.
    std::optional<double> number(const std::string& option, const std::string& text, std::string& error)
    {
        // `error` is written only on failure, so a message set earlier stays when the number is
        // good.
        const auto value = localeNumber(text);
        if (!value)
            error = option + ": '" + text + "' is not a number";
        return value;
    }

    std::optional<int> wholeNumber(const std::string& option, const std::string& text, std::string& error)
    {
        const auto value = number(option, text, error);
        if (!value)
            return std::nullopt;
        // Refuses fractions such as 2.5 and magnitudes above 1e9; the second bound keeps the cast
        // to int below within range.
        if (*value != std::floor(*value) || std::fabs(*value) > 1e9) {
            error = option + ": '" + text + "' is not a whole number";
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    std::optional<float> singleParameter(const std::string& option, const std::string& text, std::string& error)
    {
        const auto value = number(option, text, error);
        if (!value)
            return std::nullopt;
        // Anything beyond the largest finite float, such as 1e39, would become infinity when cast,
        // so it is refused here instead.
        if (std::fabs(*value) > std::numeric_limits<float>::max()) {
            error = option + ": '" + text + "' is too large";
            return std::nullopt;
        }
        return static_cast<float>(*value);
    }

    /// A real parameter as its box shows the single-precision value.
    std::optional<std::string> realParameter(const std::string& option, const std::string& text, std::string& error)
    {
        const auto value = singleParameter(option, text, error);
        if (!value)
            return std::nullopt;
        return formatSingle(*value);
    }

    /// A whole-number parameter in the 16-bit range; the box keeps its decimals, which the window refuses.
    std::optional<std::string> wholeParameter(const std::string& option, const std::string& text, std::string& error)
    {
        const auto value = number(option, text, error);
        if (!value)
            return std::nullopt;
        // Only the range is checked here; a value such as 2.5 passes and is formatted from the
        // double with its decimals kept.
        if (!toWholeParameter(*value)) {
            error = option + ": '" + text + "' is out of range (-32768 to 32767)";
            return std::nullopt;
        }
        return formatDouble(*value);
    }

    std::optional<FunctionFamily> familyArgument(const std::string& text, std::string& error)
    {
        // Names match regardless of case; otherwise only a single digit 1 to 7 is a family code,
        // so "0", "8" and "12" all fall through to the error.
        if (const auto byName = familyFromEnglishName(lowerCase(text)))
            return byName;
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '7')
            return familyFromCode(text[0] - '0');
        error = "--family: unknown family '" + text
            + "' (use 1..7 or linear, quadratic, power, exponential, logarithmic, root, linear-fractional)";
        return std::nullopt;
    }

    std::optional<PictureFormat> formatOf(const std::string& path)
    {
        const auto dot = path.find_last_of('.');
        const auto slash = path.find_last_of('/');
        // The dot counts only when it comes after the last slash, so "out.d/picture" has no
        // extension; "picture." yields an empty extension and is refused.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            return std::nullopt;
        const std::string extension = lowerCase(path.substr(dot + 1));
        if (extension == "png")
            return PictureFormat::Png;
        if (extension == "bmp")
            return PictureFormat::Bmp;
        if (extension == "svg")
            return PictureFormat::Svg;
        return std::nullopt;
    }

    // Only these four spellings count as open ends; domainBox lowercases them to "n" or "-n".
    bool isOpenEnd(const std::string& text) { return text == "n" || text == "-n" || text == "N" || text == "-N"; }

    /// The command line read so far.
    struct Parsing {
        // Filled in by the take functions; parseRenderArguments returns it only after every check
        // passes.
        RenderOptions options;
        /// The value options met, each allowed once.
        std::set<std::string_view> seen;
        // The raw --min and --max texts, checked later in takeDomain; nullopt means the option was
        // not given.
        std::optional<std::string> minText;
        std::optional<std::string> maxText;
        std::optional<std::string> batchFile;
        /// How many options were met.
        std::size_t optionCount = 0;
        bool help = false;
        /// What is wrong, once something is.
        std::string error;
    };

    // Value options take their value after "=" or as the next word; None marks a flag.
    enum class ArgumentKind { None, Value };

    /// Takes an option and its value ("" for a flag) into the parsing; false with the error set when the
    /// value is wrong.
    using TakeOption = bool (*)(Parsing& parsing, const std::string& option, const std::string& value);

    /// One option of the command line: its name, whether it takes a value, what it sets and its lines in
    /// --help.
    struct OptionRow {
        // Also the key stored in Parsing::seen; the views point into the constant table, so they
        // remain valid.
        std::string_view name;
        /// A second name ("-h"), empty for none.
        std::string_view alias;
        ArgumentKind argument;
        TakeOption take;
        /// The left column of --help ("--family F"); empty when another row's help speaks for the option.
        std::string_view synopsis;
        /// The right column of --help, lines separated by "\n".
        std::string_view help;
    };

    // On failure the family already set is kept, and familyArgument has written the error.
    bool takeFamily(Parsing& parsing, const std::string&, const std::string& value)
    {
        const auto family = familyArgument(value, parsing.error);
        if (family)
            parsing.options.family = *family;
        return family.has_value();
    }

    /// A parameter box's text, read by `read` (a real or a whole number).
    template <std::string RenderOptions::*Box, auto read>
    bool takeParameter(Parsing& parsing, const std::string& option, const std::string& value)
    {
        // kOptions reads a and d with realParameter, and b and c with wholeParameter.
        const auto text = read(option, value, parsing.error);
        if (text)
            parsing.options.*Box = *text;
        return text.has_value();
    }

    /// The domain ends are read after the other options, once it is known that both are given.
    template <std::optional<std::string> Parsing::*End>
    bool takeDomainEnd(Parsing& parsing, const std::string&, const std::string& value)
    {
        // Stored unchecked; domainBox checks it in takeDomain.
        parsing.*End = value;
        return true;
    }

    /// A whole number 1..top (the scale level, the graph quality).
    template <int RenderOptions::*Setting, int top>
    bool takeOneTo(Parsing& parsing, const std::string& option, const std::string& value)
    {
        const auto v = wholeNumber(option, value, parsing.error);
        if (!v)
            return false;
        // For example, "--level 5" with top 4 fails with "--level: 5 is outside 1..4"; "2.0"
        // passes wholeNumber as 2.
        if (*v < 1 || *v > top) {
            parsing.error = option + ": " + value + " is outside 1.." + formatWhole(top);
            return false;
        }
        parsing.options.*Setting = *v;
        return true;
    }

    bool takeSize(Parsing& parsing, const std::string& option, const std::string& value)
    {
        const auto v = number(option, value, parsing.error);
        if (!v)
            return false;
        // The bounds are checked on the double, so a fractional size within them, such as 700.5,
        // passes.
        if (*v < 600 || *v > 60000) {
            parsing.error = "--size: " + value + " is outside 600..60000 twips";
            return false;
        }
        parsing.options.sizeTwips = *v;
        return true;
    }

    bool takeOut(Parsing& parsing, const std::string&, const std::string& value)
    {
        parsing.options.outPath = value;
        // The path is stored even when its extension is refused; format then stays nullopt.
        parsing.options.format = formatOf(value);
        if (!parsing.options.format)
            parsing.error = "--out: '" + value + "' must end in .png, .bmp or .svg";
        return parsing.options.format.has_value();
    }

    template <bool RenderOptions::*Switch> bool takeSwitch(Parsing& parsing, const std::string&, const std::string&)
    {
        // A flag's value argument is always "" here and is ignored.
        parsing.options.*Switch = true;
        return true;
    }

    bool takeBatch(Parsing& parsing, const std::string&, const std::string& value)
    {
        parsing.batchFile = value;
        return true;
    }

    bool takeHelp(Parsing& parsing, const std::string&, const std::string&)
    {
        // Setting help makes takeArguments stop, so words after --help are never checked, even
        // wrong ones.
        parsing.help = true;
        return true;
    }

    // Short names that keep the rows of kOptions readable.
    constexpr ArgumentKind kValue = ArgumentKind::Value;
    constexpr ArgumentKind kFlag = ArgumentKind::None;

    // In the order of --help.
    constexpr std::array kOptions {
        OptionRow { "--family", "", kValue, takeFamily, "--family F",
            "1..7 or linear, quadratic, power, exponential, logarithmic,\n"
            "root, linear-fractional\n"
            "  1 linear             y = a*x + b\n"
            "  2 quadratic          y = a*x^2 + b*x + c\n"
            "  3 power              y = x^a\n"
            "  4 exponential        y = a^x\n"
            "  5 logarithmic        y = log_a x\n"
            "  6 root               y = a-th root of x\n"
            "  7 linear-fractional  y = (a*x + b) / (c*x + d)" },
        OptionRow { "--a", "", kValue, takeParameter<&RenderOptions::textA, realParameter>, "--a --b --c --d",
            "parameters, checked as the function window checks its\n"
            "boxes: only the exponential and logarithmic base may have\n"
            "decimals. A parameter not given is 0; one the family does\n"
            "not use is ignored.\n"
            "Numbers take a decimal comma or a point: --a 0,5 or --a 0.5" },
        OptionRow { "--b", "", kValue, takeParameter<&RenderOptions::textB, wholeParameter>, "", "" },
        OptionRow { "--c", "", kValue, takeParameter<&RenderOptions::textC, wholeParameter>, "", "" },
        OptionRow { "--d", "", kValue, takeParameter<&RenderOptions::textD, realParameter>, "", "" },
        OptionRow { "--min", "", kValue, takeDomainEnd<&Parsing::minText>, "--min X --max Y",
            "restrict the domain to <X ; Y>; the lower end is shown as typed.\n"
            "The linear family takes --min=-n and --max=n as open ends." },
        OptionRow { "--max", "", kValue, takeDomainEnd<&Parsing::maxText>, "", "" },
        OptionRow { "--level", "", kValue, takeOneTo<&RenderOptions::level, 4>, "--level L",
            "scale level 1..4 (a grid cell is 1, 10, 100, 1000 units;\n"
            "0.2, 0.5, 1 for the power, exponential, logarithmic and root\n"
            "families, which have levels 1..3); default 1" },
        OptionRow { "--quality", "", kValue, takeOneTo<&RenderOptions::quality, 3>, "--quality Q",
            "graph quality 1 (low), 2 (medium), 3 (high); default 1" },
        OptionRow { "--size", "", kValue, takeSize, "--size TWIPS",
            "canvas side in twips (1440 per inch, drawn at 96 dpi),\n"
            "600..60000; default 7000" },
        OptionRow { "--fast", "", kFlag, takeSwitch<&RenderOptions::fast>, "--fast",
            "sample five times coarser, as while a slider is dragged" },
        OptionRow { "--asymptotes", "", kFlag, takeSwitch<&RenderOptions::asymptotes>, "--asymptotes",
            "linear-fractional: draw the dashed asymptotes and the centre" },
        OptionRow {
            "--out", "", kValue, takeOut, "--out FILE", "write the picture; PNG, BMP or SVG by the file's extension" },
        OptionRow { "--json", "", kFlag, takeSwitch<&RenderOptions::json>, "--json",
            "print one JSON object: equation, level, domain, own_domain,\n"
            "slots, bars, message" },
        OptionRow { "--batch", "", kValue, takeBatch, "--batch FILE",
            "draw many pictures in one run: each line of FILE (- for\n"
            "standard input) holds the options of one picture, separated\n"
            "by blanks; empty lines and lines starting with # are skipped.\n"
            "Each line prints and fails as a run of its own would, its\n"
            "messages starting with its line number; the exit status is the\n"
            "highest of the lines'. No other option goes with --batch." },
        OptionRow { "--help", "-h", kFlag, takeHelp, "--help", "this text" },
    };

    const OptionRow* optionNamed(std::string_view name)
    {
        const auto row = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRow& option) {
            // Without the empty-alias test, an empty argument "" would match the first row with no
            // alias, which is --family.
            return option.name == name || (!option.alias.empty() && option.alias == name);
        });
        return row == kOptions.end() ? nullptr : &*row;
    }

    /// Reads the options one by one; false at the first wrong one (the error set) and after --help.
    bool takeArguments(const std::vector<std::string>& arguments, Parsing& parsing)
    {
        std::string& error = parsing.error;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            std::string option = arguments[i];
            std::optional<std::string> value;
            // Only words starting with "--" are split, at the first "=": "--min=-n" gives option
            // "--min" and value "-n", while "-h=x" is not split and is reported as unknown.
            if (const auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
                value = option.substr(equals + 1);
                option.resize(equals);
            }
            const OptionRow* row = optionNamed(option);
            if (!row) {
                error = "unknown option '" + arguments[i] + "'";
                return false;
            }
            // For example, "--fast=1" is refused.
            if (row->argument == ArgumentKind::None && value) {
                error = option + " takes no value";
                return false;
            }
            if (row->argument == ArgumentKind::Value) {
                // The repeat is caught before the value is read; flags are never recorded, so a
                // repeated flag is allowed.
                if (!parsing.seen.insert(row->name).second) {
                    error = option + " is given twice";
                    return false;
                }
                // Otherwise the next word is taken whatever it looks like: "--out --json" takes
                // "--json" as the file name, which then fails the extension check.
                if (!value && i + 1 >= arguments.size()) {
                    error = option + " needs a value";
                    return false;
                }
                if (!value)
                    value = arguments[++i];
            }
            ++parsing.optionCount;
            // Returns false after a successful --help as well, so parseRenderArguments skips the
            // later checks yet still reports the help request.
            if (!row->take(parsing, option, value.value_or(std::string())) || parsing.help)
                return false;
        }
        return true;
    }

    /// What the options say together: the required ones, the pairs, the family's levels.
    bool checkTogether(Parsing& parsing)
    {
        // The rules are tried in order, and only the first one broken sets the message.
        if (parsing.batchFile && parsing.optionCount > 1)
            parsing.error = "--batch takes no other options";
        else if (parsing.batchFile)
            return true;
        else if (!parsing.seen.count("--family"))
            parsing.error = "--family is required";
        else if (!parsing.seen.count("--a"))
            parsing.error = "--a is required";
        else if (parsing.minText.has_value() != parsing.maxText.has_value())
            parsing.error = "--min and --max go together";
        else if (parsing.options.level > familyFacts(parsing.options.family).scale.levels)
            parsing.error = "--level: the " + std::string(familyEnglishName(parsing.options.family))
                + " family has levels 1.." + formatWhole(familyFacts(parsing.options.family).scale.levels);
        return parsing.error.empty();
    }

    /// A domain box's text: an open end as the box's filter writes it, or a number within the single range
    /// as typed, without the blanks around it and with the comma the box makes of a full stop.
    std::optional<std::string> domainBox(const std::string& option, const std::string& text, std::string& error)
    {
        // Open ends skip the number check; "-N" becomes "-n".
        if (isOpenEnd(text))
            return lowerCase(text);
        // The parsed value is used only to check the range; the typed text is what is kept.
        if (!singleParameter(option, text, error))
            return std::nullopt;
        // Only spaces are trimmed, not tabs: " 1.5 " becomes "1,5".
        const auto first = text.find_first_not_of(' ');
        std::string box = text.substr(first, text.find_last_not_of(' ') + 1 - first);
        std::replace(box.begin(), box.end(), '.', ',');
        return box;
    }

    /// The restricted domain from --min and --max. Which families take open ends, and on which side, the
    /// window's draw command judges.
    bool takeDomain(Parsing& parsing)
    {
        RenderOptions& options = parsing.options;
        const auto min = domainBox("--min", *parsing.minText, parsing.error);
        // --max is read only when --min is good, so the error names the first bad end.
        const auto max = min ? domainBox("--max", *parsing.maxText, parsing.error) : std::nullopt;
        if (!max)
            return false;
        options.minText = *min;
        options.maxText = *max;
        // ownDomain is set only when both ends are good.
        options.ownDomain = true;
        return true;
    }

    /// The left column of --help is this wide, and the lines of an option's help after the first are
    /// indented by as much.
    constexpr std::size_t kHelpColumn = 18;

    std::string optionHelp(const OptionRow& row)
    {
        std::string text;
        std::string left = "  " + std::string(row.synopsis);
        // Pads the synopsis to the column width, or one blank past its end when it is longer: "
        // --family F" has 12 characters and is padded to 18.
        left.resize(std::max(kHelpColumn, left.size() + 1), ' ');
        std::string_view rest = row.help;
        while (true) {
            const auto end = rest.find('\n');
            // The first help line follows the synopsis, and later lines follow 18 blanks; substr
            // with npos takes the rest of the text on the last line.
            text += (text.empty() ? left : std::string(kHelpColumn, ' ')) + std::string(rest.substr(0, end)) + "\n";
            if (end == std::string_view::npos)
                return text;
            rest.remove_prefix(end + 1);
        }
    }

} // namespace

ParsedArguments parseRenderArguments(const std::vector<std::string>& arguments)
{
    Parsing parsing;
    ParsedArguments parsed;
    // takeDomain runs only after checkTogether has made sure --min and --max come together, and
    // only when --min was given.
    if (takeArguments(arguments, parsing) && checkTogether(parsing) && (!parsing.minText || takeDomain(parsing))) {
        // On success exactly one of batchFile and options is set; on failure neither is.
        if (parsing.batchFile)
            parsed.batchFile = parsing.batchFile;
        else
            parsed.options = parsing.options;
    }
    // help and error are copied whatever the outcome; after --help neither options nor batchFile
    // is set.
    parsed.help = parsing.help;
    parsed.error = parsing.error;
    return parsed;
}

std::string renderUsage()
{
    std::string text = R"(Usage: plotvik-render --family F --a A [--b B] [--c C] [--d D] [--min X --max Y]
                      [--level L] [--quality Q] [--size TWIPS] [--fast] [--asymptotes]
                      [--out FILE] [--json]
       plotvik-render --batch FILE

Draws one function of a family on the square grid and states its properties.

)";
    // Rows with an empty synopsis (--b, --c, --d, --max) are covered by the row before them and
    // print nothing of their own.
    for (const OptionRow& row : kOptions) {
        if (!row.synopsis.empty())
            text += optionHelp(row);
    }
    text += R"(
Without --out and --json the equation line is printed.

Exit status: 0 done; 2 bad arguments or a file that cannot be written;
3 parameters or a domain the program refuses to draw (the program's message
is printed on standard error).
)";
    return text;
}

} // namespace plotvik::cli
