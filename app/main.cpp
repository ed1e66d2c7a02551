#include "app/mainwindow.h"
#include "platform/qtservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(orv::MainWindow::applicationIcon());
    orv::QtServices services;
    orv::MainWindow window(services);
    window.show();
    return QApplication::exec();
}
