#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace plotvik {

/// How long fetching the information file may take before it counts as failed. A school's proxy that
/// swallows the request must not keep the user waiting longer than that.
inline constexpr std::chrono::milliseconds kUpdateFetchTimeout { 10'000 };

/// Fetches the update information file in the background: the program keeps answering meanwhile.
/// A fetch ends in exactly one of `fetched` and `failed`, unless it is aborted (then in neither).
class UpdateFetcher : public QObject {
    Q_OBJECT

public:
    explicit UpdateFetcher(std::chrono::milliseconds timeout = kUpdateFetchTimeout, QObject* parent = nullptr);
    ~UpdateFetcher() override;

    /// Starts fetching `address`, abandoning a fetch in progress. False, and nothing started, for an
    /// address that is not http or https.
    bool start(const QUrl& address);
    /// Abandons the fetch in progress; no signal follows.
    void abort();
    bool isRunning() const { return !m_reply.isNull(); }

signals:
    /// The whole body arrived: at most the size of an information file, and text.
    void fetched(const QByteArray& body);
    /// No connection, an HTTP error, the time ran out, or a body too big or not text.
    void failed();

private:
    void onFinished();
    void fail();
    /// Lets go of the reply without letting it report.
    void release();

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
};

} // namespace plotvik
