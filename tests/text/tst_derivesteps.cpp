#include "tests/support/fixtures.h"
#include "tests/text/knownlists.h"
#include "text/applysteps.h"
#include "text/derivesteps.h"
#include "text/textcodec.h"
#include "text/u8.h"

#include <QTest>

using namespace orv;

Q_DECLARE_METATYPE(orv::EditStep)
Q_DECLARE_METATYPE(orv::SkippedChange)

namespace {

QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(name)).text;
}

} // namespace

// The steps between an original script and an edited copy of it: known values, switches and
// list lines become steps; every other changed line is listed as not a known setting.
class TestDeriveSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void derive_data();
    void derive();
    void skippedChangesDescribeThemselves();
    void pushListLinesApplyToAnotherList_data();
    void pushListLinesApplyToAnotherList();
    void pushLineStepsNameTheirList();
};

void TestDeriveSteps::derive_data() {
    QTest::addColumn<QString>("fixture");
    // search, replacement, search, replacement, ...: how the edited copy differs.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QList<EditStep>>("steps");
    // How many changed lines hold no setting, and the changed settings that are no step.
    QTest::addColumn<int>("otherLines");
    QTest::addColumn<QList<SkippedChange>>("skipped");
    // True when applying the steps to the original gives the edited copy exactly.
    QTest::addColumn<bool>("roundTrip");

    const QString cubing = QStringLiteral("cubing-stock.js");
    const QString character = QStringLiteral("character-stock.js");
    const QString healHP = QStringLiteral("Config.HealHP = ");
    const QString semicolon = QStringLiteral(";");
    const QString marker = QStringLiteral("//newcubing");
    const QString token = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
    const QString pulRune = QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);");
    const QString useMerc = QStringLiteral(
        "\tConfig.UseMerc = %1; // Use merc. This is ignored and always false in d2classic.");

    QTest::newRow("nothing changed")
        << cubing << QStringList{} << QList<EditStep>{} << 0 << QList<SkippedChange>{} << true;
    QTest::newRow("value changed")
        << cubing << QStringList{"Config.HealHP = 50;", "Config.HealHP = 70;"}
        << QList{EditStep::valueStep(healHP, semicolon, "50", "70")} << 0 << QList<SkippedChange>{}
        << true;
    QTest::newRow("switch flipped")
        << cubing << QStringList{"Scripts.Mephisto = false;", "Scripts.Mephisto = true;"}
        << QList{EditStep::switchStep(u8("메피스토 사냥"), "Scripts.Mephisto = false;",
                                      "Scripts.Mephisto = true;", true)}
        << 0 << QList<SkippedChange>{} << true;
    QTest::newRow("commented gamble item enabled")
        << character
        << QStringList{"//Config.GambleItems.push(\"Circlet\");",
                       "Config.GambleItems.push(\"Circlet\");"}
        << QList{EditStep::switchStep(u8("써클렛"), "//Config.GambleItems.push(\"Circlet\");",
                                      "Config.GambleItems.push(\"Circlet\");", true)}
        << 0 << QList<SkippedChange>{} << true;
    // After the list's last live line, indented as it.
    const QString archon =
        QStringLiteral("\tConfig.Recipes.push([Recipe.Socket.Armor, \"archonplate\", Roll.Eth]);");
    QTest::newRow("list line added as the list editor adds it")
        << cubing << QStringList{archon, archon + "\r\n\t" + token}
        << QList{EditStep::listLineAdded(u8("큐빙"), marker, token)} << 0 << QList<SkippedChange>{}
        << true;
    // Typed by hand, indented and with a comment: added as its clean line.
    QTest::newRow("active item added with a comment")
        << cubing << QStringList{pulRune, pulRune + "\r\n\t" + token + " // token"}
        << QList{EditStep::listLineAdded(u8("큐빙"), marker, token)} << 0 << QList<SkippedChange>{}
        << false;
    QTest::newRow("list line removed") << cubing << QStringList{pulRune + "\r\n", ""}
                                       << QList{EditStep::listLineRemoved(u8("큐빙"), pulRune)} << 0
                                       << QList<SkippedChange>{} << true;
    // No window edits Config.UseMerc or Config.Cubing: any assignment is a step of its own.
    QTest::newRow("any other assignment")
        << cubing << QStringList{useMerc.arg("true"), useMerc.arg("false")}
        << QList{EditStep::assignmentStep("Config.UseMerc", "true", "false")} << 0
        << QList<SkippedChange>{} << true;
    QTest::newRow("cubing turned on")
        << cubing << QStringList{"Config.Cubing = false;", "Config.Cubing = true;"}
        << QList{EditStep::assignmentStep("Config.Cubing", "false", "true")} << 0
        << QList<SkippedChange>{} << true;
    QTest::newRow("not a setting") << cubing << QStringList{"// Town settings", "// Town"}
                                   << QList<EditStep>{} << 2 << QList<SkippedChange>{} << false;
    // Both of the switch's lines in the edited copy: its state is not clear, so no step.
    QTest::newRow("switch left in both states")
        << cubing
        << QStringList{"\tScripts.Baal = true;",
                       "\tScripts.Baal = true;\r\n\tScripts.Baal = false;"}
        << QList<EditStep>{} << 0
        << QList<SkippedChange>{{"Scripts.Baal", SkippedChange::Why::CountDiffers, 1, 2}} << false;
    QTest::newRow("several changes, in the edited script's order")
        << cubing
        << QStringList{"Config.HealHP = 50;",
                       "Config.HealHP = 70;",
                       "Scripts.Mephisto = false;",
                       "Scripts.Mephisto = true;",
                       pulRune + "\r\n",
                       "",
                       marker,
                       marker + "\r\n" + token,
                       useMerc.arg("true"),
                       useMerc.arg("false"),
                       "// Town settings",
                       "// Town"}
        << QList{EditStep::switchStep(u8("메피스토 사냥"), "Scripts.Mephisto = false;",
                                      "Scripts.Mephisto = true;", true),
                 EditStep::valueStep(healHP, semicolon, "50", "70"),
                 EditStep::assignmentStep("Config.UseMerc", "true", "false"),
                 EditStep::listLineAdded(u8("큐빙"), marker, token),
                 EditStep::listLineRemoved(u8("큐빙"), pulRune)}
        << 2 << QList<SkippedChange>{} << false;
}

