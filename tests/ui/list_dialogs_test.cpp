// The function list's dialogs driven offscreen: the add dialog's refusals and the duplicate question, the
// rows' Df and Hf, the edit dialog's refusals, details and live properties, the properties dialog.

#include "support/dialog_watchdog.h"
#include "support/fake_message_service.h"
#include "support/test_main.h"

#include "model/version.h"
#include "ui/dialogs/add_function_dialog.h"
#include "ui/dialogs/edit_function_dialog.h"
#include "ui/dialogs/function_properties_dialog.h"
#include "ui/widgets/equation_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace plotvik;

Q_DECLARE_METATYPE(plotvik::FunctionFamily)

namespace {

/// What a window hands its dialogs, with the messages, the status and the settings recorded.
struct DialogFixture {
    // The context's callbacks capture this, so a fixture must stay where it was built; a copied or
    // moved fixture would leave them writing into the old object. The pointers are set in the
    // body, after every member has been constructed.
    DialogFixture()
    {
        context.list = &list;
        context.messages = &messages;
        // Each call replaces the recorded status, so tests see only the latest status text; it
        // stays empty until a dialog sets one.
        context.setListStatus = [this](const QString& text) { status = text; };
        context.setListScale = [this](int level) { listScale = level; };
        // Settings live in the map under "section/key", so the ShowDetails setting of the Settings
        // section is the entry "Settings/ShowDetails"; an absent key reads back as an empty
        // QString.
        context.settings.read = [this](const QString& section, const QString& key) {
            return stored.value(section + QLatin1Char('/') + key);
        };
        context.settings.write = [this](const QString& section, const QString& key, const QString& value) {
            stored.insert(section + QLatin1Char('/') + key, value);
        };
    }

    // The check runs in the destructor body, while all members, the watchdog included, are still
    // alive. So every test that builds a fixture, rowOf included, fails if unexpected() reports
    // anything.
    ~DialogFixture() { QVERIFY2(watchdog.unexpected().isEmpty(), qPrintable(watchdog.unexpected())); }

    // Returns a copy of the shared context with only the family set. The copy's callbacks still
    // point back at this fixture, so whatever a dialog reports lands in this fixture's fields.
    ListDialogContext forFamily(FunctionFamily family)
    {
        ListDialogContext forIt = context;
        forIt.family = family;
        return forIt;
    }

