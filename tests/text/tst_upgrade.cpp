/*
 * Tests upgradeScript, which carries a character's settings from an old stock script into a new
 * one and returns the new text with one item per decision. Each test passes old stock, new stock
 * and the character's script ("mine") with knownSettings(). It then checks the result's text, the
 * order of item kinds, the per-kind counts or the counts of unchanged and other lines. Inputs are
 * either short inline scripts, with their LF line ends turned into CRLF, or fixture files decoded
 * through decodeTextFile. The tests also check that an upgrade gives the same text when run again,
 * reproduces the new stock when mine equals the old stock, and returns a randomly edited character
 * unchanged when both stocks are the same.
 */
#include "catalog/settingscatalog.h"
#include "tests/support/fixtures.h"
#include "text/assignmentreader.h"
#include "text/linediff.h"
#include "text/textcodec.h"
#include "text/upgrade.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orv;

using Kind = UpgradeItem::Kind;
// QTest data columns and QFETCH need the type registered as a metatype, so a list of kinds can be
// a column of rules_data.
Q_DECLARE_METATYPE(QList<orv::UpgradeItem::Kind>)

namespace {

// Turns every LF into CRLF so inline scripts end lines as the fixtures' expectations do; the text
// must hold bare LFs only, as an existing CRLF would gain a second CR.
QString crlf(QString text) {
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// Fixtures under "upgrade/" are raw bytes; only the decoded text is kept, so every script compared
// here is already a QString.
QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(QStringLiteral("upgrade/") + name)).text;
}

// Keeps the items' order, so a QCOMPARE against an expected list checks order as well as kinds.
QList<Kind> kindsOf(const UpgradeResult& result) {
    QList<Kind> kinds;
    for (const UpgradeItem& item : result.items)
        kinds.append(item.kind);
    return kinds;
}

// The character fixtures that each become one row of the re-upgrade test.
const QStringList kCharacters{
    QStringLiteral("sorceress-padded.js"),  QStringLiteral("paladin-nospaces.js"),
    QStringLiteral("necromancer-cp949.js"), QStringLiteral("barbarian-twice.js"),
    QStringLiteral("amazon-longlist.js"),   QStringLiteral("druid-reordered.js"),
    QStringLiteral("assassin-unchanged.js")};

// The lines of after that differ from before, trimmed (removed lines with "-", added "+").
QStringList changedLines(const QString& before, const QString& after) {
    QStringList lines;
    // Context 0 leaves only changed lines and the "---"/"+++" headers in the diff; trimming drops
    // indentation and the CR left after splitting on LF, so "+\tConfig.HealHP = 80;\r" is kept as
    // "+Config.HealHP = 80;".
    for (const QString& line : unifiedDiffText(lineDiff(before, after, 0)).split(u'\n')) {
        if ((line.startsWith(u'-') && !line.startsWith(QStringLiteral("---"))) ||
            (line.startsWith(u'+') && !line.startsWith(QStringLiteral("+++"))))
            lines.append(line.left(1) + line.mid(1).trimmed());
    }
    return lines;
}

} // namespace

// Carrying a character's settings from the old stock script into the new one.
class TestUpgrade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each slot once per row its _data slot adds, fetching the columns with QFETCH.
    void rules_data();
    void rules();
    void upgradingAgainChangesNothing_data();
    void upgradingAgainChangesNothing();
    void characterEqualToOldStockGivesNewStock_data();
    void characterEqualToOldStockGivesNewStock();
    void sameStockGivesCharacterBack_data();
    void sameStockGivesCharacterBack();
    void fixtureCharacterChangesOnlyItsSettings();
    void reportNamesTheThreeValues();
    void linesDifferingInFormAreCountedOnce_data();
    void linesDifferingInFormAreCountedOnce();
};

