// Every character's settings side by side: the rows (known settings by topic, then the others
// under their headings), the cells as each script writes them, the rows that differ, and a
// column read again after its script changed.
#include "catalog/charactertable.h"
#include "tests/support/fixtures.h"
#include "tests/support/playersspacing.h"
#include "text/textcodec.h"
#include "text/u8.h"

#include <QTest>

using namespace orv;

namespace {

// Decodes the fixture's bytes through decodeTextFile and keeps only its text, so every script
// reaches the table as a QString whatever its encoding or line endings.
QString fixtureText(const QString& name) {
    return decodeTextFile(test::fixtureBytes(name)).text;
}

// Each column's value of key, "-" where the script does not assign it.
QStringList rowValues(const CharacterTable& table, const QString& key, bool push = false) {
    // The push flag asks for the row built from the key's push calls rather than the row of a
    // plain assignment to it, as the PickitFiles cases below need.
    const int row = table.rowOf(key, push);
    // A single "no row" entry makes a missing row fail the comparison with a readable list instead
    // of reading cells of row -1.
    if (row < 0)
        return {QStringLiteral("no row")};
    QStringList values;
    // There is one entry per column, and the columns follow the order of the scripts given to the
    // constructor.
    for (int column = 0; column < table.columnCount(); ++column)
        values << (table.isAssigned(row, column) ? table.value(row, column) : QStringLiteral("-"));
    return values;
}

} // namespace

class TestCharacterTable : public QObject {
    Q_OBJECT
private slots:
    // Each case gives the scripts (one column each), the key, whether its row is the push row, the
    // expected cell of each column and the expected differs flag of that row.
    void cellsAndDifferences_data() {
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("differs");
        // The script uses CRLF endings and holds both an assignment and a push, so the cases that
        // reuse it compare scripts with different line endings.
        const QString a =
            QStringLiteral("Config.HealHP = 50;\r\nConfig.PickitFiles.push(\"a.nip\");\r\n");
        // All three cells read "50" although the spacing around the value and before the semicolon
        // differs, so the cell is the value without the spacing that surrounds it.
        QTest::newRow("same value, other spacing")
            << QStringList{a, QStringLiteral("Config.HealHP=50;"),
                           QStringLiteral("\tConfig.HealHP          = 50 ;")}
            << "Config.HealHP" << false << QStringList{"50", "50", "50"} << false;
        QTest::newRow("one value differs")
            << QStringList{a, QStringLiteral("Config.HealHP = 65;")} << "Config.HealHP" << false
            << QStringList{"50", "65"} << true;
        // A column without the key shows "-" and still counts as a difference, not as a neutral
        // gap.
        QTest::newRow("a script without the key differs")
            << QStringList{a, QStringLiteral("Config.UseMP = 30;")} << "Config.HealHP" << false
            << QStringList{"50", "-"} << true;
        // The first script's earlier 40 is replaced by its later 50, so its cell equals the second
        // script's and the row does not differ.
        QTest::newRow("set twice: the last one counts")
            << QStringList{QStringLiteral("Config.HealHP = 40;\nConfig.HealHP = 50;"), a}
            << "Config.HealHP" << false << QStringList{"50", "50"} << false;
        // The cells keep each script's own spacing, "[1,1,0]" against "[ 1, 1, 0 ]", yet the row
        // does not differ: blanks outside strings are ignored only when the cells are compared.
        QTest::newRow("blanks inside a list do not count")
            << QStringList{QStringLiteral("Config.Inventory[0] = [1,1,0];"),
                           QStringLiteral("Config.Inventory[0]  =  [ 1, 1, 0 ];")}
            << "Config.Inventory[0]" << false << QStringList{"[1,1,0]", "[ 1, 1, 0 ]"} << false;
        // Inside a string literal the blank is part of the value, so "a b" and "ab" differ.
        QTest::newRow("a string's blanks do")
            << QStringList{QStringLiteral("Config.Leader = \"a b\";"),
                           QStringLiteral("Config.Leader = \"ab\";")}
            << "Config.Leader" << false << QStringList{"\"a b\"", "\"ab\""} << true;
        // A push row's cell joins the pushed values with ", " in script order, so the same files
        // pushed in another order make a row that differs.
        QTest::newRow("pushed values, in order")
            << QStringList{QStringLiteral("Config.PickitFiles.push(\"a.nip\");\n"
                                          "Config.PickitFiles.push(\"b.nip\");"),
                           QStringLiteral("Config.PickitFiles.push(\"b.nip\");\n"
                                          "Config.PickitFiles.push(\"a.nip\");")}
            << "Config.PickitFiles" << true
            << QStringList{"\"a.nip\", \"b.nip\"", "\"b.nip\", \"a.nip\""} << true;
        // The second script's extra push lengthens only its own cell, and the row differs.
        QTest::newRow("one push more")
            << QStringList{a, a + QStringLiteral("Config.PickitFiles.push(\"b.nip\");")}
            << "Config.PickitFiles" << true << QStringList{"\"a.nip\"", "\"a.nip\", \"b.nip\""}
            << true;
        QTest::newRow("the same pushes") << QStringList{a, a} << "Config.PickitFiles" << true
                                         << QStringList{"\"a.nip\"", "\"a.nip\""} << false;
    }
    void cellsAndDifferences() {
        QFETCH(QStringList, scripts);
        QFETCH(QString, key);
        QFETCH(bool, push);
        QFETCH(QStringList, values);
        QFETCH(bool, differs);
        const CharacterTable table(scripts);
        QCOMPARE(rowValues(table, key, push), values);
        // The differs flag is read from the row that rowOf finds for the same key and push flag.
        QCOMPARE(table.row(table.rowOf(key, push)).differs, differs);
    }

