/*
 * Builds the options dialog: a tree on the left whose nodes carry a page index under kPageRole,
 * and a stack of pages on the right. The stack holds the colour pages, then the program page at
 * kProgramPage, then a blank page at kNoPage for the colours root. m_swatches[page][entry] holds
 * the colours. ColorsToOptionsDialog and ColorsFromOptionsDialog copy them to and from
 * FamilyColors through colourSetOfPage. programChoices and setProgramChoices do the same for the
 * radio buttons and check box. Picking a colour goes through the replaceable m_chooseColour, which
 * defaults to askColour.
 */
#include "ui/options/options_dialog.h"

#include "ui/options/colour_swatch.h"
#include "ui/options/options_texts.h"
#include "ui/widgets/canvas_painting.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace plotvik {

using options_texts::optionsText;

namespace {

    /// The tree is as wide as its longest node ("Nastavení programu") with room for the branch marks.
    constexpr int kTreeWidth = 150;
    /// The "..." button is square, as high as the swatch beside it.
    constexpr int kChooseButtonSide = 21;
    /// The page shown while the colours root (which has none) is chosen.
    constexpr int kNoPage = OptionsDialog::kProgramPage + 1;
    /// The tree's nodes carry their page here.
    constexpr int kPageRole = Qt::UserRole;

    // Builds object names such as nameWithIndex("picColor", 5) → "picColor_5".
    QString nameWithIndex(const char* name, int index)
    {
        return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
    }

    /// A page's frame with a bold caption; what it holds keeps the dialog's plain font.
    QGroupBox* captionedFrame(const QString& caption, const QFont& plain)
    {
        // The frame takes the bold font. Its children are reset to the plain font afterwards by
        // plainInside.
        auto* frame = new QGroupBox(caption);
        QFont bold = plain;
        bold.setBold(true);
        frame->setFont(bold);
        return frame;
    }

    /// Gives every control inside `frame` the plain font, so only the frame's own caption is bold.
    void plainInside(QGroupBox& frame, const QFont& plain)
    {
        // A weight of its own: a font that leaves the weight open takes the frame's bold one.
        QFont font = plain;
        font.setBold(false);
        // findChildren walks all descendants, so this must run after the frame's contents exist.
        // Both page builders call it last.
        for (QWidget* child : frame.findChildren<QWidget*>())
            child->setFont(font);
    }

    /// An option group: its frame and its choices side by side (they are exclusive within the frame).
    QGroupBox* optionGroup(const QString& title, std::initializer_list<std::pair<QRadioButton**, QString>> options)
    {
        // Each group's buttons share the group as their parent, and Qt makes radio buttons
        // exclusive only among siblings. The three groups therefore stay independent.
        auto* group = new QGroupBox(title);
        auto* layout = new QHBoxLayout(group);
        // Writes each new button through the given pointer, which is how the member fields are
        // filled.
        for (const auto& [button, text] : options) {
            *button = new QRadioButton(text, group);
            layout->addWidget(*button);
        }
        layout->addStretch(1);
        return group;
    }

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_chooseColour(&OptionsDialog::askColour)
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(optionsText(options_texts::caption));
    // The dialog's font is set before the pages are built, because each page copies font() for its
    // plain and bold variants.
    setFont(defaultLabelFont());

    m_pages = new QStackedWidget(this);
    for (int page = 0; page < kColourPageCount; ++page)
        m_pages->addWidget(createColourPage(page));
    // The program page must be added right after the colour pages, so its stack index equals
    // kProgramPage.
    m_pages->addWidget(createProgramPage());
    // The blank page comes last, so its index is kProgramPage + 1, which is kNoPage.
    m_pages->addWidget(new QWidget(m_pages));

    auto* ok = new QPushButton(optionsText(options_texts::okButton), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(optionsText(options_texts::cancelButton), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(createTree());
    top->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Fixed in size: the pages never need more room than the largest of them.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The last node is scrolled into view, then the first colour page is chosen: the dialog opens on it.
    m_tree->scrollToItem(m_pageNodes[kProgramPage]);
    // Making node 0 current fires currentItemChanged, which shows page 0 through showPageOf.
    choosePage(0);

    // Filters the owner's top-level window, so that window's activation can bring this modal
    // dialog back in front.
    if (parent)
        parent->window()->installEventFilter(this);
}

QTreeWidget* OptionsDialog::createTree()
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setFixedWidth(kTreeWidth);

    auto* coloursRoot = new QTreeWidgetItem(m_tree, { optionsText(options_texts::coloursRoot) });
    // The colours root has no page of its own and shows the blank page.
    coloursRoot->setData(0, kPageRole, kNoPage);
    for (int page = 0; page < kColourPageCount; ++page) {
        auto* node = new QTreeWidgetItem(
            coloursRoot, { optionsText(options_texts::kColourPages[static_cast<std::size_t>(page)].node) });
        node->setData(0, kPageRole, page);
        // m_pageNodes is indexed by page, which is what choosePage relies on.
        m_pageNodes[static_cast<std::size_t>(page)] = node;
    }
    auto* programRoot = new QTreeWidgetItem(m_tree, { optionsText(options_texts::programRoot) });
    programRoot->setData(0, kPageRole, kProgramPage);
    // The program root is itself a page, stored at kProgramPage, unlike the colours root.
    m_pageNodes[kProgramPage] = programRoot;
    m_tree->expandAll();

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current, QTreeWidgetItem*) { showPageOf(current); });
    return m_tree;
}

