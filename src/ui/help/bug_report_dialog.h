#pragma once

#include "ui/help/contact_links.h"

#include <QDialog>

class QLabel;
class QWidget;

namespace plotvik {

class MessageService;

/// The small picture, "Plotvik" and the line under it: the top of the error report and the About box.
QWidget* makeHeaderStrip(QWidget* parent);

/// A dialog of fixed size without minimise and maximise buttons that stays out of the task bar.
void makeFixedToolDialog(QDialog& dialog);

/// Centres `dialog` on `owner` (when there is one).
void centreOn(QWidget& dialog, const QWidget* owner);

/// The error report `frmReportbug`: where to send a report, with the support mail address (a new message
/// with the subject "Plotvik - Nahlasit chybu") and the maker's web page.
class BugReportDialog : public QDialog {
    Q_OBJECT

public:
    BugReportDialog(MessageService& messages, QWidget* parent = nullptr,
        const ContactAddresses& addresses = ContactAddresses::ofBuild());

    QLabel* mailLabel() const { return m_mail; }
    QLabel* webLabel() const { return m_web; }

private:
    MessageService& m_messages;
    QLabel* m_mail = nullptr;
    QLabel* m_web = nullptr;
};

} // namespace plotvik
