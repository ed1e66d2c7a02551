/*
 * Tests for readAssignments, which turns script text into entries holding a key, a value span, a
 * kind, a line, an end-of-line comment, a section heading and a form, and for the helpers
 * kindOfValue, decodeStringLiteral, encodeStringLiteral and numberInFormOf. Each _data slot fills
 * rows that QTest feeds one at a time to the test of the same name through QFETCH. Expected
 * describes one entry in plain values, and the helpers in the anonymous namespace compare the
 * reader's spans against the text that was read. Other tests time one-pass reading of long lines,
 * edit single values in a fixture, and check that entries outlive the text they came from.
 */
#include "tests/support/fixtures.h"
#include "text/assignmentreader.h"
#include "text/u8.h"

#include <QTest>

#include <iterator>

using namespace orv;

namespace {

using Kind = Assignment::Kind;
using Form = Assignment::Form;

// What one entry of readAssignments must hold; the value as the text its span covers.
struct Expected {
    // Compared against Assignment::key directly, so the reader's key must compare equal to a
    // QString.
    QString key;
    // Holds the text the entry's span covers, quotes, brackets and inner comments included, not a
    // decoded value.
    QString value;
    Kind kind = Kind::Expression;
    // Lines count from 1, and comment and blank lines count too.
    int line = 1;
    QString comment = {};
    // The joined heading text; lines of a multi-line heading are joined with a single LF.
    QString section = {};
    Form form = Form::Set;
};
using Entries = QList<Expected>;

// Cuts the value out of the text by the entry's span; callers check spanInside first, because
// sliced with a range beyond the text is undefined.
QString valueText(const QString& text, const Assignment& a) {
    return text.sliced(a.valueStart, a.valueLength);
}

// Accepts only a non-empty span lying wholly in the text: start 11 and length 4 in a 20-character
// text pass, start 18 and length 4 fail because 22 > 20. No entry may therefore have an empty
// value.
bool spanInside(const QString& text, const Assignment& a) {
    return a.valueStart >= 0 && a.valueLength > 0 && a.valueStart + a.valueLength <= text.size();
}

// Lists the keys in reading order so that a count or an exact key list can be compared in one
// QCOMPARE with a readable failure.
QStringList keysOf(const Assignments& read) {
    QStringList keys;
    for (const Assignment& a : read)
        keys << a.key.toString();
    return keys;
}

} // namespace

// QTest columns and QFETCH need these types registered with the meta-type system; QString,
// QStringList, int and bool are already known.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestAssignmentReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot runs before the test of the same name, which QTest then calls once for each
    // row it added.
    void readsEveryAssignment_data();
    void readsEveryAssignment();
    void keepsWhatItIsSureOf_data();
    void keepsWhatItIsSureOf();
    void longLinesAreReadInOnePass_data();
    void longLinesAreReadInOnePass();
    // Not data-driven: it builds one line of roughly a hundred megabytes itself.
    void aHundredMegabyteLine();
    void anotherValueChangesOnlyItsEntry();
    void entriesLiveWithTheirReading();
    void kindOfValue_data();
    void kindOfValue();
    void decodesStringLiterals_data();
    void decodesStringLiterals();
    void encodedTextDecodesToItself_data();
    void encodedTextDecodesToItself();
    void numbersKeepTheOriginalForm_data();
    void numbersKeepTheOriginalForm();
};

