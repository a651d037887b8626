#pragma once

#include "model/family.h"
#include "model/function_list.h"
#include "ui/function_window/window_settings.h"

#include <cstddef>
#include <optional>

class QWidget;

namespace plotvik {

/// What the list's dialogs know of the window that opens them.
struct ListDialogContext {
    FunctionFamily family = FunctionFamily::Linear;
    /// The window's list as it is now: the add dialog refuses a function already in it, the edit and
    /// properties dialogs show one of its rows.
    const FunctionList* list = nullptr;
    /// The settings store (colours, "ShowDetails"); empty functions read nothing and write nothing.
    WindowSettings settings;
};

/// The add dialog "Vložit novou funkci": the new row the user confirmed, or nothing when the dialog was
/// left through "Zpět". The caller appends the row and draws it.
std::optional<FunctionListRow> askNewFunction(QWidget& parent, const ListDialogContext& context);

/// The edit dialog of row `index` (0-based): the rewritten row, or nothing when the user left it unchanged.
std::optional<FunctionListRow> askEditedFunction(QWidget& parent, const ListDialogContext& context, std::size_t index);

/// The properties dialog of row `index` (0-based), modal.
void showFunctionProperties(QWidget& parent, const ListDialogContext& context, std::size_t index);

} // namespace plotvik