QWidget* OptionsDialog::createColourPage(int page)
{
    const auto& texts = options_texts::kColourPages[static_cast<std::size_t>(page)];
    QGroupBox* frame = captionedFrame(optionsText(texts.caption), font());
    frame->setObjectName(nameWithIndex("fraColors", page));
    auto* grid = new QGridLayout(frame);
    for (int entry = 0; entry < kRowsPerPage; ++entry) {
        // Swatches are numbered across all pages. Entry e of page p is named with p·kRowsPerPage +
        // e, so entry 2 of page 1 is picColor_(kRowsPerPage + 2).
        const int index = page * kRowsPerPage + entry;
        auto* label = new QLabel(optionsText(options_texts::kColourRows[static_cast<std::size_t>(entry)]), frame);
        auto* swatch = new ColourSwatch(frame);
        swatch->setObjectName(nameWithIndex("picColor", index));
        auto* choose = new QPushButton(optionsText(options_texts::chooseColourButton), frame);
        choose->setObjectName(nameWithIndex("cmdColor", index));
        choose->setFixedSize(kChooseButtonSide, kChooseButtonSide);
        choose->setAutoDefault(false);
        // "..." alone says nothing to a screen reader; the row's label does.
        choose->setAccessibleName(label->text());
        // Captures page and entry by value, so each button reaches its own swatch.
        connect(choose, &QPushButton::clicked, this, [this, page, entry] { chooseColour(page, entry); });
        grid->addWidget(label, entry, 0);
        grid->addWidget(swatch, entry, 1);
        grid->addWidget(choose, entry, 2);
        m_swatches[static_cast<std::size_t>(page)][static_cast<std::size_t>(entry)] = swatch;
    }
    grid->setColumnStretch(0, 1);
    // An empty stretching row after the last entry keeps the rows packed at the top.
    grid->setRowStretch(kRowsPerPage, 1);
    plainInside(*frame, font());
    return frame;
}

QWidget* OptionsDialog::createProgramPage()
{
    QGroupBox* frame = captionedFrame(optionsText(options_texts::programCaption), font());
    frame->setObjectName(QStringLiteral("fraProgram"));
    const QString on = optionsText(options_texts::switchedOn);
    const QString off = optionsText(options_texts::switchedOff);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(
        optionGroup(optionsText(options_texts::launcherGroup), { { &m_launcherOn, on }, { &m_launcherOff, off } }));
    layout->addWidget(optionGroup(optionsText(options_texts::qualityGroup),
        { { &m_qualities[0], optionsText(options_texts::kQualities[0]) },
            { &m_qualities[1], optionsText(options_texts::kQualities[1]) },
            { &m_qualities[2], optionsText(options_texts::kQualities[2]) } }));
    layout->addWidget(optionGroup(
        optionsText(options_texts::definitionGroup), { { &m_definitionOn, on }, { &m_definitionOff, off } }));
    m_autoCheck = new QCheckBox(optionsText(options_texts::autoCheck), frame);
    layout->addWidget(m_autoCheck);
    layout->addStretch(1);

    m_launcherOn->setObjectName(QStringLiteral("optMenuOn"));
    m_launcherOff->setObjectName(QStringLiteral("optMenuOff"));
    for (std::size_t level = 0; level < m_qualities.size(); ++level)
        m_qualities[level]->setObjectName(nameWithIndex("optQuality", static_cast<int>(level) + 1));
    m_definitionOn->setObjectName(QStringLiteral("optOn"));
    m_definitionOff->setObjectName(QStringLiteral("OptOff"));
    m_autoCheck->setObjectName(QStringLiteral("chkAutoCheck"));
    plainInside(*frame, font());
    // Starts the buttons in the state of a default ProgramChoices, so the groups have a choice
    // before any caller sets one.
    setProgramChoices(ProgramChoices {});
    return frame;
}

