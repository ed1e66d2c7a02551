/*
 * Checks that hand-written scripts survive a round trip: each value change found between a script
 * and its edited copy carries over exactly, and the apply command reports what it does and what it
 * skips. readAssignments splits a script into entries that hold each value's offset and length.
 * withValuesChanged uses those offsets to build the edited copy. deriveSteps turns the difference
 * into steps, and applySteps replays them on the script, so the result can be compared byte for
 * byte. The applyCommand rows write three files into a fresh temporary directory and run the
 * command through run(). They then check the target's new contents and the report lines, in order.
 */
#include "app/applycommand.h"
#include "app/language.h"
#include "catalog/settingscatalog.h"
#include "tests/support/fixtures.h"
#include "tests/support/playersspacing.h"
#include "text/applysteps.h"
#include "text/assignmentreader.h"
#include "text/derivesteps.h"
#include "text/textcodec.h"
#include "text/u8.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

// Goes through the same decoder the program uses for files on disk, so the tests see the text the
// application would see; only the decoded text is kept.
QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(name)).text;
}

// Another value of the same kind, as a player would type it.
QString otherValue(const Assignment& entry, QStringView value) {
    // Each kind gets a different value that still parses as the same kind. Numbers gain a digit,
    // so 90 becomes 907. A boolean flips, and any value other than true becomes true. Arrays and
    // objects are replaced by fixed literals, and an expression gains .x.
    switch (entry.kind) {
    case Assignment::Kind::Boolean:
        return value == u"true" ? QStringLiteral("false") : QStringLiteral("true");
    case Assignment::Kind::Number:
        return value.toString() + u'7';
    case Assignment::Kind::String:
        // The closing character is kept, so "a.nip" in quotes becomes "a.nipx" in quotes and the
        // quotes stay intact; an empty value is not allowed here, since back() needs at least one
        // character.
        return value.chopped(1).toString() + QStringLiteral("x") + value.back();
    case Assignment::Kind::Array:
        return QStringLiteral("[9, 8]");
    case Assignment::Kind::Object:
        return QStringLiteral("{\"a\": 1}");
    case Assignment::Kind::Expression:
        return value.toString() + QStringLiteral(".x");
    }
    // Reached only if kind holds a value outside the enumerators listed above; an empty string is
    // then returned.
    return {};
}

// The script with the given entries' values changed, from the last to the first.
QString withValuesChanged(const Assignments& read, const std::vector<size_t>& which) {
    QString text = read.text();
    // The indices are walked from last to first, so each replacement only moves text after the
    // values still to be changed. Changing 90 to 907 at an earlier offset would otherwise push
    // every later valueStart one character off. The indices in which must therefore be ascending.
    // Counting down with i-- > 0 keeps the unsigned loop correct when which is empty.
    for (size_t i = which.size(); i-- > 0;) {
        const Assignment& entry = read[which[i]];
        // The old value is read from the unedited text, where the entry's offsets are still valid.
        const QStringView value = QStringView(read.text()).mid(entry.valueStart, entry.valueLength);
        text.replace(entry.valueStart, entry.valueLength, otherValue(entry, value));
    }
    return text;
}

} // namespace

// Scripts as players write them by hand: `=` padded into columns or without spaces, keys set
// several times, long lists, mixed line ends. Changes found between two such scripts carry over
// to another exactly, and the command line reports every change it does not carry.
class TestPlayersScripts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyValueChangedCarriesOverExactly_data();
    void everyValueChangedCarriesOverExactly();
    void allValuesChangedAtOnceCarryOverExactly_data();
    void allValuesChangedAtOnceCarryOverExactly();
    void applyCommand_data();
    void applyCommand();
    void reportFollowsTheLanguage();
    void previewShowsOneLinePerLine();

private:
    // Every file a test writes goes into the current test's own temporary directory.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Runs the apply command in-process, appends its output to m_out and returns its exit status.
    int run(const QStringList& args);

    // Recreated in init and dropped in cleanup, so each test function starts with an empty
    // directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the standard output of every run since init, each run's error output following it.
    QString m_out;
};

