#pragma once

#include <QSettings>
#include <QString>

#include <functional>

namespace plotvik {

/// The per-user settings: string values addressed by section and key. Reading a key that is absent
/// gives "", and the program never deletes a key, so "" and absent mean the same.
///
/// A store that cannot be read reads as empty, and one that cannot be written keeps what was written
/// for the rest of the run: settings never stop the program.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The value of `key` in `section`; "" when absent.
    virtual QString value(const QString& section, const QString& key) const = 0;
    /// Stores `value` at once (settings are written when they change, never at exit), or with the batch it
    /// belongs to. False when it could not be kept beyond this run (a read-only or unwritable store); it still
    /// reads back until then. Inside a batch that is known only at its commit.
    virtual bool setValue(const QString& section, const QString& key, const QString& value) = 0;

    /// Starts a batch: the values set until the matching commit() reach the disk together, in one
    /// write of the file, while reads see them at once. Batches nest; the outermost commit() writes.
    virtual void beginBatch() = 0;
    /// Ends the batch beginBatch() started; false when the outermost commit could not keep its values.
    virtual bool commit() = 0;
};

/// A batch of the store for the life of this object: several keys written together cost one write.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store)
        : m_store(store)
    {
        m_store.beginBatch();
    }
    ~SettingsBatch() { m_store.commit(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& m_store;
};

/// Passes everything to another store and calls `onFirstFailure` the first time a value cannot be kept,
/// so the user hears of an unwritable store once rather than with every change.
class ReportingSettingsStore : public SettingsStore {
public:
    ReportingSettingsStore(SettingsStore& inner, std::function<void()> onFirstFailure);

    QString value(const QString& section, const QString& key) const override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;
    void beginBatch() override;
    bool commit() override;

private:
    /// Passes `kept` through, reporting the first false.
    bool report(bool kept);

    SettingsStore& m_inner;
    std::function<void()> m_onFirstFailure;
    bool m_failed = false;
};

/// The store on QSettings: the user's own one (organisation and application "Plotvik", in the platform's
/// native place), or an INI file of the caller's choice (tests, a portable installation).
class QtSettingsStore : public SettingsStore {
public:
    /// The user's store.
    QtSettingsStore();
    /// A store in the INI file `iniFile`; the file is created with the first write.
    explicit QtSettingsStore(const QString& iniFile);

    QString value(const QString& section, const QString& key) const override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;
    void beginBatch() override;
    bool commit() override;

private:
    QSettings m_settings;
    int m_batchDepth = 0;
    bool m_batchWritten = false;
};

} // namespace plotvik
