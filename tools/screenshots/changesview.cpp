// Saves a PNG of the changes view over a script with a few edits: a switch turned off, a value
// changed, a cubing line added below the marker and a pickit file renamed in Korean.
//   orvandel_screenshot_changes <character script> <output folder>
// Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "dialogs/changes/changesview.h"
#include "document/scriptdocument.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include <QApplication>
#include <QDir>
#include <QThread>

using namespace orv;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: orvandel_screenshot_changes <character script> <folder>");
        return 2;
    }
    ScriptDocument document;
    QString error;
    if (!document.load(QString::fromLocal8Bit(argv[1]), &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);

    const QString before = document.plainText();
    QString after = text::toggleSwitch(before, true, QStringLiteral("Scripts.Baal = false;"),
                                       QStringLiteral("Scripts.Baal = true;"));
    after = text::writeBackValue(after, QStringLiteral("Config.HealHP = "), QStringLiteral("50"),
                                 QStringLiteral("65"), QStringLiteral(";"));
    after = text::insertBelowMarker(after, QStringLiteral("\t//newcubing"),
                                    QStringLiteral("\tConfig.Recipes.push([Recipe.Token]);"));
    after = text::writeBackValue(after, QStringLiteral("Config.PickitFiles.push(\""),
                                 QStringLiteral("default.nip"), u8("사냥용.nip"),
                                 QStringLiteral("\");"));
    const QStringList steps{u8("바알 사냥: 켜짐 → 꺼짐"), u8("Config.HealHP: 50 → 65"),
                            u8("큐빙 줄 추가: Config.Recipes.push([Recipe.Token]);"),
                            u8("Config.PickitFiles: default.nip → 사냥용.nip")};

    ChangesView view;
    view.showChanges(steps, before, after);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
    const QString file = QDir(folder).filePath(QStringLiteral("ChangesView.png"));
    const bool ok = view.grab().save(file);
    qInfo("%s %s (%dx%d)", ok ? "saved" : "FAILED", qPrintable(file), view.width(), view.height());
    return ok ? 0 : 1;
}
