#pragma once

#include "model/version.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plotvik {

/// A program version: major, minor and revision, each 0..9999 (the compact form has four digits for each).
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    friend auto operator<=>(const ProgramVersion&, const ProgramVersion&) = default;
};

/// The version of this build.
inline constexpr ProgramVersion kProgramVersion { kVersionMajor, kVersionMinor, kVersionRevision };

/// The compact form: twelve digits, each part as four digits with leading zeros (0.5.1 is "000000050001").
/// A part outside 0..9999 is clamped into it, so the text always has twelve digits.
std::string compactVersionText(ProgramVersion version);
/// The display form: the parts as whole numbers joined with "." (0.5.1).
std::string displayVersionText(ProgramVersion version);
/// The version a compact text names; nullopt unless the text is exactly twelve digits.
std::optional<ProgramVersion> parseCompactVersion(std::string_view text);

/// What the update information file announces: the newest version and the two download addresses
/// ("" where the line names none).
struct UpdateInfo {
    ProgramVersion latest;
    std::string firstAddress;
    std::string secondAddress;

    bool operator==(const UpdateInfo&) const = default;
};

/// The largest information file that is read: the real one is a few lines, so anything bigger is not one.
inline constexpr std::size_t kMaxUpdateInfoBytes = 64 * 1024;

/// True when `bytes` can be the text of an information file: valid UTF-8 without control characters
/// other than tab, carriage return and line feed.
bool isPlainText(std::string_view bytes);

/// Reads an information file. Lines end with LF or CR LF. Only lines between a "<BOF>" line and a line
/// starting with "<EOF>" count; a later "<BOF>" opens a new block. A data line starts with twelve digits
/// (the compact version) followed by "#1#" and the first address, then "#2#" and the second; any other
/// "#" is dropped, and what precedes the first marker belongs to no address. Other lines in a block
/// (blank, commented) are passed over. The last data line of the file counts, its version and its
/// addresses together. nullopt when no data line was found.
std::optional<UpdateInfo> parseUpdateInfo(std::string_view text);

/// How the announced version stands to the running one.
enum class VersionStanding { Older, Same, Newer };
VersionStanding compareVersions(ProgramVersion announced, ProgramVersion running);

} // namespace plotvik
