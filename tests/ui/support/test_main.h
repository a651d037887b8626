#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

namespace plotvik::test {

/// Runs the test object's slots like QTest's own main, but first selects the offscreen platform when
/// none is chosen, so a test program started by hand on a machine without a display works as it
/// does under ctest. An empty variable counts as unset: Qt would then try the desktop's platform.
template <typename Application, typename TestObject> int runTestObject(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // The sizes the tests expect are those of a 96 dpi screen, whatever the platform reports.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject testObject;
    return QTest::qExec(&testObject, argc, argv);
}

} // namespace plotvik::test

/// main() of a test program with widgets.
#define PLOTVIK_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char* argv[]) { return plotvik::test::runTestObject<QApplication, TestObject>(argc, argv); }

/// main() of a test program without a GUI application object.
#define PLOTVIK_GUILESS_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char* argv[]) { return plotvik::test::runTestObject<QCoreApplication, TestObject>(argc, argv); }
