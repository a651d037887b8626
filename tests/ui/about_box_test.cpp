/*
 * Tests the parsing of Linux memory texts and the about box that shows them. parseMemoryStatus
 * takes the /proc/meminfo text, the /proc/self/status text and the size of the address space.
 * memoryStatusText then formats the result as seven CR LF lines. The AboutBox tests check that
 * showing the box starts a slide animation of its lower block. They also check that the memory
 * page reads through a replaceable source on a 500 ms timer that runs only while the page and the
 * box are shown.
 */
#include "support/fake_message_service.h"
#include "support/test_main.h"
#include "ui/about/about_box.h"
#include "ui/about/memory_status.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QTimer>

using namespace plotvik;

namespace {

// A trimmed /proc/meminfo and /proc/self/status of a 16 GB machine.
constexpr std::string_view kMeminfo = "MemTotal:       16314600 kB\n"
                                      "MemFree:         1234567 kB\n"
                                      "MemAvailable:    9876543 kB\n"
                                      "Buffers:          345678 kB\n"
                                      "SwapCached:            0 kB\n"
                                      "SwapTotal:       2097148 kB\n"
                                      "SwapFree:        1048576 kB\n"
                                      "HugePages_Total:       0\n";
// Only VmSize is read for free virtual memory: 3 GiB less 123456 kB is 3221225472 - 126418944 =
// 3094806528 bytes.
constexpr std::string_view kSelfStatus = "Name:\tplotvik\n"
                                         "VmPeak:\t  130000 kB\n"
                                         "VmSize:\t  123456 kB\n"
                                         "VmRSS:\t   45678 kB\n";
// 3 << 30 = 3221225472, the expected "Total virtual memory" figure.
constexpr std::uint64_t kThreeGiB = std::uint64_t { 3 } << 30;

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void memoryLinesFromProcTexts()
    {
        // Every kB value is multiplied by 1024: MemTotal 16314600 kB becomes 16706150400 bytes.
        // "Physical memory free" comes from MemAvailable rather than MemFree, since 9876543 kB
        // gives 10113580032. Swap gives the page file lines.
        const std::string text = memoryStatusText(parseMemoryStatus(kMeminfo, kSelfStatus, kThreeGiB));
        // Labels of 23 characters, values right-aligned to 11, CR LF after every line. 39 % is
        // (16706150400 - 10113580032) / 16706150400 = 39,46 % rounded.
        const std::string expected = "% used:                         39\r\n"
                                     "Total physical memory: 16706150400\r\n"
                                     "Physical memory free:  10113580032\r\n"
                                     "Total page file size:   2147479552\r\n"
                                     "Free page file size:    1073741824\r\n"
                                     "Total virtual memory:   3221225472\r\n"
                                     "Free virtual memory:    3094806528\r\n";
        QCOMPARE(QString::fromStdString(text), QString::fromStdString(expected));
    }

    // First row: 1000 kB total with 250 available gives 75 % used. A 2^47-byte address space less
    // 1 kB of VmSize leaves 140737488355328 - 1024 = 140737488354304 free.
    void memoryOfAMachineWithoutSwapOrReadings_data()
    {
        QTest::addColumn<QString>("meminfo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("no swap, a wider address space")
            << QStringLiteral("MemTotal: 1000 kB\nMemAvailable: 250 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n")
            << QStringLiteral("VmSize: 1 kB\n") << QStringLiteral("% used:                         75")
            << QStringLiteral("Free virtual memory:   140737488354304");
        // Unreadable files: zeros, no division by zero, the whole address space free.
        QTest::newRow("nothing read") << QString() << QString() << QStringLiteral("% used:                          0")
                                      << QStringLiteral("Free virtual memory:   140737488355328");
    }

    void memoryOfAMachineWithoutSwapOrReadings()
    {
        QFETCH(QString, meminfo);
        QFETCH(QString, status);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        const std::string info = meminfo.toStdString();
        const std::string self = status.toStdString();
        const QStringList lines
            = QString::fromStdString(memoryStatusText(parseMemoryStatus(info, self, std::uint64_t { 1 } << 47)))
                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Even when nothing was read, all seven lines are still written.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.front(), firstLine);
        QCOMPARE(lines.back(), lastLine);
    }

    // Drives the slide by setting its time directly, so the start and end positions are checked
    // without waiting for the animation.
    void lowerBlockSlidesInToItsPlace()
    {
        test::FakeMessageService messages;
        AboutBox box(messages);
        box.show();
        QPropertyAnimation* slide = box.slideAnimation();
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->targetObject(), box.slidingBlock());
        // At time zero the block must lie wholly to the left of its host, which checks the
        // animation's start value.
        slide->setCurrentTime(0);
        // It starts wholly outside its host, to the left.
        QVERIFY(box.slidingBlock()->geometry().right() < 0);
        // Jumping to the full duration finishes the animation, so it must report Stopped and leave
        // the block exactly at slideTarget.
        slide->setCurrentTime(slide->duration());
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
        QCOMPARE(box.slidingBlock()->pos(), box.slideTarget());
        QVERIFY(box.slidingBlock()->findChild<QLabel*>(QStringLiteral("lblVersion"))->text().startsWith("Version "));
    }

    // The memory source is replaced with a counting lambda, so each reading the box takes is
    // visible in readings.
    void memoryPageReadsWhileShownAndStopsWhenHidden()
    {
        test::FakeMessageService messages;
        AboutBox box(messages);
        int readings = 0;
        box.setMemorySource([&readings] {
            ++readings;
            return parseMemoryStatus(kMeminfo, kSelfStatus, kThreeGiB);
        });
        box.show();
        // Showing the box alone does not start the memory timer; only opening the memory page
        // does.
        QVERIFY(!box.memoryTimer()->isActive());
        box.showMemoryPage();
        QVERIFY(box.memoryPageShown());
        QVERIFY(box.memoryTimer()->isActive());
        QCOMPARE(box.memoryTimer()->interval(), 500);
        // The first reading happens at once when the page opens, before any timer tick.
        QCOMPARE(readings, 1);
        // In the text edit the lines are separated by "\n", not the CR LF that memoryStatusText
        // writes.
        QVERIFY(box.memoryText()->toPlainText().startsWith(QStringLiteral("% used:                         39\n")));
        // The next tick reads again.
        QVERIFY(QTest::qWaitFor([&readings] { return readings == 2; }, 5000));

        // The page's OK stops the readings; opening it again starts them again.
        box.hideMemoryPage();
        QVERIFY(!box.memoryTimer()->isActive());
        box.showMemoryPage();
        QVERIFY(box.memoryTimer()->isActive());
        // Hiding the whole box stops them too.
        box.hide();
        QVERIFY(!box.memoryTimer()->isActive());
    }
};

PLOTVIK_TEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
