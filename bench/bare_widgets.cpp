// The floor for start-up figures: a bare Qt Widgets program that shows one empty main window,
// built with the same compiler, flags and Qt as the editor.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
