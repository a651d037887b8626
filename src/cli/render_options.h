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
    FunctionParams params;
    /// --min/--max given: the domain is restricted.
    bool ownDomain = false;
    /// The lower end as typed (a full stop shown as the comma the domain boxes would have made of it).
    std::string minShown;
    double minValue = 0;
    float maxValue = 0;
    /// The linear family's open ends, typed as --min=-n / --max=n.
    bool openBelow = false;
    bool openAbove = false;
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
    bool help = false;
    /// One line saying what is wrong; set when neither options nor help are.
    std::string error;
};

/// Parses the arguments after the program name. Options take their value as the next argument or
/// after "=" ("--min=-n").
ParsedArguments parseRenderArguments(const std::vector<std::string>& arguments);

/// The --help text.
std::string renderUsage();

} // namespace plotvik::cli