    // Parent handed to every dialog built from this fixture.
    QWidget owner;
    FunctionList list;
    test::FakeMessageService messages;
    QString status;
    int listScale = 0;
    QMap<QString, QString> stored;
    // Filled in by the constructor; forFamily copies it for each dialog.
    ListDialogContext context;
    test::DialogWatchdog watchdog;
};

// Returns null when the dialog has no line edit of that object name; callers dereference the
// result directly.
QLineEdit* box(const QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
QString label(const QWidget& dialog, const char* name)
{
    // Assumes a label of that name exists; there is no null check before text().
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

/// Types the parameters as the user does, key by key through the boxes' filters; "" leaves a box alone.
void typeInto(QWidget& dialog, const char* name, const QString& text)
{
    // Clearing first matters for edit dialogs, whose boxes start with the row's values. Select-all
    // plus Backspace empties the box through the widget itself, and keyClicks then sends each
    // character, so any validator sees every keystroke. An empty text therefore clears the box and
    // types nothing.
    QLineEdit* edit = box(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void fill(QWidget& dialog, const QStringList& parameters)
{
    // Object names of the four parameter boxes in dialog order (a, b, c, d for the linear
    // fractional family), kept as they stand, including the capital in "Text4".
    const char* names[] = { "text1", "text2", "text3", "Text4" };
    // A list shorter than four leaves the later boxes untouched, and an empty entry skips its box.
    // Unlike calling typeInto directly, an empty entry here never clears the box.
    for (int i = 0; i < parameters.size(); ++i) {
        if (!parameters[i].isEmpty())
            typeInto(dialog, names[i], parameters[i]);
    }
}

/// Ticks the restriction as the user does and types its ends.
void restrict(QWidget& dialog, const QString& min, const QString& max)
{
    // click() goes through the checkbox's own toggle and signal path, so the dialog reacts as it
    // would to a real tick before the ends are typed.
    dialog.findChild<QCheckBox*>(QStringLiteral("chkDfP"))->click();
    typeInto(dialog, "txtDFminP", min);
    typeInto(dialog, "txtDfMaxP", max);
}

// "Command1" is the OK button; clicking it makes the dialog validate and either set result() or
// show a message.
void pressOk(QWidget& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

// Builds a list row the way a user would, through a throwaway fixture with an empty list, so no
// duplicate check gets in the way. The fixture is destroyed on return, so its watchdog check also
// runs here.
FunctionListRow rowOf(
    FunctionFamily family, const QStringList& parameters, const QString& min = {}, const QString& max = {})
{
    DialogFixture fixture;
    AddFunctionDialog dialog(fixture.forFamily(family), &fixture.owner);
    fill(dialog, parameters);
    // An empty min means no own domain; max is only used when min is given.
    if (!min.isEmpty())
        restrict(dialog, min, max);
    pressOk(dialog);
    // A refusal is logged with the message text but not failed here; the caller gets a
    // default-constructed row and its own comparisons fail instead.
    if (!dialog.result())
        qWarning("refused: %s", fixture.messages.lastText().c_str());
    return dialog.result().value_or(FunctionListRow {});
}

// Built from data() and size(), so the caption need not end in a null character.
const QString kMain = QString::fromUtf8(kMainWindowCaption.data(), static_cast<int>(kMainWindowCaption.size()));

} // namespace

class ListDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void addRefusals_data();
    void addRefusals();
    void reversedDomainIsReset();
    void tickingTheDomain();
    void listScaleOfNewRow_data();
    void listScaleOfNewRow();
    void duplicateIsRefusedOrAsked();
    void rowTexts_data();
    void rowTexts();
    void liveEquationLine();
    void refusedEditLeavesRowUnchanged();
    void editRefusals_data();
    void editRefusals();
    void editFallsBackFromReversedDomain();
    void showDetails_data();
    void showDetails();
    void fractionalEditUpdatesPropertiesAtOnce();
    void propertiesOfRestrictedRow_data();
    void propertiesOfRestrictedRow();
};

// Each row drives the add dialog into one refusal and names the exact message and title expected.
// Parameters are typed in box order, and min/max, when given, tick the own domain.
void ListDialogsTest::addRefusals_data()
{
    QTest::addColumn<FunctionFamily>("family");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const QString tooLarge = QStringLiteral("Příliš velké číslo na vykreslení grafu\r\nZměňte prosím číslo: ");
    const QString fractionalHint = QStringLiteral("\r\nviz. definice lineární loměné funkce");
    using F = FunctionFamily;
    // With no parameters typed, the message carries the main window caption as its title, unlike
    // the other rows.
    QTest::newRow("nothing typed") << F::Linear << QStringList {} << QString() << QString()
                                   << QStringLiteral("Nejsou zadány žádné hodnoty") << kMain;
    QTest::newRow("linear decimals") << F::Linear << QStringList { "2,5" } << QString() << QString()
                                     << QStringLiteral(
                                            "Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 2,5")
                                     << QStringLiteral("Plotvik");
    // An exponent of 11 is refused as too large, and the message ends with the offending text as
    // typed.
    QTest::newRow("power index too large")
        << F::Power << QStringList { "11" } << QString() << QString() << tooLarge + "11" << QStringLiteral("Plotvik");
    // A domain end of -11 lies outside <-10 ; 10>, so it is refused. The message ends with the
    // typed end and the interval.
    QTest::newRow("power domain end") << F::Power << QStringList { "2" } << "-11"
                                      << "5" << tooLarge + "-11na číslo z intervalu <-10 ; 10>"
                                      << QStringLiteral("Plotvik");
    QTest::newRow("exponential domain end")
        << F::Exponential << QStringList { "2" } << "1"
        << "12" << tooLarge + "12 na číslo z intervalu <-10 ; 10>" << QStringLiteral("Plotvik");
    // 1 followed by 45 zeros is 1e45, above the largest single-precision float (about 3.4e38), so
    // the base is refused even though it has no decimals.
    const QString huge = QStringLiteral("1") + QString(45, QLatin1Char('0'));
    QTest::newRow("exponential base beyond single precision")
        << F::Exponential << QStringList { huge } << QString() << QString() << tooLarge + huge
        << QStringLiteral("Plotvik");
    // A base of exactly 1 is refused with the family's own message, not the size message.
    QTest::newRow("exponential base 1")
        << F::Exponential << QStringList { "1" } << QString() << QString()
        << QStringLiteral(
               "Exponecíální funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)")
        << QStringLiteral("Plotvik");
    // A domain minimum typed as "0," is refused with the logarithm's domain message.
    QTest::newRow("logarithm end 0,")
        << F::Logarithmic << QStringList { "2" } << "0,"
        << "5"
        << QStringLiteral(
               "Logaritmická funkce nemůže být vykreslena.\r\nDefiniční obor musí být z intervalu (0 ; 1) + (1 ; oo)")
        << QStringLiteral("Definiční obor");
    // A root domain starting at -1 is refused, since it must lie within <0 ; oo).
    QTest::newRow("root below 0") << F::Root << QStringList { "2" } << "-1"
                                  << "4"
                                  << QStringLiteral(
                                         "Odmocninná funkce může mít definiční obor pouze\r\nz intervalu <0 ; oo)")
                                  << QStringLiteral("Definiční obor");
    // With c = 0 the denominator has no x. The check on c is the one reported for {1, 2, 0, 3}.
    QTest::newRow("fractional c = 0") << F::LinearFractional << QStringList { "1", "2", "0", "3" } << QString()
                                      << QString() << "Parametr c se nemůže rovnat 0." + fractionalHint
                                      << QStringLiteral("Lineární lomená funkce");
    // Here a×d = 1×4 = 4 and b×c = 2×2 = 4, so the fraction reduces to a constant and is refused.
    QTest::newRow("fractional ad = bc") << F::LinearFractional << QStringList { "1", "2", "2", "4" } << QString()
                                        << QString()
                                        << "Nejde o lineární lomenou funkci    a × d    se nesmi rovnat    b × c."
            + fractionalHint << QStringLiteral("Lineární lomená funkce");
    // With c = 1 and d = -3 the pole is where x - 3 = 0, that is x = 3, the same value as the
    // typed minimum.
    QTest::newRow("fractional minimum at the pole")
        << F::LinearFractional << QStringList { "1", "2", "1", "-3" } << "3"
        << "6" << QStringLiteral("Minimum Definičního oboru se rovná bodu\r\nnespojitosti funkce. Změňte je prosím")
        << QStringLiteral("Definiční obor");
    // a = 0 leaves no x² term, so the quadratic is refused with the title that ends in a full
    // stop.
    QTest::newRow("quadratic a = 0") << F::Quadratic << QStringList { "0", "1" } << QString() << QString()
                                     << QStringLiteral(
                                            "Nejde o kvadratickou funkci parametr A se nesmí\r\nNesmí rovnat 0. ")
                                     << QStringLiteral("Kvadratická funkce.");
}

void ListDialogsTest::addRefusals()
{
    QFETCH(FunctionFamily, family);
    QFETCH(QStringList, parameters);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, message);
    QFETCH(QString, title);

    DialogFixture fixture;
    AddFunctionDialog dialog(fixture.forFamily(family), &fixture.owner);
    fill(dialog, parameters);
    if (!min.isEmpty())
        restrict(dialog, min, max);
    // Guards against the message being raised while typing or ticking, so the one message seen
    // afterwards comes from OK.
    QCOMPARE(fixture.messages.messages.size(), std::size_t { 0 });
    pressOk(dialog);

    QCOMPARE(fixture.messages.messages.size(), std::size_t { 1 });
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()), message);
    QCOMPARE(QString::fromStdString(fixture.messages.messages.back().title), title);
    QVERIFY(!dialog.result());
    // No status is set on a refusal, so the fixture's status stays empty.
    QVERIFY(fixture.status.isEmpty());
    // The dialog stays with the user's input.
    QCOMPARE(box(dialog, "text1")->text(), parameters.value(0));
}

void ListDialogsTest::reversedDomainIsReset()
{
    DialogFixture fixture;
    AddFunctionDialog dialog(fixture.forFamily(FunctionFamily::Linear), &fixture.owner);
    fill(dialog, { "2", "1" });
    restrict(dialog, "2", "10");
    pressOk(dialog);
    // The second dialog below shares this fixture, so lastText() there reads the message the
    // reversed interval raised.
    QVERIFY2(dialog.result(), fixture.messages.lastText().c_str()); // 2 ... 10 compares as numbers

    // Typing "10" then "2" gives min > max once compared as numbers.
    AddFunctionDialog reversed(fixture.forFamily(FunctionFamily::Linear), &fixture.owner);
    fill(reversed, { "2", "1" });
    restrict(reversed, "10", "2");
    pressOk(reversed);
    QVERIFY(!reversed.result());
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()),
        QStringLiteral(
            "Zadali jste neplatný interval Definičního oboru.\r\nGraf bude vykreslen v oboru Realných čísel."));
    // After the refusal the dialog unticks the restriction, puts the ends back to -10 and 10, and
    // disables them.
    QVERIFY(!reversed.domainTick()->isChecked());
    QCOMPARE(box(reversed, "txtDFminP")->text(), QStringLiteral("-10"));
    QCOMPARE(box(reversed, "txtDfMaxP")->text(), QStringLiteral("10"));
    QVERIFY(!box(reversed, "txtDFminP")->isEnabled());
}

