/*
 * Tests for replaying recorded edit steps on other scripts through applySteps, applyStep and
 * switchState. Each test takes a script, either a decoded fixture or a short text written inline,
 * and runs steps against the known settings from stockSettings(). It then checks each step's
 * status and reason, the resulting text, and the outcome's told text. In applyOneStep the expected
 * text is the fixture with one substring replaced, so a row names only the line it touches. Every
 * row of that test is also run a second time to show that a replay changes nothing more.
 */
#include "tests/support/fixtures.h"
#include "tests/text/knownlists.h"
#include "text/applysteps.h"
#include "text/textcodec.h"
#include "text/u8.h"

#include <QTest>

using namespace orv;

// QTest data columns and QFETCH need these types registered as metatypes; without these lines
// addColumn<EditStep> and the Status and Reason columns would not compile.
Q_DECLARE_METATYPE(orv::EditStep)
Q_DECLARE_METATYPE(orv::StepOutcome::Status)
Q_DECLARE_METATYPE(orv::StepOutcome::Reason)

namespace {

using Status = StepOutcome::Status;
using Reason = StepOutcome::Reason;

// Decodes the fixture's bytes with the same decodeTextFile the program uses for a file, so the
// steps run on the decoded text rather than raw bytes; only the text is kept.
QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(name)).text;
}

} // namespace

// Applying recorded steps to other scripts of the stock layout: each kind applied, already so,
// and skipped for each reason, by the windows' rules.
class TestApplySteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot fills the rows that the slot of the same name reads with QFETCH; QTest pairs
    // them by name and runs the test once per row.
    void applyOneStep_data();
    void applyOneStep();
    void stepsApplyInOrderOnEachOthersText();
    void assignmentSetTwice();
    void listLineRemovedInEveryIndentation();
    void ownValueToldWhereItDiffered_data();
    void ownValueToldWhereItDiffered();
    void switchStateReadsCommentedLines_data();
    void switchStateReadsCommentedLines();
};

