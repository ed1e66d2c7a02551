/*
 * Tests the upgrade command. Given an old stock script, a new stock script and character scripts,
 * it carries each character's settings into the new stock and writes the result in the character's
 * own text format. Most cases call runUpgrade in the same process, with a VersionStore inside the
 * test's temporary folder and output captured in strings. The expected text comes from calling
 * upgradeScript directly on the decoded fixtures, which ties the command to the library result.
 * One case runs the built program as a process, in English, twice over seven fixtures. Each report
 * starts with a status line beginning with the script path, followed by items indented by two
 * spaces.
 */
#include "app/upgradecommand.h"
#include "catalog/settingscatalog.h"
#include "document/versionstore.h"
#include "tests/support/fixtures.h"
#include "text/textcodec.h"
#include "text/u8.h"
#include "text/upgrade.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

// Upgrade fixtures are kept under "upgrade/" in the shared fixture store.
QByteArray upgradeFixture(const QString& name) {
    return test::fixtureBytes(QStringLiteral("upgrade/") + name);
}

// Used only by the process test. Its seven names are passed in this order, and its size is
// compared with counts of output lines.
const QStringList kCharacters{
    QStringLiteral("sorceress-padded.js"),  QStringLiteral("paladin-nospaces.js"),
    QStringLiteral("necromancer-cp949.js"), QStringLiteral("barbarian-twice.js"),
    QStringLiteral("amazon-longlist.js"),   QStringLiteral("druid-reordered.js"),
    QStringLiteral("assassin-unchanged.js")};

} // namespace

// The upgrade command: every character carried into the new stock script and written in its
// own form, the report, the exit statuses, the dry run and the out folder; and the program run
// as a process over seven characters.
class TestUpgradeCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usageErrors_data();
    void usageErrors();
    void charactersWrittenInTheirOwnForm_data();
    void charactersWrittenInTheirOwnForm();
    void encodingWithoutTheNewCharactersFallsBackToUtf8();
    void dryRunWritesNothing();
    void outFolderLeavesTheCharactersAlone();
    void unreadableCharacterFailsTheOthersAreWritten();
    void muleAndPlainScriptsAreLeftAlone();
    void sevenCharactersAsAProcess();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString copy(const QString& name, const QString& as = {});
    int run(const QStringList& args);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Built on a "versions" folder inside m_dir, so each test function's earlier versions stay
    // apart. cleanup resets it before m_dir, so the store is gone before its folder is removed.
    std::unique_ptr<VersionStore> m_versions;
    QString m_out;
    QString m_err;
};

void TestUpgradeCommand::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_versions = std::make_unique<VersionStore>(path(QStringLiteral("versions")));
    m_out.clear();
    m_err.clear();
}

void TestUpgradeCommand::cleanup() {
    m_versions.reset();
    m_dir.reset();
}

// Writes an upgrade fixture into the folder, under another name if "as" is given. It returns the
// target path, or an empty string when the write fails.
QString TestUpgradeCommand::copy(const QString& name, const QString& as) {
    const QString target = path(as.isEmpty() ? name : as);
    return test::writeBytes(target, upgradeFixture(name)) ? target : QString();
}

// Prepends the program name and "upgrade", and hands the per-test store to the command by
// reference.
int TestUpgradeCommand::run(const QStringList& args) {
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    return runUpgrade(QStringList{QStringLiteral("orvandel"), QStringLiteral("upgrade")} + args,
                      *m_versions, out, err);
}

void TestUpgradeCommand::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    // Both stocks are given, but no character script.
    QTest::newRow("no character") << QStringList{"old-stock.js", "new-stock.js"};
    QTest::newRow("old stock missing") << QStringList{"missing.js", "new-stock.js", "mine.js"};
    QTest::newRow("new stock missing") << QStringList{"old-stock.js", "missing.js", "mine.js"};
    // "--out" comes last, with no folder after it.
    QTest::newRow("--out without a folder")
        << QStringList{"old-stock.js", "new-stock.js", "mine.js", "--out"};
    QTest::newRow("unknown option")
        << QStringList{"old-stock.js", "new-stock.js", "mine.js", "--bogus"};
}