// Each row gives the two stocks, mine, the expected text and the expected item kinds; the leading
// digit in a row's name groups the rows by rule.
void TestUpgrade::rules_data() {
    QTest::addColumn<QString>("oldStock");
    QTest::addColumn<QString>("newStock");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<Kind>>("kinds");

    const QString old = QStringLiteral("function LoadConfig() {\n"
                                       "\t// Chicken\n"
                                       "\tConfig.HealHP = 50; // heal\n"
                                       "\tConfig.UseMP = 30;\n"
                                       "\tScripts.Baal = false;\n"
                                       "\tConfig.PickitFiles.push(\"a.nip\");\n"
                                       "\tConfig.PickitFiles.push(\"b.nip\");\n"
                                       "\tConfig.ClearType = 0xF;\n"
                                       "}\n");
    // Moved, re-defaulted, one setting gone, one new, comments changed.
    const QString next = QStringLiteral("function LoadConfig() {\n"
                                        "\tScripts.Baal = false;\n"
                                        "\t// Chicken settings\n"
                                        "\tConfig.HealHP = 60; // heal below this\n"
                                        "\tConfig.ManaChicken = 0;\n"
                                        "\tConfig.PickitFiles.push(\"a.nip\");\n"
                                        "\tConfig.PickitFiles.push(\"b.nip\");\n"
                                        "\tConfig.PickitFiles.push(\"c.nip\");\n"
                                        "\tConfig.ClearType = 0xF;\n"
                                        "}\n");
    // Q_ASSERT (debug builds only) keeps each edit to exactly one place, since QString::replace
    // would change every occurrence.
    const auto with = [](QString text, const QString& from, const QString& to) {
        Q_ASSERT(text.count(from) == 1);
        return text.replace(from, to);
    };

    QTest::newRow("mine is the old stock: the new stock")
        << old << next << old << next << QList<Kind>{};
    // Spacing that differs alone yields no items, and the result takes the new stock's layout.
    QTest::newRow("only spacing differs: the new stock")
        << old << next
        << with(with(old, "Config.HealHP = 50;", "Config.HealHP     =50 ;"), "\tConfig.UseMP",
                "   Config.UseMP")
        << next << QList<Kind>{};
    // Mine's value 0x7 is written into the new stock's line with the new stock's spacing, not
    // mine's "=0x7".
    QTest::newRow("1 value carried")
        << old << next << with(old, "Config.ClearType = 0xF;", "Config.ClearType=0x7;")
        << with(next, "Config.ClearType = 0xF;", "Config.ClearType = 0x7;") << QList{Kind::Carried};
    QTest::newRow("1 switch carried")
        << old << next << with(old, "Scripts.Baal = false;", "Scripts.Baal = true;")
        << with(next, "Scripts.Baal = false;", "Scripts.Baal = true;") << QList{Kind::Carried};
    // Mine's extra push follows a.nip, the push before it, so it lands between a.nip and b.nip of
    // the new stock.
    QTest::newRow("1 push added after the one before it")
        << old << next
        << with(old, "\"a.nip\");\n", "\"a.nip\");\n\tConfig.PickitFiles.push(\"mine.nip\");\n")
        << with(next, "\"a.nip\");\n", "\"a.nip\");\n\tConfig.PickitFiles.push(\"mine.nip\");\n")
        << QList{Kind::Carried};
    QTest::newRow("1 push removed where the new stock has it")
        << old << next << with(old, "\tConfig.PickitFiles.push(\"a.nip\");\n", "")
        << with(next, "\tConfig.PickitFiles.push(\"a.nip\");\n", "") << QList{Kind::Carried};
    // Old 50, new 60, mine 70: mine's 70 is kept and reported as BothChanged.
    QTest::newRow("2 both changed: mine wins")
        << old << next << with(old, "Config.HealHP = 50;", "Config.HealHP = 70;")
        << with(next, "Config.HealHP = 60;", "Config.HealHP = 70;") << QList{Kind::BothChanged};
    // Mine already holds the new default 60, so the result is the new stock with no item.
    QTest::newRow("2 mine took the new default: nothing to do")
        << old << next << with(old, "Config.HealHP = 50;", "Config.HealHP = 60;") << next
        << QList<Kind>{};
    // UseMP is gone from the new stock: mine's 35 is not written but reported, and the text equals
    // the new stock.
    QTest::newRow("3 not in the new stock")
        << old << next << with(old, "Config.UseMP = 30;", "Config.UseMP = 35;") << next
        << QList{Kind::NotInNewStock};
    // The own line keeps its trailing comment but takes the tab indentation of the new stock in
    // place of its three spaces.
    QTest::newRow("4 own line after the nearest setting the new stock has, its indentation")
        << old << next
        << with(old, "\tConfig.ClearType = 0xF;\n",
                "\tConfig.ClearType = 0xF;\n   Config.MyDelay = 300; // mine\n")
        << with(next, "\tConfig.ClearType = 0xF;\n",
                "\tConfig.ClearType = 0xF;\n\tConfig.MyDelay = 300; // mine\n")
        << QList{Kind::Added};
    // MyDelay followed UseMP, which the new stock drops, so it goes after HealHP, the line before
    // UseMP in the old stock.
    QTest::newRow("4 own line whose neighbour is gone goes after the one before")
        << old << next
        << with(old, "\tConfig.UseMP = 30;\n", "\tConfig.UseMP = 30;\n\tConfig.MyDelay = 300;\n")
        << with(next, "\tConfig.HealHP = 60; // heal below this\n",
                "\tConfig.HealHP = 60; // heal below this\n\tConfig.MyDelay = 300;\n")
        << QList{Kind::Added};
    // MyB spans two lines yet is one item, giving two Added items for the two own settings.
    QTest::newRow("4 own lines in a row keep their order")
        << old << next
        << with(old, "\tScripts.Baal = false;\n",
                "\tScripts.Baal = false;\n\tConfig.MyA = 1;\n\tConfig.MyB = [1,\n\t\t2];\n")
        << with(next, "\tScripts.Baal = false;\n",
                "\tScripts.Baal = false;\n\tConfig.MyA = 1;\n\tConfig.MyB = [1,\n\t\t2];\n")
        << QList{Kind::Added, Kind::Added};
    // ManaChicken is absent from the old stock but present in the new one, so mine's 5 is written
    // into the new stock's line and counted as Carried.
    QTest::newRow("4 own setting the new stock now has: written in place")
        << old << next
        << with(old, "\tConfig.UseMP = 30;\n", "\tConfig.UseMP = 30;\n\tConfig.ManaChicken=5;\n")
        << with(next, "Config.ManaChicken = 0;", "Config.ManaChicken = 5;") << QList{Kind::Carried};
    // Mine sets HealHP twice where the stocks set it once: the new stock's line is left as it is,
    // reported as Undecided.
    QTest::newRow("5 key set twice where the stock sets it once: left")
        << old << next
        << with(old, "\tConfig.HealHP = 50; // heal\n",
                "\tConfig.HealHP = 50; // heal\n\tif (me.diff) {\n\t\tConfig.HealHP = 70;\n\t}\n")
        << next << QList{Kind::Undecided};
    QTest::newRow("5 reordered list: left in the new stock's order")
        << old << next
        << with(old,
                "\tConfig.PickitFiles.push(\"a.nip\");\n\tConfig.PickitFiles.push(\"b.nip\");\n",
                "\tConfig.PickitFiles.push(\"b.nip\");\n\tConfig.PickitFiles.push(\"a.nip\");\n")
        << next << QList{Kind::Undecided};
    QTest::newRow("5 setting removed by the player: the new stock's line stays")
        << old << next << with(old, "\tConfig.HealHP = 50; // heal\n", "") << next
        << QList{Kind::Undecided};

    // AttackSkill[1] is set twice in all three scripts; the new stock only adds a leading "// v2"
    // line.
    const QString twice = QStringLiteral("\tConfig.AttackSkill[1] = 1;\n"
                                         "\tif (me.diff === 2) {\n"
                                         "\t\tConfig.AttackSkill[1] = 2;\n"
                                         "\t}\n");
    // Mine changes the second occurrence from 2 to 9, and that change lands on the second
    // occurrence in the new stock.
    QTest::newRow("5 key set twice in each: paired occurrence by occurrence")
        << twice << QStringLiteral("// v2\n") + twice << with(twice, "[1] = 2;", "[1] = 9;")
        << QStringLiteral("// v2\n") + with(twice, "[1] = 2;", "[1] = 9;") << QList{Kind::Carried};
}

