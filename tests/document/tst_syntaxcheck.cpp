/*
 * Tests checkScriptSyntax and isSyntaxCheckAvailable against scripts built three ways: fixtures
 * opened through ScriptDocument, literal texts, and fixtures with one line swapped out. The
 * helpers feed Qt Test data tables. Each test slot fetches a row, runs the check and looks at the
 * optional SyntaxError it returns: empty means the script parses, and a set one carries a 1-based
 * line, that line's text and a message. initTestCase skips the whole class when the engine is not
 * built. The last slot times the check beside a plain indexOf over the same grown script.
 */
#include "document/scriptdocument.h"
#include "document/syntaxcheck.h"
#include "text/u8.h"

#include "tests/support/fixtures.h"

#include <QTest>

#include <initializer_list>

using namespace orv;

namespace {

// The script as the document holds it after opening the fixture (CR LF line ends).
QString opened(const QString& fixture) {
    ScriptDocument document;
    QString error;
    // qFatal ends the run at once, so a missing or unreadable fixture stops every test instead of
    // handing an empty script to a row.
    if (!document.load(test::fixturePath(fixture), &error))
        qFatal("cannot open %s: %s", qPrintable(fixture), qPrintable(error));
    return document.plainText();
}

// The stock character script is the base of most rows that change a single line.
QString stock() {
    return opened(QStringLiteral("character-stock.js"));
}

// The lines of a script, joined with CR LF as the document joins them.
QString crlf(std::initializer_list<const char*> lines) {
    QStringList joined;
    for (const char* line : lines)
        joined << u8(line);
    // The extra CR LF ends the last line too, so {"a", "b"} gives "a\r\nb\r\n"; an empty list
    // would give just "\r\n".
    return joined.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A fixture with its line number (1-based) replaced by text.
QString fixtureWithLine(const QString& fixture, int number, const QString& text) {
    // Splitting a text that ends in CR LF keeps an empty last element, so joining it back restores
    // the final line end.
    QStringList lines = opened(fixture).split(QStringLiteral("\r\n"));
    // number must lie between 1 and the count of lines, since the list is indexed here without a
    // check.
    lines[number - 1] = text;
    return lines.join(QStringLiteral("\r\n"));
}

// The stock character script grown to 40 KiB or more by repeating the lines of its
// configuration function inside it: a large real script.
QString stock40KiB() {
    QStringList lines = stock().split(QStringLiteral("\r\n"));
    // mid(4, 246) takes indices 4 to 249, which are the 1-based lines named beside it.
    const QStringList body = lines.mid(4, 246); // lines 5 to 250
    // This is the last line that is only a closing brace. Lines inserted at this index land before
    // it, so each copy stays inside the function. The index is not moved after a pass, so a new
    // copy goes in front of the earlier ones, still inside.
    const qsizetype closing = lines.lastIndexOf(QStringLiteral("}"));
    // The size is measured only after a whole copy is in, so the result never holds part of a copy
    // and can pass 40 KiB by up to one copy.
    while (lines.join(QStringLiteral("\r\n")).size() < 40 * 1024)
        for (qsizetype i = 0; i < body.size(); ++i)
            lines.insert(closing + i, body[i]);
    return lines.join(QStringLiteral("\r\n"));
}

// In the table of verdicts: the script parses.
constexpr int kParses = 0;

// The stock script with its line number (1-based) replaced by text.
QString stockWithLine(int number, const QString& text) {
    return fixtureWithLine(QStringLiteral("character-stock.js"), number, text);
}

} // namespace

// Each slot with a _data twin runs once per row of that table.
class TestSyntaxCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void validScriptsAreClean_data();
    void validScriptsAreClean();
    void errorsNameTheirLine_data();
    void errorsNameTheirLine();
    void verdictAndLine_data();
    void verdictAndLine();
    void speedOf40KiBScript_data();
    void speedOf40KiBScript();
};

