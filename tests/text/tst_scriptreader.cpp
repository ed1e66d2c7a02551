/*
 * Checks that ScriptReader, built once from value keys (a key with its terminator) and presence
 * strings, reads a whole script in one call and returns the same results as one cutValue call per
 * key and one contains call per presence string. The data rows cover keys that overlap, nest or
 * repeat, commented occurrences, missing terminators, empty keys and text, and Korean text. The
 * slot checks each row against its expected lists and also against those single calls. Two more
 * slots check that one const reader carries nothing from one text to the next, and that a
 * CommentMap answers like isInComment when asked for positions out of order.
 */
#include "text/commentmap.h"
#include "text/scriptreader.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include <QTest>

using namespace orv;

using ValueKeys = QList<QStringList>; // each {key, terminator}
using Values = QList<std::optional<QString>>;

// Registers std::optional<QString> with the meta-type system so the Values column, a QList of it,
// can be stored in the test data table and read back by QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestScriptReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatSingleCutsRead_data();
    void readsWhatSingleCutsRead();
    void readerIsReusableAcrossTexts();
    void commentMapAnswersInAnyOrder();
};

namespace {

// Turns each {key, terminator} list of a row into a ValueKey. QList::at requires every list to
// hold at least two strings, and any further strings are ignored.
std::vector<ValueKey> valueKeys(const ValueKeys& keys) {
    std::vector<ValueKey> out;
    for (const QStringList& k : keys)
        out.push_back({k.at(0), k.at(1)});
    return out;
}

} // namespace

