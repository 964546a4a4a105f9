// A bare toolkit program that shows one dialog with two lists and ends: the benchmark's yardstick.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog d;
    auto* l = new QHBoxLayout(&d);
    l->addWidget(new QListWidget);
    l->addWidget(new QListWidget);
    l->addWidget(new QPushButton("OK"));
    d.show();
    QApplication::processEvents();
    _exit(0);
}
