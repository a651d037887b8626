/*
 * Tests the settings layer that keeps text values by group and key in an INI file. It covers
 * QtSettingsStore's immediate writes, nested SettingsBatch deferral, and the in-memory fallback
 * when the file cannot be read or written. It also covers the names and write order of the forty
 * colour keys, the conversion between Colour and its signed decimal text, and the load and save
 * functions for colours, the definition card switch, the stored version, the menu switch and the
 * program switches. TemporarySettings gives each test a store with its file path, seeds values and
 * reports the file as "Group/Key" to value. RecordingSettings wraps a store and records the order
 * in which keys are written.
 */
#include "app/program_settings.h"
#include "app/settings_store.h"
#include "support/temporary_settings.h"
#include "support/test_main.h"
#include "ui/settings_keys.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <set>

using namespace plotvik;
using plotvik::test::RecordingSettings;
using plotvik::test::TemporarySettings;

// Registers ColourStartPath as a metatype so the checkStoredVersion data rows can carry it.
Q_DECLARE_METATYPE(plotvik::ColourStartPath)

namespace {

// Group names as they appear before the slash in the file's keys, as in "Colors/Linear 0".
const QString kColors = QStringLiteral("Colors");
const QString kSettings = QStringLiteral("Settings");

/// Every entry of every set a different colour, some of them system colours.
FamilyColors distinctColours()
{
    // Worked: set 1, entry 3 gives 0x80000000 + 8 = 0x80000008, and set 2, entry 1 gives rgb(60,
    // 50, 253). With 8 sets and 5 entries every channel stays within 0 to 255. The red channel
    // tells the sets apart and the green channel the entries.
    FamilyColors colours;
    for (int set = 0; set < kColourSetCount; ++set) {
        for (int entry = 0; entry < kColoursPerSet; ++entry) {
            const Colour colour = entry == 3 ? 0x80000000u + static_cast<Colour>(set * 5 + entry)
                                             : rgb(set * 30, entry * 50, 255 - set);
            colours.sets[static_cast<std::size_t>(set)][static_cast<std::size_t>(entry)] = colour;
        }
    }
    return colours;
}

/// -1 for nullopt, else 0 / 1.
int tristate(std::optional<bool> value) { return value ? (*value ? 1 : 0) : -1; }

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points Qt's standard locations at test folders, so code that resolves them during
    // the run does not touch the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void absentKeyReadsEmpty()
    {
        TemporarySettings settings;
        // An absent key reads as an empty QString, and reading alone must not create the file.
        QCOMPARE(settings.store().value(kColors, QStringLiteral("Version")), QString());
        QVERIFY(!QFile::exists(settings.path()));
    }

    void valuesPersistInTheFileUnderTheirExactKeys()
    {
        TemporarySettings settings;
        // setValue returns true once the value is on disk. "-2147483643" is the text form of
        // 0x80000005, as colourSettingText shows below.
        QVERIFY(settings.store().setValue(kColors, QStringLiteral("Linear 0"), QStringLiteral("-2147483643")));
        QVERIFY(settings.store().setValue(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("1")));
        // Written at once: another store on the file sees both, under the key with its blank.
        QtSettingsStore reopened(settings.path());
        QCOMPARE(reopened.value(kColors, QStringLiteral("Linear 0")), QStringLiteral("-2147483643"));
        QCOMPARE(reopened.value(kSettings, QStringLiteral("ShowMenu")), QStringLiteral("1"));
        const QMap<QString, QString> expected { { QStringLiteral("Colors/Linear 0"), QStringLiteral("-2147483643") },
            { QStringLiteral("Settings/ShowMenu"), QStringLiteral("1") } };
        // contents() reports each key with its blank kept as written.
        QCOMPARE(settings.contents(), expected);
    }

