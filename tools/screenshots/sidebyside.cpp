// Saves PNGs of the side-by-side window over seven characters' scripts that differ in a few
// settings: the whole table after one value was given to two more characters (bold, `*` in
// their headers), and the rows that differ only.
//   orvandel_screenshot_sidebyside <folder of character scripts> <output folder>
// Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "app/mainwindow.h"
#include "dialogs/sidebyside/sidebysidedialog.h"
#include "dialogs/sidebyside/sidebysidemodel.h"
#include "platform/qtservices.h"
#include "tools/screenshots/pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace orv;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pictures::useLanguageAsAsked(app);
    if (argc != 3) {
        qWarning("usage: orvandel_screenshot_sidebyside <characters folder> <folder>");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // The scripts are edited (not saved): copies, so the fixtures stay as they are.
    QTemporaryDir work;
    const QDir source(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : source.entryList({QStringLiteral("*.js")}, QDir::Files))
        QFile::copy(source.filePath(name), work.filePath(name));

    QtServices services;
    MainWindow form(services);
    form.recoveryFile().setRoot(work.filePath(QStringLiteral("recovery")));
    SideBySideDialog* window = form.showSideBySide({work.path()});
    window->resize(1200, 720);
    SideBySideModel* model = window->model();
    QTableView* table = window->table();
    // The paladin's HealHP given to the sorceress and the druid.
    const int row = model->rowOfKey(QStringLiteral("Config.HealHP"));
    const auto columnOf = [model](const QString& name) {
        for (int column = 0; column < model->characterCount(); ++column)
            if (model->characterName(column) == name)
                return column;
        return -1;
    };
    table->setCurrentIndex(model->index(row, columnOf(QStringLiteral("char-pala.js"))));
    for (const QString& name : {QStringLiteral("char-sorc.js"), QStringLiteral("char-druid.js")})
        table->selectionModel()->select(model->index(row, columnOf(name)),
                                        QItemSelectionModel::Select);
    window->fillSelected();
    table->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
    pictures::settle();
    bool ok = pictures::save(window, out, QStringLiteral("SideBySideWindow.png"));
    window->findChild<QCheckBox*>(QStringLiteral("다른 것만"))->setChecked(true);
    table->scrollToTop();
    pictures::settle();
    ok = pictures::save(window, out, QStringLiteral("SideBySideWindow-differing.png")) && ok;
    // Closed without the closing question: the copies go with the folder.
    delete window;
    return ok ? 0 : 1;
}
