/*
 * Checks EquationBox, a QTextEdit that shows RichText runs. setRuns reports whether it rewrote the
 * document. For runs equal to the ones it last set, it returns false and emits no textChanged,
 * unless the document has been changed through another call in between. A line centred with
 * centreLine stays centred when new runs are set.
 */
#include "support/test_main.h"
#include "ui/widgets/equation_box.h"

#include <QSignalSpy>
#include <QtTest>

using namespace plotvik;

namespace {

/// y = x² + 3 with a raised exponent in a smaller size.
RichText squareLine()
{
    // The middle run's 6.0 is its own size and 50 its offset in twips; the outer runs keep the
    // default size and no offset. The plain text is "y = x2 + 3".
    return RichText { RichRun { "y = x", std::nullopt, 0 }, RichRun { "2", 6.0, 50 },
        RichRun { " + 3", std::nullopt, 0 } };
}

} // namespace

class EquationBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheRunsAndLeavesTheSameRunsAlone()
    {
        EquationBox box;
        QVERIFY(box.setRuns(squareLine()));
        QCOMPARE(box.runs(), squareLine());
        QCOMPARE(box.text(), QStringLiteral("y = x2 + 3"));
        const QSignalSpy changes(&box, &QTextEdit::textChanged);
        // Setting equal runs again must change nothing, not even by emitting textChanged.
        QVERIFY(!box.setRuns(squareLine()));
        QCOMPARE(changes.count(), 0);
        box.setEquationText(QStringLiteral("y = 4"));
        QCOMPARE(box.text(), QStringLiteral("y = 4"));
    }

    void runsShownAgainAfterTheDocumentChangedElsewhere()
    {
        EquationBox box;
        box.setRuns(squareLine());
        // setPlainText bypasses setRuns, so the box's record of its runs no longer matches the
        // document, and the next setRuns must write them again.
        box.setPlainText(QStringLiteral("y = 1"));
        QVERIFY(box.setRuns(squareLine()));
        QCOMPARE(box.runs(), squareLine());
    }

    void aCentredLineStaysCentred()
    {
        EquationBox box;
        box.setEquationText(QStringLiteral("y = x"));
        box.centreLine();
        QVERIFY(box.setRuns(squareLine()));
        QVERIFY(box.lineCentred());
        QCOMPARE(box.runs(), squareLine());
    }
};

PLOTVIK_TEST_MAIN(EquationBoxTest)
#include "equation_box_test.moc"