    void batchReachesTheFileAtItsOutermostCommit()
    {
        TemporarySettings settings;
        {
            // Batches nest. Only the end of the outermost batch writes to the file; the inner
            // batch's end writes nothing.
            const SettingsBatch outer(settings.store());
            settings.store().setValue(kColors, QStringLiteral("Version"), QStringLiteral("0.5.1"));
            {
                const SettingsBatch inner(settings.store());
                settings.store().setValue(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("1"));
            }
            // Read back at once, but nothing on the disk before the batch ends.
            QCOMPARE(settings.store().value(kSettings, QStringLiteral("ShowMenu")), QStringLiteral("1"));
            // The value can already be read from memory, but the file does not exist yet.
            QVERIFY(!QFile::exists(settings.path()));
        }
        const QMap<QString, QString> expected { { QStringLiteral("Colors/Version"), QStringLiteral("0.5.1") },
            { QStringLiteral("Settings/ShowMenu"), QStringLiteral("1") } };
        QCOMPARE(settings.contents(), expected);
        // After the batch, a write goes to the disk at once again.
        settings.store().setValue(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("0"));
        QFile file(settings.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The raw file text is searched to show that the value reached the disk, not only the
        // store's memory.
        QVERIFY(file.readAll().contains("ShowMenu=0"));
    }

    void storeThatCannotBeWrittenKeepsValuesForTheRun()
    {
        // The file's folder is a plain file, so nothing can ever be written there.
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path runs through a plain file, so the folder can never be created.
        QtSettingsStore store(folder.filePath(QStringLiteral("blocker/plotvik.ini")));
        QCOMPARE(store.value(kColors, QStringLiteral("Version")), QString());
        // The store says it could not keep the value, and reads it back for the rest of the run.
        QVERIFY(!store.setValue(kColors, QStringLiteral("Version"), QStringLiteral("0.5.1")));
        QCOMPARE(store.value(kColors, QStringLiteral("Version")), QStringLiteral("0.5.1"));
    }

    void storeThatCannotBeReadReadsEmpty()
    {
        // A folder where the file should be cannot be read as settings.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("plotvik.ini")));
        QtSettingsStore store(folder.filePath(QStringLiteral("plotvik.ini")));
        QCOMPARE(store.value(kSettings, QStringLiteral("ShowMenu")), QString());
        // The result of setValue is not checked here; the value must still read back from memory.
        store.setValue(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("0"));
        QCOMPARE(store.value(kSettings, QStringLiteral("ShowMenu")), QStringLiteral("0"));
    }

    // Write order is entry-major: position = entry × 8 + set index. The sets come in the order
    // Linear, Quadratic, Power, LinearBroken, Exponential, Logarithm, Extraction, Multi. For
    // example, 25 = 3 × 8 + 1 is Quadratic 3, and 38 = 4 × 8 + 6 is Extraction 4.
    void colourKeysInWriteOrder_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::newRow("first") << 0 << QStringLiteral("Linear 0");
        QTest::newRow("second set") << 1 << QStringLiteral("Quadratic 0");
        QTest::newRow("linear-fractional set fourth") << 3 << QStringLiteral("LinearBroken 0");
        QTest::newRow("exponential after it") << 4 << QStringLiteral("Exponential 0");
        QTest::newRow("multi-function set last of an entry") << 7 << QStringLiteral("Multi 0");
        QTest::newRow("entry 1 starts again with linear") << 8 << QStringLiteral("Linear 1");
        QTest::newRow("quadratic entry 3") << 25 << QStringLiteral("Quadratic 3");
        QTest::newRow("root entry 4") << 38 << QStringLiteral("Extraction 4");
        QTest::newRow("last") << 39 << QStringLiteral("Multi 4");
    }

