/*
 * Tests lineDiff, which splits two texts into lines and returns hunks of context, removed and
 * added lines, each carrying its old and new line number under a unified-diff style header.
 * describe flattens hunks into strings so one QCOMPARE checks headers, marks, numbers on both
 * sides and text together, while crlfLines, numbered and replaced build the inputs. Table rows pin
 * down exact hunks for chosen edits and context widths, including zero counts, merging, line ends
 * and empty texts. Two further tests use a context wider than the texts so each diff is one
 * complete hunk that must rebuild both texts, and a seeded random test checks the number of
 * changed lines against a longest common subsequence. unifiedDiffText turns hunks into their
 * printed form.
 */
#include "text/linediff.h"
#include "text/u8.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace orv;

namespace {

// Lines joined as the document holds them, each ended by CR LF.
QString crlfLines(const QStringList& lines) {
    // Every line, the last included, gets CR LF, so an empty list gives an empty string.
    QString out;
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

// "l1" .. "lN"
QStringList numbered(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("l%1").arg(i);
    return out;
}

// number is 1-based and must lie within the list; the list is taken by value, so the caller's copy
// is left unchanged.
QStringList replaced(QStringList lines, int number, const QString& text) {
    lines[number - 1] = text;
    return lines;
}

// Each hunk as its header, then each line as mark, old number, new number ("." where the
// line is absent) and text: numbers on both sides are part of what is compared.
QStringList describe(const QList<DiffHunk>& hunks) {
    QStringList out;
    // A number of zero or less means the line is absent on that side; it prints as '.' so the
    // expected strings stay readable.
    auto number = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("."); };
    for (const DiffHunk& hunk : hunks) {
        out << QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                   .arg(hunk.oldStart)
                   .arg(hunk.oldCount)
                   .arg(hunk.newStart)
                   .arg(hunk.newCount);
        for (const DiffLine& line : hunk.lines) {
            // Context lines print a space, removed lines '-', and every other kind '+'.
            const QChar mark = line.kind == DiffLine::Kind::Context   ? QLatin1Char(' ')
                               : line.kind == DiffLine::Kind::Removed ? QLatin1Char('-')
                                                                      : QLatin1Char('+');
            out << QStringLiteral("%1%2 %3 %4")
                       .arg(mark)
                       .arg(number(line.oldNumber), number(line.newNumber), line.text);
        }
    }
    return out;
}

} // namespace

class TestLineDiff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hunks_data();
    void hunks();
    void hunksRebuildBothTexts_data();
    void hunksRebuildBothTexts();
    void randomEditsGiveAShortestScript();
    void unifiedText();
};

