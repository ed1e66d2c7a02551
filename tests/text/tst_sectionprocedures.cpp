/*
 * Table-driven tests pin down sectionLines, removeWholeLines and insertIntoList on CR LF scripts.
 * Each data function fills rows of input text and expected result, and its slot fetches one row
 * and compares the result of a single call. The rows fix a shared line model: only CR LF ends a
 * line, and matches are exact and case-sensitive. A marker's section starts right after its first
 * occurrence and stops at the terminator or at the marker's next occurrence, whichever comes
 * first. insertIntoList is always called with the cubing marker, the runeword terminator, the
 * Config.Recipes.push prefix and the line X.
 */
#include "text/textprocedures.h"

#include <QTest>

using namespace orv;

// The procedures behind the cubing and runeword lists: reading the section below a marker,
// adding a line to its list and deleting whole lines.
class TestSectionProcedures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionLines_data();
    void sectionLines();
    void removeWholeLines_data();
    void removeWholeLines();
    void insertIntoList_data();
    void insertIntoList();
};

// Rows give the text, the marker, the terminator and the expected lines. When the marker is found,
// the first item is what follows it on its own line.
void TestSectionProcedures::sectionLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<QStringList>("expected");

    const QString cubing = QStringLiteral("//newcubing");
    const QString runeword = QStringLiteral("\t/* Runeword");

    // The marker in the text is tab-indented, but the section starts right after the marker
    // itself. The CR LF just before the terminator yields the final empty item.
    QTest::newRow("stock layout: ends at the terminator")
        << QStringLiteral("\tConfig.Cubing = false;\r\n\t//newcubing\r\n\tA\r\n\t//B\r\n\r\n"
                          "\t/* Runeword config\r\n\tC")
        << cubing << runeword << QStringList{"", "\tA", "\t//B", "", ""};
    // A second copy of the marker ends the first section, and nothing after it is read.
    QTest::newRow("second marker ends it")
        << QStringLiteral("//newcubing\r\nA\r\n//newcubing\r\nB\r\n\t/* Runeword") << cubing
        << runeword << QStringList{"", "A", ""};
    QTest::newRow("terminator before the second marker")
        << QStringLiteral("//newcubing\r\nA\r\n\t/* Runeword\r\n//newcubing\r\nB") << cubing
        << runeword << QStringList{"", "A", ""};
    QTest::newRow("no terminator: to the end") << QStringLiteral("//newcubing\r\nA\r\nB") << cubing
                                               << runeword << QStringList{"", "A", "B"};
    QTest::newRow("no terminator, text ends with a line end")
        << QStringLiteral("//newcubing\r\nA\r\n") << cubing << runeword << QStringList{"", "A", ""};
    // The terminator is looked for only after the marker, so an earlier copy ends nothing.
    QTest::newRow("terminator before the marker does not count")
        << QStringLiteral("\t/* Runeword\r\n//newcubing\r\nA") << cubing << runeword
        << QStringList{"", "A"};
    // With spaces instead of the tab, the runeword header is an ordinary line of the section.
    QTest::newRow("terminator needs the tab right before it")
        << QStringLiteral("//newcubing\r\nA\r\n  /* Runeword\r\nB") << cubing << runeword
        << QStringList{"", "A", "  /* Runeword", "B"};
    // A missing marker gives an empty list, while a marker at the very end gives one empty item.
    QTest::newRow("no marker: nothing")
        << QStringLiteral("A\r\nB") << cubing << runeword << QStringList{};
    // "//NewCubing" differs only in case and is not taken for the marker.
    QTest::newRow("marker is case-sensitive")
        << QStringLiteral("//NewCubing\r\nA") << cubing << runeword << QStringList{};
    QTest::newRow("empty text") << QString() << cubing << runeword << QStringList{};
    QTest::newRow("marker at the very end")
        << QStringLiteral("A\r\n//newcubing") << cubing << runeword << QStringList{""};
    QTest::newRow("rest of the marker line is the first item")
        << QStringLiteral("//newcubing keep\r\nA") << cubing << runeword
        << QStringList{" keep", "A"};
    // Only CR LF splits lines; a bare LF or CR stays inside its line.
    QTest::newRow("only CR LF splits") << QStringLiteral("//newcubing\r\nA\nB\rC\r\nD") << cubing
                                       << runeword << QStringList{"", "A\nB\rC", "D"};
    QTest::newRow("empty lines kept") << QStringLiteral("//newcubing\r\n\r\n\r\nA") << cubing
                                      << runeword << QStringList{"", "", "", "A"};
    // The same procedure with the runeword marker and terminator. The tab before the terminator
    // belongs to it, so the section ends with an empty item.
    QTest::newRow("runeword section")
        << QStringLiteral("//newruneword\r\n\tR\r\n\t// Public game options\r\n\tX")
        << QStringLiteral("//newruneword") << QStringLiteral("\t// Public game options")
        << QStringList{"", "\tR", ""};
    // Non-ASCII characters in a section line come through unchanged.
    QTest::newRow("korean text passes through")
        << QStringLiteral("//newcubing\r\n\t// \uD050\uBE59\r\n") << cubing << runeword
        << QStringList{"", "\t// \uD050\uBE59", ""};
}

