/*
 * Checks the non-modal changes window through the widgets it exposes by object name: the step
 * list, the difference view and its row colours, the headings, the file label and retranslation.
 * Each test builds a ChangesView on the stack, feeds it steps and a before and after text through
 * showChanges, showSteps or showDifference, then reads back what is shown. Helpers turn the step
 * list and the difference view into string lists so that whole expected screens can be compared at
 * once.
 */
#include "dialogs/changes/changesview.h"
#include "dialogs/common/linedifference.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include "tests/support/fixtures.h"
#include "tests/support/someenglish.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace orv;

namespace {

// The script as the document holds it after opening the fixture.
QString openedText(const QString& fixture) {
    // Loading goes through ScriptDocument so the text matches what the program works on after
    // opening, line endings included, rather than the raw fixture bytes.
    ScriptDocument document;
    QString error;
    // A fixture that fails to load aborts the whole run, since no test can mean anything without
    // it.
    if (!document.load(test::fixturePath(fixture), &error))
        qFatal("cannot open %s: %s", qPrintable(fixture), qPrintable(error));
    return document.plainText();
}

// Every row of the difference as shown, marked by its background: "red|", "green|" or "|".
QStringList shownRows(const ChangesView& view) {
    // The widget is assumed to exist; a missing "diffView" would crash here rather than fail a
    // comparison.
    const auto* diff = view.findChild<QPlainTextEdit*>(QStringLiteral("diffView"));
    QStringList rows;
    for (QTextBlock block = diff->document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString mark;
        // Only blocks with an explicit background get a mark, so context rows and the no-change
        // text come out as "|text". Any colour other than the two difference colours shows as its
        // name, making an unexpected colour visible in a failed comparison.
        if (format.hasProperty(QTextFormat::BackgroundBrush)) {
            const QColor colour = format.background().color();
            mark = colour == removedLineBackground() ? QStringLiteral("red")
                   : colour == addedLineBackground() ? QStringLiteral("green")
                                                     : colour.name();
        }
        rows << mark + QLatin1Char('|') + block.text();
    }
    return rows;
}

// Every item's text in "stepList", top to bottom, as the user reads the steps.
QStringList stepsShown(const ChangesView& view) {
    const auto* list = view.findChild<QListWidget*>(QStringLiteral("stepList"));
    QStringList steps;
    for (int i = 0; i < list->count(); ++i)
        steps << list->item(i)->text();
    return steps;
}

} // namespace

class TestChangesView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void knownEditsShowTheirLinesNumbersAndColours();
    void koreanIsShownAsItIs();
    void loneLineFeedEndsItsLine();
    void noChangeSaysSo_data();
    void noChangeSaysSo();
    void headingsSayWhatEachListHolds();
    void showingAgainReplacesTheContent();
    void previewNamesTheFileAndHidesTheSteps();
    void stepsAndNoChangeFollowTheLanguage();
};