void TestUpgradeCommand::usageErrors() {
    QFETCH(QStringList, args);
    copy(QStringLiteral("old-stock.js"));
    copy(QStringLiteral("new-stock.js"));
    const QByteArray mine = upgradeFixture(QStringLiteral("sorceress-padded.js"));
    QVERIFY(test::writeBytes(path(QStringLiteral("mine.js")), mine));
    // Only arguments ending in ".js" become paths, so option words pass as typed and "missing.js"
    // becomes a path to a file that does not exist.
    for (QString& arg : args)
        if (arg.endsWith(QStringLiteral(".js")))
            arg = path(arg);
    QCOMPARE(run(args), int(UpgradeUsageError));
    QVERIFY(!m_err.isEmpty());
    // Whatever the usage error, the character script stays byte for byte.
    QCOMPARE(test::readBytes(path(QStringLiteral("mine.js"))), mine);
}

void TestUpgradeCommand::charactersWrittenInTheirOwnForm_data() {
    QTest::addColumn<QString>("character");
    // A line the result must contain, showing that the character's value came over with its own
    // spacing and comment.
    QTest::addColumn<QString>("carriedText"); // a carried value's text in the result
    QTest::newRow("padded, UTF-8, CR LF") << "sorceress-padded.js"
                                          << "Config.HealHP = 80; // Go to a healer";
    QTest::newRow("no spaces, LF only") << "paladin-nospaces.js"
                                        << "Config.HealHP = 70;";
    QTest::newRow("CP949, CR LF") << "necromancer-cp949.js"
                                  << u8("Config.LastMessage = \"다음 게임: $nextgame\";");
    QTest::newRow("long list") << "amazon-longlist.js"
                               << "\tConfig.PickitFiles.push(\"mine/ama50.nip\");";
}

void TestUpgradeCommand::charactersWrittenInTheirOwnForm() {
    QFETCH(QString, character);
    QFETCH(QString, carriedText);
    const QString oldStock = copy(QStringLiteral("old-stock.js"));
    const QString newStock = copy(QStringLiteral("new-stock.js"));
    const QString mine = copy(character);
    const QByteArray before = test::readBytes(mine);
    QCOMPARE(run({oldStock, newStock, mine}), int(UpgradeDone));
    QVERIFY2(m_out.startsWith(mine + u8(": 저장함 (")), qPrintable(m_out));

    // decodeTextFile returns both the text and its format. The written file's format, the encoding
    // and the flags TextFileFormat holds, must match the original.
    const DecodedText written = decodeTextFile(test::readBytes(mine));
    QCOMPARE(written.format, decodeTextFile(before).format);
    // The expected result comes from upgradeScript, fed the same three decoded texts and the known
    // settings table that the command reads.
    const UpgradeResult expected =
        upgradeScript(decodeTextFile(upgradeFixture(QStringLiteral("old-stock.js"))).text,
                      decodeTextFile(upgradeFixture(QStringLiteral("new-stock.js"))).text,
                      decodeTextFile(before).text, knownSettings());
    QCOMPARE(written.text, expected.text);
    QVERIFY2(written.text.contains(carriedText), qPrintable(carriedText));
    // Every item of the report is a line of its own.
    for (const UpgradeItem& item : expected.items)
        QVERIFY2(m_out.contains(QStringLiteral("  ") + item.text(knownSettings())),
                 qPrintable(m_out));
    // Its bytes as they were are kept as an earlier version.
    const QList<VersionStore::Version> versions = m_versions->versions(mine);
    // Exactly one version is kept, and it holds the character's bytes from before the run.
    QCOMPARE(versions.size(), 1);
    QByteArray kept;
    QVERIFY(VersionStore::read(versions.first(), &kept, nullptr));
    QCOMPARE(kept, before);

    // Upgrading it again changes nothing.
    m_out.clear();
    // A second run on the upgraded file still exits with UpgradeDone, but its status changes to
    // nothing to do.
    QCOMPARE(run({oldStock, newStock, mine}), int(UpgradeDone));
    QVERIFY2(m_out.startsWith(mine + u8(": 할 일 없음")), qPrintable(m_out));
}