// Rows name a fixture, one step, the expected status and reason, and a search and replacement. An
// empty search means the text must come back unchanged, which is what every Skipped and AlreadySo
// row expects.
void TestApplySteps::applyOneStep_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<EditStep>("step");
    QTest::addColumn<Status>("status");
    QTest::addColumn<Reason>("reason");
    // The expected text is the fixture with every search replaced (nothing when empty).
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");

    const QString character = QStringLiteral("character-stock.js");
    const QString cubing = QStringLiteral("cubing-stock.js");
    const QString runewords = QStringLiteral("runewords-stock.js");
    const QString mule = QStringLiteral("mule-stock.js");
    const QString korean = QStringLiteral("korean-cp949.js");
    // Switch steps carry their own false and true lines. Config.ClearType is no switch of
    // stockSettings() yet it still applies, so the fixed label does not take part in these rows.
    auto sw = [](const char* falseLine, const char* trueLine, bool on) {
        return EditStep::switchStep(u8("스위치"), u8(falseLine), u8(trueLine), on);
    };
    // The key includes its " = " or ": ", and the terminator is what ends the value, for example
    // ";" or the mule's ",".
    auto value = [](const char* key, const char* terminator, const char* from, const char* to) {
        return EditStep::valueStep(u8(key), u8(terminator), u8(from), u8(to));
    };
    // The marker picks the list from stockSettings(), not the label: the row with the unknown
    // marker //newthing comes back ListUnknown.
    auto added = [](const char* marker, const char* line) {
        return EditStep::listLineAdded(u8("목록"), u8(marker), u8(line));
    };
    auto removed = [](const char* line) { return EditStep::listLineRemoved(u8("목록"), u8(line)); };
    // Empty search and replacement, used by rows whose text stays as it was.
    const QString none;

    // Switches: set to the step's state, whatever the target's state was.
    QTest::newRow("switch turned on")
        << character << sw("Config.ClearType = 0xF;", "Config.ClearType = 0;", true)
        << Status::Applied << Reason::None << "Config.ClearType = 0xF;"
        << "Config.ClearType = 0;";
    // Turning off writes the false line over the true one.
    QTest::newRow("switch turned off")
        << character << sw("Scripts.Baal = false;", "Scripts.Baal = true;", false)
        << Status::Applied << Reason::None << "Scripts.Baal = true;"
        << "Scripts.Baal = false;";
    // The target already holds the true line, so nothing is written and the search stays empty.
    QTest::newRow("switch already on")
        << character << sw("Scripts.Baal = false;", "Scripts.Baal = true;", true)
        << Status::AlreadySo << Reason::None << none << none;
    // Switch lines may be whole assignments of a list value; they are matched as lines like any
    // other switch.
    QTest::newRow("area list switched off")
        << character
        << sw("Config.ClearAnyArea.AreaList = [];", "Config.ClearAnyArea.AreaList = [74];", false)
        << Status::Applied << Reason::None << "Config.ClearAnyArea.AreaList = [74];"
        << "Config.ClearAnyArea.AreaList = [];";
    // Turning a commented-out line on drops its leading //.
    QTest::newRow("commented gamble item turned on")
        << character
        << sw("//Config.GambleItems.push(\"Circlet\");", "Config.GambleItems.push(\"Circlet\");",
              true)
        << Status::Applied << Reason::None << "//Config.GambleItems.push(\"Circlet\");"
        << "Config.GambleItems.push(\"Circlet\");";
    // The true line stands inside its commented-out copy: that is off, not a line to comment
    // out again.
    QTest::newRow("commented gamble item already off")
        << character
        << sw("//Config.GambleItems.push(\"Circlet\");", "Config.GambleItems.push(\"Circlet\");",
              false)
        << Status::AlreadySo << Reason::None << none << none;
    // Turning off keeps the line's tab indent and puts // after it: "\tConfig..." becomes
    // "\t//Config...".
    QTest::newRow("active gamble item turned off")
        << character
        << sw("//Config.GambleItems.push(\"Ring\");", "Config.GambleItems.push(\"Ring\");", false)
        << Status::Applied << Reason::None << "\tConfig.GambleItems.push(\"Ring\");"
        << "\t//Config.GambleItems.push(\"Ring\");";
    // The mule fixture holds neither switch line, so the step is skipped.
    QTest::newRow("switch lines not in the script")
        << mule << sw("Config.Dodge = false;", "Config.Dodge = true;", true) << Status::Skipped
        << Reason::SwitchLinesMissing << none << none;

    // Values: the target's own value is cut and replaced, whatever the step's old value was.
    QTest::newRow("value written over the script's own")
        << character << value("Config.HealHP = ", ";", "40", "65") << Status::Applied
        << Reason::None << "Config.HealHP = 50;"
        << "Config.HealHP = 65;";
    // The search starts at the tab, so it matches only a line whose indent runs straight into the
    // key, never one with // before the key.
    QTest::newRow("value: the commented copy keeps its value")
        << korean << value("Config.HealHP = ", ";", "40", "65") << Status::Applied << Reason::None
        << "\tConfig.HealHP = 50;"
        << "\tConfig.HealHP = 65;";
    // The quotes belong to the value; the comma is the terminator and stays after the new value.
    QTest::newRow("mule value with its comma")
        << mule << value("muleProfile: ", ",", "\"Keeper-A\"", "\"Keeper-B\"") << Status::Applied
        << Reason::None << "muleProfile: \"Keeper-A\","
        << "muleProfile: \"Keeper-B\",";
    // The target already holds 50, the step's new value, so it is AlreadySo even though the step's
    // old value was 40.
    QTest::newRow("value already so") << character << value("Config.HealHP = ", ";", "40", "50")
                                      << Status::AlreadySo << Reason::None << none << none;
    QTest::newRow("key not in the script") << mule << value("Config.HealHP = ", ";", "50", "65")
                                           << Status::Skipped << Reason::KeyMissing << none << none;
    // An empty new value is refused rather than written.
    QTest::newRow("empty new value") << character << value("Config.HealHP = ", ";", "50", "")
                                     << Status::Skipped << Reason::ValueEmpty << none << none;
    // A new value holding ";" would end the setting early and start another statement, so it is
    // refused as ValueInvalid.
    QTest::newRow("new value holding its terminator")
        << character << value("Config.HealHP = ", ";", "50", "60; Config.HealMP = 1")
        << Status::Skipped << Reason::ValueInvalid << none << none;

    // Added list lines: below the marker, with the list editor's refusals.
    // Where the list editor puts it: after the list's last live line, indented as it.
    const QString archon =
        QStringLiteral("\tConfig.Recipes.push([Recipe.Socket.Armor, \"archonplate\", Roll.Eth]);");
    // The step's line has no indent; the added line takes the tab indent and CRLF ending of the
    // list's last live line.
    QTest::newRow("list line added after the list's last live line")
        << cubing << added("//newcubing", "Config.Recipes.push([Recipe.Token]);") << Status::Applied
        << Reason::None << archon << archon + "\r\n\tConfig.Recipes.push([Recipe.Token]);";
    // The search ends in the blank line, so the new line has to land between Monarch and the blank
    // line, not below it.
    const QString monarch = QStringLiteral(
        "\tConfig.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);\r\n\r\n");
    QTest::newRow("runeword line added after the list's last live line")
        << runewords
        << added("//newruneword", "Config.Runewords.push([Runeword.Spirit, \"Crystal Sword\"]);")
        << Status::Applied << Reason::None << monarch
        << QStringLiteral(
               "\tConfig.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);\r\n"
               "\tConfig.Runewords.push([Runeword.Spirit, \"Crystal Sword\"]);\r\n\r\n");
    // The exact line is already in the list, so nothing is added.
    QTest::newRow("list line already there")
        << runewords
        << added("//newruneword",
                 "Config.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);")
        << Status::Skipped << Reason::ListLineAlreadyThere << none << none;
    // The fixture's live line with a comment after it counts as the same item as this plain copy.
    QTest::newRow("clean copy of an active item with a comment")
        << cubing
        << added("//newcubing", "Config.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]);")
        << Status::Skipped << Reason::ListLineAlreadyThere << none << none;
    // A line without its closing ");" is refused as incomplete.
    QTest::newRow("incomplete list line")
        << cubing << added("//newcubing", "Config.Recipes.push([Recipe.Token]") << Status::Skipped
        << Reason::ListLineIncomplete << none << none;
    // The mule fixture has no //newcubing marker.
    QTest::newRow("list marker missing")
        << mule << added("//newcubing", "Config.Recipes.push([Recipe.Token]);") << Status::Skipped
        << Reason::ListMarkerMissing << none << none;
    // No list of stockSettings() has the marker //newthing.
    QTest::newRow("list no window knows")
        << cubing << added("//newthing", "Config.Recipes.push([Recipe.Token]);") << Status::Skipped
        << Reason::ListUnknown << none << none;

    // Removed list lines: every whole line equal to it.
    QTest::newRow("list line removed")
        << cubing << removed("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);")
        << Status::Applied << Reason::None
        << "\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);\r\n"
        << "";
    // Assignment steps work for a key that stockSettings() does not list; the fixture holds
    // "\tConfig.Cubing = false;".
    QTest::newRow("any assignment")
        << cubing << EditStep::assignmentStep("Config.Cubing", "false", "true") << Status::Applied
        << Reason::None << "\tConfig.Cubing = false;"
        << "\tConfig.Cubing = true;";
    // The fixture holds false, which is this step's new value, so nothing is written.
    QTest::newRow("assignment already so")
        << cubing << EditStep::assignmentStep("Config.Cubing", "true", "false") << Status::AlreadySo
        << Reason::None << none << none;
    QTest::newRow("assignment whose key is not there")
        << mule << EditStep::assignmentStep("Config.Cubing", "false", "true") << Status::Skipped
        << Reason::KeyMissing << none << none;
    // No line of the cubing fixture equals this one, so nothing is removed.
    QTest::newRow("list line to remove not there")
        << cubing << removed("Config.Recipes.push([Recipe.Rune, \"JahRune\"]);") << Status::Skipped
        << Reason::ListLineMissing << none << none;
    // The same item, indented otherwise in this script: removed all the same.
    QTest::newRow("list line indented otherwise removed")
        << cubing << removed("Config.Recipes.push([Recipe.Rune, \"PulRune\"]);") << Status::Applied
        << Reason::None << QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);\r\n")
        << QString();

    // Push lists: a line after the list's last live push, indented as it; a line of its own
    // removed. The fixture has one live line and a commented-out one.
    const QString pickit = QStringLiteral("Config.PickitFiles");
    // The line with its CRLF, so that a removal row expects the whole line gone, ending included.
    const QString liveLine = QStringLiteral("\tConfig.PickitFiles.push(\"default.nip\");\r\n");
    // Only the pushed value is given; the line is built as Config.PickitFiles.push(value); and
    // placed after the live line, indented with its tab.
    QTest::newRow("push line after the list's last line")
        << character << EditStep::pushLineAdded(pickit, "\"kolton.nip\"") << Status::Applied
        << Reason::None << liveLine << liveLine + "\tConfig.PickitFiles.push(\"kolton.nip\");\r\n";
    // default.nip is already pushed by the live line.
    QTest::newRow("push line already in the list")
        << character << EditStep::pushLineAdded(pickit, "\"default.nip\"") << Status::Skipped
        << Reason::ListLineAlreadyThere << none << none;
    // This value would close the push and start a second statement, so it is refused as
    // ValueInvalid.
    QTest::newRow("push line that would not read back as one")
        << character << EditStep::pushLineAdded(pickit, "\"a\"); Config.HealHP = (1")
        << Status::Skipped << Reason::ValueInvalid << none << none;
    // The mule fixture pushes nothing to Config.PickitFiles.
    QTest::newRow("push list the script does not fill")
        << mule << EditStep::pushLineAdded(pickit, "\"kolton.nip\"") << Status::Skipped
        << Reason::PushListMissing << none << none;
    // Removing deletes the live push line together with its CRLF.
    QTest::newRow("push line removed")
        << character << EditStep::pushLineRemoved(pickit, "\"default.nip\"") << Status::Applied
        << Reason::None << liveLine << "";
    // leveling.nip appears only on the commented-out line, which does not count as part of the
    // list.
    QTest::newRow("commented-out push line is no line of the list")
        << character << EditStep::pushLineRemoved(pickit, "\"leveling.nip\"") << Status::Skipped
        << Reason::ListLineMissing << none << none;
}

