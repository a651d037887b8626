#pragma once

#include "model/typing_rules.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace plotvik {

/// The one event filter that gives the number boxes of a window their typing rules.
///
/// Every key press that types a character (Backspace included) goes through the core's key filter for
/// the box's kind: the filter's rewrites are put into the box, then the character it admits is inserted
/// within the box's current length limit. Text that arrives any other way — the paste keys, the context
/// menu's "Paste", the middle button's selection paste, a drop, an input method's commit — is typed into
/// the box character by character through the same filter. On receiving the focus a box selects its whole
/// text unless told not to; some boxes repair a leading comma when they lose the focus.
///
/// A key of the shortcut owner's commands belongs to the owner even while the caret is in a box: the
/// box's own use of it (Ctrl+Ins copies, Shift+Ins pastes) gives way.
///
/// The length limit lives with the filter, not in `QLineEdit::maxLength`, because the filter changes it
/// per key and text set by the filter or the program must never be cut to it.
class NumberBoxFilter : public QObject {
    Q_OBJECT

public:
    struct FocusRules {
        bool selectAllOnFocus = true;
        bool repairOnFocusLoss = false;
    };

    explicit NumberBoxFilter(QObject* parent = nullptr);

    /// Gives `box` the typing rules of `typing`. An unfiltered box is left alone.
    void attach(QLineEdit* box, BoxTyping typing, FocusRules rules);

    /// The box's current length limit (kNoLengthLimit for none, also for boxes not attached).
    static int lengthLimit(const QLineEdit* box);

    /// Types `text` into the box through its filter, as a paste does.
    static void pasteText(QLineEdit* box, const QString& text);

    /// The window whose commands' keys win over the boxes' own: a key of one of its actions that is shown
    /// in a shown menu, or that has no menu item, enabled or not.
    void setShortcutOwner(QWidget* owner);
    /// True when `key` belongs to the shortcut owner's commands.
    bool ownerTakes(QKeyCombination key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// True for a box that takes what the user types, through its filter.
    static bool filtered(const QLineEdit* box);
    bool keyPress(QLineEdit* box, QKeyEvent* event);
    void showContextMenu(QLineEdit* box, QContextMenuEvent* event);
    static bool drop(QLineEdit* box, QDropEvent* event);
    static bool inputMethod(QLineEdit* box, QInputMethodEvent* event);

    QPointer<QWidget> m_shortcutOwner;
};

} // namespace plotvik
