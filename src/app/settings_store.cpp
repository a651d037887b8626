#include "app/settings_store.h"

#include <QLatin1Char>
#include <QLatin1StringView>
#include <QVariant>

namespace plotvik {

namespace {

    constexpr QLatin1StringView kOrganisation("Plotvik");
    constexpr QLatin1StringView kApplication("Plotvik");

    QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication)
{
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
{
}

QString QtSettingsStore::value(const QString& section, const QString& key) const
{
    // A value that is not a plain string (say, a list a hand-edited file made of "1, 2") reads as "",
    // like an absent key: every reader treats it as not set.
    return m_settings.value(path(section, key)).toString();
}

bool QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    m_settings.setValue(path(section, key), value);
    if (m_batchDepth > 0) {
        m_batchWritten = true;
        return true;
    }
    // Written now, not when the event loop gets round to it: a crash must not lose a changed setting.
    // A failed write leaves the value for this run and an error status, which the caller hears of.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

ReportingSettingsStore::ReportingSettingsStore(SettingsStore& inner, std::function<void()> onFirstFailure)
    : m_inner(inner)
    , m_onFirstFailure(std::move(onFirstFailure))
{
}

QString ReportingSettingsStore::value(const QString& section, const QString& key) const
{
    return m_inner.value(section, key);
}

bool ReportingSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    return report(m_inner.setValue(section, key, value));
}

void ReportingSettingsStore::beginBatch() { m_inner.beginBatch(); }

bool ReportingSettingsStore::commit() { return report(m_inner.commit()); }

bool ReportingSettingsStore::report(bool kept)
{
    if (!kept && !m_failed) {
        m_failed = true;
        if (m_onFirstFailure)
            m_onFirstFailure();
    }
    return kept;
}

void QtSettingsStore::beginBatch() { ++m_batchDepth; }

bool QtSettingsStore::commit()
{
    if (m_batchDepth == 0 || --m_batchDepth > 0 || !m_batchWritten)
        return true;
    m_batchWritten = false;
    // Each sync rewrites the whole file and flushes it to the disk twice, so a batch syncs once.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

} // namespace plotvik
