/*
 * Builds and runs the fields that the add and edit dialogs share. The constructor lays out a
 * fields pane: a grid of four parameter boxes, the colour row, the restriction tick and its two
 * ends, then the equation line, the hidden plain equation, the square preview and an OK/Zpět pair.
 * Each box's textChanged signal, the tick and the OK button call the subclass's virtual handlers,
 * as does a colour chosen in the colour dialog. fields() reads the boxes back, and setBoxText
 * writes them with signals blocked so that program writes skip the handlers. updatePreview turns
 * the current fields into the equation line and a preview plot, keeping only the level between
 * calls.
 */
#include "ui/dialogs/function_dialog_base.h"

#include "model/family_table.h"
#include "model/number_text.h"
#include "render/list_plot.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/function_window/number_box_filter.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace plotvik {

using dialogs::dialogText;

namespace {

    // 1440 twips make one inch, the unit the design sizes are given in.
    constexpr double kTwipsPerInch = 1440;
    /// The dialogs sit this far above the main window's centre, so the list under them stays in sight.
    constexpr double kRaiseTwips = 1200;
    /// One line of the equation with room for its raised exponent.
    constexpr double kEquationTwips = 375;

    // Pairs each box with its control name. Entry i of kBoxes and m_boxes[i] must both be the box
    // whose DialogBox value is i, because the code indexes them by position and by the enum's
    // value alike.
    struct BoxPlace {
        DialogBox box;
        const char* name;
    };
    constexpr std::array<BoxPlace, 6> kBoxes { { { DialogBox::ParameterA, "text1" }, { DialogBox::ParameterB, "text2" },
        { DialogBox::ParameterC, "text3" }, { DialogBox::ParameterD, "Text4" }, { DialogBox::DomainMin, "txtDFminP" },
        { DialogBox::DomainMax, "txtDfMaxP" } } };

    /// The labels of the parameters: control `par` 0, 1, 2 and 5.
    constexpr std::array<const char*, 4> kParameterLabelNames { "par_0", "par_1", "par_2", "par_5" };

    // Only red, green and blue cross between Colour and QColor, so alpha is dropped.
    QColor toQColor(Colour colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }
    Colour fromQColor(const QColor& colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

    /// The preview's domain without a restriction, by the preview level.
    DomainState previewDefaultDomain(FunctionFamily family, int level)
    {
        // The preview's half-width is 10 to the level: level 1 gives ±10, level 2 ±100 and level 3
        // ±1000, except the exponential at level 1, which gives ±2.
        double end = std::pow(10.0, level);
        if (family == FunctionFamily::Exponential && level == 1)
            end = 2; // the exponential grows too fast for the small preview beyond ±2
        DomainState domain;
        // The minimum carries its formatted text as well as its value; the maximum is a float
        // alone.
        domain.min = DomainEnd { -end, formatDouble(-end) };
        domain.max = static_cast<float>(end);
        return domain;
    }

    /// Digits of the whole part of |b| set the preview level; a longer b keeps the level it had.
    int levelOfB(const std::string& bText, int level)
    {
        // A b that does not parse counts as 0. With "-123.7", |b| truncates to 123, whose three
        // digits give level 3; with 1234 the four digits keep the previous level.
        const double b = std::trunc(std::fabs(localeNumber(bText).value_or(0.0)));
        const std::size_t digits = formatDouble(b).size();
        return digits <= 3 ? static_cast<int>(digits) : level;
    }

} // namespace

int dialogPixels(const QWidget& widget, double twips)
{
    // Rounds to the nearest pixel. For example, a 1950-twip preview at 96 dpi is 1950 × 96 / 1440
    // = 130 px.
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / kTwipsPerInch));
}

void placeOverMainWindow(QWidget& dialog)
{
    // The owner is the parent's top-level window; a dialog without a parent is centred on its
    // screen's available area instead.
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QRect area = owner ? owner->frameGeometry() : dialog.screen()->availableGeometry();
    const QPoint centre = area.center();
    // At 96 dpi the raise is 1200 × 96 / 1440 = 80 px above the centre.
    dialog.move(centre.x() - dialog.width() / 2, centre.y() - dialog.height() / 2 - dialogPixels(dialog, kRaiseTwips));
}

EquationBox* makeEquationBox(QWidget* parent)
{
    auto* box = new EquationBox(parent);
    box->setObjectName(QStringLiteral("rov"));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // 375 twips are 25 px at 96 dpi.
    box->setFixedHeight(dialogPixels(*parent, kEquationTwips));
    return box;
}

