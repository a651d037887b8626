/*
 * Converts between the settings store's string values and the program's colours and switches.
 * Every key is addressed by the section and key name of a SettingKey. The switch readers write a
 * key's default back when it is absent, so later reads find it stored. Colours use one key per set
 * and entry, each holding a signed decimal number. checkStoredVersion decides at start-up whether
 * the stored colours can be used.
 */
#include "app/program_settings.h"

#include "app/settings_store.h"
#include "model/number_text.h"
#include "ui/settings_keys.h"

#include <cstdint>

namespace plotvik {

namespace {

    QString read(const SettingsStore& store, const SettingKey& key)
    {
        return store.value(key.sectionName(), key.keyName());
    }

    void write(SettingsStore& store, const SettingKey& key, const QString& value)
    {
        store.setValue(key.sectionName(), key.keyName(), value);
    }

    QString colorsSection() { return QString::fromLatin1(settings::kColorsSection); }

    /// Reads an on/off switch stored as "1"/"0", writing `absentMeans` when it is absent.
    std::optional<bool> readSwitch(SettingsStore& store, const SettingKey& key)
    {
        QString value = read(store, key);
        // An absent key gets its default, and the default is written back. It is then compared
        // below like any stored text.
        if (value.isEmpty()) {
            value = QString::fromLatin1(key.absentMeans);
            write(store, key, value);
        }
        if (value == QLatin1String(settings::kOn))
            return true;
        if (value == QLatin1String(settings::kOff))
            return false;
        // Unknown text, such as "yes", is left in the store unchanged and reported as nullopt.
        return std::nullopt;
    }

} // namespace

ColourStartPath checkStoredVersion(SettingsStore& store, const QString& runningVersion)
{
    if (read(store, settings::kVersion) != runningVersion) {
        write(store, settings::kVersion, runningVersion);
        return ColourStartPath::FirstRun;
    }
    // Whether colours were ever stored is judged from this single key alone.
    const QString present
        = store.value(colorsSection(), colourKeyName(kColoursPresentKey.set, kColoursPresentKey.entry));
    return present.isEmpty() ? ColourStartPath::FirstRun : ColourStartPath::Normal;
}

QString colourSettingText(Colour colour)
{
    // The store keeps colours as signed 32-bit numbers, so system colours (top bit set) are negative.
    return QString::fromStdString(formatWhole(static_cast<std::int32_t>(colour)));
}

std::optional<Colour> colourFromSettingText(const QString& text)
{
    bool ok = false;
    // Base 10 after trimming, so " 255 " parses. "0xFF" fails, and so does a number outside int's
    // range.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<Colour>(static_cast<std::int32_t>(value));
}

void LoadColorSettings(const SettingsStore& store, FamilyColors& colours)
{
    for (const ColourKey& key : colourKeysInWriteOrder()) {
        const std::optional<Colour> stored
            = colourFromSettingText(store.value(colorsSection(), colourKeyName(key.set, key.entry)));
        // A missing or bad key falls back to the factory colour of the same entry index, whatever
        // its set.
        colours[key.set][static_cast<std::size_t>(key.entry)]
            = stored.value_or(kFactoryColourSet[static_cast<std::size_t>(key.entry)]);
    }
}

void SaveColorSettings(SettingsStore& store, const FamilyColors& colours)
{
    for (const ColourKey& key : colourKeysInWriteOrder()) {
        store.setValue(colorsSection(), colourKeyName(key.set, key.entry),
            colourSettingText(colours[key.set][static_cast<std::size_t>(key.entry)]));
    }
}

void SaveSplashSetting(SettingsStore& store, bool showDefinitionOnOpen)
{
    // Splash uses the true/false constants rather than the on/off ones. LoadProgramSettings
    // compares it with kTrue only.
    write(store, settings::kSplash, QString::fromLatin1(showDefinitionOnOpen ? settings::kTrue : settings::kFalse));
}

std::optional<int> readGraphQuality(const SettingsStore& store)
{
    // Unlike readSwitch, this reader never writes the default back, because the store is const
    // here.
    QString value = read(store, settings::kGraphQuality);
    if (value.isEmpty())
        value = QString::fromLatin1(settings::kGraphQuality.absentMeans);
    if (value == QLatin1String("1"))
        return 1;
    if (value == QLatin1String("2"))
        return 2;
    if (value == QLatin1String("3"))
        return 3;
    return std::nullopt;
}

std::optional<bool> readShowMenu(SettingsStore& store) { return readSwitch(store, settings::kShowMenu); }

ProgramSettingsRead LoadProgramSettings(SettingsStore& store, ProgramSwitches& switches)
{
    ProgramSettingsRead found;
    // Any text other than kTrue, absent included, turns the definition card off.
    switches.showDefinitionOnOpen = read(store, settings::kSplash) == QLatin1String(settings::kTrue);
    found.showMenu = readShowMenu(store);
    found.graphQuality = readGraphQuality(store);
    // A switch is replaced only by a recognised value, so a bad stored value keeps the current
    // one.
    if (found.graphQuality)
        switches.graphQuality = *found.graphQuality;
    found.autoCheckVersion = readSwitch(store, settings::kAutoCheckVersion);
    if (found.autoCheckVersion)
        switches.autoCheckVersion = *found.autoCheckVersion;
    return found;
}

} // namespace plotvik
