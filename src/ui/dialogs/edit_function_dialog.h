#pragma once

#include "ui/dialogs/function_dialog_base.h"

#include <cstddef>
#include <optional>

class QCheckBox;

namespace plotvik {

class PropertiesHalf;

/// "Upravit Funkci" (`frmEditFX`): changes one row of the list in the add dialog's fields, with the row's
/// properties beside them (`Check1` "Zobrazit podrobnosti" shows or hides them), all kept up to date
/// while the user types.
class EditFunctionDialog : public FunctionDialogBase {
    Q_OBJECT

public:
    EditFunctionDialog(const ListDialogContext& context, const FunctionListRow& row, QWidget* parent);

    /// The rewritten row OK confirmed; nullopt until then.
    const std::optional<FunctionListRow>& result() const { return m_result; }

    /// `CheckOwnDf`: the domain the row is analysed on. Ticked ends that make no interval are refused with
    /// the message, unticked and set back to "-10" and "10"; unticked, the window's level's default domain.
    DomainState CheckOwnDf();

protected:
    void parameterEdited() override { refresh(true); }
    void domainEdited() override;
    void domainTickClicked() override;
    void colourChosen() override { refresh(false); }
    void confirm() override;

private:
    /// The equation line, the preview and the properties; `checkDomain` runs `CheckOwnDf` first, otherwise
    /// the boxes' ends are taken as they stand.
    void refresh(bool checkDomain);
    void showProperties(const DomainState& domain);
    /// Wide with the properties and the right button pair, or narrow with the left pair.
    void showDetails(bool shown);

    FunctionListRow m_original;
    QCheckBox* m_details = nullptr;
    PropertiesHalf* m_properties = nullptr;
    QWidget* m_rightPane = nullptr;
    std::optional<FunctionListRow> m_result;
};

} // namespace plotvik