void showEquationLine(EquationBox& box, EquationFormatter& formatter, FunctionFamily family, const std::string& line,
    const std::string& typedA)
{
    const DomainState noTail;
    switch (family) {
    case FunctionFamily::Quadratic:
        box.setRuns(formatter.formatQuadraticLine(line, noTail));
        break;
    case FunctionFamily::Power:
        box.setRuns(formatter.formatTypedExponentLine(line, typedA));
        break;
    case FunctionFamily::Exponential:
        box.setRuns(formatter.formatExponentialLine(line, noTail));
        break;
    case FunctionFamily::Logarithmic: {
        // The formatter puts the base in place of the two characters after the "g"; the dialogs' lines
        // carry the whole base there, of any length, so it gets two placeholders instead.
        const std::size_t g = line.find('g');
        // Everything after the first "g" is cut and replaced by two spaces; a line with no "g"
        // passes unchanged.
        const std::string cut = g == std::string::npos ? line : line.substr(0, g + 1) + "  ";
        box.setRuns(formatter.formatLogarithmLine(cut, typedA, "", noTail));
        break;
    }
    default:
        box.setEquationText(QString::fromStdString(line));
        break;
    }
    // The line is centred after its runs are set, so the centring measures the final text.
    box.centreLine();
}

FunctionDialogBase::FunctionDialogBase(
    const ListDialogContext& context, const char* objectName, double previewTwips, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_filter(new NumberBoxFilter(this))
{
    setObjectName(QString::fromLatin1(objectName));
    // The flags leave only a title and a close button; there are no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* outer = new QHBoxLayout(this);
    m_fieldsPane = new QWidget(this);
    // Aligned to the top so the fields stay up when the edit dialog's right pane is taller.
    outer->addWidget(m_fieldsPane, 0, Qt::AlignTop);
    auto* pane = new QVBoxLayout(m_fieldsPane);
    pane->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QGridLayout();
    // The order matters. buildParameters fills boxes 0 to 3 and grid rows 0 to 3.
    // buildColourAndDomain adds rows 4 to 7, fills boxes 4 and 5, and ends with resetDomain, which
    // needs the tick created there.
    buildParameters(grid);
    buildColourAndDomain(grid);
    pane->addLayout(grid);

    m_equation = makeEquationBox(m_fieldsPane);
    pane->addWidget(m_equation);
    m_plainEquation = new QLabel(dialogText(dialogs::equationDesign), m_fieldsPane);
    m_plainEquation->setObjectName(QStringLiteral("nahled"));
    m_plainEquation->setAlignment(Qt::AlignCenter);
    // The plain equation stays hidden until a dialog shows it, as the edit dialog does.
    m_plainEquation->hide();
    pane->addWidget(m_plainEquation);

    m_preview = new GraphCanvas(m_fieldsPane);
    m_preview->setObjectName(QStringLiteral("graf1"));
    // The preview is square, its side the dialog's twips in pixels.
    const int side = dialogPixels(*this, previewTwips);
    m_preview->setFixedSize(side, side);
    pane->addWidget(m_preview, 0, Qt::AlignHCenter);

    m_buttonPair = makeButtonPair("Command1", "Command2", m_fieldsPane);
    pane->addWidget(m_buttonPair);
    pane->addStretch(1);
    // The sample starts painted with the start colour RGB 1, 1, 1.
    showColour();
}

void FunctionDialogBase::buildParameters(QGridLayout* layout)
{
    // The power and root families label the first box "Parametr N" instead of "Parametr A".
    const bool indexFirst = family() == FunctionFamily::Power || family() == FunctionFamily::Root;
    const std::array<const char*, 4> captions { indexFirst ? dialogs::parameterN : dialogs::parameterA,
        dialogs::parameterB, dialogs::parameterC, dialogs::parameterD };
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(dialogText(captions[i]), m_fieldsPane);
        label->setObjectName(QString::fromLatin1(kParameterLabelNames[i]));
        auto* edit = new QLineEdit(m_fieldsPane);
        edit->setObjectName(QString::fromLatin1(kBoxes[i].name));
        edit->setAlignment(Qt::AlignRight);
        m_boxes[i] = edit;
        // The boxes of parameters the family does not use stay empty, disabled and greyed.
        if (!usesParameter(family(), i)) {
            edit->setEnabled(false);
            edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(button); }"));
        }
        layout->addWidget(label, static_cast<int>(i), 0);
        layout->addWidget(edit, static_cast<int>(i), 1);
        // Each box gets the typing rules of its own role.
        m_filter->attach(edit, dialogBoxTyping(kBoxes[i].box), NumberBoxFilter::FocusRules {});
        // The handler runs only for edits that do not go through setBoxText, since setBoxText
        // blocks the signal.
        connect(edit, &QLineEdit::textChanged, this, [this] { parameterEdited(); });
    }
}

