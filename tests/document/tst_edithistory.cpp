/*
 * Tests ScriptDocument's edit history. applyEdit records an EditStep together with the full text
 * that results, while setTextUnrecorded and load set text without a record. EditGroup gathers the
 * applyEdit calls made while it lives into one entry. The tests check exact text after undo and
 * redo, the modified flag against the last loaded or saved text, recordedSteps after undo,
 * byte-exact saving after an undo back to the opened text, noticing a changed file on disk, and
 * the restored signal. Each test gets a fresh temporary folder from init.
 */
#include "document/scriptdocument.h"
#include "tests/support/fixtures.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

const QString kFalse = QStringLiteral("Scripts.Baal = false;");
const QString kTrue = QStringLiteral("Scripts.Baal = true;");

// A switch step that turns the Baal line from kFalse to kTrue. Most tests use it only as the label
// for an edit, even where the new text has nothing to do with Baal.
EditStep baalOn() {
    return EditStep::switchStep(u8("바알 사냥"), kFalse, kTrue, true);
}

} // namespace

// The recorded edits of a document: undo and redo give back the exact text, a change that
// alters nothing is not recorded, a window's write-back is one edit, and the document knows
// when it differs from what was opened or saved.
class TestEditHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void stepDescriptions_data();
    void stepDescriptions();
    void undoAndRedoRestoreExactText_data();
    void undoAndRedoRestoreExactText();
    void changeOfNothingIsNotRecorded();
    void groupIsOneEditOfTheStepsThatChanged();
    void undoBackToSavedTextIsNoChange();
    void saveMakesTheTextTheBaseline();
    void openingAndClearingEmptyTheHistory();
    void undoneStepsAreNotRecordedSteps();
    void undoToOpenedTextSavesOriginalBytes_data();
    void undoToOpenedTextSavesOriginalBytes();
    void changedFileOnDiskIsNoticed();
    void restoredIsSignalledOnUndoOnly();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestEditHistory::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestEditHistory::stepDescriptions_data() {
    QTest::addColumn<EditStep>("step");
    QTest::addColumn<QString>("description");
    // The final bool decides which way the arrow runs between the two state words; the on and off
    // rows differ only in it.
    QTest::newRow("switch on") << baalOn() << u8("바알 사냥: 꺼짐 → 켜짐");
    QTest::newRow("switch off") << EditStep::switchStep(u8("바알 사냥"), kFalse, kTrue, false)
                                << u8("바알 사냥: 켜짐 → 꺼짐");
    QTest::newRow("value") << EditStep::valueStep(QStringLiteral("Config.HealHP = "),
                                                  QStringLiteral(";"), QStringLiteral("50"),
                                                  QStringLiteral("65"))
                           << u8("Config.HealHP: 50 → 65");
    // The anchor comment passed in does not appear in the description, which is the label plus the
    // added line.
    QTest::newRow("list line added")
        << EditStep::listLineAdded(u8("큐빙"), QStringLiteral("// Cubing"),
                                   QStringLiteral("Config.Recipes.push([Recipe.Token]);"))
        << u8("큐빙 줄 추가: Config.Recipes.push([Recipe.Token]);");
    QTest::newRow("list line removed")
        << EditStep::listLineRemoved(u8("룬워드"), QStringLiteral("Config.Runewords.push(x);"))
        << u8("룬워드 줄 제거: Config.Runewords.push(x);");
}

void TestEditHistory::stepDescriptions() {
    QFETCH(EditStep, step);
    QFETCH(QString, description);
    QCOMPARE(step.description(), description);
}

void TestEditHistory::undoAndRedoRestoreExactText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The rows cover a change in the middle, growth at the end, shrinking at the start, a change
    // that could be placed in more than one spot ("aaaa" to "aaaaaa"), empty text on either side,
    // and a changed character that takes two UTF-16 units.
    QTest::newRow("middle") << u8("a\r\nScripts.Baal = false;\r\nb")
                            << u8("a\r\nScripts.Baal = true;\r\nb");
    QTest::newRow("grows at end") << u8("x = 1;") << u8("x = 1;\r\ny = 2;");
    QTest::newRow("shrinks at start") << u8("// 주석\r\nx = 1;") << u8("x = 1;");
    QTest::newRow("repeated characters") << u8("aaaa") << u8("aaaaaa");
    QTest::newRow("from empty") << QString() << u8("한글");
    QTest::newRow("to empty") << u8("한글") << QString();
    QTest::newRow("surrogate pair") << u8("a😀b") << u8("a😁b");
}