// Values follow the order of the keys and present follows the order of the presence strings. none
// is an empty optional, the result cutValue gives for a key it does not find.
void TestScriptReader::readsWhatSingleCutsRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ValueKeys>("keys");
    QTest::addColumn<QStringList>("presence");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QList<bool>>("present");
    const std::optional<QString> none;
    const auto v = [](const char* s) { return std::optional<QString>(QString::fromUtf8(s)); };

    // Each key is cut from its own line, and a presence string found nowhere in the text, here the
    // second one, gives false.
    QTest::newRow("a window's lines")
        << QStringLiteral("Config.HealHP = 50;\r\nConfig.HealMP = 20;\r\nScripts.Baal = true;\r\n")
        << ValueKeys{{"Config.HealHP = ", ";"}, {"Config.HealMP = ", ";"}}
        << QStringList{"Scripts.Baal = true;", "Scripts.Diablo = true;"} << Values{v("50"), v("20")}
        << QList<bool>{true, false};
    // The first match of "HP = " lies inside "Config.HealHP = ", so both keys read 50 and the
    // later "HP = 7;" is never used.
    QTest::newRow("one key ends another")
        << QStringLiteral("Config.HealHP = 50;\r\nHP = 7;")
        << ValueKeys{{"HP = ", ";"}, {"Config.HealHP = ", ";"}} << QStringList{}
        << Values{v("50"), v("50")} << QList<bool>{};
    // "Config.Key" first matches at the start of the first line, so its value keeps the " = 1"
    // that follows; "Config.Key2" matches only the second line.
    QTest::newRow("one key begins another")
        << QStringLiteral("Config.Key = 1;\r\nConfig.Key2 = 2;\r\n")
        << ValueKeys{{"Config.Key", ";"}, {"Config.Key2", ";"}} << QStringList{}
        << Values{v(" = 1"), v(" = 2")} << QList<bool>{};
    // With no terminator before the key appears again, the value ends where the next "K = " begins
    // and keeps the CR LF.
    QTest::newRow("value runs up to the key's next occurrence")
        << QStringLiteral("K = 1\r\nK = 2;") << ValueKeys{{"K = ", ";"}} << QStringList{}
        << Values{v("1\r\n")} << QList<bool>{};
    // No ";" follows "Config.X = ", so its value runs to the end; the empty terminator of key "a"
    // likewise yields everything after the first "a".
    QTest::newRow("no terminator: up to the end")
        << QStringLiteral("a; Config.X = 5") << ValueKeys{{"Config.X = ", ";"}, {"a", ""}}
        << QStringList{} << Values{v("5"), v("; Config.X = 5")} << QList<bool>{};
    // The line comment and the block comment hide K = 1 and K = 2, but the slashes inside the
    // double-quoted string open no comment, so K = 3 is the first live occurrence. The presence
    // test still finds the commented "K = 1;".
    QTest::newRow("commented occurrences before the live one")
        << QStringLiteral("// K = 1;\r\n/* K = 2; */\r\nvar s = \"// \"; K = 3;\r\nK = 4;")
        << ValueKeys{{"K = ", ";"}} << QStringList{"K = 1;"} << Values{v("3")} << QList<bool>{true};
    // When no occurrence is live, the first one, though commented, supplies the value.
    QTest::newRow("every occurrence commented: the first")
        << QStringLiteral("//K = 1;\r\n//K = 2;") << ValueKeys{{"K = ", ";"}} << QStringList{}
        << Values{v("1")} << QList<bool>{};
    // The key (a, CR LF, a) first matches at index 2, inside the line comment. The next match, at
    // index 5, shares index 5 with the first one and is not counted. No live match remains, so the
    // commented one is used and the value is the CR LF and "a" after index 6.
    QTest::newRow("an occurrence overlapping the one before does not count")
        << QStringLiteral("//a\r\na\r\na") << ValueKeys{{"a\r\na", ""}} << QStringList{}
        << Values{v("\r\na")} << QList<bool>{};
    QTest::newRow("keys in a block comment's closing")
        << QStringLiteral("/**/*/") << ValueKeys{{"*/*", ""}, {"*/", ""}} << QStringList{"/*"}
        << Values{v("/"), v("")} << QList<bool>{true};
    // For "aa" the matches at 2 (commented) and 3 (overlapping) are passed over and 7 is live. The
    // value stops at the next match at 9, so it is empty. For "aaa" the live match at 7 leaves the
    // final "a".
    QTest::newRow("a run of one letter")
        << QStringLiteral("//aaa\r\naaaa") << ValueKeys{{"aa", "\r"}, {"aaa", ""}}
        << QStringList{"aaaaa"} << Values{v(""), v("a")} << QList<bool>{false};
    // The commented occurrence is skipped for the value, while the same string used as a presence
    // test is found.
    QTest::newRow("a key that is also a presence string")
        << QStringLiteral("// Scripts.Baal = \r\nScripts.Baal = true;")
        << ValueKeys{{"Scripts.Baal = ", ";"}} << QStringList{"Scripts.Baal = "}
        << Values{v("true")} << QList<bool>{true};
    // Two entries with the same key are read independently, and each stops at its own terminator.
    QTest::newRow("the same key twice, other terminators")
        << QStringLiteral("Config.Traps = [261, 271];")
        << ValueKeys{{"Config.Traps = ", "];"}, {"Config.Traps = ", ","}} << QStringList{}
        << Values{v("[261, 271"), v("[261")} << QList<bool>{};
    // An empty key reads as none even in non-empty text, while an empty presence string counts as
    // present.
    QTest::newRow("empty key and empty presence string")
        << QStringLiteral("abc") << ValueKeys{{"", ";"}} << QStringList{""} << Values{none}
        << QList<bool>{true};
    // In empty text a key is none and "K" is absent, but the empty presence string is still found.
    QTest::newRow("empty text") << QString() << ValueKeys{{"K", ";"}} << QStringList{"K", ""}
                                << Values{none} << QList<bool>{false, true};
    // The first occurrence of the first key sits in a line comment, so the tab-indented line
    // supplies the quoted value.
    QTest::newRow("Korean keys and text")
        << orv::u8("// 마을 = 1;\r\n\t마을 = \"루트\"; 사냥 = 2;")
        << ValueKeys{{orv::u8("마을 = "), ";"}, {orv::u8("사냥 = "), ";"}}
        << QStringList{orv::u8("루트")} << Values{v("\"루트\""), v("2")} << QList<bool>{true};
    // A key that ends the text reads as an empty value, not as none.
    QTest::newRow("key at the very end") << QStringLiteral("x = 1; K") << ValueKeys{{"K", ";"}}
                                         << QStringList{} << Values{v("")} << QList<bool>{};
}

