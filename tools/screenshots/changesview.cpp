// Saves a PNG of the changes view over a script with a few edits: a switch turned off, a value
// changed, a cubing line added below the marker and a pickit file renamed in Korean.
//   orvandel_screenshot_changes <character script> <output folder>
// Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "dialogs/changes/changesview.h"
#include "document/scriptdocument.h"
#include "text/editstep.h"
#include "text/textprocedures.h"
#include "text/u8.h"
#include "tools/screenshots/pictures.h"

#include <QApplication>
#include <QDir>

using namespace orv;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pictures::useLanguageAsAsked(app);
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

    // Each edit as a window makes it: the new text, recorded with its step.
    auto edit = [&document](const EditStep& step, const QString& newText) {
        document.applyEdit(step, newText);
    };
    QString text = document.plainText();
    edit(EditStep::switchStep({}, QStringLiteral("Scripts.Baal = false;"),
                              QStringLiteral("Scripts.Baal = true;"), false)
             .named(ORV_TEXT("orv::HuntingDialog", "바알 사냥")),
         text = toggleSwitch(text, true, QStringLiteral("Scripts.Baal = false;"),
                             QStringLiteral("Scripts.Baal = true;")));
    edit(EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                             QStringLiteral("50"), QStringLiteral("65"))
             .named(ORV_TEXT("orv::CharacterDialog", "포탈 치킨 설정 HP")),
         text = writeBackValue(text, QStringLiteral("Config.HealHP = "), QStringLiteral("50"),
                               QStringLiteral("65"), QStringLiteral(";")));
    const QString token = QStringLiteral("\tConfig.Recipes.push([Recipe.Token]);");
    edit(EditStep::listLineAdded({}, QStringLiteral("\t//newcubing"), token)
             .named(ORV_TEXT("orv::CubingDialog", "큐빙")),
         text = insertBelowMarker(text, QStringLiteral("\t//newcubing"), token));
    edit(EditStep::valueStep(QStringLiteral("Config.PickitFiles.push(\""), QStringLiteral("\");"),
                             QStringLiteral("default.nip"), u8("사냥용.nip")),
         text = writeBackValue(text, QStringLiteral("Config.PickitFiles.push(\""),
                               QStringLiteral("default.nip"), u8("사냥용.nip"),
                               QStringLiteral("\");")));
    QStringList steps;
    for (const EditStep& step : document.recordedSteps())
        steps << step.description();

    ChangesView view;
    view.showChanges(steps, document.savedText(), document.plainText());
    pictures::settle();
    return pictures::save(&view, folder, QStringLiteral("ChangesView.png")) ? 0 : 1;
}