void TestLineDiff::hunks_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("context");
    QTest::addColumn<QStringList>("expected");

    const QString nine = crlfLines(numbered(9));
    const QString twenty = crlfLines(numbered(20));

    QTest::newRow("identical") << nine << nine << 2 << QStringList();
    QTest::newRow("identical korean")
        << u8("바알 사냥\r\n힐 50\r\n") << u8("바알 사냥\r\n힐 50\r\n") << 2 << QStringList();
    QTest::newRow("both empty") << QString() << QString() << 2 << QStringList();
    QTest::newRow("one line changed in the middle")
        << nine << crlfLines(replaced(numbered(9), 5, QStringLiteral("L5"))) << 2
        << QStringList{"@@ -3,5 +3,5 @@", " 3 3 l3", " 4 4 l4", "-5 . l5",
                       "+. 5 L5",         " 6 6 l6", " 7 7 l7"};
    QTest::newRow("added at the start")
        << nine << crlfLines(QStringList{"new"} + numbered(9)) << 2
        << QStringList{"@@ -1,2 +1,3 @@", "+. 1 new", " 1 2 l1", " 2 3 l2"};
    QTest::newRow("removed at the start")
        << nine << crlfLines(numbered(9).mid(1)) << 2
        << QStringList{"@@ -1,3 +1,2 @@", "-1 . l1", " 2 1 l2", " 3 2 l3"};
    QTest::newRow("added at the end")
        << nine << crlfLines(numbered(9) << "new") << 2
        << QStringList{"@@ -8,2 +8,3 @@", " 8 8 l8", " 9 9 l9", "+. 10 new"};
    QTest::newRow("removed at the end")
        << nine << crlfLines(numbered(8)) << 2
        << QStringList{"@@ -7,3 +7,2 @@", " 7 7 l7", " 8 8 l8", "-9 . l9"};
    QTest::newRow("two changes far apart, two hunks")
        << twenty << crlfLines(replaced(replaced(numbered(20), 3, "L3"), 17, "L17")) << 2
        << QStringList{"@@ -1,5 +1,5 @@", " 1 1 l1",    " 2 2 l2",   "-3 . l3",
                       "+. 3 L3",         " 4 4 l4",    " 5 5 l5",   "@@ -15,5 +15,5 @@",
                       " 15 15 l15",      " 16 16 l16", "-17 . l17", "+. 17 L17",
                       " 18 18 l18",      " 19 19 l19"};
    // Contexts that meet (four unchanged lines between, twice the context) share a hunk; one
    // more unchanged line and they are two.
    QTest::newRow("changes close together, merged")
        << twenty << crlfLines(replaced(replaced(numbered(20), 5, "L5"), 10, "L10")) << 2
        << QStringList{"@@ -3,10 +3,10 @@", " 3 3 l3",    " 4 4 l4",   "-5 . l5", "+. 5 L5",
                       " 6 6 l6",           " 7 7 l7",    " 8 8 l8",   " 9 9 l9", "-10 . l10",
                       "+. 10 L10",         " 11 11 l11", " 12 12 l12"};
    QTest::newRow("one line more apart, two hunks")
        << twenty << crlfLines(replaced(replaced(numbered(20), 5, "L5"), 11, "L11")) << 2
        << QStringList{"@@ -3,5 +3,5 @@", " 3 3 l3",   " 4 4 l4",         "-5 . l5",   "+. 5 L5",
                       " 6 6 l6",         " 7 7 l7",   "@@ -9,5 +9,5 @@", " 9 9 l9",   " 10 10 l10",
                       "-11 . l11",       "+. 11 L11", " 12 12 l12",      " 13 13 l13"};
    // Removing b shifts later lines up one in the new text (c is old 3, new 2); adding x and y
    // then shifts them down two, so e is old 5, new 6.
    QTest::newRow("removed and added lines shift the numbers")
        << crlfLines({"a", "b", "c", "d", "e", "f", "g"})
        << crlfLines({"a", "c", "d", "x", "y", "e", "f", "g"}) << 1
        << QStringList{"@@ -1,5 +1,6 @@", " 1 1 a", "-2 . b", " 3 2 c",
                       " 4 3 d",          "+. 4 x", "+. 5 y", " 5 6 e"};
    // With no context the header's old start is the line the insertion follows, 3, with count 0,
    // while the new start 4 is the inserted line itself.
    QTest::newRow("no context: insertion numbered after the line before")
        << nine << crlfLines(QStringList(numbered(3)) << "new" << numbered(9).mid(3)) << 0
        << QStringList{"@@ -3,0 +4,1 @@", "+. 4 new"};
    // A removal at the very start follows no line in the new text, so its new start is 0 with
    // count 0.
    QTest::newRow("no context: removal numbered after the line before")
        << nine << crlfLines(numbered(9).mid(1)) << 0 << QStringList{"@@ -1,1 +0,0 @@", "-1 . l1"};
    QTest::newRow("a replaced block lists removed lines before added ones")
        << nine << crlfLines(replaced(replaced(numbered(9), 4, "L4"), 5, "L5")) << 1
        << QStringList{"@@ -3,4 +3,4 @@", " 3 3 l3", "-4 . l4", "-5 . l5",
                       "+. 4 L4",         "+. 5 L5", " 6 6 l6"};
    QTest::newRow("korean")
        << u8("\t// 사냥터\r\n\tScripts.Baal = false; // 바알\r\n\tConfig.HealHP = 50;\r\n")
        << u8("\t// 사냥터\r\n\tScripts.Baal = true; // 바알\r\n\tConfig.HealHP = 50;\r\n") << 2
        << QStringList{"@@ -1,3 +1,3 @@", u8(" 1 1 \t// 사냥터"),
                       u8("-2 . \tScripts.Baal = false; // 바알"),
                       u8("+. 2 \tScripts.Baal = true; // 바알"), " 3 3 \tConfig.HealHP = 50;"};
    // The expected output shows the text's final line end as an empty third line, so dropping the
    // line end removes that line.
    QTest::newRow("final line end dropped")
        << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\r\nb") << 2
        << QStringList{"@@ -1,3 +1,2 @@", " 1 1 a", " 2 2 b", "-3 . "};
    QTest::newRow("final line end added")
        << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb\r\n") << 2
        << QStringList{"@@ -1,2 +1,3 @@", " 1 1 a", " 2 2 b", "+. 3 "};
    QTest::newRow("last line without line end changed")
        << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nc") << 2
        << QStringList{"@@ -1,2 +1,2 @@", " 1 1 a", "-2 . b", "+. 2 c"};
    // A CR LF file with some LF-only lines: every line is a line of its own.
    QTest::newRow("lone LF and CR end their line as CR LF does")
        << QStringLiteral("a\nb\r\nc\rd\r\n") << QStringLiteral("a\nB\r\nc\rd\r\n") << 2
        << QStringList{"@@ -1,4 +1,4 @@", " 1 1 a", "-2 . b", "+. 2 B", " 3 3 c", " 4 4 d"};
    // An empty text contributes no lines to the header: its start and count are both 0.
    QTest::newRow("from empty") << QString() << crlfLines({"a", "b"}) << 2
                                << QStringList{"@@ -0,0 +1,2 @@", "+. 1 a", "+. 2 b"};
    QTest::newRow("to empty") << crlfLines({"a", "b"}) << QString() << 2
                              << QStringList{"@@ -1,2 +0,0 @@", "-1 . a", "-2 . b"};
    // A repeated block: the lines match in many places, the change must still be the one
    // line that differs.
    QTest::newRow("repeated lines")
        << crlfLines({"x", "y", "x", "y", "x", "y"}) << crlfLines({"x", "y", "x", "x", "y"}) << 0
        << QStringList{"@@ -4,1 +3,0 @@", "-4 . y"};
}

