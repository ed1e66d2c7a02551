/*
 * Drives ApplyToScriptsDialog through Qt Test. Each case gets a fresh temporary folder, a
 * FakeServices and a copy of basic-crlf.js as the open script, and cleanup tears these down in
 * reverse order. Cases build the dialog with makeDialog from a list of EditSteps and feed file
 * choices through clickAdd. They then read results back from the targets table, the steps and
 * reasons lists and the preview. File contents are compared byte for byte against fixtureBytes,
 * where withSteps gives what a target should hold once both kSteps steps are written.
 */
#include "app/applycommand.h"
#include "app/mainwindow.h"
#include "catalog/settingscatalog.h"
#include "dialogs/apply/applytoscriptsdialog.h"
#include "dialogs/common/uitexts.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "tests/support/heldopenfile.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/someenglish.h"
#include "tests/support/tooltiptext.h"
#include "text/editstep.h"
#include "text/u8.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace orv;

// The window that applies the open script's recorded steps to other scripts, over the fake
// services: choosing targets, their preview, applying, a target changed on disk between its
// preview and the apply, and targets that cannot be written.
class TestApplyToScriptsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void chooseTargetsStartsInTheScriptsFolder();
    void previewShowsDifferenceAndReasons();
    void targetsOwnValueIsToldWhereItDiffered_data();
    void targetsOwnValueIsToldWhereItDiffered();
    void longTextsAreWholeInTheirTooltips();
    void namedAndWordedAsTheCommandLine();
    void countsAndResultFitTheirColumns();
    void unreadableTargetSaysWhyOnItsRow();
    void nothingWrittenBeforeApplyThenEachInItsOwnForm();
    void uncheckedStepIsNotApplied();
    void tabGoesThroughTheTargetsToApply();
    void openScriptIsRefused();
    void targetChangedOnDiskIsNotWritten();
    void targetThatCannotBeWritten_data();
    void targetThatCannotBeWritten();
    void openedFromTheFileMenuWithTheRecordedSteps();
    void outcomesAndTicksStayThroughALanguageSwitch();

private:
    // Joins a name onto the temporary folder, so it is usable only between init and cleanup, while
    // m_dir is set.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString copyFixture(const QString& name, const QString& as = {});
    void makeDialog(const QList<EditStep>& steps);
    void clickAdd(const QStringList& files);
    // Dereferences the item directly, so the row must already exist and the cell must hold an
    // item.
    QString cell(int row, int column) const { return m_table->item(row, column)->text(); }

    // Owns the per-case folder; resetting it removes the folder and everything the case wrote
    // there.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<test::FakeServices> m_services;
    // Built with a reference to *m_services, so it must go before m_services does.
    std::unique_ptr<ApplyToScriptsDialog> m_dialog;
    // Not owned: it points into m_dialog and is looked up again by each makeDialog.
    QTableWidget* m_table = nullptr;
    // Path of current.js, the script the dialog treats as open; the dialog refuses it as a target
    // and opens its file chooser in its folder.
    QString m_current;
};

namespace {

// Value step: HealHP goes from 50 to 65 between the text "Config.HealHP = " and ";". Switch step:
// Baal goes from false to true. The dialog lists both as checked.
const QList<EditStep> kSteps{
    EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                        QStringLiteral("50"), QStringLiteral("65")),
    EditStep::switchStep(u8("바알 사냥"), QStringLiteral("Scripts.Baal = false;"),
                         QStringLiteral("Scripts.Baal = true;"), true),
};

// Takes the bytes by value and replaces every occurrence of each old text. A fixture holding
// neither text, such as mule-stock.js, comes back unchanged.
QByteArray withSteps(QByteArray bytes) {
    return bytes.replace("Config.HealHP = 50;", "Config.HealHP = 65;")
        .replace("Scripts.Baal = false;", "Scripts.Baal = true;");
}

} // namespace