void TestUpgradeCommand::encodingWithoutTheNewCharactersFallsBackToUtf8() {
    QVERIFY(test::writeBytes(path(QStringLiteral("old.js")), "Config.HealHP = 50;\r\n"));
    // A letter the Korean code page has no form for.
    QVERIFY(test::writeBytes(path(QStringLiteral("new.js")),
                             u8("// Kőbánya\r\nConfig.HealHP = 60;\r\n").toUtf8()));
    QByteArray mine;
    QString error;
    // The character is encoded in the Korean code page with both format flags false. The new stock
    // has letters that code page cannot encode.
    QVERIFY(encodeTextFile(u8("// 내 캐릭터\r\nConfig.HealHP = 70;\r\n"),
                           {TextFileFormat::Encoding::Windows949, false, false}, &mine, &error));
    QVERIFY(test::writeBytes(path(QStringLiteral("mine.js")), mine));
    QCOMPARE(run({path(QStringLiteral("old.js")), path(QStringLiteral("new.js")),
                  path(QStringLiteral("mine.js"))}),
             int(UpgradeDone));
    // The output names the format the file fell back to.
    QVERIFY2(m_out.contains(QStringLiteral("UTF-8 (BOM)")), qPrintable(m_out));
    // The file becomes UTF-8 with a byte-order mark (EF BB BF). The new stock's comment line
    // replaces the character's own, and the character's 70 is carried over.
    QCOMPARE(test::readBytes(path(QStringLiteral("mine.js"))),
             QByteArray("\xEF\xBB\xBF") + u8("// Kőbánya\r\nConfig.HealHP = 70;\r\n").toUtf8());
}

void TestUpgradeCommand::dryRunWritesNothing() {
    const QString mine = copy(QStringLiteral("sorceress-padded.js"));
    // "--dry-run" is given after the scripts, so options are accepted after the positional
    // arguments.
    QCOMPARE(run({copy(QStringLiteral("old-stock.js")), copy(QStringLiteral("new-stock.js")), mine,
                  QStringLiteral("--dry-run")}),
             int(UpgradeDone));
    QVERIFY2(m_out.startsWith(mine + u8(": 미리보기, 쓰지 않음")), qPrintable(m_out));
    // A preview still lists its report items, here one where both sides changed the same setting.
    QVERIFY2(m_out.contains(u8("  둘 다 바뀜: ")), qPrintable(m_out));
    QCOMPARE(test::readBytes(mine), upgradeFixture(QStringLiteral("sorceress-padded.js")));
    // Nothing is written, and no earlier version is kept.
    QVERIFY(m_versions->versions(mine).isEmpty());
}

void TestUpgradeCommand::outFolderLeavesTheCharactersAlone() {
    const QString mine = copy(QStringLiteral("paladin-nospaces.js"));
    // A two-level folder that does not exist beforehand. The command writes into it under each
    // character's own file name.
    const QString out = path(QStringLiteral("upgraded/new"));
    QCOMPARE(run({copy(QStringLiteral("old-stock.js")), copy(QStringLiteral("new-stock.js")), mine,
                  QStringLiteral("--out"), out}),
             int(UpgradeDone));
    QCOMPARE(test::readBytes(mine), upgradeFixture(QStringLiteral("paladin-nospaces.js")));
    const QByteArray written = test::readBytes(QDir(out).filePath("paladin-nospaces.js"));
    QVERIFY(written.contains("Config.HealHP = 70;"));
    // The result keeps the LF-only line ends of this character.
    QVERIFY(!written.contains('\r'));
}

void TestUpgradeCommand::unreadableCharacterFailsTheOthersAreWritten() {
    const QString mine = copy(QStringLiteral("sorceress-padded.js"));
    const QString missing = path(QStringLiteral("missing.js"));
    // The missing script is named first. Its failure makes the exit UpgradeFailed, but the later
    // character is still upgraded.
    QCOMPARE(run({copy(QStringLiteral("old-stock.js")), copy(QStringLiteral("new-stock.js")),
                  missing, mine}),
             int(UpgradeFailed));
    // Status lines follow the order of the arguments, so the failure line comes first.
    QVERIFY2(m_out.startsWith(missing + u8(": 실패: ")), qPrintable(m_out));
    QVERIFY2(m_out.contains(mine + u8(": 저장함")), qPrintable(m_out));
    QVERIFY(test::readBytes(mine) != upgradeFixture(QStringLiteral("sorceress-padded.js")));
}

