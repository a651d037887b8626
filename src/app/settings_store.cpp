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

void QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    m_settings.setValue(path(section, key), value);
    if (m_batchDepth > 0) {
        m_batchWritten = true;
        return;
    }
    // Written now, not when the event loop gets round to it: a crash must not lose a changed setting.
    // A failed write only leaves an error status, which nobody needs: the value stays for this run.
    m_settings.sync();
}

void QtSettingsStore::beginBatch() { ++m_batchDepth; }

void QtSettingsStore::commit()
{
    if (m_batchDepth == 0 || --m_batchDepth > 0 || !m_batchWritten)
        return;
    m_batchWritten = false;
    // Each sync rewrites the whole file and flushes it to the disk twice, so a batch syncs once.
    m_settings.sync();
}

} // namespace plotvik