// Runs before every test function, so no case sees files or dialogs from an earlier one.
void TestApplyToScriptsDialog::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_services = std::make_unique<test::FakeServices>();
    m_current = copyFixture(QStringLiteral("basic-crlf.js"), QStringLiteral("current.js"));
}

// Order matters: the dialog holds a reference to the services, and the folder must outlive both.
void TestApplyToScriptsDialog::cleanup() {
    m_dialog.reset();
    m_services.reset();
    m_dir.reset();
    // Polls until no top-level window remains, so a window a case leaves open fails that case
    // here.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Writes the fixture under `as`, or under its own name when `as` is empty. On a failed write it
// returns an empty path rather than failing the test.
QString TestApplyToScriptsDialog::copyFixture(const QString& name, const QString& as) {
    const QString target = path(as.isEmpty() ? name : as);
    return test::writeBytes(target, test::fixtureBytes(name)) ? target : QString();
}

// QVERIFY inside a helper returns only from the helper, so a missing "targets" table leaves the
// calling test running.
void TestApplyToScriptsDialog::makeDialog(const QList<EditStep>& steps) {
    m_dialog =
        std::make_unique<ApplyToScriptsDialog>(steps, m_current, knownSettings(), *m_services);
    // Shown so that focus, selection and column widths behave as in a visible window.
    m_dialog->show();
    m_table = m_dialog->findChild<QTableWidget*>(QStringLiteral("targets"));
    QVERIFY(m_table);
}

void TestApplyToScriptsDialog::clickAdd(const QStringList& files) {
    // Queued before the click because the dialog asks the services for files while handling the
    // click. An empty list stands for a cancelled choice.
    m_services->fileListAnswers << files;
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(u8("추가")), Qt::LeftButton);
}

void TestApplyToScriptsDialog::chooseTargetsStartsInTheScriptsFolder() {
    makeDialog(kSteps);
    const auto* steps = m_dialog->findChild<QListWidget*>(QStringLiteral("steps"));
    QCOMPARE(steps->count(), 2);
    // Named as the window that shows the setting names it.
    QCOMPARE(steps->item(0)->text(), u8("포탈 치킨 설정 HP (Config.HealHP): 50 → 65"));
    QCOMPARE(steps->item(0)->checkState(), Qt::Checked);
    QCOMPARE(steps->item(1)->checkState(), Qt::Checked);

    clickAdd(
        {copyFixture("basic-lf.js"), copyFixture("korean-cp949.js"), copyFixture("mule-stock.js")});
    // The chooser is asked once and opens in the open script's folder.
    QCOMPARE(m_services->chooseFilesCalls.size(), 1);
    QCOMPARE(m_services->chooseFilesCalls.first().folder, QFileInfo(m_current).absolutePath());
    QCOMPARE(m_table->rowCount(), 3);
    // Per file: how many steps apply and how many are skipped.
    QCOMPARE(cell(0, ApplyToScriptsDialog::ApplyColumn), "2");
    QCOMPARE(cell(0, ApplyToScriptsDialog::SkipColumn), "0");
    QCOMPARE(cell(2, ApplyToScriptsDialog::ApplyColumn), "0");
    QCOMPARE(cell(2, ApplyToScriptsDialog::SkipColumn), "2");
    QCOMPARE(cell(2, ApplyToScriptsDialog::ResultColumn), u8("할 일 없음"));

    // The same file again is not a second row; a cancelled choice adds nothing.
    clickAdd({path("basic-lf.js")});
    clickAdd({});
    QCOMPARE(m_table->rowCount(), 3);
}

