// A bare toolkit program that shows one main window and ends once its event loop is idle: the
// start-up benchmark's yardstick.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.show();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] { _exit(0); });
    return app.exec();
}
