#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QString>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Plotvik"));
    QApplication::setApplicationName(QStringLiteral("Plotvik"));

    plotvik::QtSettingsStore settings;
    plotvik::MessageBoxService messages;
    plotvik::MainWindow window(settings, messages);
    plotvik::quitAfterFirstPaintIfAsked(window);
    window.showMaximized();
    return app.exec();
}
