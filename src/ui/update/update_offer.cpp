/*
 * Builds the Yes/No question that offers a newer version and, on Yes, opens the announced
 * addresses in a browser, returning those passed over for the log. offerDownload shows
 * updateOfferMessage through the MessageService and opens addresses only through the given
 * BrowserOpener.
 */
#include "ui/update/update_offer.h"

#include "ui/message_service.h"
#include "ui/update/update_address.h"
#include "ui/update/update_texts.h"

#include <QDesktopServices>

#include <string>

namespace plotvik {

bool openInSystemBrowser(const QUrl& address) { return QDesktopServices::openUrl(address); }

Message updateOfferMessage()
{
    Message message;
    message.text = update_texts::text(update_texts::kOfferOutdated).toStdString() + std::string(kLineBreak)
        + update_texts::text(update_texts::kOfferQuestion).toStdString();
    message.icon = MessageIcon::Information;
    message.buttons = MessageButtons::YesNo;
    return message;
}

QStringList offerDownload(const UpdateInfo& info, MessageService& messages, QWidget* parent, const BrowserOpener& open)
{
    if (messages.show(updateOfferMessage(), parent) != MessageService::Answer::Yes)
        return {};
    QStringList ignored;
    QList<QUrl> opened;
    for (const std::string& text : { info.firstAddress, info.secondAddress }) {
        if (text.empty())
            continue;
        const QString address = QString::fromStdString(text);
        // StrictMode parsing leaves malformed text invalid instead of repairing it.
        const QUrl url(address, QUrl::StrictMode);
        if (!isWebAddress(url)) {
            ignored.append(address);
            continue;
        }
        // Compared after parsing, so two texts naming the same URL open one window.
        if (opened.contains(url))
            continue;
        opened.append(url);
        // The opener's result is discarded.
        open(url);
    }
    return ignored;
}

} // namespace plotvik
