// A program the process tests start and kill, to see what a killed editor leaves behind.
//   childeditor save SCRIPT DATA       saves SCRIPT over and over, 1 MiB of one text and then
//                                      of another, earlier versions kept under DATA; prints
//                                      "saving" once the first save is done
//   childeditor edit SCRIPT RECOVERY   the main window opens SCRIPT, makes one edit and prints
//                                      the recovery file's path once it is written (under
//                                      RECOVERY), then waits to be killed
#include "tests/support/childeditor.h"
#include "app/mainwindow.h"
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "tests/support/fakeservices.h"
#include "text/editstep.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace orv;

namespace {

int saveForever(const QString& script, const QString& data) {
    const VersionStore store(data);
    ScriptDocument document;
    document.setVersionStore(&store);
    QString error;
    if (!document.load(script, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString texts[2] = {QString::fromLatin1(test::childTornText(0)),
                              QString::fromLatin1(test::childTornText(1))};
    for (int round = 0;; ++round) {
        const QString& next = texts[(round + 1) % 2];
        document.applyEdit(EditStep::wholeText(QStringLiteral("next")), next);
        if (!document.save(script, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (round == 0) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
}

int editAndWait(const QString& script, const QString& recovery) {
    test::FakeServices services;
    MainWindow window(services);
    window.recoveryFile().setRoot(recovery);
    if (!window.openScriptFile(script))
        return 1;
    window.document().applyEdit(EditStep::wholeText(QStringLiteral("edit")),
                                window.document().plainText() +
                                    QString::fromLatin1(test::childEditAddition()));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString location = window.recoveryFile().location();
        if (location.isEmpty() || !QFile::exists(location))
            return;
        poll.stop();
        std::printf("%s\n", qPrintable(location));
        std::fflush(stdout);
    });
    poll.start(10);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("save"))
        return saveForever(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("edit"))
        return editAndWait(arguments[2], arguments[3]);
    std::fprintf(stderr, "usage: childeditor save|edit SCRIPT FOLDER\n");
    return 2;
}