void TestPlayersScripts::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_out.clear();
}

void TestPlayersScripts::cleanup() {
    m_dir.reset();
    // reportFollowsTheLanguage switches to English, so cleanup switches back to Korean. Without
    // this, the Korean report lines the other tests look for would not match.
    useLanguage(*QCoreApplication::instance(), Language::Korean);
}

int TestPlayersScripts::run(const QStringList& args) {
    QTextStream out(&m_out);
    QString err;
    QTextStream errors(&err);
    // The program name is put in front of the arguments, as the first argument of a real command
    // line would be.
    const int status = runApply(QStringList{QStringLiteral("orvandel")} + args, out, errors);
    out.flush();
    errors.flush();
    // Error output is placed after standard output, so the in-order search in applyCommand finds
    // every standard output line before any error line.
    m_out += err;
    return status;
}

void TestPlayersScripts::everyValueChangedCarriesOverExactly_data() {
    QTest::addColumn<QString>("script");
    // Two fixtures make up the rows: a player's own long script, and the stock script both as it
    // stands and respaced in four ways players use.
    const QString player = fixtureText(QStringLiteral("player-long.js"));
    const QString stock = fixtureText(QStringLiteral("sample-character.js"));
    QTest::newRow("a player's long script") << player;
    QTest::newRow("stock") << stock;
    using test::PlayersSpacing;
    QTest::newRow("stock, padded into a column") << test::respaced(stock, PlayersSpacing::Padded);
    QTest::newRow("stock, without spaces") << test::respaced(stock, PlayersSpacing::NoSpaces);
    QTest::newRow("stock, tab before =, space before ;")
        << test::respaced(stock, PlayersSpacing::TabSpaceBeforeEnd);
    QTest::newRow("stock, without ;") << test::respaced(stock, PlayersSpacing::NoSemicolon);
}

// For each live value of the script alone: the steps from the script to the script with that
// value changed, applied to a copy of the script, give the changed script byte for byte.
void TestPlayersScripts::everyValueChangedCarriesOverExactly() {
    QFETCH(QString, script);
    const KnownSettings& known = knownSettings();
    const Assignments read = readAssignments(script);
    // Guards against a fixture that reads as almost nothing; with only a few entries, the loop
    // below would pass without testing much.
    QVERIFY(read.size() > 100);
    for (size_t i = 0; i < read.size(); ++i) {
        const QString edited = withValuesChanged(read, {i});
        const QString where = QStringLiteral("line %1, %2").arg(read[i].line).arg(read[i].key);
        // A single changed value must give exactly one step, with no skipped change and no other
        // differing lines. The location string names the entry when an assertion fails.
        const DerivedSteps derived = deriveSteps(script, edited, known);
        QVERIFY2(derived.skipped.isEmpty(), qPrintable(where));
        QVERIFY2(derived.otherLines == 0, qPrintable(where));
        QVERIFY2(derived.steps.size() == 1, qPrintable(where));
        // The steps are applied to the same script they were derived from, so the result must be
        // exactly the edited copy.
        const ApplyResult result = applySteps(script, derived.steps, known);
        QVERIFY2(result.count(StepOutcome::Status::Applied) == 1, qPrintable(where));
        QVERIFY2(result.text == edited, qPrintable(where));
    }
}

void TestPlayersScripts::allValuesChangedAtOnceCarryOverExactly_data() {
    // Reuses the same six scripts, this time with every value changed in one edit.
    everyValueChangedCarriesOverExactly_data();
}

