#pragma once

#include "model/family.h"
#include "ui/launcher/owner_lock.h"

#include <QDialog>

class QCheckBox;
class QIcon;
class QListWidget;

namespace plotvik {

class DefinitionCardView;
class MessageService;

/// The launcher "Nová Funkce" (`frmMenu`): a header strip, the list `menu` of the seven families, the
/// card of the highlighted family, the switch `Check1` "Zobrazovat při startu", "OK" and "Zpět".
///
/// "OK" and a double-click choose the highlighted family and hide the launcher; "Zpět" (Esc) hides it;
/// hidden, it keeps its selection for the next time it is shown. Its close box closes it for good (it is
/// destroyed). While it is shown the owner (the main window) takes no input.
class LauncherWindow : public QDialog {
    Q_OBJECT

public:
    /// `itemIcon` is the picture of every item and of the header strip.
    LauncherWindow(const QIcon& itemIcon, MessageService& messages, QWidget* owner);

    /// Ticks or clears "Zobrazovat při startu" without storing anything.
    void setShowAtStart(bool ticked);
    bool showAtStart() const;

    /// Shows the launcher (again) with the focus in the list and the selected family's card.
    void present();

    /// The family of the selected item; the linear family until another is chosen.
    FunctionFamily selectedFamily() const { return m_selected; }
    /// The family whose card the launcher shows.
    FunctionFamily shownCard() const;

    /// "OK": the selected family is chosen.
    void choose();
    /// "Zpět" and Esc: the launcher is hidden, keeping its selection.
    void reject() override;

signals:
    /// The user chose a family (after the launcher was hidden).
    void familyChosen(plotvik::FunctionFamily family);
    /// The user ticked or cleared "Zobrazovat při startu".
    void showAtStartChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    OwnerLock m_ownerLock;
    QWidget* createHeader(const QIcon& icon);
    void createList(const QIcon& icon);
    void select(int row);
    void onShowAtStartClicked(bool ticked);

    MessageService& m_messages;
    QListWidget* m_list = nullptr;
    DefinitionCardView* m_card = nullptr;
    QCheckBox* m_showAtStart = nullptr;
    FunctionFamily m_selected = FunctionFamily::Linear;
};

} // namespace plotvik
