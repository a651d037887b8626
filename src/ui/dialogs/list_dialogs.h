#pragma once

#include "model/family.h"
#include "model/function_list.h"
#include "render/graph_state.h"
#include "ui/function_window/window_settings.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

class QWidget;

namespace plotvik {

class MessageService;

/// What the list's dialogs know of the window that opens them, and how they tell it what changed besides
/// the row they return.
struct ListDialogContext {
    FunctionFamily family = FunctionFamily::Linear;
    /// The window's list as it is now: the add dialog refuses a function already in it, the edit and
    /// properties dialogs show one of its rows.
    const FunctionList* list = nullptr;
    /// The settings store (colours, "ShowDetails"); empty functions read nothing and write nothing.
    WindowSettings settings;
    /// Shows the dialogs' refusals and questions; message boxes without one.
    MessageService* messages = nullptr;
    /// The stored colour sets the previews draw with; the factory colours without them.
    const FamilyColors* colours = nullptr;
    /// The window's scale level 1..4: the edit dialog analyses an unrestricted row on its default domain.
    int scaleLevel = 1;
    /// The list's status label: " Funkce byla vložena !" after an insertion, "Data upravena !" when the edit
    /// dialog's OK is pressed (also when a check then refuses).
    std::function<void(const QString&)> setListStatus {};
    /// The list scale level 1..3 a confirmed dialog chose: the add dialog's always, the edit dialog's for a
    /// row with its own domain. The window selects that scale option before it draws the row.
    std::function<void(int)> setListScale {};
};

/// The add dialog "Vložit novou funkci": the new row the user confirmed, or nothing when the dialog was
/// left through "Zpět". The caller appends the row and draws it.
std::optional<FunctionListRow> askNewFunction(QWidget& parent, const ListDialogContext& context);

/// The edit dialog of row `index` (0-based): the rewritten row, or nothing when the user left it unchanged.
std::optional<FunctionListRow> askEditedFunction(QWidget& parent, const ListDialogContext& context, std::size_t index);

/// The properties dialog of row `index` (0-based), modal.
void showFunctionProperties(QWidget& parent, const ListDialogContext& context, std::size_t index);

} // namespace plotvik
