#pragma once

#include "model/message.h"
#include "model/update_info.h"

#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace plotvik {

class MessageService;

/// Opens an address in a new browser window; false when that failed.
using BrowserOpener = std::function<bool(const QUrl&)>;

/// The desktop's browser (`QDesktopServices::openUrl`).
bool openInSystemBrowser(const QUrl& address);

/// The question "Vaše verze je zastaralá …" with Yes and No.
Message updateOfferMessage();

/// Asks whether to download the version `info` announces; on Yes opens its first address and then its
/// second, each once even when both are the same, in the browser. Failures to open are ignored.
/// Returns the addresses that were passed over because they are not http or https, for the log.
QStringList offerDownload(const UpdateInfo& info, MessageService& messages, QWidget* parent, const BrowserOpener& open);

} // namespace plotvik