void TestPlayersScripts::allValuesChangedAtOnceCarryOverExactly() {
    QFETCH(QString, script);
    const KnownSettings& known = knownSettings();
    const Assignments read = readAssignments(script);
    // Indices 0, 1, 2 and so on, in ascending order, as withValuesChanged requires.
    std::vector<size_t> all(read.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const QString edited = withValuesChanged(read, all);
    const DerivedSteps derived = deriveSteps(script, edited, known);
    // Comparing with an empty list makes a failure print the skipped changes themselves.
    QCOMPARE(derived.skipped, QList<SkippedChange>{});
    QCOMPARE(derived.otherLines, 0);
    const ApplyResult result = applySteps(script, derived.steps, known);
    QCOMPARE(result.count(StepOutcome::Status::Skipped), 0);
    QCOMPARE(result.text, edited);
}

void TestPlayersScripts::applyCommand_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written");  // the target afterwards
    QTest::addColumn<QStringList>("told"); // lines the report holds, in order

    // Builds a stock-style list line: three spaces of indent, a CR LF end and the file name in
    // quotes.
    const auto push = [](const char* value) {
        return QStringLiteral("   Config.PickitFiles.push(\"%1\");\r\n").arg(QLatin1String(value));
    };
    // The commented-out push sits between live ones, so removals and additions have to step around
    // a line that is not a setting.
    const QString list = push("a.nip") +
                         QStringLiteral("   //Config.PickitFiles.push(\"o.nip\");\r\n") +
                         push("b.nip") + push("c.nip");
    // HealHP padded into a column, as in the stock layout, and placed after the list so that
    // additions land before it.
    const QString heal = QStringLiteral("   Config.HealHP        = 90;\r\n");
    // The first live push removed and one added after the last: the copy ends with the edited
    // list, and the step names the values.
    QTest::newRow("list: first removed, one added at the end")
        << list + heal << QString(list).remove(push("a.nip")) + push("z.nip") + heal << list + heal
        << QString(list).remove(push("a.nip")) + push("z.nip") + heal
        << QStringList{u8("단계: Config.PickitFiles 줄 제거: Config.PickitFiles.push(\"a.nip\");"),
                       u8("단계: Config.PickitFiles 줄 추가: Config.PickitFiles.push(\"z.nip\");"),
                       u8("저장함 (적용 2, 이미 같음 0, 건너뜀 0)")};
    // A target whose list differs: by value, and the report says where the new line went.
    QTest::newRow("list: a target without the value before the new one")
        << push("a.nip") + push("b.nip") << push("a.nip") + push("b.nip") + push("z.nip")
        << push("q.nip") + heal << push("q.nip") + push("z.nip") + heal
        << QStringList{u8("저장함 (적용 1, 이미 같음 0, 건너뜀 0)"),
                       u8("적용 (이 스크립트에 \"b.nip\" 줄이 없어 목록 끝에 추가)")};
    // The stock spacing changed in one script, the player's spacing in the other: found by key,
    // only the value's characters written.
    QTest::newRow("value padded into a column")
        << QStringLiteral("\tConfig.HealHP = 50;\r\n")
        << QStringLiteral("\tConfig.HealHP = 65;\r\n") << heal
        << QStringLiteral("   Config.HealHP        = 65;\r\n")
        << QStringList{u8("(Config.HealHP): 50 → 65 (90 → 65)")};
    // The target has its own spacing, LF-only line ends and a trailing comment. Only the two
    // values change: 99 becomes 65 even though the target never held the original 50, and the
    // comment and line ends stay as they were.
    QTest::newRow("value without spaces, switch without spaces")
        << QStringLiteral("\tConfig.HealHP = 50;\r\n\tScripts.Baal = true;\r\n")
        << QStringLiteral("\tConfig.HealHP = 65;\r\n\tScripts.Baal = false;\r\n")
        << QStringLiteral("Config.HealHP=99;\nScripts.Baal=true; // 바알\n")
        << QStringLiteral("Config.HealHP=65;\nScripts.Baal=false; // 바알\n")
        << QStringList{u8("저장함 (적용 2, 이미 같음 0, 건너뜀 0)")};
    // A key set several times: paired in order where the counts agree, skipped and counted
    // where they do not.
    const QString levels =
        QStringLiteral("function A() {\r\n\tConfig.AttackSkill[1] = 59;\r\n}\r\n"
                       "function B() {\r\n\tConfig.AttackSkill[1] = 55;\r\n}\r\n");
    // Only the second assignment (55, in B) becomes 47. The target equals the original, so both
    // counts agree and the pairing is by order.
    QTest::newRow("key set twice: the second changed")
        << levels << QString(levels).replace(QStringLiteral("55"), QStringLiteral("47")) << levels
        << QString(levels).replace(QStringLiteral("55"), QStringLiteral("47"))
        << QStringList{u8("(Config.AttackSkill[1]): 55 → 47"),
                       u8("저장함 (적용 1, 이미 같음 0, 건너뜀 0)")};
    // The target sets the key once against twice in the scripts, so the change is skipped and the
    // target is written back unchanged. The exit status is still 0.
    QTest::newRow("key set twice: a target that sets it once")
        << levels << QString(levels).replace(QStringLiteral("55"), QStringLiteral("47"))
        << QStringLiteral("Config.AttackSkill[1] = 59;\r\n")
        << QStringLiteral("Config.AttackSkill[1] = 59;\r\n")
        << QStringList{u8("할 일 없음 (적용 0, 이미 같음 0, 건너뜀 1)"),
                       u8("(Config.AttackSkill[1]): 55 → 47 (여러 번 정하는 키인데, 이 "
                          "스크립트는 그 키를 정하는 횟수가 다릅니다)")};
    // The edited script sets the key one time more than the original, so the change is already
    // skipped while the steps are derived, whatever the target holds.
    QTest::newRow("key set once more in the edited script")
        << QStringLiteral("Config.PublicMode = 0;\r\n")
        << QStringLiteral("Config.PublicMode = 0;\r\nConfig.PublicMode = 1;\r\n")
        << QStringLiteral("Config.PublicMode = 0;\r\n")
        << QStringLiteral("Config.PublicMode = 0;\r\n")
        << QStringList{u8("건너뜀: Config.PublicMode: 여러 번 정하는 키인데, 원래 스크립트는 1번, "
                          "바꾼 스크립트는 2번 정합니다"),
                       u8("할 일 없음 (적용 0, 이미 같음 0, 건너뜀 1)")};
    // A final line break and a comment: listed once, never written, no setting named.
    QTest::newRow("final line break and a comment")
        << QStringLiteral("Config.HealHP = 50;\r\n// a")
        << QStringLiteral("Config.HealHP = 50;\r\n// b\r\n") << heal << heal
        << QStringList{u8("설정이 아닌 다른 줄 3개가 다릅니다 (주석, 빈 줄, 줄바꿈 등): 적용하지 "
                          "않습니다"),
                       u8("할 일 없음 (적용 0, 이미 같음 0, 건너뜀 0)")};
    // A CR LF file with LF-only lines: found there too, its line ends kept.
    QTest::newRow("mixed line ends")
        << QStringLiteral("Config.HealHP = 50;\r\n") << QStringLiteral("Config.HealHP = 65;\r\n")
        << QStringLiteral("a = 1;\r\nb = 2;\nConfig.HealHP = 50;\nc = 3;\r\n")
        << QStringLiteral("a = 1;\r\nb = 2;\nConfig.HealHP = 65;\nc = 3;\r\n")
        << QStringList{u8("저장함 (적용 1, 이미 같음 0, 건너뜀 0)")};
}

