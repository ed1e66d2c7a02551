// Saves a PNG of the window that moves characters to a new stock script: the old and the new
// stock script and seven characters chosen, the first character's preview and report shown.
//   orvandel_screenshot_upgrade <folder of the stock scripts and characters> <output folder>
// The characters are copied into a temporary folder first, so nothing of the given folder is
// written. Run it under a real X server with a Korean font (tools/screenshots.sh does both).
#include "catalog/settingscatalog.h"
#include "dialogs/upgrade/upgradedialog.h"
#include "document/versionstore.h"
#include "platform/qtservices.h"
#include "tools/screenshots/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace orv;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pictures::useLanguageAsAsked(app);
    if (argc != 3) {
        qWarning("usage: orvandel_screenshot_upgrade <fixtures folder> <output folder>");
        return 2;
    }
    const QDir fixtures(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    QTemporaryDir work;
    QStringList characters;
    for (const char* name : {"sorceress-padded.js", "paladin-nospaces.js", "necromancer-cp949.js",
                             "barbarian-twice.js", "amazon-longlist.js", "druid-reordered.js",
                             "assassin-unchanged.js"}) {
        const QString copy = work.filePath(QString::fromUtf8(name));
        if (!QFile::copy(fixtures.filePath(QString::fromUtf8(name)), copy)) {
            qWarning("cannot copy %s", name);
            return 1;
        }
        characters << copy;
    }

    QtServices services;
    const VersionStore versions(work.filePath(QStringLiteral("versions")));
    UpgradeDialog dialog(knownSettings(), services, versions);
    dialog.show();
    dialog.setOldStock(fixtures.filePath(QStringLiteral("old-stock.js")));
    dialog.setNewStock(fixtures.filePath(QStringLiteral("new-stock.js")));
    dialog.addCharacters(characters);
    if (auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("characters")))
        table->selectRow(0);
    pictures::settle();
    const bool ok = pictures::save(&dialog, folder, QStringLiteral("UpgradeDialog.png"));
    dialog.hide();
    return ok ? 0 : 1;
}