void ListDialogsTest::tickingTheDomain()
{
    DialogFixture fixture;
    // Ticking with no parameters typed is refused with a message and leaves the tick and the ends
    // as they were.
    AddFunctionDialog empty(fixture.forFamily(FunctionFamily::Logarithmic), &fixture.owner);
    empty.domainTick()->click();
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()),
        QStringLiteral("Nejprve zadejte parametry,\r\npoté definiční obor."));
    QCOMPARE(QString::fromStdString(fixture.messages.messages.back().title), QStringLiteral("Definiční obor"));
    QVERIFY(!empty.domainTick()->isChecked());
    QVERIFY(!box(empty, "txtDFminP")->isEnabled());

    // The logarithm's domain starts at 0,001; a base the family refuses keeps the ends disabled.
    AddFunctionDialog logarithm(fixture.forFamily(FunctionFamily::Logarithmic), &fixture.owner);
    // Base 1 is one the logarithm family refuses. The tick still goes on, but the ends stay
    // disabled after the family's message.
    fill(logarithm, { "1" });
    logarithm.domainTick()->click();
    QVERIFY2(QString::fromStdString(fixture.messages.lastText()).startsWith(QStringLiteral("Logaritmická funkce")),
        fixture.messages.lastText().c_str());
    QVERIFY(logarithm.domainTick()->isChecked());
    QVERIFY(!box(logarithm, "txtDFminP")->isEnabled());
    // With a valid base, unticking and ticking again runs the check anew, and this time it enables
    // the ends.
    typeInto(logarithm, "text1", "2");
    logarithm.domainTick()->click(); // unticks
    logarithm.domainTick()->click();
    QCOMPARE(box(logarithm, "txtDFminP")->text(), QStringLiteral("0,001"));
    QVERIFY(box(logarithm, "txtDFminP")->isEnabled());
    // The two messages are the one from the empty dialog and the one about base 1; the successful
    // tick adds none.
    QCOMPARE(fixture.messages.messages.size(), std::size_t { 2 });
}