void TestPlayersScripts::applyCommand() {
    QFETCH(QString, original);
    QFETCH(QString, edited);
    QFETCH(QString, target);
    QFETCH(QString, written);
    QFETCH(QStringList, told);
    QVERIFY(test::writeBytes(path(QStringLiteral("original.js")), original.toUtf8()));
    QVERIFY(test::writeBytes(path(QStringLiteral("edited.js")), edited.toUtf8()));
    QVERIFY(test::writeBytes(path(QStringLiteral("target.js")), target.toUtf8()));
    // Every row expects status 0, including rows where everything is skipped and nothing is
    // written.
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), path(QStringLiteral("target.js"))}),
             0);
    QCOMPARE(QString::fromUtf8(test::readBytes(path(QStringLiteral("target.js")))), written);
    // Each search starts just past the previous match, so the told lines must appear in the report
    // in the listed order.
    qsizetype from = 0;
    for (const QString& line : told) {
        const qsizetype at = m_out.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n--- in ---\n") + m_out));
        from = at + line.size();
    }
    // No row's report may call any key in these scripts an unknown setting.
    QVERIFY2(!m_out.contains(u8("알려진 설정이 아님")), qPrintable(m_out));
}

// With English chosen, the report must contain no Hangul at all. It must also name the key set
// several times (Config.X is set once in the original and twice in the edited script) and count
// the differing non-setting lines.
void TestPlayersScripts::reportFollowsTheLanguage() {
    QVERIFY(useLanguage(*QCoreApplication::instance(), Language::English));
    QVERIFY(test::writeBytes(path(QStringLiteral("original.js")),
                             QByteArray("Config.HealHP = 50;\r\n// a\r\nConfig.X = 1;\r\n")));
    QVERIFY(test::writeBytes(path(QStringLiteral("edited.js")),
                             QByteArray("Config.HealHP = 65;\r\n// b\r\nConfig.X = 1;\r\n"
                                        "Config.X = 2;\r\n")));
    QVERIFY(test::writeBytes(path(QStringLiteral("target.js")),
                             QByteArray("Config.HealHP=50;\nConfig.X = 1;\n")));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), path(QStringLiteral("target.js")),
                  QStringLiteral("--dry-run")}),
             0);
    // The range covers the Hangul syllables block, so any Korean word left in the report fails the
    // test. The static object is compiled once.
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    QVERIFY2(!m_out.contains(hangul), qPrintable(m_out));
    QVERIFY2(m_out.contains(QStringLiteral("Config.X: the key is set several times")),
             qPrintable(m_out));
    QVERIFY2(m_out.contains(QStringLiteral("2 other lines that are no setting differ")),
             qPrintable(m_out));
}

