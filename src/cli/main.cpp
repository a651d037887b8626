// plotvik-render: draws one function with the program's own engine and writes a picture and/or
// its properties as JSON.

#include "cli/json_output.h"
#include "cli/render_options.h"
#include "model/domain_rules.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "output/picture_writer.h"
#include "render/plot.h"
#include "render/recording_canvas.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace plotvik;
using namespace plotvik::cli;

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitRefused = 3;
// Pictures are drawn at the classic screen resolution, so 7000 twips make 467 pixels.
constexpr double kPictureDpi = 96;

int badArguments(const std::string& line)
{
    std::cerr << "plotvik-render: " << line << " (see --help)\n";
    return kExitBadArguments;
}

std::string withNewlines(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

PlotRequest requestFrom(const RenderOptions& options)
{
    PlotRequest request;
    request.family = options.family;
    request.level = options.level;
    request.params = options.params;
    request.fast = options.fast;
    request.quality = options.quality;
    request.showAsymptotes = options.asymptotes;
    request.unitsAcross = unitsAcross(options.family);

    const DefaultDomain levelRange = nearestDefaultDomain(options.family, options.level);
    DomainState& domain = request.domain;
    domain.ownDomainActive = options.ownDomain;
    domain.openBelow = options.openBelow;
    domain.openAbove = options.openAbove;
    if (options.ownDomain) {
        // An open end takes the level's range.
        domain.min = options.openBelow ? DomainEnd { levelRange.min, formatSingle(levelRange.min) }
                                       : DomainEnd { options.minValue, options.minShown };
        domain.max = options.openAbove ? levelRange.max : options.maxValue;
    } else {
        domain.min = DomainEnd { levelRange.min, formatSingle(levelRange.min) };
        domain.max = levelRange.max;
    }
    request.ownDomain = options.ownDomain;
    request.xMin = static_cast<float>(domain.min.value);
    request.xMax = domain.max;
    return request;
}

int cannotWrite(const std::string& path, const QString& reason)
{
    std::cerr << "plotvik-render: cannot write '" << path << "': " << reason.toStdString() << "\n";
    return kExitBadArguments;
}

/// The renderer speaks in one clear line; the platform's chatter (e.g. about a missing runtime folder
/// on a headless machine) is not for its users. Critical and fatal messages still get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedArguments parsed = parseRenderArguments(arguments);
    if (parsed.help) {
        std::cout << renderUsage();
        return 0;
    }
    if (!parsed.options)
        return badArguments(parsed.error);
    const RenderOptions& options = *parsed.options;

    // The renderer needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QApplication application(argc, argv);

    const PlotRequest request = requestFrom(options);
    std::optional<Message> refusal = checkFamilyParameters(options.family, options.params);
    if (!refusal && options.ownDomain)
        refusal = checkRestrictedDomain(options.family, options.params, request.xMin, request.xMax);
    if (refusal) {
        if (options.json)
            std::cout << plotJson(request, PlotResult {}, refusal);
        std::cerr << withNewlines(refusal->text) << "\n";
        return kExitRefused;
    }

    PlotResult result;
    const auto draw = [&request, &result](Canvas& canvas) {
        GraphState state;
        GraphColors colours {};
        result = DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
    };
    if (options.format) {
        const PictureWriter writer(options.sizeTwips, options.sizeTwips, kPictureDpi);
        const PictureWriteResult picture = writer.write(QString::fromStdString(options.outPath), *options.format, draw);
        if (!picture.written())
            return cannotWrite(options.outPath, picture.failure);
    } else {
        // Without a picture only what the drawing says is wanted.
        RecordingCanvas canvas(options.sizeTwips, options.sizeTwips);
        draw(canvas);
    }
    // The window's domain check writes its slots before the drawing, and the analysis writes over them.
    PropertySlots shown = domainCheckSlots(request.ownDomain);
    overlaySlots(shown, result.properties);
    result.properties = std::move(shown);

    if (options.json)
        std::cout << plotJson(request, result, std::nullopt);
    else if (!options.format)
        std::cout << result.equation << "\n";
    return result.message ? kExitRefused : 0;
}
