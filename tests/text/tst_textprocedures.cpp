#include "text/textprocedures.h"

#include <QTest>

using namespace orv;

class TestTextProcedures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bracesOutsideCommentsAndStrings_data();
    void bracesOutsideCommentsAndStrings();
    void replaceAll_data();
    void replaceAll();
    void toggleSwitch_data();
    void toggleSwitch();
    void presenceTestMatchesAnywhere();
    void cutValue_data();
    void cutValue();
    void cutValueOfAbsentKeyIsNothing();
    void writeBack_data();
    void writeBack();
    void writeBackWithSameValueChangesNothing();
    void insertBelowMarker_data();
    void insertBelowMarker();
    void commentPositions_data();
    void commentPositions();
};

// Rows give text, search string, replacement and expected result. Matches are taken left to right
// without overlap, so "aa" in four a's is replaced twice and in three a's leaves one a over.
void TestTextProcedures::replaceAll_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absent") << "abc"
                            << "x"
                            << "y"
                            << "abc";
    QTest::newRow("all occurrences") << "a;a;a"
                                     << "a"
                                     << "bb"
                                     << "bb;bb;bb";
    QTest::newRow("non-overlapping, leftmost") << "aaaa"
                                               << "aa"
                                               << "b"
                                               << "bb";
    QTest::newRow("odd run leaves tail") << "aaa"
                                         << "aa"
                                         << "b"
                                         << "ba";
    // Inserted text is not searched again, so a replacement that contains the search cannot loop.
    // The last row doubles each of its two statements exactly once.
    QTest::newRow("inserted text not searched again") << "ab"
                                                      << "a"
                                                      << "aa"
                                                      << "aab";
    QTest::newRow("case-sensitive") << "Baal baal"
                                    << "baal"
                                    << "X"
                                    << "Baal X";
    // An empty search string changes nothing rather than matching between characters.
    QTest::newRow("empty search changes nothing") << "abc"
                                                  << ""
                                                  << "x"
                                                  << "abc";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "b"
                                << "";
    QTest::newRow("korean") << "\uB9C1 \uB9C1"
                            << "\uB9C1"
                            << "ring"
                            << "ring ring";
    QTest::newRow("replacement contains search") << "x=1;x=1;"
                                                 << "x=1;"
                                                 << "x=1;x=1;"
                                                 << "x=1;x=1;x=1;x=1;";
}

void TestTextProcedures::replaceAll() {
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(orv::replaceAll(text, search, replacement), expected);
}

// toggleSwitch gets the false and true forms of one switch line. With checkedBefore true, every
// true line becomes false; with it false, every false line becomes true. Commented copies change
// too.
void TestTextProcedures::toggleSwitch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<QString>("expected");
    const QString f = QStringLiteral("Scripts.Baal = false;");
    const QString t = QStringLiteral("Scripts.Baal = true;");
    QTest::newRow("unchecked turns false on") << f + "\r\n" << false << t + "\r\n";
    QTest::newRow("checked turns true off") << t + "\r\n" << true << f + "\r\n";
    QTest::newRow("both lines, checked: every true line off")
        << "//" + t + "\r\n" + f + "\r\n" + t << true << "//" + f + "\r\n" + f + "\r\n" + f;
    // Unchecking turns nothing off: the true line stays and the false one is switched on.
    QTest::newRow("unchecked leaves true lines") << t + f << false << t + t;
    // Only the exact two strings match, so another script's line or other spacing is left alone.
    QTest::newRow("missing pair unchanged")
        << "Scripts.Mephisto = true;" << false << "Scripts.Mephisto = true;";
    QTest::newRow("other spacing is another line")
        << "Scripts.Baal=false;" << false << "Scripts.Baal=false;";
}

void TestTextProcedures::toggleSwitch() {
    QFETCH(QString, text);
    QFETCH(bool, checkedBefore);
    QFETCH(QString, expected);
    QCOMPARE(orv::toggleSwitch(text, checkedBefore, QStringLiteral("Scripts.Baal = false;"),
                               QStringLiteral("Scripts.Baal = true;")),
             expected);
}

// Presence is a plain, case-sensitive substring test that also finds commented text.
void TestTextProcedures::presenceTestMatchesAnywhere() {
    const QString script = QStringLiteral("//Scripts.Baal = true;\r\nx");
    QVERIFY(orv::contains(script, QStringLiteral("Scripts.Baal = true;")));
    QVERIFY(!orv::contains(script, QStringLiteral("scripts.baal = true;")));
}

