#include "document/scriptdocument.h"
#include "document/syntaxcheck.h"
#include "text/u8.h"

#include "tests/support/fixtures.h"

#include <QTest>

using namespace orv;

namespace {

// The script as the document holds it after opening the fixture (CR LF line ends).
QString opened(const QString& fixture) {
    ScriptDocument document;
    QString error;
    if (!document.load(test::fixturePath(fixture), &error))
        qFatal("cannot open %s: %s", qPrintable(fixture), qPrintable(error));
    return document.plainText();
}

QString stock() {
    return opened(QStringLiteral("character-stock.js"));
}

// The stock script with its line number (1-based) replaced by text.
QString stockWithLine(int number, const QString& text) {
    QStringList lines = stock().split(QStringLiteral("\r\n"));
    lines[number - 1] = text;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestSyntaxCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void validScriptsAreClean_data();
    void validScriptsAreClean();
    void errorsNameTheirLine_data();
    void errorsNameTheirLine();
};

void TestSyntaxCheck::initTestCase() {
#if defined(ORVANDEL_NO_SYNTAX_ENGINE)
    QSKIP("built without the syntax check's JavaScript engine (this Qt has no Qt Qml)");
#endif
    QVERIFY(isSyntaxCheckAvailable());
}

// Every one of these would loop for ever or throw if any of it ran: the test would hang
// (and fail on its time limit) or the check would not be clean.
void TestSyntaxCheck::validScriptsAreClean_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("stock character script") << stock();
    QTest::newRow("stock mule script") << opened(QStringLiteral("mule-stock.js"));
    QTest::newRow("comments and korean") << opened(QStringLiteral("korean-utf8.js"));
    QTest::newRow("korean strings, names and comments") << u8(
        "/* 설정 파일\r\n * 바알 사냥 */\r\nfunction LoadConfig() {\r\n"
        "\tvar 캐릭터 = \"소서리스\"; // 이름\r\n\tConfig.PickitFiles.push(\"사냥용.nip\");\r\n"
        "}\r\n");
    QTest::newRow("top level loops for ever") << QStringLiteral("while (true) {}\r\n");
    QTest::newRow("loop inside the config function")
        << stockWithLine(170, QStringLiteral("\tfor (;;) {}"));
    QTest::newRow("top level throws") << QStringLiteral("throw new Error(\"ran\");\r\n");
    QTest::newRow("return at top level") << QStringLiteral("return;\r\n");
    QTest::newRow("empty") << QString();
    QTest::newRow("no final line end, no semicolon") << QStringLiteral("var a = 1\r\nvar b = 2");
}

void TestSyntaxCheck::validScriptsAreClean() {
    QFETCH(QString, script);
    const std::optional<SyntaxError> error = checkScriptSyntax(script);
    QVERIFY2(!error, error ? qPrintable(QStringLiteral("line %1: %2 (%3)")
                                            .arg(error->line)
                                            .arg(error->message, error->lineText))
                           : "");
}

void TestSyntaxCheck::errorsNameTheirLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("lineText");

    const QString missingQuote = QStringLiteral("\tConfig.PickitFiles.push(\"default.nip);");
    QTest::newRow("value with a missing quote")
        << stockWithLine(170, missingQuote) << 170 << missingQuote;
    const QString lines = stock();
    QTest::newRow("closing brace left out")
        << QString(lines).chopped(3) + QStringLiteral("\r\n\r\n") << 250
        << QStringLiteral("\tConfig.DodgeHP = 100; // Dodge only if HP percent is less than or "
                          "equal to Config.DodgeHP. 100 = always dodge.");
    QTest::newRow("one closing brace too many")
        << stockWithLine(170, QStringLiteral("\t}")) << 251 << QStringLiteral("}");
    QTest::newRow("korean line with an open string")
        << u8("// 캐릭터\r\nvar 이름 = \"소서리스;\r\nvar b = 1;\r\n") << 2
        << u8("var 이름 = \"소서리스;");
    QTest::newRow("a lone LF ends a line for the engine")
        << QStringLiteral("var a = 1;\nvar b c;\r\nvar d = 2;\r\n") << 2
        << QStringLiteral("var b c;");
    // Texts that close the function they are checked in and call code of their own: they
    // must be errors, and nothing of them may run (it would never end).
    QTest::newRow("closes the function early, calls a loop")
        << QStringLiteral("var a = 1;\r\n}, (function () { for (;;) {} })(), function () {\r\n")
        << 2 << QStringLiteral("}, (function () { for (;;) {} })(), function () {");
    QTest::newRow("closes the function early, loops at top level")
        << QStringLiteral("var a = 1;\r\n});\r\nwhile (true) {}\r\n(function () {\r\n") << 4
        << QStringLiteral("(function () {");
    QTest::newRow("closes the function early, comments out the rest")
        << QStringLiteral("}\r\n(function () { while (true) {} })();\r\n//") << 2
        << QStringLiteral("(function () { while (true) {} })();");
}

void TestSyntaxCheck::errorsNameTheirLine() {
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, lineText);
    const std::optional<SyntaxError> error = checkScriptSyntax(script);
    QVERIFY(error);
    QCOMPARE(error->line, line);
    QCOMPARE(error->lineText, lineText);
    QVERIFY(!error->message.isEmpty());
}

QTEST_GUILESS_MAIN(TestSyntaxCheck)
#include "tst_syntaxcheck.moc"
