#include "ui/update/update_fetcher.h"

#include "model/update_info.h"
#include "model/version.h"
#include "ui/update/update_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <string_view>

namespace plotvik {

namespace {

    bool tooBig(qint64 bytes) { return bytes > static_cast<qint64>(kMaxUpdateInfoBytes); }

} // namespace

UpdateFetcher::UpdateFetcher(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, &UpdateFetcher::fail);
}

UpdateFetcher::~UpdateFetcher() { release(); }

bool UpdateFetcher::start(const QUrl& address)
{
    release();
    if (!isWebAddress(address))
        return false;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader,
        QByteArray("Plotvik/") + QByteArray(kVersionText.data(), static_cast<qsizetype>(kVersionText.size())));
    // A mirror may move the file; a redirect from https down to http is refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Made on the first fetch: a start that checks nothing loads nothing of the network.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateFetcher::onFinished);
    // A body bigger than any information file is cut off as soon as it shows, not read to its end.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (tooBig(received) || tooBig(total))
            fail();
    });
    m_timeout.start();
    return true;
}

void UpdateFetcher::abort() { release(); }

void UpdateFetcher::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        fail();
        return;
    }
    const QByteArray body = reply->readAll();
    release();
    if (tooBig(body.size())
        || !isPlainText(std::string_view(body.constData(), static_cast<std::size_t>(body.size())))) {
        emit failed();
        return;
    }
    emit fetched(body);
}

void UpdateFetcher::fail()
{
    release();
    emit failed();
}

void UpdateFetcher::release()
{
    m_timeout.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    // Aborting makes the reply report that it finished; nobody listens any more.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

} // namespace plotvik