// Every input and the expected text pass through crlf, so the rules are checked on CRLF scripts.
void TestUpgrade::rules() {
    QFETCH(QString, oldStock);
    QFETCH(QString, newStock);
    QFETCH(QString, mine);
    QFETCH(QString, expected);
    QFETCH(QList<Kind>, kinds);
    const UpgradeResult result =
        upgradeScript(crlf(oldStock), crlf(newStock), crlf(mine), knownSettings());
    QCOMPARE(result.text, crlf(expected));
    QCOMPARE(kindsOf(result), kinds);
    // knownSettings() is also what the items are described with, so each item must have a
    // non-empty description.
    for (const UpgradeItem& item : result.items)
        QVERIFY2(!item.text(knownSettings()).isEmpty(), "every item says what it is");
}

void TestUpgrade::upgradingAgainChangesNothing_data() {
    QTest::addColumn<QString>("mine");
    for (const QString& name : kCharacters)
        QTest::newRow(qPrintable(name)) << name;
}

// The second run takes the first result as mine against the same two stocks; an upgrade that is
// idempotent gives the same text back.
void TestUpgrade::upgradingAgainChangesNothing() {
    QFETCH(QString, mine);
    const QString oldStock = fixtureText(QStringLiteral("old-stock.js"));
    const QString newStock = fixtureText(QStringLiteral("new-stock.js"));
    const UpgradeResult once =
        upgradeScript(oldStock, newStock, fixtureText(mine), knownSettings());
    const UpgradeResult twice = upgradeScript(oldStock, newStock, once.text, knownSettings());
    QCOMPARE(twice.text, once.text);
}

