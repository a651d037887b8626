/*
 * Builds the renderer's --json text by hand. jsonString escapes text into a JSON string literal,
 * and jsonNumber prints a finite float in its shortest form or prints null. jsonObject joins a
 * map's keys and already-formatted values. plotJson uses the refusal as the message when there is
 * one, otherwise the result's. It gathers the written slots into std::map instances keyed by
 * slotObjectName, so their keys come out sorted, and writes the fields in a fixed order.
 */
#include "cli/json_output.h"

#include "ui/function_window/property_slot_names.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace plotvik::cli {

namespace {

    /// The shortest text that reads back as the same float, so 0.1f prints as 0.1.
    std::string jsonNumber(float value)
    {
        // JSON has no NaN or infinity literals, so such a domain end becomes null.
        if (!std::isfinite(value))
            return "null";
        char buffer[32];
        // Adding 0.0f turns -0.0f into +0.0f, so a negative zero prints as 0 rather than -0.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0f);
        return std::string(buffer, result.ptr);
    }

    // `format` must return text that is already valid JSON, quoting included, because it is pasted
    // in as is; keys always pass through jsonString, and an empty map gives {}.
    template <typename Map, typename Format> std::string jsonObject(const Map& map, Format format)
    {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : map) {
            // A separator goes before every entry except the first, so no trailing comma appears.
            out += first ? "" : ", ";
            first = false;
            out += jsonString(key);
            out += ": ";
            out += format(value);
        }
        out += "}";
        return out;
    }

} // namespace

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += "\"";
    return out;
}

std::string plotJson(const PlotRequest& request, const PlotResult& result, const std::optional<Message>& refusal)
{
    // A refusal takes precedence over the result's own message; with neither, the message field
    // below is null.
    const std::optional<Message>& message = refusal ? refusal : result.message;
    const PropertySlots& slots = result.properties;

    std::string out = "{\n";
    out += "  \"equation\": " + jsonString(result.equation) + ",\n";
    out += "  \"level\": " + std::to_string(request.level) + ",\n";
    out += "  \"domain\": [" + jsonNumber(request.xMin) + ", " + jsonNumber(request.xMax) + "],\n";
    out += std::string("  \"own_domain\": ") + (request.ownDomain ? "true" : "false") + ",\n";
    // Keyed by the controls' names, in their sorted order.
    std::map<std::string, std::string> texts;
    slots.texts.forEachWritten(
        [&texts](PropertyText slot, const std::string& text) { texts[slotObjectName(slot)] = text; });
    // Slot texts are quoted here, whereas the bar values below are already JSON (a bare true or
    // false, or a quoted string) and pass through unchanged.
    out += "  \"slots\": " + jsonObject(texts, [](const std::string& text) { return jsonString(text); }) + ",\n";

    // The bars and the fill of their end points share one object.
    std::map<std::string, std::string> bars;
    slots.shown.forEachWritten(
        [&bars](ValueBar bar, bool shown) { bars[slotObjectName(bar)] = shown ? "true" : "false"; });
    // The end-point fill shares the bars map, so one sorted object holds both kinds of entry.
    slots.solid.forEachWritten([&bars](IntervalBarPoint point, bool solid) {
        bars[slotObjectName(point)] = jsonString(solid ? "solid" : "transparent");
    });
    out += "  \"bars\": " + jsonObject(bars, [](const std::string& value) { return value; }) + ",\n";

    out += "  \"message\": " + (message ? jsonString(message->text) : std::string("null")) + "\n";
    out += "}\n";
    return out;
}

} // namespace plotvik::cli
