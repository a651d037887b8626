#pragma once

#include "ui/about/memory_status.h"
#include "ui/help/contact_links.h"

#include <QDialog>
#include <QPoint>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPropertyAnimation;
class QStackedWidget;
class QTimer;

namespace plotvik {

class MessageService;

/// Reads the memory status of the system and of this process.
MemoryStatus readMemoryStatus();

/// The About box `frmAboutBox`: the version, the maker's notices and addresses, and a memory page that
/// shows the memory status twice a second while it is open. The lower block of labels slides in from the
/// left when the box opens. While it is shown the window that owns it takes no input.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    /// Milliseconds between two readings of the memory page.
    static constexpr int kMemoryInterval = 500;

    AboutBox(MessageService& messages, QWidget* parent = nullptr,
        const ContactAddresses& addresses = ContactAddresses::ofBuild());

    /// Where the memory page gets its readings; tests give fixed ones.
    void setMemorySource(std::function<MemoryStatus()> source) { m_memorySource = std::move(source); }

    /// "Memory status": shows the memory page and keeps it current.
    void showMemoryPage();
    /// The memory page's "OK": stops the readings and shows the About page again.
    void hideMemoryPage();
    bool memoryPageShown() const;

    QPlainTextEdit* memoryText() const { return m_memoryText; }
    QTimer* memoryTimer() const { return m_memoryTimer; }
    QPropertyAnimation* slideAnimation() const { return m_slide; }
    /// The lower block that slides in, and where it comes to rest.
    QWidget* slidingBlock() const { return m_block; }
    QPoint slideTarget() const { return m_slideTarget; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildAboutPage(QWidget* parent, const ContactAddresses& addresses);
    QWidget* buildSlidingBlock(QWidget* host, const ContactAddresses& addresses);
    QWidget* buildMemoryPage(QWidget* parent);
    void refreshMemory();

    MessageService& m_messages;
    std::function<MemoryStatus()> m_memorySource = readMemoryStatus;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_aboutPage = nullptr;
    QWidget* m_memoryPage = nullptr;
    QPlainTextEdit* m_memoryText = nullptr;
    QTimer* m_memoryTimer = nullptr;
    QWidget* m_block = nullptr;
    QPropertyAnimation* m_slide = nullptr;
    QPoint m_slideTarget;
};

} // namespace plotvik