// Each row names the level the add dialog reports through setListScale for a linear row. Observed
// values: b = 5 gives 1, b = 50 gives 2, and an own domain of -150 … 20 gives 3.
void ListDialogsTest::listScaleOfNewRow_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("level");
    QTest::newRow("one-digit b") << QStringList { "1", "5" } << QString() << QString() << 1;
    QTest::newRow("two-digit b") << QStringList { "1", "50" } << QString() << QString() << 2;
    QTest::newRow("wide own domain") << QStringList { "1", "0" } << "-150"
                                     << "20" << 3;
}

void ListDialogsTest::listScaleOfNewRow()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, level);

    DialogFixture fixture;
    AddFunctionDialog dialog(fixture.forFamily(FunctionFamily::Linear), &fixture.owner);
    fill(dialog, parameters);
    if (!min.isEmpty())
        restrict(dialog, min, max);
    pressOk(dialog);
    QVERIFY(dialog.result());
    // listScale starts at 0 in the fixture, so a match also shows the callback was called.
    QCOMPARE(fixture.listScale, level);
}

void ListDialogsTest::duplicateIsRefusedOrAsked()
{
    DialogFixture fixture;
    // The row is built in rowOf's own fixture, then appended here so the dialogs below see it as
    // already listed.
    fixture.list.append(rowOf(FunctionFamily::Linear, { "2", "-3" }));
    QCOMPARE(QString::fromStdString(fixture.list.at(0).equation), QStringLiteral("y = 2x -3"));

    // Same parameters over all of IR: refused outright, with no question.
    AddFunctionDialog same(fixture.forFamily(FunctionFamily::Linear), &fixture.owner);
    fill(same, { "2", "-3" });
    pressOk(same);
    QVERIFY(!same.result());
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()),
        QStringLiteral("Zadaná funkce: y = 2x -3 z IR je již obsažena v seznamu funkcí\r\n"
                       "a proto nebude přidána do grafu!"));
    QCOMPARE(QString::fromStdString(fixture.messages.messages.back().title), QStringLiteral("Rovnice již existuje"));

    const QString question = QStringLiteral(
        "Zadaná funkce: y = 2x -3 z IR je již obsažena v seznamu funkcí\r\nChcete ji přesto vykreslit ?");
    // The same parameters with an own domain of 1 … 5 turn the refusal into a Yes/No question. The
    // fake's nextAnswer decides it: No gives no row, Yes gives one.
    for (const auto answer : { MessageService::Answer::No, MessageService::Answer::Yes }) {
        fixture.messages.nextAnswer = answer;
        AddFunctionDialog other(fixture.forFamily(FunctionFamily::Linear), &fixture.owner);
        fill(other, { "2", "-3" });
        restrict(other, "1", "5");
        pressOk(other);
        QCOMPARE(QString::fromStdString(fixture.messages.lastText()), question);
        QCOMPARE(fixture.messages.messages.back().buttons, MessageButtons::YesNo);
        QCOMPARE(other.result().has_value(), answer == MessageService::Answer::Yes);
    }
    // Only the Yes answer adds a row, and it leaves the inserted status as the last one recorded.
    QCOMPARE(fixture.status, QStringLiteral(" Funkce byla vložena !"));
}

