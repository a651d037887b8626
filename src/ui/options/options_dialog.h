#pragma once

#include "render/graph_state.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace plotvik {

class ColourSwatch;

/// The choices of the program page. The defaults are the dialog's factory choices, which the page keeps
/// wherever the store holds nothing it knows.
struct ProgramChoices {
    /// "zapnuto" of the launcher group: the launcher shows at start.
    bool launcherOnStart = true;
    /// 1 "nízká", 2 "střední", 3 "vysoká".
    int graphQuality = 2;
    bool showDefinitionOnOpen = true;
    bool autoCheckVersion = false;
};

/// Asks the user for a colour, starting from `current`: the chosen colour, or nothing when cancelled.
using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

/// The options dialog "Možnosti" (`frmProperties`): a tree of ten nodes on the left, the page of the
/// chosen node on the right; eight colour pages of five rows each and the program page. It knows nothing
/// of the settings store: the caller fills it, and on `accepted` takes the colours and choices from it.
/// "Zpět", Esc and the close box reject it; it is fixed in size.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kColourPageCount = kColourSetCount;
    static constexpr int kRowsPerPage = 5;
    /// The page of "Nastavení programu"; the colour pages are 0..7.
    static constexpr int kProgramPage = kColourPageCount;

    explicit OptionsDialog(QWidget* parent = nullptr);

    /// Sets every swatch to its colour in `colours`, each page from its own set.
    void ColorsToOptionsDialog(const FamilyColors& colours);
    /// Takes every swatch's colour into `colours`.
    void ColorsFromOptionsDialog(FamilyColors& colours) const;

    ProgramChoices programChoices() const;
    void setProgramChoices(const ProgramChoices& choices);

    /// The set page `page` (0..7) edits: the families' in their family order, then the multi-function set.
    static ColourSetId colourSetOfPage(int page);
    /// The page on show: 0..8, or nullopt while the colours root is chosen (it has no page).
    std::optional<int> shownPage() const;
    /// Chooses the tree's node of page `page` (0..8), showing that page.
    void choosePage(int page);

    /// Replaces the system colour dialog (tests).
    void setColourChooser(ColourChooser chooser);
    /// The standard chooser: the system colour dialog with its custom colours shown.
    static std::optional<QColor> askColour(const QColor& current, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    /// Hands the activation of the window it blocks on to the topmost modal dialog, as a disabled owner
    /// does: a click on the main window must not leave the keyboard (Esc, Enter) with a window that
    /// cannot take it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* createTree();
    QWidget* createColourPage(int page);
    QWidget* createProgramPage();
    /// "..." of a row: the swatch takes the chosen colour; a cancelled choice changes nothing.
    void chooseColour(int page, int entry);
    void showPageOf(QTreeWidgetItem* node);

    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<std::array<ColourSwatch*, kRowsPerPage>, kColourPageCount> m_swatches {};
    std::array<QTreeWidgetItem*, kProgramPage + 1> m_pageNodes {};
    QRadioButton* m_launcherOn = nullptr;
    QRadioButton* m_launcherOff = nullptr;
    std::array<QRadioButton*, 3> m_qualities {};
    QRadioButton* m_definitionOn = nullptr;
    QRadioButton* m_definitionOff = nullptr;
    QCheckBox* m_autoCheck = nullptr;
    ColourChooser m_chooseColour;
};

} // namespace plotvik