// Each row gives a text and, in order, every entry the reader must return from it, with the
// default fields of Expected filled in where the row leaves them out.
void TestAssignmentReader::readsEveryAssignment_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entries>("expected");

    QTest::newRow("dotted") << QStringLiteral("Scripts.Baal = true;")
                            << Entries{{"Scripts.Baal", "true", Kind::Boolean}};
    QTest::newRow("nested dotted, no blanks")
        << QStringLiteral("\tConfig.Baal.HotTPMessage=\"Hot TP!\";")
        << Entries{{"Config.Baal.HotTPMessage", "\"Hot TP!\"", Kind::String}};
    QTest::newRow("indexed")
        << QStringLiteral("Config.Inventory[0] = [1,1,0];\r\nConfig.Skills[\"Nova\"].Level = 3;")
        << Entries{{"Config.Inventory[0]", "[1,1,0]", Kind::Array},
                   {"Config.Skills[\"Nova\"].Level", "3", Kind::Number, 2}};
    // For push calls the value is the argument inside the parentheses, without the blanks around
    // it, and the key stops before ".push".
    QTest::newRow("push")
        << QStringLiteral("Config.PickitFiles.push(\"kolton.nip\");\r\n"
                          "Config.Recipes.push( [Recipe.Gem, \"Flawless Amethyst\"] );")
        << Entries{{"Config.PickitFiles", "\"kolton.nip\"", Kind::String, 1, {}, {}, Form::Push},
                   {"Config.Recipes",
                    "[Recipe.Gem, \"Flawless Amethyst\"]",
                    Kind::Array,
                    2,
                    {},
                    {},
                    Form::Push}};
    QTest::newRow("array over several lines, with comments and a ';' in a string")
        << QStringLiteral("Config.Runewords = [\r\n"
                          "\t[Runeword.Insight, \"Thresher\"], // first\r\n"
                          "\t[Runeword.Spirit, \"a;b\"] /* ] */\r\n"
                          "];\r\n"
                          "Scripts.Baal = true;")
        << Entries{{"Config.Runewords",
                    "[\r\n\t[Runeword.Insight, \"Thresher\"], // first\r\n"
                    "\t[Runeword.Spirit, \"a;b\"] /* ] */\r\n]",
                    Kind::Array},
                   {"Scripts.Baal", "true", Kind::Boolean, 5}};
    QTest::newRow("object over several lines")
        << QStringLiteral("\tConfig.ClearPath = {\r\n\t\tRange: 30,\r\n\t\tType: 0xF\r\n\t};")
        << Entries{
               {"Config.ClearPath", "{\r\n\t\tRange: 30,\r\n\t\tType: 0xF\r\n\t}", Kind::Object}};
    // The escaped quote in the second string does not close it, so its '; ' stays inside the
    // value.
    QTest::newRow("string holding ';' and '//'")
        << QStringLiteral("Config.Leader = 'a; b // c'; Config.Next = \"x\\\"; y\";")
        << Entries{{"Config.Leader", "'a; b // c'", Kind::String},
                   {"Config.Next", "\"x\\\"; y\"", Kind::String}};
    // A template without a placeholder counts as a String; one with ${...} becomes an Expression,
    // since its text depends on code.
    QTest::newRow("template literal over two lines")
        << QStringLiteral("Config.LastMessage = `Next game;\r\n$nextgame`;\r\n"
                          "Config.Greeting = `hi ${me.name}`;")
        << Entries{{"Config.LastMessage", "`Next game;\r\n$nextgame`", Kind::String},
                   {"Config.Greeting", "`hi ${me.name}`", Kind::Expression, 3}};
    QTest::newRow("hex, negative and decimal numbers")
        << QStringLiteral("Config.ClearType = 0xF;\r\nConfig.AttackSkill[0] = -1;\r\n"
                          "Config.Delay = 1.5;")
        << Entries{{"Config.ClearType", "0xF", Kind::Number},
                   {"Config.AttackSkill[0]", "-1", Kind::Number, 2},
                   {"Config.Delay", "1.5", Kind::Number, 3}};
    QTest::newRow("expressions")
        << QStringLiteral("Config.Recipe = Recipe.Gem;\r\nConfig.Team = me.diff === 2 ? [a] : b;")
        << Entries{{"Config.Recipe", "Recipe.Gem", Kind::Expression},
                   {"Config.Team", "me.diff === 2 ? [a] : b", Kind::Expression, 2}};
    // The slash pair is taken as a regular expression, so its quote, bracket, parenthesis and ';'
    // open nothing and end nothing.
    QTest::newRow("regular expression holding quotes and brackets")
        << QStringLiteral("Config.Pattern = /[\"'(;]/g;\r\nScripts.Baal = true;")
        << Entries{{"Config.Pattern", "/[\"'(;]/g", Kind::Expression},
                   {"Scripts.Baal", "true", Kind::Boolean, 2}};
    // Code in line comments yields no entry; the one real statement keeps its true line number 3.
    QTest::newRow("commented-out line")
        << QStringLiteral(
               "//Scripts.Baal = true;\r\n\t// Config.HealHP = 50;\r\nScripts.Diablo = false;")
        << Entries{{"Scripts.Diablo", "false", Kind::Boolean, 3}};
    // A block comment hides both statements, even the one spanning its second line.
    QTest::newRow("commented-out block")
        << QStringLiteral("/* Scripts.Baal = true;\r\nConfig.Recipes.push([Recipe.Token]); */\r\n"
                          "Scripts.Diablo = false;")
        << Entries{{"Scripts.Diablo", "false", Kind::Boolean, 3}};
    // Assignments nested in a function body and an if block are still read, with their own line
    // numbers.
    QTest::newRow("inside a function body and a block")
        << QStringLiteral("function LoadConfig() {\r\n\tScripts.Baal = true;\r\n"
                          "\tif (me.gametype) {\r\n\t\tConfig.Gamble = false;\r\n\t}\r\n}\r\n")
        << Entries{{"Scripts.Baal", "true", Kind::Boolean, 2},
                   {"Config.Gamble", "false", Kind::Boolean, 4}};
    // A repeated key gives one entry for each assignment, in text order; nothing is merged.
    QTest::newRow("key set twice")
        << QStringLiteral("Config.HealHP = 50;\r\nConfig.HealHP = 70;")
        << Entries{{"Config.HealHP", "50", Kind::Number}, {"Config.HealHP", "70", Kind::Number, 2}};
    // The comment after a statement becomes its description with the markers and the blanks around
    // it removed, for line and block comments alike.
    QTest::newRow("comments after statements")
        << QStringLiteral("Config.HealHP = 50; // Go to a healer \r\n"
                          "Config.HealMP = 0;\t/* mana */ \r\n"
                          "Config.PickitFiles.push(\"a.nip\"); // pickit file")
        << Entries{
               {"Config.HealHP", "50", Kind::Number, 1, "Go to a healer"},
               {"Config.HealMP", "0", Kind::Number, 2, "mana"},
               {"Config.PickitFiles", "\"a.nip\"", Kind::String, 3, "pickit file", {}, Form::Push}};
    // With two statements on a line, only the last one receives the trailing comment.
    QTest::newRow("the comment after a line's last statement describes that one")
        << QStringLiteral("Config.A = 1; Config.B = 2; // both")
        << Entries{{"Config.A", "1", Kind::Number}, {"Config.B", "2", Kind::Number, 1, "both"}};
    // A commented-out statement does not end the heading above it, and the heading then applies to
    // every later entry.
    QTest::newRow("section heading with commented-out code below it")
        << QStringLiteral("\t// Town settings\r\n\t//Config.HealHP = 99;\r\n"
                          "\tConfig.HealHP = 50; // Go to a healer\r\n\tConfig.HealMP = 0;")
        << Entries{{"Config.HealHP", "50", Kind::Number, 3, "Go to a healer", "Town settings"},
                   {"Config.HealMP", "0", Kind::Number, 4, {}, "Town settings"}};
    // The earlier "Boss scripts" is replaced by the nearer run; the blank line within a run is not
    // present here, the commented-out code between entries does not change the heading, and a
    // comment directly followed by code does not become a new heading, so Config.Ladder keeps "***
    // act 1 ***".
    QTest::newRow("headings: lines joined, blank lines, the nearer run, code between")
        << QStringLiteral("// Boss scripts\r\n\r\n"
                          "// *** act 1 ***\r\n// first act\r\n\r\nScripts.Corpsefire = false;\r\n"
                          "//Scripts.Mausoleum = true;\r\n\r\nScripts.Andariel = true;\r\n"
                          "// not a heading: code follows\r\nif (me.ladder) {\r\n"
                          "\tConfig.Ladder = true;\r\n}\r\n")
        << Entries{
               {"Scripts.Corpsefire", "false", Kind::Boolean, 6, {}, "*** act 1 ***\nfirst act"},
               {"Scripts.Andariel", "true", Kind::Boolean, 9, {}, "*** act 1 ***\nfirst act"},
               {"Config.Ladder", "true", Kind::Boolean, 12, {}, "*** act 1 ***\nfirst act"}};
    // From a block comment the leading " * " of each line and the line holding only the closer are
    // dropped, and the remaining lines are joined with LF.
    QTest::newRow("block comment heading")
        << QStringLiteral("\t/* Potion types for belt columns.\r\n\t * Rejuvenation rightmost.\r\n"
                          "\t */\r\n\tConfig.BeltColumn[0] = \"hp\";")
        << Entries{{"Config.BeltColumn[0]",
                    "\"hp\"",
                    Kind::String,
                    4,
                    {},
                    "Potion types for belt columns.\nRejuvenation rightmost."}};
    // LF alone counts as a line end, and comments and values in Korean come through unchanged.
    QTest::newRow("LF line ends and Korean text")
        << u8("// 마을 설정\nConfig.HealHP = 50; // 치료사에게 간다\n\nScripts.Baal = \"바알\";\n")
        << Entries{{"Config.HealHP", "50", Kind::Number, 2, u8("치료사에게 간다"), u8("마을 설정")},
                   {"Scripts.Baal", u8("\"바알\""), Kind::String, 4, {}, u8("마을 설정")}};
    // Without a ';' a line end ends the value unless the line ends in an operator or the next line
    // starts with '.'; a '}' also ends it, as for Config.D.
    QTest::newRow("no ';' at a line end; an operator carries the value on")
        << QStringLiteral("Config.A = 5 // five\r\nConfig.B = 1 +\r\n\t2\r\nConfig.C = x\r\n"
                          "\t.y;\r\nif (z) { Config.D = [1] }")
        << Entries{{"Config.A", "5", Kind::Number, 1, "five"},
                   {"Config.B", "1 +\r\n\t2", Kind::Expression, 2},
                   {"Config.C", "x\r\n\t.y", Kind::Expression, 4},
                   {"Config.D", "[1]", Kind::Array, 6}};
    // Only a plain '=' to a dotted name makes an entry: comparisons, compound assignments, a bare
    // name such as total, and '!=' give none, while a property named push assigned with '=' is a
    // normal Set entry.
    QTest::newRow("comparisons, compound assignments and plain names are no statements")
        << QStringLiteral("if (Config.A == 1 || Config.B === 2 || Config.C >= 3) {}\r\n"
                          "Config.D += 1; Config.E -= 2; Config.F |= 4; Config.G **= 2;\r\n"
                          "var f = (x) => x.y; total = 5; Config.H != 2;\r\n"
                          "Config.Baal.push = 1;")
        << Entries{{"Config.Baal.push", "1", Kind::Number, 4}};
    // Only the first '=' starts an entry; the rest of the statement, second assignment included,
    // is the value.
    QTest::newRow("an '=' inside a value does not start another statement")
        << QStringLiteral("Config.A = Config.B = 5;")
        << Entries{{"Config.A", "Config.B = 5", Kind::Expression}};
    // The braces and inner ';' of a function value stay in the value, and the assignment inside
    // its body makes no entry of its own.
    QTest::newRow("a function as a value")
        << QStringLiteral("Config.Check = function () { for (;;) { a.b = 1; } return [1]; };\r\n"
                          "Scripts.Baal = true;")
        << Entries{{"Config.Check", "function () { for (;;) { a.b = 1; } return [1]; }",
                    Kind::Expression},
                   {"Scripts.Baal", "true", Kind::Boolean, 2}};
    // Sixteen characters are looked at as bytes: a character whose low byte is a line end or a
    // quote must be none.
    QTest::newRow("characters whose low byte is a line end or a quote")
        << QString::fromUtf16(u"// \u010A Config.X = 1;\r\nConfig.A = \"\u0122\u8022\u0127\";\r\n"
                              u"Config.B = '\u010D\u0127'; // \u010A")
        << Entries{{"Config.A", QString::fromUtf16(u"\"\u0122\u8022\u0127\""), Kind::String, 2},
                   {"Config.B", QString::fromUtf16(u"'\u010D\u0127'"), Kind::String, 3,
                    QString::fromUtf16(u"\u010A")}};
    // A null QString is valid input and gives an empty reading.
    QTest::newRow("empty text") << QString() << Entries{};
}