void TestApplyToScriptsDialog::previewShowsDifferenceAndReasons() {
    makeDialog(kSteps);
    clickAdd({copyFixture("basic-lf.js"), copyFixture("mule-stock.js")});
    auto* preview = m_dialog->findChild<QPlainTextEdit*>(QStringLiteral("preview"));
    auto* reasons = m_dialog->findChild<QListWidget*>(QStringLiteral("reasons"));

    m_table->selectRow(0);
    // Diff lines are a "-" or "+" followed by the script line itself, which begins with a tab
    // here.
    QVERIFY2(preview->toPlainText().contains("-\tScripts.Baal = false;\n") &&
                 preview->toPlainText().contains("+\tConfig.HealHP = 65;\n"),
             qPrintable(preview->toPlainText()));
    // One reason per step, in step order, for the selected target.
    QCOMPARE(reasons->count(), 2);
    QCOMPARE(reasons->item(1)->text(), u8("적용: 바알 사냥: 꺼짐 → 켜짐"));

    m_table->selectRow(1);
    QCOMPARE(
        reasons->item(0)->text(),
        u8("건너뜀: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65 (이 스크립트에 그 키가 없습니다)"));
    // A reason longer than the list is wide is whole in its tooltip.
    QCOMPARE(reasons->item(0)->toolTip(), reasons->item(0)->text());
    // mule-stock.js changes nothing, so its preview has no added line at all.
    QVERIFY(!preview->toPlainText().contains(QLatin1Char('+')));
}

// Own value 50 matches the step's old value and gets a plain outcome. 70 differs, so its outcome
// names 70 → 65. 65 already equals the new value.
void TestApplyToScriptsDialog::targetsOwnValueIsToldWhereItDiffered_data() {
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("the step's old value") << QByteArray("50") << u8("적용: %1");
    QTest::newRow("set otherwise") << QByteArray("70") << u8("적용: %1 (70 → 65)");
    QTest::newRow("already the new value") << QByteArray("65") << u8("이미 같음: %1");
}

void TestApplyToScriptsDialog::targetsOwnValueIsToldWhereItDiffered() {
    QFETCH(QByteArray, own);
    QFETCH(QString, outcome);
    makeDialog(kSteps);
    const QString target = path("target.js");
    // basic-lf.js with HealHP rewritten to the row's own value; the Baal line is left as false.
    QVERIFY(test::writeBytes(target,
                             test::fixtureBytes("basic-lf.js")
                                 .replace("Config.HealHP = 50;", "Config.HealHP = " + own + ";")));
    clickAdd({target});
    auto* reasons = m_dialog->findChild<QListWidget*>(QStringLiteral("reasons"));
    QCOMPARE(reasons->count(), 2);
    QCOMPARE(reasons->item(0)->text(),
             outcome.arg(u8("포탈 치킨 설정 HP (Config.HealHP): 50 → 65")));
    // Read through test::shownToolTip, so the tooltip must come out as exactly the reason's text.
    QCOMPARE(test::shownToolTip(reasons->item(0)->toolTip()), reasons->item(0)->text());
    // Only the value step is told so; the switch step beside it is plainly applied.
    QCOMPARE(reasons->item(1)->text(), u8("적용: 바알 사냥: 꺼짐 → 켜짐"));
}

void TestApplyToScriptsDialog::longTextsAreWholeInTheirTooltips() {
    // A list line's step is as long as the line; its comment looks like markup.
    const QString line =
        QStringLiteral("Config.Recipes.push([Recipe.Rune, \"PulRune\"]); // <b>keep</b> one");
    QList<EditStep> steps = kSteps;
    // A third step whose text ends with a whole script line, including a comment that looks like
    // markup.
    steps.append(EditStep::listLineAdded(u8("큐빙"), QStringLiteral("//newcubing"), line));
    makeDialog(steps);
    const auto* stepList = m_dialog->findChild<QListWidget*>(QStringLiteral("steps"));
    QCOMPARE(stepList->count(), 3);
    // The step's text keeps the whole line rather than cutting it.
    QVERIFY(stepList->item(2)->text().endsWith(line));
    // Every step's tooltip, including the markup-like one, must show the same characters as its
    // text.
    for (int row = 0; row < stepList->count(); ++row)
        QCOMPARE(test::shownToolTip(stepList->item(row)->toolTip()), stepList->item(row)->text());

    // cubing-stock.js gives one reason for each of the three steps.
    clickAdd({copyFixture("cubing-stock.js")});
    const auto* reasons = m_dialog->findChild<QListWidget*>(QStringLiteral("reasons"));
    QCOMPARE(reasons->count(), 3);
    for (int row = 0; row < reasons->count(); ++row)
        QCOMPARE(test::shownToolTip(reasons->item(row)->toolTip()), reasons->item(row)->text());
    const QTableWidgetItem* result = m_table->item(0, ApplyToScriptsDialog::ResultColumn);
    QCOMPARE(test::shownToolTip(result->toolTip()), result->text());
}