// Builds the expected text by replacing every occurrence of search, applies the single step, and
// checks the outcome and text. It then applies the step again to the result.
void TestApplySteps::applyOneStep() {
    QFETCH(QString, fixture);
    QFETCH(EditStep, step);
    QFETCH(Status, status);
    QFETCH(Reason, reason);
    QFETCH(QString, search);
    QFETCH(QString, replacement);

    const QString text = fixtureText(fixture);
    QVERIFY(!text.isEmpty());
    QString expected = text;
    if (!search.isEmpty()) {
        // Guards the row itself: had the search not been found, an unchanged text would pass as
        // the expected change.
        QVERIFY2(text.contains(search), "the fixture does not hold the line the row changes");
        expected.replace(search, replacement);
    }

    const ApplyResult result = applySteps(text, {step}, test::stockSettings());
    QCOMPARE(result.outcomes.size(), 1);
    QCOMPARE(result.outcomes.first().status, status);
    QCOMPARE(result.outcomes.first().reason, reason);
    QCOMPARE(result.text, expected);
    // changed() must agree with the status: only an Applied step alters the text in these rows.
    QCOMPARE(result.changed(), status == Status::Applied);

    // A second time changes nothing.
    const ApplyResult again = applySteps(result.text, {step}, test::stockSettings());
    // The second run may report Skipped or AlreadySo. For example, a line added once is then
    // ListLineAlreadyThere, but never Applied.
    QCOMPARE(again.text, result.text);
    QVERIFY(again.outcomes.first().status != Status::Applied);
}