// Every field is checked entry by entry, after the count, so a failure names the first differing
// entry and field.
void TestAssignmentReader::readsEveryAssignment() {
    QFETCH(QString, text);
    QFETCH(Entries, expected);
    const Assignments read = readAssignments(text);
    QCOMPARE(keysOf(read).size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Assignment& a = read[size_t(i)];
        const Expected& e = expected[i];
        // Checked before valueText, so that a bad span fails here instead of slicing out of range.
        QVERIFY(spanInside(text, a));
        QCOMPARE(a.key, e.key);
        QCOMPARE(valueText(text, a), e.value);
        QCOMPARE(a.kind, e.kind);
        // hexNumber must be set exactly when the value text starts with 0x or 0X, e.g. for "0xF"
        // and for no other row here.
        QCOMPARE(a.hexNumber, e.value.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive));
        QCOMPARE(a.line, e.line);
        QCOMPARE(a.description, e.comment);
        QCOMPARE(a.section, e.section);
        QCOMPARE(a.form, e.form);
    }
    // Read by key alone: the same entries without their sections.
    const Assignments bare = readAssignments(text, Sections::Skip);
    // Skipping sections must not change which entries are found, nor their positions, lines or
    // comments.
    QCOMPARE(bare.size(), read.size());
    for (size_t i = 0; i < bare.size(); ++i) {
        QCOMPARE(bare[i].key, read[i].key);
        QCOMPARE(bare[i].valueStart, read[i].valueStart);
        QCOMPARE(bare[i].line, read[i].line);
        QCOMPARE(bare[i].description, read[i].description);
        QVERIFY(bare[i].section.isEmpty());
    }
}

