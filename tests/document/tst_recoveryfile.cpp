#include "document/recoveryfile.h"

#include "tests/support/deadrunlock.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

// Unsaved work kept beside the running editor's lock, and what a later start takes up.
class TestRecoveryFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void writesAtomicallyAndRemoves();
    void decodeRefusesWhatWasNotWrittenWhole_data();
    void decodeRefusesWhatWasNotWrittenWhole();
    void aRunningEditorsWorkIsNotTaken();
    void workOfAnEditorThatEndedIsTakenByOneEditorOnly();
    void aLockLeftByADeadProcessIsNoLonger();
    void aDeadRunWithThisRunsProcessIdIsTellable_data();
    void aDeadRunWithThisRunsProcessIdIsTellable();
    void aTornFileIsDroppedNotOffered();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString root() const { return m_dir->filePath(QStringLiteral("recovery")); }
    static RecoveryFile::Content sample() {
        return {QStringLiteral("/scripts/char.js"), QByteArray("Config.HealHP = 50;\r\n"),
                QStringLiteral("Config.HealHP = 65;\r\n// 힐\r\n")};
    }
};

void TestRecoveryFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecoveryFile::writesAtomicallyAndRemoves() {
    RecoveryFile recovery(root());
    QString error;
    QVERIFY2(recovery.write(sample(), &error), qPrintable(error));
    QVERIFY(QFile::exists(recovery.location()));
    QVERIFY(recovery.write({sample().path, sample().fileBytes, QStringLiteral("later")}, &error));
    QFile file(recovery.location());
    QVERIFY(file.open(QIODevice::ReadOnly));
    RecoveryFile::Content read;
    QByteArray token;
    QVERIFY(RecoveryFile::decode(file.readAll(), &read, &token));
    file.close();                                   // Windows removes no file that is open
    QCOMPARE(token, RecoveryFile::thisRunsToken()); // how a later start tells this run's work
    QVERIFY(!token.isEmpty());
    QCOMPARE(read.text, QStringLiteral("later"));
    QCOMPARE(read.path, sample().path);
    QCOMPARE(read.fileBytes, sample().fileBytes);
    // Only the recovery file and its lock: no temporary file is left behind.
    QCOMPARE(QDir(root()).entryList(QDir::Files).size(), 2);
    recovery.remove();
    QVERIFY(!QFile::exists(recovery.location()));
}

void TestRecoveryFile::decodeRefusesWhatWasNotWrittenWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = RecoveryFile::encode(sample());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut after the header") << whole.left(8);
    QTest::newRow("cut in the text") << whole.chopped(3);
    QTest::newRow("one byte too many") << whole + '\0';
    QTest::newRow("not a recovery file") << QByteArray("Config.HealHP = 50;\r\n");
    QByteArray otherFormat = whole;
    otherFormat[7] = char(9);
    QTest::newRow("a later format") << otherFormat;
}

void TestRecoveryFile::decodeRefusesWhatWasNotWrittenWhole() {
    QFETCH(QByteArray, bytes);
    RecoveryFile::Content read{QStringLiteral("kept"), {}, {}};
    QVERIFY(!RecoveryFile::decode(bytes, &read));
    QCOMPARE(read.path, QStringLiteral("kept")); // untouched
}

void TestRecoveryFile::aRunningEditorsWorkIsNotTaken() {
    RecoveryFile running(root());
    QString error;
    QVERIFY(running.write(sample(), &error));
    RecoveryFile starting(root());
    QVERIFY(starting.takeOrphans().isEmpty());
    QVERIFY(QFile::exists(running.location()));
    // Nor does an editor offer its own work back to itself.
    QVERIFY(running.takeOrphans().isEmpty());
}

void TestRecoveryFile::workOfAnEditorThatEndedIsTakenByOneEditorOnly() {
    QString location;
    {
        RecoveryFile ended(root());
        QString error;
        QVERIFY(ended.write(sample(), &error));
        location = ended.location();
    } // its lock goes with it, its work stays
    QVERIFY(QFile::exists(location));
    RecoveryFile first(root());
    const QList<RecoveryFile::Orphan> taken = first.takeOrphans();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.first().location, location);
    QCOMPARE(taken.first().content.text, sample().text);
    // While the first editor holds it, a second one started now does not see it.
    RecoveryFile second(root());
    QVERIFY(second.takeOrphans().isEmpty());
    first.discard(taken.first());
    QVERIFY(!QFile::exists(location));
    QVERIFY(second.takeOrphans().isEmpty());
}