void ListDialogsTest::rowTexts_data()
{
    QTest::addColumn<FunctionFamily>("family");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("range");

    using F = FunctionFamily;
    // Ranges worked out by hand from the functions' shapes on each interval.
    QTest::newRow("linear constant") << F::Linear << QStringList { "0", "5" } << QString() << QString() << "IR"
                                     << "{5}";
    // y = -2x + 1 falls, so on <1 ; 3> it goes from -1 at x = 1 to -5 at x = 3, giving <-5 ; -1>.
    QTest::newRow("linear falling, restricted") << F::Linear << QStringList { "-2", "1" } << "1"
                                                << "3"
                                                << "<1 ; 3>"
                                                << "<-5 ; -1>";
    // y = x² on <-1 ; 3> holds the vertex at 0, so the minimum is 0 and the maximum 3² = 9, not
    // the end values 1 and 9.
    QTest::newRow("parabola over its vertex") << F::Quadratic << QStringList { "1", "0", "0" } << "-1"
                                              << "3"
                                              << "<-1 ; 3>"
                                              << "<0 ; 9>";
    // y = x⁻¹ on <1 ; 4> runs from 1 down to 1/4, shown with a decimal comma as 0,25.
    QTest::newRow("negative power beyond its pole") << F::Power << QStringList { "-1" } << "1"
                                                    << "4"
                                                    << "<1 ; 4>"
                                                    << "<0,25 ; 1>";
    QTest::newRow("exponential") << F::Exponential << QStringList { "2" } << QString() << QString() << "IR"
                                 << "(0 ; oo)";
    QTest::newRow("logarithm") << F::Logarithmic << QStringList { "2" } << QString() << QString() << "(0 ; oo)"
                               << "IR";
    // log₂ 1 = 0 and log₂ 8 = 3, so <1 ; 8> maps to <0 ; 3>.
    QTest::newRow("logarithm restricted") << F::Logarithmic << QStringList { "2" } << "1"
                                          << "8"
                                          << "<1 ; 8>"
                                          << "<0 ; 3>";
    // √0 = 0 and √4 = 2, so <0 ; 4> maps to <0 ; 2>.
    QTest::newRow("root restricted") << F::Root << QStringList { "2" } << "0"
                                     << "4"
                                     << "<0 ; 4>"
                                     << "<0 ; 2>";
    QTest::newRow("fractional") << F::LinearFractional << QStringList { "1", "0", "1", "-2" } << QString() << QString()
                                << "IR \\ {2}"
                                << "IR \\ {1}";
    // On <0 ; 6> the left branch runs from 0 at x = 0 down to -oo before the pole. The right
    // branch comes from +oo down to 6/4 = 1,5 at x = 6, so the range is two pieces.
    QTest::newRow("fractional across its pole") << F::LinearFractional << QStringList { "1", "0", "1", "-2" } << "0"
                                                << "6"
                                                << "<0 ; 6> \\ {2}"
                                                << "(-oo ; 0> + <1,5 ; oo)";
}