// Each row holds malformed text and the exact keys still read from it: an entry whose end the
// reader cannot be sure of is dropped, while later well-formed entries stay.
void TestAssignmentReader::keepsWhatItIsSureOf_data() {
    // Text with embedded NULs and lone surrogates; the length passed below drops only the
    // literal's terminating NUL, so the inner ones stay in the QString.
    static constexpr char16_t kJunk[] = u"Config.A = \"\0\xD800\";\0\xDC00"
                                        u"Config.B\xDFFF = 1;\r\n\0Config.C = [\xD800];";
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");

    // A ';' inside an unclosed bracket does not end the value; the first entry is dropped, yet
    // reading resumes for the second line.
    QTest::newRow("unclosed array: ';' inside it")
        << QStringLiteral("Config.A = [1, 2;\r\nConfig.B = 3;") << QStringList{"Config.B"};
    QTest::newRow("mismatched bracket")
        << QStringLiteral("Config.A = [1);\r\nConfig.B = (2];\r\nConfig.C = 3;")
        << QStringList{"Config.C"};
    QTest::newRow("stray closer") << QStringLiteral("Config.A = 1);\r\nConfig.B = 2;")
                                  << QStringList{"Config.B"};
    // An object left open to the end of the text swallows Config.C, so only the entry before it is
    // kept.
    QTest::newRow("unclosed object to the end")
        << QStringLiteral("Config.A = 1;\r\nConfig.B = {\r\n\tx: 1,\r\nConfig.C = 3;")
        << QStringList{"Config.A"};
    // Strings left open at a line end drop their entries, but reading resumes on the next line.
    QTest::newRow("unterminated string")
        << QStringLiteral("Config.A = \"abc;\r\nConfig.B = 'x;\r\nConfig.C = 3;")
        << QStringList{"Config.C"};
    QTest::newRow("unterminated regular expression")
        << QStringLiteral("Config.A = /abc;\r\nConfig.B = 3;") << QStringList{"Config.B"};
    // An unclosed block comment hides everything after it.
    QTest::newRow("unterminated block comment")
        << QStringLiteral("Config.A = 1;\r\n/* Config.B = 2;\r\nConfig.C = 3;")
        << QStringList{"Config.A"};
    // A value running into an unclosed comment drops that entry and the comment hides the next
    // one, so nothing is read.
    QTest::newRow("unterminated block comment in a value")
        << QStringLiteral("Config.A = 1 /* x;\r\nConfig.B = 2;") << QStringList{};
    // Unlike quoted strings, an open template runs on to the end, so Config.C is lost as well.
    QTest::newRow("unterminated template string")
        << QStringLiteral("Config.A = 1;\r\nConfig.B = `abc;\r\nConfig.C = 3;")
        << QStringList{"Config.A"};
    // Values ending with an operator or a comma are dropped, including the last one at the very
    // end of the text; "x++" ends in a complete operator and is kept.
    QTest::newRow("value ending with an operator")
        << QStringLiteral(
               "Config.A = 1 +;\r\nConfig.B = 2,\r\n}\r\nConfig.C = x++;\r\nConfig.D = 3 -")
        << QStringList{"Config.C"};
    // An empty value, an empty push and an '=' at the end all give no entry.
    QTest::newRow("no value") << QStringLiteral("Config.A = ;\r\nConfig.B.push();\r\nConfig.C =")
                              << QStringList{};
    // A push call chained into more code is dropped; a push without ';' at a line end is kept.
    QTest::newRow("push followed by more code")
        << QStringLiteral("Config.A.push(1).sort();\r\nConfig.B.push(2)\r\n")
        << QStringList{"Config.B"};
    // The entry whose name runs into a lone surrogate is dropped; the other two are still read.
    QTest::newRow("NULs and lone surrogates")
        << QString::fromUtf16(kJunk, std::size(kJunk) - 1) << QStringList{"Config.A", "Config.C"};
    // Five thousand nested brackets drop the entry without ending the reading, so Config.B is
    // still found.
    QTest::newRow("nesting beyond any script")
        << QStringLiteral("Config.A = ") + QString(5000, u'[') + QString(5000, u']') +
               QStringLiteral(";\r\nConfig.B = 1;")
        << QStringList{"Config.B"};
}

