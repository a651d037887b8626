/*
 * Checks FunctionListModel both through the Fgrid table of a fresh function window and on its own.
 * Header tests build a window per family and read captions and alignment from the grid's model.
 * The cell test feeds a FunctionList through setList and reads display text, background colour and
 * alignment per column. setList replaces all rows with one model reset, and each row's number
 * follows its position.
 */
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/function_window/function_list_model.h"

#include <QColor>
#include <QSignalSpy>
#include <QStringList>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace plotvik;
using plotvik::test::WindowFixture;

// Lets FunctionFamily be used as a QTest data column type.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)

/// The list grid `Fgrid` and the model under it: the family's column headers and the cells of the
/// functions of a list.
class FunctionListModelTest : public QObject {
    Q_OBJECT

private:
    // Display text of every column of one row, in column order.
    static QStringList rowTexts(const QAbstractItemModel& model, int row)
    {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts.append(model.index(row, column).data().toString());
        return texts;
    }

private slots:
    void headersOfTheWindowsGrid_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QStringList>("captions");
        // Seven captions every family shares. Six families add "Df" and "Hf", for nine columns;
        // the linear-fractional family adds "D" before them, for ten.
        const QStringList common { "č.", "zadání rovnice", "barva", "ukázat", "A", "B", "C" };
        for (const FunctionFamily family : { FunctionFamily::Linear, FunctionFamily::Quadratic, FunctionFamily::Power,
                 FunctionFamily::Exponential, FunctionFamily::Logarithmic, FunctionFamily::Root })
            QTest::addRow("family %d", familyCode(family)) << family << common + QStringList { "Df", "Hf" };
        QTest::newRow("linear-fractional")
            << FunctionFamily::LinearFractional << common + QStringList { "D", "Df", "Hf" };
    }

    void headersOfTheWindowsGrid()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QStringList, captions);
        WindowFixture fixture;
        // A created window starts with an empty grid, so the test reads headers without any rows.
        std::unique_ptr<FunctionWindow> window(fixture.create(family));
        const auto* grid = window->findChild<QTableView*>(QStringLiteral("Fgrid"));
        QVERIFY(grid);
        const QAbstractItemModel& model = *grid->model();
        QCOMPARE(model.rowCount(), 0);
        QStringList shown;
        QList<bool> centred;
        for (int column = 0; column < model.columnCount(); ++column) {
            shown.append(model.headerData(column, Qt::Horizontal).toString());
            const int alignment = model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
            // A column counts as centred only when its alignment is exactly Qt::AlignCenter.
            centred.append(alignment == Qt::AlignCenter);
        }
        QCOMPARE(shown, captions);
        // Number, colour and shown flag are left-aligned; every other column is centred.
        for (int column = 0; column < centred.size(); ++column)
            QCOMPARE(centred[column], column == 1 || column >= 4);
    }

    void cellsOfTheRows()
    {
        // Built without a window, so only the model's own formatting is checked.
        FunctionListModel model(FunctionFamily::LinearFractional);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        FunctionList list;
        // Equation, colour, shown, A as typed, parameters, own domain, Df and Hf texts.
        list.append({ "y = (2x + 1) / (x + 3)", 0x00336699u, true, "2", { 2, 1, 1, 3 }, std::nullopt, "IR \\ {-3}",
            "IR \\ {2}" });
        list.append({ "y = (x - 4) / (x - 1,5)", 0x000000FFu, false, "1,0", { 1, -4, -1, -1.5f }, std::nullopt,
            "<-5 ; 5>", "IR" });
        model.setList(list);

        // One setList gives one model reset, not a reset per row.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        // Row numbers start at 1, the shown flag reads "Ano" or "Ne", and the colour column has no
        // text. A is shown as typed ("1,0" stays "1,0"), while the other parameters are formatted
        // with a decimal comma, so -1.5f shows as "-1,5".
        QCOMPARE(rowTexts(model, 0),
            QStringList({ "1", "y = (2x + 1) / (x + 3)", "", "Ano", "2", "1", "1", "3", "IR \\ {-3}", "IR \\ {2}" }));
        QCOMPARE(rowTexts(model, 1),
            QStringList({ "2", "y = (x - 4) / (x - 1,5)", "", "Ne", "1,0", "-4", "-1", "-1,5", "<-5 ; 5>", "IR" }));
        // The colour cell shows the line colour, stored as &H00BBGGRR.
        QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0x99, 0x66, 0x33));
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0, 0));
        // Only the colour column has a background; other columns return an invalid QVariant.
        QVERIFY(!model.index(0, 1).data(Qt::BackgroundRole).isValid());
        QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

        // After the first row is removed, the former second row is numbered "1" and keeps its
        // "Ne".
        list.remove(0);
        model.setList(list);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("Ne"));
    }
};

PLOTVIK_TEST_MAIN(FunctionListModelTest)
#include "function_list_model_test.moc"
