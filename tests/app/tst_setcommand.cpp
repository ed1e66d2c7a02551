// The set command: one value typed as in the table of every setting, written into many scripts
// in their own forms, the last of a key set twice, the scripts without the key or refusing the
// value named; earlier versions kept; the dry run; exit statuses.
#include "app/comparecommand.h"
#include "app/setcommand.h"
#include "document/versionstore.h"
#include "tests/support/fixtures.h"
#include "text/u8.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orv;

// TestSetCommand runs the set command in the same process against scripts written into a fresh
// temporary folder for each test function. It captures standard output and error in strings, so
// each case can check both the bytes left on disk and the report lines. Earlier versions go to the
// standard VersionStore, whose data home initTestCase points into m_data.
class TestSetCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void valueAsTyped_data();
    void valueAsTyped();
    void writtenInTheirOwnForm_data();
    void writtenInTheirOwnForm();
    void eachScriptReported();
    void dryRunWritesNothing();
    void unwritableScriptFailsOthersWritten();
    void usageErrors_data();
    void usageErrors();

private:
    // Resolves a name inside this test function's temporary folder. It is only usable between init
    // and cleanup, because m_dir is null outside them.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void write(const QString& name, const QByteArray& bytes);
    int run(const QStringList& args);

    QTemporaryDir m_data; // the user's data folder, where earlier versions are kept
    // Recreated in init and dropped in cleanup. Every test function therefore starts with an empty
    // folder, and every script path it builds is one no earlier test has used.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Both are cleared in init. The run helper fills them through QTextStreams, which flush when
    // run returns.
    QString m_out;
    QString m_err;
};

void TestSetCommand::initTestCase() {
    QVERIFY(m_data.isValid());
    // XDG_DATA_HOME is set before any test function runs, so the earlier versions the command
    // keeps land in m_data and not in the user's own data folder. m_data lives for the whole run,
    // so it is shared by all test functions.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
}

void TestSetCommand::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_out.clear();
    m_err.clear();
}

void TestSetCommand::cleanup() {
    m_dir.reset();
}

// Parent folders are made first, so names such as "chars/a.js" work. A QVERIFY inside this void
// helper returns only from the helper, so a failure is recorded but the calling test goes on.
void TestSetCommand::write(const QString& name, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
    QVERIFY(test::writeBytes(path(name), bytes));
}

// Prepends the program name and "set", so args holds only what a user types after the command. The
// two streams flush into m_out and m_err when they go out of scope as the call returns.
int TestSetCommand::run(const QStringList& args) {
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    return runSet(QStringList{QStringLiteral("orvandel"), QStringLiteral("set")} + args, out, err);
}