// The table of every setting records its steps by key; the window names them as
// `orvandel apply` names the same changes, and words what each did in a target alike.
void TestApplyToScriptsDialog::namedAndWordedAsTheCommandLine() {
    // CRLF script with both old values; edited.js gets both new values through withSteps.
    const QByteArray original = "function LoadConfig() {\r\n\tScripts.Baal = false;\r\n"
                                "\tConfig.HealHP = 50;\r\n}\r\n";
    const QString originalPath = path("original.js");
    const QString editedPath = path("edited.js");
    QVERIFY(test::writeBytes(originalPath, original));
    QVERIFY(test::writeBytes(editedPath, withSteps(original)));
    // One target has no HealHP (skipped), the other its own value (applied over it).
    const QString noKey = path("nokey.js");
    const QString ownValue = path("own.js");
    QVERIFY(test::writeBytes(noKey, "function LoadConfig() {\r\n\tScripts.Baal = false;\r\n}\r\n"));
    QVERIFY(test::writeBytes(ownValue, QByteArray(original).replace("= 50;", "= 70;")));
    QString printed;
    QTextStream out(&printed);
    QString errors;
    QTextStream err(&errors);
    // The dry run reports without writing and must end with ApplyDone.
    QCOMPARE(runApply({QStringLiteral("orvandel"), QStringLiteral("apply"), originalPath,
                       editedPath, noKey, ownValue, QStringLiteral("--dry-run")},
                      out, err),
             int(ApplyDone));
    out.flush();
    QStringList names;
    QStringList outcomes;
    // A line starting with "단계: " names a step, and mid(4) drops those four characters. A line
    // indented by two spaces is one target's outcome.
    for (const QString& line : printed.split(u'\n')) {
        if (line.startsWith(u8("단계: ")))
            names << line.mid(4);
        else if (line.startsWith(QStringLiteral("  ")))
            outcomes << line.trimmed();
    }
    QCOMPARE(names.size(), 2);
    QCOMPARE(outcomes.size(), 2); // the skip and the value applied over the target's own

    // Built from assignment steps by key, as the command line records them, so the shown names
    // must equal the printed ones in the same order.
    makeDialog({EditStep::assignmentStep(QStringLiteral("Scripts.Baal"), QStringLiteral("false"),
                                         QStringLiteral("true")),
                EditStep::assignmentStep(QStringLiteral("Config.HealHP"), QStringLiteral("50"),
                                         QStringLiteral("65"))});
    const auto* steps = m_dialog->findChild<QListWidget*>(QStringLiteral("steps"));
    QStringList shownNames;
    for (int row = 0; row < steps->count(); ++row)
        shownNames << steps->item(row)->text();
    QCOMPARE(shownNames, names);
    QCOMPARE(shownNames.last(), u8("포탈 치킨 설정 HP (Config.HealHP): 50 → 65"));
    clickAdd({noKey, ownValue});
    const auto* reasons = m_dialog->findChild<QListWidget*>(QStringLiteral("reasons"));
    QStringList listed;
    // Selecting each row in turn fills the reasons list for that target, and all rows' reasons are
    // gathered.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        m_table->selectRow(row);
        for (int i = 0; i < reasons->count(); ++i)
            listed << reasons->item(i)->text();
    }
    // Each outcome the command line printed must appear among the dialog's reasons; the dialog may
    // list more.
    for (const QString& outcome : outcomes)
        QVERIFY2(listed.contains(outcome),
                 qPrintable(outcome + u8("\n  not in: ") + listed.join(QStringLiteral(" | "))));
}

