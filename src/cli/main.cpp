// plotvik-render: draws one function with the program's own engine and writes a picture and/or
// its properties as JSON.

#include "cli/json_output.h"
#include "cli/render_options.h"
#include "model/domain_rules.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "model/parameter_rules.h"
#include "render/plot.h"
#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/painter_canvas.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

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

bool writeRaster(const GraphCanvas& canvas, const RenderOptions& options)
{
    const char* format = options.format == PictureFormat::Png ? "PNG" : "BMP";
    return canvas.composedImage().save(QString::fromStdString(options.outPath), format);
}

bool writeSvg(const PlotRequest& request, const RenderOptions& options, const QPalette& palette)
{
    QFile file(QString::fromStdString(options.outPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const int pixels = qRound(options.sizeTwips * kPictureDpi / 1440.0);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(pixels, pixels));
    generator.setViewBox(QRect(0, 0, pixels, pixels));
    generator.setResolution(static_cast<int>(kPictureDpi));
    generator.setTitle(QStringLiteral("Plotvik"));
    QPainter painter(&generator);
    PainterCanvas canvas(painter, options.sizeTwips, options.sizeTwips, kPictureDpi, palette);
    GraphState state;
    GraphColors colours {};
    DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
    canvas.paintLabels();
    painter.end();
    return file.error() == QFile::NoError;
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

    GraphCanvas canvas;
    canvas.setForcedDpi(kPictureDpi);
    canvas.setFixedTwipsSize(options.sizeTwips, options.sizeTwips);
    GraphState state;
    GraphColors colours {};
    PlotResult result = DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
    // The window's domain check writes its slots before the drawing, and the analysis writes over them.
    PropertySlots shown = domainCheckSlots(request.ownDomain);
    overlaySlots(shown, result.properties);
    result.properties = std::move(shown);

    if (options.format == PictureFormat::Png || options.format == PictureFormat::Bmp) {
        if (!writeRaster(canvas, options))
            return badArguments("cannot write '" + options.outPath + "'");
    } else if (options.format == PictureFormat::Svg) {
        if (!writeSvg(request, options, canvas.palette()))
            return badArguments("cannot write '" + options.outPath + "'");
    }

    if (options.json)
        std::cout << plotJson(request, result, std::nullopt);
    else if (options.format == PictureFormat::None)
        std::cout << result.equation << "\n";
    return result.message ? kExitRefused : 0;
}