void ListDialogsTest::rowTexts()
{
    QFETCH(FunctionFamily, family);
    QFETCH(QStringList, parameters);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, domain);
    QFETCH(QString, range);

    const FunctionListRow row = rowOf(family, parameters, min, max);
    QCOMPARE(QString::fromStdString(row.domainText), domain);
    QCOMPARE(QString::fromStdString(row.rangeText), range);
    // An own domain is stored on the row exactly when the row was built with a min.
    QCOMPARE(row.ownDomain.has_value(), !min.isEmpty());
}

void ListDialogsTest::liveEquationLine()
{
    DialogFixture fixture;
    AddFunctionDialog dialog(fixture.forFamily(FunctionFamily::Quadratic), &fixture.owner);
    // A quadratic takes three parameters, so the fourth box stays disabled.
    QVERIFY(!box(dialog, "Text4")->isEnabled());
    fill(dialog, { "1", "1", "0" });
    // The plain line keeps "^2"; the displayed one raises the 2.
    QCOMPARE(label(dialog, "nahled"), QStringLiteral("y = x^2 +x "));
    // The equation box holds runs of rich text; a raised exponent is a run with a positive twips
    // offset.
    const RichText runs = dialog.equationBox()->runs();
    QVERIFY(std::any_of(
        runs.begin(), runs.end(), [](const RichRun& run) { return run.text == "2" && run.offsetTwips > 0; }));
    QVERIFY(!dialog.equationBox()->text().contains(QLatin1Char('^')));

    // A logarithm's base of any length is lowered whole, nothing of it left after the "X".
    AddFunctionDialog logarithm(fixture.forFamily(FunctionFamily::Logarithmic), &fixture.owner);
    // The label shows the plain line with the base run into "Log", while the box text wraps the
    // base in parentheses before "X".
    fill(logarithm, { "0,5" });
    QCOMPARE(label(logarithm, "nahled"), QStringLiteral(" y = Log0,5"));
    QCOMPARE(logarithm.equationBox()->text(), QStringLiteral(" y = Log (0,5) X"));
}

void ListDialogsTest::refusedEditLeavesRowUnchanged()
{
    DialogFixture fixture;
    fixture.list.append(rowOf(FunctionFamily::Quadratic, { "1", "-2", "3" }));
    const FunctionListRow before = fixture.list.at(0);

    // The edit dialog starts from the row's values, so the boxes show them before anything is
    // typed.
    EditFunctionDialog dialog(fixture.forFamily(FunctionFamily::Quadratic), before, &fixture.owner);
    QCOMPARE(box(dialog, "text2")->text(), QStringLiteral("-2"));
    typeInto(dialog, "text1", "0");
    pressOk(dialog);
    // The edit dialog words the a = 0 refusal differently from the add dialog.
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()),
        QStringLiteral("Nejde o kvadratickou funkci\r\nGraf nebude vykreslen!"));
    // The edit dialog records its status even though this edit is refused.
    QCOMPARE(fixture.status, QStringLiteral("Data upravena !"));
    QVERIFY(!dialog.result());
    // The list still holds the row as built, so a refused edit never wrote back into it.
    QCOMPARE(fixture.list.at(0), before);

    // The same dialog then accepts a drawable edit, keeping the row's shown flag.
    typeInto(dialog, "text1", "2");
    // The dialog is reused after a refusal; the other boxes keep -2 and 3, so only a changes.
    pressOk(dialog);
    QVERIFY(dialog.result());
    QCOMPARE(QString::fromStdString(dialog.result()->equation), QStringLiteral("y = 2x^2 -2x +3"));
    QCOMPARE(dialog.result()->shown, before.shown);
}

