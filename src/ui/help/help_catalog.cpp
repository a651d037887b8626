/*
 * Builds the help's word index and table of contents from HTML pages and answers word searches
 * over them. Each page is read once, turned into title words and text words by searchWords, and
 * stored in m_index. The contents page's links, found by pageLinks and resolved against the
 * contents URL, then pick the contents entries from that index in link order. A link that matches
 * no indexed page is left out.
 */
#include "ui/help/help_catalog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>

// The pages live in the program's static library; naming their resource here keeps the linker from
// dropping it. Outside any namespace, as the macro requires.
static void initialiseHelpResource() { Q_INIT_RESOURCE(help); }

namespace plotvik {

namespace {

    const QString kHelpFolder = QStringLiteral(":/help");
    const QString kContentsPage = QStringLiteral("index.html");

    QString readResource(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    bool anyStartsWith(const QStringList& words, const QString& prefix)
    {
        return std::any_of(
            words.begin(), words.end(), [&prefix](const QString& word) { return word.startsWith(prefix); });
    }

} // namespace

QUrl HelpCatalog::contentsUrl() { return QUrl(QStringLiteral("qrc:/help/") + kContentsPage); }

HelpCatalog::HelpCatalog()
{
    // The resource must be registered before the folder below is listed or any page is read.
    initialiseHelpResource();
    const QString contentsHtml = readResource(kHelpFolder + QLatin1Char('/') + kContentsPage);
    // Pages are indexed in file-name order, and search results keep that order within each of
    // their two groups.
    for (const QString& name : QDir(kHelpFolder).entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name))
        addPage(QUrl(QStringLiteral("qrc:/help/") + name), readResource(kHelpFolder + QLatin1Char('/') + name));
    const QUrl base = contentsUrl();
    for (const QString& link : pageLinks(contentsHtml)) {
        const QUrl url = base.resolved(QUrl(link));
        const auto found = std::find_if(
            m_index.begin(), m_index.end(), [&url](const IndexedPage& indexed) { return indexed.page.url == url; });
        // Only the first indexed page with that URL is taken.
        if (found != m_index.end())
            m_contents.append(found->page);
    }
}

HelpCatalog::HelpCatalog(const QString& contentsHtml, const QList<QPair<QString, QString>>& pages, const QUrl& base)
{
    for (const auto& [name, html] : pages)
        addPage(base.resolved(QUrl(name)), html);
    for (const QString& link : pageLinks(contentsHtml)) {
        const QUrl url = base.resolved(QUrl(link));
        for (const IndexedPage& indexed : m_index) {
            if (indexed.page.url == url)
                m_contents.append(indexed.page);
        }
    }
}

void HelpCatalog::addPage(const QUrl& url, const QString& html)
{
    const QString title = pageTitle(html);
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    // A page without a title is named by its file name, such as "a.html".
    m_index.append({ { url, title.isEmpty() ? url.fileName() : title }, searchWords(title), searchWords(text) });
}

QList<HelpPage> HelpCatalog::search(const QString& query) const
{
    const QStringList wanted = searchWords(query);
    // A query that is empty or holds only separators gives no results rather than every page.
    if (wanted.isEmpty())
        return {};
    QList<HelpPage> inTitle;
    QList<HelpPage> inText;
    for (const IndexedPage& indexed : m_index) {
        // Each query word must be the start of some page word. A page where any query word starts
        // a title word goes to the front group.
        const bool all = std::all_of(wanted.begin(), wanted.end(),
            [&indexed](const QString& word) { return anyStartsWith(indexed.words, word); });
        if (!all)
            continue;
        const bool titled = std::any_of(wanted.begin(), wanted.end(),
            [&indexed](const QString& word) { return anyStartsWith(indexed.titleWords, word); });
        (titled ? inTitle : inText).append(indexed.page);
    }
    return inTitle + inText;
}

QStringList HelpCatalog::searchWords(const QString& text)
{
    // Decomposed, the accents are marks of their own and drop out; what is left compares without case.
    const QString plain = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(plain.size());
    for (const QChar character : plain) {
        // For example, "Č" decomposes to "C" and a caron; the caron is dropped and "c" is kept.
        if (character.category() != QChar::Mark_NonSpacing)
            folded.append(character.toLower());
    }
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    // Every run of non-word characters splits the text, so "f(x) = ax" gives "f", "x" and "ax".
    QStringList words = folded.split(separators, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

QString HelpCatalog::pageTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    // The match is lazy, so only the first title counts, and the HTML conversion decodes any
    // entities in it.
    return match.hasMatch() ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().trimmed() : QString();
}

QStringList HelpCatalog::pageLinks(const QString& html)
{
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*href=\"([^\"#:]+\\.html)(#[^\"]*)?\""), QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
        if (!links.contains(match.captured(1)))
            links.append(match.captured(1));
    }
    return links;
}

} // namespace plotvik