// Each row writes one script as char.js, sets key to typed, and gives the bytes expected
// afterwards and the exit status. A row whose "after" equals "script" is one where the file must
// stay untouched: refused, already so, or no such key.
void TestSetCommand::valueAsTyped_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("after"); // the same as script when nothing may be written
    QTest::addColumn<int>("exit");
    // Held as ints because the exit column is an int, so the enum values can be streamed into the
    // rows.
    const int done = SideBySideDone;
    const int failed = SideBySideFailed;
    // Only the value token changes. The padding before '=', the leading tab, the trailing comment
    // and the CR LF stay byte for byte.
    QTest::newRow("a number, the line's spacing kept")
        << QByteArray("\tConfig.HealHP        = 50 ; // chicken\r\n") << "Config.HealHP"
        << "65" << QByteArray("\tConfig.HealHP        = 65 ; // chicken\r\n") << done;
    // A key typed with blanks inside the brackets still finds the script's "Config.Inventory[0]",
    // and the script's own spelling of the key is what remains.
    QTest::newRow("the key typed with blanks inside")
        << QByteArray("Config.Inventory[0] = [1,1,1,1];\n") << "Config.Inventory[ 0 ]"
        << "[0,0,1,1]" << QByteArray("Config.Inventory[0] = [0,0,1,1];\n") << done;
    // The typed text has no quotes of its own, so it is written as a string literal with its inner
    // double quotes backslash-escaped. The expected line goes through u8 and toUtf8 because it
    // holds non-ASCII text.
    QTest::newRow("a text is quoted and escaped")
        << QByteArray("Config.Leader = \"\";\n") << "Config.Leader" << u8("내 \"캐릭\"")
        << u8("Config.Leader = \"내 \\\"캐릭\\\"\";\n").toUtf8() << done;
    // The typed lowercase prefix comes out as "0X" because the value already in the script used
    // the uppercase one.
    QTest::newRow("a hex number typed keeps the script's way of hex")
        << QByteArray("Config.ClearType = 0XF;\n") << "Config.ClearType"
        << "0x7" << QByteArray("Config.ClearType = 0X7;\n") << done;
    QTest::newRow("a switch's key") << QByteArray("Scripts.Baal = false;\n") << "Scripts.Baal"
                                    << "true" << QByteArray("Scripts.Baal = true;\n") << done;
    // Only the second, nested assignment changes: 40 stays and 50 becomes 65.
    QTest::newRow("set twice: the last one, which the bot ends up with")
        << QByteArray("Config.HealHP = 40;\nif (me.diff) {\n\tConfig.HealHP = 50;\n}\n")
        << "Config.HealHP"
        << "65" << QByteArray("Config.HealHP = 40;\nif (me.diff) {\n\tConfig.HealHP = 65;\n}\n")
        << done;
    // The commented-out assignment comes first but is ignored, so only the live line is set.
    QTest::newRow("a commented-out line is not the key")
        << QByteArray("// Config.HealHP = 10;\nConfig.HealHP = 50;\n") << "Config.HealHP"
        << "65" << QByteArray("// Config.HealHP = 10;\nConfig.HealHP = 65;\n") << done;
    // Each refused row leaves the file as it was and makes the run exit with SideBySideFailed.
    QTest::newRow("refused: a word for a number")
        << QByteArray("Config.HealHP = 50;\n") << "Config.HealHP"
        << "lots" << QByteArray("Config.HealHP = 50;\n") << failed;
    QTest::newRow("refused: yes for true/false")
        << QByteArray("Scripts.Baal = false;\n") << "Scripts.Baal"
        << "yes" << QByteArray("Scripts.Baal = false;\n") << failed;
    // A value that would end the statement and begin another is refused whole, not cut down to its
    // first part.
    QTest::newRow("refused: more than one value")
        << QByteArray("Config.Traps = [271, 271];\n") << "Config.Traps"
        << "[271]; Scripts.Baal = true" << QByteArray("Config.Traps = [271, 271];\n") << failed;
    // The value is already 65, so the exit is done, the file is unchanged, and no earlier version
    // is kept.
    QTest::newRow("already so") << QByteArray("Config.HealHP = 65;\n") << "Config.HealHP"
                                << "65" << QByteArray("Config.HealHP = 65;\n") << done;
    // A script without the key is skipped without failing the run.
    QTest::newRow("no such key: skipped") << QByteArray("Config.UseMP = 30;\n") << "Config.HealHP"
                                          << "65" << QByteArray("Config.UseMP = 30;\n") << done;
    // Values added by push calls are not an assignment to the key, so the key counts as absent and
    // the pushes stay untouched.
    QTest::newRow("a list's pushes are no such key")
        << QByteArray("Config.PickitFiles.push(\"a.nip\");\n") << "Config.PickitFiles"
        << "\"b.nip\"" << QByteArray("Config.PickitFiles.push(\"a.nip\");\n") << done;
}

void TestSetCommand::valueAsTyped() {
    QFETCH(QByteArray, script);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QByteArray, after);
    QFETCH(int, exit);
    write(QStringLiteral("char.js"), script);
    QCOMPARE(run({key, typed, path(QStringLiteral("char.js"))}), exit);
    QCOMPARE(test::readBytes(path(QStringLiteral("char.js"))), after);
    // One line for the script, naming it.
    const QStringList lines = m_out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(path(QStringLiteral("char.js")) + QStringLiteral(": ")),
             qPrintable(m_out));
    // A script written keeps what it was as an earlier version; one left alone keeps none.
    const QList<VersionStore::Version> versions =
        VersionStore::standard().versions(path(QStringLiteral("char.js")));
    // Expects 0 or 1 versions. Each row has a new folder and so a new script path, which means any
    // version counted here comes from this row's run, even though m_data is shared.
    QCOMPARE(versions.size(), after == script ? 0 : 1);
    if (!versions.isEmpty()) {
        QByteArray kept;
        QString error;
        // Only one version exists here, and its bytes must be the script as first written.
        QVERIFY(VersionStore::read(versions.first(), &kept, &error));
        QCOMPARE(kept, script);
    }
}

