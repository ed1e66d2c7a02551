// Saves PNGs of the two windows that keep a user's work: the earlier versions of a script
// (three kept, the newest selected, its difference against the document) and the question a
// start asks about unsaved work a run left behind (the real message box of the platform).
//   orvandel_screenshot_safekeeping <character script> <output folder>
// Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "app/mainwindow.h"
#include "dialogs/versions/versionsdialog.h"
#include "document/recoveryfile.h"
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "platform/qtservices.h"
#include "text/editstep.h"
#include "tools/screenshots/pictures.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace orv;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pictures::useLanguageAsAsked(app);
    if (argc != 3) {
        qWarning("usage: orvandel_screenshot_safekeeping <character script> <folder>");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    QTemporaryDir work;
    const QString script = work.filePath(QStringLiteral("char.js"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), script)) {
        qWarning("cannot copy %s", argv[1]);
        return 1;
    }

    // Three saves, each keeping the bytes it overwrote.
    const VersionStore store(work.filePath(QStringLiteral("versions")));
    ScriptDocument document;
    document.setVersionStore(&store);
    QString error;
    if (!document.load(script, &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    const QString original = document.plainText();
    const QString edits[3][2] = {
        {QStringLiteral("Config.HealHP = 50;"), QStringLiteral("Config.HealHP = 65;")},
        {QStringLiteral("Scripts.Baal = true;"), QStringLiteral("Scripts.Baal = false;")},
        {QStringLiteral("Config.HealHP = 65;"), QStringLiteral("Config.HealHP = 70;")}};
    for (const auto& edit : edits) {
        QString text = document.plainText();
        text.replace(edit[0], edit[1]);
        document.applyEdit(EditStep::wholeText(QStringLiteral("edit")), text);
        if (!document.save(script, &error)) {
            qWarning("%s", qPrintable(error));
            return 1;
        }
        QThread::msleep(1100); // a second apart, as saves are
    }
    VersionsDialog versions(document, store);
    versions.show();
    pictures::settle();
    bool ok = pictures::save(&versions, folder, QStringLiteral("VersionsWindow.png"));
    versions.close();

    // Work left by a run that did not end: the file changed by another program since.
    QString text = original;
    text.replace(QStringLiteral("Config.HealHP = 50;"), QStringLiteral("Config.HealHP = 80;"));
    {
        RecoveryFile ended(work.filePath(QStringLiteral("recovery")));
        if (!ended.write({script, original.toUtf8(), text}, &error)) {
            qWarning("%s", qPrintable(error));
            return 1;
        }
    }
    QtServices services;
    MainWindow window(services);
    window.recoveryFile().setRoot(work.filePath(QStringLiteral("recovery")));
    window.show();
    pictures::settle();
    QTimer::singleShot(800, [&] {
        if (QWidget* question = QApplication::activeModalWidget()) {
            ok = pictures::save(question, folder, QStringLiteral("RecoveryQuestion.png")) && ok;
            question->close(); // No: the work is dropped with the temporary folder
        } else {
            qWarning("FAILED: no question was asked");
            ok = false;
        }
    });
    window.offerRecovery();
    return ok ? 0 : 1;
}
