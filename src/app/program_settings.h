#pragma once

#include "render/graph_state.h"
#include "ui/app_state.h"

#include <QString>

#include <optional>

namespace plotvik {

class SettingsStore;

/// Which way start-up takes the colours.
enum class ColourStartPath {
    /// Load the stored colours and the switches.
    Normal,
    /// Store the factory colours and the definition switch.
    FirstRun,
};

/// Compares the stored "Version" with `runningVersion`. When it is absent or different, writes the
/// running version and answers FirstRun; otherwise FirstRun when no colours were ever stored ("Linear 0"
/// absent) and Normal when they were.
ColourStartPath checkStoredVersion(SettingsStore& store, const QString& runningVersion);

/// The text a colour is stored as: its 32 bits as a signed decimal number (the system window colour
/// &H80000005 is "-2147483643").
QString colourSettingText(Colour colour);

/// The colour of a stored text; nullopt when the text (blanks around it aside) is not a whole decimal
/// number that fits into 32 signed bits.
std::optional<Colour> colourFromSettingText(const QString& text);

/// Reads the forty colour keys into `colours`. A key that is absent or not a number gives its entry's
/// factory colour: the keys are written together, so that only happens to a store edited by hand.
void LoadColorSettings(const SettingsStore& store, FamilyColors& colours);

/// Writes `colours` to the forty colour keys, entry 0 of every set first.
void SaveColorSettings(SettingsStore& store, const FamilyColors& colours);

/// Writes "Splash": "True" when a window's definition card is to be shown as it opens, else "False".
void SaveSplashSetting(SettingsStore& store, bool showDefinitionOnOpen);

/// The graph quality a stored "GraphQuality" stands for: 1 when absent or "1", 2 for "2", 3 for "3";
/// nullopt for any other text (the level then stays as it was).
std::optional<int> readGraphQuality(const SettingsStore& store);

/// The launcher switch "ShowMenu": written as "1" when absent; true for "1", false for "0", nullopt for
/// anything else.
std::optional<bool> readShowMenu(SettingsStore& store);

/// What `LoadProgramSettings` found, for a dialog that shows the switches; nullopt where a stored value
/// was not one of the known ones, so the dialog keeps its choice.
struct ProgramSettingsRead {
    std::optional<bool> showMenu;
    std::optional<int> graphQuality;
    std::optional<bool> autoCheckVersion;
};

/// Reads the switches: the definition card from "Splash", "ShowMenu" (written "1" when absent), the
/// graph quality, and "AutoCheckVersion" (written "1" and taken as on when absent). A value outside the
/// known ones leaves its switch as it was.
ProgramSettingsRead LoadProgramSettings(SettingsStore& store, ProgramSwitches& switches);

} // namespace plotvik