void TestSectionProcedures::sectionLines() {
    QFETCH(QString, text);
    QFETCH(QString, marker);
    QFETCH(QString, terminator);
    QFETCH(QStringList, expected);
    QCOMPARE(orv::sectionLines(text, marker, terminator), expected);
}

// Rows give the text, the line to delete and the expected text. A line matches only if it equals
// the given string exactly, indentation included, between CR LF line ends.
void TestSectionProcedures::removeWholeLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // The leading tab is part of the line, so the tab goes along with the line and its line end.
    QTest::newRow("tab-indented line, tab and all")
        << QStringLiteral("a\r\n\tX\r\n\tb") << QStringLiteral("\tX") << QStringLiteral("a\r\n\tb");
    // Lines that merely start with or contain the given string stay.
    QTest::newRow("a longer line is not touched")
        << QStringLiteral("a\r\n\tX // c\r\nXb\r\nb") << QStringLiteral("\tX")
        << QStringLiteral("a\r\n\tX // c\r\nXb\r\nb");
    QTest::newRow("line with a trailing comment")
        << QStringLiteral("a\r\n\tX // c\r\nb") << QStringLiteral("\tX // c")
        << QStringLiteral("a\r\nb");
    QTest::newRow("indentation must match")
        << QStringLiteral("a\r\nX\r\n\tX\r\n") << QStringLiteral("X")
        << QStringLiteral("a\r\n\tX\r\n");
    // Each copy is deleted together with the CR LF that ends it.
    QTest::newRow("every copy") << QStringLiteral("X\r\na\r\nX\r\nb\r\nX\r\n")
                                << QStringLiteral("X") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("first line") << QStringLiteral("X\r\na") << QStringLiteral("X")
                                << QStringLiteral("a");
    QTest::newRow("last line with a line end")
        << QStringLiteral("a\r\nX\r\n") << QStringLiteral("X") << QStringLiteral("a\r\n");
    // A last line with no line end of its own is deleted together with the CR LF before it, which
    // leaves "a" with no line end after it.
    QTest::newRow("last line without a line end takes the one before")
        << QStringLiteral("a\r\nX") << QStringLiteral("X") << QStringLiteral("a");
    // Both copies go: the middle one with its own CR LF and the final one with the CR LF before
    // it, which leaves "a".
    QTest::newRow("two copies at the end")
        << QStringLiteral("a\r\nX\r\nX") << QStringLiteral("X") << QStringLiteral("a");
    QTest::newRow("the only line") << QStringLiteral("X") << QStringLiteral("X") << QString();
    QTest::newRow("every line") << QStringLiteral("X\r\nX\r\n") << QStringLiteral("X") << QString();
    // Only the CR LF right before the final X goes, so the CR LF after "a" stays and the text ends
    // with an empty last line.
    QTest::newRow("blank line before the last keeps its own line end")
        << QStringLiteral("a\r\n\r\nX") << QStringLiteral("X") << QStringLiteral("a\r\n");
    QTest::newRow("absent line") << QStringLiteral("a\r\nb") << QStringLiteral("X")
                                 << QStringLiteral("a\r\nb");
    QTest::newRow("case-sensitive")
        << QStringLiteral("a\r\nx\r\n") << QStringLiteral("X") << QStringLiteral("a\r\nx\r\n");
    // An empty string or one holding a line break never matches, even where the text has a blank
    // line or those very lines.
    QTest::newRow("empty line changes nothing")
        << QStringLiteral("a\r\n\r\nb") << QString() << QStringLiteral("a\r\n\r\nb");
    QTest::newRow("line holding a line break changes nothing")
        << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\r\nb")
        << QStringLiteral("a\r\nb\r\nc");
    // "a", LF, "X" is one line because only CR LF ends lines, so only the second X is deleted.
    QTest::newRow("bare LF is inside a line")
        << QStringLiteral("a\nX\r\nX\r\nb") << QStringLiteral("X") << QStringLiteral("a\nX\r\nb");
    QTest::newRow("recipe line below the marker")
        << QStringLiteral("\t//newcubing\r\nConfig.Recipes.push([Recipe.Token]);\r\n\tA\r\n")
        << QStringLiteral("Config.Recipes.push([Recipe.Token]);")
        << QStringLiteral("\t//newcubing\r\n\tA\r\n");
}