// A CR LF file with some LF-only lines: the dry run's difference shows each line as a line.
void TestPlayersScripts::previewShowsOneLinePerLine() {
    // The original and edited scripts differ only in one value, and the target mixes CR LF and
    // LF-only lines around it.
    QVERIFY(test::writeBytes(path(QStringLiteral("original.js")), "Config.HealHP = 50;\r\n"));
    QVERIFY(test::writeBytes(path(QStringLiteral("edited.js")), "Config.HealHP = 65;\r\n"));
    const QByteArray target = "a = 1;\r\nb = 2;\nConfig.HealHP = 50;\nc = 3;\r\nd = 4;\r\n";
    QVERIFY(test::writeBytes(path(QStringLiteral("target.js")), target));
    QCOMPARE(run({QStringLiteral("apply"), path(QStringLiteral("original.js")),
                  path(QStringLiteral("edited.js")), path(QStringLiteral("target.js")),
                  QStringLiteral("--dry-run")}),
             0);
    // Splitting on line feeds leaves any carriage return at the end of a line. An exact match such
    // as " a = 1;" therefore only succeeds if the preview shows no stray CR and every line on its
    // own line.
    const QStringList lines = m_out.split(u'\n');
    // A unified-diff hunk covering all five target lines, with the one value line removed and
    // added and the other four shown as context.
    for (const char* line : {"@@ -1,5 +1,5 @@", " a = 1;", " b = 2;", "-Config.HealHP = 50;",
                             "+Config.HealHP = 65;", " c = 3;", " d = 4;"})
        QVERIFY2(lines.contains(QLatin1String(line)),
                 qPrintable(QLatin1String(line) + u'\n' + m_out));
    // A dry run only shows the change: the target's bytes must stay exactly as written.
    QCOMPARE(test::readBytes(path(QStringLiteral("target.js"))), target);
}

QTEST_GUILESS_MAIN(TestPlayersScripts)
#include "tst_playersscripts.moc"