void FunctionDialogBase::buildColourAndDomain(QGridLayout* layout)
{
    auto* colourLabel = new QLabel(dialogText(dialogs::lineColour), m_fieldsPane);
    colourLabel->setObjectName(QStringLiteral("par_3"));
    auto* colourRow = new QHBoxLayout();
    m_colourSample = new QLabel(m_fieldsPane);
    m_colourSample->setObjectName(QStringLiteral("barva"));
    // The sample is 600 × 255 twips and the button 400 twips wide.
    m_colourSample->setFixedSize(dialogPixels(*this, 600), dialogPixels(*this, 255));
    m_colourSample->setFrameShape(QFrame::Box);
    m_colourSample->setAutoFillBackground(true);
    auto* choose = new QPushButton(dialogText(dialogs::chooseColour), m_fieldsPane);
    choose->setObjectName(QStringLiteral("par_4"));
    // With autoDefault off, the "..." button never becomes the button Enter presses.
    choose->setAutoDefault(false);
    choose->setFixedWidth(dialogPixels(*this, 400));
    connect(choose, &QPushButton::clicked, this, &FunctionDialogBase::chooseColour);
    colourRow->addWidget(m_colourSample);
    colourRow->addWidget(choose);
    colourRow->addStretch(1);
    layout->addWidget(colourLabel, 4, 0);
    layout->addLayout(colourRow, 4, 1);

    m_domainTick = new QCheckBox(dialogText(dialogs::domainCheck), m_fieldsPane);
    m_domainTick->setObjectName(QStringLiteral("chkDfP"));
    layout->addWidget(m_domainTick, 5, 0, 1, 2);
    // The tick uses clicked, not toggled, so setChecked calls from setFields, resetDomain or the
    // add dialog do not call the handler.
    connect(m_domainTick, &QCheckBox::clicked, this, [this] { domainTickClicked(); });

    const std::array<std::pair<DialogBox, const char*>, 2> ends { { { DialogBox::DomainMin, dialogs::domainMinimum },
        { DialogBox::DomainMax, dialogs::domainMaximum } } };
    // The ends take rows 6 and 7, under the tick in row 5.
    int row = 6;
    for (const auto& [which, caption] : ends) {
        const std::size_t index = static_cast<std::size_t>(which);
        auto* edit = new QLineEdit(m_fieldsPane);
        edit->setObjectName(QString::fromLatin1(kBoxes[index].name));
        edit->setAlignment(Qt::AlignRight);
        m_boxes[index] = edit;
        layout->addWidget(new QLabel(dialogText(caption), m_fieldsPane), row, 0);
        layout->addWidget(edit, row, 1);
        m_filter->attach(edit, dialogBoxTyping(which), NumberBoxFilter::FocusRules {});
        // The end boxes call domainEdited rather than parameterEdited.
        connect(edit, &QLineEdit::textChanged, this, [this] { domainEdited(); });
        ++row;
    }
    // The dialog starts unticked, with the ends "-10" and "10" disabled.
    resetDomain();
}

QWidget* FunctionDialogBase::makeButtonPair(const char* okName, const char* backName, QWidget* parent)
{
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* ok = new QPushButton(dialogText(dialogs::okButton), pair);
    ok->setObjectName(QString::fromLatin1(okName));
    auto* back = new QPushButton(dialogText(dialogs::backButton), pair);
    back->setObjectName(QString::fromLatin1(backName));
    // Zpět never becomes the default button, so Enter goes to OK.
    back->setAutoDefault(false);
    layout->addWidget(ok);
    layout->addWidget(back);
    // OK goes to the subclass's confirm; Zpět rejects the dialog directly.
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    return pair;
}

DialogFields FunctionDialogBase::fields() const
{
    DialogFields fields;
    fields.family = family();
    auto typed = [this](DialogBox which) { return box(which)->text().toStdString(); };
    fields.typed = TypedParameters { typed(DialogBox::ParameterA), typed(DialogBox::ParameterB),
        typed(DialogBox::ParameterC), typed(DialogBox::ParameterD) };
    fields.domainTicked = m_domainTick->isChecked();
    fields.minText = typed(DialogBox::DomainMin);
    fields.maxText = typed(DialogBox::DomainMax);
    return fields;
}