// The key list must match exactly, order included, and every kept span must lie in the text.
void TestAssignmentReader::keepsWhatItIsSureOf() {
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    const Assignments read = readAssignments(text);
    QCOMPARE(keysOf(read), keys);
    for (const Assignment& a : read)
        QVERIFY(spanInside(text, a));
}

void TestAssignmentReader::longLinesAreReadInOnePass_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("assignmentsPerPiece");

    // Each piece repeated on one line of 4 Mi characters; a reading that went back over the line
    // for each piece would not end within the test's time.
    QTest::newRow("statements") << QStringLiteral("A.a=1;") << 1;
    // Each row gives one piece and how many entries each copy of it must yield.
    QTest::newRow("pushes") << QStringLiteral("A.a.push(1);") << 1;
    QTest::newRow("values that never end") << QStringLiteral("A.a=[") << 0;
    QTest::newRow("regular expressions that never end") << QStringLiteral("A.a=(/[") << 0;
    QTest::newRow("a string that never ends") << QStringLiteral("A.a=\"\\\";") << 0;
    QTest::newRow("openers after slashes") << QStringLiteral("(/[") << 0;
    QTest::newRow("indexes") << QStringLiteral("[0]=") << 0;
    QTest::newRow("quoted indexes") << QStringLiteral("\"a\"]=") << 0;
    QTest::newRow("names") << QStringLiteral("a.b ") << 0;
    QTest::newRow("pushes without a list") << QStringLiteral(".push(") << 0;
    QTest::newRow("block comments") << QStringLiteral(" /**/") << 0;
}

void TestAssignmentReader::longLinesAreReadInOnePass() {
    QFETCH(QString, piece);
    QFETCH(int, assignmentsPerPiece);
    // The number of whole pieces fitting in 4 Mi characters: "A.a=1;" has 6 characters, so 4194304
    // / 6 gives 699050 pieces.
    const qsizetype pieces = (qsizetype(4) << 20) / piece.size();
    const QString text = piece.repeated(pieces);
    const Assignments read = readAssignments(text);
    // Every copy must yield its entries, e.g. 699050 for "A.a=1;" and none for the pieces that
    // never form a statement.
    QCOMPARE(qsizetype(read.size()), pieces * assignmentsPerPiece);
    for (const Assignment& a : read)
        QVERIFY(spanInside(text, a));
}

void TestAssignmentReader::aHundredMegabyteLine() {
    // 50 Mi divided by 3 is 17476266 characters per run; three runs of 2-byte characters come to
    // about 100 MB.
    const qsizetype length = (qsizetype(50) << 20) / 3; // three values of 2-byte characters
    QString text;
    // Reserving room for all three runs and the code around them keeps the appends from
    // reallocating.
    text.reserve(3 * length + 64);
    // Appends count copies of c by growing the string.
    const auto add = [&text](QChar c, qsizetype count) { text.resize(text.size() + count, c); };
    text += QStringLiteral("Config.A = \"");
    add(u'x', length);
    text += QStringLiteral("\"; Config.B = [");
    add(u'1', length);
    // The push argument is only blanks and ends the text without ';', so it yields no entry, like
    // the "no value" rows.
    text += QStringLiteral("]; Config.C.push(");
    add(u' ', length);
    text += u')';
    const Assignments read = readAssignments(text);
    QCOMPARE(keysOf(read), (QStringList{"Config.A", "Config.B"}));
    // The span covers the run plus its two quotes, and for Config.B its two brackets.
    QCOMPARE(read[0].valueLength, length + 2);
    QCOMPARE(read[0].kind, Kind::String);
    QCOMPARE(read[1].valueLength, length + 2);
    QCOMPARE(read[1].kind, Kind::Array);
}