// Each row drives the edit dialog into one refusal. Parameters are typed into the first two boxes
// only where a box is enabled, and max, when given, replaces the domain end.
void ListDialogsTest::editRefusals_data()
{
    QTest::addColumn<FunctionFamily>("family");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");

    const QString tooLarge = QStringLiteral("Příliš velké číslo na vykreslení grafu\r\nZměňte prosím číslo: ");
    // Two empty entries, typed with typeInto directly, clear both boxes rather than skipping them
    // as fill would.
    QTest::newRow("no values") << FunctionFamily::Linear << QStringList { "", "" } << QString()
                               << QStringLiteral("Nejsou zadány žádné hodnoty");
    // In the edit dialog the message for a domain end out of range reads "z intervalu" right after
    // the number, unlike the add dialog's wording.
    QTest::newRow("power end, edit wording")
        << FunctionFamily::Power << QStringList { "2" } << "12" << tooLarge + "12 z intervalu <-10 ; 10>";
    QTest::newRow("root index decimals")
        << FunctionFamily::Root << QStringList { "2,5" } << QString()
        << QStringLiteral("Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 2,5");
}

void ListDialogsTest::editRefusals()
{
    QFETCH(FunctionFamily, family);
    QFETCH(QStringList, parameters);
    QFETCH(QString, max);
    QFETCH(QString, message);

    DialogFixture fixture;
    // The starting row always has parameters 2 and 1. It gets an own domain of 1 … 2 only when the
    // case edits the maximum, so the domain end box is in use.
    const FunctionListRow row = rowOf(family, { "2", "1" }, max.isEmpty() ? QString() : "1", "2");
    EditFunctionDialog dialog(fixture.forFamily(family), row, &fixture.owner);
    const char* names[] = { "text1", "text2" };
    for (int i = 0; i < parameters.size(); ++i) {
        // Families with one parameter keep text2 disabled, so only the enabled boxes are typed
        // into.
        if (box(dialog, names[i])->isEnabled())
            typeInto(dialog, names[i], parameters[i]);
    }
    if (!max.isEmpty())
        typeInto(dialog, "txtDfMaxP", max);
    pressOk(dialog);
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()), message);
    QVERIFY(!dialog.result());
    QCOMPARE(fixture.status, QStringLiteral("Data upravena !"));
}

void ListDialogsTest::editFallsBackFromReversedDomain()
{
    DialogFixture fixture;
    const FunctionListRow row = rowOf(FunctionFamily::Linear, { "2", "1" }, "1", "5");
    EditFunctionDialog dialog(fixture.forFamily(FunctionFamily::Linear), row, &fixture.owner);
    // "defobor" shows the row's domain in the details area.
    QCOMPARE(label(dialog, "defobor"), QStringLiteral("<1 ; 5>"));
    // A maximum of 0 below the minimum of 1 makes the interval reversed.
    typeInto(dialog, "txtDfMaxP", "0");
    // Typing an end leaves the properties of the last interval; the next parameter change checks it.
    QVERIFY(fixture.messages.messages.empty());
    // Changing a parameter runs the domain check, which resets the domain to IR with a message. OK
    // then accepts the row without an own domain.
    typeInto(dialog, "text2", "3");
    QCOMPARE(QString::fromStdString(fixture.messages.lastText()),
        QStringLiteral(
            "Zadali jste neplatný interval Definičního oboru.\r\nGraf bude vykreslen v oboru Realných čísel."));
    QVERIFY(!dialog.domainTick()->isChecked());
    QCOMPARE(box(dialog, "txtDFminP")->text(), QStringLiteral("-10"));
    QCOMPARE(label(dialog, "defobor"), QStringLiteral("IR"));
    pressOk(dialog);
    QVERIFY(dialog.result());
    QCOMPARE(QString::fromStdString(dialog.result()->domainText), QStringLiteral("IR"));
    QVERIFY(!dialog.result()->ownDomain);
}

void ListDialogsTest::showDetails_data()
{
    // setting is the stored ShowDetails value, or a null QString for no stored entry; wide is
    // whether the dialog should open with its details shown.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("wide");
    QTest::newRow("absent: narrow") << QString() << false;
    QTest::newRow("0: narrow") << QStringLiteral("0") << false;
    QTest::newRow("1: wide") << QStringLiteral("1") << true;
}

