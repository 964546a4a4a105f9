// A bare toolkit program that shows one main window and ends once its event loop is idle: the
// start-up benchmark's yardstick. With "menu" the window has a one-item menu bar, so that the
// program also loads its fonts, as any window with text does.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    if (argc > 1 && std::strcmp(argv[1], "menu") == 0) w.menuBar()->addMenu("&File");
    w.show();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] { _exit(0); });
    return app.exec();
}
