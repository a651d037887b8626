#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <string_view>

class QColor;
class QLabel;
class QWidget;

namespace plotvik {

class MessageService;

/// The maker's addresses; empty where there is none.
struct ContactAddresses {
    QString web;
    QString supportMail;
    QString developerMail1;
    QString developerMail2;

    /// The addresses this program was built with.
    static ContactAddresses ofBuild();
};

/// "mailto:" and `address`, with `subject` when one is given.
QUrl mailUrl(const QString& address, const QString& subject = {});

/// The page the error report and the About box open: the maker's web address and "/contents/main.html".
QUrl makerPageUrl(const QString& webAddress);

/// A label that shows `text` underlined in `colour` with a hand pointer when `target` is valid and opens
/// it on a click through `open`; without a target it is plain text that does nothing.
QLabel* contactLabel(const QString& text, const QUrl& target, const QColor& colour, QWidget* parent);

/// How an address is handed to the system; false when nothing could open it.
using UrlOpener = std::function<bool(const QUrl&)>;

/// Opens `url` in the web browser through `open`; when it fails, says so through `messages` over `parent`.
void openWebPage(const QUrl& url, MessageService& messages, QWidget* parent, const UrlOpener& open = {});

/// Asks the mail program for a new message to `url` ("mailto:"); a mail program that fails is not reported.
void openMail(const QUrl& url);

/// A setting of the build as text.
inline QString settingText(std::string_view value) { return QString::fromUtf8(value.data(), qsizetype(value.size())); }

} // namespace plotvik