void TestDeriveSteps::derive() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, edits);
    QFETCH(QList<EditStep>, steps);
    QFETCH(int, otherLines);
    QFETCH(QList<SkippedChange>, skipped);
    QFETCH(bool, roundTrip);

    const QString original = fixtureText(fixture);
    QString edited = original;
    for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
        QVERIFY2(edited.contains(edits.at(i)), qPrintable(edits.at(i)));
        edited.replace(edits.at(i), edits.at(i + 1));
    }

    const DerivedSteps derived = deriveSteps(original, edited, test::stockSettings());
    QCOMPARE(derived.steps, steps);
    QCOMPARE(derived.otherLines, otherLines);
    QCOMPARE(derived.skipped, skipped);
    if (roundTrip)
        QCOMPARE(applySteps(original, derived.steps, test::stockSettings()).text, edited);
}

void TestDeriveSteps::skippedChangesDescribeThemselves() {
    QCOMPARE((SkippedChange{"Config.AttackSkill[1]", SkippedChange::Why::CountDiffers, 3, 4})
                 .description(),
             u8("Config.AttackSkill[1]: 여러 번 정하는 키인데, 원래 스크립트는 3번, 바꾼 "
                "스크립트는 4번 정합니다"));
    QCOMPARE((SkippedChange{"Config.Foo", SkippedChange::Why::OnlyInEdited, 0, 1}).description(),
             u8("Config.Foo: 원래 스크립트에 없는 설정입니다 (새 줄은 적용하지 않습니다)"));
    QCOMPARE((DerivedSteps{{}, {}, 2}).otherLinesText(),
             u8("설정이 아닌 다른 줄 2개가 다릅니다 (주석, 빈 줄, 줄바꿈 등): 적용하지 않습니다"));
    QCOMPARE(DerivedSteps{}.otherLinesText(), QString());
}

