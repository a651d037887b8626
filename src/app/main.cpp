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
    window.showMaximized();
    return app.exec();
}