// The reversed row and two unrelated scripts show that the rule holds for any pair, not only for
// stocks of the same lineage.
void TestUpgrade::characterEqualToOldStockGivesNewStock_data() {
    QTest::addColumn<QString>("oldStock");
    QTest::addColumn<QString>("newStock");
    QTest::newRow("upgrade fixtures") << fixtureText(QStringLiteral("old-stock.js"))
                                      << fixtureText(QStringLiteral("new-stock.js"));
    QTest::newRow("the other way round") << fixtureText(QStringLiteral("new-stock.js"))
                                         << fixtureText(QStringLiteral("old-stock.js"));
    // These two fixtures lie outside "upgrade/", so they are decoded directly rather than through
    // fixtureText.
    QTest::newRow("two unrelated scripts")
        << decodeTextFile(test::fixtureBytes(QStringLiteral("character-stock.js"))).text
        << decodeTextFile(test::fixtureBytes(QStringLiteral("player-long.js"))).text;
}

// With mine equal to the old stock there is nothing of the character's own to carry, so the text
// must equal the new stock and the item list must be empty.
void TestUpgrade::characterEqualToOldStockGivesNewStock() {
    QFETCH(QString, oldStock);
    QFETCH(QString, newStock);
    const UpgradeResult result = upgradeScript(oldStock, newStock, oldStock, knownSettings());
    QCOMPARE(result.text, newStock);
    QVERIFY(result.items.isEmpty());
}

