/*
 * Tests the apply command end to end through runApply. Each test writes an original and an edited
 * copy of a fixture script into a fresh temporary folder, runs the command on target copies, and
 * checks the exit status, the bytes left on disk and the text written to the out and err streams.
 * init and cleanup give each test its own QTemporaryDir, removed afterwards, and clear the
 * captured text. The platform-bound cases skip themselves where the failure they need cannot be
 * produced.
 */
#include "app/applycommand.h"
#include "tests/support/fixtures.h"
#include "tests/support/heldopenfile.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

// The apply command: steps derived from an original and an edited script, applied to other
// scripts, each written back in its own form; exit statuses and the dry run.
class TestApplyCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usageErrors_data();
    void usageErrors();
    void helpIsNoError();
    void targetsWrittenInTheirOwnForm_data();
    void targetsWrittenInTheirOwnForm();
    void targetAlreadySoHasNothingToDo();
    void anyAssignmentIsCarried();
    void dryRunWritesNothing();
    void skippedStepsAreListed();
    void targetsOwnValueIsToldWhereItDiffered();
    void unwritableTargetFailsAndStaysUnchanged_data();
    void unwritableTargetFailsAndStaysUnchanged();
    void targetInReadOnlyFolder();
    void targetHeldOpenByAnotherProgram();

private:
    // Every file a test touches lives inside the per-test temporary folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Writes the original (basic-crlf.js) and an edited copy with the given replacements.
    void writeOriginalAndEdited(const QList<std::pair<QByteArray, QByteArray>>& edits);
    // Returns the copy's path, named with a "target-" prefix, or an empty string when writing
    // fails; callers check for empty.
    QString copyFixture(const QString& name);
    // Puts "orvandel" in front as argument zero, runs the command, and returns its exit status.
    int run(const QStringList& args);

    // Held by pointer so init can make a new folder for each test and cleanup can delete it
    // together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_out;
    QString m_err;
};

void TestApplyCommand::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Output from one test must not leak into the next test's checks.
    m_out.clear();
    m_err.clear();
}

void TestApplyCommand::cleanup() {
    m_dir.reset();
}

void TestApplyCommand::writeOriginalAndEdited(
    const QList<std::pair<QByteArray, QByteArray>>& edits) {
    // Both files start from basic-crlf.js, so with no edits they are identical.
    const QByteArray original = test::fixtureBytes(QStringLiteral("basic-crlf.js"));
    QByteArray edited = original;
    // Each replacement changes every occurrence of from; a from that is absent from the fixture
    // leaves edited unchanged without any error.
    for (const auto& [from, to] : edits)
        edited.replace(from, to);
    QVERIFY(test::writeBytes(path(QStringLiteral("original.js")), original));
    QVERIFY(test::writeBytes(path(QStringLiteral("edited.js")), edited));
}

QString TestApplyCommand::copyFixture(const QString& name) {
    QString target = path(QStringLiteral("target-") + name);
    if (!test::writeBytes(target, test::fixtureBytes(name)))
        return {};
    return target;
}

int TestApplyCommand::run(const QStringList& args) {
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    // The streams are destroyed on return, which flushes anything still buffered into m_out and
    // m_err before the test reads them.
    return runApply(QStringList{QStringLiteral("orvandel")} + args, out, err);
}

void TestApplyCommand::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    // Each row is a command line that must be refused with ApplyUsageError: too few files, an
    // option the command does not know, or an original that does not exist.
    QTest::newRow("no files") << QStringList{"apply"};
    QTest::newRow("no target") << QStringList{"apply", "original.js", "edited.js"};
    QTest::newRow("unknown option")
        << QStringList{"apply", "--frobnicate", "original.js", "edited.js", "target.js"};
    QTest::newRow("original missing")
        << QStringList{"apply", "missing.js", "edited.js", "original.js"};
}

