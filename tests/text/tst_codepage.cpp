/*
 * Checks CodePage for page 949 against fixed byte and text pairs in both directions, against every
 * two-byte sequence the page could hold, and against input it must refuse. Each conversion returns
 * an optional, and a refusal is std::nullopt for the whole input rather than partial output.
 * initTestCase runs first and skips every test when neither Qt nor the system can convert this
 * page, so the other tests may assume a converter exists. A page number with no converter must
 * refuse even plain ASCII.
 */
#include "text/codepage.h"

#include <QStringDecoder>
#include <QTest>

using namespace orv;

Q_DECLARE_METATYPE(CodePage::Converter)

class TestCodePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void koreanConverterForThisBuild();
    void koreanCharactersBothWays_data();
    void koreanCharactersBothWays();
    void wholeKoreanCodePageRoundTrips();
    void refusesBytesTheCodePageLacks_data();
    void refusesBytesTheCodePageLacks();
    void refusesTextTheCodePageCannotHold_data();
    void refusesTextTheCodePageCannotHold();
    void refusalDoesNotStick();
    void unknownCodePageConvertsNothing();
};

void TestCodePage::initTestCase() {
    // QSKIP in initTestCase skips every test function of the class, not just this one.
    if (!CodePage(949).isAvailable())
        QSKIP("this Qt has no converter for the Korean code page and the system offers none");
}

void TestCodePage::koreanConverterForThisBuild() {
    // Qt's own converter wherever Qt has one; a Windows build without it uses the system's.
    const bool qtHasIt = QStringDecoder("windows-949").isValid();
#if defined(Q_OS_WIN)
    // Qt's decoder reports valid only when its build can convert the named encoding, so qtHasIt
    // tells which converter CodePage should have picked.
    const auto expected = qtHasIt ? CodePage::Converter::Qt : CodePage::Converter::System;
#else
    const auto expected = CodePage::Converter::Qt;
    // Outside Windows only Qt can supply the converter, so Qt must have it for the comparison
    // below to mean anything.
    QVERIFY(qtHasIt);
#endif
    QCOMPARE(CodePage(949).converter(), expected);
    qInfo("Korean code page converted by %s",
          expected == CodePage::Converter::Qt ? "Qt" : "the system");
}

void TestCodePage::koreanCharactersBothWays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Config.HealHP = 50;\r\n")
                           << QStringLiteral("Config.HealHP = 50;\r\n");
    QTest::newRow("first common syllable") << QByteArray("\xB0\xA1") << QStringLiteral("가");
    QTest::newRow("last common syllable") << QByteArray("\xC8\xFE") << QStringLiteral("힝");
    QTest::newRow("first extension syllable") << QByteArray("\x81\x41") << QStringLiteral("갂");
    QTest::newRow("extension syllable") << QByteArray("\x8C\x63") << QStringLiteral("똠");
    QTest::newRow("last extension syllable") << QByteArray("\xC6\x52") << QStringLiteral("힣");
    QTest::newRow("hanja") << QByteArray("\xCA\xA1") << QStringLiteral("伽");
    QTest::newRow("jamo") << QByteArray("\xA4\xA1") << QStringLiteral("ㄱ");
    QTest::newRow("full-width letter") << QByteArray("\xA3\xC1") << QStringLiteral("Ａ");
    QTest::newRow("mixed line") << QByteArray("// \xC4\xB3\xB8\xAF\xC5\xCD \x8C\x63\r\n")
                                << QStringLiteral("// 캐릭터 똠\r\n");
    // An empty array and an empty string convert to each other as a success, not as std::nullopt.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestCodePage::koreanCharactersBothWays() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    CodePage korean(949);
    // Both directions use the same row, so every row is also a round trip.
    QCOMPARE(korean.decode(bytes), std::optional<QString>(text));
    QCOMPARE(korean.encode(text), std::optional<QByteArray>(bytes));
}

void TestCodePage::wholeKoreanCodePageRoundTrips() {
    // Every two-byte sequence: what decodes is one character that encodes to the same bytes.
    // The code page defines 17,048 characters and 188 user-defined places (rows C9 and FE,
    // mapped to the private use area); Qt's converter and Windows' tables agree on all.
    CodePage korean(949);
    // Lead bytes run 0x81..0xFE and trail bytes 0x41..0xFE, so 126 × 190 = 23,940 pairs are tried;
    // only pairs decoding to exactly one character count, and each of those must encode back to
    // the same two bytes.
    int defined = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            const QByteArray bytes(pair, 2);
            const std::optional<QString> text = korean.decode(bytes);
            if (!text || text->size() != 1)
                continue;
            ++defined;
            QCOMPARE(korean.encode(*text), std::optional<QByteArray>(bytes));
        }
    }
    QCOMPARE(defined, 17048 + 188);
}

void TestCodePage::refusesBytesTheCodePageLacks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lead byte at the end") << QByteArray("abc\xB0");
    // A lead byte followed by CR has no valid trail byte, so the whole input is refused instead of
    // the byte being dropped.
    QTest::newRow("lead byte before a line end") << QByteArray("\xB0\r\n");
    QTest::newRow("undefined pair") << QByteArray("\xA2\xE8");
    QTest::newRow("undefined lead byte") << QByteArray("\xFF\xA1");
}

void TestCodePage::refusesBytesTheCodePageLacks() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodePage(949).decode(bytes), std::nullopt);
}

void TestCodePage::refusesTextTheCodePageCannotHold_data() {
    QTest::addColumn<QString>("text");
    // The valid syllable before the emoji does not rescue the text: one character the page cannot
    // hold refuses the whole string.
    QTest::newRow("emoji") << QStringLiteral("가\U0001F600");
    QTest::newRow("Thai letter") << QStringLiteral("\u0E01");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    // A best-fit converter would write 'a' here.
    QTest::newRow("letter with a mark") << QStringLiteral("\u0101");
}

void TestCodePage::refusesTextTheCodePageCannotHold() {
    QFETCH(QString, text);
    QCOMPARE(CodePage(949).encode(text), std::nullopt);
}

void TestCodePage::refusalDoesNotStick() {
    CodePage korean(949);
    // A failed decode or encode must not leave a half-read lead byte or error state behind; the
    // next call on the same object converts normally.
    QCOMPARE(korean.decode("\xB0"), std::nullopt);
    QCOMPARE(korean.decode("\xB0\xA1"), std::optional<QString>(QStringLiteral("가")));
    QCOMPARE(korean.encode(QStringLiteral("\U0001F600")), std::nullopt);
    QCOMPARE(korean.encode(QStringLiteral("가")), std::optional<QByteArray>("\xB0\xA1"));
}

void TestCodePage::unknownCodePageConvertsNothing() {
    CodePage none(12345);
    QVERIFY(!none.isAvailable());
    QCOMPARE(none.decode("abc"), std::nullopt);
    QCOMPARE(none.encode(QStringLiteral("abc")), std::nullopt);
}

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