// A list built by push lines that gained or lost a line, derived from two versions of a script
// and applied to another script whose list holds other lines.
void TestDeriveSteps::pushListLinesApplyToAnotherList_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QList<EditStep>>("steps");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("applied"); // the target after the steps
    QTest::addColumn<QStringList>("outcomes");
    // True when applying the steps to the original gives the edited script exactly.
    QTest::addColumn<bool>("roundTrip");

    const QString pickit = QStringLiteral("Config.PickitFiles");
    const auto push = [](const char* value) {
        return QStringLiteral("\tConfig.PickitFiles.push(\"%1\");\r\n").arg(QLatin1String(value));
    };
    const QString mine = QStringLiteral("\tConfig.PickitFiles.push(\"kolton.nip\"); // mine\r\n");
    const QString heal = QStringLiteral("\tConfig.HealHP = 50;\r\n");
    // Its own list, the last line with a comment, and code after it.
    const QString target = push("a.nip") + mine + heal;
    const QString applied = u8("적용");

    QTest::newRow("line gained: after the target's last line")
        << push("default.nip") + heal << push("default.nip") + push("gold.nip") + heal
        << QList{EditStep::pushLineAdded(pickit, "\"gold.nip\"")} << target
        << push("a.nip") + mine + push("gold.nip") + heal
        << QStringList{u8("적용 (이 스크립트에 \"default.nip\" 줄이 없어 목록 끝에 추가)")} << true;
    // The first line gone: a list that lost a line, not a known value that changed.
    QTest::newRow("line lost: the target's line goes, its comment with it")
        << push("kolton.nip") + push("default.nip") + heal << push("default.nip") + heal
        << QList{EditStep::pushLineRemoved(pickit, "\"kolton.nip\"")} << target
        << push("a.nip") + heal << QStringList{applied} << true;
    QTest::newRow("line commented out: lost")
        << push("kolton.nip") + push("default.nip")
        << "\t//Config.PickitFiles.push(\"kolton.nip\");\r\n" + push("default.nip")
        << QList{EditStep::pushLineRemoved(pickit, "\"kolton.nip\"")} << target
        << push("a.nip") + heal << QStringList{applied} << false;
    // A commented-out push is no line of the list: none to follow, none to remove.
    const QString commentedGold = QStringLiteral("\t//Config.PickitFiles.push(\"gold.nip\");\r\n");
    QTest::newRow("target whose list is only commented out")
        << push("default.nip") << push("default.nip") + push("gold.nip")
        << QList{EditStep::pushLineAdded(pickit, "\"gold.nip\"")} << commentedGold + heal
        << commentedGold + heal
        << QStringList{u8("건너뜀: 이 스크립트에는 그 목록을 채우는 push 줄이 없습니다")} << true;
    const QString commentedKolton =
        QStringLiteral("\t//Config.PickitFiles.push(\"kolton.nip\");\r\n");
    QTest::newRow("line to remove only commented out in the target")
        << push("kolton.nip") + push("default.nip") << push("default.nip")
        << QList{EditStep::pushLineRemoved(pickit, "\"kolton.nip\"")}
        << push("a.nip") + commentedKolton << push("a.nip") + commentedKolton
        << QStringList{u8("건너뜀: 이 스크립트에 그 줄이 없습니다")} << true;
    // As long as the list keeps its length, its first line's value is the known value the
    // character window edits.
    QTest::newRow("first line's value changed: the known value")
        << push("default.nip") + heal << push("gold.nip") + heal
        << QList{EditStep::valueStep("Config.PickitFiles.push(", ");", "\"default.nip\"",
                                     "\"gold.nip\"")}
        << target << push("gold.nip") + mine + heal
        << QStringList{u8("적용 (\"a.nip\" → \"gold.nip\")")} << true;
}

void TestDeriveSteps::pushListLinesApplyToAnotherList() {
    QFETCH(QString, original);
    QFETCH(QString, edited);
    QFETCH(QList<EditStep>, steps);
    QFETCH(QString, target);
    QFETCH(QString, applied);
    QFETCH(QStringList, outcomes);
    QFETCH(bool, roundTrip);

    KnownSettings known = test::stockSettings();
    known.addValue({QStringLiteral("Config.PickitFiles.push("), QStringLiteral(");")});
    const DerivedSteps derived = deriveSteps(original, edited, known);
    QCOMPARE(derived.steps, steps);
    QCOMPARE(derived.otherLines, 0);
    QCOMPARE(derived.skipped, QList<SkippedChange>{});
    if (roundTrip)
        QCOMPARE(applySteps(original, derived.steps, known).text, edited);

    const ApplyResult result = applySteps(target, derived.steps, known);
    QCOMPARE(result.text, applied);
    QStringList told;
    for (const StepOutcome& outcome : result.outcomes)
        told << outcome.text();
    QCOMPARE(told, outcomes);
}

void TestDeriveSteps::pushLineStepsNameTheirList() {
    const QString pickit = QStringLiteral("Config.PickitFiles");
    QCOMPARE(EditStep::pushLineAdded(pickit, "\"gold.nip\"").description(),
             u8("Config.PickitFiles 줄 추가: Config.PickitFiles.push(\"gold.nip\");"));
    QCOMPARE(EditStep::pushLineRemoved(pickit, "\"gold.nip\"").description(),
             u8("Config.PickitFiles 줄 제거: Config.PickitFiles.push(\"gold.nip\");"));
}

QTEST_GUILESS_MAIN(TestDeriveSteps)
#include "tst_derivesteps.moc"