// QSKIP here skips every test of the class. With the engine built, the library must also report at
// run time that the check is available.
void TestSyntaxCheck::initTestCase() {
#if defined(ORVANDEL_NO_SYNTAX_ENGINE)
    QSKIP("built without the syntax check's JavaScript engine (ORVANDEL_SYNTAX_ENGINE=OFF)");
#endif
    QVERIFY(isSyntaxCheckAvailable());
}

// Every one of these would loop for ever or throw if any of it ran: the test would hang
// (and fail on its time limit) or the check would not be clean.
void TestSyntaxCheck::validScriptsAreClean_data() {
    QTest::addColumn<QString>("script");
    // Clean rows need no line column; any returned error fails them.
    QTest::newRow("stock character script") << stock();
    QTest::newRow("stock mule script") << opened(QStringLiteral("mule-stock.js"));
    QTest::newRow("comments and korean") << opened(QStringLiteral("korean-utf8.js"));
    QTest::newRow("korean strings, names and comments") << u8(
        "/* 설정 파일\r\n * 바알 사냥 */\r\nfunction LoadConfig() {\r\n"
        "\tvar 캐릭터 = \"소서리스\"; // 이름\r\n\tConfig.PickitFiles.push(\"사냥용.nip\");\r\n"
        "}\r\n");
    QTest::newRow("top level loops for ever") << QStringLiteral("while (true) {}\r\n");
    // In the stock script the swapped line sits inside the configuration function, so the endless
    // loop is checked as code in that body.
    QTest::newRow("loop inside the config function")
        << stockWithLine(170, QStringLiteral("\tfor (;;) {}"));
    QTest::newRow("top level throws") << QStringLiteral("throw new Error(\"ran\");\r\n");
    // A clean verdict for a top-level return shows the check reads the text as the body of a
    // function.
    QTest::newRow("return at top level") << QStringLiteral("return;\r\n");
    // An empty QString must come back clean as well.
    QTest::newRow("empty") << QString();
    // This relies on automatic semicolon insertion and on the last line needing no line end.
    QTest::newRow("no final line end, no semicolon") << QStringLiteral("var a = 1\r\nvar b = 2");
}

void TestSyntaxCheck::validScriptsAreClean() {
    QFETCH(QString, script);
    const std::optional<SyntaxError> error = checkScriptSyntax(script);
    // On failure the message shows the reported line, message and line text, so a wrong verdict
    // names what the engine found.
    QVERIFY2(!error, error ? qPrintable(QStringLiteral("line %1: %2 (%3)")
                                            .arg(error->line)
                                            .arg(error->message, error->lineText))
                           : "");
}

void TestSyntaxCheck::errorsNameTheirLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("lineText");

    // The opening quote is never closed, so the error and the returned line text are both on the
    // swapped line.
    const QString missingQuote = QStringLiteral("\tConfig.PickitFiles.push(\"default.nip);");
    QTest::newRow("value with a missing quote")
        << stockWithLine(170, missingQuote) << 170 << missingQuote;
    const QString lines = stock();
    QTest::newRow("closing brace left out")
        << QString(lines).chopped(3) + QStringLiteral("\r\n\r\n") << 250
        << QStringLiteral("\tConfig.DodgeHP = 100; // Dodge only if HP percent is less than or "
                          "equal to Config.DodgeHP. 100 = always dodge.");
    // The lone brace closes the function early, so the parse fails only at the script's own
    // closing brace, one line further down.
    QTest::newRow("one closing brace too many")
        << stockWithLine(170, QStringLiteral("\t}")) << 251 << QStringLiteral("}");
    // Korean text before and on the broken line must neither shift the line count nor cut the
    // returned line text.
    QTest::newRow("korean line with an open string")
        << u8("// 캐릭터\r\nvar 이름 = \"소서리스;\r\nvar b = 1;\r\n") << 2
        << u8("var 이름 = \"소서리스;");
    // The expected text carries no CR, so the line text comes back without its line end, whichever
    // kind that is.
    QTest::newRow("a lone LF ends a line for the engine")
        << QStringLiteral("var a = 1;\nvar b c;\r\nvar d = 2;\r\n") << 2
        << QStringLiteral("var b c;");
    // Texts that close the function they are checked in and call code of their own: they
    // must be errors, and nothing of them may run (it would never end). The error is the
    // brace that closes the function too early.
    QTest::newRow("closes the function early, calls a loop")
        << QStringLiteral("var a = 1;\r\n}, (function () { for (;;) {} })(), function () {\r\n")
        << 2 << QStringLiteral("}, (function () { for (;;) {} })(), function () {");
    QTest::newRow("closes the function early, loops at top level")
        << QStringLiteral("var a = 1;\r\n});\r\nwhile (true) {}\r\n(function () {\r\n") << 2
        << QStringLiteral("});");
    QTest::newRow("closes the function early, comments out the rest")
        << QStringLiteral("}\r\n(function () { while (true) {} })();\r\n//") << 1
        << QStringLiteral("}");
}

