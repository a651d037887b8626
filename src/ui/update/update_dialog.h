#pragma once

#include "ui/update/update_setup.h"

#include <QDialog>
#include <QStringList>

class QByteArray;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotvik {

class MessageService;
class UpdateFetcher;

/// The dialog "Kontrola nové verze" (`frmCheckUpdate`): a time-stamped log of one check, the newest and
/// the running version, and "&Zpět", which also answers Enter and Esc and abandons a fetch in progress.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    UpdateDialog(UpdateCheckSetup setup, MessageService& messages, QWidget* owner = nullptr);

    /// Runs the logged check: fetches the information file in the background and logs each step; when
    /// the file announces a newer version, offers it. The log keeps the lines of earlier checks.
    void ConnectForNews();
    /// True while the information file is being fetched.
    bool checking() const;
    /// The log's lines, oldest first, each "hh:mm:ss" and its text.
    QStringList logLines() const;

signals:
    /// The check has ended, whatever its result (not when it was abandoned).
    void checkFinished();

public slots:
    void done(int result) override;

private:
    void log(const QString& text);
    void onFetched(const QByteArray& body);
    void finishFailed();

    UpdateCheckSetup m_setup;
    MessageService& m_messages;
    UpdateFetcher* m_fetcher = nullptr;
    QListWidget* m_log = nullptr;
    QLineEdit* m_latest = nullptr;
    QLineEdit* m_actual = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace plotvik