// The counts and the result, and their headers, are never cut: each column is as wide as the
// widest of them.
void TestApplyToScriptsDialog::countsAndResultFitTheirColumns() {
    makeDialog(kSteps);
    const QString target = copyFixture("basic-lf.js", "a-target-with-a-rather-long-name.js");
    // Three rows that end up with different results after apply: saved, nothing to do, and a
    // failure.
    clickAdd({target, copyFixture("mule-stock.js"), copyFixture("basic-lf.js", "broken.rtf")});
    QCOMPARE(m_table->rowCount(), 3);
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(u8("적용")), Qt::LeftButton);
    // Lets the layout work that follows the apply run before widths are measured.
    QCoreApplication::processEvents();
    const QHeaderView* header = m_table->horizontalHeader();
    for (const int column : {ApplyToScriptsDialog::ApplyColumn, ApplyToScriptsDialog::SkipColumn,
                             ApplyToScriptsDialog::ResultColumn}) {
        const int width = m_table->columnWidth(column);
        // The column must be at least as wide as its header wants.
        QVERIFY2(width >= header->sectionSizeHint(column),
                 qPrintable(QStringLiteral("header of column %1 cut").arg(column)));
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QTableWidgetItem* item = m_table->item(row, column);
            const int needed = m_table->fontMetrics().horizontalAdvance(item->text());
            // Strictly wider than the text's advance, so even the widest entry is not cut.
            QVERIFY2(width > needed, qPrintable(QStringLiteral("%1 in %2 px of column %3")
                                                    .arg(item->text())
                                                    .arg(width)
                                                    .arg(column)));
        }
    }
}

void TestApplyToScriptsDialog::unreadableTargetSaysWhyOnItsRow() {
    makeDialog(kSteps);
    // Named as an RTF file, holding plain text.
    const QString target = copyFixture("basic-lf.js", "broken.rtf");
    clickAdd({target});
    // The reason stands on the row's one line, after the file it names.
    QCOMPARE(cell(0, ApplyToScriptsDialog::ResultColumn),
             u8("실패: ") + QDir::toNativeSeparators(target) + u8(" RTF 형식의 파일이 아닙니다."));
    QCOMPARE(m_table->item(0, ApplyToScriptsDialog::ResultColumn)->toolTip(),
             cell(0, ApplyToScriptsDialog::ResultColumn));
}

void TestApplyToScriptsDialog::nothingWrittenBeforeApplyThenEachInItsOwnForm() {
    makeDialog(kSteps);
    const QStringList fixtures{"basic-lf.js", "korean-utf8-bom.js", "korean-cp949.js",
                               "mule-stock.js"};
    QStringList targets;
    for (const QString& name : fixtures)
        targets << copyFixture(name);
    clickAdd(targets);
    // Adding and previewing targets writes nothing to them.
    for (int i = 0; i < fixtures.size(); ++i)
        QCOMPARE(test::readBytes(targets[i]), test::fixtureBytes(fixtures[i]));

    QTest::mouseClick(m_dialog->findChild<QPushButton*>(u8("적용")), Qt::LeftButton);
    // The first three hold both old texts. Each must get exactly the replaced bytes, so its line
    // endings, byte-order mark and code page stay as they were.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(test::readBytes(targets[i]), withSteps(test::fixtureBytes(fixtures[i])));
        QCOMPARE(cell(i, ApplyToScriptsDialog::ResultColumn), u8("저장함"));
    }
    // A target with nothing to do is left byte for byte as it was.
    QCOMPARE(test::readBytes(targets[3]), test::fixtureBytes(fixtures[3]));
    QCOMPARE(cell(3, ApplyToScriptsDialog::ResultColumn), u8("할 일 없음"));
    QVERIFY(m_services->messages.isEmpty());
    // The folder holds the scripts and nothing left over from writing them.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), fixtures.size() + 1);
}

