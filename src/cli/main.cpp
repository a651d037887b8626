// plotvik-render: draws one function with the program's own engine and writes a picture and/or
// its properties as JSON; with --batch, one such run per line of a file, in one process.

#include "cli/json_output.h"
#include "cli/render_options.h"
#include "commands/draw_command.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "output/picture_writer.h"
#include "render/plot.h"
#include "render/recording_canvas.h"

#include <QApplication>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace plotvik;
using namespace plotvik::cli;

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitRefused = 3;
// Pictures are drawn at the classic screen resolution, so 7000 twips make 467 pixels.
constexpr double kPictureDpi = 96;

/// `where` starts every message of one picture: "" for a single run, "line N: " in a batch.
int badArguments(std::ostream& err, const std::string& where, const std::string& line)
{
    err << "plotvik-render: " << where << line << " (see --help)\n";
    return kExitBadArguments;
}

/// What one picture's run prints and its exit status. A batch prints the runs' reports in the order of its
/// lines, whatever order their files are written in.
struct RunReport {
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
};

/// A run whose picture may still be going to its file: `finish` completes its report with what became of
/// the file (nothing to wait for when `file` is not valid).
struct Run {
    std::future<PictureWriteResult> file;
    std::function<void(const PictureWriteResult&, RunReport&)> finish;
    RunReport report;
};

/// The report of `run` once its file is written.
RunReport completed(Run& run)
{
    run.finish(run.file.valid() ? run.file.get() : PictureWriteResult {}, run.report);
    return std::move(run.report);
}

void print(const RunReport& report)
{
    std::cout << report.out.str() << std::flush;
    std::cerr << report.err.str() << std::flush;
}

