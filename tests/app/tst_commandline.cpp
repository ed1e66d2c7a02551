// The program's own command line, run as a separate process: help and version before any window
// system, the apply command without one, and a clear refusal of what it cannot do.
#include "text/u8.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using orv::u8;

namespace {

// Exit code and both output streams of one finished run; exitCode stays -1 when the run timed out
// or crashed, a value no row expects, since every expected code is 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program at the ORVANDEL_EXECUTABLE path with the given arguments and window-system
// platform, in an environment that fixes the language and the settings folder, waits for it to
// end, and returns what it printed; an empty dataHome leaves XDG_DATA_HOME as the machine has it.
Run runProgram(const QStringList& arguments, const QString& platform,
               const QString& dataHome = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform is forced through the environment so that each row chooses whether a window
    // system could start at all; with "no-such-platform" any attempt fails, so a row that passes
    // shows the command answered before one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // A machine with no language of its own and no choice stored: the program speaks Korean.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // LANGUAGE could otherwise take precedence over LC_ALL in choosing the language, so it is
    // dropped to keep the Korean default.
    environment.remove(QStringLiteral("LANGUAGE"));
    // Static: one empty folder, made on the first call and kept until the test program ends,
    // serves as the configuration home of every run, so no stored choice from the machine or from
    // an earlier run is read.
    static QTemporaryDir noSettings;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), noSettings.path());
    // The user's data folder, where earlier versions are kept.
    if (!dataHome.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVANDEL_EXECUTABLE), arguments);
    Run run;
    // Sixty seconds at most; a run that hangs is killed, and one that crashes is treated the same
    // way, returning exitCode -1 and no output, so the caller's exit-code check fails and prints
    // that.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    // Both streams are read only after the process has ended, while QProcess still holds them
    // buffered, and are decoded as UTF-8 so Korean text compares as text.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// Runs the real program as a separate process for each case and judges it only by its exit code
