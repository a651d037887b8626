#include "ui/function_window/number_box_filter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace plotvik {

namespace {

    // The filter keeps its per-box data as dynamic properties, so a box carries its rules with it.
    constexpr const char* kKindProperty = "plotvikBoxKind";
    constexpr const char* kLimitProperty = "plotvikLengthLimit";
    constexpr const char* kSelectAllProperty = "plotvikSelectAllOnFocus";
    constexpr const char* kRepairProperty = "plotvikRepairOnFocusLoss";

    constexpr char32_t kBackspace = 8;
    constexpr char32_t kReturn = 13;
    constexpr char32_t kDelete = 127;

    std::optional<BoxKind> kindOf(const QLineEdit* box)
    {
        const QVariant kind = box->property(kKindProperty);
        if (!kind.isValid())
            return std::nullopt;
        return static_cast<BoxKind>(kind.toInt());
    }

    TextBoxState stateOf(const QLineEdit* box)
    {
        TextBoxState state;
        state.text = box->text().toStdString();
        state.caret = box->cursorPosition();
        if (box->hasSelectedText()) {
            state.selectionStart = box->selectionStart();
            state.selectionLength = static_cast<int>(box->selectedText().size());
        } else {
            state.selectionStart = state.caret;
        }
        state.lengthLimit = NumberBoxFilter::lengthLimit(box);
        return state;
    }

    void applyState(QLineEdit* box, const TextBoxState& state)
    {
        const QString text = QString::fromStdString(state.text);
        if (box->text() != text)
            box->setText(text);
        if (state.selectionLength > 0)
            box->setSelection(state.selectionStart, state.selectionLength);
        else
            box->setCursorPosition(state.caret);
        box->setProperty(kLimitProperty, state.lengthLimit);
    }

    /// The one character a key press types, if it types one: its text, or Backspace and Enter, which
    /// the platform may report without text.
    std::optional<char32_t> typedCharacter(const QKeyEvent* event)
    {
        const QString text = event->text();
        if (text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate())) {
            const char32_t code = text.toUcs4().value(0);
            if (code == kDelete)
                return std::nullopt;
            return code;
        }
        if (event->key() == Qt::Key_Backspace)
            return kBackspace;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return kReturn;
        return std::nullopt;
    }

    std::string utf8Of(char32_t code) { return QString::fromUcs4(&code, 1).toStdString(); }

} // namespace

NumberBoxFilter::NumberBoxFilter(QObject* parent)
    : QObject(parent)
{
}

void NumberBoxFilter::attach(QLineEdit* box, BoxTyping typing, FocusRules rules)
{
    box->setProperty(kSelectAllProperty, rules.selectAllOnFocus);
    box->setProperty(kRepairProperty, rules.repairOnFocusLoss);
    box->installEventFilter(this);
    if (typing.kind == BoxKind::Unfiltered)
        return;
    box->setProperty(kKindProperty, static_cast<int>(typing.kind));
    box->setProperty(kLimitProperty, typing.designLengthLimit);
}

int NumberBoxFilter::lengthLimit(const QLineEdit* box)
{
    const QVariant limit = box->property(kLimitProperty);
    return limit.isValid() ? limit.toInt() : kNoLengthLimit;
}

void NumberBoxFilter::pasteText(QLineEdit* box, const QString& text)
{
    const std::optional<BoxKind> kind = kindOf(box);
    if (!kind) {
        box->insert(text);
        return;
    }
    applyState(box, typeText(*kind, stateOf(box), text.toStdString()));
}

void NumberBoxFilter::setShortcutOwner(QWidget* owner) { m_shortcutOwner = owner; }

bool NumberBoxFilter::ownerTakes(QKeyCombination key) const
{
    if (!m_shortcutOwner)
        return false;
    // A key of the number pad counts as the same key elsewhere, as it does for the shortcuts themselves.
    const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
    const QList<QAction*> actions = m_shortcutOwner->actions();
    for (const QAction* action : actions) {
        if (!action->isVisible() || !action->shortcuts().contains(pressed))
            continue;
        // An item of a hidden menu (the function list's outside multi-function mode) leaves its key to the box.
        bool inMenu = false;
        const QList<QObject*> places = action->associatedObjects();
        for (const QObject* place : places) {
            if (const auto* menu = qobject_cast<const QMenu*>(place)) {
                if (menu->menuAction()->isVisible())
                    return true;
                inMenu = true;
            }
        }
        if (!inMenu)
            return true;
    }
    return false;
}

