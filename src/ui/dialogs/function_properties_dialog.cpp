/*
 * Builds a modal, read-only dialog for one function-list row: its equation line, its parameters in
 * read-only boxes, its colour, a small preview graph and its analysed properties. The constructor
 * lays out the widgets, and buildParameters creates the parameter grid, the colour sample and
 * hidden domain controls. The constructor then calls showRow, which finds those boxes by object
 * name through findChild, so the names in buildParameters and showRow must match. showRow draws
 * the preview before the analysis, because the preview's sampled properties are laid over the
 * analysis result before PropertiesHalf shows them.
 */
#include "ui/dialogs/function_properties_dialog.h"

#include "analysis/properties.h"
#include "commands/list_dialog_command.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "render/list_plot.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/function_dialog_base.h"
#include "ui/dialogs/properties_half.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace plotvik {

using dialogs::dialogText;

namespace {

    // Side of the square preview in twips; dialogPixels turns it into the fixed pixel size in the
    // constructor.
    constexpr double kPreviewTwips = 2420;
    /// The client area as designed.
    constexpr double kWidthTwips = 6390;
    // Together with kWidthTwips, this is the dialog's minimum size, converted to pixels at the end
    // of the constructor.
    constexpr double kHeightTwips = 5370;

    // propertiesCaption indexes this with familyCode minus one, so the order must follow the
    // family codes 1 to kFamilyCount.
    constexpr std::array<const char*, kFamilyCount> kCaptionPrefixes { dialogs::propertiesLinear,
        dialogs::propertiesQuadratic, dialogs::propertiesPower, dialogs::propertiesExponential,
        dialogs::propertiesLogarithmic, dialogs::propertiesRoot, dialogs::propertiesLinearFractional };

    /// The row's cells as the dialog copies them: a as typed, b always, c and d where the family has them.
    TypedParameters cellsOf(FunctionFamily family, const FunctionListRow& row)
    {
        // Fields left unset here keep their default-constructed value, so a family without c or d
        // gets nothing written into those boxes.
        TypedParameters cells;
        // An empty typed a is shown as "0" rather than an empty box.
        cells.a = row.aText.empty() ? std::string("0") : row.aText;
        // b is always shown from the stored integer parameter, not from any typed text.
        cells.b = formatWhole(row.params.b);
        if (usesC(family))
            cells.c = formatWhole(row.params.c);
        if (usesD(family))
            cells.d = formatSingle(row.params.d);
        return cells;
    }

    /// The preview's scale: the number of characters of |b|, 1 to 3.
    int propertiesScale(std::int16_t b)
    {
        // Widening to int before abs lets -32768 be negated, since its magnitude does not fit
        // int16_t. The scale is the character count of formatWhole's text for |b|.
        const std::size_t length = formatWhole(std::abs(static_cast<int>(b))).size();
        // A text longer than three characters falls back to scale 1, not 3. For example, if |b|
        // formats as "250" the scale is 3, and "1200" gives 1.
        return length <= 3 ? static_cast<int>(length) : 1;
    }

    // A domain from -10^level to 10^level, for example level 2 gives -100 to 100. The lower end
    // also keeps its display text from formatDouble.
    DomainState symmetricDomain(int level)
    {
        const double end = std::pow(10.0, level);
        DomainState domain;
        domain.min = DomainEnd { -end, formatDouble(-end) };
        domain.max = static_cast<float>(end);
        return domain;
    }