void TestApplyCommand::usageErrors() {
    QFETCH(QStringList, args);
    writeOriginalAndEdited({});
    // Bare .js names become paths inside the temporary folder, so the files written above are the
    // ones the command finds.
    for (QString& arg : args)
        if (arg.endsWith(QStringLiteral(".js")))
            arg = path(arg);
    QCOMPARE(run(args), int(ApplyUsageError));
    QVERIFY(!m_err.isEmpty());
    // Each thing said once, on one line: a missing file is named once, then why.
    if (args.contains(path(QStringLiteral("missing.js"))))
        QCOMPARE(m_err, path(QStringLiteral("missing.js")) + u8(": 파일이 없습니다.\n"));
    // A refused run touches nothing. In the "original missing" row, original.js was passed as the
    // target and still holds the fixture's bytes.
    QCOMPARE(test::readBytes(path(QStringLiteral("original.js"))),
             test::fixtureBytes(QStringLiteral("basic-crlf.js")));
}

void TestApplyCommand::helpIsNoError() {
    // --help still returns ApplyDone, and its usage text on out names --dry-run.
    QCOMPARE(run({QStringLiteral("apply"), QStringLiteral("--help")}), int(ApplyDone));
    QVERIFY(m_out.contains(QStringLiteral("--dry-run")));
}

void TestApplyCommand::targetsWrittenInTheirOwnForm_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("CR LF") << "basic-crlf.js";
    QTest::newRow("LF") << "basic-lf.js";
    QTest::newRow("UTF-8 with byte-order mark") << "korean-utf8-bom.js";
    QTest::newRow("Korean code page") << "korean-cp949.js";
}

void TestApplyCommand::targetsWrittenInTheirOwnForm() {
    QFETCH(QString, fixture);
    // Two edits, a key's value and a switch. Both lines exist in every fixture below, so each
    // summary counts two applied steps.
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"},
                            {"Scripts.Baal = false;", "Scripts.Baal = true;"}});
    const QString target = copyFixture(fixture);
    QVERIFY(!target.isEmpty());

    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), target}),
             int(ApplyDone));

    // The changed lines are ASCII: in every one of these forms the other bytes stay as they were.
    const QByteArray expected = test::fixtureBytes(fixture)
                                    .replace("Config.HealHP = 50;", "Config.HealHP = 65;")
                                    .replace("Scripts.Baal = false;", "Scripts.Baal = true;");
    // Byte equality shows that line endings, the byte-order mark and the code page all survived
    // the write.
    QCOMPARE(test::readBytes(target), expected);
    // The summary counts applied, already-same and skipped steps: here 2, 0 and 0.
    QVERIFY2(m_out.contains(target + u8(": 저장함 (적용 2, 이미 같음 0, 건너뜀 0)")),
             qPrintable(m_out));
}

void TestApplyCommand::anyAssignmentIsCarried() {
    // No window edits Config.Cubing; the reader of every assignment carries it all the same.
    const QByteArray original = test::fixtureBytes(QStringLiteral("cubing-stock.js"));
    // Here the original is cubing-stock.js, and the target is a different stock script that also
    // holds the Config.Cubing line.
    QVERIFY(test::writeBytes(path(QStringLiteral("original.js")), original));
    QVERIFY(test::writeBytes(
        path(QStringLiteral("edited.js")),
        QByteArray(original).replace("Config.Cubing = false;", "Config.Cubing = true;")));
    const QString target = copyFixture(QStringLiteral("character-stock.js"));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), target}),
             int(ApplyDone));
    QCOMPARE(test::readBytes(target),
             test::fixtureBytes(QStringLiteral("character-stock.js"))
                 .replace("Config.Cubing = false;", "Config.Cubing = true;"));
    QVERIFY2(m_out.contains(target + u8(": 저장함 (적용 1, 이미 같음 0, 건너뜀 0)")),
             qPrintable(m_out));
    // No "not a known setting" note appears: an assignment that no window edits is carried without
    // remark.
    QVERIFY2(!m_out.contains(u8("알려진 설정이 아님")), qPrintable(m_out));
}

void TestApplyCommand::targetAlreadySoHasNothingToDo() {
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"}});
    const QString target = path(QStringLiteral("target.js"));
    // The target already equals the edited script, so every step finds its new value already in
    // place.
    QVERIFY(test::writeBytes(target, test::readBytes(path(QStringLiteral("edited.js")))));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), target}),
             int(ApplyDone));
    // The target is reported as having nothing to do, and the next check finds its bytes
    // unchanged.
    QVERIFY2(m_out.contains(target + u8(": 할 일 없음")), qPrintable(m_out));
    QCOMPARE(test::readBytes(target), test::readBytes(path(QStringLiteral("edited.js"))));
}

