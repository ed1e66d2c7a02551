/*
 * Checks decodeTextFile and encodeTextFile as a pair on fixture files loaded with
 * test::fixtureBytes and on hand-made byte strings. Decoding reports the encoding, whether a byte
 * order mark was present and whether lines ended in bare LF. The text it returns uses CR LF and
 * holds no BOM character. Encoding that unchanged text with the reported format must rebuild the
 * original bytes exactly. Additions the format's encoding cannot store must fail with an error
 * message and leave the output buffer untouched.
 */
#include "tests/support/fixtures.h"
#include "text/textcodec.h"

#include <QTest>

using namespace orv;
using Encoding = TextFileFormat::Encoding;

// Registers the Encoding enum with the meta-type system so it can fill a data column.
Q_DECLARE_METATYPE(TextFileFormat::Encoding)

class TestTextCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detectsFormat_data();
    void detectsFormat();
    void unchangedTextEncodesToSameBytes_data();
    void unchangedTextEncodesToSameBytes();
    void lfFileIsDocumentCrLf();
    void editedLfFileIsWrittenWithLf();
    void refusesWhatEncodingCannotHold_data();
    void refusesWhatEncodingCannotHold();
    void koreanCodePageExtensionSyllable();
};

// Rows name a fixture with its expected encoding, BOM flag and bare-LF flag. Only the LF fixture
// is flagged bareLf, and the latin-bytes fixture is expected as Encoding::Bytes.
void TestTextCodec::detectsFormat_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<bool>("bareLf");
    QTest::newRow("ascii crlf") << "basic-crlf.js" << Encoding::Utf8 << false << false;
    QTest::newRow("ascii lf") << "basic-lf.js" << Encoding::Utf8 << false << true;
    QTest::newRow("utf-8 korean") << "korean-utf8.js" << Encoding::Utf8 << false << false;
    QTest::newRow("utf-8 with bom") << "korean-utf8-bom.js" << Encoding::Utf8 << true << false;
    QTest::newRow("utf-16le with bom")
        << "korean-utf16le-bom.js" << Encoding::Utf16LE << true << false;
    QTest::newRow("cp949 korean") << "korean-cp949.js" << Encoding::Windows949 << false << false;
    QTest::newRow("other bytes") << "latin-bytes.js" << Encoding::Bytes << false << false;
}

void TestTextCodec::detectsFormat() {
    QFETCH(QString, fixture);
    QFETCH(Encoding, encoding);
    QFETCH(bool, bom);
    QFETCH(bool, bareLf);
    const DecodedText decoded = decodeTextFile(test::fixtureBytes(fixture));
    QCOMPARE(decoded.format.encoding, encoding);
    QCOMPARE(decoded.format.byteOrderMark, bom);
    QCOMPARE(decoded.format.bareLf, bareLf);
    // Every fixture holds this line, so each one must decode to readable text.
    QVERIFY(decoded.text.contains(QStringLiteral("Config.HealHP = 50;")));
    // The byte order mark is recorded in the format, not left in the text.
    QVERIFY(!decoded.text.contains(QChar(0xFEFF)));
    // Whatever their encoding, all Korean fixtures must yield this same comment line ending in CR
    // LF.
    if (fixture.startsWith(QStringLiteral("korean")))
        QVERIFY(decoded.text.contains(QStringLiteral("// 캐릭터 설정 똠방각하\r\n")));
}

// Round-trip rows: the fixtures, then edge inputs such as a truncated UTF-8 sequence, a BOM with
// no text, two BOMs, and an odd-length UTF-16 file. Each must still come back byte for byte.
void TestTextCodec::unchangedTextEncodesToSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const char* name : {"basic-crlf.js", "basic-lf.js", "basic-nofinal.js", "korean-utf8.js",
                             "korean-utf8-bom.js", "korean-cp949.js", "korean-utf16le-bom.js",
                             "latin-bytes.js", "mixed-endings.js"})
        QTest::newRow(name) << test::fixtureBytes(QString::fromLatin1(name));
    QTest::newRow("empty") << QByteArray();
    // The explicit length keeps the NUL byte and what follows it, which would otherwise end the
    // literal.
    QTest::newRow("nul and control bytes") << QByteArray("a\0b\x01\r\n", 6);
    QTest::newRow("invalid utf-8 tail") << QByteArray("abc\xE2\x82");
    QTest::newRow("lone bom") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("two boms") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
    QTest::newRow("utf-16 bom with odd length") << QByteArray("\xFF\xFEx");
    QTest::newRow("lone cr") << QByteArray("a\rb\r\n");
}

void TestTextCodec::unchangedTextEncodesToSameBytes() {
    QFETCH(QByteArray, bytes);
    const DecodedText decoded = decodeTextFile(bytes);
    QByteArray again;
    QString error;
    // On failure, the error text is printed with the assertion.
    QVERIFY2(encodeTextFile(decoded.text, decoded.format, &again, &error), qPrintable(error));
    QCOMPARE(again, bytes);
}

// A file with LF line ends is presented with CR LF, the only line end the section procedures split
// on.
void TestTextCodec::lfFileIsDocumentCrLf() {
    const DecodedText decoded = decodeTextFile("a\nb\n");
    QCOMPARE(decoded.text, QStringLiteral("a\r\nb\r\n"));
}

// The edit's CR LF is written back as LF because the format recorded bare LF. No error pointer is
// passed here.
void TestTextCodec::editedLfFileIsWrittenWithLf() {
    const DecodedText decoded = decodeTextFile("a\nb");
    QByteArray out;
    QVERIFY(encodeTextFile(decoded.text + QStringLiteral("\r\nc"), decoded.format, &out, nullptr));
    QCOMPARE(out, QByteArray("a\nb\nc"));
}

// Each row pairs an original file with text its encoding cannot store: an emoji for the Korean
// code page, a Korean letter for the 8-bit file, and a lone surrogate for UTF-8.
void TestTextCodec::refusesWhatEncodingCannotHold_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("edited");
    QTest::newRow("emoji in cp949")
        << test::fixtureBytes(QStringLiteral("korean-cp949.js")) << QStringLiteral("\U0001F600");
    QTest::newRow("korean in 8-bit file")
        << test::fixtureBytes(QStringLiteral("latin-bytes.js")) << QStringLiteral("가");
    QTest::newRow("lone surrogate in utf-8") << QByteArray("x") << QString(QChar(0xD800));
}

void TestTextCodec::refusesWhatEncodingCannotHold() {
    QFETCH(QByteArray, original);
    QFETCH(QString, edited);
    const DecodedText decoded = decodeTextFile(original);
    // The sentinel checks that a refused encode leaves the output buffer as it was.
    QByteArray out = "untouched";
    QString error;
    QVERIFY(!encodeTextFile(decoded.text + edited, decoded.format, &out, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(out, QByteArray("untouched"));
}

void TestTextCodec::koreanCodePageExtensionSyllable() {
    // 똠 lies in the code page's extension; the plain EUC-KR table lacks it.
    const DecodedText decoded = decodeTextFile(QByteArray("\x8C\x63"));
    // These two bytes alone are enough for the Korean code page to be detected.
    QCOMPARE(decoded.format.encoding, Encoding::Windows949);
    QCOMPARE(decoded.text, QStringLiteral("똠"));
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