    // Known settings come first, by topic in the catalog's order and named as the windows name
    // them; the script's other keys follow under the heading they stand under.
    void rowsAreGroupedByTopicThenHeading() {
        // The two comment lines become headings: MyOwnThing stands under "Own things" and Another
        // under "More", while HealHP, Baal and the Recipes push are catalog settings.
        const QString script = QStringLiteral("// Own things\r\n"
                                              "Config.MyOwnThing = 1;\r\n"
                                              "Config.HealHP = 50;\r\n"
                                              "Scripts.Baal = true;\r\n"
                                              "// More\r\n"
                                              "Config.Another = 2;\r\n"
                                              "Config.Recipes.push([Recipe.Gem, 560]);\r\n");
        const CharacterTable table({script});
        QStringList order;
        for (int row = 0; row < table.rowCount(); ++row)
            order << table.row(row).shownKey;
        // Baal comes before HealHP although the script sets HealHP first, because known rows
        // follow the catalog's topic order; the push row is shown with ".push()", and the unknown
        // keys follow in script order.
        QCOMPARE(order, QStringList({"Scripts.Baal", "Config.HealHP", "Config.Recipes.push()",
                                     "Config.MyOwnThing", "Config.Another"}));
        const CharacterTable::Row& baal = table.row(0);
        QCOMPARE(baal.topic, SettingTopic::Hunting);
        QVERIFY(baal.isKnown());
        QVERIFY(!baal.name().isEmpty());
        // The Recipes push row belongs to the Cubing topic, and its name is the catalog's Korean
        // label rather than the key.
        QCOMPARE(table.row(2).topic, SettingTopic::Cubing);
        QCOMPARE(table.row(2).name(), u8("큐빙"));
        // Row 3 is the first unknown key; its heading is the comment line above it without the "//
        // " mark.
        QVERIFY(!table.row(3).isKnown());
        QCOMPARE(table.row(3).heading, QStringLiteral("Own things"));
        QCOMPARE(table.row(4).heading, QStringLiteral("More"));
    }

    // The stock script in every spacing players use gives the same rows and no difference.
    void playersSpacingChangesNothing() {
        const QString stock = fixtureText(QStringLiteral("character-stock.js"));
        QStringList scripts{stock};
        // The four respaced copies join the stock text, giving five columns that should all agree.
        for (const auto spacing :
             {test::PlayersSpacing::Padded, test::PlayersSpacing::NoSpaces,
              test::PlayersSpacing::TabSpaceBeforeEnd, test::PlayersSpacing::NoSemicolon})
            scripts << test::respaced(stock, spacing);
        const CharacterTable table(scripts);
        // Requiring more than 100 rows shows that the stock script was really parsed, so the loop
        // below cannot pass on an empty table.
        QVERIFY(table.rowCount() > 100);
        for (int row = 0; row < table.rowCount(); ++row)
            QVERIFY2(!table.row(row).differs, qPrintable(table.row(row).shownKey));
    }

