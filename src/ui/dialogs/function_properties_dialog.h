#pragma once

#include "model/rich_text.h"
#include "ui/dialogs/list_dialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace plotvik {

class EquationBox;
class GraphCanvas;
class PropertiesHalf;

/// "Vlastnosit funkce" (`frmPropertiesFx`): one row of the list with its equation, its parameters in
/// locked boxes, its colour, a small graph and all its properties on the row's own domain.
class FunctionPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    FunctionPropertiesDialog(const ListDialogContext& context, const FunctionListRow& row, QWidget* parent);

    /// Centres the equation line.
    void CenterRTF();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildParameters(const FunctionListRow& row);
    void showRow(const ListDialogContext& context, const FunctionListRow& row);

    FunctionFamily m_family;
    EquationBox* m_equation = nullptr;
    GraphCanvas* m_preview = nullptr;
    PropertiesHalf* m_properties = nullptr;
    EquationFormatter m_formatter;
};

/// The caption of the properties dialog of a row: the family's prefix and the row's equation.
QString propertiesCaption(FunctionFamily family, const std::string& equation);

} // namespace plotvik