void TestLineDiff::hunks() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, context);
    QFETCH(QStringList, expected);
    // The whole flattened diff is compared, so an extra, missing or misnumbered line fails the row
    // and prints a readable list.
    QCOMPARE(describe(lineDiff(before, after, context)), expected);
}

// With every line as context, the unchanged and removed lines are the old text and the
// unchanged and added lines the new one, in order and numbered 1, 2, 3... on each side.
void TestLineDiff::hunksRebuildBothTexts_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("scattered edits")
        << numbered(30).join(crlf)
        << (QStringList{"top"} + replaced(numbered(30), 12, "L12").mid(0, 20) +
            numbered(30).mid(22) + QStringList{"end"})
               .join(crlf);
    QTest::newRow("reordered") << QStringList{"a", "b", "c", "d", "e"}.join(crlf)
                               << QStringList{"e", "d", "c", "b", "a"}.join(crlf);
    QTest::newRow("korean, no final line end")
        << u8("하나\r\n둘\r\n셋\r\n넷") << u8("하나\r\n셋\r\n둘\r\n넷\r\n다섯");
}

void TestLineDiff::hunksRebuildBothTexts() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A context of 1000 exceeds every line count in the table, so all changes and all unchanged
    // lines fall into a single hunk.
    const QList<DiffHunk> hunks = lineDiff(before, after, 1000);
    QCOMPARE(hunks.size(), 1);
    QStringList oldLines, newLines;
    for (const DiffLine& line : hunks.first().lines) {
        if (line.kind != DiffLine::Kind::Added) {
            // Numbers must count up from 1 on each side with no gaps, which holds only if every
            // line of that side is present and in order.
            QCOMPARE(line.oldNumber, oldLines.size() + 1);
            oldLines << line.text;
        }
        if (line.kind != DiffLine::Kind::Removed) {
            QCOMPARE(line.newNumber, newLines.size() + 1);
            newLines << line.text;
        }
    }
    // The rows have no final line end, so joining with CR LF gives back each text exactly.
    QCOMPARE(oldLines.join(QStringLiteral("\r\n")), before);
    QCOMPARE(newLines.join(QStringLiteral("\r\n")), after);
    QCOMPARE(hunks.first().oldCount, oldLines.size());
    QCOMPARE(hunks.first().newCount, newLines.size());
}