    // Returns a right-aligned, read-only QLineEdit. Its object name is how showRow finds it again
    // to fill in the text.
    QLineEdit* lockedBox(const char* name, const std::string& text, QWidget* parent)
    {
        auto* box = new QLineEdit(QString::fromStdString(text), parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->setReadOnly(true);
        return box;
    }

} // namespace

// The equation is appended straight after the family's prefix text, with no separator added here.
QString propertiesCaption(FunctionFamily family, const std::string& equation)
{
    return dialogText(kCaptionPrefixes[static_cast<std::size_t>(familyCode(family) - 1)])
        + QString::fromStdString(equation);
}

FunctionPropertiesDialog::FunctionPropertiesDialog(
    const ListDialogContext& context, const FunctionListRow& row, QWidget* parent)
    : QDialog(parent)
    , m_family(context.family)
{
    setObjectName(QStringLiteral("frmPropertiesFx"));
    // Asks for a fixed-size dialog frame whose title bar offers only the close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(propertiesCaption(context.family, row.equation));

    auto* layout = new QVBoxLayout(this);
    // The bordered background of the equation line.
    auto* equationBack = new QFrame(this);
    equationBack->setObjectName(QStringLiteral("Label3"));
    equationBack->setFrameShape(QFrame::Box);
    auto* equationLayout = new QVBoxLayout(equationBack);
    // A 2-pixel inset keeps the equation box inside the bordered frame's outline.
    equationLayout->setContentsMargins(2, 2, 2, 2);
    m_equation = makeEquationBox(equationBack);
    equationLayout->addWidget(m_equation);
    layout->addWidget(equationBack);

    auto* middle = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    m_preview = new GraphCanvas(this);
    m_preview->setObjectName(QStringLiteral("graf1"));
    // The same value is used for both width and height, so the preview stays square whatever the
    // dialog's DPI.
    const int side = dialogPixels(*this, kPreviewTwips);
    m_preview->setFixedSize(side, side);
    // Parented to the preview canvas rather than placed in the layout, so it would sit over the
    // graph; it starts hidden.
    auto* notQuadratic = new QLabel(dialogText(dialogs::notQuadratic), m_preview);
    notQuadratic->setObjectName(QStringLiteral("Label5"));
    notQuadratic->hide();
    left->addWidget(m_preview);
    // Must be built before showRow runs, because showRow looks up these boxes by name and uses
    // them without a null check.
    left->addWidget(buildParameters(row));
    left->addStretch(1);
    middle->addLayout(left);
    m_properties = new PropertiesHalf(this);
    // Stretch 1 gives any extra width to the properties side, while the preview column keeps its
    // fixed size.
    middle->addWidget(m_properties, 1);
    layout->addLayout(middle, 1);

    auto* ok = new QPushButton(dialogText(dialogs::okButton), this);
    ok->setObjectName(QStringLiteral("Command1_1"));
    // As the default button, OK takes Enter. The dialog's result is not used by
    // showFunctionProperties, so accept only closes it.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // A minimum size only; the layout may still grow past it.
    setMinimumSize(dialogPixels(*this, kWidthTwips), dialogPixels(*this, kHeightTwips));
    // Called last, when every named child it looks up already exists.
    showRow(context, row);
}

QWidget* FunctionPropertiesDialog::buildParameters(const FunctionListRow& row)
{
    auto* frame = new QWidget(this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Line {
        const char* labelName;
        const char* caption;
        const char* boxName;
    };
    // Rows 0 to 3 hold a, b, c and d. The box names must match the ones showRow uses, including
    // "Text4" with its capital T.
    constexpr std::array<Line, 4> kLines { { { "par_0", dialogs::parameterA, "text1" },
        { "par_1", dialogs::parameterB, "text2" }, { "par_2", dialogs::parameterC, "text3" },
        { "par_4", dialogs::parameterD, "Text4" } } };
    int line = 0;
    for (const Line& entry : kLines) {
        auto* label = new QLabel(dialogText(entry.caption), frame);
        label->setObjectName(QString::fromLatin1(entry.labelName));
        grid->addWidget(label, line, 0);
        QLineEdit* locked = lockedBox(entry.boxName, std::string(), frame);
        // a and b are always enabled. c (row 2) and d (row 3) are enabled only when usesParameter
        // says the family has them. m_family is set in the initializer list, so it is valid here.
        locked->setEnabled(line == 0 || line == 1 || usesParameter(m_family, static_cast<std::size_t>(line)));
        grid->addWidget(locked, line, 1);
        ++line;
    }
    auto* colourLabel = new QLabel(dialogText(dialogs::lineColour), frame);
    colourLabel->setObjectName(QStringLiteral("par_3"));
    auto* sample = new QLabel(frame);
    sample->setObjectName(QStringLiteral("barva"));
    sample->setFrameShape(QFrame::Box);
    sample->setAutoFillBackground(true);
    // The sample's 600 by 255 twips pass through dialogPixels like the other sizes.
    sample->setFixedSize(dialogPixels(*this, 600), dialogPixels(*this, 255));
    QPalette palette = sample->palette();
    // The row's colour value is split into channels with redOf, greenOf and blueOf, and fills the
    // sample's Window role, which autoFillBackground paints.
    palette.setColor(QPalette::Window, QColor(redOf(row.colour), greenOf(row.colour), blueOf(row.colour)));
    sample->setPalette(palette);
    grid->addWidget(colourLabel, line, 0);
    grid->addWidget(sample, line, 1);

    // The row's own domain travels with the dialog in hidden controls, as the other dialogs keep it.
    auto* tick = new QCheckBox(dialogText(dialogs::domainCheck), frame);
    tick->setObjectName(QStringLiteral("chkDfP"));
    tick->hide();
    // These names must match showRow's lookups letter for letter, including their differing case.
    for (const char* name : { "txtDFminP", "txtDfMaxP" })
        lockedBox(name, std::string(), frame)->hide();
    return frame;
}

// Fills the dialog in a fixed order: parameter boxes, hidden domain controls, equation line,
// preview, then properties.
void FunctionPropertiesDialog::showRow(const ListDialogContext& context, const FunctionListRow& row)
{
    const FunctionFamily family = context.family;
    const TypedParameters cells = cellsOf(family, row);
    // Each entry pairs a box's object name with a pointer into cells, which outlives the loop that
    // reads it.
    const std::array<std::pair<const char*, const std::string*>, 4> boxes { { { "text1", &cells.a },
        { "text2", &cells.b }, { "text3", &cells.c }, { "Text4", &cells.d } } };
    for (const auto& [name, text] : boxes)
        findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromStdString(*text));

    // The row's own domain travels in the hidden restriction controls.
    const DialogFields kept = fieldsOfRow(family, row);
    // A row without its own domain gets nullopt here. In that case the analysis falls back to the
    // window's scale level, clamped to 1..4: a level of 6 becomes 4, giving -10000 to 10000.
    const std::optional<DomainState> own = dialogDomain(kept);
    const DomainState domain = own.value_or(symmetricDomain(std::clamp(context.scaleLevel, 1, 4)));
    // The hidden controls receive the row's stored tick and texts as they are, whether or not a
    // domain was found.
    findChild<QCheckBox*>(QStringLiteral("chkDfP"))->setChecked(kept.domainTicked);
    findChild<QLineEdit*>(QStringLiteral("txtDFminP"))->setText(QString::fromStdString(kept.minText));
    findChild<QLineEdit*>(QStringLiteral("txtDfMaxP"))->setText(QString::fromStdString(kept.maxText));

    // Cells that a family does not use stay at their defaults, so propertiesEquation only sees the
    // typed a and the formatted b, c and d.
    showEquationLine(*m_equation, m_formatter, family, propertiesEquation(family, cells), cells.a);

    // The preview uses the row's own domain when there is one. Otherwise it uses b's scale (1 to
    // 3), not the window's level, so a three-character |b| previews from -1000 to 1000.
    const DomainState previewDomain = own ? domain : symmetricDomain(propertiesScale(row.params.b));
    TargetPlotRequest request;
    request.family = family;
    request.level = propertiesScale(row.params.b);
    request.xMin = static_cast<float>(previewDomain.min.value);
    request.xMax = previewDomain.max;
    request.params = row.params;
    request.ownDomain = own.has_value();
    request.colour = row.colour;
    request.domain = previewDomain;
    // Each dialog draws with a fresh GraphState and zeroed current colours. Stored colours come
    // from the context, or are default-constructed when it has none.
    GraphState state;
    GraphColors current {};
    const FamilyColors stored = context.colours ? *context.colours : FamilyColors {};
    const TargetPlotResult drawn
        = PlotPreview(*m_preview, state, current, stored, request, PreviewOwner::PropertiesDialog);

    PropertiesRequest analysed;
    analysed.family = family;
    analysed.params = row.params;
    // The analysis runs on the domain chosen above: the row's own, or the window-scale default.
    analysed.ownDomain = domain.ownDomainActive;
    analysed.dfMin = static_cast<float>(domain.min.value);
    analysed.dfMax = domain.max;
    analysed.domain = domain;
    PropertySlots written = ShowFunctionProperties(analysed);
    // The row's true range on its own domain, which the preview's sampling knows, stands for the analysis's.
    overlaySlots(written, drawn.properties);
    // A refused analysis shows empty slots. showSlots still restores every caption and clears
    // every value.
    m_properties->showSlots(written.refusal ? PropertySlots {} : written);
    // Centring comes after showEquationLine, so it works on the filled line.
    CenterRTF();
}

// Public, so the equation line can be centred again from outside the dialog.
void FunctionPropertiesDialog::CenterRTF() { m_equation->centreLine(); }

void FunctionPropertiesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base handler runs first; the dialog is then placed over the main window on every show,
    // not just the first.
    placeOverMainWindow(*this);
}

} // namespace plotvik