// Each view lives on a test's stack, so by now all windows should be gone; QTRY_VERIFY lets the
// event loop run deferred deletions before giving up.
void TestChangesView::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestChangesView::knownEditsShowTheirLinesNumbersAndColours() {
    const QString before = openedText(QStringLiteral("sample-character.js"));
    const QStringList lines = before.split(QStringLiteral("\r\n"));
    QCOMPARE(lines[102], QStringLiteral("\tScripts.Baal = true;"));
    // Baal hunting off (line 103), a list line added below the cubing marker's neighbour
    // (after line 195), and HealHP 50 -> 65 (line 115).
    QString after = toggleSwitch(before, true, QStringLiteral("Scripts.Baal = false;"),
                                 QStringLiteral("Scripts.Baal = true;"));
    after = writeBackValue(after, QStringLiteral("Config.HealHP = "), QStringLiteral("50"),
                           QStringLiteral("65"), QStringLiteral(";"));
    after = insertBelowMarker(after,
                              QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, "
                                             "\"PulRune\"]);"),
                              QStringLiteral("\tConfig.Recipes.push([Recipe.Token]);"));
    // The expected list texts, one per edit, in the order the edits were made.
    const QStringList steps{u8("바알 사냥: 켜짐 → 꺼짐"), u8("Config.HealHP: 50 → 65"),
                            u8("큐빙 줄 추가: Config.Recipes.push([Recipe.Token]);")};

    ChangesView view;
    view.showChanges(steps, before, after);
    QVERIFY(view.isVisible());
    QVERIFY(!view.isModal());
    QCOMPARE(view.objectName(), QStringLiteral("ChangesView"));
    QCOMPARE(view.windowTitle(), u8("변경 내용 보기"));
    QCOMPARE(stepsShown(view), steps);

    // Old number, new number (each three wide: the script has under a thousand lines), the
    // mark, the line: two lines of context around each change, three hunks.
    auto row = [&lines](const char* colour, int oldNumber, int newNumber, const char* mark,
                        const QString& text) {
        // A zero number becomes blank, as on the side where a line does not exist. Every number is
        // padded to three, e.g. 5 becomes "  5", 103 stays "103".
        auto n = [](int v) { return (v ? QString::number(v) : QString()).rightJustified(3); };
        return QString::fromLatin1(colour) + QLatin1Char('|') + n(oldNumber) + QLatin1Char(' ') +
               n(newNumber) + QLatin1Char(' ') + QString::fromLatin1(mark) + QLatin1Char(' ') +
               text;
    };
    // A context row has the same text on both sides, so the old line is taken from the fixture by
    // its 1-based number.
    auto same = [&](int oldNumber, int newNumber) {
        return row("", oldNumber, newNumber, " ", lines[oldNumber - 1]);
    };
    // The inserted line shifts everything below it by one: old 196 and 197 show as new 197 and
    // 198. That hunk is -194,4 +194,5 because one line was added among four old ones.
    const QStringList expected{
        "|@@ -101,5 +101,5 @@",
        same(101, 101),
        same(102, 102),
        row("red", 103, 0, "-", QStringLiteral("\tScripts.Baal = true;")),
        row("green", 0, 103, "+", QStringLiteral("\tScripts.Baal = false;")),
        same(104, 104),
        same(105, 105),
        "|@@ -113,5 +113,5 @@",
        same(113, 113),
        same(114, 114),
        row("red", 115, 0, "-", lines[114]),
        row("green", 0, 115, "+",
            QString(lines[114]).replace(QStringLiteral("= 50;"), QStringLiteral("= 65;"))),
        same(116, 116),
        same(117, 117),
        "|@@ -194,4 +194,5 @@",
        same(194, 194),
        same(195, 195),
        row("green", 0, 196, "+", QStringLiteral("\tConfig.Recipes.push([Recipe.Token]);")),
        same(196, 197),
        same(197, 198),
    };
    QCOMPARE(shownRows(view), expected);
    // Confirms the fixture line really held "= 50;", so the replacement in the expected row did
    // change something.
    QVERIFY(lines[114].startsWith(QStringLiteral("\tConfig.HealHP = 50;")));
}

