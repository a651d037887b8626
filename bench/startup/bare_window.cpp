// A bare Qt window to measure the program's start against (scripts/startup_bench.py): a main window shown
// maximised, reporting its first paint as the program does. With --furnished it carries what the program's
// main window carries at start: five menus, a toolbar of nine pictures and a status bar of four panels.

#include "app/after_first_paint.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <cstring>

namespace {

void furnish(QMainWindow& window)
{
    for (const char* title : { "&Soubor", "&Zobrazit", "&Graf", "&Okna", "&Nápověda" }) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int item = 1; item <= 8; ++item)
            menu->addAction(QStringLiteral("Položka %1...").arg(item));
    }
    QToolBar* toolbar = window.addToolBar(QStringLiteral("toolbar"));
    toolbar->setIconSize(QSize(28, 28));
    for (int button = 0; button < 9; ++button)
        toolbar->addAction(window.style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("%1").arg(button));
    for (int panel = 0; panel < 4; ++panel)
        window.statusBar()->addWidget(new QLabel(QStringLiteral(" ")), panel == 3 ? 1 : 0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    if (argc > 1 && std::strcmp(argv[1], "--furnished") == 0)
        furnish(window);
    plotvik::quitAfterFirstPaintIfAsked(window);
    window.showMaximized();
    return app.exec();
}
