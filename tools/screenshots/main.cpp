// Opens every window of the program over a sample script and saves one PNG per window.
//   orvandel_screenshots <character script> <mule script> <output folder>
// Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "app/mainwindow.h"
#include "catalog/settingscatalog.h"
#include "tests/support/fakeservices.h"
#include "text/applysteps.h"
#include "text/u8.h"
#include "tools/screenshots/pictures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Saves the window named name as folder/<file or name>.png.
bool shoot(const QString& name, const QString& folder, const QString& file = {}) {
    orv::pictures::settle();
    QWidget* window = topLevel(name);
    if (!window) {
        qWarning("window %s did not open", qPrintable(name));
        return false;
    }
    return orv::pictures::save(window, folder,
                               (file.isEmpty() ? name : file) + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orv::pictures::useLanguageAsAsked(app);
    if (argc != 4) {
        qWarning("usage: orvandel_screenshots <character script> <mule script> <folder>");
        return 2;
    }
    const QString script = QString::fromLocal8Bit(argv[1]);
    const QString mule = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(folder);

    // Every file dialog is answered with the next queued path and every question with No, so
    // the windows open without a person and nothing is written.
    orv::test::FakeServices services;
    services.fileAnswers << script << mule;
    orv::MainWindow main(services);
    main.show();
    main.openScript();
    bool ok = shoot(QStringLiteral("Form1"), folder);

    auto trigger = [&](const char* item) {
        if (auto* action = main.findChild<QAction*>(QString::fromUtf8(item)))
            action->trigger();
    };
    trigger("사냥터설정");
    ok &= shoot(QStringLiteral("Form2"), folder);
    trigger("캐릭터설정");
    ok &= shoot(QStringLiteral("Form3"), folder);
    main.chooseClass(QStringLiteral("네크로맨서"));
    ok &= shoot(QStringLiteral("Form4"), folder);
    main.chooseClass(QStringLiteral("어쌔신"));
    ok &= shoot(QStringLiteral("Form5"), folder);
    main.chooseClass(QStringLiteral("소서리스"));
    ok &= shoot(QStringLiteral("Form6"), folder);
    trigger("큐빙설정");
    ok &= shoot(QStringLiteral("Form7"), folder);
    trigger("룬워드설정");
    ok &= shoot(QStringLiteral("Form8"), folder);
    trigger("창고지기설정");
    if (QWidget* form9 = topLevel(QStringLiteral("Form9")))
        if (auto* load = form9->findChild<QCheckBox*>(QStringLiteral("Check1")))
            load->click(); // the user ticks "load the mule script"
    ok &= shoot(QStringLiteral("Form9"), folder);

    // A few edits recorded on the script, applied to three other scripts (copies of the stock
    // fixtures in a temporary folder, so nothing in the repository is written).
    const QList<orv::EditStep> steps{
        orv::EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                                 QStringLiteral("50"), QStringLiteral("65"))
            .named(ORV_TEXT("orv::CharacterDialog", "포탈 치킨 설정 HP")),
        orv::EditStep::switchStep({}, QStringLiteral("Scripts.Pit = false;"),
                                  QStringLiteral("Scripts.Pit = true;"), true)
            .named(ORV_TEXT("orv::HuntingDialog", "피트 사냥")),
        orv::EditStep::listLineAdded({}, QStringLiteral("//newcubing"),
                                     QStringLiteral("Config.Recipes.push([Recipe.Token]);"))
            .named(ORV_TEXT("orv::CubingDialog", "큐빙")),
    };
    main.document().applyEdit(
        steps, orv::applySteps(main.document().plainText(), steps, orv::knownSettings()).text);
    QTemporaryDir targets;
    QStringList targetFiles;
    const QDir fixtures = QFileInfo(script).absoluteDir();
    for (const char* name : {"character-stock.js", "cubing-stock.js", "mule-stock.js"}) {
        const QString copy = targets.filePath(QString::fromUtf8(name));
        QFile::copy(fixtures.filePath(QString::fromUtf8(name)), copy);
        targetFiles << copy;
    }
    services.fileListAnswers << targetFiles;
    trigger("다른 스크립트에 적용");
    if (QWidget* apply = topLevel(QStringLiteral("ApplyToScriptsDialog"))) {
        if (auto* add = apply->findChild<QPushButton*>(orv::u8("추가")))
            add->click();
        if (auto* table = apply->findChild<QTableWidget*>(QStringLiteral("targets")))
            table->selectRow(1);
    }
    ok &= shoot(QStringLiteral("ApplyToScriptsDialog"), folder);

    // Every setting of the script, the ones just changed in bold; then searched for by the
    // caption the hunting window gives a setting.
    trigger("모든 설정");
    ok &= shoot(QStringLiteral("AllSettingsDialog"), folder, QStringLiteral("AllSettingsDialog"));
    if (QWidget* all = topLevel(QStringLiteral("AllSettingsDialog")))
        if (auto* search = all->findChild<QLineEdit*>(QStringLiteral("search")))
            search->setText(orv::u8("사냥"));
    ok &= shoot(QStringLiteral("AllSettingsDialog"), folder,
                QStringLiteral("AllSettingsDialog-search"));

    // The edit menu, open over the main window, naming the step it would take back.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main)
            w->hide();
    main.raise();
    main.activateWindow();
    if (auto* edit = main.findChild<QMenu*>(orv::u8("편집(E)"))) {
        QAction* menu = edit->menuAction();
        edit->popup(main.mapToGlobal(main.menuBar()->actionGeometry(menu).bottomLeft() +
                                     main.menuBar()->pos()));
        orv::pictures::settle();
        const QRect area = main.frameGeometry().united(edit->geometry());
        const QString file = QDir(folder).filePath(QStringLiteral("EditMenu.png"));
        const bool saved = main.screen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .save(file);
        qInfo("%s %s", saved ? "saved" : "FAILED", qPrintable(file));
        ok &= saved;
        edit->hide();
    }

    // The check, over three mistakes a player makes by hand: a percent above 100, a name in
    // capitals the script never defines, a key one letter off.
    QString mistaken = main.document().plainText();
    mistaken.replace(QStringLiteral("Config.HealHP = 65;"), QStringLiteral("Config.HealHP = 150;"))
        .replace(QStringLiteral("Scripts.Baal = true;"), QStringLiteral("Scripts.Baal = True;"))
        .replace(QStringLiteral("Config.UseMP = 30;"), QStringLiteral("Config.UseMp = 30;"));
    main.document().setTextUnrecorded(mistaken);
    trigger("점검");
    ok &= shoot(QStringLiteral("CheckWindow"), folder);

    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main)
            w->hide(); // hidden, so closing asks nothing and writes nothing
    return ok ? 0 : 1;
}
