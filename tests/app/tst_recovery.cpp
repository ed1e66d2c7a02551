/*
 * Tests how unsaved work is written aside to a recovery file and offered back later. Edits made
 * through the form's document make it write a file under root(), while an undo back to the file's
 * contents or a save removes it. offerRecovery asks through the fake services, using the answer
 * queued beforehand. On yes it opens the kept work as a single unsaved, undoable edit and removes
 * the file; on no it deletes the file. A helper editor process started from CHILD_EDITOR stands
 * for another run, which is either still alive or killed with no chance to clean up.
 */
#include "app/mainwindow.h"
#include "document/recoveryfile.h"
#include "tests/support/childeditor.h"
#include "tests/support/deadrunlock.h"
#include "tests/support/mainwindowfixture.h"
#include "text/editstep.h"
#include "text/u8.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

using namespace orv;
using Answer = PlatformServices::Answer;

namespace {

// The start of the question the tests expect to be asked.
const QString kQuestion = u8("저장하지 않은 작업이 남아 있습니다. 복구하시겠습니까?");
// The bytes on disk when the script is opened; kWork differs from them only in HealHP.
const QByteArray kOpened = "Config.HealHP = 50;\r\nConfig.ManaChicken = 10;\r\n";
const QString kWork = QStringLiteral("Config.HealHP = 65;\r\nConfig.ManaChicken = 10;\r\n");

} // namespace

// Unsaved work written aside while the editor runs, and offered back after a run that did
// not end.
class TestRecovery : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void workIsKeptAsideUntilSavedOrUndone();
    void recoveredWorkIsOneUnsavedEdit_data();
    void recoveredWorkIsOneUnsavedEdit();
    void declinedWorkIsDeleted();
    void workOfAKilledEditorIsRecovered();
    void workOfADeadRunWithThisRunsIdIsOffered();
    void aRunningEditorsWorkIsNotOffered();

private:
    QString root() const { return path(QStringLiteral("recovery")); }
    // Work left as a run that ended without a word leaves it.
    void leaveWork(const RecoveryFile::Content& content) {
        // Written through a separate RecoveryFile on the same root rather than the form's own, as
        // another run would write it.
        RecoveryFile ended(root());
        QString error;
        QVERIFY2(ended.write(content, &error), qPrintable(error));
    }
    QStringList recoveryFiles() const {
        return QDir(root()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    // Starts a child editor that opens script, edits it and holds its recovery file.
    QString startEditingChild(QProcess& child, const QString& script) {
        // The helper opens the script, edits it and keeps its recovery file under this test's
        // root.
        child.start(QStringLiteral(CHILD_EDITOR), {QStringLiteral("edit"), script, root()});
        // Returns empty if the helper does not start or prints nothing within 30 seconds, so the
        // caller's check fails and shows the helper's error output.
        if (!child.waitForStarted() || !child.waitForReadyRead(30000))
            return {};
        // The helper's first output line is the location of its recovery file.
        return QString::fromLocal8Bit(child.readLine()).trimmed();
    }
};

void TestRecovery::initTestCase() {
    // Qt's test mode points standard locations at test directories, so the tests do not touch the
    // user's real data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecovery::init() {
    setUpWindow();
    // Each test keeps its recovery files under its own root.
    m_form->recoveryFile().setRoot(root());
}

void TestRecovery::cleanup() {
    tearDownWindow();
}

void TestRecovery::workIsKeptAsideUntilSavedOrUndone() {
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, kOpened));
    open(script);
    // A script just opened and not yet edited has nothing to keep aside.
    QVERIFY(recoveryFiles().isEmpty()); // nothing to lose yet
    m_form->document().applyEdit(EditStep::wholeText(QStringLiteral("edit")), kWork);
    // The recovery file may be written only after applyEdit returns, so its existence is polled.
    QTRY_VERIFY(!m_form->recoveryFile().location().isEmpty() &&
                QFile::exists(m_form->recoveryFile().location()));
    RecoveryFile::Content kept;
    // The file keeps three things: the script's path, its bytes as opened, and the edited text.
    QVERIFY(RecoveryFile::decode(test::readBytes(m_form->recoveryFile().location()), &kept));
    QCOMPARE(kept.path, script);
    QCOMPARE(kept.fileBytes, kOpened);
    QCOMPARE(kept.text, kWork);

    // Undo brings the text back to the file as opened, and the recovery file goes away. Redo makes
    // it come back.
    m_form->document().history()->undo(); // back to the file as it is: nothing to keep
    QTRY_VERIFY(recoveryFiles().isEmpty());
    m_form->document().history()->redo();
    QTRY_COMPARE(recoveryFiles().size(), 1);
    // Saving writes the work to the script, so nothing is left to keep aside.
    save(script);
    QVERIFY(recoveryFiles().isEmpty());
}

void TestRecovery::recoveredWorkIsOneUnsavedEdit_data() {
    QTest::addColumn<QByteArray>("onDisk"); // empty: the script is gone
    QTest::addColumn<QString>("note");
    QTest::newRow("script as it was") << kOpened << QString();
    QTest::newRow("script changed since")
        << QByteArray("Config.HealHP = 50;\r\nConfig.ManaChicken = 20;\r\n")
        << u8("이 파일은 그 작업 뒤에 다른 프로그램에서 변경되었습니다.");
    QTest::newRow("script gone") << QByteArray() << u8("이 파일은 지금 읽을 수 없습니다.");
}