    void csvQuotesWhatItMust() {
        const CharacterTable table({QStringLiteral("Config.A = [1, 2];\nConfig.B = \"x\";"),
                                    QStringLiteral("Config.B = \"x\";")});
        // The header is "key,name" and then the given column names, with "two, too" quoted for its
        // comma. "[1, 2]" is quoted for the same reason, and a missing value is an empty field
        // rather than "-". The quotes inside "x" are doubled and the field is wrapped, giving
        // """x""". The name field is empty for these unknown keys, and every line ends in CRLF.
        QCOMPARE(table.csv({QStringLiteral("one"), QStringLiteral("two, too")}),
                 QStringLiteral("key,name,one,\"two, too\"\r\n"
                                "Config.A,,\"[1, 2]\",\r\n"
                                "Config.B,,\"\"\"x\"\"\",\"\"\"x\"\"\"\r\n"));
        // With the second argument true, only rows that differ are written, so Config.B, equal in
        // both scripts, is left out.
        QCOMPARE(table.csv({QStringLiteral("one"), QStringLiteral("two")}, true),
                 QStringLiteral("key,name,one,two\r\nConfig.A,,\"[1, 2]\",\r\n"));
    }

    void columnReadAgain() {
        CharacterTable table({QStringLiteral("Config.HealHP = 50;\nConfig.A = 1;"),
                              QStringLiteral("Config.HealHP = 50;")});
        // The row index is kept across later calls and is reused after a setText that leaves the
        // set of rows unchanged.
        const int heal = table.rowOf(QStringLiteral("Config.HealHP"));
        QVERIFY(!table.row(heal).differs);
        // A value changed: the same rows, the difference shown.
        QVERIFY(!table.setText(1, QStringLiteral("Config.HealHP = 65;")));
        QCOMPARE(rowValues(table, QStringLiteral("Config.HealHP")), QStringList({"50", "65"}));
        QVERIFY(table.row(heal).differs);
        // A key no other script has: rows come.
        QVERIFY(table.setText(1, QStringLiteral("Config.HealHP = 65;\nConfig.B = 2;")));
        QCOMPARE(rowValues(table, QStringLiteral("Config.B")), QStringList({"-", "2"}));
        // The only script with a key drops it: its row goes.
        QVERIFY(table.setText(0, QStringLiteral("Config.HealHP = 65;")));
        QCOMPARE(table.rowOf(QStringLiteral("Config.A")), -1);
        QVERIFY(!table.row(table.rowOf(QStringLiteral("Config.HealHP"))).differs);
    }

    // The terminal's text: rows under their topic's or heading's line, the mark of a row that
    // differs, "-" where a script lacks the key, a value of several lines on one.
    void alignedText() {
        // Column 0 sets Baal and HealHP, then a "// Town" heading and an object spread over
        // several lines; column 1 sets HealHP with no spaces and Baal to false.
        const CharacterTable table(
            {QStringLiteral("Scripts.Baal = true;\r\nConfig.HealHP = 50;\r\n// Town\r\n"
                            "Config.Mine = {\r\n\ta: 1,\r\n\tb: 2\r\n};\r\n"),
             QStringLiteral("Config.HealHP=50;\nScripts.Baal = false;\n")});
        const QStringList names{QStringLiteral("a.js"), QStringLiteral("b.js")};
        // Each column is padded to its widest cell plus two, counted in display width: the key
        // column is "Config.HealHP" (13) + 2 = 15, so the two-wide header label is followed by 13
        // blanks. Groups appear as bracketed lines, "* " marks rows that differ, and the object's
        // tabs and line breaks collapse into single spaces. A row without a catalog name gets a
        // blank name cell.
        QCOMPARE(table.alignedText(names),
                 u8("  키             이름               a.js            b.js\n"
                    "[사냥터]\n"
                    "* Scripts.Baal   바알 사냥          true            false\n"
                    "[캐릭터]\n"
                    "  Config.HealHP  포탈 치킨 설정 HP  50              50\n"
                    "[Town]\n"
                    "* Config.Mine                       { a: 1, b: 2 }  -\n"));
        // With only differing rows, HealHP and its topic line drop out and the widths are worked
        // out again from what remains. The key column shrinks to "Scripts.Baal" (12) + 2 = 14, and
        // the name column shrinks to the nine-wide label + 2 = 11.
        QCOMPARE(table.alignedText(names, true),
                 u8("  키            이름       a.js            b.js\n"
                    "[사냥터]\n"
                    "* Scripts.Baal  바알 사냥  true            false\n"
                    "[Town]\n"
                    "* Config.Mine              { a: 1, b: 2 }  -\n"));
    }

