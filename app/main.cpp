#include "app/form1.h"
#include "platform/qtservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(orv::Form1::applicationIcon());
    orv::QtServices services;
    orv::Form1 window(services);
    window.show();
    return QApplication::exec();
}