void TestRecovery::recoveredWorkIsOneUnsavedEdit() {
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, note);
    const QString script = path(QStringLiteral("char.js"));
    // For the gone row no file is written, so the script does not exist.
    if (!onDisk.isEmpty())
        QVERIFY(test::writeBytes(script, onDisk));
    // Given in the field order path, fileBytes, text, as checked in
    // workIsKeptAsideUntilSavedOrUndone.
    leaveWork({script, kOpened, kWork});

    // Queued before the call, because offerRecovery asks and consumes the answer inside the call.
    m_services->answers << Answer::Yes;
    QVERIFY(m_form->offerRecovery());
    const test::FakeServices::Message& asked = m_services->messages.last();
    QVERIFY(asked.text.startsWith(kQuestion));
    // The question names the script with the platform's native separators.
    QVERIFY(asked.text.contains(QDir::toNativeSeparators(script)));
    if (note.isEmpty())
        QVERIFY(!asked.text.contains(u8("이 파일은")));
    else
        QVERIFY2(asked.text.contains(note), qPrintable(asked.text));

    QCOMPARE(m_form->document().filePath(), script);
    QCOMPARE(m_form->document().plainText(), kWork);
    QVERIFY(m_form->document().isModified()); // written only when the user saves
    // The recovered work is one history entry, so a single undo leaves it.
    QCOMPARE(m_form->document().history()->count(), 1);
    QCOMPARE(m_form->document().history()->undoText(), u8("복구한 작업"));
    QCOMPARE(test::readBytes(script), onDisk); // the file itself is untouched
    m_form->document().history()->undo();
    // Undoing returns to the script's current bytes when it can be read, and to the bytes kept
    // with the work when it is gone.
    QCOMPARE(m_form->document().plainText().toUtf8(), onDisk.isEmpty() ? kOpened : onDisk);
    // Taken up: offered no more, and the work is this editor's to keep aside now.
    QTRY_VERIFY(recoveryFiles().isEmpty());
}

void TestRecovery::declinedWorkIsDeleted() {
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, kOpened));
    leaveWork({script, kOpened, kWork});
    m_services->answers << Answer::No;
    // Declining returns false, opens no document and deletes the kept work.
    QVERIFY(!m_form->offerRecovery());
    QVERIFY(m_form->document().filePath().isEmpty());
    QVERIFY(recoveryFiles().isEmpty());
    const qsizetype asked = m_services->messages.size();
    QVERIFY(!m_form->offerRecovery());
    // The deleted work is not offered again, so no second question is asked.
    QCOMPARE(m_services->messages.size(), asked); // not asked again
}

void TestRecovery::workOfAKilledEditorIsRecovered() {
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, kOpened));
    QProcess child;
    const QString location = startEditingChild(child, script);
    QVERIFY2(!location.isEmpty(), child.readAllStandardError().constData());
    child.kill(); // no handler runs, no destructor: as a crash or a power cut
    QVERIFY(child.waitForFinished());

    m_services->answers << Answer::Yes;
    QVERIFY(m_form->offerRecovery());
    QCOMPARE(m_form->document().filePath(), script);
    // The work the helper made before it was killed: the opened bytes plus its known addition.
    QCOMPARE(m_form->document().plainText().toUtf8(), kOpened + test::childEditAddition());
    QVERIFY(m_form->document().isModified());
    // Taking up the work removes the file it was kept in.
    QVERIFY(!QFile::exists(location));
}

// Windows gives a dead process's id out again: the new run may have its crashed predecessor's
// id, and the lock that run left names the new run.
void TestRecovery::workOfADeadRunWithThisRunsIdIsOffered() {
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, kOpened));
    QString location;
    {
        RecoveryFile ended(root());
        // A token distinct from this run's, marking the file as another run's work.
        ended.setRunToken(QByteArrayLiteral("the run that died"));
        QString error;
        QVERIFY2(ended.write({script, kOpened, kWork}, &error), qPrintable(error));
        location = ended.location();
    }
    // The lock names this very process, so the process id alone would make the dead run look
    // alive; the work must be offered all the same.
    QVERIFY(test::leaveLockNamingThisProcess(RecoveryFile::lockLocation(location)));

    m_services->answers << Answer::Yes;
    QVERIFY(m_form->offerRecovery());
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages.first().text.startsWith(kQuestion));
    QCOMPARE(m_form->document().filePath(), script);
    QCOMPARE(m_form->document().plainText(), kWork);
    QVERIFY(m_form->document().isModified());
    QVERIFY(!QFile::exists(location));

    // This run's own work, written aside now, is not offered back to it.
    QTRY_VERIFY(!m_form->recoveryFile().location().isEmpty() &&
                QFile::exists(m_form->recoveryFile().location()));
    // The file just written aside by this run is not offered to this run: no new question is
    // asked, and the file stays.
    QVERIFY(!m_form->offerRecovery());
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(QFile::exists(m_form->recoveryFile().location()));
}

void TestRecovery::aRunningEditorsWorkIsNotOffered() {
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, kOpened));
    QProcess child;
    const QString location = startEditingChild(child, script);
    QVERIFY2(!location.isEmpty(), child.readAllStandardError().constData());
    // The helper still runs and holds its file, so nothing is offered, no question is asked and
    // its file is kept.
    QVERIFY(!m_form->offerRecovery());
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(QFile::exists(location));
    // The helper is ended here so it does not outlive the test.
    child.kill();
    QVERIFY(child.waitForFinished());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
