#pragma once

#include "render/graph_state.h"

#include <QString>

#include <array>

namespace plotvik {

/// One setting: its section and key as the store spells them, and what an absent key counts as.
struct SettingKey {
    const char* section;
    const char* key;
    /// The value an absent key stands for ("" when absence has its own meaning).
    const char* absentMeans;

    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
};

/// Every setting of the program but the colours (see `colourKeyName`). The table sits with the windows,
/// below the main window, so the main window and the function windows read the same keys.
namespace settings {

    inline constexpr const char* kColorsSection = "Colors";
    inline constexpr const char* kSettingsSection = "Settings";

    /// The program's version as major.minor.revision; absent on a first run. Colours follow it: a
    /// different version resets them to the factory colours.
    inline constexpr SettingKey kVersion { kColorsSection, "Version", "" };
    /// "1", "2" or "3" (low, medium, high); absent counts as "1" and is not written by reading.
    inline constexpr SettingKey kGraphQuality { kColorsSection, "GraphQuality", "1" };
    /// "True" or "False": show the family's definition card when a window opens.
    inline constexpr SettingKey kSplash { kColorsSection, "Splash", "True" };
    /// "1" or "0": show the launcher at start and on "&Nová"; absent is written as "1".
    inline constexpr SettingKey kShowMenu { kSettingsSection, "ShowMenu", "1" };
    /// "1" or "0": the silent update check after start; absent is written as "1".
    inline constexpr SettingKey kAutoCheckVersion { kSettingsSection, "AutoCheckVersion", "1" };
    /// "1" or "0": the edit dialog shows its details; absent counts as "0".
    inline constexpr SettingKey kShowDetails { kSettingsSection, "ShowDetails", "0" };
    /// "1" clears the linear-fractional window's moved-axes box, anything else ticks it.
    inline constexpr SettingKey kShowMovedSymLB { kSettingsSection, "ShowMovedSymLB", "" };
    /// The address of the update information file, for a school with its own mirror; absent or blank
    /// means the address built into the program. Read only: the program never writes it.
    inline constexpr SettingKey kUpdateUrl { kSettingsSection, "UpdateUrl", "" };

    inline constexpr const char* kTrue = "True";
    inline constexpr const char* kFalse = "False";
    inline constexpr const char* kOn = "1";
    inline constexpr const char* kOff = "0";

} // namespace settings

/// Entries per colour set and the number of colour keys.
inline constexpr int kColoursPerSet = 5;
inline constexpr int kColourKeyCount = kColourSetCount * kColoursPerSet;

/// One colour key: which entry of which set it holds.
struct ColourKey {
    ColourSetId set;
    int entry;
};

/// The key of entry `entry` (0..4) of a set: the set's name with its trailing blank and the digit,
/// e.g. "Linear 0", "Quadratic 3", "Multi 4".
QString colourKeyName(ColourSetId set, int entry);

/// The forty colour keys in the order they are written: entry 0 of all eight sets (in their storage
/// order), then entry 1 of all eight, and so on.
std::array<ColourKey, kColourKeyCount> colourKeysInWriteOrder();

/// The key whose presence tells that colours were stored: "Linear 0".
inline constexpr ColourKey kColoursPresentKey { ColourSetId::Linear, 0 };

} // namespace plotvik