void TestEditHistory::undoAndRedoRestoreExactText() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    ScriptDocument document;
    // Sets the starting text without a history entry, so the count checked below is exactly the
    // one applyEdit.
    document.setTextUnrecorded(before);
    document.applyEdit(baalOn(), after);
    QCOMPARE(document.history()->count(), 1);
    document.history()->undo();
    QCOMPARE(document.plainText(), before);
    document.history()->redo();
    QCOMPARE(document.plainText(), after);
}

void TestEditHistory::changeOfNothingIsNotRecorded() {
    ScriptDocument document;
    document.setTextUnrecorded(kFalse);
    // Applying the same text, first alone and then inside a group, must leave the history empty.
    document.applyEdit(baalOn(), kFalse);
    {
        ScriptDocument::EditGroup group(document);
        document.applyEdit(baalOn(), kFalse);
    }
    QCOMPARE(document.history()->count(), 0);
    QVERIFY(!document.history()->canUndo());
}

void TestEditHistory::groupIsOneEditOfTheStepsThatChanged() {
    ScriptDocument document;
    const QString start = QStringLiteral("Config.HealHP = 50;\r\nConfig.ManaHP = 30;\r\n");
    document.setTextUnrecorded(start);
    const EditStep heal =
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("50"), QStringLiteral("65"));
    const EditStep mana =
        EditStep::valueStep(QStringLiteral("Config.ManaHP = "), QStringLiteral(";"),
                            QStringLiteral("30"), QStringLiteral("30"));
    {
        ScriptDocument::EditGroup group(document);
        document.applyEdit(heal, replaceAll(document.plainText(), QStringLiteral("HealHP = 50"),
                                            QStringLiteral("HealHP = 65")));
        // The mana step's text equals the current text, so the group records only the heal step,
        // and the undo label is heal's description.
        document.applyEdit(mana, document.plainText()); // unchanged field
    }
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(document.recordedSteps(), QList<EditStep>{heal});
    QCOMPARE(document.history()->undoText(), u8("Config.HealHP: 50 → 65"));
    document.history()->undo();
    QCOMPARE(document.plainText(), start);
}

void TestEditHistory::undoBackToSavedTextIsNoChange() {
    ScriptDocument document;
    QVERIFY(test::writeBytes(path("a.js"), kFalse.toUtf8()));
    QString error;
    QVERIFY(document.load(path("a.js"), &error));
    QSignalSpy modified(&document, &ScriptDocument::modifiedChanged);
    QVERIFY(!document.isModified());
    document.applyEdit(baalOn(), kTrue);
    QVERIFY(document.isModified());
    // Two opposite edits leave the text as saved: no change, though both are recorded.
    document.applyEdit(EditStep::switchStep(u8("바알 사냥"), kFalse, kTrue, false), kFalse);
    // Modified is judged by comparing with the loaded text, not by how many edits are recorded.
    QVERIFY(!document.isModified());
    document.history()->undo();
    QVERIFY(document.isModified());
    document.history()->undo();
    QVERIFY(!document.isModified());
    // Four flips: modified after the first edit, clean after the opposite edit, modified after one
    // undo, clean after the second undo.
    QCOMPARE(modified.count(), 4);
}

void TestEditHistory::saveMakesTheTextTheBaseline() {
    ScriptDocument document;
    document.setTextUnrecorded(kFalse);
    document.applyEdit(baalOn(), kTrue);
    QString error;
    QVERIFY2(document.save(path("b.js"), &error), qPrintable(error));
    QVERIFY(!document.isModified());
    // Saving makes kTrue the baseline, so undoing back to kFalse now counts as modified.
    QCOMPARE(document.savedText(), kTrue);
    QCOMPARE(document.filePath(), path("b.js"));
    document.history()->undo();
    QVERIFY(document.isModified());
}

