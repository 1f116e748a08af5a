// The yardstick: a bare Qt program that shows one empty maximised main
// window and ends once it has been drawn.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    afterFirstPaint(&window, &QCoreApplication::quit);
    return QApplication::exec();
}
