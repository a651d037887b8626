#pragma once

#include "model/typing_rules.h"

#include <QObject>
#include <QString>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace plotvik {

/// The one event filter that gives the number boxes of a window their typing rules.
///
/// Every key press that types a character (Backspace included) goes through the core's key filter for
/// the box's kind: the filter's rewrites are put into the box, then the character it admits is inserted
/// within the box's current length limit. Pasted text (the paste keys and the context menu's "Paste")
/// is typed into the box character by character through the same filter. On receiving the focus a box
/// selects its whole text unless told not to; some boxes repair a leading comma when they lose the focus.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QLineEdit* box, QKeyEvent* event);
    void showContextMenu(QLineEdit* box, QContextMenuEvent* event);
};

} // namespace plotvik