// Seeds 1 to 24 give 24 rows, each with a reproducible set of random edits.
void TestUpgrade::sameStockGivesCharacterBack_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// A character that differs from the stock only in settings' values and list values, upgraded
// to the same stock, comes back byte for byte.
void TestUpgrade::sameStockGivesCharacterBack() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QString stock = fixtureText(QStringLiteral("old-stock.js"));
    QString mine = stock;
    // Each entry's valueStart and valueLength are offsets into stock; they stay valid in mine for
    // every entry before the one being edited.
    const Assignments read = readAssignments(stock);
    // Pushes are either removed or added in one character: a push removed and another added
    // in the same stretch of a list read as a value changed in place, which may stand
    // elsewhere when the list is pushed to in two places.
    const bool addPushes = random.bounded(2) == 0;
    // From the end, so that the positions before each change stay valid.
    for (auto it = read.end(); it != read.begin();) {
        --it;
        const Assignment& entry = *it;
        // Each assignment is edited with chance 1 in 6.
        if (random.bounded(6) != 0)
            continue;
        const QString value = stock.mid(entry.valueStart, entry.valueLength);
        if (entry.form == Assignment::Form::Push) {
            // lastIndexOf returns -1 when no LF precedes the value, making lineStart 0.
            const qsizetype lineStart = stock.lastIndexOf(u'\n', entry.valueStart) + 1;
            const qsizetype lineEnd = stock.indexOf(u'\n', entry.valueStart) + 1;
            // An added push goes right after the push before it, which is where the line
            // stays unless a commented-out push follows that one (it keeps to its line).
            const bool commentedNext = stock.mid(lineEnd).trimmed().startsWith(u'/');
            if (!addPushes) {
                // Removes the whole line with its line end.
                mine.remove(lineStart, lineEnd - lineStart);
            } else if (!commentedNext) {
                const QString line = stock.mid(lineStart, lineEnd - lineStart);
                // Inserts a copy of the push line after it, with its value replaced by
                // "addedN.nip" where N is below 1000.
                mine.insert(
                    lineEnd,
                    QString(line).replace(
                        value, QStringLiteral("\"added%1.nip\"").arg(random.bounded(1000))));
            }
            continue;
        }
        QString other;
        // A boolean is flipped, a number becomes a random value below 5000, a string becomes
        // "changed N", and any other kind becomes a one-element array "[N]".
        switch (entry.kind) {
        case Assignment::Kind::Boolean:
            other =
                value == QStringLiteral("true") ? QStringLiteral("false") : QStringLiteral("true");
            break;
        case Assignment::Kind::Number:
            other = QString::number(random.bounded(5000));
            break;
        case Assignment::Kind::String:
            other = QStringLiteral("\"changed %1\"").arg(random.bounded(100));
            break;
        default:
            other = QStringLiteral("[%1]").arg(random.bounded(100));
            break;
        }
        mine.replace(entry.valueStart, entry.valueLength, other);
    }
    // The check below would prove nothing if no edit happened, for instance when no entry drew 0
    // or every drawn push was followed by a commented-out one.
    QVERIFY(mine != stock);
    // The old and the new stock are the same text here.
    const UpgradeResult result = upgradeScript(stock, stock, mine, knownSettings());
    // QVERIFY2 prints the line diff of mine against the result on failure, which is easier to read
    // than QCOMPARE's two full strings.
    QVERIFY2(result.text == mine, qPrintable(unifiedDiffText(lineDiff(mine, result.text))));
    QCOMPARE(result.text, mine);
}