    // Wide characters take two columns: every line's cells start where the header's do.
    void alignedTextLinesUpWideCharacters() {
        // The first cell, "가나다라" in quotes, is six characters but ten columns wide, so padding by
        // character count would push the second column out of line.
        const CharacterTable table({QStringLiteral("Config.A = \"가나다라\";\nConfig.B = 1;"),
                                    QStringLiteral("Config.A = \"x\";\nConfig.B = 2;")});
        // Skipping empty parts drops the empty piece after the final newline, so exactly four
        // lines remain.
        const QStringList lines = table.alignedText({u8("첫째.js"), QStringLiteral("second.js")})
                                      .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // header, the group's line, two rows
        // columnOf gives the display width of everything before the last match of the cell, which
        // is the column where that cell starts, or -1 when the cell is not found.
        const auto columnOf = [](const QString& line, const QString& cell) {
            const qsizetype at = line.lastIndexOf(cell);
            return at < 0 ? -1 : displayWidth(QStringView(line).left(at));
        };
        const int second = columnOf(lines[0], QStringLiteral("second.js"));
        // A positive column shows that the header really contains the second name, so the
        // equalities below are not comparisons of -1.
        QVERIFY(second > 0);
        QCOMPARE(columnOf(lines[2], QStringLiteral("\"x\"")), second);
        QCOMPARE(columnOf(lines[3], QStringLiteral("2")), second);
    }

    // A long list's values are cut in the text, never in the CSV.
    void alignedTextCutsLongValues() {
        QString pushes;
        for (int i = 0; i < 30; ++i)
            pushes += QStringLiteral("Config.PickitFiles.push(\"%1.nip\");\n").arg(i);
        const CharacterTable table({pushes, QStringLiteral("Config.PickitFiles.push(\"a\");")});
        // Section 2 is the third line, the only row (PickitFiles), which comes after the header
        // and its topic line.
        const QString line = table.alignedText({QStringLiteral("a"), QStringLiteral("b")})
                                 .section(u'\n', 2, 2); // under the header and the group
        // The "..." marks where the long first cell was cut, and the second column's "\"a\"" must
        // follow it.
        const qsizetype cut = line.indexOf(QStringLiteral("..."));
        QVERIFY2(cut > 0, qPrintable(line));
        QVERIFY2(line.mid(cut + 3).trimmed() == QStringLiteral("\"a\""), qPrintable(line));
        // The cut keeps the start of the list, so its first values are still shown.
        QVERIFY2(line.contains(QStringLiteral("\"0.nip\", \"1.nip\"")), qPrintable(line));
        // The CSV keeps the whole list up to the last push, "29.nip", with its quotes doubled.
        QVERIFY(table.csv({QStringLiteral("a"), QStringLiteral("b")})
                    .contains(QStringLiteral("\"\"29.nip\"\"")));
        // The cell, with its "...", is 40 columns wide.
        const qsizetype start = line.indexOf(QStringLiteral("\"0.nip"));
        // The width is measured from the first value's opening quote through the three dots.
        QCOMPARE(displayWidth(QStringView(line).mid(start, cut + 3 - start)), 40);
    }