// Each step runs on the text the previous step left. Step 1 adds the Token line, and step 2 then
// finds it. Step 3 turns 50 into 70, step 4 finds 70 and writes 80, and step 5 removes the Token
// line again. The net change is only HealHP 50 to 80.
void TestApplySteps::stepsApplyInOrderOnEachOthersText() {
    const QString text = fixtureText(QStringLiteral("cubing-stock.js"));
    const QString line = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
    const QList<EditStep> steps{
        EditStep::listLineAdded(u8("큐빙"), QStringLiteral("//newcubing"), line),
        // The line the first step added is now in the list.
        EditStep::listLineAdded(u8("큐빙"), QStringLiteral("//newcubing"), line),
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("50"), QStringLiteral("70")),
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("70"), QStringLiteral("80")),
        EditStep::listLineRemoved(u8("큐빙"), line),
    };
    const ApplyResult result = applySteps(text, steps, test::stockSettings());
    const QList<StepOutcome> expected{{Status::Applied, Reason::None},
                                      {Status::Skipped, Reason::ListLineAlreadyThere},
                                      {Status::Applied, Reason::None},
                                      {Status::Applied, Reason::None},
                                      {Status::Applied, Reason::None}};
    QCOMPARE(result.outcomes, expected);
    // Four of the five steps applied; only the repeated add was skipped.
    QCOMPARE(result.count(Status::Applied), 4);
    QCOMPARE(result.text, QString(text).replace(QStringLiteral("Config.HealHP = 50;"),
                                                QStringLiteral("Config.HealHP = 80;")));
    // The told text of that skip is the message for ListLineAlreadyThere.
    QCOMPARE(result.outcomes.at(1).text(), u8("건너뜀: 이미 목록에 있는 줄입니다"));
}