// Texts of lines drawn from a few that repeat and some that occur once: the hunks with full
// context rebuild both texts, and their changed lines are as few as the longest common
// subsequence allows (computed here the slow, plain way).
void TestLineDiff::randomEditsGiveAShortestScript() {
    // A fixed seed makes every run draw the same 300 text pairs, so a failure can be repeated.
    QRandomGenerator random(15);
    int unique = 0;
    auto randomLines = [&] {
        QStringList lines;
        const int count = random.bounded(0, 25);
        for (int i = 0; i < count; ++i) {
            const int pick = random.bounded(0, 6);
            // Picks 0..3 give the repeating lines a..d; picks 4 and 5 give a freshly numbered line
            // that no other draw produces.
            lines << (pick < 4 ? QString(QChar(u'a' + pick))
                               : QStringLiteral("only%1").arg(++unique));
        }
        return lines;
    };
    for (int round = 0; round < 300; ++round) {
        const QStringList a = randomLines();
        // One round in three builds b from a without its first line plus fresh lines, so the two
        // texts share a long run of lines.
        const QStringList b = random.bounded(0, 3) == 0 ? a.mid(1) + randomLines() : randomLines();
        // lcs[i][j] is the longest common subsequence length of a from i and b from j; the extra
        // row and column stay 0 for the empty tails, and the table fills from the ends backwards.
        std::vector<std::vector<int>> lcs(size_t(a.size()) + 1,
                                          std::vector<int>(size_t(b.size()) + 1));
        for (qsizetype i = a.size() - 1; i >= 0; --i)
            for (qsizetype j = b.size() - 1; j >= 0; --j)
                lcs[i][j] =
                    a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        const QString before = a.join(QStringLiteral("\r\n"));
        const QString after = b.join(QStringLiteral("\r\n"));
        const QList<DiffHunk> hunks = lineDiff(before, after, 1000);
        QStringList oldLines, newLines;
        qsizetype changed = 0;
        for (const DiffHunk& hunk : hunks)
            for (const DiffLine& line : hunk.lines) {
                if (line.kind != DiffLine::Kind::Added)
                    oldLines << line.text;
                if (line.kind != DiffLine::Kind::Removed)
                    newLines << line.text;
                changed += line.kind != DiffLine::Kind::Context;
            }
        // Equal texts, including two empty ones, must give no hunks at all, and the count check
        // below does not apply to them.
        if (before == after) {
            QVERIFY(hunks.isEmpty());
            continue;
        }
        QCOMPARE(oldLines.join(QStringLiteral("\r\n")), before);
        QCOMPARE(newLines.join(QStringLiteral("\r\n")), after);
        // An empty text is one empty line, as in an editor.
        const qsizetype oldCount = std::max<qsizetype>(a.size(), 1);
        const qsizetype newCount = std::max<qsizetype>(b.size(), 1);
        // Each line outside the longest common subsequence must be removed or added exactly once,
        // so a diff with more changed lines than this is not the shortest.
        QCOMPARE(changed, oldCount + newCount - 2 * lcs[0][0]);
    }
}

void TestLineDiff::unifiedText() {
    const QString before = crlfLines(numbered(20));
    const QString after = crlfLines(replaced(replaced(numbered(20), 3, u8("셋")), 17, "L17"));
    // The default context gives two lines around each change here; the printed form drops line
    // numbers, ends every line with LF and marks lines as describe does.
    QCOMPARE(unifiedDiffText(lineDiff(before, after)),
             u8("@@ -1,5 +1,5 @@\n l1\n l2\n-l3\n+셋\n l4\n l5\n"
                "@@ -15,5 +15,5 @@\n l15\n l16\n-l17\n+L17\n l18\n l19\n"));
    QCOMPARE(unifiedDiffText({}), QString());
}

QTEST_APPLESS_MAIN(TestLineDiff)
#include "tst_linediff.moc"