// The same key and value are set in six fixtures that differ in line ends, final newline and
// encoding.
void TestSetCommand::writtenInTheirOwnForm_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("CR LF") << "basic-crlf.js";
    QTest::newRow("LF") << "basic-lf.js";
    QTest::newRow("no line end at the end") << "basic-nofinal.js";
    QTest::newRow("UTF-8 with byte-order mark") << "korean-utf8-bom.js";
    QTest::newRow("UTF-16 with byte-order mark") << "korean-utf16le-bom.js";
    QTest::newRow("Korean code page") << "korean-cp949.js";
}

void TestSetCommand::writtenInTheirOwnForm() {
    QFETCH(QString, fixture);
    write(fixture, test::fixtureBytes(fixture));
    QCOMPARE(run({QStringLiteral("Config.HealHP"), QStringLiteral("65"), path(fixture)}),
             int(SideBySideDone));
    // The report line carries the setting's title from the table, then the key, then the old and
    // new values joined by an arrow.
    QVERIFY2(
        m_out.contains(path(fixture) + u8(": 저장함: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65")),
        qPrintable(m_out));
    // Every other byte as it was: the text read back is the old one with the value changed.
    const bool utf16 = fixture.contains(QStringLiteral("utf16"));
    // In the UTF-16 fixture each ASCII character is two bytes with a zero second byte, so the
    // pattern is "50" as the four bytes '5',0,'0',0. QByteArray::replace swaps every occurrence of
    // the pattern in the fixture.
    const QByteArray from = utf16 ? QByteArray("5\0000\000", 4) : QByteArray("HealHP = 50;");
    const QByteArray to = utf16 ? QByteArray("6\0005\000", 4) : QByteArray("HealHP = 65;");
    QCOMPARE(test::readBytes(path(fixture)), test::fixtureBytes(fixture).replace(from, to));
}

void TestSetCommand::eachScriptReported() {
    write(QStringLiteral("chars/a.js"), "Config.HealHP = 50;\n");
    write(QStringLiteral("chars/b.js"), "Config.HealHP = 65;\n");
    write(QStringLiteral("chars/c.js"), "Config.UseMP = 30;\n");
    write(QStringLiteral("chars/mule.js"), test::fixtureBytes(QStringLiteral("mule-stock.js")));
    write(QStringLiteral("d.js"), "Config.HealHP = \"50\";\n");
    // A folder and a file beside it; a.js named again is set once.
    QCOMPARE(
        run({QStringLiteral("Config.HealHP"), QStringLiteral("65"), path(QStringLiteral("chars")),
             path(QStringLiteral("d.js")), path(QStringLiteral("chars/a.js"))}),
        int(SideBySideDone));
    // Files found inside a folder are reported as the folder path plus "/" and the file name, so
    // the expected lines are built from this path.
    const QString chars = QDir(path(QStringLiteral("chars"))).path();
    // The folder's files come first in name order, then d.js. The third argument, chars/a.js
    // again, adds no line. b.js already holds 65, c.js lacks the key, mule.js is recognized as a
    // mule script and left out, and d.js holds the value as a string.
    const QStringList expected{
        chars + u8("/a.js: 저장함: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65"),
        chars + u8("/b.js: 이미 같음: 포탈 치킨 설정 HP (Config.HealHP): 65 → 65"),
        chars + u8("/c.js: 건너뜀: 이 스크립트에 Config.HealHP 키가 없습니다"),
        chars + u8("/mule.js: 뺐습니다: 창고지기 스크립트입니다 (창고지기설정 창에서 엽니다)"),
        // A text stays a text: what was typed is its text.
        path(QStringLiteral("d.js")) +
            u8(": 저장함: 포탈 치킨 설정 HP (Config.HealHP): \"50\" → \"65\""),
    };
    // Comparing the whole list also proves that a.js, named twice, is reported only once.
    QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts), expected);
    QCOMPARE(test::readBytes(path(QStringLiteral("chars/a.js"))),
             QByteArray("Config.HealHP = 65;\n"));
    QCOMPARE(test::readBytes(path(QStringLiteral("d.js"))),
             QByteArray("Config.HealHP = \"65\";\n"));
    // The mule script is left byte for byte as the fixture.
    QCOMPARE(test::readBytes(path(QStringLiteral("chars/mule.js"))),
             test::fixtureBytes(QStringLiteral("mule-stock.js")));
}

