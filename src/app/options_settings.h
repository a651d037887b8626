#pragma once

#include "ui/app_state.h"

class QWidget;

namespace plotvik {

class OptionsDialog;
class SettingsStore;

/// Opens the options dialog over `mainWindow`, which stays disabled while it is shown; a dialog already
/// open comes to the front as it is. Each opening reads the store afresh (`loadOptionsDialog`); OK stores
/// the dialog (`saveOptionsDialog`). Either way the dialog is gone when it closes and the main window
/// comes back to the front.
void ShowOptionsDialog(QWidget& mainWindow, SettingsStore& store, AppState& state);

/// Reads the stored colours into `state` and the dialog's swatches, and the switches into `state` and the
/// program page (writing the defaults of absent switches). A switch stored as a value it does not know
/// leaves the page's factory choice.
void loadOptionsDialog(SettingsStore& store, AppState& state, OptionsDialog& dialog);

/// OK: the swatches become the colours of `state` and of the store, then "Splash", "ShowMenu",
/// "AutoCheckVersion" and "GraphQuality" are written, all in one write of the store. The graph quality
/// takes effect at once; the other switches are read again when they are next needed.
void saveOptionsDialog(SettingsStore& store, AppState& state, const OptionsDialog& dialog);

} // namespace plotvik
