#include "cli/render_options.h"

#include "model/family_table.h"
#include "model/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

namespace plotvik::cli {

namespace {

    const std::set<std::string>& valueOptions()
    {
        static const std::set<std::string> kOptions { "--family", "--a", "--b", "--c", "--d", "--min", "--max",
            "--level", "--quality", "--size", "--out" };
        return kOptions;
    }

    const std::set<std::string>& flagOptions()
    {
        static const std::set<std::string> kFlags { "--fast", "--asymptotes", "--json", "--help", "-h" };
        return kFlags;
    }

    std::string lowerCase(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return text;
    }

    /// A number typed with a comma or a full stop; the message names the option on failure.
    std::optional<double> number(const std::string& option, const std::string& text, std::string& error)
    {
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
        if (std::fabs(*value) > std::numeric_limits<float>::max()) {
            error = option + ": '" + text + "' is too large";
            return std::nullopt;
        }
        return static_cast<float>(*value);
    }

    std::optional<std::int16_t> wholeParameter(const std::string& option, const std::string& text, std::string& error)
    {
        const auto value = number(option, text, error);
        if (!value)
            return std::nullopt;
        const auto whole = toWholeParameter(*value);
        if (!whole)
            error = option + ": '" + text + "' is out of range (-32768 to 32767)";
        return whole;
    }

    std::optional<FunctionFamily> familyArgument(const std::string& text, std::string& error)
    {
        if (const auto byName = familyFromEnglishName(lowerCase(text)))
            return byName;
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '7')
            return familyFromCode(text[0] - '0');
        error = "--family: unknown family '" + text
            + "' (use 1..7 or linear, quadratic, power, exponential, logarithmic, root, linear-fractional)";
        return std::nullopt;
    }

    PictureFormat formatOf(const std::string& path)
    {
        const auto dot = path.find_last_of('.');
        const auto slash = path.find_last_of('/');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            return PictureFormat::None;
        const std::string extension = lowerCase(path.substr(dot + 1));
        if (extension == "png")
            return PictureFormat::Png;
        if (extension == "bmp")
            return PictureFormat::Bmp;
        if (extension == "svg")
            return PictureFormat::Svg;
        return PictureFormat::None;
    }

    bool isOpenEnd(const std::string& text) { return text == "n" || text == "-n" || text == "N" || text == "-N"; }

} // namespace

