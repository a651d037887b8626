#pragma once

#include "ui/help/help_catalog.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;

namespace plotvik {

/// The help window "Nápověda": the table of contents and a search on the left, the page on the right,
/// back and forward above. It belongs to no other window, so it stays usable beside the About box.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    /// Shows the window, in front, at the table of contents.
    void showContents();
    /// Lists the pages that hold every word of `query` on the search tab; returns how many there are.
    int search(const QString& query);
    /// Opens `url` (a page of the help) in the page view.
    void openPage(const QUrl& url);

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* contentsList() const { return m_contentsList; }
    QListWidget* resultsList() const { return m_results; }
    QLineEdit* searchField() const { return m_searchField; }
    QTabWidget* sideTabs() const { return m_side; }
    const HelpCatalog& catalog() const { return m_catalog; }

private:
    QWidget* buildSearchTab();
    void followContents(const QUrl& url);

    HelpCatalog m_catalog;
    QTabWidget* m_side = nullptr;
    QListWidget* m_contentsList = nullptr;
    QListWidget* m_results = nullptr;
    QLineEdit* m_searchField = nullptr;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};

} // namespace plotvik