bool NumberBoxFilter::filtered(const QLineEdit* box)
{
    // A box that takes no input takes none through the filter either.
    return kindOf(box) && box->isEnabled() && !box->isReadOnly();
}

bool NumberBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!ownerTakes(static_cast<QKeyEvent*>(event)->keyCombination()))
            return false;
        // Left unaccepted, the key goes on to the owner's shortcut instead of the box.
        event->ignore();
        return true;
    case QEvent::KeyPress:
        // The owner's key whose command cannot run now does nothing, rather than the box's own thing.
        if (ownerTakes(static_cast<QKeyEvent*>(event)->keyCombination()))
            return true;
        return filtered(box) && keyPress(box, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QApplication::clipboard();
        if (mouse->button() != Qt::MiddleButton || !filtered(box) || !clipboard->supportsSelection())
            return false;
        // The selection paste of X11 desktops, at the place clicked.
        box->deselect();
        box->setCursorPosition(box->cursorPositionAt(mouse->position().toPoint()));
        pasteText(box, clipboard->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop:
        return filtered(box) && drop(box, static_cast<QDropEvent*>(event));
    case QEvent::InputMethod:
        return filtered(box) && inputMethod(box, static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn:
        if (box->property(kSelectAllProperty).toBool()) {
            // After the focus event the mouse press that gave the focus would place the caret, so the
            // selection is made once the event queue has moved on.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    case QEvent::FocusOut:
        if (box->property(kRepairProperty).toBool()) {
            TextBoxState state = stateOf(box);
            const TextBoxState repaired = repairLeadingComma(state);
            if (repaired.text != state.text)
                applyState(box, repaired);
        }
        return false;
    case QEvent::ContextMenu:
        if (kindOf(box)) {
            showContextMenu(box, static_cast<QContextMenuEvent*>(event));
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool NumberBoxFilter::keyPress(QLineEdit* box, QKeyEvent* event)
{
    const std::optional<BoxKind> kind = kindOf(box);
    if (event->matches(QKeySequence::Paste)) {
        pasteText(box, QApplication::clipboard()->text());
        return true;
    }
    const std::optional<char32_t> code = typedCharacter(event);
    if (!code)
        return false;
    const KeyFilterResult result = filterKey(*kind, stateOf(box), *code);
    applyState(box, result.box);
    if (!result.insert)
        return true;
    if (*result.insert < 32) {
        // Control keys (Backspace, Enter, the Ctrl shortcuts) do what they always do in the box.
        return false;
    }
    const std::string insertion = utf8Of(*result.insert);
    if (!fitsLengthLimit(result.box, insertion))
        return true;
    box->insert(QString::fromStdString(insertion));
    return true;
}

bool NumberBoxFilter::drop(QLineEdit* box, QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasText())
        return false;
    box->deselect();
    box->setCursorPosition(box->cursorPositionAt(event->position().toPoint()));
    pasteText(box, data->text());
    // Copied, never moved: the source keeps its text whatever the filter let in.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The box stops showing where the drop would go, as after a drop of its own.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(box, &leave);
    return true;
}

bool NumberBoxFilter::inputMethod(QLineEdit* box, QInputMethodEvent* event)
{
    // Text being composed is only shown; what the input method commits is typed through the filter.
    if (event->commitString().isEmpty())
        return false;
    pasteText(box, event->commitString());
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QCoreApplication::sendEvent(box, &composing);
    event->accept();
    return true;
}

void NumberBoxFilter::showContextMenu(QLineEdit* box, QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The standard paste inserts the clipboard unfiltered; ours types it through the filter.
            action->disconnect();
            QPointer<QLineEdit> target(box);
            connect(action, &QAction::triggered, box, [target] {
                if (target)
                    pasteText(target, QApplication::clipboard()->text());
            });
        }
    }
    menu->exec(event->globalPos());
}

} // namespace plotvik
