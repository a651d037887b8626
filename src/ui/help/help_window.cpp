/*
 * Shows the help: a side panel with the contents list and a search tab, a text browser for the
 * pages, and back, forward and contents buttons. Every page change goes through openPage, which
 * skips a URL already shown. The browser's source change then marks the matching contents entry,
 * and its history signals enable the back and forward buttons. Search results and contents entries
 * carry their page URL in the item data and open the same way. Links outside the help's resources
 * go to the system's browser.
 */
#include "ui/help/help_window.h"

#include "ui/help/help_texts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace plotvik {

namespace {

    constexpr int kUrlRole = Qt::UserRole;

    QToolButton* toolButton(QStyle::StandardPixmap icon, const QString& text, const char* name, QWidget* parent)
    {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        // The icon comes from the parent's style, so parent must not be null.
        button->setIcon(parent->style()->standardIcon(icon));
        button->setText(text);
        button->setToolTip(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    }

    void fillList(QListWidget& list, const QList<HelpPage>& pages)
    {
        // The old items are removed first, so the list shows only the pages passed in. Each URL is
        // kept under kUrlRole for opening and for matching in followContents.
        list.clear();
        for (const HelpPage& page : pages) {
            auto* item = new QListWidgetItem(page.title, &list);
            item->setData(kUrlRole, page.url);
        }
    }

    /// The page's address without its anchor, as the contents list holds it.
    QUrl pageOf(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(HelpTexts::helpTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/plotvik.svg")));
    // Open help must not keep the program running once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(980, 700);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_back = toolButton(QStyle::SP_ArrowBack, HelpTexts::back(), "cmdBack", this);
    m_forward = toolButton(QStyle::SP_ArrowForward, HelpTexts::forward(), "cmdForward", this);
    QToolButton* home = toolButton(QStyle::SP_DirHomeIcon, HelpTexts::home(), "cmdContents", this);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(home);
    bar->addStretch(1);
    layout->addLayout(bar);

    auto* splitter = new QSplitter(this);
    m_side = new QTabWidget(splitter);
    m_side->setObjectName(QStringLiteral("tabsHelpSide"));
    m_contentsList = new QListWidget(m_side);
    m_contentsList->setObjectName(QStringLiteral("lstContents"));
    fillList(*m_contentsList, m_catalog.contents());
    m_side->addTab(m_contentsList, HelpTexts::contentsTab());
    m_side->addTab(buildSearchTab(), HelpTexts::searchTab());

    m_browser = new QTextBrowser(splitter);
    m_browser->setObjectName(QStringLiteral("txtHelpPage"));
    // Pages of the help open here; an address outside it goes to the web browser.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("qrc"))
            openPage(url);
        else
            QDesktopServices::openUrl(url);
    });
    splitter->addWidget(m_side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 260, 720 });
    layout->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { openPage(HelpCatalog::contentsUrl()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followContents);
    // Both buttons stay off until the browser reports history in that direction.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    const auto openItem = [this](QListWidgetItem* item) {
        if (item)
            openPage(item->data(kUrlRole).toUrl());
    };
    // Clicks and activations both open the item. Because openPage ignores the page already shown,
    // both arriving for one item load it only once.
    connect(m_contentsList, &QListWidget::itemActivated, this, openItem);
    connect(m_contentsList, &QListWidget::itemClicked, this, openItem);
    // m_results exists here only because buildSearchTab ran above, before these connections.
    connect(m_results, &QListWidget::itemActivated, this, openItem);
    connect(m_results, &QListWidget::itemClicked, this, openItem);
}

QWidget* HelpWindow::buildSearchTab()
{
    auto* tab = new QWidget(m_side);
    auto* layout = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;
    m_searchField = new QLineEdit(tab);
    m_searchField->setObjectName(QStringLiteral("txtSearch"));
    m_searchField->setPlaceholderText(HelpTexts::searchPlaceholder());
    m_searchField->setClearButtonEnabled(true);
    auto* find = new QPushButton(HelpTexts::searchButton(), tab);
    find->setObjectName(QStringLiteral("cmdSearch"));
    row->addWidget(m_searchField, 1);
    row->addWidget(find);
    layout->addLayout(row);
    m_results = new QListWidget(tab);
    m_results->setObjectName(QStringLiteral("lstResults"));
    layout->addWidget(m_results, 1);
    const auto run = [this] { search(m_searchField->text()); };
    connect(m_searchField, &QLineEdit::returnPressed, this, run);
    connect(find, &QPushButton::clicked, this, run);
    return tab;
}

void HelpWindow::showContents()
{
    openPage(HelpCatalog::contentsUrl());
    // Index 0 is the contents tab. A minimised window must be restored with showNormal, which show
    // alone does not do.
    m_side->setCurrentIndex(0);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

int HelpWindow::search(const QString& query)
{
    m_side->setCurrentIndex(1);
    // The field is written only when its text differs, so a search started from the field leaves
    // that text untouched.
    if (m_searchField->text() != query)
        m_searchField->setText(query);
    const QList<HelpPage> found = m_catalog.search(query);
    fillList(*m_results, found);
    // The notice row has no flags, so it cannot be selected, and it is not counted in the returned
    // number. A blank query shows an empty list instead.
    if (found.isEmpty() && !query.trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(HelpTexts::noPageFound(), m_results);
        none->setFlags(Qt::NoItemFlags);
    }
    return int(found.size());
}

void HelpWindow::openPage(const QUrl& url)
{
    // The comparison uses the full URL, anchor included, so a jump to another anchor on the same
    // page still loads.
    if (m_browser->source() == url)
        return;
    m_browser->setSource(url);
}

void HelpWindow::followContents(const QUrl& url)
{
    // The contents list holds pages without anchors, so "qrc:/help/a.html#x" is looked up as
    // "qrc:/help/a.html". A page that is not listed clears the selection.
    const QUrl page = pageOf(url);
    for (int row = 0; row < m_contentsList->count(); ++row) {
        if (m_contentsList->item(row)->data(kUrlRole).toUrl() == page) {
            m_contentsList->setCurrentRow(row);
            return;
        }
    }
    m_contentsList->clearSelection();
}

} // namespace plotvik
