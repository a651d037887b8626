#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

int main(int argc, char* argv[])
{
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