ParsedArguments parseRenderArguments(const std::vector<std::string>& arguments)
{
    ParsedArguments parsed;
    std::string& error = parsed.error;
    RenderOptions options;
    std::set<std::string> seen;
    std::optional<std::string> minText;
    std::optional<std::string> maxText;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        if (const auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (flagOptions().count(option)) {
            if (value) {
                error = option + " takes no value";
                return parsed;
            }
            if (option == "--help" || option == "-h") {
                parsed.help = true;
                return parsed;
            }
            options.fast |= option == "--fast";
            options.asymptotes |= option == "--asymptotes";
            options.json |= option == "--json";
            continue;
        }
        if (!valueOptions().count(option)) {
            error = "unknown option '" + arguments[i] + "'";
            return parsed;
        }
        if (!seen.insert(option).second) {
            error = option + " is given twice";
            return parsed;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return parsed;
            }
            value = arguments[++i];
        }

        if (option == "--family") {
            const auto family = familyArgument(*value, error);
            if (!family)
                return parsed;
            options.family = *family;
        } else if (option == "--a" || option == "--d") {
            const auto v = singleParameter(option, *value, error);
            if (!v)
                return parsed;
            (option == "--a" ? options.params.a : options.params.d) = *v;
        } else if (option == "--b" || option == "--c") {
            const auto v = wholeParameter(option, *value, error);
            if (!v)
                return parsed;
            (option == "--b" ? options.params.b : options.params.c) = *v;
        } else if (option == "--min") {
            minText = *value;
        } else if (option == "--max") {
            maxText = *value;
        } else if (option == "--level" || option == "--quality") {
            const auto v = wholeNumber(option, *value, error);
            if (!v)
                return parsed;
            const int top = option == "--level" ? 4 : 3;
            if (*v < 1 || *v > top) {
                error = option + ": " + *value + " is outside 1.." + std::to_string(top);
                return parsed;
            }
            (option == "--level" ? options.level : options.quality) = *v;
        } else if (option == "--size") {
            const auto v = number(option, *value, error);
            if (!v)
                return parsed;
            if (*v < 600 || *v > 60000) {
                error = "--size: " + *value + " is outside 600..60000 twips";
                return parsed;
            }
            options.sizeTwips = *v;
        } else if (option == "--out") {
            options.outPath = *value;
            options.format = formatOf(*value);
            if (options.format == PictureFormat::None) {
                error = "--out: '" + *value + "' must end in .png, .bmp or .svg";
                return parsed;
            }
        }
    }

    if (!seen.count("--family")) {
        error = "--family is required";
        return parsed;
    }
    if (!seen.count("--a")) {
        error = "--a is required";
        return parsed;
    }
    if (minText.has_value() != maxText.has_value()) {
        error = "--min and --max go together";
        return parsed;
    }
    if (usesFineScale(options.family) && options.level == 4) {
        error = "--level: the " + std::string(familyEnglishName(options.family)) + " family has levels 1..3";
        return parsed;
    }
    if (minText) {
        const bool linear = options.family == FunctionFamily::Linear;
        if (linear && isOpenEnd(*minText)) {
            if ((*minText)[0] != '-') {
                error = "--min: 'n' (plus infinity) cannot be the lower end";
                return parsed;
            }
            options.openBelow = true;
        } else {
            const auto v = number("--min", *minText, error);
            if (!v)
                return parsed;
            options.minValue = *v;
            options.minShown = *minText;
            std::replace(options.minShown.begin(), options.minShown.end(), '.', ',');
        }
        if (linear && isOpenEnd(*maxText)) {
            if ((*maxText)[0] == '-') {
                error = "--max: '-n' (minus infinity) cannot be the upper end";
                return parsed;
            }
            options.openAbove = true;
        } else {
            const auto v = singleParameter("--max", *maxText, error);
            if (!v)
                return parsed;
            options.maxValue = *v;
        }
        options.ownDomain = true;
    }
    parsed.options = options;
    return parsed;
}

std::string renderUsage()
{
    return R"(Usage: plotvik-render --family F --a A [--b B] [--c C] [--d D] [--min X --max Y]
                      [--level L] [--quality Q] [--size TWIPS] [--fast] [--asymptotes]
                      [--out FILE] [--json]

Draws one function of a family on the square grid and states its properties.

  --family F      1..7 or linear, quadratic, power, exponential, logarithmic,
                  root, linear-fractional
                    1 linear             y = a*x + b
                    2 quadratic          y = a*x^2 + b*x + c
                    3 power              y = x^a
                    4 exponential        y = a^x
                    5 logarithmic        y = log_a x
                    6 root               y = a-th root of x
                    7 linear-fractional  y = (a*x + b) / (c*x + d)
  --a, --d        parameters as real numbers; --b, --c whole numbers (rounded,
                  ties to even). A parameter the family does not use is ignored.
                  Numbers take a decimal comma or a point: --a 0,5 or --a 0.5
  --min X --max Y restrict the domain to <X ; Y>; the lower end is shown as typed.
                  The linear family takes --min=-n and --max=n as open ends.
  --level L       scale level 1..4 (a grid cell is 1, 10, 100, 1000 units;
                  0.2, 0.5, 1 for the power, exponential, logarithmic and root
                  families, which have levels 1..3); default 1
  --quality Q     graph quality 1 (low), 2 (medium), 3 (high); default 1
  --size TWIPS    canvas side in twips (1440 per inch, drawn at 96 dpi),
                  600..60000; default 7000
  --fast          sample five times coarser, as while a slider is dragged
  --asymptotes    linear-fractional: draw the dashed asymptotes and the centre
  --out FILE      write the picture; PNG, BMP or SVG by the file's extension
  --json          print one JSON object: equation, level, domain, own_domain,
                  slots, bars, message
  --help          this text

Without --out and --json the equation line is printed.

Exit status: 0 done; 2 bad arguments or a file that cannot be written;
3 parameters or a domain the program refuses to draw (the program's message
is printed on standard error).
)";
}

} // namespace plotvik::cli
