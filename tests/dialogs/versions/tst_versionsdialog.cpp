/*
 * Opens a VersionsDialog on a ScriptDocument whose kept version says HealHP 50 while the loaded
 * text says 65. It then plays a table of actions against the document and checks after each one
 * that the difference pane follows the live text. The version store and the document share one
 * temporary folder, so the version kept before loading is the one the dialog compares with. Each
 * expected outcome in `same` is matched by index to its action.
 */
#include "dialogs/common/linedifference.h"
#include "dialogs/versions/versionsdialog.h"
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "text/editstep.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace orv;

// The versions window compares the selected version with the document as it is at every
// moment: after a restore, its undo and redo, and any other edit.
class TestVersionsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void differenceFollowsTheDocument_data();
    void differenceFollowsTheDocument();
};

void TestVersionsDialog::cleanup() {
    // Polls until no top-level widget is left, so a window from one data row is gone before the
    // next row starts.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestVersionsDialog::differenceFollowsTheDocument_data() {
    // Each action: "restore", "undo", "redo" or "edit VALUE" (another window writes HealHP);
    // then whether the difference pane says there is none.
    QTest::addColumn<QStringList>("actions");
    // same[i] belongs to actions[i], so both lists in a row need the same length.
    QTest::addColumn<QList<bool>>("same");
    QTest::newRow("restored, then undone")
        << QStringList{"restore", "undo"} << QList<bool>{true, false};
    QTest::newRow("restored, undone, redone")
        << QStringList{"restore", "undo", "redo"} << QList<bool>{true, false, true};
    // The first edit writes 50, the version's own value, so the pane shows no difference; writing
    // 70 makes them differ again.
    QTest::newRow("another window writes the version's value, then another")
        << QStringList{"edit 50", "edit 70"} << QList<bool>{true, false};
}

void TestVersionsDialog::differenceFollowsTheDocument() {
    QFETCH(QStringList, actions);
    QFETCH(QList<bool>, same);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("char.js"));
    const VersionStore store(dir.filePath(QStringLiteral("versions")));
    QString error;
    // The version is kept before the document loads 65, so the dialog opens with a real difference
    // to show.
    QVERIFY2(store.keep(path, "Config.HealHP = 50;\r\n", &error), qPrintable(error));
    ScriptDocument document;
    document.setVersionStore(&store);
    QVERIFY(document.loadBytes(path, "Config.HealHP = 65;\r\n"));
    VersionsDialog window(document, store);
    window.show();
    auto* difference = window.findChild<QPlainTextEdit*>(QStringLiteral("versionDifference"));
    QVERIFY(difference);
    QVERIFY(difference->toPlainText().contains(QStringLiteral("+ Config.HealHP = 50;")));
    for (int i = 0; i < actions.size(); ++i) {
        const QString& action = actions[i];
        if (action == QLatin1String("restore")) {
            window.findChild<QPushButton*>(QStringLiteral("restoreButton"))->click();
        } else if (action == QLatin1String("undo")) {
            document.history()->undo();
        } else if (action == QLatin1String("redo")) {
            document.history()->redo();
        } else if (action.startsWith(QLatin1String("edit "))) {
            // Reads the current value from the one-line text: "Config.HealHP = 65;\r\n" split at
            // spaces gives "65;\r\n" as section 2, and chopping three characters leaves "65".
            const QString now = document.plainText().section(u' ', 2).chopped(3);
            const QString value = action.section(u' ', 1);
            document.applyEdit(
                EditStep::assignmentStep(QStringLiteral("Config.HealHP"), now, value),
                QStringLiteral("Config.HealHP = ") + value + QStringLiteral(";\r\n"));
        }
        const QString shown = difference->toPlainText();
        if (same[i]) {
            QCOMPARE(shown, noDifferenceText());
        } else {
            // Outside a match, the document's line without its CRLF must appear as removed and the
            // version's line as added.
            QVERIFY2(shown.contains(QStringLiteral("- ") + document.plainText().trimmed()),
                     qPrintable(action + QStringLiteral(": ") + shown));
            QVERIFY2(shown.contains(QStringLiteral("+ Config.HealHP = 50;")),
                     qPrintable(action + QStringLiteral(": ") + shown));
        }
    }
}

QTEST_MAIN(TestVersionsDialog)
#include "tst_versionsdialog.moc"