// Writing another value in place of one leaves every other entry as it was (only the positions
// after it move, by the change in length and lines).
void TestAssignmentReader::anotherValueChangesOnlyItsEntry() {
    // A fixture holding a full script of assignments, read as UTF-8.
    const QString text =
        QString::fromUtf8(test::fixtureBytes(QStringLiteral("sample-character.js")));
    const Assignments before = readAssignments(text);
    // Ensures the loop below edits many entries; each edit reads the whole text again.
    QVERIFY(before.size() > 150);
    for (size_t i = 0; i < before.size(); ++i) {
        const Assignment& changed = before[i];
        // Each entry is replaced once by a number and once by a string, so the replaced kind is
        // checked both ways.
        for (const QString& value : {QStringLiteral("0"), QStringLiteral("\"x\"")}) {
            const QString edited =
                QString(text).replace(changed.valueStart, changed.valueLength, value);
            const Assignments after = readAssignments(edited);
            QCOMPARE(after.size(), before.size());
            // How far later spans shift: replacing "50" with "\"x\"" moves every later valueStart
            // by 3 - 2 = 1.
            const qsizetype moved = value.size() - changed.valueLength;
            // Neither replacement holds a line end, so later lines move up by the LF count of the
            // removed value, e.g. 3 for a four-line array.
            const int lines = -int(valueText(text, changed).count(u'\n'));
            for (size_t k = 0; k < after.size(); ++k) {
                const Assignment& b = before[k];
                const Assignment& a = after[k];
                QCOMPARE(a.key, b.key);
                QCOMPARE(a.form, b.form);
                QCOMPARE(a.description, b.description);
                QCOMPARE(a.section, b.section);
                // Entries before the edited one, and the edited one itself, keep their lines; only
                // later ones move.
                QCOMPARE(a.line, b.line + (k > i ? lines : 0));
                QCOMPARE(a.valueStart, b.valueStart + (k > i ? moved : 0));
                if (k == i) {
                    QCOMPARE(valueText(edited, a), value);
                    // The edited entry's kind comes from its new text, not from what it held
                    // before.
                    QCOMPARE(a.kind, value == u"0" ? Kind::Number : Kind::String);
                } else {
                    QCOMPARE(valueText(edited, a), valueText(text, b));
                    QCOMPARE(a.kind, b.kind);
                }
            }
        }
    }
}

// The keys, end-of-line comments and headings view the reading itself: they stay as read when the
// caller's text changes or goes, and any copy of the reading keeps them after the reading goes.
void TestAssignmentReader::entriesLiveWithTheirReading() {
    // Declared outside the block so that it outlives both the text and the first reading.
    Assignments copy;
    {
        QString text = QString::fromUtf8("// Town settings\r\nConfig.HealHP = 50; // healer\r\n"
                                         "Config.HealMP = 0;");
        const Assignments read = readAssignments(text);
        // Overwriting every character and then clearing the caller's text checks that the entries
        // read earlier no longer depend on it.
        text.replace(0, text.size(), QString(text.size(), u'x'));
        text.clear();
        // The copy is taken after the text is gone; the first reading is destroyed at the end of
        // the block.
        copy = read;
    } // the text and the first reading go
    QCOMPARE(copy.size(), size_t(2));
    QCOMPARE(copy[0].key, QStringLiteral("Config.HealHP"));
    QCOMPARE(copy[0].description, QStringLiteral("healer"));
    QCOMPARE(copy[1].section, QStringLiteral("Town settings"));
    // text() gives the reading's own text, which valueStart and valueLength index into.
    QCOMPARE(copy.text().sliced(copy[0].valueStart, copy[0].valueLength), QStringLiteral("50"));
}

// Each row gives a value, the kind expected for it, and whether it must be reported as hex.
void TestAssignmentReader::kindOfValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("hex");

    QTest::newRow("true") << QStringLiteral("true") << Kind::Boolean << false;
    // Blanks around the value are ignored.
    QTest::newRow("false with blanks") << QStringLiteral(" false ") << Kind::Boolean << false;
    QTest::newRow("a name that starts like one")
        << QStringLiteral("trueish") << Kind::Expression << false;
    QTest::newRow("integer") << QStringLiteral("100000") << Kind::Number << false;
    QTest::newRow("negative") << QStringLiteral("-1") << Kind::Number << false;
    QTest::newRow("fraction and exponent") << QStringLiteral("1.5e3") << Kind::Number << false;
    QTest::newRow("hex") << QStringLiteral("0xF") << Kind::Number << true;
    QTest::newRow("negative hex") << QStringLiteral("-0X1a") << Kind::Number << true;
    // A prefix without digits is no number.
    QTest::newRow("hex prefix alone") << QStringLiteral("0x") << Kind::Expression << false;
    QTest::newRow("subtraction") << QStringLiteral("1-2") << Kind::Expression << false;
    QTest::newRow("string") << QStringLiteral("\"Hot TP!\"") << Kind::String << false;
    QTest::newRow("two strings") << QStringLiteral("\"a\" + \"b\"") << Kind::Expression << false;
    // A string literal with an escape that does not decode is an Expression rather than a String.
    QTest::newRow("bad escape") << QStringLiteral("'\\x4'") << Kind::Expression << false;
    QTest::newRow("array") << QStringLiteral("[1, [2], \"]\"]") << Kind::Array << false;
    QTest::newRow("array and more")
        << QStringLiteral("[1].concat([2])") << Kind::Expression << false;
    // An array must be closed and make up the whole value.
    QTest::newRow("unclosed array") << QStringLiteral("[1, 2") << Kind::Expression << false;
    QTest::newRow("object") << QStringLiteral("{Ping: 0, Duration: 0}") << Kind::Object << false;
    QTest::newRow("object then code") << QStringLiteral("{a: 1}.a") << Kind::Expression << false;
    // An empty value is an Expression, not an error.
    QTest::newRow("empty") << QString() << Kind::Expression << false;
}