void ListDialogsTest::showDetails()
{
    QFETCH(QString, setting);
    QFETCH(bool, wide);

    DialogFixture fixture;
    // isNull, not isEmpty, tells "absent" apart from a stored value; QString() is null and the
    // literals are not.
    if (!setting.isNull())
        fixture.stored.insert(QStringLiteral("Settings/ShowDetails"), setting);
    fixture.list.append(rowOf(FunctionFamily::Linear, { "1", "2" }));
    EditFunctionDialog dialog(fixture.forFamily(FunctionFamily::Linear), fixture.list.at(0), &fixture.owner);
    // Shown without its modality, so the watchdog of unexpected dialogs leaves it open.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    auto* details = dialog.findChild<QCheckBox*>(QStringLiteral("Check1"));
    // The widths are dialogPixels of 8100 and 3850 for wide and narrow. In wide mode the details
    // and Command1_1 are visible and Command1 is hidden; narrow mode is the reverse.
    auto check = [&](bool isWide) {
        QCOMPARE(details->isChecked(), isWide);
        QCOMPARE(dialog.width(), dialogPixels(dialog, isWide ? 8100 : 3850));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("defobor"))->isVisible(), isWide);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible(), !isWide);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Command1_1"))->isVisible(), isWide);
    };
    check(wide);
    // Clicking the details box flips the layout and stores the new state, so the stored value ends
    // up the opposite of the starting one.
    details->click();
    check(!wide);
    QCOMPARE(
        fixture.stored.value(QStringLiteral("Settings/ShowDetails")), wide ? QStringLiteral("0") : QStringLiteral("1"));
}

void ListDialogsTest::fractionalEditUpdatesPropertiesAtOnce()
{
    DialogFixture fixture;
    fixture.list.append(rowOf(FunctionFamily::LinearFractional, { "1", "0", "1", "-2" }));
    // Starts from y = x / (x - 2), whose domain excludes 2.
    EditFunctionDialog dialog(fixture.forFamily(FunctionFamily::LinearFractional), fixture.list.at(0), &fixture.owner);
    QVERIFY2(label(dialog, "defobor").contains(QLatin1String("{2}")), qPrintable(label(dialog, "defobor")));

    // Setting d to -4 moves the pole to x = 4. The domain text follows at once while typing,
    // without OK and without any message.
    typeInto(dialog, "Text4", "-4");
    QVERIFY2(label(dialog, "defobor").contains(QLatin1String("{4}")), qPrintable(label(dialog, "defobor")));
    QCOMPARE(label(dialog, "nahled"), QStringLiteral(" y = ( 1x) / (1x-4)"));
    QVERIFY(fixture.messages.messages.empty());
}

// Each row is a row with an own domain, checked in the read-only properties dialog by its caption
// and range. The captions are kept as the dialog spells them.
void ListDialogsTest::propertiesOfRestrictedRow_data()
{
    QTest::addColumn<FunctionFamily>("family");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("range");

    QTest::newRow("quadratic") << FunctionFamily::Quadratic << QStringList { "1", "0", "0" }
                               << QStringLiteral("Vlastnosli Kvadratické funkce: y = x^2  ")
                               << QStringLiteral("<0 ; 9>");
    // A logarithm's range on its own domain: log2 of 1 ... 8.
    QTest::newRow("logarithm") << FunctionFamily::Logarithmic << QStringList { "2" }
                               << QStringLiteral("Vlastnosli logaritmické funkce: y = Log(2) X")
                               << QStringLiteral("<0 ; 3>");
}

void ListDialogsTest::propertiesOfRestrictedRow()
{
    QFETCH(FunctionFamily, family);
    QFETCH(QStringList, parameters);
    QFETCH(QString, caption);
    QFETCH(QString, range);

    DialogFixture fixture;
    const bool logarithm = family == FunctionFamily::Logarithmic;
    // The logarithm gets the domain 1 … 8 and the quadratic -1 … 3, the intervals the expected
    // ranges were worked out on.
    const FunctionListRow row = rowOf(family, parameters, logarithm ? "1" : "-1", logarithm ? "8" : "3");
    FunctionPropertiesDialog dialog(fixture.forFamily(family), row, &fixture.owner);
    QCOMPARE(dialog.windowTitle(), caption);
    // The properties dialog shows the parameters read-only.
    QVERIFY(box(dialog, "text1")->isReadOnly());
    // The domain label matches the text stored on the row.
    QCOMPARE(label(dialog, "defobor"), QString::fromStdString(row.domainText));
    QCOMPARE(label(dialog, "oborhodnot"), range);
    // A row with an own domain opens with the restriction box ticked.
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("chkDfP"))->isChecked());
}

// Supplies main for this test class.
PLOTVIK_TEST_MAIN(ListDialogsTest)

#include "list_dialogs_test.moc"