// and what it printed.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments, the platform, the expected exit code and one text that
    // standard output and one that standard error must contain; an empty text matches any output,
    // so rows with QString() check only the other stream.
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        // No window system could start with this platform: help, version and apply need none.
        const QString none = QStringLiteral("no-such-platform");
        // Rows with offscreen let a window system start, showing that the same refusals are made
        // when one is available, not only when none could start.
        const QString offscreen = QStringLiteral("offscreen");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << none << 0
                                 << QStringLiteral("Orvandel 1.0") << QString();
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << none << 0
                              << u8("orvandel apply ORIGINAL EDITED TARGET...") << QString();
        QTest::newRow("help names the script to open")
            << QStringList{QStringLiteral("-h")} << none << 0 << QStringLiteral("[PATH]")
            << QString();
        // A command given without its scripts is a misuse: exit 2 with that command's own usage
        // line on standard error.
        QTest::newRow("apply without its scripts")
            << QStringList{QStringLiteral("apply")} << none << 2 << QString()
            << u8("사용법: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]");
        QTest::newRow("compare without its scripts")
            << QStringList{QStringLiteral("compare")} << none << 2 << QString()
            << u8("사용법: orvandel compare FILE...|FOLDER [--differs] [--csv]");
        QTest::newRow("set without its value and scripts")
            << QStringList{QStringLiteral("set"), QStringLiteral("Config.HealHP")} << none << 2
            << QString() << u8("사용법: orvandel set KEY VALUE FILE...|FOLDER [--dry-run]");
        QTest::newRow("help names compare and set")
            << QStringList{QStringLiteral("--help")} << none << 0
            << u8("orvandel compare FILE...|FOLDER [--differs] [--csv]") << QString();
        // Two script names with no command are refused with exit 2, here with a display and again
        // below without one.
        QTest::newRow("two scripts to open")
            << QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")} << offscreen << 2
            << QString() << u8("스크립트는 하나만 열 수 있습니다.");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--no-such-option")} << offscreen << 2 << QString()
            << QStringLiteral("no-such-option");
        QTest::newRow("unknown option without a display")
            << QStringList{QStringLiteral("--bogus")} << none << 2 << QString()
            << QStringLiteral("bogus");
        QTest::newRow("two scripts without a display")
            << QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")} << none << 2 << QString()
            << u8("스크립트는 하나만 열 수 있습니다.");
        QTest::newRow("help names the program")
            << QStringList{QStringLiteral("--help")} << none << 0
            << u8("사용 방법: orvandel [옵션] [PATH]") << QString();
        // --lang takes its value either as the next argument or after "=", and it is applied
        // before anything is printed: "en" switches help, usage and mistakes to English, "ko"
        // keeps Korean.
        QTest::newRow("help in English")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}
            << none << 0 << QStringLiteral("Usage: orvandel [options] [PATH]") << QString();
        QTest::newRow("apply in English")
            << QStringList{QStringLiteral("--lang=en"), QStringLiteral("apply")} << none << 2
            << QString() << QStringLiteral("orvandel apply ORIGINAL EDITED TARGET...");
        QTest::newRow("mistake in English")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("a.js"),
                           QStringLiteral("b.js")}
            << none << 2 << QString() << QStringLiteral("Only one script can be opened.");
        QTest::newRow("help in Korean when asked")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("ko"), QStringLiteral("--help")}
            << none << 0 << u8("사용 방법: orvandel [옵션] [PATH]") << QString();
        // A language other than ko or en is itself a misuse, exit 2, with a message listing the
        // accepted values.
        QTest::newRow("unknown language")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << none << 2 << QString()
            << QStringLiteral("--lang: ko | en");
        // Qt's own options, with the value as a separate argument or after "=", are not reported
        // as unknown; --version still answers with exit 0 even though the environment names no
        // real platform.
        QTest::newRow("Qt's own options are left to Qt")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
                           QStringLiteral("--version")}
            << none << 0 << QStringLiteral("Orvandel 1.0") << QString();
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);
        const Run run = runProgram(arguments, platform);
        // On failure the message shows the actual exit code followed by standard output and
        // standard error, so the row's real answer can be read.
        QVERIFY2(
            run.exitCode == exitCode,
            qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.out, run.err)));
        QVERIFY2(run.out.contains(inOut), qPrintable(run.out));
        QVERIFY2(run.err.contains(inErr), qPrintable(run.err));
    }

    // Every command has a help of its own, naming the program as it is typed and the command,
    // whatever path started it; none takes --help for a script's name.
    void commandsHaveTheirOwnHelp_data() {
        // Each row holds the command line, the exact first line its help must print, and one text
        // from the rest of that help.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");    // the help's first line
        QTest::addColumn<QString>("argument"); // one of the arguments it describes
        const QString en = QStringLiteral("en");
        const QString help = QStringLiteral("--help");
        QTest::newRow("apply") << QStringList{QStringLiteral("--lang"), en, QStringLiteral("apply"),
                                              help}
                               << QStringLiteral(
                                      "Usage: orvandel apply [options] ORIGINAL EDITED TARGET...")
                               << QStringLiteral("--dry-run");
        // "-h" after the command works as "--help" does, and with no --lang the help is in Korean.
        QTest::newRow("apply, in Korean")
            << QStringList{QStringLiteral("apply"), QStringLiteral("-h")}
            << u8("사용 방법: orvandel apply [옵션] ORIGINAL EDITED TARGET...")
            << QStringLiteral("EDITED");
        QTest::newRow("check") << QStringList{QStringLiteral("--lang"), en, QStringLiteral("check"),
                                              help}
                               << QStringLiteral("Usage: orvandel check [options] SCRIPT...")
                               << QStringLiteral("SCRIPT...");
        QTest::newRow("versions") << QStringList{QStringLiteral("--lang"), en,
                                                 QStringLiteral("versions"), help}
                                  << QStringLiteral("Usage: orvandel versions [options] PATH")
                                  << QStringLiteral("PATH");
        QTest::newRow("versions, in Korean")
            << QStringList{QStringLiteral("versions"), help}
            << u8("사용 방법: orvandel versions [옵션] PATH") << u8("보관된 이전 버전들을");
        QTest::newRow("restore") << QStringList{QStringLiteral("--lang"), en,
                                                QStringLiteral("restore"), help}
                                 << QStringLiteral("Usage: orvandel restore [options] PATH N")
                                 << QStringLiteral("orvandel versions PATH");
        QTest::newRow("compare") << QStringList{QStringLiteral("--lang"), en,
                                                QStringLiteral("compare"), help}
                                 << QStringLiteral("Usage: orvandel compare [options] FILE...")
                                 << QStringLiteral("--differs");
        QTest::newRow("set") << QStringList{QStringLiteral("--lang"), en, QStringLiteral("set"),
                                            help}
                             << QStringLiteral("Usage: orvandel set [options] KEY VALUE FILE...")
                             << QStringLiteral("--dry-run");
        // --help placed after a positional argument still shows restore's help instead of being
        // taken as N; exit 0.
        QTest::newRow("restore after its path")
            << QStringList{QStringLiteral("--lang"), en, QStringLiteral("restore"),
                           QStringLiteral("my.js"), help}
            << QStringLiteral("Usage: orvandel restore [options] PATH N") << QStringLiteral("N");
    }
    void commandsHaveTheirOwnHelp() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QFETCH(QString, argument);
        // The data folder is passed so the last check can show that asking for help wrote nothing
        // there.
        QTemporaryDir data; // no version is read or written
        const Run run = runProgram(arguments, QStringLiteral("no-such-platform"), data.path());
        QVERIFY2(
            run.exitCode == 0,
            qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.out, run.err)));
        // Help goes wholly to standard output; anything on standard error, such as a failed
        // platform start, fails the row.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // trimmed: a Windows console's text mode ends each line with CR LF
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0).trimmed(), usage);
        QVERIFY2(run.out.contains(argument), qPrintable(run.out));
        // The help names the program as typed, never by the path it was started from, which here
        // is the full ORVANDEL_EXECUTABLE path.
        QVERIFY2(!run.out.contains(QStringLiteral(ORVANDEL_EXECUTABLE)), qPrintable(run.out));
        // A message beginning "--help:" would mean the option was read as a script's name and
        // reported as one.
        QVERIFY2(!run.out.contains(QStringLiteral("--help:")), qPrintable(run.out));
        // The data folder must still be empty: asking for help keeps no version and creates
        // nothing in it.
        QVERIFY(QDir(data.path()).isEmpty());
    }

    // The check: one line per finding, PATH:LINE: level: message, in the language of the run;
    // exit 0 with nothing found, 1 with a finding or an unreadable script, 2 on a misuse.
    void check_data() {
        // Bare names; check() writes sound.js, mistakes.js and broken.js into a temporary folder,
        // so any other name, such as missing.js, refers to a file that does not exist.
        QTest::addColumn<QStringList>("scripts"); // names of the files written below
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        // Standard output must have exactly as many non-empty lines as this list, and line i must
        // start with item i; an empty list means nothing may be printed.
        QTest::addColumn<QStringList>("lines"); // what each output line begins with
        QTest::addColumn<QString>("inErr");
        const QString ko = QStringLiteral("ko");
        QTest::newRow("sound script")
            << QStringList{QStringLiteral("sound.js")} << ko << 0 << QStringList{} << QString();
        QTest::newRow("mistakes, in Korean")
            << QStringList{QStringLiteral("mistakes.js")} << ko << 1
            << QStringList{u8("mistakes.js:2: 오류: Config.HealHP = 150"),
                           u8("mistakes.js:3: 경고: Config.HealHp"),
                           u8("mistakes.js:4: 오류: Scripts.Baal")}
            << QString();
        QTest::newRow("mistakes, in English")
            << QStringList{QStringLiteral("mistakes.js")} << QStringLiteral("en") << 1
            << QStringList{QStringLiteral("mistakes.js:2: error: Config.HealHP = 150: it must be "
                                          "between 0 and 100."),
                           QStringLiteral("mistakes.js:3: warning: Config.HealHp: not a known "
                                          "setting. Did you mean Config.HealHP?"),
                           QStringLiteral("mistakes.js:4: error: Scripts.Baal")}
            << QString();
        // broken.js leaves a parenthesis open on its second line, and the finding carries that
        // line number.
        QTest::newRow("a syntax error with its line")
            << QStringList{QStringLiteral("broken.js")} << ko << 1
            << QStringList{u8("broken.js:2: 오류: 문법 오류")} << QString();
        // The missing script is named on standard error and gives exit 1, yet mistakes.js after it
        // still reports its three findings and sound.js adds no line, so the check goes on past an
        // unreadable file.
        QTest::newRow("several scripts, one unreadable")
            << QStringList{QStringLiteral("sound.js"), QStringLiteral("missing.js"),
                           QStringLiteral("mistakes.js")}
            << ko << 1
            << QStringList{u8("mistakes.js:2:"), u8("mistakes.js:3:"), u8("mistakes.js:4:")}
            << QStringLiteral("missing.js");
        // With no script the check is a misuse, exit 2, with its usage line on standard error.
        QTest::newRow("no script")
            << QStringList{} << ko << 2 << QStringList{} << u8("사용법: orvandel check SCRIPT...");
    }
    void check() {
        QFETCH(QStringList, scripts);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QString, inErr);
