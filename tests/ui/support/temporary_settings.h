#pragma once

#include "app/settings_store.h"

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace plotvik::test {

/// A settings store in an INI file of its own temporary folder, so no test touches the user's settings.
class TemporarySettings {
public:
    TemporarySettings()
        : m_path(m_folder.filePath(QStringLiteral("plotvik.ini")))
        , m_store(m_path)
    {
    }

    QtSettingsStore& store() { return m_store; }
    QString path() const { return m_path; }

    /// Everything the file holds, as "Section/Key" -> value, read through a store of its own.
    QMap<QString, QString> contents() const
    {
        QSettings file(m_path, QSettings::IniFormat);
        QMap<QString, QString> all;
        for (const QString& key : file.allKeys())
            all.insert(key, file.value(key).toString());
        return all;
    }

    /// Puts a value into the file as an earlier run of the program would have left it.
    void seed(const QString& section, const QString& key, const QString& value)
    {
        m_store.setValue(section, key, value);
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
    QtSettingsStore m_store;
};

/// Passes everything to another store and records the writes in their order and how often the inner
/// store writes its file: once per write outside a batch, once per outermost batch that wrote.
class RecordingSettings : public SettingsStore {
public:
    explicit RecordingSettings(SettingsStore& inner)
        : m_inner(inner)
    {
    }

    QString value(const QString& section, const QString& key) const override { return m_inner.value(section, key); }
    bool setValue(const QString& section, const QString& key, const QString& value) override
    {
        writes.emplace_back(section + QLatin1Char('/') + key, value);
        const bool kept = m_inner.setValue(section, key, value);
        if (m_batchDepth == 0)
            ++fileWrites;
        else
            m_batchWritten = true;
        return kept;
    }
    void beginBatch() override
    {
        ++m_batchDepth;
        m_inner.beginBatch();
    }
    bool commit() override
    {
        const bool kept = m_inner.commit();
        if (--m_batchDepth == 0 && m_batchWritten) {
            ++fileWrites;
            m_batchWritten = false;
        }
        return kept;
    }

    /// "Section/Key" of every write, in order.
    QStringList writtenKeys() const
    {
        QStringList keys;
        for (const auto& write : writes)
            keys.append(write.first);
        return keys;
    }

    std::vector<std::pair<QString, QString>> writes;
    int fileWrites = 0;

private:
    SettingsStore& m_inner;
    int m_batchDepth = 0;
    bool m_batchWritten = false;
};

} // namespace plotvik::test