// Compares each row twice: with the expected lists, and entry by entry with cutValue and contains
// on the same text, so the reader must agree with the single-call procedures.
void TestScriptReader::readsWhatSingleCutsRead() {
    QFETCH(QString, text);
    QFETCH(ValueKeys, keys);
    QFETCH(QStringList, presence);
    QFETCH(Values, values);
    QFETCH(QList<bool>, present);
    // Converts the row's QLists into the std::vector arguments the constructor takes. read is then
    // called on a const reader.
    const ScriptReader reader(valueKeys(keys),
                              std::vector<QString>(presence.begin(), presence.end()));
    const ScriptReading reading = reader.read(text);
    // Copies the reading's values and flags into QLists of the column types so that QCOMPARE can
    // compare them whole.
    QCOMPARE(Values(reading.values.begin(), reading.values.end()), values);
    QCOMPARE(QList<bool>(reading.present.begin(), reading.present.end()), present);
    // The same as one cut or presence test per key.
    for (qsizetype i = 0; i < keys.size(); ++i)
        QCOMPARE(reading.values[size_t(i)], cutValue(text, keys[i][0], keys[i][1]));
    for (qsizetype i = 0; i < presence.size(); ++i)
        QCOMPARE(bool(reading.present[size_t(i)]), contains(text, presence[i]));
}

// One reader reads two texts in turn, and the second result must reflect only the second text. Its
// K comes from the live line, and "on", present in the first text, is absent.
void TestScriptReader::readerIsReusableAcrossTexts() {
    const ScriptReader reader({{QStringLiteral("K = "), QStringLiteral(";")}},
                              {QStringLiteral("on")});
    const ScriptReading first = reader.read(QStringLiteral("K = 1; on"));
    const ScriptReading second = reader.read(QStringLiteral("// K = 1;\r\nK = 2;"));
    QCOMPARE(first.values.at(0), std::optional<QString>(QStringLiteral("1")));
    QVERIFY(first.present.at(0));
    QCOMPARE(second.values.at(0), std::optional<QString>(QStringLiteral("2")));
    QVERIFY(!second.present.at(0));
}

// Uses isInComment as the reference for every position from -1 to one past the end of the
// 35-character script, stored at index pos + 1, and checks that CommentMap gives the same answers.
void TestScriptReader::commentMapAnswersInAnyOrder() {
    const QString script = QStringLiteral("a // b\r\n/* c\r\n*/ 'd//' `e\r\n//` /* f");
    std::vector<bool> inOrder;
    for (qsizetype pos = -1; pos <= script.size(); ++pos)
        inOrder.push_back(isInComment(script, pos));
    // Walks the positions from the end down to -1, against the order of the text.
    CommentMap backwards(script);
    for (qsizetype pos = script.size(); pos >= -1; --pos)
        QCOMPARE(backwards.inComment(pos), bool(inOrder[size_t(pos + 1)]));
    CommentMap jumping(script);
    // Jumps both ways between positions, including -1 and 35, one past the last character. A
    // second map is used, so this order starts from a fresh object.
    for (qsizetype pos : {30, 2, 25, 9, 34, 0, 17, -1, 35})
        QCOMPARE(jumping.inComment(pos), bool(inOrder[size_t(pos + 1)]));
}

QTEST_APPLESS_MAIN(TestScriptReader)
#include "tst_scriptreader.moc"
