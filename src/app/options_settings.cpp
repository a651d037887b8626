/*
 * Opens the options dialog over the main window, fills it from the settings store and writes its
 * choices back when it is accepted. ShowOptionsDialog keeps at most one visible dialog, loads it
 * before showing it and connects accepted to saveOptionsDialog. Loading and saving each run inside
 * a SettingsBatch, so each reaches the disk in one write. The store and AppState are captured by
 * reference in the accepted handler, so they must outlive any open dialog.
 */
#include "app/options_settings.h"

#include "app/program_settings.h"
#include "app/settings_store.h"
#include "ui/options/options_dialog.h"
#include "ui/settings_keys.h"

#include <QString>
#include <QWidget>

namespace plotvik {

namespace {

    void write(SettingsStore& store, const SettingKey& key, const char* value)
    {
        // Setting constants are Latin-1 C strings; this turns one into a QString for the store.
        store.setValue(key.sectionName(), key.keyName(), QString::fromLatin1(value));
    }

    const char* onOff(bool on) { return on ? settings::kOn : settings::kOff; }

} // namespace

void ShowOptionsDialog(QWidget& mainWindow, SettingsStore& store, AppState& state)
{
    // A dialog that has closed lingers hidden until it is deleted; it does not count as open.
    for (OptionsDialog* open : mainWindow.findChildren<OptionsDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The dialog is not reloaded here, so edits the user has not yet confirmed stay in it.
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    // The main window is the parent, so the search above finds this dialog on the next call.
    auto* dialog = new OptionsDialog(&mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    loadOptionsDialog(store, state, *dialog);
    QObject::connect(
        dialog, &QDialog::accepted, dialog, [&store, &state, dialog] { saveOptionsDialog(store, state, *dialog); });
    QObject::connect(dialog, &QDialog::finished, &mainWindow, [&mainWindow] {
        mainWindow.raise();
        mainWindow.activateWindow();
    });
    // Modal to the main window, which holds every function window; the call returns at once.
    dialog->open();
}

void loadOptionsDialog(SettingsStore& store, AppState& state, OptionsDialog& dialog)
{
    // Absent switches are written with their defaults: one write of the store.
    const SettingsBatch batch(store);
    LoadColorSettings(store, state.familyColours);
    dialog.ColorsToOptionsDialog(state.familyColours);
    // A stored value the reader does not know comes back as nullopt, and value_or keeps the
    // dialog's own choice. For example, a stored GraphQuality of "7" leaves both the page and
    // state.switches unchanged.
    const ProgramSettingsRead found = LoadProgramSettings(store, state.switches);
    ProgramChoices choices = dialog.programChoices();
    choices.launcherOnStart = found.showMenu.value_or(choices.launcherOnStart);
    choices.graphQuality = found.graphQuality.value_or(choices.graphQuality);
    choices.autoCheckVersion = found.autoCheckVersion.value_or(choices.autoCheckVersion);
    // This switch has no optional: LoadProgramSettings always sets it, so the state's value is
    // used.
    choices.showDefinitionOnOpen = state.switches.showDefinitionOnOpen;
    dialog.setProgramChoices(choices);
}

void saveOptionsDialog(SettingsStore& store, AppState& state, const OptionsDialog& dialog)
{
    const ProgramChoices choices = dialog.programChoices();
    const SettingsBatch batch(store);
    // The swatches go into state first, and SaveColorSettings then writes state, so the store and
    // state hold the same colours.
    dialog.ColorsFromOptionsDialog(state.familyColours);
    SaveColorSettings(store, state.familyColours);
    SaveSplashSetting(store, choices.showDefinitionOnOpen);
    write(store, settings::kShowMenu, onOff(choices.launcherOnStart));
    write(store, settings::kAutoCheckVersion, onOff(choices.autoCheckVersion));
    store.setValue(settings::kGraphQuality.sectionName(), settings::kGraphQuality.keyName(),
        QString::number(choices.graphQuality));
    // Graph quality is the only switch copied into state here; the others go to the store alone.
    state.switches.graphQuality = choices.graphQuality;
}

} // namespace plotvik
