/*
 * Builds the program's about box and a memory status view, held as two pages in one stack. The
 * about page carries the header, a web link, a block of notices, credits, mail links and version
 * that slides in from the left each time the box is shown, a distribution notice and the buttons.
 * The memory page shows a read-only text that a timer refreshes only while that page is open.
 * Hiding the box stops the timer and the slide, puts the block at rest and brings the owner back
 * to the front.
 */
#include "ui/about/about_box.h"

#include "ui/help/bug_report_dialog.h"
#include "ui/help/contact_links.h"
#include "ui/help/help_texts.h"
#include "ui/help/maker_info.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace plotvik {

namespace {

    QByteArray fileText(const QString& path)
    {
        QFile file(path);
        // /proc files report a size of 0, so they are read to their end rather than by size.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Only the point size is changed; the label's other font attributes are kept.
    QLabel* smallLabel(const QString& text, qreal pointSize, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        QFont font = label->font();
        font.setPointSizeF(pointSize);
        label->setFont(font);
        return label;
    }

    QPushButton* defaultButton(const QString& text, const char* name, QWidget* parent)
    {
        auto* button = new QPushButton(text, parent);
        button->setObjectName(QString::fromLatin1(name));
        // Both default flags are set, so Enter presses this button.
        button->setAutoDefault(true);
        button->setDefault(true);
        return button;
    }

    /// Left edge of the sliding block at rest, in pixels from the page's edge.
    constexpr int kBlockLeft = 8;
    /// How long the block takes to slide in: long enough to be seen, short enough not to keep anyone waiting.
    constexpr int kSlideMilliseconds = 450;

} // namespace

MemoryStatus readMemoryStatus()
{
    // A file that cannot be opened yields empty text, which is passed to the parser unchanged.
    const QByteArray meminfo = fileText(QStringLiteral("/proc/meminfo"));
    const QByteArray self = fileText(QStringLiteral("/proc/self/status"));
    return parseMemoryStatus(std::string_view(meminfo.constData(), std::size_t(meminfo.size())),
        std::string_view(self.constData(), std::size_t(self.size())), userAddressSpaceBytes());
}

AboutBox::AboutBox(MessageService& messages, QWidget* parent, const ContactAddresses& addresses)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(HelpTexts::aboutTitle());
    // The owner takes no input while the box is open, yet the box does not hold up the caller.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    // Both pages are built before the timer and the animation: building them sets `m_block` and
    // `m_memoryText`, which those depend on.
    m_aboutPage = buildAboutPage(m_pages, addresses);
    m_memoryPage = buildMemoryPage(m_pages);
    m_pages->addWidget(m_aboutPage);
    m_pages->addWidget(m_memoryPage);
    layout->addWidget(m_pages);

    // The timer is only started by `showMemoryPage`; it ticks every `kMemoryInterval` while the
    // memory page is open.
    m_memoryTimer = new QTimer(this);
    m_memoryTimer->setObjectName(QStringLiteral("tmrMemory"));
    m_memoryTimer->setInterval(kMemoryInterval);
    connect(m_memoryTimer, &QTimer::timeout, this, &AboutBox::refreshMemory);

    // The animation needs `m_block`, so it can only be created once `buildAboutPage` has run.
    m_slide = new QPropertyAnimation(m_block, "pos", this);
    m_slide->setDuration(kSlideMilliseconds);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    makeFixedToolDialog(*this);
    centreOn(*this, parent);
}

QWidget* AboutBox::buildAboutPage(QWidget* parent, const ContactAddresses& addresses)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("aboutPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(makeHeaderStrip(page));

    const QString& web = addresses.web;
    QLabel* webLabel = contactLabel(web, makerPageUrl(web), QColor(Qt::red), page);
    webLabel->setObjectName(QStringLiteral("lblWeb"));
    webLabel->setAlignment(Qt::AlignCenter);
    // The link is opened with the box as parent, and through the message service.
    connect(webLabel, &QLabel::linkActivated, this,
        [this](const QString& link) { openWebPage(QUrl(link), m_messages, this); });

    // The block that slides in has no layout of its own place: the animation moves it inside its host.
    auto* host = new QWidget(page);
    host->setObjectName(QStringLiteral("slideHost"));
    m_block = buildSlidingBlock(host, addresses);
    m_block->adjustSize();
    // The host is wider than the block by `kBlockLeft` on each side: a block 300 pixels wide gets
    // a host 316 wide.
    host->setFixedSize(m_block->width() + 2 * kBlockLeft, m_block->height());
    m_slideTarget = QPoint(kBlockLeft, 0);
    m_block->move(m_slideTarget);
    layout->addWidget(host);
    // The web label is inserted at index 1, right after the header strip and before the sliding
    // host, although it is created first.
    layout->insertWidget(1, webLabel);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* warning = new QHBoxLayout;
    QLabel* warningLabel = smallLabel(HelpTexts::warningLabel(), 6.75, page);
    warningLabel->setStyleSheet(QStringLiteral("color: red"));
    warningLabel->setAlignment(Qt::AlignTop);
    QLabel* notice = smallLabel(settingText(maker::kDistributionNotice), 6.75, page);
    notice->setObjectName(QStringLiteral("lblDisclaimer"));
    notice->setWordWrap(true);
    notice->setTextFormat(Qt::PlainText);
    warning->addWidget(warningLabel);
    warning->addWidget(notice, 1);
    layout->addLayout(warning);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = defaultButton(HelpTexts::aboutOk(), "cmdOK", page);
    auto* memory = new QPushButton(HelpTexts::memoryStatusButton(), page);
    memory->setObjectName(QStringLiteral("cmdSysInfo"));
    // With auto-default off, Enter keeps going to OK rather than to this button.
    memory->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(memory, &QPushButton::clicked, this, &AboutBox::showMemoryPage);
    buttons->addWidget(ok);
    buttons->addWidget(memory);
    layout->addLayout(buttons);
    return page;
}