    // Width is the sum over the text: ASCII counts 1 each, and Hangul syllables count 2, so two
    // syllables, a blank and two syllables give 2+2+1+2+2 = 9. Full-width letters count 2 each,
    // and a combining mark counts 0. The three jamo count 2 in total, and the character outside
    // the BMP counts 2 although it is two UTF-16 units, plus 1 for the x.
    void displayWidthOf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ASCII") << QStringLiteral("Config.HealHP") << 13;
        QTest::newRow("Hangul syllables") << u8("바알 사냥") << 9;
        QTest::newRow("full-width letters") << u8("ＡＢ") << 4;
        QTest::newRow("a combining mark") << QStringLiteral("e\u0301") << 1;
        QTest::newRow("Hangul in jamo") << QStringLiteral("\u1100\u1161\u11A8") << 2;
        QTest::newRow("outside the BMP, wide") << QStringLiteral("\U00020000x") << 3;
        QTest::newRow("empty") << QString() << 0;
    }
    void displayWidthOf() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(displayWidth(text), width);
    }

    // The mule's script is told apart from a character's by the object it sets, in code only.
    void notACharacter_data() {
        QTest::addColumn<QString>("text");
        // The reasons are stored as ints so that -1, meaning no reason, fits the same column as
        // the enum values.
        QTest::addColumn<int>("why"); // -1: a character's script
        const int character = -1;
        const int mule = int(NotACharacter::Mule);
        const int none = int(NotACharacter::NoSettings);
        QTest::newRow("the stock mule script")
            << fixtureText(QStringLiteral("mule-stock.js")) << mule;
        QTest::newRow("the stock character script")
            << fixtureText(QStringLiteral("character-stock.js")) << character;
        QTest::newRow("the players' long script")
            << fixtureText(QStringLiteral("player-long.js")) << character;
        // Setting one field of a mule entry is enough to mark a mule script; no whole object is
        // needed.
        QTest::newRow("set field by field")
            << QStringLiteral("MuleConfig.Mule1.realm = \"asia\";") << mule;
        // The name inside a comment is ignored, since only code counts.
        QTest::newRow("named in a comment only")
            << QStringLiteral("// see MuleConfig in mule.js\nConfig.HealHP = 50;") << character;
        // A longer identifier that merely starts with the name does not count.
        QTest::newRow("a longer name")
            << QStringLiteral("Config.MuleConfigured = true;") << character;
        // A script with no settings, or no text at all, gives NoSettings rather than being taken
        // for a character script.
        QTest::newRow("no setting") << QStringLiteral("// nothing here\nvar x = 1;\n") << none;
        QTest::newRow("empty") << QString() << none;
    }
    void notACharacter() {
        QFETCH(QString, text);
        QFETCH(int, why);
        // The text is first read into assignments, and whyNotACharacter works from those alone; an
        // empty optional means a character's script.
        const std::optional<NotACharacter> found = whyNotACharacter(readAssignments(text));
        QCOMPARE(found ? int(*found) : -1, why);
    }

    // Several scripts read again together, as one action across them changes them: a row
    // every one of them dropped at once goes, though each still had it while the other was
    // read.
    void columnsReadAgainTogether() {
        // Only columns 0 and 1 push to Config.L, while all three set HealHP to different values.
        CharacterTable table({QStringLiteral("Config.HealHP = 50;\nConfig.L.push(1);"),
                              QStringLiteral("Config.HealHP = 60;\nConfig.L.push(1);"),
                              QStringLiteral("Config.HealHP = 70;")});
        // setTexts takes pairs of a column and its new text. HealHP becomes 70 everywhere and L
        // stays, so no row changes and the call returns false.
        QVERIFY(!table.setTexts({{0, QStringLiteral("Config.HealHP = 70;\nConfig.L.push(1);")},
                                 {1, QStringLiteral("Config.HealHP = 70;\nConfig.L.push(1);")}}));
        QCOMPARE(rowValues(table, QStringLiteral("Config.HealHP")),
                 QStringList({"70", "70", "70"}));
        QVERIFY(!table.row(table.rowOf(QStringLiteral("Config.HealHP"))).differs);
        // Both columns that held L drop it in the same call, so its row goes, the call returns
        // true, and only HealHP remains.
        QVERIFY(table.setTexts({{0, QStringLiteral("Config.HealHP = 70;")},
                                {1, QStringLiteral("Config.HealHP = 70;")}}));
        QCOMPARE(table.rowOf(QStringLiteral("Config.L"), true), -1);
        QCOMPARE(table.rowCount(), 1);
    }
};

// The test runs under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCharacterTable)
#include "tst_charactertable.moc"
