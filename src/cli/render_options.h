#pragma once

#include "model/family.h"
#include "output/picture_writer.h"

#include <optional>
#include <string>
#include <vector>

namespace plotvik::cli {

/// The command line of plotvik-render, checked and converted.
struct RenderOptions {
    FunctionFamily family = FunctionFamily::Linear;
    /// The parameter boxes a, b, c, d of the function window as they would hold the numbers given (the
    /// decimal comma, decimals of b and c kept for the window's check to refuse); empty: not given.
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    /// --min/--max given: the domain is restricted.
    bool ownDomain = false;
    /// The domain boxes as typed, a full stop shown as the comma the boxes would have made of it; "n" and
    /// "-n" are open ends, which only the linear window takes.
    std::string minText;
    std::string maxText;
    int level = 1;
    int quality = 1;
    double sizeTwips = 7000;
    bool fast = false;
    bool asymptotes = false;
    bool json = false;
    std::string outPath;
    /// The picture to write to `outPath`; none without --out.
    std::optional<PictureFormat> format;
};

struct ParsedArguments {
    std::optional<RenderOptions> options;
    /// --batch: the file of argument lines, one picture each ("-": standard input).
    std::optional<std::string> batchFile;
    bool help = false;
    /// One line saying what is wrong; set when none of options, batchFile and help are.
    std::string error;
};

/// Parses the arguments after the program name. Options take their value as the next argument or
/// after "=" ("--min=-n").
ParsedArguments parseRenderArguments(const std::vector<std::string>& arguments);

/// The --help text.
std::string renderUsage();

} // namespace plotvik::cli