// applyStep edits the text in place and returns the outcome. A key set twice to the same value has
// both lines rewritten and the "// x" line between them left alone. Two different values are
// refused with the text untouched.
void TestApplySteps::assignmentSetTwice() {
    const EditStep step = EditStep::assignmentStep("Config.ClearType", "0xF", "0");
    // Alike: both are written, so the bot still reads one value.
    QString alike =
        QStringLiteral("Config.ClearType = 0xF;\r\n// x\r\nConfig.ClearType = 0xF;\r\n");
    QCOMPARE(applyStep(alike, step, test::stockSettings()).status, Status::Applied);
    QCOMPARE(alike, QStringLiteral("Config.ClearType = 0;\r\n// x\r\nConfig.ClearType = 0;\r\n"));
    // Different: which one the user meant is not clear.
    QString differing = QStringLiteral("Config.ClearType = 0xF;\r\nConfig.ClearType = 7;\r\n");
    const QString before = differing;
    const StepOutcome outcome = applyStep(differing, step, test::stockSettings());
    QCOMPARE(outcome.status, Status::Skipped);
    QCOMPARE(outcome.reason, Reason::KeySetTwiceDiffering);
    QCOMPARE(differing, before);
}

// The second copy has two leading spaces and a trailing space, yet both copies and their CRLF
// endings go. The Gem line and the marker stay, and a second removal is ListLineMissing.
void TestApplySteps::listLineRemovedInEveryIndentation() {
    // A hand-edited list holds the item as written and again indented with spaces: both go in
    // one removal, so a second removal has nothing left to take.
    const QString line = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
    QString text = QStringLiteral("//newcubing\r\n") + line + QStringLiteral("\r\n  ") + line +
                   QStringLiteral(" \r\n\tConfig.Recipes.push([Recipe.Gem]);\r\n");
    const EditStep step = EditStep::listLineRemoved(u8("큐빙"), line);
    QCOMPARE(applyStep(text, step, test::stockSettings()).status, Status::Applied);
    QCOMPARE(text, QStringLiteral("//newcubing\r\n\tConfig.Recipes.push([Recipe.Gem]);\r\n"));
    const StepOutcome again = applyStep(text, step, test::stockSettings());
    QCOMPARE(again.status, Status::Skipped);
    QCOMPARE(again.reason, Reason::ListLineMissing);
}