void TestSectionProcedures::removeWholeLines() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(orv::removeWholeLines(text, line), expected);
}

// Each row gives a text and the result of inserting X. X goes after the last live list line in the
// first marker's section, meaning one with Config.Recipes.push that is not commented out, and
// takes that line's indentation.
void TestSectionProcedures::insertIntoList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The terminator line with its CR LF, appended to rows whose list ends before it.
    const QString runeword = QStringLiteral("\t/* Runeword\r\n");
    // X goes right after the last live line, ahead of the blank lines that close the list, and
    // copies its tab.
    QTest::newRow("after the last live line, before the blank lines that end the list")
        << "\t//newcubing\r\n\tConfig.Recipes.push(A);\r\n\r\n" + runeword
        << "\t//newcubing\r\n\tConfig.Recipes.push(A);\r\n\tX\r\n\r\n" + runeword;
    // A trailing comment does not make A dead, and commented-out push lines are not live. A blank
    // line inside the list does not end it, so X follows C and comes before the commented D.
    QTest::newRow("a live line after a blank line and commented-out ones")
        << "\t//newcubing\r\n\tConfig.Recipes.push(A); // a\r\n\t//Config.Recipes.push(B);\r\n"
           "\r\n\tConfig.Recipes.push(C);\r\n\t//Config.Recipes.push(D);\r\n\r\n\r\n" +
               runeword
        << "\t//newcubing\r\n\tConfig.Recipes.push(A); // a\r\n\t//Config.Recipes.push(B);\r\n"
           "\r\n\tConfig.Recipes.push(C);\r\n\tX\r\n\t//Config.Recipes.push(D);\r\n\r\n\r\n" +
               runeword;
    // The indentation, six spaces, is copied from the last live line, not from the marker or the
    // first entry.
    QTest::newRow("indentation of the last live line, spaces")
        << "   //newcubing\r\n\tConfig.Recipes.push(A);\r\n      Config.Recipes.push(B);\r\n"
        << "   //newcubing\r\n\tConfig.Recipes.push(A);\r\n      Config.Recipes.push(B);\r\n"
           "      X\r\n";
    // With no live line, X goes straight below the marker line and copies the marker's two-space
    // indentation.
    QTest::newRow("no live line: below the marker's line, indented as it")
        << "  //newcubing\r\n  //Config.Recipes.push(A);\r\n\r\n" + runeword
        << "  //newcubing\r\n  X\r\n  //Config.Recipes.push(A);\r\n\r\n" + runeword;
    // A push line after the terminator lies outside the section, so this list counts as having no
    // live line.
    QTest::newRow("a live line past the terminator is another list's")
        << "\t//newcubing\r\n\r\n" + runeword + "\tConfig.Recipes.push(A);\r\n"
        << "\t//newcubing\r\n\tX\r\n\r\n" + runeword + "\tConfig.Recipes.push(A);\r\n";
    // The second marker ends the first list, and only the first list receives X.
    QTest::newRow("only the first marker's list")
        << "//newcubing\r\nConfig.Recipes.push(A);\r\n//newcubing\r\nConfig.Recipes.push(B);"
        << "//newcubing\r\nConfig.Recipes.push(A);\r\nX\r\n//newcubing\r\nConfig.Recipes.push(B);";
    // When the last live line ends the text, a CR LF is added before X.
    QTest::newRow("last live line without a line end")
        << "//newcubing\r\n\tConfig.Recipes.push(A);"
        << "//newcubing\r\n\tConfig.Recipes.push(A);\r\n\tX";
    // A marker that ends the text gets a CR LF and then X with the marker's tab.
    QTest::newRow("marker at the end") << "\t//newcubing"
                                       << "\t//newcubing\r\n\tX";
    // Without the marker, the text comes back unchanged.
    QTest::newRow("no marker") << "\tConfig.Recipes.push(A);\r\n"
                               << "\tConfig.Recipes.push(A);\r\n";
}

void TestSectionProcedures::insertIntoList() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(orv::insertIntoList(text, QStringLiteral("//newcubing"),
                                 QStringLiteral("\t/* Runeword"),
                                 QStringLiteral("Config.Recipes.push"), QStringLiteral("X")),
             expected);
}

QTEST_APPLESS_MAIN(TestSectionProcedures)
#include "tst_sectionprocedures.moc"
