#include "ui/update/update_dialog.h"

#include "ui/update/update_address.h"
#include "ui/update/update_fetcher.h"
#include "ui/update/update_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace plotvik {

namespace {

    /// Room for a dozen log lines of some fifty characters.
    constexpr QSize kLogSize { 340, 150 };

    QString fromStd(const std::string& text) { return QString::fromStdString(text); }

    /// A read-only box on the grey of the dialog, so it does not look like one to type into.
    QLineEdit* greyBox(const char* name, QWidget* parent)
    {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        box->setPalette(palette);
        return box;
    }

} // namespace

UpdateDialog::UpdateDialog(UpdateCheckSetup setup, MessageService& messages, QWidget* owner)
    : QDialog(owner)
    , m_setup(std::move(setup))
    , m_messages(messages)
    , m_fetcher(new UpdateFetcher(m_setup.timeout, this))
{
    using update_texts::text;
    setObjectName(QStringLiteral("frmCheckUpdate"));
    setWindowTitle(text(update_texts::kDialogTitle));
    // A fixed size leaves nothing to minimise or maximise: the title bar carries only the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);

    m_log = new QListWidget(this);
    m_log->setObjectName(QStringLiteral("lstLog"));
    m_log->setMinimumSize(kLogSize);
    m_log->setFocusPolicy(Qt::NoFocus);
    m_latest = greyBox("txtLatest", this);
    m_latest->setText(text(update_texts::kUnknownVersion));
    m_actual = greyBox("txtActual", this);
    m_back = new QPushButton(text(update_texts::kBackButton), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_back->setDefault(true);
    m_back->setAutoDefault(true);
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);

    auto* versions = new QGridLayout;
    versions->addWidget(new QLabel(text(update_texts::kLatestLabel), this), 0, 0);
    versions->addWidget(m_latest, 0, 1);
    versions->addWidget(new QLabel(text(update_texts::kActualLabel), this), 1, 0);
    versions->addWidget(m_actual, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_log);
    layout->addLayout(versions);
    layout->addLayout(buttons);
    // A fixed size, as the log scrolls rather than the dialog growing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_fetcher, &UpdateFetcher::fetched, this, &UpdateDialog::onFetched);
    connect(m_fetcher, &UpdateFetcher::failed, this, &UpdateDialog::finishFailed);
}

void UpdateDialog::ConnectForNews()
{
    m_fetcher->abort();
    m_latest->setText(update_texts::text(update_texts::kUnknownVersion));
    m_actual->setText(fromStd(displayVersionText(m_setup.running)));
    const QUrl address = m_setup.address ? m_setup.address() : QUrl();
    // Without an address there is nobody to connect to: saying so at once beats pretending to try.
    if (!isWebAddress(address)) {
        finishFailed();
        return;
    }
    log(update_texts::text(update_texts::kLogConnecting));
    m_fetcher->start(address);
}

bool UpdateDialog::checking() const { return m_fetcher->isRunning(); }

QStringList UpdateDialog::logLines() const
{
    QStringList lines;
    for (int row = 0; row < m_log->count(); ++row)
        lines.append(m_log->item(row)->text());
    return lines;
}

void UpdateDialog::done(int result)
{
    m_fetcher->abort();
    QDialog::done(result);
}

void UpdateDialog::log(const QString& text)
{
    m_log->addItem(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + text);
    m_log->scrollToBottom();
}

void UpdateDialog::onFetched(const QByteArray& body)
{
    using update_texts::text;
    log(text(update_texts::kLogConnected));
    const std::optional<UpdateInfo> info
        = parseUpdateInfo(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (info)
        m_latest->setText(fromStd(displayVersionText(info->latest)));
    log(text(update_texts::kLogFinished));
    if (!info) {
        finishFailed();
        return;
    }
    // An older version is no reason to download: the running one is as good as current.
    if (compareVersions(info->latest, m_setup.running) != VersionStanding::Newer) {
        log(text(update_texts::kLogUpToDate));
    } else {
        log(text(update_texts::kLogUpdateNeeded));
        for (const QString& ignored : offerDownload(*info, m_messages, this, m_setup.openBrowser))
            log(text(update_texts::kLogAddressIgnored) + ignored);
    }
    emit checkFinished();
}

void UpdateDialog::finishFailed()
{
    log(update_texts::text(update_texts::kLogFailed));
    emit checkFinished();
}

} // namespace plotvik