// The sorceress, padded into columns, changed a value the new stock re-defaulted, a switch,
// a run the new stock dropped, a list and a line of her own: the result is the new stock with
// those lines alone different.
void TestUpgrade::fixtureCharacterChangesOnlyItsSettings() {
    const QString newStock = fixtureText(QStringLiteral("new-stock.js"));
    const UpgradeResult result =
        upgradeScript(fixtureText(QStringLiteral("old-stock.js")), newStock,
                      fixtureText(QStringLiteral("sorceress-padded.js")), knownSettings());
    // The padded line keeps its inner column spacing; only its indentation follows the new stock.
    QCOMPARE(changedLines(newStock, result.text),
             (QStringList{
                 "-Scripts.Baal = true;",
                 "+Scripts.Baal = false;",
                 "-Config.HealHP = 60; // Go to a healer if under designated percent of life.",
                 "+Config.HealHP = 80; // Go to a healer if under designated percent of life.",
                 "+Config.MyRestDelay                  = 300; // my own",
                 "+Config.PickitFiles.push(\"mine/sorc.nip\");",
             }));
    // The counts match the changes described above: HealHP 80 against the new default 60, her own
    // line, the dropped run, and the switch and the push carried.
    QCOMPARE(result.count(Kind::BothChanged), 1);
    QCOMPARE(result.count(Kind::Added), 1);
    QCOMPARE(result.count(Kind::NotInNewStock), 1);
    QCOMPARE(result.count(Kind::Carried), 2);
    // The own line went after the setting before it, which the new stock moved and
    // re-defaulted, with the tab the new stock indents it with.
    QVERIFY(result.text.contains(QStringLiteral("Config.MinGameTime = 90; // Min game time in "
                                                "seconds. Bot will TP to town and stay in game "
                                                "if the run is completed before.\r\n\tConfig."
                                                "MyRestDelay")));
    QVERIFY(result.unchanged > 200);
}

void TestUpgrade::reportNamesTheThreeValues() {
    // Old 50, new 60, mine 70 for HealHP; UseMP exists only in old and mine.
    const UpgradeResult result = upgradeScript(
        crlf("\tConfig.HealHP = 50;\n\tConfig.UseMP = 30;\n"), crlf("\tConfig.HealHP = 60;\n"),
        crlf("\tConfig.HealHP = 70;\n\tConfig.UseMP = 35;\n"), knownSettings());
    QCOMPARE(result.items.size(), 2);
    // The first item is HealHP's, and its text must name all three values.
    const QString both = result.items.at(0).text(knownSettings());
    QVERIFY2(both.contains(QStringLiteral("50")) && both.contains(QStringLiteral("60")) &&
                 both.contains(QStringLiteral("70")),
             qPrintable(both));
    // The item's line is mine's line without its tab indentation or CRLF.
    QCOMPARE(result.items.at(1).line, QStringLiteral("Config.UseMP = 35;"));
    // Only checks that a "1" appears somewhere in the summary.
    QVERIFY(result.summary().contains(QStringLiteral("1")));
}

// The character's lines that differ in form alone, each counted once, never the lines of what
// was carried.
void TestUpgrade::linesDifferingInFormAreCountedOnce_data() {
    // otherLines is how many of mine's lines differ from the stock in form only; a line whose
    // value was carried is not counted.
    QTest::addColumn<QString>("mine");
    QTest::addColumn<int>("otherLines");
    const QString stock = QStringLiteral("// Town\n\tConfig.HealHP = 50;\n\tConfig.UseMP = 30;\n");
    QTest::newRow("as the stock") << stock << 0;
    QTest::newRow("a value changed") << QString(stock).replace("50", "70") << 0;
    // Only the comment line changes, so one line is counted.
    QTest::newRow("a comment changed") << QString(stock).replace("Town", "My town") << 1;
    // " = " occurs on both setting lines, so both are padded and counted.
    QTest::newRow("spacing of two lines") << QString(stock).replace(" = ", "          = ") << 2;
    // Both lines lose their spacing, but HealHP's line also carries 70, so only UseMP's line is
    // counted.
    QTest::newRow("spacing, and a value changed on one of the lines")
        << QString(stock).replace(" = ", "=").replace("50", "70") << 1;
}

void TestUpgrade::linesDifferingInFormAreCountedOnce() {
    QFETCH(QString, mine);
    QFETCH(int, otherLines);
    const QString stock = QStringLiteral("// Town\n\tConfig.HealHP = 50;\n\tConfig.UseMP = 30;\n");
    // Old and new stock are the same text, so any difference comes from mine alone.
    const UpgradeResult result =
        upgradeScript(crlf(stock), crlf(stock), crlf(mine), knownSettings());
    QCOMPARE(result.otherLines, otherLines);
}

// Gives the test a main that uses QCoreApplication, with no GUI; the moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