void TestRecoveryFile::aLockLeftByADeadProcessIsNoLonger() {
    // A run killed outright leaves its lock file behind, naming its process.
    QProcess gone; // this test program, asked only to list its tests
    gone.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QVERIFY(QDir().mkpath(root()));
    const QString base = root() + QStringLiteral("/%1-left").arg(deadPid);
    QFile recovery(base + QStringLiteral(".recovery"));
    QVERIFY(recovery.open(QIODevice::WriteOnly));
    recovery.write(RecoveryFile::encode(sample()));
    recovery.close();
    // A lock as this machine writes it (its name for the host, its id), naming the dead process.
    QByteArray lockText;
    {
        QLockFile made(base + QStringLiteral(".made"));
        QVERIFY(made.tryLock(0));
        QFile madeFile(base + QStringLiteral(".made"));
        QVERIFY(madeFile.open(QIODevice::ReadOnly));
        lockText = madeFile.readAll();
    }
    lockText = QByteArray::number(deadPid) + lockText.mid(lockText.indexOf('\n'));
    QFile lock(base + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lockText);
    lock.close();

    RecoveryFile starting(root());
    const QList<RecoveryFile::Orphan> taken = starting.takeOrphans();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.first().content.path, sample().path);
}

void TestRecoveryFile::aDeadRunWithThisRunsProcessIdIsTellable_data() {
    QTest::addColumn<QByteArray>("bytes"); // the recovery file the dead run left
    QTest::addColumn<bool>("taken");
    QTest::newRow("another run's token")
        << RecoveryFile::encode(sample(), QByteArrayLiteral("a-run-that-died")) << true;
    // Written before runs had tokens: this run writes its token into every file it writes.
    QByteArray earlier;
    QDataStream out(&earlier, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x4f52564e) << quint32(1) << sample().path << sample().fileBytes
        << sample().text;
    QTest::newRow("the earlier format, without a token") << earlier << true;
    // This run's own work is never offered to it, whatever its lock says.
    QTest::newRow("this run's token")
        << RecoveryFile::encode(sample(), RecoveryFile::thisRunsToken()) << false;
}

void TestRecoveryFile::aDeadRunWithThisRunsProcessIdIsTellable() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    // The dead run had the id this process has now: its lock names this process, which holds
    // no such lock.
    QVERIFY(QDir().mkpath(root()));
    const QString location =
        root() + QStringLiteral("/%1-left.recovery").arg(QCoreApplication::applicationPid());
    QFile file(location);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(test::leaveLockNamingThisProcess(RecoveryFile::lockLocation(location)));

    RecoveryFile starting(root());
    const QList<RecoveryFile::Orphan> orphans = starting.takeOrphans();
    QVERIFY(QFile::exists(location));
    if (!taken) {
        QVERIFY(orphans.isEmpty());
        return;
    }
    QCOMPARE(orphans.size(), 1);
    QCOMPARE(orphans.first().location, location);
    QCOMPARE(orphans.first().content.text, sample().text);
    QCOMPARE(orphans.first().content.fileBytes, sample().fileBytes);
    // Taken up by this run now: another part of it does not take it a second time.
    RecoveryFile again(root());
    QVERIFY(again.takeOrphans().isEmpty());
    starting.discard(orphans.first());
    QVERIFY(!QFile::exists(location));
}

void TestRecoveryFile::aTornFileIsDroppedNotOffered() {
    QVERIFY(QDir().mkpath(root()));
    const QString torn = root() + QStringLiteral("/1-torn.recovery");
    QFile file(torn);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(RecoveryFile::encode(sample()).left(20));
    file.close();
    RecoveryFile starting(root());
    QVERIFY(starting.takeOrphans().isEmpty());
    QVERIFY(!QFile::exists(torn)); // or it would come back at every start
}

QTEST_GUILESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
