#pragma once

#include <QSettings>
#include <QString>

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
    /// Stores `value` at once (settings are written when they change, never at exit), or with the
    /// batch it belongs to.
    virtual void setValue(const QString& section, const QString& key, const QString& value) = 0;

    /// Starts a batch: the values set until the matching commit() reach the disk together, in one
    /// write of the file, while reads see them at once. Batches nest; the outermost commit() writes.
    virtual void beginBatch() = 0;
    /// Ends the batch beginBatch() started.
    virtual void commit() = 0;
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

/// The store on QSettings: the user's own one (organisation and application "Plotvik", in the platform's
/// native place), or an INI file of the caller's choice (tests, a portable installation).
class QtSettingsStore : public SettingsStore {
public:
    /// The user's store.
    QtSettingsStore();
    /// A store in the INI file `iniFile`; the file is created with the first write.
    explicit QtSettingsStore(const QString& iniFile);

    QString value(const QString& section, const QString& key) const override;
    void setValue(const QString& section, const QString& key, const QString& value) override;
    void beginBatch() override;
    void commit() override;

private:
    QSettings m_settings;
    int m_batchDepth = 0;
    bool m_batchWritten = false;
};

} // namespace plotvik
