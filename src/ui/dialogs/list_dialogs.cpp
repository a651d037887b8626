#include "ui/dialogs/list_dialogs.h"

namespace plotvik {

// The dialogs are not part of the program yet: every one of them is left as if through "Zpět".

std::optional<FunctionListRow> askNewFunction(QWidget&, const ListDialogContext&) { return std::nullopt; }

std::optional<FunctionListRow> askEditedFunction(QWidget&, const ListDialogContext&, std::size_t)
{
    return std::nullopt;
}

void showFunctionProperties(QWidget&, const ListDialogContext&, std::size_t) { }

} // namespace plotvik