void TestApplyCommand::dryRunWritesNothing() {
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"}});
    // Two targets in different forms show that the preview is given once per target.
    const QString first = copyFixture(QStringLiteral("basic-lf.js"));
    const QString second = copyFixture(QStringLiteral("korean-cp949.js"));
    QCOMPARE(run({QStringLiteral("apply"), QStringLiteral("--dry-run"),
                  path(QStringLiteral("original.js")), path(QStringLiteral("edited.js")), first,
                  second}),
             int(ApplyDone));
    QCOMPARE(test::readBytes(first), test::fixtureBytes(QStringLiteral("basic-lf.js")));
    QCOMPARE(test::readBytes(second), test::fixtureBytes(QStringLiteral("korean-cp949.js")));
    // The preview shows each change as a removed line and an added line, tab-indented as in the
    // fixture. It must appear twice, once under each target.
    QCOMPARE(m_out.count(QStringLiteral("\n-\tConfig.HealHP = 50;\n+\tConfig.HealHP = 65;\n")), 2);
    QCOMPARE(m_out.count(u8(": 미리보기, 쓰지 않음")), 2);
}

void TestApplyCommand::skippedStepsAreListed() {
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"},
                            {"Scripts.Baal = false;", "Scripts.Baal = true;"}});
    // The mule script has neither the key nor the switch.
    const QString target = copyFixture(QStringLiteral("mule-stock.js"));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), target}),
             int(ApplyDone));
    // When every step is skipped the file is left unchanged. Each skip line names the setting, its
    // old and new value, and the reason.
    QCOMPARE(test::readBytes(target), test::fixtureBytes(QStringLiteral("mule-stock.js")));
    QVERIFY2(m_out.contains(
                 u8("  건너뜀: 바알 사냥: 꺼짐 → 켜짐 (이 스크립트에 그 스위치 줄이 없습니다)")),
             qPrintable(m_out));
    QVERIFY2(m_out.contains(
                 u8("  건너뜀: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65 (이 스크립트에 그 키가 "
                    "없습니다)")),
             qPrintable(m_out));
}

void TestApplyCommand::targetsOwnValueIsToldWhereItDiffered() {
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"}});
    // One target holds the original's value 50; the other holds its own value 70.
    const QString same = copyFixture(QStringLiteral("basic-crlf.js"));
    const QString own = path(QStringLiteral("own.js"));
    QVERIFY(test::writeBytes(own, test::fixtureBytes(QStringLiteral("basic-crlf.js"))
                                      .replace("Config.HealHP = 50;", "Config.HealHP = 70;")));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), same, own}),
             int(ApplyDone));
    // The target's own value is still replaced by the edited one.
    QVERIFY(test::readBytes(own).contains("Config.HealHP = 65;"));
    const QString told = u8("  적용: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65 (70 → 65)");
    // The "(70 → 65)" note is written once, only for the target whose value differed from the
    // original.
    QCOMPARE(m_out.count(told), 1);
    // It comes after own's path in the output, so it is listed under that target and not under
    // same.
    QVERIFY2(m_out.indexOf(told) > m_out.indexOf(own), qPrintable(m_out)); // under its target
    // The plain line ending right after "50 → 65" appears under no target, so for the target that
    // already held 50 the step is not listed in that form.
    QVERIFY2(!m_out.contains(u8("  적용: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65\n")),
             qPrintable(m_out));
}

void TestApplyCommand::unwritableTargetFailsAndStaysUnchanged_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder named like a script") << "folder";
    // The new value has a character the Korean code page cannot hold.
    QTest::newRow("value the target's encoding cannot hold") << "encoding";
}

