#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // Pictures (a canvas is megabytes) get memory of their own that goes back to the system when they are
    // freed. Left to itself, the allocator raises this bound to the size of the first picture freed and
    // puts the next ones on the heap, where their space stays after them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Plotvik"));
    QApplication::setApplicationName(QStringLiteral("Plotvik"));

    // Qt's own dialogs (the colour dialog, the buttons of message boxes) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    plotvik::QtSettingsStore settings;
    plotvik::MessageBoxService messages;
    plotvik::MainWindow window(settings, messages);
    plotvik::quitAfterFirstPaintIfAsked(window);
    window.showMaximized();
    return app.exec();
}