QWidget* AboutBox::buildSlidingBlock(QWidget* host, const ContactAddresses& addresses)
{
    auto* block = new QWidget(host);
    block->setObjectName(QStringLiteral("slidingBlock"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* notice = smallLabel(settingText(maker::kNotice), 8.25, block);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setTextFormat(Qt::PlainText);
    QLabel* credits = smallLabel(settingText(maker::kCredits), 8.25, block);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setTextFormat(Qt::PlainText);
    layout->addWidget(notice);
    layout->addWidget(credits);
    int index = 1;
    for (const QString& mail : { addresses.developerMail1, addresses.developerMail2 }) {
        // An empty address gets an empty URL rather than a mail link.
        QLabel* label = contactLabel(mail, mail.isEmpty() ? QUrl() : mailUrl(mail), QColor(Qt::blue), block);
        // The labels are named lblMail1 and lblMail2 in the order of the two addresses.
        label->setObjectName(QStringLiteral("lblMail%1").arg(index++));
        connect(label, &QLabel::linkActivated, this, [](const QString& link) { openMail(QUrl(link)); });
        layout->addWidget(label);
    }
    auto* version = new QLabel(HelpTexts::versionLabel(), block);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);
    return block;
}

QWidget* AboutBox::buildMemoryPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("memoryPage"));
    auto* layout = new QVBoxLayout(page);
    m_memoryText = new QPlainTextEdit(page);
    m_memoryText->setObjectName(QStringLiteral("txtMemory"));
    m_memoryText->setReadOnly(true);
    m_memoryText->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.25);
    m_memoryText->setFont(fixed);
    layout->addWidget(m_memoryText, 1);
    QPushButton* ok = defaultButton(HelpTexts::aboutOk(), "cmdMemoryOK", page);
    connect(ok, &QPushButton::clicked, this, &AboutBox::hideMemoryPage);
    layout->addWidget(ok, 0, Qt::AlignRight);
    return page;
}

void AboutBox::showMemoryPage()
{
    m_pages->setCurrentWidget(m_memoryPage);
    // Refreshing at once fills the page straight away instead of after the first full interval.
    refreshMemory();
    m_memoryTimer->start();
}

void AboutBox::hideMemoryPage()
{
    m_memoryTimer->stop();
    m_pages->setCurrentWidget(m_aboutPage);
}

bool AboutBox::memoryPageShown() const { return m_pages->currentWidget() == m_memoryPage; }

void AboutBox::refreshMemory()
{
    // The text keeps the CR LF line ends; the view shows each as one line break.
    const std::string text = memoryStatusText(m_memorySource());
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The text is set only when it differs, so unchanged readings do not reset the view's scroll
    // position or selection; the last character is dropped before comparing and before showing.
    if (m_memoryText->toPlainText() != shown.chopped(1))
        m_memoryText->setPlainText(shown.chopped(1));
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show that comes while the block is still sliding leaves the running slide alone.
    if (m_slide->state() == QAbstractAnimation::Running)
        return;
    // The block starts one host width to the left of its rest place: with a 316-pixel host it
    // starts at x = −308, its right edge at −8, fully outside the host, and slides to x = 8.
    m_slide->setStartValue(QPoint(kBlockLeft - m_block->parentWidget()->width(), m_slideTarget.y()));
    m_slide->setEndValue(m_slideTarget);
    m_slide->start();
    // A memory page left open when the box was hidden reads again from now on.
    if (memoryPageShown())
        showMemoryPage();
}

void AboutBox::hideEvent(QHideEvent* event)
{
    m_memoryTimer->stop();
    m_slide->stop();
    // A box hidden mid-slide leaves the block at its rest place rather than part way.
    m_block->move(m_slideTarget);
    // The owner, when there is one, is raised and activated again so that it has the focus once
    // the box has closed.
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
    QDialog::hideEvent(event);
}

} // namespace plotvik
