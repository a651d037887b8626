#pragma once

#include "commands/list_dialog_command.h"
#include "model/rich_text.h"
#include "render/canvas.h"
#include "render/graph_state.h"
#include "ui/dialogs/list_dialogs.h"
#include "ui/message_service.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace plotvik {

class EquationBox;
class GraphCanvas;
class NumberBoxFilter;

/// The fields the add and edit dialogs share and what they do while the user types: the parameter boxes
/// with their typing rules, the line colour and its colour dialog, the restriction `chkDfP` with its two
/// ends, the equation line `rov` with its plain text `nahled`, the preview `graf1` and the buttons "OK"
/// and "Zpět". The dialogs differ in what a change and OK do; they say so through the virtual handlers.
class FunctionDialogBase : public QDialog {
    Q_OBJECT

public:
    /// The boxes as typed.
    DialogFields fields() const;
    /// The line colour shown in `barva`.
    Colour colour() const { return m_colour; }

    QLineEdit* box(DialogBox which) const { return m_boxes[static_cast<std::size_t>(which)]; }
    QCheckBox* domainTick() const { return m_domainTick; }
    EquationBox* equationBox() const { return m_equation; }
    GraphCanvas* preview() const { return m_preview; }

protected:
    FunctionDialogBase(const ListDialogContext& context, const char* objectName, double previewTwips, QWidget* parent);

    const ListDialogContext& context() const { return m_context; }
    FunctionFamily family() const { return m_context.family; }

    /// The left half with the fields; the edit dialog puts its properties beside it.
    QWidget* fieldsPane() const { return m_fieldsPane; }
    /// The pair "OK" and "Zpět" under the fields.
    QWidget* buttonPair() const { return m_buttonPair; }
    /// A new pair "OK" / "Zpět" with the same actions, named `okName` and `backName`.
    QWidget* makeButtonPair(const char* okName, const char* backName, QWidget* parent);
    /// The plain equation `nahled` (hidden unless the dialog shows it).
    QLabel* plainEquation() const { return m_plainEquation; }

    /// Puts a row's boxes and colour into the dialog, the restriction's ends enabled when ticked.
    void setFields(const DialogFields& fields, Colour colour);
    /// Enables the restriction's ends (when ticked) or disables them.
    void setDomainEnabled(bool enabled);
    /// Unticks the restriction and puts the design ends "-10" and "10" back into its disabled boxes.
    void resetDomain();
    /// A box's text as the program sets it, its handler quiet.
    void setBoxText(DialogBox which, const QString& text);

    /// `UpdateDialogPreview` and what its callers do after it: the equation line (with its raised exponent
    /// or lowered base, centred), `nahled`, and the preview on `domain` (the boxes' restriction when ticked,
    /// else the preview level's default). An exponential or logarithm base of 0 or 1 clears the preview and
    /// keeps the line.
    void updatePreview(const std::optional<DomainState>& domain);
    /// The preview level 1..3 kept between calls, from the digits of b.
    int previewLevel() const { return m_previewLevel; }

    /// Shows a message over the dialog.
    MessageService::Answer tell(const Message& message);
    /// Shows a refusal and puts the focus into its box.
    void refuse(const DialogRefusal& refusal);

    virtual void parameterEdited() = 0;
    virtual void domainEdited() = 0;
    virtual void domainTickClicked() = 0;
    virtual void colourChosen() = 0;
    virtual void confirm() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void buildParameters(QGridLayout* layout);
    void buildColourAndDomain(QGridLayout* layout);
    void chooseColour();
    void showColour();

    ListDialogContext m_context;
    NumberBoxFilter* m_filter = nullptr;
    QWidget* m_fieldsPane = nullptr;
    QWidget* m_buttonPair = nullptr;
    std::array<QLineEdit*, 6> m_boxes {};
    QLabel* m_colourSample = nullptr;
    QCheckBox* m_domainTick = nullptr;
    EquationBox* m_equation = nullptr;
    QLabel* m_plainEquation = nullptr;
    GraphCanvas* m_preview = nullptr;
    EquationFormatter m_formatter;
    Colour m_colour = kDialogStartColour;
    int m_previewLevel = 1;

    /// The colour dialog starts from RGB 1, 1, 1, and so does the line colour of a new function.
    static constexpr Colour kDialogStartColour = rgb(1, 1, 1);
};

/// Shows the equation line of `family` in its displayed form: the quadratic's raised "2", the power's raised
/// exponent (`typedA`), the exponential's raised x, the logarithm's lowered base; centred.
void showEquationLine(EquationBox& box, EquationFormatter& formatter, FunctionFamily family, const std::string& line,
    const std::string& typedA);

/// The equation line `rov` of a dialog: one read-only line of rich text.
EquationBox* makeEquationBox(QWidget* parent);

/// Twips of the design in pixels of the widget's screen.
int dialogPixels(const QWidget& widget, double twips);

/// Places a dialog as the list's dialogs are placed: centred on the main window horizontally and 1200
/// twips above its vertical centre.
void placeOverMainWindow(QWidget& dialog);

} // namespace plotvik