// When the target's own value differed from the step's old value, the outcome's text names it as
// "(own → new)" and ownOldValue holds it. Otherwise ownOldValue is empty.
void TestApplySteps::ownValueToldWhereItDiffered_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<EditStep>("step");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("ownOldValue");

    const EditStep heal =
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("50"), QStringLiteral("65"));
    const EditStep clear = EditStep::assignmentStep("Config.ClearType", "0xF", "0");
    // The step goes 50 to 65 but the script holds 70, so it is told as 70 → 65 and ownOldValue is
    // "70".
    QTest::newRow("value over a value set otherwise") << "Config.HealHP = 70;\r\n"
                                                      << heal << u8("적용 (70 → 65)") << "70";
    QTest::newRow("value over the step's old value") << "Config.HealHP = 50;\r\n"
                                                     << heal << u8("적용") << "";
    // The commented-out copy holds the step's old value; the bot reads the live line.
    QTest::newRow("value: the live line differs, not the comment")
        << "//Config.HealHP = 50;\r\nConfig.HealHP = 70;\r\n"
        << heal << u8("적용 (70 → 65)") << "70";
    // The script already holds 65, so nothing is written and no own value is told.
    QTest::newRow("value already the new one") << "Config.HealHP = 65;\r\n"
                                               << heal << u8("이미 같음") << "";
    QTest::newRow("value whose key is missing")
        << "Config.HealMP = 70;\r\n"
        << heal << u8("건너뜀: 이 스크립트에 그 키가 없습니다") << "";
    QTest::newRow("assignment over a value set otherwise")
        << "Config.ClearType = 0x7;\r\n"
        << clear << u8("적용 (0x7 → 0)") << "0x7";
    // Two lines both holding 7 are told once, as a single own value, and both are written.
    QTest::newRow("assignment set twice alike, both otherwise")
        << "Config.ClearType = 7;\r\nConfig.ClearType = 7;\r\n"
        << clear << u8("적용 (7 → 0)") << "7";
    QTest::newRow("assignment over the step's old value") << "Config.ClearType = 0xF;\r\n"
                                                          << clear << u8("적용") << "";
}

// When an own value is told, writtenValue must be the step's new value, and the text must be the
// input with every "own;" turned into "new;". In the commented-copy row "70;" matches only the
// live line, so "//Config.HealHP = 50;" stays as it was.
void TestApplySteps::ownValueToldWhereItDiffered() {
    QFETCH(QString, text);
    QFETCH(EditStep, step);
    QFETCH(QString, outcome);
    QFETCH(QString, ownOldValue);
    const ApplyResult result = applySteps(text, {step}, test::stockSettings());
    QCOMPARE(result.outcomes.size(), 1);
    QCOMPARE(result.outcomes.first().text(), outcome);
    QCOMPARE(result.outcomes.first().ownOldValue, ownOldValue);
    // What is told is what was written over.
    if (!ownOldValue.isEmpty()) {
        QCOMPARE(result.outcomes.first().writtenValue, step.newValue);
        QCOMPARE(result.text, QString(text).replace(ownOldValue + u';', step.newValue + u';'));
    }
}

void TestApplySteps::switchStateReadsCommentedLines_data() {
    QTest::addColumn<QString>("text");
    // An int stands in for std::optional<bool> so that the row can hold "undecided" as -1.
    QTest::addColumn<int>("state"); // -1 undecided, 0 off, 1 on

    QTest::newRow("true line only") << "a\r\nX;\r\nb" << 1;
    // "//X;" contains "X;", yet a true line standing inside its commented copy reads as off, not
    // on.
    QTest::newRow("commented copy only") << "a\r\n//X;\r\nb" << 0;
    // Both forms present, or neither, leave the state undecided.
    QTest::newRow("both") << "X;\r\n//X;" << -1;
    QTest::newRow("neither") << "a\r\nb" << -1;
}

// Maps the optional result onto the int column: no value is -1, false is 0 and true is 1.
void TestApplySteps::switchStateReadsCommentedLines() {
    QFETCH(QString, text);
    QFETCH(int, state);
    const std::optional<bool> read =
        switchState(text, QStringLiteral("//X;"), QStringLiteral("X;"));
    QCOMPARE(read.has_value() ? int(*read) : -1, state);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; the text layer here needs no
// widgets.
QTEST_GUILESS_MAIN(TestApplySteps)
#include "tst_applysteps.moc"