void TestAssignmentReader::kindOfValue() {
    QFETCH(QString, value);
    QFETCH(Kind, kind);
    QFETCH(bool, hex);
    // Starting from the opposite of the expected flag shows that kindOfValue writes the flag in
    // every case, false as well as true.
    bool isHex = !hex;
    QCOMPARE(orv::kindOfValue(value, &isHex), kind);
    QCOMPARE(isHex, hex);
    // The flag pointer may be left out; the kind must be the same without it.
    QCOMPARE(orv::kindOfValue(value), kind);
}

// Each row gives a literal and its decoded text, or no value where the literal must be refused.
void TestAssignmentReader::decodesStringLiterals_data() {
    // The expected decoding of the simple escapes, with a real NUL; the length passed later keeps
    // that NUL and drops only the terminator. An unknown escape such as \q yields the plain
    // letter.
    static constexpr char16_t kEscaped[] = u"\\ \" ' \n \r \t \b \f \v \0 q";
    QTest::addColumn<QString>("literal");
    QTest::addColumn<std::optional<QString>>("text");
    const std::optional<QString> none;

    QTest::newRow("double quotes")
        << QStringLiteral("\"Hot TP!\"") << std::optional(QStringLiteral("Hot TP!"));
    QTest::newRow("single quotes, other quote inside")
        << QStringLiteral("'say \"hi\"'") << std::optional(QStringLiteral("say \"hi\""));
    QTest::newRow("simple escapes")
        << QStringLiteral("\"\\\\ \\\" \\' \\n \\r \\t \\b \\f \\v \\0 \\q\"")
        << std::optional(QString::fromUtf16(kEscaped, std::size(kEscaped) - 1));
    QTest::newRow("hex and unicode escapes")
        << QStringLiteral("'\\x41\\u00e9\\uD55C\\u{1F600}'")
        << std::optional(QString::fromUtf16(u"A\u00e9\uD55C\U0001F600"));
    // A backslash before CRLF or LF removes the line end from the text.
    QTest::newRow("line continuations")
        << QStringLiteral("\"a\\\r\nb\\\nc\"") << std::optional(QStringLiteral("abc"));
    // In templates CR and CRLF both become LF, and a '$' not followed by '{' is kept as written.
    QTest::newRow("template: line ends as LF")
        << QStringLiteral("`a\r\nb\rc$d`") << std::optional(QStringLiteral("a\nb\nc$d"));
    QTest::newRow("Korean as it is") << u8("\"바알\"") << std::optional(u8("바알"));
    // An empty literal decodes to an empty string, which differs from no value.
    QTest::newRow("empty") << QStringLiteral("''") << std::optional(QString());
    QTest::newRow("template with a placeholder") << QStringLiteral("`a${b}`") << none;
    QTest::newRow("line end inside") << QStringLiteral("\"a\r\nb\"") << none;
    QTest::newRow("closes early") << QStringLiteral("\"a\" + \"b\"") << none;
    QTest::newRow("closing quote escaped") << QStringLiteral("\"a\\\"") << none;
    QTest::newRow("unterminated") << QStringLiteral("\"abc") << none;
    QTest::newRow("mixed quotes") << QStringLiteral("'abc\"") << none;
    QTest::newRow("short hex escape") << QStringLiteral("'\\x4g'") << none;
    QTest::newRow("short unicode escape") << QStringLiteral("'\\u12'") << none;
    // Code points above 0x10FFFF are refused.
    QTest::newRow("code point too large") << QStringLiteral("'\\u{110000}'") << none;
    // Octal escapes are refused, though \0 alone is accepted above.
    QTest::newRow("octal escape") << QStringLiteral("'\\12'") << none;
    // Unlike kindOfValue, decoding does not trim blanks; the literal must start and end the text.
    QTest::newRow("blanks around") << QStringLiteral(" 'a'") << none;
    QTest::newRow("no literal") << QStringLiteral("abc") << none;
}

void TestAssignmentReader::decodesStringLiterals() {
    QFETCH(QString, literal);
    QFETCH(std::optional<QString>, text);
    QCOMPARE(decodeStringLiteral(literal), text);
}

