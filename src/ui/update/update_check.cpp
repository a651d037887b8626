#include "ui/update/update_check.h"

#include "ui/update/update_address.h"
#include "ui/update/update_dialog.h"
#include "ui/update/update_fetcher.h"

#include <QWidget>

#include <string_view>
#include <utility>

namespace plotvik {

UpdateCheck::UpdateCheck(UpdateCheckSetup setup, MessageService& messages, QWidget* owner)
    : QObject(owner)
    , m_setup(std::move(setup))
    , m_messages(messages)
    , m_owner(owner)
    , m_silentFetcher(new UpdateFetcher(m_setup.timeout, this))
{
    connect(m_silentFetcher, &UpdateFetcher::fetched, this, &UpdateCheck::onSilentFetched);
    connect(m_silentFetcher, &UpdateFetcher::failed, this, &UpdateCheck::silentCheckFinished);
}

void UpdateCheck::CheckForUpdate()
{
    const QUrl address = m_setup.address ? m_setup.address() : QUrl();
    if (!m_silentFetcher->start(address))
        emit silentCheckFinished();
}

bool UpdateCheck::silentCheckRunning() const { return m_silentFetcher->isRunning(); }

UpdateDialog* UpdateCheck::showDialog()
{
    m_silentFetcher->abort();
    auto* dialog = new UpdateDialog(m_setup, m_messages, m_owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal without a loop of its own: the fetch and the rest of the program keep running under it.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->ConnectForNews();
    return dialog;
}

void UpdateCheck::onSilentFetched(const QByteArray& body)
{
    const std::optional<UpdateInfo> info
        = parseUpdateInfo(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    // Addresses that are not web addresses are simply not opened: the silent check has no log to name them.
    if (info && compareVersions(info->latest, m_setup.running) == VersionStanding::Newer)
        offerDownload(*info, m_messages, m_owner, m_setup.openBrowser);
    emit silentCheckFinished();
}

} // namespace plotvik