// Rows give text, key, terminator and the expected cut. The cut is everything between the key and
// the terminator as written, including spaces, quotes, braces and backslashes.
void TestTextProcedures::cutValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simple") << "Config.HealHP = 50;\r\n"
                            << "Config.HealHP = "
                            << ";"
                            << "50";
    QTest::newRow("space before terminator kept") << "Config.HealHP = 50 ;\r\n"
                                                  << "Config.HealHP = "
                                                  << ";"
                                                  << "50 ";
    QTest::newRow("no terminator: up to end") << "Config.HealHP = 50"
                                              << "Config.HealHP = "
                                              << ";"
                                              << "50";
    // The value stops at the key's next occurrence when that comes before the terminator.
    QTest::newRow("terminator only after next key is not used") << "K = 1\r\nK = 2;"
                                                                << "K = "
                                                                << ";"
                                                                << "1\r\n";
    // A terminator may be several characters long. The value then keeps the opening bracket but
    // not the closing one.
    QTest::newRow("list terminator") << "Config.Traps = [261, 261, 271];\r\n"
                                     << "Config.Traps = "
                                     << "];"
                                     << "[261, 261, 271";
    QTest::newRow("backslash, brace, korean as written") << "Config.X = \"a\\b{\uB9C1}\";"
                                                         << "Config.X = "
                                                         << ";"
                                                         << "\"a\\b{\uB9C1}\"";
    // The first occurrence of the key is inside a line comment, so the indented live line supplies
    // the value.
    QTest::newRow("comment above live line is skipped")
        << "// Example: enabledProfiles: [\"profile 1\"],\r\n\tenabledProfiles: [\"main\"],\r\n"
        << "enabledProfiles: "
        << "],"
        << "[\"main\"";
    QTest::newRow("block comment skipped") << "/* Config.HealHP = 10; */\r\nConfig.HealHP = 60;"
                                           << "Config.HealHP = "
                                           << ";"
                                           << "60";
    // With only commented occurrences, the first one is read.
    QTest::newRow("only commented occurrences: first one")
        << "//Config.HealHP = 10;\r\n//Config.HealHP = 20;"
        << "Config.HealHP = "
        << ";"
        << "10";
    // The // inside a double-quoted string opens no comment, so the key after it is live.
    QTest::newRow("slashes inside a string are no comment")
        << "var u = \"http://x\"; Config.HealHP = 70;"
        << "Config.HealHP = "
        << ";"
        << "70";
    // A line comment hides only the rest of its own line.
    QTest::newRow("trailing comment after code does not hide the next line")
        << "a = 1; // note\r\nConfig.HealHP = 80;"
        << "Config.HealHP = "
        << ";"
        << "80";
    // An empty value is an empty string, which differs from the empty optional of an absent key.
    QTest::newRow("empty value") << "Config.HealHP = ;"
                                 << "Config.HealHP = "
                                 << ";"
                                 << "";
}

// Every row expects the key to be found, so has_value is checked before the value is compared.
void TestTextProcedures::cutValue() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, terminator);
    QFETCH(QString, expected);
    const auto value = orv::cutValue(text, key, terminator);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

// A missing key, and a key looked for in empty text, give an empty optional.
void TestTextProcedures::cutValueOfAbsentKeyIsNothing() {
    QVERIFY(!orv::cutValue(QStringLiteral("Config.HealMP = 1;"), QStringLiteral("Config.HealHP = "),
                           QStringLiteral(";"))
                 .has_value());
    QVERIFY(!orv::cutValue(QString(), QStringLiteral("K"), QStringLiteral(";")).has_value());
}

// Rows give the text, the value last read, the new value and the expected text for key
// "Config.HealHP = " and terminator ";". Text is rewritten only where key, old value and
// terminator appear together, so a stale value or a longer number stays. A commented copy with the
// same old value is rewritten too.
void TestTextProcedures::writeBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("changed") << "Config.HealHP = 50;"
                             << "50"
                             << "55"
                             << "Config.HealHP = 55;";
    // The old value includes the space cutValue read before the terminator, so the rewrite drops
    // it.
    QTest::newRow("space before terminator removed") << "Config.HealHP = 50 ;"
                                                     << "50 "
                                                     << "55"
                                                     << "Config.HealHP = 55;";
    QTest::newRow("comment with same value rewritten too")
        << "//Config.HealHP = 50;\r\nConfig.HealHP = 50;"
        << "50"
        << "60"
        << "//Config.HealHP = 60;\r\nConfig.HealHP = 60;";
    QTest::newRow("stale old value changes nothing") << "Config.HealHP = 40;"
                                                     << "50"
                                                     << "60"
                                                     << "Config.HealHP = 40;";
    QTest::newRow("longer value with same prefix is another line") << "Config.HealHP = 500;"
                                                                   << "50"
                                                                   << "60"
                                                                   << "Config.HealHP = 500;";
}

void TestTextProcedures::writeBack() {
    QFETCH(QString, text);
    QFETCH(QString, old);
    QFETCH(QString, now);
    QFETCH(QString, expected);
    QCOMPARE(orv::writeBackValue(text, QStringLiteral("Config.HealHP = "), old, now,
                                 QStringLiteral(";")),
             expected);
}

// Writing back the value that is already there returns the text unchanged.
void TestTextProcedures::writeBackWithSameValueChangesNothing() {
    const QString script = QStringLiteral("a\r\nConfig.HealHP = 50;\r\n");
    QCOMPARE(orv::writeBackValue(script, QStringLiteral("Config.HealHP = "), QStringLiteral("50"),
                                 QStringLiteral("50"), QStringLiteral(";")),
             script);
}

