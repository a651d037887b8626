#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace plotvik {

/// One page of the help: where it is and its title.
struct HelpPage {
    QUrl url;
    QString title;
};

/// The help's pages: the table of contents in its order, read from the contents page, and a word index
/// of every page for the search.
class HelpCatalog {
public:
    /// The resource folder of the help, and its contents page.
    static QUrl contentsUrl();

    /// Reads the pages below the help folder of the resources.
    HelpCatalog();
    /// Builds the catalog from given pages: `contentsHtml` lists the others by its links, `pages` holds
    /// each page's file name and HTML. For tests.
    HelpCatalog(const QString& contentsHtml, const QList<QPair<QString, QString>>& pages, const QUrl& base);

    /// The pages the contents page links to, in its order.
    const QList<HelpPage>& contents() const { return m_contents; }

    /// The pages that contain every word of `query` (ignoring case and accents; a word may be the start of
    /// a longer word, so "parabol" finds "parabolou"), the ones with the words in their titles first.
    QList<HelpPage> search(const QString& query) const;

    /// The words of `text` in a form that compares without case and accents.
    static QStringList searchWords(const QString& text);
    /// The title (the text of the title element) of an HTML page; "" when it has none.
    static QString pageTitle(const QString& html);
    /// The targets of the links of an HTML page that lead to other pages of the help, in their order.
    static QStringList pageLinks(const QString& html);

private:
    struct IndexedPage {
        HelpPage page;
        QStringList titleWords;
        QStringList words;
    };

    void addPage(const QUrl& url, const QString& html);

    QList<HelpPage> m_contents;
    QList<IndexedPage> m_index;
};

} // namespace plotvik
