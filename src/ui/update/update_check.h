#pragma once

#include "ui/update/update_setup.h"

#include <QObject>
#include <QPointer>

class QByteArray;
class QWidget;

namespace plotvik {

class MessageService;
class UpdateDialog;
class UpdateFetcher;

/// The program's two update checks: the silent one after start-up and the dialog "Kontrola nové verze".
/// Owned by the main window, which is the owner of the dialog and of the offer.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    UpdateCheck(UpdateCheckSetup setup, MessageService& messages, QWidget* owner);

    /// The silent check: fetches the information file in the background and offers a newer version; on
    /// any failure, and when there is no address, it shows nothing.
    void CheckForUpdate();
    bool silentCheckRunning() const;

    /// Shows the dialog modally and starts its check; a silent check in progress is abandoned, so the user
    /// is not asked twice. The dialog goes when it closes.
    UpdateDialog* showDialog();

signals:
    /// The silent check has ended, whatever its result (not when it was abandoned).
    void silentCheckFinished();

private:
    void onSilentFetched(const QByteArray& body);

    UpdateCheckSetup m_setup;
    MessageService& m_messages;
    QWidget* m_owner;
    UpdateFetcher* m_silentFetcher = nullptr;
};

} // namespace plotvik
