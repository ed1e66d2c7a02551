// The check of a player's mistakes: each kind of finding on the line it names, and nothing on
// what the bot reads as meant, in the stock layout and in the shapes players write.
#include "catalog/scriptcheck.h"
#include "catalog/settingscatalog.h"
#include "tests/support/fixtures.h"
#include "tests/support/playersspacing.h"
#include "text/textcodec.h"
#include "text/u8.h"

#include <QTest>

using namespace orv;

namespace {

// "LINE level key" for each finding, so a table can say what is expected in one string.
QStringList summary(const std::vector<ScriptFinding>& findings) {
    // Any level other than Error is printed as "warning", and the line is the number the finding
    // carries.
    QStringList lines;
    for (const ScriptFinding& finding : findings)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(finding.line)
                     .arg(finding.level == ScriptFinding::Level::Error ? QStringLiteral("error")
                                                                       : QStringLiteral("warning"),
                          finding.key);
    return lines;
}

// Decodes each fixture whatever its encoding, so the cp949 and UTF-8 scripts below reach the check
// as the same kind of text.
QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(name)).text;
}

} // namespace

class TestScriptCheck : public QObject {
    Q_OBJECT
private slots:
    void findsMistakes_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        const auto lines = [](std::initializer_list<const char*> each) {
            QStringList list;
            for (const char* line : each)
                list << u8(line);
            return list.join(QStringLiteral("\r\n"));
        };
        QTest::newRow("True is a name the script never defines")
            << lines({"function LoadConfig() {", "\tScripts.Baal = True;", "}"})
            << QStringList{QStringLiteral("2 error Scripts.Baal")};
        // The key is not in the catalog, yet the undefined FALSE is still an error.
        QTest::newRow("FALSE on an unknown key too")
            << lines({"Config.MyOwnThing = FALSE;"})
            << QStringList{QStringLiteral("1 error Config.MyOwnThing")};
        QTest::newRow("a quoted false is true to the bot")
            << lines({"Config.Gamble = \"false\";"})
            << QStringList{QStringLiteral("1 error Config.Gamble")};
        QTest::newRow("a text where a number belongs")
            << lines({"Config.HealHP = \"50\";"})
            << QStringList{QStringLiteral("1 error Config.HealHP")};
        QTest::newRow("a percent above 100")
            << lines({"", "Config.HealHP = 150;"})
            << QStringList{QStringLiteral("2 error Config.HealHP")};
        // The padding before the equals sign and the semicolon does not stop the value from being
        // read as -5.
        QTest::newRow("a percent below 0, padded")
            << lines({"Config.LifeChicken        = -5 ;"})
            << QStringList{QStringLiteral("1 error Config.LifeChicken")};
        QTest::newRow("a town percent no window shows")
            << lines({"Config.TownHP=101;"})
            << QStringList{QStringLiteral("1 error Config.TownHP")};
        // The indexed key is checked against the kind of value its setting takes.
        QTest::newRow("a number where a name belongs")
            << lines({"Config.BeltColumn[0] = 1;"})
            << QStringList{QStringLiteral("1 error Config.BeltColumn[0]")};
        QTest::newRow("a number where a list belongs")
            << lines({"Config.Traps = 271;"})
            << QStringList{QStringLiteral("1 error Config.Traps")};
        QTest::newRow("set twice in one body, both lines named")
            << lines({"function LoadConfig() {", "\tConfig.HealHP = 50;", "\t// later",
                      "\tConfig.HealHP = 70;", "}"})
            << QStringList{QStringLiteral("4 warning Config.HealHP")};
        // A key that differs from a catalog key by one change is a warning, and the finding names
        // the key as the player typed it.
        QTest::newRow("one edit away from a known key")
            << lines({"Config.HealHp = 50;"})
            << QStringList{QStringLiteral("1 warning Config.HealHp")};
        QTest::newRow("a letter left out")
            << lines({"Scripts.Mephsto = true;"})
            << QStringList{QStringLiteral("1 warning Scripts.Mephsto")};
        QTest::newRow("a letter too many")
            << lines({"Config.HealHPP = 50;"})
            << QStringList{QStringLiteral("1 warning Config.HealHPP")};
        QTest::newRow("two letters swapped")
            << lines({"Config.UesHP = 50;"})
            << QStringList{QStringLiteral("1 warning Config.UesHP")};
        // Push keys are matched against catalog lists the same way and are reported with
        // ".push()".
        QTest::newRow("a push to a list one edit away")
            << lines({"Config.PickitFile.push(\"kolton.nip\");"})
            << QStringList{QStringLiteral("1 warning Config.PickitFile.push()")};
        // Findings come sorted by line, whatever their level.
        QTest::newRow("findings in line order")
            << lines({"Config.HealHP = 150;", "Config.HealHp = 50;", "Scripts.Baal = True;"})
            << QStringList{QStringLiteral("1 error Config.HealHP"),
                           QStringLiteral("2 warning Config.HealHp"),
                           QStringLiteral("3 error Scripts.Baal")};

