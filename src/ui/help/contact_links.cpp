/*
 * Turns the build's contact addresses into mailto and web-page URLs and into clickable labels. It
 * opens those URLs through the desktop services and reports a browser failure as a message.
 */
#include "ui/help/contact_links.h"

#include "ui/help/help_texts.h"
#include "ui/help/maker_info.h"
#include "ui/message_service.h"

#include <QColor>
#include <QDesktopServices>
#include <QLabel>
#include <QUrlQuery>

namespace plotvik {

ContactAddresses ContactAddresses::ofBuild()
{
    // The values go in the field order of ContactAddresses: web, support mail, then the two
    // developer mails.
    return { settingText(maker::kWebAddress), settingText(maker::kSupportMail), settingText(maker::kDeveloperMail1),
        settingText(maker::kDeveloperMail2) };
}

QUrl mailUrl(const QString& address, const QString& subject)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The address goes in as the path. With an empty subject no query is added, so the URL is just
    // mailto and the address.
    url.setPath(address);
    if (!subject.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), subject);
        url.setQuery(query);
    }
    return url;
}

QUrl makerPageUrl(const QString& webAddress)
{
    if (webAddress.isEmpty())
        return {};
    QString address = webAddress;
    // Every trailing slash is removed so that exactly one slash separates the address from the
    // page; an address ending in two slashes loses both.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return QUrl(address + QStringLiteral("/contents/main.html"));
}

QLabel* contactLabel(const QString& text, const QUrl& target, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // An invalid or empty target gives plain text, with the no-address text in place of an empty
    // one.
    if (!target.isValid() || target.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text.isEmpty() ? HelpTexts::noAddress() : text);
        return label;
    }
    // A rich-text anchor gives the underline, the colour and the hand pointer; the click is ours, so a
    // failing browser can be reported.
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                       .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), colour.name(), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(false);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void openWebPage(const QUrl& url, MessageService& messages, QWidget* parent, const UrlOpener& open)
{
    // A given opener is used in place of the desktop services; a false result from either shows
    // the exclamation message.
    if (open ? open(url) : QDesktopServices::openUrl(url))
        return;
    messages.show(Message { .text = HelpTexts::pageCannotOpen().toStdString(),
                      .title = HelpTexts::browserFailed().toStdString(),
                      .icon = MessageIcon::Exclamation },
        parent);
}

void openMail(const QUrl& url) { QDesktopServices::openUrl(url); }

} // namespace plotvik