void TestApplyToScriptsDialog::uncheckedStepIsNotApplied() {
    makeDialog(kSteps);
    const QString target = copyFixture("basic-lf.js");
    clickAdd({target});
    m_dialog->findChild<QListWidget*>(QStringLiteral("steps"))
        ->item(0)
        ->setCheckState(Qt::Unchecked);
    // Unchecking a step recounts an already added target at once, from 2 to 1.
    QCOMPARE(cell(0, ApplyToScriptsDialog::ApplyColumn), "1");
    m_dialog->applyToTargets();
    // Only the Baal switch is written; HealHP stays at 50.
    QCOMPARE(
        test::readBytes(target),
        test::fixtureBytes("basic-lf.js").replace("Scripts.Baal = false;", "Scripts.Baal = true;"));
}

// Tab goes from control to control, not from cell to cell: from the targets a player reaches 적용
// from the keyboard.
void TestApplyToScriptsDialog::tabGoesThroughTheTargetsToApply() {
    makeDialog(kSteps);
    clickAdd({copyFixture("basic-lf.js"), copyFixture("basic-crlf.js")});
    // The dialog must be the active window for setFocus and Tab to move focus.
    QApplication::setActiveWindow(m_dialog.get());
    m_table->setFocus();
    auto* apply = m_dialog->findChild<QPushButton*>(u8("적용"));
    // At most six presses; each must leave the table, so Tab moves between controls rather than
    // between cells.
    for (int presses = 0; presses < 6 && !apply->hasFocus(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!m_table->hasFocus());
    }
    QVERIFY(apply->hasFocus());
}

void TestApplyToScriptsDialog::openScriptIsRefused() {
    makeDialog(kSteps);
    const QString other = copyFixture("basic-lf.js");
    // The open script, named through its folder's "..".
    const QString sameFile = path("sub/../current.js");
    // sub is created so the path runs through a real folder.
    QVERIFY(QDir().mkdir(path("sub")));
    clickAdd({sameFile, other});
    QCOMPARE(m_table->rowCount(), 1);
    // The only row is the other file; the first column's tooltip holds its full path.
    QCOMPARE(m_table->item(0, 0)->toolTip(), other);
    QCOMPARE(m_services->messages.size(), 1);
    // One message, and it names the refused path as it was given.
    QVERIFY(m_services->messages.first().text.contains(sameFile));
    m_dialog->applyToTargets();
    // Applying leaves the open script untouched.
    QCOMPARE(test::readBytes(m_current), test::fixtureBytes("basic-crlf.js"));
}

void TestApplyToScriptsDialog::targetChangedOnDiskIsNotWritten() {
    makeDialog(kSteps);
    const QString changed = copyFixture("basic-lf.js");
    const QString steady = copyFixture("korean-utf8-bom.js");
    clickAdd({changed, steady});
    // Another program writes the file after its preview.
    const QByteArray theirs = test::fixtureBytes("basic-lf.js").replace("50", "55");
    QVERIFY(test::writeBytes(changed, theirs));

    // The changed target keeps the other program's bytes, while the steady one is still written,
    // so one change does not stop the rest.
    m_dialog->applyToTargets();
    QCOMPARE(test::readBytes(changed), theirs);
    QCOMPARE(cell(0, ApplyToScriptsDialog::ResultColumn), u8("쓰지 않음: 파일이 바뀜"));
    QCOMPARE(test::readBytes(steady), withSteps(test::fixtureBytes("korean-utf8-bom.js")));
    QCOMPARE(m_services->messages.size(), 1);
    // A single warning that names the changed file.
    QCOMPARE(m_services->messages.first().icon, PlatformServices::Icon::Warning);
    QVERIFY(m_services->messages.first().text.contains(changed));
}

void TestApplyToScriptsDialog::targetThatCannotBeWritten_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "folder";
    QTest::newRow("a folder named like a script") << "directory";
    QTest::newRow("value the Korean code page cannot hold") << "encoding";
    QTest::newRow("held open by another program") << "held";
}