        // What the bot allows and players do: nothing.
        const QStringList none;
        // Values that are expressions rather than literals are not judged.
        QTest::newRow("expressions")
            << lines({"Config.Leader = NPC.Anya;", "Config.HealHP = me.hardcore ? 80 : 50;",
                      "Config.ClearAnyArea.AreaList = [sdk.areas.Pit];"})
            << none;
        // Lines that would be errors are ignored inside both comment forms.
        QTest::newRow("commented-out lines")
            << lines({"//Config.HealHP = 150;", "/* Scripts.Baal = True; */"}) << none;
        // True inside an object spread over several lines is not reported.
        QTest::newRow("a multi-line object")
            << lines({"Config.Thing = {", "\ta: 1,", "\tb: True", "};"}) << none;
        QTest::newRow("an unknown key that resembles nothing")
            << lines({"Config.MyOwnSetting = 3;"}) << none;
        // An indexed key with another index is not taken for a slip of a known key.
        QTest::newRow("another index is no slip")
            << lines({"Config.Curse[2] = 0;", "Config.AttackSkill[7] = 1;",
                      "Config.Inventory[4] = [0,0,0,0,0,0,0,0,0,0];"})
            << none;
        // A repeat is reported only when the value changes, and spacing alone is not a change.
        QTest::newRow("the same value twice")
            << lines({"Config.HealHP = 50;", "Config.HealHP=50;"}) << none;
        // Assignments under if or else are not counted as repeats of the first one.
        QTest::newRow("set again under a condition")
            << lines({"Config.HealHP = 50;", "if (me.hardcore) Config.HealHP = 80;",
                      "if (me.diff === 2) {", "\tConfig.HealHP = 90;", "}", "else",
                      "\tConfig.HealHP = 60;"})
            << none;
        QTest::newRow("set in the cases of a switch")
            << lines({"switch (me.classid) {", "case 1:", "\tConfig.Dodge = true;", "\tbreak;",
                      "case 2:", "\tConfig.Dodge = false;", "}"})
            << none;
        // Each function body is its own scope for repeats.
        QTest::newRow("set in two functions")
            << lines({"function A() {", "\tConfig.HealHP = 50;", "}", "function B() {",
                      "\tConfig.HealHP = 70;", "}"})
            << none;
        // Hex is read as a number, and 100 and 0 are inside the percent range.
        QTest::newRow("a hex number and a percent at its limits")
            << lines({"Config.ClearType = 0xF;", "Config.HealHP = 100;", "Config.UseMP = 0;"})
            << none;
        QTest::newRow("a golem by name or number, summons by max")
            << lines(
                   {"Config.Golem = \"Clay\";", "Config.Golem = 1;", "Config.Skeletons = \"max\";"})
            << QStringList{QStringLiteral("2 warning Config.Golem")};
    }
    void findsMistakes() {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        QCOMPARE(summary(checkSettings(script)), expected);
    }

    // The message names both lines of a key set twice, and what was meant of a slip.
    void messagesNameWhatToFix() {
        // A repeat of a key with two different values yields one finding, not one for each line.
        const std::vector<ScriptFinding> twice =
            checkSettings(QStringLiteral("Config.UseHP = 75;\r\nConfig.UseHP = 60;\r\n"));
        QCOMPARE(twice.size(), std::size_t(1));
        // The message names the earlier line, 1, and both values, 75 and 60.
        QVERIFY2(twice[0].message.contains(QStringLiteral("1")) &&
                     twice[0].message.contains(QStringLiteral("75")) &&
                     twice[0].message.contains(QStringLiteral("60")),
                 qPrintable(twice[0].message));
        QCOMPARE(twice[0].occurrence, 1);
        // For a slip, the message names the catalog key it resembles, spelled as the catalog
        // spells it.
        const std::vector<ScriptFinding> slip = checkSettings(QStringLiteral("Config.HealHp = 5;"));
        QCOMPARE(slip.size(), std::size_t(1));
        QVERIFY2(slip[0].message.contains(QStringLiteral("Config.HealHP")),
                 qPrintable(slip[0].message));
        // findingLine gives "file:line: ", then the Korean warning label, then the message.
        QCOMPARE(findingLine(QStringLiteral("a.js"), slip[0]),
                 QStringLiteral("a.js:1: ") + u8("경고: ") + slip[0].message);
    }

    // No false alarm: every sound script of the fixtures, as written and in the spacings
    // players use, gives nothing.
    void soundScriptsGiveNothing_data() {
        // The fixtures cover both encodings and several line-ending styles, all decoded by
        // fixtureText before the check.
        QTest::addColumn<QString>("script");
        const char* names[] = {"character-stock.js", "classes-stock.js",    "cubing-stock.js",
                               "runewords-stock.js", "sample-character.js", "mule-stock.js",
                               "sample-mule.js",     "korean-utf8.js",      "korean-cp949.js",
                               "basic-crlf.js",      "mixed-endings.js"};
        for (const char* name : names)
            QTest::newRow(name) << fixtureText(u8(name));
        // The respaced copies of the stock script must be as free of findings as the original.
        const QString stock = fixtureText(QStringLiteral("character-stock.js"));
        QTest::newRow("stock, padded") << test::respaced(stock, test::PlayersSpacing::Padded);
        QTest::newRow("stock, no spaces") << test::respaced(stock, test::PlayersSpacing::NoSpaces);
        QTest::newRow("stock, no semicolons")
            << test::respaced(stock, test::PlayersSpacing::NoSemicolon);
    }
    void soundScriptsGiveNothing() {
        QFETCH(QString, script);
        // A fixture that decoded to no text would pass vacuously, so empty text fails here first.
        QVERIFY(!script.isEmpty());
        const QStringList found = summary(checkSettings(script));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // The long script in players' shapes sets one key twice on purpose, one line under the
    // other: that is all it holds that the bot would not read as meant.
    void playersLongScriptHasOnlyItsRepeat() {
        const std::vector<ScriptFinding> found =
            checkSettings(fixtureText(QStringLiteral("player-long.js")));
        QCOMPARE(summary(found), QStringList{QStringLiteral("89 warning Config.PublicMode")});
        QVERIFY2(found[0].message.contains(QStringLiteral("88")), qPrintable(found[0].message));
    }

    // Every key a window's table names is in the catalog once, with its label.
    void catalogKnowsEveryWindowsSetting() {
        // All lookups go through one shared catalog instance.
        const SettingsCatalog& catalog = SettingsCatalog::instance();
        // The keys span several topics, an indexed key, a nested key and list settings.
        for (const char* key : {"Scripts.Baal", "Config.ClearAnyArea.AreaList", "Config.HealHP",
                                "Config.Inventory[3]", "Config.PickitFiles", "Config.Golem",
                                "Config.BossTraps", "Config.Cubing", "Config.MakeRunewords"}) {
            // find returns null for an unknown key, which fails with the key as the message.
            const CatalogSetting* setting = catalog.find(u8(key));
            QVERIFY2(setting, key);
            QVERIFY2(!setting->label().isEmpty(), key);
        }
        // setting gives the text used to write a key: its prefix up to the value, the whole line
        // for a true flag, and the closing text of a list.
        QCOMPARE(catalog.setting("Config.HealHP").prefix, QStringLiteral("Config.HealHP = "));
        QCOMPARE(catalog.setting("Scripts.Baal").trueLine, QStringLiteral("Scripts.Baal = true;"));
        QCOMPARE(catalog.setting("Config.Traps").terminator, QStringLiteral("];"));
        // findList finds list settings, such as the one the Recipes pushes go to.
        QVERIFY(catalog.findList(QStringLiteral("Config.Recipes")));
        QVERIFY(!catalog.find(QStringLiteral("Config.NoSuchThing")));
    }
};

// The test runs under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestScriptCheck)
#include "tst_scriptcheck.moc"