// Unlike verdictAndLine, this also compares lineText, the exact text of the reported line.
void TestSyntaxCheck::errorsNameTheirLine() {
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, lineText);
    const std::optional<SyntaxError> error = checkScriptSyntax(script);
    // QVERIFY returns on failure, so the dereferences below only run when an error is present.
    QVERIFY(error);
    QCOMPARE(error->line, line);
    QCOMPARE(error->lineText, lineText);
    QVERIFY(!error->message.isEmpty());
}

// Scripts the bot reads, valid and broken, with the line of the first error (kParses when the
// script parses). The same table runs on Linux and, cross-built, under Wine.
void TestSyntaxCheck::verdictAndLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");

    // The lines the settings windows write.
    QTest::newRow("a switch") << crlf({"Scripts.Baal = true;"}) << kParses;
    QTest::newRow("a recipe pushed") << crlf({"Config.Recipes.push([Recipe.Token]);"}) << kParses;
    QTest::newRow("a list of traps") << crlf({"Config.Traps = [271, 271, 276];"}) << kParses;
    QTest::newRow("stock cubing script") << opened(QStringLiteral("cubing-stock.js")) << kParses;
    QTest::newRow("stock class script") << opened(QStringLiteral("classes-stock.js")) << kParses;
    QTest::newRow("semicolons left out")
        << crlf({"var a = 1", "Config.Traps = [271, 276]", "Scripts.Baal = true"}) << kParses;
    // Braces inside comments and strings must not count as code.
    QTest::newRow("braces in comments and strings")
        << crlf({"// }", "/* { */", "var s = \"}\", t = '{';"}) << kParses;
    // The grown script parses because each copy of the body is inserted inside the function.
    QTest::newRow("a 40 KiB script") << stock40KiB() << kParses;

    // Newer syntax, all of it valid.
    QTest::newRow("let and const") << crlf({"let runs = 1;", "const max = runs + 1;"}) << kParses;
    QTest::newRow("arrow functions")
        << crlf({"const add = (a, b) => a + b;", "const twice = x => {", "\treturn x * 2;", "};"})
        << kParses;
    QTest::newRow("template strings")
        << crlf({"const s = `${Config.Runs} runs", "of ${name}`;"}) << kParses;
    // The private field #secret is declared in the class, so reading it in reveal is valid.
    QTest::newRow("classes") << crlf({"class Mule extends Base {",
                                      "\tconstructor(a) { super(a); this.name = a; }",
                                      "\tstatic make() { return new Mule(1); }",
                                      "\tget size() { return 2; }", "\t#secret = 1;",
                                      "\treveal() { return this.#secret; }", "}"})
                             << kParses;
    QTest::newRow("destructuring")
        << crlf({"const { HealHP, Potions: [first, ...rest] = [] } = Config;",
                 "let [x, , y = 3] = list;"})
        << kParses;
    QTest::newRow("spread") << crlf({"Config.Traps = [...Config.Traps, 271];",
                                     "Math.max(...values);",
                                     "const copy = { ...Config, Runs: 2 };"})
                            << kParses;
    QTest::newRow("for of") << crlf({"for (const recipe of Config.Recipes) {", "\tprint(recipe);",
                                     "}"})
                            << kParses;
    QTest::newRow("default and rest parameters")
        << crlf({"function f(a = 1, { b } = {}, ...rest) { return a + b + rest.length; }"})
        << kParses;
    QTest::newRow("optional chaining, nullish, exponent")
        << crlf({"const hp = Config?.Health?.[0] ?? 2 ** 5;"}) << kParses;
    QTest::newRow("BigInt") << crlf({"const big = 9007199254740993n;"}) << kParses;
    QTest::newRow("async and generator functions")
        << crlf({"async function run() { await load(); }", "function* ids() { yield* [1, 2]; }"})
        << kParses;
    QTest::newRow("regular expressions and division")
        << crlf({"var re = /^Baal\\s+(\\d+)$/gi;", "var half = total / 2 / count;"}) << kParses;
    QTest::newRow("computed and shorthand members")
        << crlf({"const o = { [key]: 1, key, run() { return 1; } };"}) << kParses;
    QTest::newRow("labels") << crlf({"outer: for (;;) {", "\tfor (;;) { break outer; }", "}"})
                            << kParses;
    // As the body of a function, not a module or a script of its own.
    QTest::newRow("arguments and new.target")
        << crlf({"var n = arguments.length;", "if (new.target) {}"}) << kParses;
    // await and yield are plain names outside async and generator code.
    QTest::newRow("await and yield as names") << crlf({"var await = 1, yield = 2;"}) << kParses;
    QTest::newRow("with, outside strict mode")
        << crlf({"with (Config) { HealHP = 50; }"}) << kParses;
    // Three hundred levels of nesting on one line without a line end must come back clean.
    QTest::newRow("nested 300 deep")
        << QString(QStringLiteral("a = ") + QString(300, u'[') + QString(300, u']')) << kParses;

    // Broken.
    QTest::newRow("list of traps not closed") << crlf({"Config.Traps = [271, 271, 276;"}) << 1;
    QTest::newRow("recipe push not closed")
        << crlf({"Scripts.Baal = true;", "Config.Recipes.push([Recipe.Token];", "var a = 1;"}) << 2;
    QTest::newRow("comma left out in the class script")
        << fixtureWithLine(QStringLiteral("classes-stock.js"), 58,
                           QStringLiteral("\tConfig.Traps = [271, 271 271, 276, 276];"))
        << 58;
    QTest::newRow("if without its closing parenthesis")
        << crlf({"if (Config.HealHP > 50 {", "}"}) << 1;
    QTest::newRow("else after else") << crlf({"if (a) {", "} else {", "} else {", "}"}) << 3;
    QTest::newRow("object without a colon") << crlf({"var o = {", "\ta 1", "};"}) << 2;
    QTest::newRow("keyword as a name") << crlf({"var ok = 1;", "var class = 1;"}) << 2;
    // Redeclaring with let breaks no grammar rule but is an early error, so the check must report
    // those as well.
    QTest::newRow("let declared twice") << crlf({"let a = 1;", "let a = 2;"}) << 2;
    QTest::newRow("const without a value") << crlf({"var b;", "const a;"}) << 2;
    QTest::newRow("line end before an arrow") << crlf({"const f = (a)", "=> a;"}) << 2;
    QTest::newRow("repeated parameter of an arrow") << crlf({"var f = (a, a) => a;"}) << 1;
    QTest::newRow("statement in a class body")
        << crlf({"class A {", "\tm() {}", "\tvar x = 1;", "}"}) << 3;
    QTest::newRow("private name nobody declares")
        << crlf({"class A {", "\tm() { return this.#hp; }", "}"}) << 2;
    QTest::newRow("destructuring without a value") << crlf({"const { a };"}) << 1;
    QTest::newRow("spread of nothing") << crlf({"var a = [1, ...];"}) << 1;
    QTest::newRow("for of with an initialiser") << crlf({"for (var x = 1 of list) {}"}) << 1;
    QTest::newRow("assignment to an optional chain") << crlf({"a?.b = 1;"}) << 1;
    QTest::newRow("break outside a loop") << crlf({"var a = 1;", "break;"}) << 2;
    QTest::newRow("continue to a label not there")
        << crlf({"for (;;) {", "\tcontinue outer;", "}"}) << 2;
    // In a function body that is not async, await is a name, and a name followed by a call leaves
    // two expressions with nothing between them.
    QTest::newRow("await outside an async function") << crlf({"await load();"}) << 1;
    QTest::newRow("with in strict mode") << crlf({"\"use strict\";", "with (a) {}"}) << 2;
    // import declarations only belong to modules, which a function body is not.
    QTest::newRow("import declaration") << crlf({"import x from \"lib.js\";"}) << 1;
    QTest::newRow("regular expression that does not compile")
        << crlf({"var a = 1;", "var re = /Baal(/;"}) << 2;
    QTest::newRow("regular expression flag twice") << crlf({"var re = /a/gg;"}) << 1;
    QTest::newRow("template string not closed") << crlf({"var s = `Baal;", "var t = 1;", ""}) << 2;
    // The unclosed comment is reported on the last line, the one where the text ends.
    QTest::newRow("comment not closed") << crlf({"var a = 1;", "/* note", "var b = 2;"}) << 3;
    // Lines inside templates and comments count.
    QTest::newRow("error after a template over three lines")
        << crlf({"var s = `one", "two", "three`;", "var b c;"}) << 4;
    QTest::newRow("error after a comment over two lines")
        << crlf({"/* one", "two */", "var b c;"}) << 3;
    QTest::newRow("lone CR inside a comment ends a line")
        << QStringLiteral("/* one\rtwo */\r\nvar b c;\r\n") << 3;
    QTest::newRow("nested far too deep") << QString(100000, u'[') << 1;
}

