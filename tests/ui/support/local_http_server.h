#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace plotvik::test {

/// A web server on 127.0.0.1 for one test: answers every GET with its body, or (silent) reads the
/// request and never answers, like a proxy that swallows it. Counts requests and the connections the
/// client closed.
class LocalHttpServer : public QObject {
public:
    enum class Mode { Answer, Silent };

    explicit LocalHttpServer(QByteArray body = {}, Mode mode = Mode::Answer)
        : m_body(std::move(body))
        , m_mode(mode)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    /// The status line's code and text, "200 OK" unless set.
    void setStatus(QByteArray status) { m_status = std::move(status); }
    /// Leaves out Content-Length: the body then runs until the connection closes.
    void setLengthAnnounced(bool announced) { m_lengthAnnounced = announced; }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/download/latest.txt").arg(m_server.serverPort()));
    }
    int requests() const { return m_requests; }
    int closedByClient() const { return m_closedByClient; }

    /// An address on 127.0.0.1 where nobody listens: a port just let go of.
    static QUrl refusedUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1/download/latest.txt").arg(port));
    }

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        auto* request = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, this, [request] { delete request; });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_mode == Mode::Silent)
                ++m_closedByClient;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            request->clear();
            ++m_requests;
            if (m_mode == Mode::Silent)
                return;
            QByteArray head = "HTTP/1.1 " + m_status + "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
            if (m_lengthAnnounced)
                head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
            socket->write(head + "\r\n" + m_body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_body;
    Mode m_mode;
    QByteArray m_status = "200 OK";
    bool m_lengthAnnounced = true;
    int m_requests = 0;
    int m_closedByClient = 0;
};

} // namespace plotvik::test