void TestApplyToScriptsDialog::targetThatCannotBeWritten() {
    QFETCH(QString, how);
    using Access = test::OrdinaryUserFileAccess;
    QList<EditStep> steps = kSteps;
    QString target;
    QByteArray before;
    // Each branch sets up a target; a skipped row ends the case before the dialog is made.
    if (how == "folder") {
#if defined(Q_OS_WIN)
        QSKIP("a folder's read-only attribute does not stop writing in it on Windows; the row "
              "\"held open by another program\" is the Windows case");
#endif
        QVERIFY(QDir().mkdir(path("readonly")));
        target = copyFixture("basic-lf.js", "readonly/char.js");
        // With the target at 0644 and its folder at 0555, the file itself stays writable by its
        // owner. The write can then fail only because nothing may be created in the folder.
        QVERIFY(Access::setMode(m_dir->path(), 0755));
        QVERIFY(Access::own(path("readonly")) && Access::own(target));
        QVERIFY(Access::setMode(target, 0644) && Access::setMode(path("readonly"), 0555));
    } else if (how == "directory") {
        target = path("folder.js");
        QVERIFY(QDir().mkdir(target));
    } else if (how == "held") {
#if !defined(Q_OS_WIN)
        QSKIP("Unix replaces a file that another program holds open like any other");
#endif
        target = copyFixture("basic-lf.js");
    } else {
        // The cp949 fixture, with the value step's new value set to a character that code page
        // cannot hold.
        target = copyFixture("korean-cp949.js");
        steps[0].newValue = u8("\"ሴ\"");
    }
    // Read after setup and before any apply, for the closing comparison.
    before = test::readBytes(target);
    makeDialog(steps);
    {
        // The bot has the script open, without delete sharing as most programs open files.
        std::optional<test::HeldOpenFile> holder;
        if (how == "held") {
            holder.emplace(target, test::HeldOpenFile::Sharing::ReadWrite);
            QVERIFY(holder->isOpen());
        }
        Access asUser;
        // When the test cannot act as an ordinary user, permission bits cannot be relied on, and
        // the row is skipped.
        if (how == "folder" && !asUser.active())
            QSKIP("file permissions cannot be tested as an ordinary user here");
        clickAdd({target});
        m_dialog->applyToTargets();
    }
    // Restores write access so the folder can be removed in cleanup.
    Access::setMode(path("readonly"), 0755);
    QVERIFY2(cell(0, ApplyToScriptsDialog::ResultColumn).startsWith(u8("실패: ")),
             qPrintable(cell(0, ApplyToScriptsDialog::ResultColumn)));
    // The whole error, wider than the column, is in the cell's tooltip.
    QCOMPARE(m_table->item(0, ApplyToScriptsDialog::ResultColumn)->toolTip(),
             cell(0, ApplyToScriptsDialog::ResultColumn));
    // A failed write leaves the target as it was.
    QCOMPARE(test::readBytes(target), before);
}

