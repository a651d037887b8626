/*
 * Builds the launcher dialog: a header strip, a one-row icon list of the families, the definition
 * card of the selected family in a sunken frame, and a row with the start-up check box and the OK
 * and back buttons. select keeps the list's current row, m_selected and the card in step, and each
 * row maps to family code row + 1. choose hides the window before emitting familyChosen, and
 * reject only hides it, so the selection survives until the next present. Non-spontaneous show and
 * hide events lock and release the owner through m_ownerLock, while closing the window schedules
 * its deletion.
 */
#include "ui/launcher/launcher_window.h"
#include "ui/design_font.h"

#include "ui/launcher/definition_card.h"
#include "ui/launcher/launcher_texts.h"
#include "ui/launcher/owner_lock.h"
#include "ui/message_service.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace plotvik {

namespace {

    namespace texts = launcher_texts;

    /// The list's items sit in one row, each in a cell wide enough for its longest word.
    constexpr QSize kItemCell { 94, 78 };
    // The icon size inside each list cell. The cell size above leaves room under it for the
    // wrapped caption.
    constexpr QSize kItemIcon { 32, 32 };
    // The side, in pixels, of the header's pixmap, drawn from the same icon as the list items.
    constexpr int kHeaderPicture = 32;

    // Derives the header fonts from designFont, so the header keeps the program's typeface and
    // changes only size and weight. It is used at 9 pt bold and 6.75 pt plain.
    QFont headerFont(double points, bool bold)
    {
        QFont font = designFont();
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

} // namespace

// Builds the widgets top to bottom. The card is created from m_selected, which is still the linear
// family at that point, and the final select(0) brings the list into line with it.
LauncherWindow::LauncherWindow(const QIcon& itemIcon, MessageService& messages, QWidget* owner)
    : QDialog(owner, kSmallWindowFlags)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(texts::launcherText(texts::launcherCaption));

    auto* layout = new QVBoxLayout(this);
    // The dialog takes its size from its contents, mostly the list's fixed size, so the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // No top or side margin, so the header strip runs to the window's edges. The body gets its own
    // side margins.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    layout->addWidget(createHeader(itemIcon));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->setSpacing(6);
    createList(itemIcon);
    body->addWidget(m_list);

    auto* cardArea = new QFrame(this);
    cardArea->setObjectName(QStringLiteral("fraDefinition"));
    cardArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* cardLayout = new QVBoxLayout(cardArea);
    cardLayout->setContentsMargins(2, 2, 2, 2);
    m_card = new DefinitionCardView(m_selected, cardArea);
    cardLayout->addWidget(m_card);
    body->addWidget(cardArea, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    m_showAtStart = new QCheckBox(texts::launcherText(texts::showAtStart), this);
    m_showAtStart->setObjectName(QStringLiteral("Check1"));
    m_showAtStart->setToolTip(texts::launcherText(texts::showAtStartTip));
    connect(m_showAtStart, &QCheckBox::clicked, this, &LauncherWindow::onShowAtStartClicked);
    auto* ok = new QPushButton(texts::launcherText(texts::okButton), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // OK is the default button, so Enter chooses. The back button turns autoDefault off so it
    // never takes Enter away from OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &LauncherWindow::choose);
    auto* back = new QPushButton(texts::launcherText(texts::backButton), this);
    back->setObjectName(QStringLiteral("cmdCancel"));
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &LauncherWindow::reject);
    buttons->addWidget(m_showAtStart);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    body->addLayout(buttons);
    layout->addLayout(body);

    // Row 0 is family code 1. Setting the list's current row also fires currentRowChanged, which
    // re-enters select and stops at its row check.
    select(0);
}

QWidget* LauncherWindow::createHeader(const QIcon& icon)
{
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("picHeader"));
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    header->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(10, 6, 10, 6);
    auto* picture = new QLabel(header);
    picture->setPixmap(icon.pixmap(kHeaderPicture, kHeaderPicture));
    row->addWidget(picture);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto* title = new QLabel(texts::launcherText(texts::headerTitle), header);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(headerFont(9, true));
    auto* subtitle = new QLabel(texts::launcherText(texts::headerSubtitle), header);
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    subtitle->setFont(headerFont(6.75, false));
    lines->addWidget(title);
    lines->addWidget(subtitle);
    row->addLayout(lines);
    row->addStretch(1);
    return header;
}