// Unlike insertIntoList, X goes below every copy of the marker, each time after a CR LF, and no
// indentation is copied.
void TestTextProcedures::insertBelowMarker_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one marker") << "a\r\n//newcubing\r\nb"
                                << "a\r\n//newcubing\r\nX\r\nb";
    QTest::newRow("two markers") << "//newcubing\r\n//newcubing"
                                 << "//newcubing\r\nX\r\n//newcubing\r\nX";
    QTest::newRow("no marker") << "abc"
                               << "abc";
    QTest::newRow("marker at end") << "//newcubing"
                                   << "//newcubing\r\nX";
}

void TestTextProcedures::insertBelowMarker() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(orv::insertBelowMarker(text, QStringLiteral("//newcubing"), QStringLiteral("X")),
             expected);
}

void TestTextProcedures::commentPositions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("inComment");
    QTest::newRow("code") << "abc" << 1 << false;
    QTest::newRow("first slash of line comment") << "a//b" << 1 << true;
    QTest::newRow("line comment body") << "a//b" << 3 << true;
    QTest::newRow("next line is code") << "//a\r\nb" << 5 << false;
    QTest::newRow("block comment") << "/* a */b" << 3 << true;
    QTest::newRow("closing slash") << "/* a */b" << 6 << true;
    QTest::newRow("after block") << "/* a */b" << 7 << false;
    QTest::newRow("slash-star-slash does not close") << "/*/ a */b" << 4 << true;
    QTest::newRow("inside double quotes") << "\"//x\" y" << 3 << false;
    // The escaped quote does not end the single-quoted string, so the slashes at indices 4 and 5
    // stay string.
    QTest::newRow("escaped quote in string") << "'a\\'//' b" << 5 << false;
    // A string left open ends at its line end, so the // on the next line, at indices 6 and 7, is
    // a comment.
    QTest::newRow("unclosed string ends at line end") << "'abc\r\n//x" << 7 << true;
    QTest::newRow("block comment across lines") << "/* a\r\nb */ c\r\nx" << 6 << true;
    QTest::newRow("code after a block comment across lines")
        << "/* a\r\nb */ c\r\nx" << 14 << false;
    // After a block comment closes, a later line comment is still found: index 14 is the y after
    // //.
    QTest::newRow("line after a closed block comment") << "/* a */\r\nx // y" << 14 << true;
    // Backtick strings span lines, so the // on their second line stays string.
    QTest::newRow("template string across lines") << "`a\r\n// b`\r\nc" << 7 << false;
    // A backslash before LF continues a quoted string onto the next line.
    QTest::newRow("string continued by backslash and line feed")
        << "'a\\\n// b'\r\nc" << 7 << false;
    QTest::newRow("opening inside a string does not open")
        << "var s = \"/*\";\r\nx // y" << 20 << true;
    QTest::newRow("opening that shares its star with the closing")
        << "/*/ a\r\nb */ c" << 7 << true;
}

void TestTextProcedures::commentPositions() {
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(bool, inComment);
    QCOMPARE(orv::isInComment(text, pos), inComment);
}

// Each expected brace is written as its index followed by the brace, joined by spaces. Braces
// inside comments and strings are not reported.
void TestTextProcedures::bracesOutsideCommentsAndStrings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("braces"); // each brace found: its position and { or }
    QTest::newRow("nested") << "a{b{}c}"
                            << "1{ 3{ 4} 6}";
    // The line comment ends at the bare LF. The block comment and each of the three kinds of
    // string hide their brace, which leaves the braces at 0 and 27.
    QTest::newRow("in comments and strings") << "{ // }\n/* { */ \"}\" '{' `}` }"
                                             << "0{ 27}";
    // The escaped quote does not close the string, so the } inside stays hidden and only the { at
    // 6 counts.
    QTest::newRow("an escaped quote") << "\"\\\"}\" {"
                                      << "6{";
    // The unclosed single-quoted string ends at the LF, so the } on the next line counts.
    QTest::newRow("a string ends at its line end") << "'{\n}"
                                                   << "3}";
    // A block comment that is never closed hides the rest of the text.
    QTest::newRow("an open block comment") << "{ /* }"
                                           << "0{";
}

void TestTextProcedures::bracesOutsideCommentsAndStrings() {
    QFETCH(QString, text);
    QFETCH(QString, braces);
    QStringList found;
    // Scans from position 0 and records each brace the scanner reports. The callback returns true
    // every time.
    orv::forEachBrace(text, 0, [&found](qsizetype pos, bool opens) {
        found << QString::number(pos) + (opens ? u'{' : u'}');
        return true;
    });
    QCOMPARE(found.join(u' '), braces);
}

QTEST_APPLESS_MAIN(TestTextProcedures)
#include "tst_textprocedures.moc"
