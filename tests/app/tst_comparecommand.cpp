// The compare command: the scripts it is given or finds in a folder side by side, as text or
// CSV; what it leaves out and why; exit statuses.
#include "app/comparecommand.h"
#include "tests/support/fixtures.h"
#include "text/u8.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orv;

// Calls runCompare in the same process with argument lists built like a command line, collects its
// text into two strings, and checks its result against SideBySideDone, SideBySideFailed or
// SideBySideUsageError.
class TestCompareCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void table_data();
    void table();
    void scriptsOfAFolder_data();
    void scriptsOfAFolder();
    void usageErrors_data();
    void usageErrors();
    void sameNameInTwoFolders();
    void everyFormatReadsAlike();

private:
    // Every name a test uses is relative to the current temporary folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void write(const QString& name, const QByteArray& bytes);
    int run(const QStringList& args);

    // Made afresh in init and dropped in cleanup, so each test function and each data row starts
    // with an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_out;
    QString m_err;
};

void TestCompareCommand::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // run appends to these strings, so they are emptied before each row.
    m_out.clear();
    m_err.clear();
}

void TestCompareCommand::cleanup() {
    m_dir.reset();
}

void TestCompareCommand::write(const QString& name, const QByteArray& bytes) {
    // The parent folder is made first, so names such as "chars/a.js" or "one/char.js" can be
    // written directly.
    QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
    QVERIFY(test::writeBytes(path(name), bytes));
}

int TestCompareCommand::run(const QStringList& args) {
    // The streams write into m_out and m_err and are flushed when they go out of scope at the end
    // of run, after runCompare has returned.
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    // The list starts with the program name and the command, as a real command line does.
    QStringList arguments{QStringLiteral("orvandel"), QStringLiteral("compare")};
    for (const QString& arg : args)
        arguments << (arg.startsWith(u'-') ? arg : path(arg));
    return runCompare(arguments, out, err);
}

void TestCompareCommand::table_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    const QStringList none;
    // The aligned table: a header row, group rows in brackets, "* " before rows that differ, "-"
    // where a script does not set the key and an empty name where the key has none, with columns
    // padded to their widest entry.
    QTest::newRow("aligned") << none
                             << u8("  키             이름               a.js  b.js\n"
                                   "[사냥터]\n"
                                   "* Scripts.Baal   바알 사냥          true  false\n"
                                   "[캐릭터]\n"
                                   "  Config.HealHP  포탈 치킨 설정 HP  65    65\n"
                                   "[Town]\n"
                                   "* Config.Mine                       \"가\"  -\n");
    QTest::newRow("aligned, differing rows only") << QStringList{QStringLiteral("--differs")}
                                                  << u8("  키            이름       a.js  b.js\n"
                                                        "[사냥터]\n"
                                                        "* Scripts.Baal  바알 사냥  true  false\n"
                                                        "[Town]\n"
                                                        "* Config.Mine              \"가\"  -\n");
    // CSV has no group rows and no marker, ends each row with CR LF, writes the string value "가"
    // as """가""" by doubling its quotes inside a quoted field, and leaves a missing value empty.
    QTest::newRow("CSV") << QStringList{QStringLiteral("--csv")}
                         << u8("key,name,a.js,b.js\r\n"
                               "Scripts.Baal,바알 사냥,true,false\r\n"
                               "Config.HealHP,포탈 치킨 설정 HP,65,65\r\n"
                               "Config.Mine,,\"\"\"가\"\"\",\r\n");
    // --differs drops the HealHP row, where both scripts have 65.
    QTest::newRow("CSV, differing rows only")
        << QStringList{QStringLiteral("--differs"), QStringLiteral("--csv")}
        << u8("key,name,a.js,b.js\r\n"
              "Scripts.Baal,바알 사냥,true,false\r\n"
              "Config.Mine,,\"\"\"가\"\"\",\r\n");
}