void TestSyntaxCheck::verdictAndLine() {
    QFETCH(QString, script);
    QFETCH(int, line);
    const std::optional<SyntaxError> error = checkScriptSyntax(script);
    // A row that should parse fails on any error with its line and message. For a broken row this
    // check always passes, and the checks below take over.
    QVERIFY2(line != kParses || !error,
             error ? qPrintable(QStringLiteral("line %1: %2").arg(error->line).arg(error->message))
                   : "");
    if (line == kParses)
        return;
    // QVERIFY returns on failure, so error is only dereferenced when it is set.
    QVERIFY(error);
    QVERIFY(!error->message.isEmpty());
    QCOMPARE(error->line, line);
}

// The check on a large real script beside one plain scan of the same text; no time limit.
void TestSyntaxCheck::speedOf40KiBScript_data() {
    QTest::addColumn<bool>("check");
    QTest::newRow("plain scan") << false;
    QTest::newRow("syntax check") << true;
}

// QBENCHMARK repeats the block as often as it needs and reports a time per run; the two rows give
// the check's cost beside one indexOf.
void TestSyntaxCheck::speedOf40KiBScript() {
    QFETCH(bool, check);
    const QString script = stock40KiB();
    // The grown script must reach 40 KiB, or the timing does not measure the size it names.
    QVERIFY(script.size() >= 40 * 1024);
    bool clean = false;
    qsizetype found = 0;
    QBENCHMARK {
        if (check)
            clean = !checkScriptSyntax(script);
        else
            found = script.indexOf(QStringLiteral("Scripts.Baal = maybe;"));
    }
    // The check must find the script clean and the search must find nothing, so indexOf reads the
    // whole text.
    QVERIFY(check ? clean : found == -1);
}

// Runs the class with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSyntaxCheck)
#include "tst_syntaxcheck.moc"