    void colourKeysInWriteOrder()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        const auto keys = plotvik::colourKeysInWriteOrder();
        const ColourKey& found = keys[static_cast<std::size_t>(position)];
        QCOMPARE(colourKeyName(found.set, found.entry), key);
    }

    void colourKeysAreFortyDistinctKeys()
    {
        std::set<QString> names;
        for (const ColourKey& key : plotvik::colourKeysInWriteOrder())
            names.insert(colourKeyName(key.set, key.entry));
        // 8 sets × 5 entries; putting the names in a std::set proves that no two keys share a
        // name.
        QCOMPARE(names.size(), std::size_t { 40 });
    }

    // The text is the colour's 32 bits read as a signed integer. 0x80000005 is 2147483653, and
    // minus 2^32 gives -2147483643; 0xFFFFFFFF gives -1. Values below 0x80000000 print unchanged,
    // so 0x00C0C0C0 is 12632256.
    void colourSettingText_data()
    {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("red curve") << 0x000000FFu << QStringLiteral("255");
        QTest::newRow("light grey grid") << 0x00C0C0C0u << QStringLiteral("12632256");
        QTest::newRow("black") << 0x00000000u << QStringLiteral("0");
        QTest::newRow("system window colour") << 0x80000005u << QStringLiteral("-2147483643");
        QTest::newRow("system workspace colour") << 0x8000000Cu << QStringLiteral("-2147483636");
        QTest::newRow("white") << 0x00FFFFFFu << QStringLiteral("16777215");
        QTest::newRow("all bits") << 0xFFFFFFFFu << QStringLiteral("-1");
    }

    void colourSettingText()
    {
        QFETCH(uint, colour);
        QFETCH(QString, text);
        QCOMPARE(plotvik::colourSettingText(colour), text);
        // Parsing the text must give back the same bits, so every row is checked in both
        // directions.
        QCOMPARE(plotvik::colourFromSettingText(text), std::optional<Colour>(colour));
    }

    // Accepted: optional surrounding blanks, an optional minus and decimal digits within the
    // signed 32-bit range; "-2147483648" maps back to the bits 0x80000000. Rejected: either
    // decimal separator, trailing letters, a hex prefix, and one past either end of the range.
    void colourFromSettingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<uint>("colour");
        QTest::newRow("plain") << QStringLiteral("255") << true << 255u;
        QTest::newRow("blanks around") << QStringLiteral(" 42 ") << true << 42u;
        QTest::newRow("lowest") << QStringLiteral("-2147483648") << true << 0x80000000u;
        QTest::newRow("highest") << QStringLiteral("2147483647") << true << 0x7FFFFFFFu;
        QTest::newRow("empty") << QString() << false << 0u;
        QTest::newRow("word") << QStringLiteral("red") << false << 0u;
        QTest::newRow("fraction") << QStringLiteral("12,5") << false << 0u;
        QTest::newRow("decimal point") << QStringLiteral("12.5") << false << 0u;
        QTest::newRow("trailing text") << QStringLiteral("12abc") << false << 0u;
        QTest::newRow("hexadecimal") << QStringLiteral("0xFF") << false << 0u;
        QTest::newRow("above 32 signed bits") << QStringLiteral("2147483648") << false << 0u;
        QTest::newRow("below 32 signed bits") << QStringLiteral("-2147483649") << false << 0u;
    }

    void colourFromSettingText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(uint, colour);
        const std::optional<Colour> read = plotvik::colourFromSettingText(text);
        QCOMPARE(read.has_value(), isNumber);
        // The colour column is read only in rows that parse; its 0u in the other rows is not
        // compared.
        if (isNumber)
            QCOMPARE(*read, colour);
    }

    void saveColorSettingsWritesFortyKeysInOrder()
    {
        TemporarySettings settings;
        RecordingSettings recording(settings.store());
        // A default-constructed FamilyColors is saved, which shows the colours it holds.
        SaveColorSettings(recording, FamilyColors {});

        QStringList expected;
        for (const char* entry : { "0", "1", "2", "3", "4" }) {
            for (const char* set : { "Linear ", "Quadratic ", "Power ", "LinearBroken ", "Exponential ", "Logarithm ",
                     "Extraction ", "Multi " })
                expected.append(QStringLiteral("Colors/") + QLatin1String(set) + QLatin1String(entry));
        }
        // Forty keys in the same entry-major order that colourKeysInWriteOrder gives.
        QCOMPARE(recording.writtenKeys(), expected);

        const QMap<QString, QString> stored = settings.contents();
        // In each set sampled, the entries of a default FamilyColors are stored as 255, 12632256,
        // 0, -2147483643 and 0, the red, light grey, black, system window colour and black of the
        // colourSettingText rows.
        for (const char* set : { "Linear ", "Power ", "Multi " }) {
            const QString prefix = QStringLiteral("Colors/") + QLatin1String(set);
            QCOMPARE(stored.value(prefix + QLatin1Char('0')), QStringLiteral("255"));
            QCOMPARE(stored.value(prefix + QLatin1Char('1')), QStringLiteral("12632256"));
            QCOMPARE(stored.value(prefix + QLatin1Char('2')), QStringLiteral("0"));
            QCOMPARE(stored.value(prefix + QLatin1Char('3')), QStringLiteral("-2147483643"));
            QCOMPARE(stored.value(prefix + QLatin1Char('4')), QStringLiteral("0"));
        }
    }

    void colourSettingsRoundTrip()
    {
        TemporarySettings settings;
        const FamilyColors saved = distinctColours();
        SaveColorSettings(settings.store(), saved);
        FamilyColors loaded;
        LoadColorSettings(settings.store(), loaded);
        // Each of the forty entries must survive a save followed by a load.
        QVERIFY(loaded.sets == saved.sets);
        // Each set under its own name: the linear-fractional family's colours are "LinearBroken".
        QCOMPARE(settings.store().value(kColors, QStringLiteral("LinearBroken 0")),
            plotvik::colourSettingText(saved[ColourSetId::LinearBroken][0]));
    }

    void unusableColourFallsBackToItsFactoryColour_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("absent") << QString();
        QTest::newRow("not a number") << QStringLiteral("blue");
        QTest::newRow("too large") << QStringLiteral("99999999999");
    }

    // Power 2 and Multi 3 are damaged directly in the file, while every other key keeps its
    // distinct colour. "99999999999" is past the signed 32-bit range, so it is rejected just like
    // "blue".
    void unusableColourFallsBackToItsFactoryColour()
    {
        QFETCH(QString, stored);
        TemporarySettings settings;
        const FamilyColors saved = distinctColours();
        SaveColorSettings(settings.store(), saved);
        {
            // The QSettings object lives only in this block; its destructor writes the change to
            // disk before the store reopens the file.
            QSettings file(settings.path(), QSettings::IniFormat);
            if (stored.isEmpty()) {
                file.remove(QStringLiteral("Colors/Power 2"));
                file.remove(QStringLiteral("Colors/Multi 3"));
            } else {
                file.setValue(QStringLiteral("Colors/Power 2"), stored);
                file.setValue(QStringLiteral("Colors/Multi 3"), stored);
            }
        }
        QtSettingsStore reopened(settings.path());
        FamilyColors loaded;
        // Every entry starts as 1, so an entry the load left untouched would show. Each entry must
        // come from the file, or, for the two damaged keys, from kFactoryColourSet at the same
        // entry index.
        loaded.sets.fill(ColourSet { 1, 1, 1, 1, 1 });
        LoadColorSettings(reopened, loaded);

        FamilyColors expected = saved;
        expected[ColourSetId::Power][2] = kFactoryColourSet[2];
        expected[ColourSetId::Multi][3] = kFactoryColourSet[3];
        QVERIFY(loaded.sets == expected.sets);
    }

    void saveSplashSetting_data()
    {
        QTest::addColumn<bool>("definitionOnOpen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("on") << true << QStringLiteral("True");
        QTest::newRow("off") << false << QStringLiteral("False");
    }

    void saveSplashSetting()
    {
        QFETCH(bool, definitionOnOpen);
        QFETCH(QString, stored);
        TemporarySettings settings;
        // Only Colors/Splash is written, as the capitalised word "True" or "False".
        SaveSplashSetting(settings.store(), definitionOnOpen);
        const QMap<QString, QString> expected { { QStringLiteral("Colors/Splash"), stored } };
        QCOMPARE(settings.contents(), expected);
    }

    void checkStoredVersion_data()
    {
        QTest::addColumn<QString>("storedVersion");
        QTest::addColumn<bool>("coloursStored");
        QTest::addColumn<ColourStartPath>("path");
        QTest::newRow("fresh store") << QString() << false << ColourStartPath::FirstRun;
        QTest::newRow("colours without a version") << QString() << true << ColourStartPath::FirstRun;
        QTest::newRow("older version") << QStringLiteral("0.4.9") << true << ColourStartPath::FirstRun;
        // A newer stored version is treated like an older one. Only an exact match, with colours
        // present, gives Normal.
        QTest::newRow("newer version") << QStringLiteral("1.0.0") << true << ColourStartPath::FirstRun;
        QTest::newRow("same version, colours stored") << QStringLiteral("0.5.1") << true << ColourStartPath::Normal;
        QTest::newRow("same version, no colours") << QStringLiteral("0.5.1") << false << ColourStartPath::FirstRun;
    }

    // Here "Linear 0" alone stands for stored colours; without it even the matching version gives
    // FirstRun.
    void checkStoredVersion()
    {
        QFETCH(QString, storedVersion);
        QFETCH(bool, coloursStored);
        QFETCH(ColourStartPath, path);
        TemporarySettings settings;
        if (!storedVersion.isEmpty())
            settings.seed(kColors, QStringLiteral("Version"), storedVersion);
        if (coloursStored)
            settings.seed(kColors, QStringLiteral("Linear 0"), QStringLiteral("255"));
        QCOMPARE(plotvik::checkStoredVersion(settings.store(), QStringLiteral("0.5.1")), path);
        // Every path leaves the current version stored.
        QCOMPARE(settings.store().value(kColors, QStringLiteral("Version")), QStringLiteral("0.5.1"));
    }

    void readShowMenu_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("storedAfter");
        // An absent ShowMenu is written as "1" and reads as true. "1" and "0" read as true and
        // false. Any other text reads as no value and stays in the store unchanged.
        QTest::newRow("absent is written as 1") << QString() << 1 << QStringLiteral("1");
        QTest::newRow("1") << QStringLiteral("1") << 1 << QStringLiteral("1");
        QTest::newRow("0") << QStringLiteral("0") << 0 << QStringLiteral("0");
        QTest::newRow("other value is left alone") << QStringLiteral("yes") << -1 << QStringLiteral("yes");
    }

    void readShowMenu()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(QString, storedAfter);
        TemporarySettings settings;
        if (!stored.isEmpty())
            settings.seed(kSettings, QStringLiteral("ShowMenu"), stored);
        QCOMPARE(tristate(plotvik::readShowMenu(settings.store())), shown);
        QCOMPARE(settings.store().value(kSettings, QStringLiteral("ShowMenu")), storedAfter);
    }

    void loadProgramSettings_data()
    {
        // Stored texts ("" = absent), then what the switches and the store hold afterwards. The switches
        // start as quality 2, definition card on, automatic check on, so "left as it was" shows.
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("autoCheck");
        QTest::addColumn<bool>("definitionAfter");
        QTest::addColumn<int>("qualityAfter");
        QTest::addColumn<bool>("autoCheckAfter");
        QTest::addColumn<QString>("storedAutoCheckAfter");
        QTest::addColumn<int>("qualityFound");
        QTest::addColumn<int>("autoCheckFound");

        // With nothing stored, the definition switch turns off and the quality becomes 1, which is
        // also reported as found. The automatic check turns on and "1" is written for it.
        QTest::newRow("all absent") << QString() << QString() << QString() << false << 1 << true << QStringLiteral("1")
                                    << 1 << 1;
        QTest::newRow("splash True") << QStringLiteral("True") << QStringLiteral("1") << QStringLiteral("1") << true
                                     << 1 << true << QStringLiteral("1") << 1 << 1;
        QTest::newRow("splash False") << QStringLiteral("False") << QStringLiteral("2") << QStringLiteral("0") << false
                                      << 2 << false << QStringLiteral("0") << 2 << 0;
        // Splash must be exactly "True"; the lower-case "true" turns the card off.
        QTest::newRow("splash in other case is off")
            << QStringLiteral("true") << QStringLiteral("3") << QStringLiteral("0") << false << 3 << false
            << QStringLiteral("0") << 3 << 0;
        // Quality 5 and check "2" are rejected. The quality switch stays 2 and is reported as not
        // found (0). The check stays on, is reported as no value (-1), and "2" stays in the store.
        QTest::newRow("unknown quality and check keep the switches")
            << QStringLiteral("True") << QStringLiteral("5") << QStringLiteral("2") << true << 2 << true
            << QStringLiteral("2") << 0 << -1;
    }

    void loadProgramSettings()
    {
        QFETCH(QString, splash);
        QFETCH(QString, quality);
        QFETCH(QString, autoCheck);
        QFETCH(bool, definitionAfter);
        QFETCH(int, qualityAfter);
        QFETCH(bool, autoCheckAfter);
        QFETCH(QString, storedAutoCheckAfter);
        QFETCH(int, qualityFound);
        QFETCH(int, autoCheckFound);

        TemporarySettings settings;
        if (!splash.isEmpty())
            settings.seed(kColors, QStringLiteral("Splash"), splash);
        if (!quality.isEmpty())
            settings.seed(kColors, QStringLiteral("GraphQuality"), quality);
        if (!autoCheck.isEmpty())
            settings.seed(kSettings, QStringLiteral("AutoCheckVersion"), autoCheck);

        ProgramSwitches switches { 2, true, true };
        // ShowMenu is never seeded, so each row finds it absent: it is written as "1" and reported
        // as true.
        const ProgramSettingsRead found = LoadProgramSettings(settings.store(), switches);
        QCOMPARE(switches.showDefinitionOnOpen, definitionAfter);
        QCOMPARE(switches.graphQuality, qualityAfter);
        QCOMPARE(switches.autoCheckVersion, autoCheckAfter);
        // value_or(0) turns "no quality read" into 0, which the data rows use for a rejected
        // quality.
        QCOMPARE(found.graphQuality.value_or(0), qualityFound);
        QCOMPARE(tristate(found.autoCheckVersion), autoCheckFound);
        QCOMPARE(tristate(found.showMenu), 1);

        const QMap<QString, QString> stored = settings.contents();
        QCOMPARE(stored.value(QStringLiteral("Settings/AutoCheckVersion")), storedAutoCheckAfter);
        QCOMPARE(stored.value(QStringLiteral("Settings/ShowMenu")), QStringLiteral("1"));
        // Reading never writes the quality or the definition switch.
        QCOMPARE(stored.contains(QStringLiteral("Colors/GraphQuality")), !quality.isEmpty());
        QCOMPARE(stored.contains(QStringLiteral("Colors/Splash")), !splash.isEmpty());
    }
};

PLOTVIK_GUILESS_TEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