// A mule's script and a file the reader finds no setting in are no characters made from the
// stock script: made over into the new stock they would lose everything they hold.
void TestUpgradeCommand::muleAndPlainScriptsAreLeftAlone() {
    const QString mule = path(QStringLiteral("mule.js"));
    const QByteArray muleBytes = test::fixtureBytes(QStringLiteral("mule-stock.js"));
    QVERIFY(test::writeBytes(mule, muleBytes));
    const QString plain = path(QStringLiteral("plain.js"));
    const QByteArray plainBytes("a = 1;\r\nb = 2;\nc = 3;\r\n");
    QVERIFY(test::writeBytes(plain, plainBytes));
    const QString mine = copy(QStringLiteral("sorceress-padded.js"));
    QCOMPARE(run({copy(QStringLiteral("old-stock.js")), copy(QStringLiteral("new-stock.js")), mule,
                  plain, mine}),
             int(UpgradeDone));
    QVERIFY2(m_out.startsWith(mule + u8(": 뺐습니다: 창고지기 스크립트입니다")), qPrintable(m_out));
    // The "\n" right after the reason shows that the line ends there, and no items follow on it.
    QVERIFY2(m_out.contains(plain + u8(": 뺐습니다: 설정을 찾지 못했습니다\n")), qPrintable(m_out));
    QVERIFY2(m_out.contains(mine + u8(": 저장함")), qPrintable(m_out));
    QCOMPARE(test::readBytes(mule), muleBytes);
    QCOMPARE(test::readBytes(plain), plainBytes);
    // A script left out gets no earlier version.
    QVERIFY(m_versions->versions(plain).isEmpty());
}

// The program itself, without a display: seven characters, then again (nothing to do).
void TestUpgradeCommand::sevenCharactersAsAProcess() {
    // "--lang en" comes before the subcommand, so the English report strings below can be matched.
    QStringList arguments{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("upgrade"),
                          copy(QStringLiteral("old-stock.js")),
                          copy(QStringLiteral("new-stock.js"))};
    for (const QString& character : kCharacters)
        arguments.append(copy(character));
    const auto runProgram = [&] {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt has no platform plugin of this name. If the upgrade path tried to start a GUI
        // application, the process could not exit with status 0.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        // Data and config homes point inside the temporary folder, so the program's versions and
        // settings stay out of the user's own.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVANDEL_EXECUTABLE), arguments);
        // The run is given up to 60 seconds before the process is killed.
        if (!process.waitForFinished(60000))
            process.kill();
        // Only standard output is read. The status check uses the exit code.
        return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
    };
    auto [status, out] = runProgram();
    QVERIFY2(status == 0, qPrintable(out));
    // Status lines start at the first column and item lines are indented. The pattern also drops
    // empty lines, so one line per character remains.
    const QStringList firstLines = out.split(u'\n').filter(QRegularExpression("^\\S"));
    QCOMPARE(firstLines.size(), kCharacters.size());
    // Every character's status line reports it saved.
    QCOMPARE(firstLines.filter(QStringLiteral(": Saved (")).size(), kCharacters.size());
    QVERIFY2(out.contains(QStringLiteral("Both changed: ")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Not in the new stock: ")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Added: Config.MyRestDelay")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Not decided")), qPrintable(out));
    // This character's result equals the new stock byte for byte.
    QCOMPARE(test::readBytes(path(QStringLiteral("assassin-unchanged.js"))),
             upgradeFixture(QStringLiteral("new-stock.js")));

    // The second run works on the files the first run upgraded.
    std::tie(status, out) = runProgram();
    QVERIFY2(status == 0, qPrintable(out));
    // Every character now reports nothing to do.
    QCOMPARE(out.split(u'\n').filter(QStringLiteral(": Nothing to do (")).size(),
             kCharacters.size());
}

// Runs under a core application with no widgets.
QTEST_GUILESS_MAIN(TestUpgradeCommand)
#include "tst_upgradecommand.moc"