/// A run already complete (refused, bad arguments).
Run finished()
{
    return Run { {}, [](const PictureWriteResult&, RunReport&) {}, {} };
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

/// The function window's parameters tab holding what the options say: the parameter boxes, and the
/// restriction ticked with its ends or unticked with the family's design ends in its boxes.
DrawInput drawInputFrom(const RenderOptions& options)
{
    DrawInput input;
    input.family = options.family;
    input.textA = options.textA;
    input.textB = usesB(options.family) ? options.textB : std::string();
    input.textC = usesC(options.family) ? options.textC : std::string();
    input.textD = usesD(options.family) ? options.textD : std::string();
    input.domain.ticked = options.ownDomain;
    if (options.ownDomain) {
        input.domain.minText = options.minText;
        input.domain.maxText = options.maxText;
    } else {
        std::tie(input.domain.minText, input.domain.maxText) = designDomainEnds(options.family);
    }
    return input;
}

/// The plot of the draw command's parameters and domain at the level asked for. The window works out a
/// level of its own, from which its open ends and its unrestricted domain take their range; here they
/// take the range of --level, as after the window's zoom.
PlotRequest requestFrom(const RenderOptions& options, const FunctionParams& params, const DomainState& planned)
{
    PlotRequest request;
    request.family = options.family;
    request.level = options.level;
    request.params = params;
    request.fast = options.fast;
    request.quality = options.quality;
    request.showAsymptotes = options.asymptotes;
    request.unitsAcross = unitsAcross(options.family);

    const DefaultDomain levelRange = nearestDefaultDomain(options.family, options.level);
    DomainState& domain = request.domain;
    domain = planned;
    if (!domain.ownDomainActive || domain.openBelow)
        domain.min = DomainEnd { levelRange.min, formatSingle(levelRange.min) };
    if (!domain.ownDomainActive || domain.openAbove)
        domain.max = levelRange.max;
    request.ownDomain = domain.ownDomainActive;
    request.xMin = static_cast<float>(domain.min.value);
    request.xMax = domain.max;
    return request;
}

int cannotWrite(std::ostream& err, const std::string& where, const std::string& path, const QString& reason)
{
    err << "plotvik-render: " << where << "cannot write '" << path << "': " << reason.toStdString() << "\n";
    return kExitBadArguments;
}

/// The renderer speaks in one clear line; the platform's chatter (e.g. about a missing runtime folder
/// on a headless machine) is not for its users. Critical and fatal messages still get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

/// One picture: the draw command decides, the engine draws, the picture is encoded and goes to its file by
/// `launch` (deferred: when the run is completed; async: meanwhile, on a thread of its own), the answer is printed.
Run render(const RenderOptions& options, const std::string& where, std::launch launch)
{
    // The window's draw command decides; a notice it would show before drawing (an interval that is none,
    // drawn unrestricted in the window) refuses here, so that nothing is drawn on a domain not asked for.
    // The box of a is never empty (--a is required), so a plan without a message draws.
    const DrawPlan plan = planDraw(drawInputFrom(options));
    PlotRequest request = requestFrom(options, plan.params, plan.domain);
    Run run = finished();
    if (!plan.outcome.messages.empty()) {
        const Message& refusal = plan.outcome.messages.front();
        if (options.json)
            run.report.out << plotJson(request, PlotResult {}, refusal);
        run.report.err << where << withNewlines(refusal.text) << "\n";
        run.report.status = kExitRefused;
        return run;
    }

    PlotResult result;
    const auto draw = [&request, &result](Canvas& canvas) {
        GraphState state;
        GraphColors colours {};
        result = DrawFunctionGraph(canvas, state, colours, FamilyColors {}, request);
    };
    if (options.format) {
        const PictureWriter writer(options.sizeTwips, options.sizeTwips, kPictureDpi);
        run.file = std::async(launch,
            [encode = writer.drawThenEncode(*options.format, draw), path = QString::fromStdString(options.outPath)] {
                const EncodedPicture picture = encode();
                if (!picture.failure.isEmpty())
                    return PictureWriteResult { picture.failure };
                return PictureWriter::writeFile(path, picture.bytes);
            });
    } else {
        // Without a picture only what the drawing says is wanted.
        RecordingCanvas canvas(options.sizeTwips, options.sizeTwips);
        draw(canvas);
    }
    run.finish = [options, where, request = std::move(request), result = std::move(result)](
                     const PictureWriteResult& file, RunReport& report) mutable {
        if (!file.written()) {
            report.status = cannotWrite(report.err, where, options.outPath, file.failure);
            return;
        }
        // The window's domain check writes its slots before the drawing, and the analysis writes over them.
        PropertySlots shown = domainCheckSlots(request.ownDomain);
        overlaySlots(shown, result.properties);
        result.properties = std::move(shown);

        if (options.json)
            report.out << plotJson(request, result, std::nullopt);
        else if (!options.format)
            report.out << result.equation << "\n";
        report.status = result.message ? kExitRefused : 0;
    };
    return run;
}

/// One line of a batch file: the options of one picture, separated by blanks.
Run renderLine(const std::string& line, const std::string& where)
{
    std::istringstream words(line);
    std::vector<std::string> arguments;
    for (std::string word; words >> word;)
        arguments.push_back(word);
    const ParsedArguments parsed = parseRenderArguments(arguments);
    Run run = finished();
    if (parsed.help || parsed.batchFile)
        run.report.status = badArguments(run.report.err, where, "a batch line holds the options of one picture");
    else if (!parsed.options)
        run.report.status = badArguments(run.report.err, where, parsed.error);
    else
        run = render(*parsed.options, where, std::launch::async);
    return run;
}

/// Whether reading standard input would go on at once (a line is there, or its end), rather than wait.
bool standardInputWaiting()
{
    pollfd input { STDIN_FILENO, POLLIN, 0 };
    return ::poll(&input, 1, 0) > 0;
}

/// Every picture of the batch file, in one process: the exit status is the highest of the lines'.
/// While one picture's file is written (and made durable, which mostly waits for the disk), the next pictures
/// are drawn; a few files at a time, so that their waits for the disk overlap too.
int renderBatch(const std::string& path)
{
    constexpr std::size_t kFilesInFlight = 8;
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::cerr << "plotvik-render: cannot read '" << path << "': " << std::strerror(errno) << "\n";
            return kExitBadArguments;
        }
    }
    std::istream& input = path == "-" ? std::cin : file;
    int status = 0;
    std::deque<Run> pending;
    const auto completeOldest = [&pending, &status] {
        const RunReport report = completed(pending.front());
        pending.pop_front();
        print(report);
        status = std::max(status, report.status);
    };
    int number = 0;
    for (std::string line;;) {
        // A program that feeds the lines one at a time may wait for each answer before it writes the next
        // line: the answers due are printed before the batch waits for more input.
        if (path == "-" && !standardInputWaiting())
            while (!pending.empty())
                completeOldest();
        if (!std::getline(input, line))
            break;
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        pending.push_back(renderLine(line, "line " + std::to_string(number) + ": "));
        if (pending.size() > kFilesInFlight)
            completeOldest();
    }
    while (!pending.empty())
        completeOldest();
    return status;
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
    if (!parsed.options && !parsed.batchFile)
        return badArguments(std::cerr, "", parsed.error);

    // The renderer needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QApplication application(argc, argv);
    if (parsed.batchFile)
        return renderBatch(*parsed.batchFile);
    Run run = render(*parsed.options, "", std::launch::deferred);
    const RunReport report = completed(run);
    print(report);
    return report.status;
}