void FunctionDialogBase::setFields(const DialogFields& fields, Colour colour)
{
    const std::array<const std::string*, 6> texts { &fields.typed.a, &fields.typed.b, &fields.typed.c, &fields.typed.d,
        &fields.minText, &fields.maxText };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Disabled parameter boxes keep their empty text. The ends (i ≥ 4) are always written,
        // even while they are disabled.
        if (m_boxes[i]->isEnabled() || i >= 4)
            setBoxText(kBoxes[i].box, QString::fromStdString(*texts[i]));
    }
    m_domainTick->setChecked(fields.domainTicked);
    // The ends' enabled state follows the row's tick.
    setDomainEnabled(fields.domainTicked);
    m_colour = colour;
    showColour();
}

void FunctionDialogBase::setBoxText(DialogBox which, const QString& text)
{
    // The blocker restores the signals when it leaves scope, so no handler sees this write.
    const QSignalBlocker quiet(box(which));
    box(which)->setText(text);
}

void FunctionDialogBase::setDomainEnabled(bool enabled)
{
    box(DialogBox::DomainMin)->setEnabled(enabled);
    box(DialogBox::DomainMax)->setEnabled(enabled);
}

void FunctionDialogBase::resetDomain()
{
    m_domainTick->setChecked(false);
    setDomainEnabled(false);
    setBoxText(DialogBox::DomainMin, QStringLiteral("-10"));
    setBoxText(DialogBox::DomainMax, QStringLiteral("10"));
}

void FunctionDialogBase::chooseColour()
{
    // Cancelling the colour dialog gives an invalid colour: nothing changes and colourChosen is
    // not called.
    const QColor chosen = QColorDialog::getColor(toQColor(m_colour), this);
    if (!chosen.isValid())
        return;
    m_colour = fromQColor(chosen);
    showColour();
    colourChosen();
}

void FunctionDialogBase::showColour()
{
    QPalette palette = m_colourSample->palette();
    palette.setColor(QPalette::Window, toQColor(m_colour));
    m_colourSample->setPalette(palette);
}

void FunctionDialogBase::updatePreview(const std::optional<DomainState>& restricted)
{
    const DialogFields typed = fields();
    const FunctionParams params = dialogParams(typed);
    const bool baseFamily = family() == FunctionFamily::Exponential || family() == FunctionFamily::Logarithmic;
    // Returns before the equation line is rewritten, so the line keeps its last text.
    if (baseFamily && (params.a == 0 || params.a == 1)) {
        m_preview->clear();
        return;
    }
    // The level is updated before the default domain is built, so the domain follows the b typed
    // now.
    m_previewLevel = levelOfB(typed.typed.b, m_previewLevel);
    const DomainState domain = restricted.value_or(previewDefaultDomain(family(), m_previewLevel));

    const std::string line = dialogEquation(family(), typed.typed);
    m_plainEquation->setText(QString::fromStdString(line));
    // An empty a is passed to the formatter as "0".
    showEquationLine(*m_equation, m_formatter, family(), line, typed.typed.a.empty() ? "0" : typed.typed.a);

    TargetPlotRequest request;
    request.family = family();
    request.level = m_previewLevel;
    request.xMin = static_cast<float>(domain.min.value);
    request.xMax = domain.max;
    request.params = params;
    request.ownDomain = restricted.has_value();
    request.colour = m_colour;
    request.domain = domain;
    // Fresh graph state and current colours on each call: between previews only the level
    // persists.
    GraphState state;
    GraphColors current {};
    // The family colours are copied from the context, or left at their defaults when the context
    // has none.
    const FamilyColors stored = m_context.colours ? *m_context.colours : FamilyColors {};
    PlotPreview(*m_preview, state, current, stored, request, PreviewOwner::FunctionDialog);
}

MessageService::Answer FunctionDialogBase::tell(const Message& message)
{
    if (m_context.messages)
        return m_context.messages->show(message, this);
    // Without a service in the context, a local MessageBoxService shows the message.
    MessageBoxService boxes;
    return boxes.show(message, this);
}

void FunctionDialogBase::refuse(const DialogRefusal& refusal)
{
    tell(refusal.message);
    // Focus moves only into an enabled box, so a refusal naming a disabled end leaves the focus
    // where it is.
    if (refusal.focus && box(*refusal.focus)->isEnabled())
        box(*refusal.focus)->setFocus();
}

void FunctionDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placed after the base class handles the event, on every show, using the dialog's current
    // size.
    placeOverMainWindow(*this);
}

} // namespace plotvik