void TestCompareCommand::table() {
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    // a.js sets HealHP twice: the bot ends up with the last value, 65, as b.js has it.
    write(QStringLiteral("a.js"), u8("Scripts.Baal = true;\r\nConfig.HealHP = 50;\r\n"
                                     "Config.HealHP = 65;\r\n// Town\r\nConfig.Mine = \"가\";\r\n")
                                      .toUtf8());
    // b.js uses tabs, a space before one semicolon and no semicolon after false, yet is read as
    // setting both keys.
    write(QStringLiteral("b.js"), "\tConfig.HealHP\t= 65 ;\n\tScripts.Baal=false\n");
    QCOMPARE(run(options + QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")}),
             int(SideBySideDone));
    QCOMPARE(m_out, out);
    QVERIFY2(m_err.isEmpty(), qPrintable(m_err));
}

void TestCompareCommand::scriptsOfAFolder_data() {
    QTest::addColumn<QStringList>("extra"); // files written beside a.js and b.js
    QTest::addColumn<int>("exit");
    QTest::addColumn<QStringList>("inErr");
    QTest::newRow("only characters") << QStringList{} << int(SideBySideDone) << QStringList{};
    QTest::newRow("a mule script is left out")
        << QStringList{QStringLiteral("mule.js")} << int(SideBySideDone)
        << QStringList{u8("mule.js: 뺐습니다: 창고지기 스크립트입니다")};
    QTest::newRow("a script without settings is left out")
        << QStringList{QStringLiteral("notes.js")} << int(SideBySideDone)
        << QStringList{u8("notes.js: 뺐습니다: 설정을 찾지 못했습니다")};
    QTest::newRow("other files and subfolders are not read")
        << QStringList{QStringLiteral("readme.txt"), QStringLiteral("old/c.js")}
        << int(SideBySideDone) << QStringList{};
    // A script named beside the folder that cannot be read.
    QTest::newRow("an unreadable script fails, the others are shown")
        << QStringList{QStringLiteral("missing.js")} << int(SideBySideFailed)
        << QStringList{u8("missing.js: 파일이 없습니다.")};
}

void TestCompareCommand::scriptsOfAFolder() {
    QFETCH(QStringList, extra);
    QFETCH(int, exit);
    QFETCH(QStringList, inErr);
    // In every row the two characters differ on HealHP, 50 against 65.
    write(QStringLiteral("chars/a.js"), "Config.HealHP = 50;\n");
    write(QStringLiteral("chars/b.js"), "Config.HealHP = 65;\n");
    // Names in this table are written into chars; any other name, here missing.js, is never
    // written and is passed as an argument beside the folder instead.
    const QHash<QString, QByteArray> contents{
        {QStringLiteral("mule.js"), test::fixtureBytes(QStringLiteral("mule-stock.js"))},
        {QStringLiteral("notes.js"), "// nothing the bot sets\n"},
        {QStringLiteral("readme.txt"), "Config.HealHP = 1;\n"},
        {QStringLiteral("old/c.js"), "Config.HealHP = 1;\n"},
    };
    QStringList args{QStringLiteral("--csv"), QStringLiteral("chars")};
    for (const QString& name : extra) {
        if (contents.contains(name))
            write(QStringLiteral("chars/") + name, contents.value(name));
        else
            args << QStringLiteral("chars/") + name;
    }
    QCOMPARE(run(args), exit);
    // The characters, in name order; nothing of the others.
    QCOMPARE(m_out, u8("key,name,a.js,b.js\r\nConfig.HealHP,포탈 치킨 설정 HP,50,65\r\n"));
    for (const QString& said : inErr)
        QVERIFY2(m_err.contains(said), qPrintable(m_err));
    // When no message is expected, standard error must be empty.
    if (inErr.isEmpty())
        QVERIFY2(m_err.isEmpty(), qPrintable(m_err));
}

void TestCompareCommand::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("inErr");
    QTest::newRow("no script") << QStringList{} << int(SideBySideUsageError)
                               << u8("사용법: orvandel compare");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--sorted"), QStringLiteral("a.js")}
        << int(SideBySideUsageError) << QStringLiteral("sorted");
    // The "empty" folder made by usageErrors has no *.js file; missing.js is never written, so
    // that row has nothing readable to compare.
    QTest::newRow("a folder without scripts")
        << QStringList{QStringLiteral("empty")} << int(SideBySideFailed)
        << u8("이 폴더에 스크립트(*.js)가 없습니다.");
    QTest::newRow("no script can be read")
        << QStringList{QStringLiteral("missing.js")} << int(SideBySideFailed)
        << u8("비교할 캐릭터 스크립트가 없습니다.");
}

void TestCompareCommand::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, exit);
    QFETCH(QString, inErr);
    write(QStringLiteral("a.js"), "Config.HealHP = 50;\n");
    QVERIFY(QDir().mkdir(path(QStringLiteral("empty"))));
    QCOMPARE(run(args), exit);
    QVERIFY2(m_err.contains(inErr), qPrintable(m_err));
    // On each of these errors nothing at all is printed to standard output.
    QVERIFY2(m_out.isEmpty(), qPrintable(m_out));
}

void TestCompareCommand::sameNameInTwoFolders() {
    write(QStringLiteral("one/char.js"), "Config.HealHP = 50;\n");
    write(QStringLiteral("two/char.js"), "Config.HealHP = 65;\n");
    // The same file named twice is one column.
    QCOMPARE(run({QStringLiteral("--csv"), QStringLiteral("one/char.js"),
                  QStringLiteral("two/char.js"), QStringLiteral("two")}),
             int(SideBySideDone));
    // The two files share the name char.js, so the header shows each by its full path with native
    // separators instead of the bare name.
    QCOMPARE(m_out.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("key,name,%1,%2")
                 .arg(QDir::toNativeSeparators(path(QStringLiteral("one/char.js"))),
                      QDir::toNativeSeparators(path(QStringLiteral("two/char.js")))));
}

void TestCompareCommand::everyFormatReadsAlike() {
    // The same script in UTF-8, UTF-8 with a byte-order mark, UTF-16 and the Korean code page,
    // CR LF and LF: one value per row, no row differs.
    const QStringList fixtures{QStringLiteral("korean-utf8.js"),
                               QStringLiteral("korean-utf8-bom.js"),
                               QStringLiteral("korean-utf16le-bom.js"),
                               QStringLiteral("korean-cp949.js"), QStringLiteral("basic-crlf.js")};
    // --differs comes first so that removeFirst below leaves only --csv.
    QStringList args{QStringLiteral("--differs"), QStringLiteral("--csv")};
    for (const QString& fixture : fixtures) {
        write(fixture, test::fixtureBytes(fixture));
        args << fixture;
    }
    QCOMPARE(run(args), int(SideBySideDone));
    // Only the header is printed, so no row differs among the five files; their names are all
    // different, so the header shows them bare.
    QCOMPARE(m_out, QStringLiteral("key,name,") + fixtures.join(u',') + QStringLiteral("\r\n"));
    m_out.clear();
    args.removeFirst();
    QCOMPARE(run(args), int(SideBySideDone));
    // Without --differs every row is printed, and HealHP reads 50 in each of the five files.
    QVERIFY2(m_out.contains(u8("Config.HealHP,포탈 치킨 설정 HP,50,50,50,50,50\r\n")),
             qPrintable(m_out));
}

QTEST_GUILESS_MAIN(TestCompareCommand)
#include "tst_comparecommand.moc"