// Each row gives a text and the exact literal encodeStringLiteral must produce, always in double
// quotes.
void TestAssignmentReader::encodedTextDecodesToItself_data() {
    static constexpr char16_t kControls[] = u"\r\n\t\0\x1f\x7f";
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");

    QTest::newRow("plain") << QStringLiteral("Hot TP!") << QStringLiteral("\"Hot TP!\"");
    // Inside double quotes only the double quote and the backslash need escapes; the single quote,
    // the backtick and ${ stay as written.
    QTest::newRow("quotes and backslashes")
        << QStringLiteral("a\"b'c\\d`e${f}") << QStringLiteral("\"a\\\"b'c\\\\d`e${f}\"");
    QTest::newRow("control characters") << QString::fromUtf16(kControls, std::size(kControls) - 1)
                                        << QStringLiteral("\"\\r\\n\\t\\u0000\\u001F\\u007F\"");
    QTest::newRow("line separators")
        << QString::fromUtf16(u"a\u2028b\u2029") << QStringLiteral("\"a\\u2028b\\u2029\"");
    QTest::newRow("Korean and other letters as they are")
        << u8("바알 é ∑ 😀") << u8("\"바알 é ∑ 😀\"");
    // Lone surrogates pass through unescaped; explicit lengths keep the QStrings exactly three and
    // five units long.
    QTest::newRow("lone surrogates as they are")
        << QString::fromUtf16(u"\xD800x\xDC00", 3) << QString::fromUtf16(u"\"\xD800x\xDC00\"", 5);
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
}

// The literal must decode back to the original text, so every row is also a round trip.
void TestAssignmentReader::encodedTextDecodesToItself() {
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(encodeStringLiteral(text), literal);
    QCOMPARE(decodeStringLiteral(literal), std::optional(text));
}

// Each row gives the number as written, what the user typed, and the text numberInFormOf must
// write, or no value where the typed text is refused.
void TestAssignmentReader::numbersKeepTheOriginalForm_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QString>>("written");
    const std::optional<QString> none;
    const auto s = [](const char* text) { return std::optional(QString::fromUtf8(text)); };

    // Typed text is trimmed; over a decimal original the typed text is kept, even when it is hex.
    QTest::newRow("decimal stays decimal")
        << QStringLiteral("50") << QStringLiteral(" 75 ") << s("75");
    QTest::newRow("hex typed over decimal stays hex")
        << QStringLiteral("50") << QStringLiteral("0x1f") << s("0x1f");
    QTest::newRow("decimal fraction") << QStringLiteral("1") << QStringLiteral("-1.5") << s("-1.5");
    // A decimal typed over hex is written in hex: 255 gives FF, in upper case because the
    // original's digit F is upper case.
    QTest::newRow("decimal over hex, upper case")
        << QStringLiteral("0xF") << QStringLiteral("255") << s("0xFF");
    QTest::newRow("decimal over hex, lower case")
        << QStringLiteral("0x1a") << QStringLiteral("26") << s("0x1a");
    // With no letter among the original's digits, the case of its X decides: 171 is AB, written
    // after the upper-case 0X.
    QTest::newRow("decimal over 0X without letters")
        << QStringLiteral("0X10") << QStringLiteral("171") << s("0XAB");
    QTest::newRow("hex over hex takes the original's prefix and case")
        << QStringLiteral("0XAB") << QStringLiteral("0xff") << s("0XFF");
    // The sign goes before the prefix: -16 gives -0x10.
    QTest::newRow("negative over hex")
        << QStringLiteral("0x7") << QStringLiteral("-16") << s("-0x10");
    QTest::newRow("zero over hex") << QStringLiteral("0xF") << QStringLiteral("0") << s("0x0");
    // The expected hex, a 1 followed by 32 zeros, shows the conversion is not bounded by 64 bits.
    QTest::newRow("beyond 64 bits over hex")
        << QStringLiteral("0xF") << QStringLiteral("340282366920938463463374607431768211456")
        << s("0x100000000000000000000000000000000");
    // A fraction cannot be written in hex, so it stays as typed.
    QTest::newRow("fraction over hex stays as typed")
        << QStringLiteral("0xF") << QStringLiteral("2.5") << s("2.5");
    QTest::newRow("not a number") << QStringLiteral("50") << QStringLiteral("5o") << none;
    QTest::newRow("empty") << QStringLiteral("50") << QStringLiteral("  ") << none;
    QTest::newRow("sign alone") << QStringLiteral("0xF") << QStringLiteral("-") << none;
    QTest::newRow("hex prefix alone") << QStringLiteral("0xF") << QStringLiteral("0x") << none;
    QTest::newRow("point at an end") << QStringLiteral("1") << QStringLiteral("1.") << none;
    // Exponents are refused here, though kindOfValue counts 1.5e3 as a Number.
    QTest::newRow("exponent") << QStringLiteral("1") << QStringLiteral("1e3") << none;
}

void TestAssignmentReader::numbersKeepTheOriginalForm() {
    QFETCH(QString, original);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, written);
    QCOMPARE(numberInFormOf(original, typed), written);
}

// Runs the tests without creating an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestAssignmentReader)
#include "tst_assignmentreader.moc"
