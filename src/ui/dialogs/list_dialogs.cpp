/*
 * Thin entry points that run the list's add, edit and properties dialogs modally on the stack and
 * pass back what the dialog returns. The edit and properties entries first check that the context
 * has a list and that the index lies within it.
 */
#include "ui/dialogs/list_dialogs.h"

#include "ui/dialogs/add_function_dialog.h"
#include "ui/dialogs/edit_function_dialog.h"
#include "ui/dialogs/function_properties_dialog.h"

namespace plotvik {

std::optional<FunctionListRow> askNewFunction(QWidget& parent, const ListDialogContext& context)
{
    AddFunctionDialog dialog(context, &parent);
    dialog.exec();
    return dialog.result();
}

std::optional<FunctionListRow> askEditedFunction(QWidget& parent, const ListDialogContext& context, std::size_t index)
{
    // With no list or an index past the end, no dialog opens and nothing is returned.
    if (!context.list || index >= context.list->size())
        return std::nullopt;
    EditFunctionDialog dialog(context, context.list->at(index), &parent);
    dialog.exec();
    return dialog.result();
}

void showFunctionProperties(QWidget& parent, const ListDialogContext& context, std::size_t index)
{
    if (!context.list || index >= context.list->size())
        return;
    FunctionPropertiesDialog dialog(context, context.list->at(index), &parent);
    dialog.exec();
}

} // namespace plotvik