void TestSetCommand::dryRunWritesNothing() {
    write(QStringLiteral("a.js"), "// a\nConfig.HealHP = 50;\n");
    write(QStringLiteral("b.js"), "Config.HealHP = 50;\r\n");
    QCOMPARE(
        run({QStringLiteral("--dry-run"), QStringLiteral("Config.HealHP"), QStringLiteral("65"),
             path(QStringLiteral("a.js")), path(QStringLiteral("b.js"))}),
        int(SideBySideDone));
    QCOMPARE(test::readBytes(path(QStringLiteral("a.js"))),
             QByteArray("// a\nConfig.HealHP = 50;\n"));
    QCOMPARE(test::readBytes(path(QStringLiteral("b.js"))), QByteArray("Config.HealHP = 50;\r\n"));
    // The preview shows each change as a diff, with the old line marked '-' and the new one '+'.
    // b.js has CR LF in the file, yet its diff lines end in a plain "\n", so both scripts match
    // and the count is 2.
    QCOMPARE(m_out.count(QStringLiteral("\n-Config.HealHP = 50;\n+Config.HealHP = 65;\n")), 2);
    QCOMPARE(m_out.count(u8(": 미리보기, 쓰지 않음: ")), 2);
    // A dry run keeps no earlier version.
    QVERIFY(VersionStore::standard().versions(path(QStringLiteral("a.js"))).isEmpty());
}

void TestSetCommand::unwritableScriptFailsOthersWritten() {
    // A script in the Korean code page cannot hold this character: it is left whole, and the
    // other script is still written.
    const QByteArray korean =
        QByteArray("// \xC4\xB3\xB8\xAF\xC5\xCD\r\nConfig.Leader = \"\";\r\n");
    write(QStringLiteral("a.js"), korean);
    write(QStringLiteral("b.js"), "Config.Leader = \"\";\n");
    QCOMPARE(run({QStringLiteral("Config.Leader"), u8("\u1234"), path(QStringLiteral("a.js")),
                  path(QStringLiteral("b.js"))}),
             int(SideBySideFailed));
    QVERIFY2(m_out.contains(path(QStringLiteral("a.js")) + u8(": 실패: ")), qPrintable(m_out));
    // The script that could not take the value is left byte for byte as before.
    QCOMPARE(test::readBytes(path(QStringLiteral("a.js"))), korean);
    // b.js is a UTF-8 script, so it takes the character, written inside the quotes.
    QCOMPARE(test::readBytes(path(QStringLiteral("b.js"))),
             u8("Config.Leader = \"\u1234\";\n").toUtf8());
}

// Each row lacks something the command needs, or adds an option it does not know.
void TestSetCommand::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("no script") << QStringList{QStringLiteral("Config.HealHP"),
                                              QStringLiteral("65")};
    // A key made only of blanks counts as no key at all.
    QTest::newRow("a key of blanks")
        << QStringList{QStringLiteral(" "), QStringLiteral("65"), QStringLiteral("a.js")};
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--force"), QStringLiteral("Config.HealHP"),
                       QStringLiteral("65"), QStringLiteral("a.js")};
}

void TestSetCommand::usageErrors() {
    QFETCH(QStringList, args);
    write(QStringLiteral("a.js"), "Config.HealHP = 50;\n");
    // Only arguments ending in ".js" become paths in the temporary folder. Keys, values and
    // options are passed as typed.
    for (QString& arg : args)
        if (arg.endsWith(QStringLiteral(".js")))
            arg = path(arg);
    // A usage error writes to the error stream and leaves a.js alone. This holds even in the
    // "unknown option" row, where key, value and script are all valid.
    QCOMPARE(run(args), int(SideBySideUsageError));
    QVERIFY(!m_err.isEmpty());
    QCOMPARE(test::readBytes(path(QStringLiteral("a.js"))), QByteArray("Config.HealHP = 50;\n"));
}

// Runs under a core application with no widgets, as the command would from a shell.
QTEST_GUILESS_MAIN(TestSetCommand)
#include "tst_setcommand.moc"
