#include "tests/support/childeditor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// A save killed at any moment: the script is the old text whole or the new one whole.
class TestTornWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKilledSaveLeavesOneWholeFile();
};

void TestTornWrites::aKilledSaveLeavesOneWholeFile() {
    QTemporaryDir scripts;
    QTemporaryDir data; // where earlier versions go: never beside the script
    QVERIFY(scripts.isValid() && data.isValid());
    const QString script = scripts.filePath(QStringLiteral("char.js"));
    const QByteArray texts[2] = {orv::test::childTornText(0), orv::test::childTornText(1)};
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(texts[0]), texts[0].size());
    }
    // Seeded, so a failure can be replayed; printed so it can be seen.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    int killedMidway = 0;
    int leftBehind = 0;
    int rounds[2] = {0, 0};
    for (int kill = 0; kill < 200; ++kill) {
        QProcess child;
        child.start(QStringLiteral(CHILD_EDITOR), {QStringLiteral("save"), script, data.path()});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
        // A save of 1 MiB, keeping the earlier version first, takes some 35 ms here: the kill
        // falls anywhere in the next two or three saves.
        QThread::usleep(random.bounded(100000));
        child.kill(); // SIGKILL: no handler, no clean-up
        QVERIFY(child.waitForFinished());
        if (child.exitStatus() == QProcess::CrashExit)
            ++killedMidway;
        else
            QFAIL(child.readAllStandardError().constData());

        QFile file(script);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes == texts[0] || bytes == texts[1],
                 qPrintable(QStringLiteral("kill %1 left %2 bytes, neither text whole")
                                .arg(kill)
                                .arg(bytes.size())));
        ++rounds[bytes == texts[1] ? 1 : 0];
        // A save writes a temporary file and renames it over the script. Linux keeps it
        // unnamed until an instant before the rename; Windows names it from the start. A kill
        // in that span leaves the temporary file (never the script) behind: counted, and
        // cleared for the next round.
        const QStringList beside = QDir(scripts.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : beside)
            if (name != QStringLiteral("char.js") && QFile::remove(scripts.filePath(name)))
                ++leftBehind;
    }
    QCOMPARE(killedMidway, 200);
    // Both texts were seen, or the kills all fell at the same point of a save.
    QVERIFY(rounds[0] > 0 && rounds[1] > 0);
    qInfo("left the first text %d times, the other %d times", rounds[0], rounds[1]);
    qInfo("a temporary file was left beside the script %d times", leftBehind);
}

QTEST_GUILESS_MAIN(TestTornWrites)
#include "tst_tornwrites.moc"
