#pragma once

#include "ui/dialogs/function_dialog_base.h"

#include <optional>

namespace plotvik {

/// "Vložit novou funkci" (`frmAddFX`): takes one more function of the window's family, refuses what cannot
/// be drawn and what the list already holds, and gives the new row.
class AddFunctionDialog : public FunctionDialogBase {
    Q_OBJECT

public:
    AddFunctionDialog(const ListDialogContext& context, QWidget* parent);

    /// The row OK confirmed; nullopt until then.
    const std::optional<FunctionListRow>& result() const { return m_result; }

protected:
    void parameterEdited() override { refresh(); }
    void domainEdited() override { refresh(); }
    void domainTickClicked() override;
    void colourChosen() override { refresh(); }
    void confirm() override;

private:
    void refresh();

    std::optional<FunctionListRow> m_result;
};

} // namespace plotvik
