#include "tests/support/fixtures.h"
#include "text/rtf.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace orv;

class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writerKeepsAsciiRunsAndMarksTabsAndLines();
    void writerEscapes_data();
    void writerEscapes();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfGeneratedTexts();
    void readsForeignRtf();
    void readerSkipsAndDecodes_data();
    void readerSkipsAndDecodes();
    void hostileInputEndsQuickly_data();
    void hostileInputEndsQuickly();
};

void TestRtf::writerKeepsAsciiRunsAndMarksTabsAndLines() {
    const QByteArray rtf =
        plainTextToRtf(QStringLiteral("Config.HealHP = 50;\r\n\tScripts.Baal = true;"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // Tabs become \tab and each CR LF becomes \par followed by a raw CR LF, which the reader must
    // treat as layout, not as text, for the round trips to hold.
    QVERIFY(rtf.contains("Config.HealHP = 50;\\par\r\n\\tab Scripts.Baal = true;"));
    QVERIFY(rtf.trimmed().endsWith('}'));
}

void TestRtf::writerEscapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("fragment");
    QTest::newRow("backslash") << "a\\b" << QByteArray("a\\\\b");
    QTest::newRow("braces") << "{x}" << QByteArray("\\{x\\}");
    QTest::newRow("korean") << "가" << QByteArray("\\u-21504?");
    QTest::newRow("control char") << QString(QChar(1)) << QByteArray("\\u1?");
}

void TestRtf::writerEscapes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, fragment);
    const QByteArray rtf = plainTextToRtf(text);
    QVERIFY2(rtf.contains(fragment), rtf.constData());
    // Every byte of the output must be 7-bit, whatever the input holds.
    for (char c : rtf)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
}

void TestRtf::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << "Scripts.Baal = true;";
    QTest::newRow("final line end") << "a\r\n";
    QTest::newRow("only line ends") << "\r\n\r\n\r\n";
    QTest::newRow("tabs") << "\t\tConfig.X = 1;\t\r\n\t";
    // A space after \tab would be taken as the control word's delimiter, so the writer must keep
    // the space that follows a tab.
    QTest::newRow("tab before space") << "\t x";
    QTest::newRow("braces and backslashes") << "{\\rtf1 \\par }\\";
    QTest::newRow("korean and digits after it") << "// 캐릭터123 똠?";
    QTest::newRow("surrogate pair") << "x\U0001F600y";
    QTest::newRow("lone cr and lf") << "a\rb\nc";
    QTest::newRow("leading spaces") << "  a\r\n  b";
    QTest::newRow("question marks") << "가?나??";
    QTest::newRow("nul") << QString(QChar(0)) + "x";
}

void TestRtf::roundTrip() {
    QFETCH(QString, text);
    QCOMPARE(rtfToPlainText(plainTextToRtf(text)), text);
}

void TestRtf::roundTripOfGeneratedTexts() {
    // The alphabet mixes characters the writer escapes with digits, '-', '?' and spaces that could
    // be read into an escape written just before them.
    const QString alphabet = QStringLiteral("ab ;={}\\\t?-0123456789가똠\r\n\u00e9");
    QRandomGenerator rng(20261212);
    for (int n = 0; n < 2000; ++n) {
        QString text;
        const int length = int(rng.bounded(40));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(rng.bounded(int(alphabet.size())))];
        const QString back = rtfToPlainText(plainTextToRtf(text));
        // The failing text is printed percent-encoded so tabs, line ends and non-ASCII characters
        // stay visible in the log.
        if (back != text)
            QFAIL(qPrintable(
                QStringLiteral("round trip failed for %1").arg(text.toUtf8().toPercentEncoding())));
    }
}

void TestRtf::readsForeignRtf() {
    const QByteArray rtf = test::fixtureBytes(QStringLiteral("foreign.rtf"));
    QVERIFY(looksLikeRtf(rtf));
    QCOMPARE(rtfToPlainText(rtf),
             QStringLiteral("// 캐릭터\r\n\tScripts.Baal = false;\r\n\tConfig.HealHP = 50;"));
}

void TestRtf::readerSkipsAndDecodes_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("unicode with two fallback chars")
        << QByteArray("{\\rtf1\\uc2 a\\u44032\\'b0\\'a1b}") << "a가b";
    QTest::newRow("fallback inside uc0") << QByteArray("{\\rtf1\\uc0\\u44032 b}") << "가b";
    QTest::newRow("star destination") << QByteArray("{\\rtf1 a{\\*\\unknown x}b}") << "ab";
    // The space ends the control word and the next three bytes, '}{x', are raw data, so the '}'
    // after them closes the group.
    QTest::newRow("bin skips raw bytes") << QByteArray("{\\rtf1 a{\\bin3 }{x}b}") << "ab";
    QTest::newRow("unbalanced close") << QByteArray("{\\rtf1 a}}b") << "ab";
    QTest::newRow("truncated") << QByteArray("{\\rtf1 a\\par b") << "a\r\nb";
    QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\{\\}\\\\}") << "{}\\";
    QTest::newRow("line and tab") << QByteArray("{\\rtf1 a\\line\\tab b}") << "a\r\n\tb";
    QTest::newRow("cp949 hex pairs") << QByteArray("{\\rtf1\\ansi\\ansicpg949 \\'b0\\'a1}") << "가";
    QTest::newRow("default code page") << QByteArray("{\\rtf1\\ansi \\'e9}") << "é";
    // The oversized number still yields one character, U+FFFF in the expected text, and the '?'
    // after it is consumed as the default single fallback character.
    QTest::newRow("huge parameter")
        << QByteArray("{\\rtf1 \\u99999999999999999999?x}") << QString(QChar(0xFFFF)) + "x";
}

void TestRtf::readerSkipsAndDecodes() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(rtfToPlainText(rtf), text);
}

void TestRtf::hostileInputEndsQuickly_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("deep nesting") << "{\\rtf1 " + QByteArray(1'000'000, '{') + "x" +
                                         QByteArray(1'000'000, '}');
    QTest::newRow("only closing braces") << QByteArray(1'000'000, '}');
    QTest::newRow("bin beyond end") << QByteArray("{\\rtf1\\bin999999999999 abc");
    QTest::newRow("negative bin") << QByteArray("{\\rtf1\\bin-5 abc}");
    QTest::newRow("long control word") << "{\\rtf1\\" + QByteArray(100000, 'a') + "}";
    QTest::newRow("long number") << "{\\rtf1\\u" + QByteArray(100000, '9') + "}";
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 \\");
    QTest::newRow("trailing hex escape") << QByteArray("{\\rtf1 \\'");
}

void TestRtf::hostileInputEndsQuickly() {
    QFETCH(QByteArray, rtf);
    QElapsedTimer timer;
    timer.start();
    const QString text = rtfToPlainText(rtf);
    // The result may hold at most one character per input byte, and the reader must return within
    // two seconds.
    QVERIFY(text.size() <= rtf.size());
    QVERIFY2(timer.elapsed() < 2000, "reader took too long");
}

QTEST_APPLESS_MAIN(TestRtf)
#include "tst_rtf.moc"
