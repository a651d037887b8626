/*
 * Builds the error-report dialog and the pieces it shares with the About box: a header strip with
 * the program picture and two titles, a fixed-size dialog style, and centring on an owner window.
 * The dialog's constructor lays out the text, the two contact labels, the version line and an OK
 * button. It applies the fixed style and the centring last, once the content sets its size. Clicks
 * on the contact labels come back as link activations and go to the mail program or, with failure
 * reporting, to the web browser.
 */
#include "ui/help/bug_report_dialog.h"

#include "ui/help/contact_links.h"
#include "ui/help/help_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotvik {

namespace {

    QLabel* boldCaption(const QString& text, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    }

} // namespace

// The strip paints its own background in the palette's base colour. The titles' layout gets
// stretch 1, so the picture keeps its natural width on the left while the titles take the rest.
QWidget* makeHeaderStrip(QWidget* parent)
{
    auto* strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("headerStrip"));
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setAutoFillBackground(true);
    strip->setBackgroundRole(QPalette::Base);
    auto* layout = new QHBoxLayout(strip);
    auto* picture = new QLabel(strip);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/plotvik.svg")).pixmap(32, 32));
    layout->addWidget(picture);
    auto* titles = new QVBoxLayout;
    auto* title = boldCaption(HelpTexts::headerTitle(), strip);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(9);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(HelpTexts::headerSubtitle(), strip);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSizeF(6.75);
    subtitle->setFont(subtitleFont);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    layout->addLayout(titles, 1);
    return strip;
}

void makeFixedToolDialog(QDialog& dialog)
{
    // A dialog window has no task-bar entry of its own; these flags drop the minimise, maximise and
    // context-help buttons, and the fixed size constraint keeps it from being resized.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Needs the dialog's layout to exist already, so it is called after the content is built;
    // SetFixedSize then holds the dialog at its layout's size hint.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void centreOn(QWidget& dialog, const QWidget* owner)
{
    if (!owner)
        return;
    // Resizing first makes width and height final: an owner frame centred at (500, 400) and a
    // dialog of 360 by 240 put the dialog's corner at (320, 280).
    dialog.adjustSize();
    const QRect frame = owner->frameGeometry();
    dialog.move(frame.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

BugReportDialog::BugReportDialog(MessageService& messages, QWidget* parent, const ContactAddresses& addresses)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmReportbug"));
    setWindowTitle(HelpTexts::bugReportTitle());
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makeHeaderStrip(panel));

    auto* text = new QLabel(HelpTexts::bugReportText(), panel);
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // The fixed width with word wrap decides how wide the whole fixed-size dialog becomes.
    text->setFixedWidth(340);
    layout->addWidget(text);

    const QString& mail = addresses.supportMail;
    const QString& web = addresses.web;
    auto* contacts = new QFormLayout;
    // Without a mail address the URL stays empty, so contactLabel shows plain text. The web
    // address gets the same through makerPageUrl, which returns an empty URL for an empty address.
    m_mail = contactLabel(
        mail, mail.isEmpty() ? QUrl() : mailUrl(mail, HelpTexts::bugReportSubject()), QColor(Qt::blue), panel);
    m_mail->setObjectName(QStringLiteral("lblMail"));
    m_web = contactLabel(web, makerPageUrl(web), QColor(Qt::red), panel);
    m_web->setObjectName(QStringLiteral("lblWeb"));
    // The labels do not open links themselves. The mail lambda ignores a failure, while the web
    // one reports it over this dialog through the message service.
    connect(m_mail, &QLabel::linkActivated, this, [](const QString& link) { openMail(QUrl(link)); });
    connect(m_web, &QLabel::linkActivated, this,
        [this](const QString& link) { openWebPage(QUrl(link), m_messages, this); });
    contacts->addRow(boldCaption(HelpTexts::mailCaption(), panel), m_mail);
    contacts->addRow(boldCaption(HelpTexts::webCaption(), panel), m_web);
    layout->addLayout(contacts);

    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* version = new QLabel(HelpTexts::versionLabel(), panel);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);

    auto* ok = new QPushButton(HelpTexts::bugReportOk(), panel);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Esc closes through QDialog::reject, as a cancel button would.
    makeFixedToolDialog(*this);
    centreOn(*this, parent);
}

} // namespace plotvik
