// The program's own command line, run as a separate process: help and version before any window
// system, the apply command without one, and a clear refusal of what it cannot do.
#include "text/u8.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using orv::u8;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments, const QString& platform) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVANDEL_EXECUTABLE), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        // No window system could start with this platform: help, version and apply need none.
        const QString none = QStringLiteral("no-such-platform");
        const QString offscreen = QStringLiteral("offscreen");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << none << 0
                                 << QStringLiteral("Orvandel 1.0") << QString();
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << none << 0
                              << u8("orvandel apply ORIGINAL EDITED TARGET...") << QString();
        QTest::newRow("help names the script to open")
            << QStringList{QStringLiteral("-h")} << none << 0 << QStringLiteral("[PATH]")
            << QString();
        QTest::newRow("apply without its scripts")
            << QStringList{QStringLiteral("apply")} << none << 2 << QString()
            << u8("사용법: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]");
        QTest::newRow("two scripts to open")
            << QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")} << offscreen << 2
            << QString() << u8("스크립트는 하나만 열 수 있습니다.");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--no-such-option")} << offscreen << 2 << QString()
            << QStringLiteral("no-such-option");
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);
        const Run run = runProgram(arguments, platform);
        QVERIFY2(run.exitCode == exitCode,
                 qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.out, run.err)));
        QVERIFY2(run.out.contains(inOut), qPrintable(run.out));
        QVERIFY2(run.err.contains(inErr), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