void TestEditHistory::openingAndClearingEmptyTheHistory() {
    QVERIFY(test::writeBytes(path("a.js"), kFalse.toUtf8()));
    ScriptDocument document;
    QString error;
    QVERIFY(document.load(path("a.js"), &error));
    document.applyEdit(baalOn(), kTrue);
    // Loading again, even the same file, empties the history and resets the baseline.
    QVERIFY(document.load(path("a.js"), &error));
    QCOMPARE(document.history()->count(), 0);
    QVERIFY(!document.isModified());
    document.applyEdit(baalOn(), kTrue);
    // clear empties the history, resets the modified flag and forgets the file path.
    document.clear();
    QCOMPARE(document.history()->count(), 0);
    QVERIFY(!document.isModified());
    QVERIFY(document.filePath().isEmpty());
}

void TestEditHistory::undoneStepsAreNotRecordedSteps() {
    ScriptDocument document;
    document.setTextUnrecorded(kFalse);
    document.applyEdit(baalOn(), kTrue);
    const EditStep value = EditStep::valueStep(QStringLiteral("x = "), QStringLiteral(";"),
                                               QStringLiteral("1"), QStringLiteral("2"));
    document.applyEdit(value, kTrue + QStringLiteral("\r\nx = 2;"));
    // recordedSteps lists only the steps still applied, in order; after an undo the value step is
    // gone from it.
    QCOMPARE(document.recordedSteps(), (QList<EditStep>{baalOn(), value}));
    document.history()->undo();
    QCOMPARE(document.recordedSteps(), QList<EditStep>{baalOn()});
}

void TestEditHistory::undoToOpenedTextSavesOriginalBytes_data() {
    QTest::addColumn<QString>("fixture");
    // Each fixture's bytes depend on more than its text (a legacy encoding, a BOM, mixed line
    // ends, RTF markup), so the save must reproduce the opened bytes once undo brings the text
    // back.
    QTest::newRow("CP949") << QStringLiteral("korean-cp949.js");
    QTest::newRow("UTF-8 BOM") << QStringLiteral("korean-utf8-bom.js");
    QTest::newRow("mixed line ends") << QStringLiteral("mixed-endings.js");
    QTest::newRow("RTF") << QStringLiteral("foreign.rtf");
}

void TestEditHistory::undoToOpenedTextSavesOriginalBytes() {
    QFETCH(QString, fixture);
    const QByteArray original = test::fixtureBytes(fixture);
    QVERIFY(test::writeBytes(path(fixture), original));
    ScriptDocument document;
    QString error;
    QVERIFY(document.load(path(fixture), &error));
    // Appends one line and undoes it, so the text equals the opened text again before saving.
    document.applyEdit(baalOn(), document.plainText() + QStringLiteral("\r\nScripts.Baal = true;"));
    document.history()->undo();
    QVERIFY(document.save(path("copy-" + fixture), &error));
    QCOMPARE(test::readBytes(path("copy-" + fixture)), original);
}

void TestEditHistory::changedFileOnDiskIsNoticed() {
    QVERIFY(test::writeBytes(path("a.js"), kFalse.toUtf8()));
    ScriptDocument document;
    QString error;
    QVERIFY(!document.fileChangedOnDisk()); // no file yet
    QVERIFY(document.load(path("a.js"), &error));
    QVERIFY(!document.fileChangedOnDisk());
    // Rewrites the file behind the document's back with different bytes.
    QVERIFY(test::writeBytes(path("a.js"), kTrue.toUtf8()));
    QVERIFY(document.fileChangedOnDisk());
    // Saving over it makes the written bytes the ones to compare with.
    QVERIFY(document.save(path("a.js"), &error));
    QVERIFY(!document.fileChangedOnDisk());
    QVERIFY(QFile::remove(path("a.js")));
    // A removed file also counts as changed on disk.
    QVERIFY(document.fileChangedOnDisk());
}

void TestEditHistory::restoredIsSignalledOnUndoOnly() {
    ScriptDocument document;
    document.setTextUnrecorded(kFalse);
    QSignalSpy restored(&document, &ScriptDocument::restored);
    document.applyEdit(baalOn(), kTrue);
    // Applying an edit emits no restored signal.
    QCOMPARE(restored.count(), 0);
    document.history()->undo();
    document.history()->redo();
    // Two emissions after one undo and one redo.
    QCOMPARE(restored.count(), 2);
}

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