void TestChangesView::koreanIsShownAsItIs() {
    const QString before = openedText(QStringLiteral("korean-utf8.js"));
    const QString after =
        QString(before).replace(u8("// 캐릭터 설정 똠방각하"), u8("// 캐릭터 설정 (바알 전용)"));
    ChangesView view;
    view.showChanges({u8("주석 변경")}, before, after);
    const QStringList rows = shownRows(view);
    QVERIFY2(rows.size() >= 3, qPrintable(rows.join(QLatin1Char('\n'))));
    QCOMPARE(rows[1], u8("red|1   - // 캐릭터 설정 똠방각하"));
    QCOMPARE(rows[2], u8("green|  1 + // 캐릭터 설정 (바알 전용)"));
    QCOMPARE(stepsShown(view), QStringList{u8("주석 변경")});

    const auto* diff = view.findChild<QPlainTextEdit*>(QStringLiteral("diffView"));
    QVERIFY(diff->isReadOnly());
    // The difference view is read-only and uses the system fixed-width font, so the number columns
    // line up.
    QCOMPARE(diff->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void TestChangesView::loneLineFeedEndsItsLine() {
    // A CR LF file with an LF-only line: each line is a row of its own.
    ChangesView view;
    view.showChanges({}, QStringLiteral("a\r\nb\nc\r\nd\r\n"),
                     QStringLiteral("a\r\nb\nC\r\nd\r\n"));
    QCOMPARE(shownRows(view), (QStringList{"|@@ -1,4 +1,4 @@", "|1 1   a", "|2 2   b",
                                           "red|3   - c", "green|  3 + C", "|4 4   d"}));
}

// Three cases all end in identical text: no edits, an empty script, and two steps that cancel out.
void TestChangesView::noChangeSaysSo_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString script = openedText(QStringLiteral("sample-character.js"));
    QTest::newRow("nothing done") << QStringList() << script << script;
    QTest::newRow("empty script") << QStringList() << QString() << QString();
    // A switch turned off and on again: two steps, the same text.
    QTest::newRow("undone by hand")
        << QStringList{u8("바알 사냥: 켜짐 → 꺼짐"), u8("바알 사냥: 꺼짐 → 켜짐")} << script
        << script;
}

void TestChangesView::noChangeSaysSo() {
    QFETCH(QStringList, steps);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ChangesView view;
    view.showChanges(steps, before, after);
    // With no difference, the view shows a single uncoloured row with the no-change message while
    // the steps stay listed.
    QCOMPARE(shownRows(view), QStringList{u8("|변경 내용이 없습니다.")});
    QCOMPARE(stepsShown(view), steps);
}

// The edits are all those since the file was opened, saved ones too, while the lines are
// compared with the file as saved: an edit saved since stands above "no change", and each
// heading says which it lists.
void TestChangesView::headingsSayWhatEachListHolds() {
    ScriptDocument document;
    // Loaded from bytes so the test needs no fixture file on disk.
    QVERIFY(document.loadBytes(QStringLiteral("char.js"), "Config.HealHP = 50;\r\n"));
    document.applyEdit(EditStep::assignmentStep(QStringLiteral("Config.HealHP"),
                                                QStringLiteral("50"), QStringLiteral("65")),
                       QStringLiteral("Config.HealHP = 65;\r\n"));
    QTemporaryDir dir;
    QString error;
    // The document is given a version store in the temporary directory before saving, so the save
    // leaves no trace outside it.
    const VersionStore versions(dir.filePath(QStringLiteral("versions")));
    document.setVersionStore(&versions);
    QVERIFY2(document.save(dir.filePath(QStringLiteral("char.js")), &error), qPrintable(error));
    ChangesView view;
    // After the save, savedText equals plainText while recordedSteps still holds the edit. That is
    // how a step can be listed next to "no change".
    view.showSteps(document.recordedSteps(), document.savedText(), document.plainText());
    QCOMPARE(stepsShown(view), QStringList{u8("Config.HealHP: 50 → 65")});
    QCOMPARE(shownRows(view), QStringList{u8("|변경 내용이 없습니다.")});
    const auto* steps = view.findChild<QLabel*>(QStringLiteral("stepHeading"));
    const auto* lines = view.findChild<QLabel*>(QStringLiteral("diffHeading"));
    QVERIFY(steps && lines);
    QCOMPARE(steps->text(), u8("파일을 연 뒤에 한 편집 (저장한 것도 포함)"));
    QCOMPARE(lines->text(), u8("파일에 저장된 내용과 달라진 줄"));
}

void TestChangesView::showingAgainReplacesTheContent() {
    ChangesView view;
    view.showChanges({QStringLiteral("one"), QStringLiteral("two")}, QStringLiteral("a\r\n"),
                     QStringLiteral("b\r\n"));
    view.showChanges({QStringLiteral("three")}, QStringLiteral("x\r\ny\r\n"),
                     QStringLiteral("x\r\nz\r\n"));
    QCOMPARE(stepsShown(view), QStringList{QStringLiteral("three")});
    QCOMPARE(shownRows(view),
             (QStringList{"|@@ -1,2 +1,2 @@", "|1 1   x", "red|2   - y", "green|  2 + z"}));
    // After a difference, no difference: the rows lose their colours too.
    view.showChanges({}, QStringLiteral("x\r\n"), QStringLiteral("x\r\n"));
    QCOMPARE(shownRows(view), QStringList{u8("|변경 내용이 없습니다.")});
}

void TestChangesView::previewNamesTheFileAndHidesTheSteps() {
    ChangesView view;
    // The first call fills the step list, so the checks below show that the preview clears it as
    // well as hiding it.
    view.showChanges({QStringLiteral("one")}, QStringLiteral("a\r\n"), QStringLiteral("b\r\n"));
    view.showDifference(QStringLiteral("mule.js"), QStringLiteral("Config.HealHP = 50;\r\n"),
                        QStringLiteral("Config.HealHP = 65;\r\n"));
    QVERIFY(view.isVisible());
    const auto* list = view.findChild<QListWidget*>(QStringLiteral("stepList"));
    QVERIFY(!list->isVisible());
    QVERIFY(stepsShown(view).isEmpty());
    bool named = false;
    for (const QLabel* label : view.findChildren<QLabel*>())
        named |= label->isVisible() && label->text().contains(QStringLiteral("mule.js"));
    QVERIFY(named);
    QCOMPARE(shownRows(view), (QStringList{"|@@ -1,1 +1,1 @@", "red|1   - Config.HealHP = 50;",
                                           "green|  1 + Config.HealHP = 65;"}));
    // Back to the changes: the steps are shown again.
    view.showChanges({QStringLiteral("two")}, QStringLiteral("a\r\n"), QStringLiteral("b\r\n"));
    // Switching back also removes the file name from every label, hidden ones included.
    QVERIFY(list->isVisible());
    for (const QLabel* label : view.findChildren<QLabel*>())
        QVERIFY(!label->text().contains(QStringLiteral("mule.js")));
}

void TestChangesView::stepsAndNoChangeFollowTheLanguage() {
    // The translator maps source texts within the given contexts, covering the on/off words of
    // switch steps and the no-change message.
    test::SomeEnglish english(
        {{{"orv::EditStep", u8("켜짐")}, QStringLiteral("on")},
         {{"orv::EditStep", u8("꺼짐")}, QStringLiteral("off")},
         {{"orv::LineDifference", u8("변경 내용이 없습니다.")}, QStringLiteral("No changes.")}});
    const QList<EditStep> steps{
        EditStep::switchStep(u8("바알 사냥"), QStringLiteral("Scripts.Baal = false;"),
                             QStringLiteral("Scripts.Baal = true;"), false),
        EditStep::switchStep(u8("바알 사냥"), QStringLiteral("Scripts.Baal = false;"),
                             QStringLiteral("Scripts.Baal = true;"), true)};
    ChangesView view;
    view.showSteps(steps, QStringLiteral("x\r\n"), QStringLiteral("x\r\n"));
    auto* list = view.findChild<QListWidget*>(QStringLiteral("stepList"));
    // A current row is set so the test can check that retranslation keeps the selection.
    list->setCurrentRow(0);
    QCOMPARE(stepsShown(view),
             (QStringList{u8("바알 사냥: 켜짐 → 꺼짐"), u8("바알 사냥: 꺼짐 → 켜짐")}));

    // As the program switches: the translation installed, then every window's kept texts.
    QCoreApplication::installTranslator(&english);
    // The steps are rebuilt from the EditStep values kept by showSteps, not from the shown
    // strings; otherwise the words could not change.
    ui::retranslate(&view);
    // QTRY_COMPARE keeps checking while the event loop runs, so the test also passes if the
    // no-change row is refreshed by an event rather than inside retranslate.
    QTRY_COMPARE(shownRows(view), QStringList{QStringLiteral("|No changes.")});
    QCOMPARE(stepsShown(view), (QStringList{u8("바알 사냥: on → off"), u8("바알 사냥: off → on")}));
    QCOMPARE(list->currentRow(), 0);

    // Removing the translator and retranslating again must bring back the Korean texts exactly,
    // showing that nothing translated was kept.
    QCoreApplication::removeTranslator(&english);
    ui::retranslate(&view);
    QTRY_COMPARE(shownRows(view), QStringList{u8("|변경 내용이 없습니다.")});
    QCOMPARE(stepsShown(view),
             (QStringList{u8("바알 사냥: 켜짐 → 꺼짐"), u8("바알 사냥: 꺼짐 → 켜짐")}));
}

// Generates main, which creates the QApplication that the widgets need and runs every private slot
// as a test, cleanup after each one.
QTEST_MAIN(TestChangesView)
#include "tst_changesview.moc"