#if defined(ORVANDEL_NO_SYNTAX_ENGINE)
        // Only rows naming broken.js need the syntax engine; in a build without it they are
        // skipped and the settings rows still run.
        if (scripts.contains(QStringLiteral("broken.js")))
            QSKIP("built without the syntax check's JavaScript engine");
#endif
        QTemporaryDir dir;
        // Writes the bytes unchanged into the temporary folder; all three files are written for
        // every row, whichever names that row passes.
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // sound.js uses CR LF line ends and tabs, so its passing row also shows that these produce
        // no finding.
        write(QStringLiteral("sound.js"), "function LoadConfig() {\r\n\tConfig.HealHP = 50;\r\n"
                                          "\tScripts.Baal = true;\r\n}\r\n");
        write(QStringLiteral("mistakes.js"), "function LoadConfig() {\n\tConfig.HealHP = 150;\n"
                                             "\tConfig.HealHp = 50;\n\tScripts.Baal = True;\n}\n");
        write(QStringLiteral("broken.js"), "function LoadConfig() {\n\tConfig.HealHP = (50;\n}\n");
        // --lang always comes first and is given explicitly, so the language of the findings never
        // depends on the machine.
        QStringList arguments{QStringLiteral("--lang"), language, QStringLiteral("check")};
        for (const QString& script : scripts)
            arguments << script;
        // Started here rather than through runProgram because the check must run inside the
        // temporary folder: relative names resolve there, and each finding is printed with the
        // name as given, as in "mistakes.js:2:".
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVANDEL_EXECUTABLE), arguments);
        // A run longer than 60 seconds fails the row here.
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // A program run from its build folder may not find its engine module (the Windows
        // build under Wine): it says so, and checks the settings alone.
        if (scripts.contains(QStringLiteral("broken.js")) &&
            err.contains(QStringLiteral("the syntax check is not available")))
            QSKIP("the program found no syntax check engine to load");
        QVERIFY2(process.exitCode() == exitCode,
                 qPrintable(QStringLiteral("exit %1\n%2%3").arg(process.exitCode()).arg(out, err)));
        // SkipEmptyParts drops the empty piece after the last newline, so three findings give
        // exactly three entries; a trailing CR from a Windows console stays but startsWith is
        // unaffected.
        const QStringList shown = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(shown.size() == lines.size(), qPrintable(out));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(shown[i].startsWith(lines[i]), qPrintable(shown[i]));
        QVERIFY2(err.contains(inErr), qPrintable(err));
    }

    // The apply command keeps what it overwrites; versions lists it and restore writes it
    // back, keeping what it replaces.
    void versionsAndRestore() {
        // One temporary folder holds the scripts and, in its "data" subfolder, the data home
        // shared by every run of this test, so versions kept by one run are seen by the next.
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        auto read = [&](const QString& name) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // original.js and edited.js differ only in the value, 50 to 65, and use CR LF, while
        // target.js has LF and an extra comment line: apply carries the change, not the file, into
        // the target.
        write(QStringLiteral("original.js"), "Config.HealHP = 50;\r\n");
        write(QStringLiteral("edited.js"), "Config.HealHP = 65;\r\n");
        const QByteArray before = "// target\nConfig.HealHP = 50;\n";
        write(QStringLiteral("target.js"), before);
        const QString target = dir.filePath(QStringLiteral("target.js"));
        const QString none = QStringLiteral("no-such-platform");

        // Before any apply the target has no kept version: exit 0 and a message saying so, not an
        // error.
        Run run = runProgram({QStringLiteral("versions"), target}, none, data);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u8("보관된 이전 버전이 없습니다")), qPrintable(run.out));

        run = runProgram({QStringLiteral("apply"), dir.filePath(QStringLiteral("original.js")),
                          dir.filePath(QStringLiteral("edited.js")), target},
                         none, data);
        QCOMPARE(run.exitCode, 0);
        // The target keeps its comment line and LF line ends; only the value changed.
        QCOMPARE(read(QStringLiteral("target.js")), QByteArray("// target\nConfig.HealHP = 65;\n"));
        run = runProgram({QStringLiteral("versions"), target}, none, data);
        QCOMPARE(run.exitCode, 0);
        QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One apply kept one version, the target's bytes from before it.
        QCOMPARE(lines.size(), 1);
        // Versions are numbered from 1, with the number right-aligned at the start of the line.
        QVERIFY2(lines[0].startsWith(QStringLiteral(" 1  ")), qPrintable(lines[0]));
        // trimmed: a Windows console's text mode ends each line with CR LF
        QVERIFY2(lines[0].trimmed().endsWith(u8("%1 바이트").arg(before.size())),
                 qPrintable(lines[0]));

        // Restoring version 1 writes those 30 kept bytes back over the target.
        run = runProgram({QStringLiteral("restore"), target, QStringLiteral("1")}, none, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(read(QStringLiteral("target.js")), before);
        run = runProgram({QStringLiteral("versions"), target}, none, data);
        lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the replaced bytes became the newest version
        // Restoring the newest gives back the edited bytes.
        run = runProgram({QStringLiteral("restore"), target, QStringLiteral("1")}, none, data);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(read(QStringLiteral("target.js")), QByteArray("// target\nConfig.HealHP = 65;\n"));

        // A number with no version is a misuse, exit 2, and the number is named on standard error;
        // restore with no number at all is a misuse too.
        run = runProgram({QStringLiteral("restore"), target, QStringLiteral("9")}, none, data);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(u8("9번 버전이 없습니다")), qPrintable(run.err));
        run = runProgram({QStringLiteral("restore"), target}, none, data);
        QCOMPARE(run.exitCode, 2);
    }

    // Set and compare without a display: a folder's characters set to one value, then shown
    // alike; the mule's script beside them left alone and named; the earlier versions kept.
    void setThenCompareAFolder() {
        // The data home sits beside the scripts' folder, not inside it, so comparing or setting
        // the folder never reads it.
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString folder = dir.filePath(QStringLiteral("chars"));
        QVERIFY(QDir().mkpath(folder));
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // a.js and b.js differ in HealHP, 50 against 70, and agree on UseMP, 30; b.js has tabs, no
        // spaces around "=" and LF ends, which must be read alike.
        write(QStringLiteral("a.js"), "Config.HealHP = 50;\r\nConfig.UseMP = 30;\r\n");
        write(QStringLiteral("b.js"), "\tConfig.HealHP=70;\n\tConfig.UseMP = 30;\n");
        // mule.js holds a MuleConfig object and no character settings; compare must leave it out
        // and name it on standard error while still exiting 0.
        write(QStringLiteral("mule.js"),
              "var MuleConfig = {\n\t\"Mule1\": {\n\t\trealm: \"asia\",\n"
              "\t}\n};\n");
        const QString none = QStringLiteral("no-such-platform");

        Run run = runProgram({QStringLiteral("--lang"), QStringLiteral("en"),
                              QStringLiteral("compare"), QStringLiteral("--differs"), folder},
                             none, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // With --differs only rows whose values differ are printed, each marked "* ", so UseMP,
        // equal in both, is absent.
        QVERIFY2(run.out.contains(QStringLiteral("* Config.HealHP")), qPrintable(run.out));
        QVERIFY2(!run.out.contains(QStringLiteral("Config.UseMP")), qPrintable(run.out));
        QVERIFY2(run.err.contains(QStringLiteral("mule.js")), qPrintable(run.err));

        // No --lang here: the set's report is in Korean, and the saved files are counted by that
        // text.
        run = runProgram(
            {QStringLiteral("set"), QStringLiteral("Config.HealHP"), QStringLiteral("65"), folder},
            none, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        // Two saved files, a.js and b.js; mule.js is not written.
        QCOMPARE(run.out.count(u8(": 저장함: ")), 2);

        run = runProgram({QStringLiteral("compare"), QStringLiteral("--csv"), folder}, none, data);
        QCOMPARE(run.exitCode, 0);
        // After the set both columns read 65; the CSV row holds the key, its Korean name and one
        // value per script, ending in CR LF.
        QVERIFY2(run.out.contains(u8("Config.HealHP,포탈 치킨 설정 HP,65,65\r\n")),
                 qPrintable(run.out));
        // Each script written keeps its earlier version.
        run =
            runProgram({QStringLiteral("versions"), folder + QStringLiteral("/b.js")}, none, data);
        // b.js was written once, by the set, so it has exactly one kept version.
        QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1);
    }

    // The side-by-side window from the command line takes several scripts, or a folder, where
    // a plain start takes one: the program starts, shows the window and waits for the user.
    void sideBySideTakesSeveralScripts_data() {
        QTest::addColumn<QStringList>("names"); // in the temporary folder; "" is the folder
        QTest::newRow("two scripts") << QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")};
        // An empty name stands for the temporary folder itself, which holds a.js and b.js.
        QTest::newRow("a folder") << QStringList{QString()};
    }
    void sideBySideTakesSeveralScripts() {
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        // Both scripts are written for every row, so the folder row finds the same two scripts the
        // other row names.
        for (const char* name : {"a.js", "b.js"}) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Config.HealHP = 50;\r\nConfig.UseMP = 30;\r\n");
        }
        // A plain start with two scripts is refused with exit 2, as answers() shows;
        // --side-by-side is what makes several scripts or a folder acceptable.
        QStringList arguments{QStringLiteral("--side-by-side")};
        for (const QString& name : names)
            arguments << (name.isEmpty() ? dir.path() : dir.filePath(name));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // offscreen lets a window be created without a display, and the configuration and data
        // homes point into the temporary folder so settings and versions are read from and written
        // there.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("cfg")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        // Turns on the orvandel.startup debug category, whose message on standard error tells the
        // test that the window was shown.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("orvandel.startup.debug=true"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVANDEL_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted());
        QString err;
        // Up to 60 rounds of at most one second each, gathering standard error as it arrives,
        // ending early once the process has stopped or the message has appeared.
        for (int waited = 0; waited < 60 && process.state() == QProcess::Running &&
                             !err.contains(QStringLiteral("side-by-side window shown"));
             ++waited) {
            process.waitForReadyRead(1000);
            err += QString::fromUtf8(process.readAllStandardError());
        }
        // Taken before the kill: a process that had already ended, for example by refusing its
        // arguments, fails the test even if it printed the message.
        const bool running = process.state() == QProcess::Running;
        // The window waits for the user and does not end on its own, so the test ends it.
        process.kill();
        process.waitForFinished();
        // Output written before the kill but not yet read is added, so a failure message shows all
        // of it.
        err += QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(running,
                 qPrintable(QStringLiteral("ended with %1\n%2").arg(process.exitCode()).arg(err)));
        QVERIFY2(err.contains(QStringLiteral("side-by-side window shown")), qPrintable(err));
    }
};

// The test needs no window system of its own; only the program it starts may use one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