void TestApplyCommand::unwritableTargetFailsAndStaysUnchanged() {
    QFETCH(QString, how);
    // Two ways a target cannot be written: a folder sits at its path, or its code page cannot hold
    // the new value.
    const bool encoding = how == QStringLiteral("encoding");
    writeOriginalAndEdited(
        {{"Config.HealHP = 50;", encoding ? QByteArray("Config.HealHP = \"\xe1\x88\xb4\";")
                                          : QByteArray("Config.HealHP = 65;")}});
    const QString good = copyFixture(QStringLiteral("basic-lf.js"));
    QString bad = path(QStringLiteral("folder.js"));
    if (encoding)
        bad = copyFixture(QStringLiteral("korean-cp949.js"));
    else
        QVERIFY(QDir().mkdir(bad));

    // The bad target comes first, and the good one after it checks that one failure does not stop
    // the run; the overall status is still ApplyFailed.
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), bad, good}),
             int(ApplyFailed));
    QVERIFY2(m_out.contains(bad + u8(": 실패: ")), qPrintable(m_out));
    // Only the encoding case has file bytes to compare; in the folder case the path is a folder.
    if (encoding)
        QCOMPARE(test::readBytes(bad), test::fixtureBytes(QStringLiteral("korean-cp949.js")));
    // The other target is still written.
    QVERIFY(test::readBytes(good) != test::fixtureBytes(QStringLiteral("basic-lf.js")));
}

void TestApplyCommand::targetInReadOnlyFolder() {
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"}});
    const QString folder = path(QStringLiteral("readonly"));
    QVERIFY(QDir().mkdir(folder));
    // The target sits in a subfolder of its own, so only that folder's mode has to change.
    const QString target = folder + QStringLiteral("/char.js");
    QVERIFY(test::writeBytes(target, test::fixtureBytes(QStringLiteral("basic-crlf.js"))));
#if defined(Q_OS_WIN)
    QSKIP("a folder's read-only attribute does not stop writing in it on Windows; "
          "targetHeldOpenByAnotherProgram is the Windows case");
#endif
    using Access = test::OrdinaryUserFileAccess;
    // These modes are set before dropping rights. The temporary folder stays enterable, and the
    // ordinary user owns both the folder and the file. The file itself stays writable (0644), but
    // the folder (0555) takes no new entry, so a write that needs a temporary file beside the
    // target cannot be made.
    QVERIFY(Access::setMode(m_dir->path(), 0755));
    QVERIFY(Access::own(folder) && Access::own(target));
    QVERIFY(Access::setMode(target, 0644));
    QVERIFY(Access::setMode(folder, 0555));
    int status = -1;
    {
        // The run happens inside this block, so it runs while asUser exists. When active() is
        // false the test is skipped, because the process still ignores permissions.
        Access asUser;
        if (!asUser.active())
            QSKIP("file permissions cannot be tested as an ordinary user here");
        status = run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                      path(QStringLiteral("edited.js")), target});
    }
    // The folder is made writable again before any check can fail, so the temporary directory can
    // still delete its contents.
    QVERIFY(Access::setMode(folder, 0755));
    QCOMPARE(status, int(ApplyFailed));
    QVERIFY2(m_out.contains(target + u8(": 실패: ")), qPrintable(m_out));
    // The failed write left the original bytes in place.
    QCOMPARE(test::readBytes(target), test::fixtureBytes(QStringLiteral("basic-crlf.js")));
}

void TestApplyCommand::targetHeldOpenByAnotherProgram() {
#if !defined(Q_OS_WIN)
    QSKIP("Unix replaces a file that another program holds open like any other");
#endif
    writeOriginalAndEdited({{"Config.HealHP = 50;", "Config.HealHP = 65;"}});
    const QString target = copyFixture(QStringLiteral("basic-crlf.js"));
    int status = -1;
    {
        // The bot has the script open, without delete sharing as most programs open files.
        const test::HeldOpenFile holder(target, test::HeldOpenFile::Sharing::ReadWrite);
        // The file must really be held before the run, or a failure could not be laid on the
        // holder.
        QVERIFY(holder.isOpen());
        status = run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                      path(QStringLiteral("edited.js")), target});
    }
    // The message names another program holding the file open, and the file keeps its bytes.
    QCOMPARE(status, int(ApplyFailed));
    QVERIFY2(m_out.contains(target + u8(": 실패: ")), qPrintable(m_out));
    QVERIFY2(m_out.contains(u8("다른 프로그램이 이 파일을 열어 두고 있습니다")), qPrintable(m_out));
    QCOMPARE(test::readBytes(target), test::fixtureBytes(QStringLiteral("basic-crlf.js")));
}

QTEST_MAIN(TestApplyCommand)
#include "tst_applycommand.moc"