void LauncherWindow::createList(const QIcon& icon)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("menu"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(false);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Fixed);
    m_list->setWordWrap(true);
    m_list->setIconSize(kItemIcon);
    m_list->setGridSize(kItemCell);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_list->frameWidth();
    // The list is exactly one row of cells wide, plus both frame edges and 4 px of slack. For
    // seven families and a 1 px frame, that is 7·94 + 2 + 4 = 664 by 78 + 2 + 4 = 84 pixels, so
    // neither scroll bar is ever needed.
    m_list->setFixedSize(kFamilyCount * kItemCell.width() + frame + 4, kItemCell.height() + frame + 4);
    for (const texts::LauncherItemTexts& item : texts::kLauncherItems) {
        auto* entry = new QListWidgetItem(icon, texts::launcherText(item.text), m_list);
        // The untranslated key is stored beside the shown caption. Nothing in this file reads it
        // back.
        entry->setData(Qt::UserRole, QString::fromLatin1(item.key));
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Every change of highlight, by mouse or keyboard, goes through select, so the card follows
    // the list.
    connect(m_list, &QListWidget::currentRowChanged, this, &LauncherWindow::select);
    // The click that starts a double-click has already made the row current, so choose sees the
    // double-clicked family in m_selected.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LauncherWindow::choose);
}

void LauncherWindow::setShowAtStart(bool ticked) { m_showAtStart->setChecked(ticked); }

bool LauncherWindow::showAtStart() const { return m_showAtStart->isChecked(); }

void LauncherWindow::present()
{
    // Re-syncs the list and card with the kept selection before showing. familyCode(m_selected) -
    // 1 is that family's row.
    select(familyCode(m_selected) - 1);
    show();
    raise();
    activateWindow();
    m_list->setFocus();
}

FunctionFamily LauncherWindow::shownCard() const { return m_card->family(); }

void LauncherWindow::select(int row)
{
    // A row for which familyFromCode gives no family, such as the -1 a list emits when it has no
    // current row, leaves everything unchanged.
    const std::optional<FunctionFamily> family = familyFromCode(row + 1);
    if (!family)
        return;
    m_selected = *family;
    m_card->setFamily(*family);
    // This guard ends the recursion: setCurrentRow emits currentRowChanged, which calls select
    // again with a row that is now already current.
    if (m_list->currentRow() != row)
        m_list->setCurrentRow(row);
}

void LauncherWindow::choose()
{
    const FunctionFamily family = m_selected;
    // The main window takes input again before the new window opens, which may show its card.
    hide();
    emit familyChosen(family);
}

// Overrides QDialog::reject so that Esc and the back button only hide the dialog. No result is set
// and the selection is kept.
void LauncherWindow::reject() { hide(); }

void LauncherWindow::onShowAtStartClicked(bool ticked)
{
    // Emitted on both ticking and clearing. Only clearing goes on to show the restart notice.
    emit showAtStartChanged(ticked);
    if (ticked)
        return;
    Message message;
    message.text
        = (texts::launcherText(texts::restartLine1) + QStringLiteral("\r\n") + texts::launcherText(texts::restartLine2))
              .toStdString();
    message.title = texts::launcherText(texts::restartTitle).toStdString();
    message.icon = MessageIcon::Information;
    m_messages.show(message, this);
}

void LauncherWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window system restoring the window, neither relock the owner
    // nor move the window. Only program-driven show calls do.
    if (event->spontaneous())
        return;
    m_ownerLock.lock(*this);
    // Centring happens after the owner is locked, so the window is placed on the owner's screen
    // once its frame is known.
    centreOnScreen(*this);
}

void LauncherWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // As with showing, only a program-driven hide gives the owner its input back.
    if (!event->spontaneous())
        m_ownerLock.release(*this);
}

void LauncherWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends this launcher; the next one is made afresh.
    event->accept();
    // The object is deleted later rather than immediately, because it is still inside its own
    // event handler.
    deleteLater();
}

} // namespace plotvik