void TestApplyToScriptsDialog::openedFromTheFileMenuWithTheRecordedSteps() {
    MainWindow window(*m_services);
    QVERIFY(window.openScriptFile(m_current));
    const QString before = window.document().plainText();
    // Records the HealHP step as an edit of the open document, so the window has exactly one step
    // to pass on.
    window.document().applyEdit(
        kSteps.first(), QString(before).replace("Config.HealHP = 50;", "Config.HealHP = 65;"));
    // The File menu action is found by its text and opens the dialog as a child of the window.
    window.findChild<QAction*>(u8("다른 스크립트에 적용"))->trigger();
    auto* dialog = window.findChild<ApplyToScriptsDialog*>(QStringLiteral("ApplyToScriptsDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The dialog is given only the step recorded in the document.
    QCOMPARE(dialog->chosenSteps(), QList<EditStep>{kSteps.first()});
    // The chosen file need not exist, since only the chooser's folder is checked.
    m_services->fileListAnswers << QStringList{path("whatever.js")};
    QTest::mouseClick(dialog->findChild<QPushButton*>(u8("추가")), Qt::LeftButton);
    QCOMPARE(m_services->chooseFilesCalls.first().folder, QFileInfo(m_current).absolutePath());
    dialog->close();
}

void TestApplyToScriptsDialog::outcomesAndTicksStayThroughALanguageSwitch() {
    // Maps each context and Korean source text to English; texts outside this table stay Korean.
    test::SomeEnglish english(
        {{{"orv::ApplyToScriptsDialog", u8("결과")}, QStringLiteral("Result")},
         {{"orv::ApplyToScriptsDialog", u8("저장함")}, QStringLiteral("Saved")},
         {{"orv::ApplyToScriptsDialog", u8("할 일 없음")}, QStringLiteral("Nothing to do")},
         {{"orv::ApplySteps", u8("적용: %1")}, QStringLiteral("Applied: %1")},
         {{"orv::EditStep", u8("켜짐")}, QStringLiteral("on")},
         {{"orv::EditStep", u8("꺼짐")}, QStringLiteral("off")}});
    makeDialog(kSteps);
    auto* steps = m_dialog->findChild<QListWidget*>(QStringLiteral("steps"));
    auto* reasons = m_dialog->findChild<QListWidget*>(QStringLiteral("reasons"));
    // Unchecked before adding, so only the Baal switch applies and row 0 has a single reason.
    steps->item(0)->setCheckState(Qt::Unchecked);
    clickAdd({copyFixture("basic-lf.js"), copyFixture("mule-stock.js")});
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(u8("적용")), Qt::LeftButton);
    QCOMPARE(cell(0, ApplyToScriptsDialog::ResultColumn), u8("저장함"));
    QCOMPARE(reasons->item(0)->text(), u8("적용: 바알 사냥: 꺼짐 → 켜짐"));

    // As the program switches: the translation installed, then every window's kept texts.
    // What the window was told and shows stays; only its language changes.
    QCoreApplication::installTranslator(&english);
    // Installing a translator does not change texts by itself; retranslate redoes the dialog's
    // kept texts.
    ui::retranslate(m_dialog.get());
    // QTRY because the new texts may arrive through the event loop.
    QTRY_COMPARE(cell(0, ApplyToScriptsDialog::ResultColumn), QStringLiteral("Saved"));
    QCOMPARE(cell(1, ApplyToScriptsDialog::ResultColumn), QStringLiteral("Nothing to do"));
    QCOMPARE(m_table->horizontalHeaderItem(ApplyToScriptsDialog::ResultColumn)->text(),
             QStringLiteral("Result"));
    // The step name has no entry in the table and stays Korean, while on and off change.
    QCOMPARE(steps->item(1)->text(), u8("바알 사냥: off → on"));
    QCOMPARE(steps->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(steps->item(1)->checkState(), Qt::Checked);
    // Selection, ticks and reasons survive the switch; only their wording changes.
    QCOMPARE(m_table->currentRow(), 0);
    QCOMPARE(reasons->count(), 1);
    QCOMPARE(reasons->item(0)->text(), u8("Applied: 바알 사냥: off → on"));

    // Removing the translator and retranslating again brings the Korean texts back.
    QCoreApplication::removeTranslator(&english);
    ui::retranslate(m_dialog.get());
    QTRY_COMPARE(cell(0, ApplyToScriptsDialog::ResultColumn), u8("저장함"));
    QCOMPARE(m_table->horizontalHeaderItem(ApplyToScriptsDialog::ResultColumn)->text(), u8("결과"));
    QCOMPARE(reasons->item(0)->text(), u8("적용: 바알 사냥: 꺼짐 → 켜짐"));
}

// Creates the QApplication and runs the private slots in order, with init and cleanup around each.
QTEST_MAIN(TestApplyToScriptsDialog)
#include "tst_applytoscriptsdialog.moc"