void OptionsDialog::ColorsToOptionsDialog(const FamilyColors& colours)
{
    for (int page = 0; page < kColourPageCount; ++page) {
        // Copies entries in order from the colour set of the page's family. Entry e of the set
        // goes to row e of the page.
        const ColourSet& set = colours[colourSetOfPage(page)];
        for (std::size_t entry = 0; entry < set.size(); ++entry)
            m_swatches[static_cast<std::size_t>(page)][entry]->setColour(set[entry]);
    }
}

void OptionsDialog::ColorsFromOptionsDialog(FamilyColors& colours) const
{
    for (int page = 0; page < kColourPageCount; ++page) {
        ColourSet& set = colours[colourSetOfPage(page)];
        for (std::size_t entry = 0; entry < set.size(); ++entry)
            set[entry] = m_swatches[static_cast<std::size_t>(page)][entry]->colour();
    }
}

ProgramChoices OptionsDialog::programChoices() const
{
    ProgramChoices choices;
    choices.launcherOnStart = m_launcherOn->isChecked();
    // Only one quality button can be checked. If none is, graphQuality keeps the ProgramChoices
    // default.
    for (std::size_t level = 0; level < m_qualities.size(); ++level) {
        if (m_qualities[level]->isChecked())
            choices.graphQuality = static_cast<int>(level) + 1;
    }
    choices.showDefinitionOnOpen = m_definitionOn->isChecked();
    choices.autoCheckVersion = m_autoCheck->isChecked();
    return choices;
}

void OptionsDialog::setProgramChoices(const ProgramChoices& choices)
{
    (choices.launcherOnStart ? m_launcherOn : m_launcherOff)->setChecked(true);
    // A level outside 1..3 keeps the level chosen before.
    if (choices.graphQuality >= 1 && choices.graphQuality <= static_cast<int>(m_qualities.size()))
        m_qualities[static_cast<std::size_t>(choices.graphQuality - 1)]->setChecked(true);
    (choices.showDefinitionOnOpen ? m_definitionOn : m_definitionOff)->setChecked(true);
    m_autoCheck->setChecked(choices.autoCheckVersion);
}

// Page p is family code p + 1, so page 0 is code 1. A page with no family falls back to the Multi
// set.
ColourSetId OptionsDialog::colourSetOfPage(int page)
{
    const std::optional<FunctionFamily> family = familyFromCode(page + 1);
    return family ? colourSetOf(*family) : ColourSetId::Multi;
}

std::optional<int> OptionsDialog::shownPage() const
{
    const int page = m_pages->currentIndex();
    // The blank page is reported as no page at all.
    if (page == kNoPage)
        return std::nullopt;
    return page;
}

void OptionsDialog::choosePage(int page)
{
    // Pages outside 0 to kProgramPage are ignored.
    if (page >= 0 && page <= kProgramPage)
        m_tree->setCurrentItem(m_pageNodes[static_cast<std::size_t>(page)]);
}

void OptionsDialog::setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

std::optional<QColor> OptionsDialog::askColour(const QColor& current, QWidget* parent)
{
    // Qt's own dialog always shows its custom colours; a platform dialog might hide them.
    QColorDialog dialog(current, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns nothing, and the swatch keeps its colour.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

void OptionsDialog::chooseColour(int page, int entry)
{
    ColourSwatch* swatch = m_swatches[static_cast<std::size_t>(page)][static_cast<std::size_t>(entry)];
    // The chooser starts from the colour the swatch shows, so a system colour opens as its
    // resolved value.
    const std::optional<QColor> chosen = m_chooseColour(swatch->shownColour(), this);
    // A chosen colour is a plain one, even where the swatch showed a system colour before.
    if (chosen && chosen->isValid())
        swatch->setColour(rgb(chosen->red(), chosen->green(), chosen->blue()));
}

void OptionsDialog::showPageOf(QTreeWidgetItem* node)
{
    // Every node stores its page, so the stack index comes straight from the node's data.
    m_pages->setCurrentIndex(node ? node->data(0, kPageRole).toInt() : kNoPage);
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen the program is on.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    // Without a screen the dialog stays where Qt placed it.
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only while this dialog is shown modally.
    if (event->type() == QEvent::WindowActivate && isVisible() && isModal()) {
        // After the activation has been handled: the window system is still busy with it now.
        QTimer::singleShot(0, this, [] {
            // Raises whichever modal widget is active, which may be a colour dialog opened over
            // this one, so the topmost modal stays in front.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->raise();
                modal->activateWindow();
            }
        });
    }
    // Returns the base result, so the activation still reaches the owner window.
    return QDialog::eventFilter(watched, event);
}

} // namespace plotvik
