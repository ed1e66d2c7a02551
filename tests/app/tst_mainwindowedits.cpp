/*
 * Qt Test cases for what the main window does with a script once it is open: undo and redo of each
 * kind of edit the settings windows make, windows that follow undo, reset and reopening, saving in
 * place and under another name, and the unsaved-change guard. The cases also cover files changed
 * or deleted on disk, the recent list and drops, kept versions, and the syntax check before
 * saving. Most cases open a copy of a stock fixture through openStock. They drive settings windows
 * found as visible top-level widgets by object name, and check the ScriptDocument's text, history
 * and modified flag. The fake services record questions and dialogs, and each case queues its
 * answers in the order the questions come.
 */
#include "app/mainwindow.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/changes/changesview.h"
#include "dialogs/common/linedifference.h"
#include "dialogs/common/settingsdialog.h"
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "tests/support/caption.h"
#include "tests/support/fixtures.h"
#include "tests/support/linelistharness.h"
#include "tests/support/mainwindowfixture.h"
#include "text/editstep.h"
#include "text/u8.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace orv;
using Answer = PlatformServices::Answer;
using Buttons = PlatformServices::Buttons;

namespace {

// Texts of the unsaved-change guard and the changed-on-disk question, compared word for word with
// the fake's recorded messages.
const QString kGuard = u8("저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?");
const QString kChangedOnDisk = u8("파일이 다른 프로그램에서 변경되었습니다. 덮어쓰시겠습니까?");

// Returns the first visible top-level widget with this object name, or null when there is none; a
// hidden widget of that name is never returned.
QWidget* topLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// A real press and release near the box's left edge at half its height, so the box goes through
// its own click handling as it does for a user.
void clickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

// What the user can trust: every change a window makes can be taken back and done again to
// the exact text, open windows show the document after an undo, unsaved changes are never
// lost without a question, and scripts open from the command line, a drop or the recent list.
class TestMainWindowEdits : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void undoRedoOfEachKindOfStep_data();
    void undoRedoOfEachKindOfStep();
    void editMenuNamesTheStep();
    void boxesFollowUndoAndRedo();
    void openWindowsFollowResetAndOpen_data();
    void openWindowsFollowResetAndOpen();
    void valueFieldsTakeRestoredValues();
    void muleWindowHasItsOwnHistory();
    void undoRedoAndChangesFromEveryWindow_data();
    void undoRedoAndChangesFromEveryWindow();
    void saveInPlaceAndSaveAs();
    void saveInPlaceFromEveryWindow_data();
    void saveInPlaceFromEveryWindow();
    void menuBarFitsAndWindowGrows_data();
    void menuBarFitsAndWindowGrows();
    void captionShowsUnsavedChanges();
    void guardOnCloseResetAndOpen_data();
    void guardOnCloseResetAndOpen();
    void closingAsksAfterTheSettingsWindows();
    void changedOnDiskAsksBeforeOverwriting_data();
    void changedOnDiskAsksBeforeOverwriting();
    void deletedOnDiskAsksBeforeWritingAgain_data();
    void deletedOnDiskAsksBeforeWritingAgain();
    void recentFilesAndDrop();
    void dialogsStartInTheScriptsFolder_data();
    void dialogsStartInTheScriptsFolder();
    void aNameThatNamedNoFileIsNotOfferedAgain();
    void saveUnderAnotherNameMakesThatTheDocument();
    void changesViewShowsStepsAndDifference();
    void versionsWindowRestoresAsOneUndoableEdit();
    void saveSaysWhenNoVersionWasKept();
    void syntaxCheckBeforeSaving_data();
    void syntaxCheckBeforeSaving();

private:
    QString openStock(const QString& fixture);
    // Menu actions are found by object name, which equals their text.
    QAction* action(const QString& name) { return m_form->findChild<QAction*>(name); }
    // Straight to the window: offscreen there is no drag in progress for the application to
    // route a drop through.
    void deliver(QEvent* event) { static_cast<QObject*>(m_form.get())->event(event); }
};

void TestMainWindowEdits::initTestCase() {
    // The recent list lives in the user's settings: keep the tests' own apart.
    QStandardPaths::setTestModeEnabled(true);
}

// The user-scope INI settings of the program are emptied for every row, so a recent list left by
// an earlier case cannot show up in this one.
void TestMainWindowEdits::init() {
    setUpWindow();
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvandel"),
              QStringLiteral("Orvandel"))
        .clear();
}

void TestMainWindowEdits::cleanup() {
    tearDownWindow();
}

// Copies the fixture's bytes into the test folder, ends the whole run with qFatal if that fails,
// opens the copy through the fixture's open helper and returns its path.
QString TestMainWindowEdits::openStock(const QString& fixture) {
    QString file = path(fixture);
    if (!test::writeBytes(file, test::fixtureBytes(fixture)))
        qFatal("cannot copy %s", qPrintable(fixture));
    open(file);
    return file;
}

// One row per kind of recorded step, with the description that the step must carry in the history.
void TestMainWindowEdits::undoRedoOfEachKindOfStep_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("description");
    QTest::newRow("switch") << "switch" << u8("바알 사냥: 켜짐 → 꺼짐");
    QTest::newRow("value write-back")
        << "value" << u8("포탈 치킨 설정 HP (Config.HealHP): 50 → 65");
    QTest::newRow("list line added")
        << "add" << u8("큐빙 줄 추가: Config.Recipes.push([Recipe.Token]);");
    QTest::newRow("list line removed")
        << "remove" << u8("큐빙 줄 제거: Config.Recipes.push([Recipe.Rune, \"PulRune\"]);");
}

// Makes one change of the row's kind and checks that it is a single recorded step with that
// description; undo must return the exact text with the modified flag clear, and redo the exact
// edited text with it set.
void TestMainWindowEdits::undoRedoOfEachKindOfStep() {
    QFETCH(QString, kind);
    QFETCH(QString, description);
    openStock(kind == "add" || kind == "remove" ? QStringLiteral("cubing-stock.js")
                                                : QStringLiteral("character-stock.js"));
    ScriptDocument& document = m_form->document();
    const QString before = document.plainText();

    if (kind == "switch") {
        action(u8("사냥터설정"))->trigger();
        clickBox(topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41"));
    } else if (kind == "value") {
        action(u8("캐릭터설정"))->trigger();
        QWidget* form = topLevel(QStringLiteral("Form3"));
        auto* heal = form->findChild<QLineEdit*>("Text1");
        QCOMPARE(heal->text(), QStringLiteral("50"));
        heal->setText(QStringLiteral("65"));
        m_services->answers << Answer::Yes;
        form->close();
    } else {
        action(u8("큐빙설정"))->trigger();
        QWidget* form = topLevel(QStringLiteral("Form7"));
        auto* list = form->findChild<QListWidget*>("List1");
        if (kind == "add") {
            form->findChild<QLineEdit*>("Text1")->setText(
                QStringLiteral("Config.Recipes.push([Recipe.Token]);"));
            QTest::mouseClick(form->findChild<CandyButton*>("CandyButton1"), Qt::LeftButton);
        } else {
            // The list shows lines with their leading tab, so the exact match includes it, and
            // exactly one line must match before it is removed.
            const auto found = list->findItems(
                QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);"),
                Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
            QTest::mouseClick(form->findChild<CandyButton*>("CandyButton2"), Qt::LeftButton);
        }
    }

    const QString after = document.plainText();
    QVERIFY(after != before);
    // A count of 1 means the window's change was recorded as one undo step, not several.
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(document.recordedSteps().first().description(), description);
    action(u8("실행 취소"))->trigger();
    QCOMPARE(document.plainText(), before);
    QVERIFY(!document.isModified());
    action(u8("다시 실행"))->trigger();
    QCOMPARE(document.plainText(), after);
    QVERIFY(document.isModified());
}

// Undo and redo start disabled and carry the standard shortcuts, Ctrl+Y and Ctrl+Shift+Z for redo;
// once there is a step, their text is the command's name, a colon and the step description.
void TestMainWindowEdits::editMenuNamesTheStep() {
    openStock(QStringLiteral("character-stock.js"));
    QAction* undo = action(u8("실행 취소"));
    QAction* redo = action(u8("다시 실행"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    action(u8("사냥터설정"))->trigger();
    clickBox(topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), u8("실행 취소: 바알 사냥: 켜짐 → 꺼짐"));
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), u8("다시 실행: 바알 사냥: 켜짐 → 꺼짐"));
    // Opening a script again starts a new history.
    m_services->answers << Answer::No;
    m_form->resetScript();
    // After the reset nothing is left to redo.
    QVERIFY(!redo->isEnabled());
}

// The hunting window stays open across undo and redo, and its Baal box must show the document's
// state each time.
void TestMainWindowEdits::boxesFollowUndoAndRedo() {
    openStock(QStringLiteral("character-stock.js"));
    action(u8("사냥터설정"))->trigger();
    auto* baal = topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41");
    QVERIFY(baal->isChecked());
    clickBox(baal);
    QVERIFY(!baal->isChecked());
    // A window that never unticks a box on its own still shows the undone state.
    action(u8("실행 취소"))->trigger();
    QVERIFY(baal->isChecked());
    action(u8("다시 실행"))->trigger();
    QVERIFY(!baal->isChecked());
    QVERIFY(!m_form->document().plainText().contains(QStringLiteral("Scripts.Baal = true;")));
}

void TestMainWindowEdits::openWindowsFollowResetAndOpen_data() {
    QTest::addColumn<bool>("byPath"); // the command line, a drop or the recent list
    QTest::newRow("open dialog") << false;
    QTest::newRow("by path") << true;
}

// Fills the hunting window and the selector, resets, then opens a copy by path or through the open
// dialog. The open window must clear on reset and tick again from the new script, and the selector
// must go back to no choice each time.
void TestMainWindowEdits::openWindowsFollowResetAndOpen() {
    QFETCH(bool, byPath);
    const QString script = openStock(QStringLiteral("character-stock.js"));
    auto* selector = m_form->findChild<QComboBox*>(QStringLiteral("Combo1"));
    action(u8("사냥터설정"))->trigger();
    auto* baal = topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41");
    QVERIFY(baal->isChecked());
    selector->setCurrentIndex(0);

    m_form->resetScript();
    QVERIFY(!baal->isChecked()); // no script: nothing is ticked
    QCOMPARE(selector->currentIndex(), -1);

    const QString other = path(QStringLiteral("other.js"));
    QVERIFY(test::writeBytes(other, test::readBytes(script)));
    selector->setCurrentIndex(0);
    if (byPath)
        QVERIFY(m_form->openScriptFile(other));
    else
        open(other);
    QCOMPARE(m_form->document().filePath(), other);
    QVERIFY(baal->isChecked());
    QCOMPARE(selector->currentIndex(), -1);
}

// The character window must show values that undo and redo restore, even when another window made
// the change, and its closing write-back must then find the line by the shown value.
void TestMainWindowEdits::valueFieldsTakeRestoredValues() {
    openStock(QStringLiteral("character-stock.js"));
    action(u8("캐릭터설정"))->trigger();
    QWidget* form = topLevel(QStringLiteral("Form3"));
    auto* heal = form->findChild<QLineEdit*>("Text1");
    // A class window writes the same script while the character window stays open.
    m_form->document().applyEdit(
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("50"), QStringLiteral("70")),
        m_form->document().plainText().replace(QStringLiteral("Config.HealHP = 50;"),
                                               QStringLiteral("Config.HealHP = 70;")));
    action(u8("실행 취소"))->trigger();
    QCOMPARE(heal->text(), QStringLiteral("50"));
    action(u8("다시 실행"))->trigger();
    QCOMPARE(heal->text(), QStringLiteral("70"));
    // The restored value is the old value now: the closing write-back finds its line.
    heal->setText(QStringLiteral("80"));
    m_services->answers << Answer::Yes;
    form->close();
    // The write-back replaced the redone 70 with 80.
    QVERIFY(m_form->document().plainText().contains(QStringLiteral("Config.HealHP = 80;")));
}

// The mule window edits a document of its own, chosen through a file dialog when Check1 is
// clicked, with its own undo history; the character script's history stays empty and its modified
// flag clear.
void TestMainWindowEdits::muleWindowHasItsOwnHistory() {
    openStock(QStringLiteral("character-stock.js"));
    m_form->show(); // the program's shortcuts live in its main window's menus
    const QString mule = path(QStringLiteral("mule.js"));
    QVERIFY(test::writeBytes(mule, test::fixtureBytes(QStringLiteral("mule-stock.js"))));
    action(u8("창고지기설정"))->trigger();
    QWidget* form = topLevel(QStringLiteral("Form9"));
    m_services->fileAnswers << mule;
    form->findChild<QCheckBox*>("Check1")->click();
    // value(0) yields null when there is no such field, which QVERIFY then reports.
    auto* field = form->findChildren<QLineEdit*>(QStringLiteral("Text1")).value(0);
    QVERIFY(field);
    const QString before = form->findChild<QLineEdit*>("rb")->text();
    // Typed inside the name's quotes: the name stays one quoted text.
    field->setText(field->text().chopped(1) + QStringLiteral("x\""));
    QTest::mouseClick(form->findChild<CandyButton*>("CandyButton1"), Qt::LeftButton);
    QVERIFY(form->isWindowModified());
    // The mule window's caption is the mule file's native path, with a trailing * while it has
    // unsaved changes.
    QCOMPARE(test::shownCaption(form), test::nativePath(mule) + QStringLiteral("*"));
    QVERIFY(!m_form->document().history()->canUndo()); // the character script is untouched
    // The program's Ctrl+Z and Ctrl+Y act on the mule document while its window is in front.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->findChild<QCheckBox*>("Check1")->setFocus(); // not a text field: see above
    // Ctrl+Z takes the mule edit back, so the window is no longer modified and its strip shows the
    // earlier text; Ctrl+Y then brings the edit back.
    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form->isWindowModified());
    QCOMPARE(form->findChild<QLineEdit*>("rb")->text(), before);
    QVERIFY(!field->text().endsWith(QStringLiteral("x\"")));
    QTest::keyClick(form, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(field->text().endsWith(QStringLiteral("x\"")));
    QVERIFY(!m_form->document().isModified());
    delete form; // without the closing question
}

// Each row names the menu item that shows the window and that window's object name; the main
// window row has no item because that window is already open.
void TestMainWindowEdits::undoRedoAndChangesFromEveryWindow_data() {
    QTest::addColumn<QString>("window"); // the menu item that shows it
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << QString() << QStringLiteral("Form1");
    QTest::newRow("hunting window") << u8("사냥터설정") << QStringLiteral("Form2");
    QTest::newRow("character window") << u8("캐릭터설정") << QStringLiteral("Form3");
    QTest::newRow("every setting") << u8("모든 설정") << QStringLiteral("AllSettingsDialog");
}

// Ctrl+Z, Ctrl+Y and Ctrl+D with the focus in any window act on the script, as the edit
// menu's items do.
void TestMainWindowEdits::undoRedoAndChangesFromEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    openStock(QStringLiteral("character-stock.js"));
    const QString opened = m_form->document().plainText();
    m_form->show();
    action(u8("사냥터설정"))->trigger();
    QCheckBox* box = topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41");
    const bool tickedAtOpen = box->isChecked();
    clickBox(box);
    const QString edited = m_form->document().plainText();
    QVERIFY(edited != opened);
    // For the main window row nothing is triggered, and front is the main window itself.
    if (!window.isEmpty())
        action(window)->trigger();
    QWidget* front = topLevel(name);
    QVERIFY(front);
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));

    // Each key goes to the front window, not the main window, so the shortcuts must reach the
    // script from there.
    QTest::keyClick(front, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->document().plainText(), opened);
    QCOMPARE(box->isChecked(), tickedAtOpen);
    QTest::keyClick(front, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_form->document().plainText(), edited);
    QCOMPARE(box->isChecked(), !tickedAtOpen);
    // Ctrl+D opens the changes view as a child of the main window, listing the one step.
    QTest::keyClick(front, Qt::Key_D, Qt::ControlModifier);
    auto* changes = m_form->findChild<ChangesView*>();
    QVERIFY(changes && changes->isVisible());
    QCOMPARE(changes->findChild<QListWidget*>(QStringLiteral("stepList"))->count(), 1);
}

// Ctrl+S writes the open script where it came from without a dialog; "다른 이름으로 저장"
// asks where, and the document is then that file.
void TestMainWindowEdits::saveInPlaceAndSaveAs() {
    // The in-place save must not ask or show a dialog; fileDialogs stays at 1, the dialog the open
    // used, and the file then holds the edited text.
    const QString file = openStock(QStringLiteral("character-stock.js"));
    action(u8("사냥터설정"))->trigger();
    clickBox(topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41"));
    const QString edited = m_form->document().plainText();
    QVERIFY(action(u8("저장"))->shortcuts().contains(QKeySequence::Save));
    action(u8("저장"))->trigger();
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(m_services->fileDialogs.size() == 1); // the open's own
    QCOMPARE(QString::fromUtf8(test::readBytes(file)), edited);
    QVERIFY(!m_form->document().isModified());

    // Save as asks for a place through one more dialog, writes the copy and makes it the document.
    const QString copy = path(QStringLiteral("copy.js"));
    m_services->fileAnswers << copy;
    QAction* saveAs = action(u8("다른 이름으로 저장..."));
    QCOMPARE(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAs->trigger();
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_services->fileDialogs.size(), 2);
    QCOMPARE(m_services->fileDialogs.last().mode, FileDialogMode::Save);
    QCOMPARE(QString::fromUtf8(test::readBytes(copy)), edited);
    QCOMPARE(m_form->document().filePath(), copy);
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(copy));
}

// Columns: the window, its object name, and a line the saved file must hold after the save but not
// before it.
void TestMainWindowEdits::saveInPlaceFromEveryWindow_data() {
    QTest::addColumn<QString>("window"); // the menu item that shows it
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line"); // what the saved file holds after the change
    QTest::newRow("hunting window")
        << u8("사냥터설정") << QStringLiteral("Form2") << QStringLiteral("\tScripts.Baal = false;");
    QTest::newRow("every setting") << u8("모든 설정") << QStringLiteral("AllSettingsDialog")
                                   << QStringLiteral("\tConfig.HealHP = 65;");
    // The mule window edits the mule script, which Ctrl+S saves there.
    QTest::newRow("mule window") << u8("창고지기설정") << QStringLiteral("Form9")
                                 << QStringLiteral("\t\tladder: true,");
}

// Ctrl+S with a settings window in front writes the document that window edits over its file,
// without a dialog, as Ctrl+S in the main window writes the script.
void TestMainWindowEdits::saveInPlaceFromEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, line);
    const QString script = openStock(QStringLiteral("character-stock.js"));
    const QByteArray scriptBytes = test::readBytes(script);
    m_form->show();
    action(window)->trigger();
    QWidget* front = topLevel(name);
    QVERIFY(front);
    QString saved = script;
    // Each window makes its own change: the Baal box in the hunting window; in the mule window
    // Check1 asks for the mule file, then Check3 is clicked; the every-setting dialog is edited
    // from the keyboard below.
    if (name == QLatin1String("Form2")) {
        clickBox(front->findChild<QCheckBox*>("Check41"));
    } else if (name == QLatin1String("Form9")) {
        saved = path(QStringLiteral("mule.js"));
        QVERIFY(test::writeBytes(saved, test::fixtureBytes(QStringLiteral("mule-stock.js"))));
        m_services->fileAnswers << saved;
        front->findChild<QCheckBox*>("Check1")->click();
        clickBox(front->findChild<QCheckBox*>("Check3"));
    }
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    if (name == QLatin1String("AllSettingsDialog")) {
        // From the keyboard: the setting found, its value typed over.
        auto* all = static_cast<AllSettingsDialog*>(front);
        // Search for HealHP, Return to go to it, F2 to edit the cell, Ctrl+A to select the old
        // value, 65 typed over it, Return to commit; QTRY_VERIFY waits until the edit reaches the
        // document.
        all->focusSearch();
        QTest::keyClicks(all->findChild<QLineEdit*>(QStringLiteral("search")),
                         QStringLiteral("HealHP"));
        QTest::keyClick(all->findChild<QLineEdit*>(QStringLiteral("search")), Qt::Key_Return);
        QTest::keyClick(all->table(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("65"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(m_form->document().isModified());
    } else {
        // In the other windows a checkbox takes the focus, so Ctrl+S is not sent to a text field.
        front->findChild<QCheckBox*>()->setFocus();
    }
    const QByteArray before = test::readBytes(saved);
    QVERIFY(!before.contains(line.toUtf8()));

    // Ctrl+S goes to whichever widget holds the focus in the front window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(test::readBytes(saved).contains(line.toUtf8()));
    // The mule row has seen two dialogs, the script's open and the mule file's; the other rows
    // only the open.
    QCOMPARE(m_services->fileDialogs.size(), name == QLatin1String("Form9") ? 2 : 1); // the opens
    QVERIFY(m_services->messages.isEmpty());
    // Every window under test is cast to SettingsDialog, and the document it edits must no longer
    // be modified.
    QVERIFY(!static_cast<SettingsDialog*>(front)->editedDocument().isModified());
    if (saved != script)
        QCOMPARE(test::readBytes(script), scriptBytes); // the character script as it was
    if (name == QLatin1String("Form9"))
        delete front; // without the closing question
}

// Two text scales: the normal font and one half as large again.
void TestMainWindowEdits::menuBarFitsAndWindowGrows_data() {
    QTest::addColumn<qreal>("textScale"); // the system's text size, as set for 150 %
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

// At its first size every menu shows (none behind the "»" button); made larger, the window
// shows more of the picture's background, and it cannot be made narrower than its menus.
void TestMainWindowEdits::menuBarFitsAndWindowGrows() {
    QFETCH(qreal, textScale);
    const QFont normal = QApplication::font();
    QFont scaled = normal;
    scaled.setPointSizeF(normal.pointSizeF() * textScale);
    QApplication::setFont(scaled);
    // The window is made again after the font change, so it is laid out with the scaled font from
    // the start.
    m_form = std::make_unique<MainWindow>(*m_services);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QMenuBar* bar = m_form->menuBar();
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(more);
    // The extension button is hidden, and each menu's geometry lies inside the bar.
    QVERIFY(!more->isVisible());
    for (QAction* menu : bar->actions())
        QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
    // The first width is also the smallest width allowed.
    QCOMPARE(m_form->minimumWidth(), m_form->width());

    auto* image = m_form->findChild<QLabel*>(QStringLiteral("Image1"));
    const QSize first = m_form->size();
    // Grown by 200 × 120, and QTRY_COMPARE waits for the resize. The picture must then span the
    // central widget's height from top 0, be at least 300 + 200 = 500 wide, and fill its
    // background with its top-left pixel's colour.
    m_form->resize(first + QSize(200, 120));
    QTRY_COMPARE(m_form->size(), first + QSize(200, 120));
    const QWidget* central = m_form->centralWidget();
    QCOMPARE(image->geometry().top(), 0);
    QCOMPARE(image->geometry().bottom(), central->rect().bottom());
    QVERIFY(image->width() >= 300 + 200);
    QVERIFY(image->autoFillBackground());
    QCOMPARE(image->palette().color(QPalette::Window), image->pixmap().toImage().pixelColor(0, 0));
    // The window is destroyed before the font is restored, so the next case does not start with
    // the scaled font.
    m_form.reset();
    QApplication::setFont(normal);
}

// The caption gains a * with an unsaved change and loses it on save; undoing past the save brings
// it back.
void TestMainWindowEdits::captionShowsUnsavedChanges() {
    const QString file = openStock(QStringLiteral("character-stock.js"));
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(file));
    action(u8("사냥터설정"))->trigger();
    clickBox(topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41"));
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(file) + QStringLiteral("*"));
    save(file);
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(file));
    // Undoing past the save is a change again.
    action(u8("실행 취소"))->trigger();
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(file) + QStringLiteral("*"));
}

// Nine rows, three commands by three answers, named e.g. "close: yes saves"; goesOn says whether
// the command goes through, written whether the file on disk changes.
void TestMainWindowEdits::guardOnCloseResetAndOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");
    for (const char* command : {"close", "reset", "drop"}) {
        const QByteArray c(command);
        QTest::newRow(c + ": yes saves") << QString::fromLatin1(c) << Answer::Yes << true << true;
        QTest::newRow(c + ": no discards") << QString::fromLatin1(c) << Answer::No << true << false;
        QTest::newRow(c + ": cancel keeps")
            << QString::fromLatin1(c) << Answer::Cancel << false << false;
    }
}

void TestMainWindowEdits::guardOnCloseResetAndOpen() {
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);
    const QString file = openStock(QStringLiteral("character-stock.js"));
    const QByteArray original = test::readBytes(file);
    action(u8("사냥터설정"))->trigger();
    QWidget* hunting = topLevel(QStringLiteral("Form2"));
    clickBox(hunting->findChild<QCheckBox*>("Check41"));
    // With the hunting window deleted, the main window's guard is the one question that follows.
    delete hunting;
    const QString edited = m_form->document().plainText();

    m_form->show();
    // Yes saves where the script came from: no second question, no file dialog.
    m_services->answers << answer;
    const qsizetype before = m_services->messages.size();
    const qsizetype dialogs = m_services->fileDialogs.size();
    if (command == "close") {
        // close returns whether the window closed; Cancel keeps it open.
        QCOMPARE(m_form->close(), goesOn);
    } else if (command == "reset") {
        m_form->resetScript();
        QCOMPARE(m_form->document().plainText().isEmpty(), goesOn);
    } else {
        // Dropped over the open script: settled, then the other one is open.
        const QString other = path(QStringLiteral("other.js"));
        QVERIFY(test::writeBytes(other, "Scripts.Other = true;\r\n"));
        QVERIFY(m_form->openScriptFile(other) == goesOn);
        QCOMPARE(m_form->document().plainText() == QStringLiteral("Scripts.Other = true;\r\n"),
                 goesOn);
        QCOMPARE(m_form->document().filePath() == other, goesOn);
    }
    // Exactly one guard question with Yes, No and Cancel, and no file dialog, whatever the answer.
    QCOMPARE(m_services->messages.size(), before + 1);
    QCOMPARE(m_services->messages.at(before).text, kGuard);
    QCOMPARE(m_services->messages.at(before).buttons, Buttons::YesNoCancel);
    QCOMPARE(m_services->fileDialogs.size(), dialogs);
    QCOMPARE(test::readBytes(file) != original, written);
    if (written)
        QCOMPARE(QString::fromUtf8(test::readBytes(file)).replace("\r\n", "\n"),
                 QString(edited).replace("\r\n", "\n"));
    // A cancelled command keeps the edited text.
    if (!goesOn)
        QCOMPARE(m_form->document().plainText(), edited);
}

// Closing with the character window open and its field changed: its own question comes first and,
// answered Yes, writes 65 back; the guard comes second, and Cancel keeps the main window open.
void TestMainWindowEdits::closingAsksAfterTheSettingsWindows() {
    openStock(QStringLiteral("character-stock.js"));
    action(u8("캐릭터설정"))->trigger();
    QWidget* character = topLevel(QStringLiteral("Form3"));
    character->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("65"));
    m_form->show();
    // The character window asks first and writes back; then the main window asks once.
    m_services->answers << Answer::Yes << Answer::Cancel;
    QVERIFY(!m_form->close());
    QCOMPARE(m_services->messages.size(), 2);
    QCOMPARE(m_services->messages[0].text, u8("캐릭터 설정을 저장 하시겠습니까?"));
    QCOMPARE(m_services->messages[1].text, kGuard);
    QVERIFY(m_form->document().plainText().contains(QStringLiteral("Config.HealHP = 65;")));
    QVERIFY(m_form->isVisible());
}

// Four rows: Ctrl+S or the Save button, each answered No or Yes.
void TestMainWindowEdits::changedOnDiskAsksBeforeOverwriting_data() {
    QTest::addColumn<bool>("inPlace"); // Ctrl+S, or the Save button
    QTest::addColumn<Answer>("answer");
    for (const bool inPlace : {false, true}) {
        const QByteArray command = inPlace ? "Ctrl+S: " : "Save button: ";
        QTest::newRow(command + "no keeps the other program's file") << inPlace << Answer::No;
        QTest::newRow(command + "yes overwrites") << inPlace << Answer::Yes;
    }
}

void TestMainWindowEdits::changedOnDiskAsksBeforeOverwriting() {
    QFETCH(bool, inPlace);
    QFETCH(Answer, answer);
    const QString file = openStock(QStringLiteral("character-stock.js"));
    const QByteArray theirs = "// written by another program\r\n";
    // Another program's bytes replace the file after it was opened.
    QVERIFY(test::writeBytes(file, theirs));
    // The Save button first needs its save question answered Yes and the same file chosen in the
    // dialog; only then comes the on-disk question.
    if (!inPlace) {
        m_services->answers << Answer::Yes;
        m_services->fileAnswers << file;
    }
    m_services->answers << answer;
    // Both ways of saving return true only when Yes allows the overwrite, and the question's
    // default button is No.
    QCOMPARE(inPlace ? m_form->saveInPlace() : m_form->askThenSaveAs(), answer == Answer::Yes);
    QCOMPARE(m_services->messages.last().text, kChangedOnDisk);
    QCOMPARE(m_services->messages.last().buttons, Buttons::YesNoDefaultNo);
    QCOMPARE(test::readBytes(file) == theirs, answer == Answer::No);
    // Saved elsewhere, nothing is asked.
    m_services->answers << Answer::Yes;
    m_services->fileAnswers << path(QStringLiteral("elsewhere.js"));
    const qsizetype asked = m_services->messages.size();
    QVERIFY(m_form->askThenSaveAs());
    // asked + 1 is the save question alone; saving to another file brings no on-disk question.
    QCOMPARE(m_services->messages.size(), asked + 1);
}

void TestMainWindowEdits::deletedOnDiskAsksBeforeWritingAgain_data() {
    QTest::addColumn<bool>("inPlace"); // Ctrl+S, or the Save button
    QTest::addColumn<Answer>("answer");
    for (const bool inPlace : {false, true}) {
        const QByteArray command = inPlace ? "Ctrl+S: " : "Save button: ";
        QTest::newRow(command + "no leaves it deleted") << inPlace << Answer::No;
        QTest::newRow(command + "yes writes it again") << inPlace << Answer::Yes;
    }
}

// A script removed from disk while open is not "changed by another program": the question
// says it is gone, and Yes writes it again.
void TestMainWindowEdits::deletedOnDiskAsksBeforeWritingAgain() {
    QFETCH(bool, inPlace);
    QFETCH(Answer, answer);
    const QString file = openStock(QStringLiteral("character-stock.js"));
    const QByteArray opened = test::readBytes(file);
    // The opened file is removed before saving.
    QVERIFY(QFile::remove(file));
    if (!inPlace) {
        m_services->answers << Answer::Yes;
        m_services->fileAnswers << file;
    }
    m_services->answers << answer;
    QCOMPARE(inPlace ? m_form->saveInPlace() : m_form->askThenSaveAs(), answer == Answer::Yes);
    const test::FakeServices::Message& asked = m_services->messages.last();
    // The question is the native path, a CRLF and the notice, with a warning icon and No as the
    // default.
    QCOMPARE(asked.text, QDir::toNativeSeparators(file) + QStringLiteral("\r\n") +
                             u8("이 파일이 디스크에서 삭제되었습니다. 다시 저장하시겠습니까?"));
    QCOMPARE(asked.buttons, Buttons::YesNoDefaultNo);
    QCOMPARE(asked.icon, PlatformServices::Icon::Warning);
    // Yes writes the unchanged document back, so the file reappears with the bytes it was opened
    // with.
    QCOMPARE(QFile::exists(file), answer == Answer::Yes);
    if (answer == Answer::Yes)
        QCOMPARE(test::readBytes(file), opened);
}

void TestMainWindowEdits::recentFilesAndDrop() {
    const QString first = openStock(QStringLiteral("character-stock.js"));
    // The recent menu is found by its object name and lists each path as an action's object name,
    // newest first.
    QMenu* recent = m_form->findChild<QMenu*>(u8("최근 파일"));
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().first()->objectName(), first);
    // Over the open script (unchanged: nothing to ask), a drop opens the other one.
    const QString second = path(QStringLiteral("second.js"));
    QVERIFY(test::writeBytes(second, "Scripts.Second = true;\r\n"));
    QMimeData data;
    // The drop carries one local-file URL and is delivered straight to the window.
    data.setUrls({QUrl::fromLocalFile(second)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    deliver(&drop);
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_form->document().filePath(), second);
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(second));
    QVERIFY(m_form->findChild<CandyButton*>("cn3")->isEnabled());
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions().first()->objectName(), second);

    // The last entry is the first file; opening it moves it to the front without making a
    // duplicate.
    recent->actions().last()->trigger();
    QCOMPARE(m_form->document().filePath(), first);
    QCOMPARE(recent->actions().first()->objectName(), first); // newest first, once
    QCOMPARE(recent->actions().size(), 2);

    // A file that is no script is not taken by a drop.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(path(QStringLiteral("picture.png")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
    deliver(&enter);
    // The drag-enter is refused, so no drop follows.
    QVERIFY(!enter.isAccepted());
}

// Four ways of opening the same script.
void TestMainWindowEdits::dialogsStartInTheScriptsFolder_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("open dialog") << QStringLiteral("dialog");
    QTest::newRow("command line") << QStringLiteral("command line");
    QTest::newRow("drop") << QStringLiteral("drop");
    QTest::newRow("recent list") << QStringLiteral("recent");
}

// However a script was opened, the save and open dialogs start in its folder and offer its
// bare name: Windows' own dialog takes its folder from the starting folder alone, so a full
// path handed as the name lands the save in the program's folder.
void TestMainWindowEdits::dialogsStartInTheScriptsFolder() {
    QFETCH(QString, way);
    // Before any script: the program's folder and no name.
    m_services->fileAnswers << std::nullopt;
    m_form->openScript();
    QCOMPARE(m_services->fileDialogs.last().state.initialDir, m_services->folder);
    QVERIFY(m_services->fileDialogs.last().state.fileName.isEmpty());

    // The script sits two folders below the test folder, so its folder differs from both the test
    // folder and the fake's folder.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("scripts/sorc")));
    const QString folder = path(QStringLiteral("scripts/sorc"));
    const QString script = folder + QStringLiteral("/my.js");
    QVERIFY(test::writeBytes(script, "Scripts.Baal = false;\r\n"));
    if (way == QStringLiteral("dialog")) {
        open(script);
    } else if (way == QStringLiteral("command line")) {
        // A path as typed in a shell, relative to the working folder.
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        QVERIFY(m_form->openScriptFile(QStringLiteral("scripts/sorc/my.js")));
        // The working folder is restored at once, so later cases are not affected.
        QDir::setCurrent(before);
    } else if (way == QStringLiteral("drop")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(script)});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        deliver(&drop);
    } else {
        // Opened once, reset, then picked from the recent list.
        QVERIFY(m_form->openScriptFile(script));
        m_form->resetScript();
        // The first recent entry is this script.
        m_form->findChild<QMenu*>(u8("최근 파일"))->actions().first()->trigger();
    }
    QCOMPARE(m_form->document().filePath(), script);
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(script));

    m_services->answers << Answer::Yes;
    m_services->fileAnswers << std::nullopt;
    // Yes, then a cancelled dialog: only the save dialog's state is examined.
    m_form->askThenSaveAs();
    const auto& saving = m_services->fileDialogs.last();
    QCOMPARE(saving.mode, FileDialogMode::Save);
    // The dialog starts in the script's folder and offers the bare name my.js, not the full path.
    QCOMPARE(saving.state.initialDir, folder);
    QCOMPARE(saving.state.fileName, QStringLiteral("my.js"));
    // However the script came, saving it shows the same dialog, titled as after an open.
    QCOMPARE(saving.state.title, QStringLiteral("파일 열기"));

    // After a reset the open dialog starts there too.
    m_form->resetScript();
    m_services->fileAnswers << std::nullopt;
    m_form->openScript();
    const auto& opening = m_services->fileDialogs.last();
    QCOMPARE(opening.mode, FileDialogMode::Open);
    QCOMPARE(opening.state.initialDir, folder);
    QCOMPARE(opening.state.fileName, QStringLiteral("my.js"));
}

// A name typed into the open dialog that named no file is reported, and the dialogs go on
// offering the script last opened, in its folder.
void TestMainWindowEdits::aNameThatNamedNoFileIsNotOfferedAgain() {
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("scripts")));
    const QString script = path(QStringLiteral("scripts/my.js"));
    QVERIFY(test::writeBytes(script, "Scripts.Baal = false;\r\n"));
    open(script);
    const QString typed = path(QStringLiteral("typo.js"));
    // This name names no file, so one message reports its native path, and the document stays the
    // first script.
    open(typed);
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages.first().text.contains(QDir::toNativeSeparators(typed)));
    QCOMPARE(m_form->document().filePath(), script);

    m_services->fileAnswers << std::nullopt;
    // Both dialogs still start in scripts and offer my.js, not typo.js.
    m_form->openScript();
    const auto& opening = m_services->fileDialogs.last();
    QCOMPARE(opening.state.initialDir, path(QStringLiteral("scripts")));
    QCOMPARE(opening.state.fileName, QStringLiteral("my.js"));
    m_services->answers << Answer::Yes;
    m_services->fileAnswers << std::nullopt;
    m_form->askThenSaveAs();
    QCOMPARE(m_services->fileDialogs.last().state.fileName, QStringLiteral("my.js"));
}

// Saving a modified document under a new name writes only the new file and makes it the document,
// the caption, the newest recent entry, and the folder and name the next dialog offers.
void TestMainWindowEdits::saveUnderAnotherNameMakesThatTheDocument() {
    const QString first = openStock(QStringLiteral("character-stock.js"));
    const QByteArray firstBytes = test::readBytes(first);
    // The whole new text is the old text with //x and a CRLF appended, which is what the copy must
    // end with.
    m_form->document().applyEdit(EditStep::valueStep(QStringLiteral("Config.HealHP = "),
                                                     QStringLiteral(";"), QStringLiteral("50"),
                                                     QStringLiteral("65")),
                                 m_form->document().plainText() + QStringLiteral("//x\r\n"));
    QVERIFY(m_form->document().isModified());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("copies")));
    const QString copy = path(QStringLiteral("copies/copy.js"));
    save(copy);

    QCOMPARE(test::readBytes(first), firstBytes); // the opened file is untouched
    QVERIFY(test::readBytes(copy).endsWith("//x\r\n"));
    QCOMPARE(m_form->document().filePath(), copy);
    QVERIFY(!m_form->document().isModified());
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(copy));
    QCOMPARE(m_form->findChild<QMenu*>(u8("최근 파일"))->actions().first()->objectName(), copy);
    // The next save offers the new file in its folder.
    m_services->answers << Answer::Yes;
    m_services->fileAnswers << std::nullopt;
    m_form->askThenSaveAs();
    QCOMPARE(m_services->fileDialogs.last().state.initialDir, path(QStringLiteral("copies")));
    QCOMPARE(m_services->fileDialogs.last().state.fileName, QStringLiteral("copy.js"));
}

// Saving over the script keeps its earlier content in the store. Restoring that version from the
// versions window is one undoable edit that changes the document but not the file.
void TestMainWindowEdits::versionsWindowRestoresAsOneUndoableEdit() {
    const VersionStore store(path(QStringLiteral("data")));
    m_form->document().setVersionStore(&store);
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, "Config.HealHP = 50;\r\nConfig.ManaChicken = 10;\r\n"));
    open(script);
    const QString first = m_form->document().plainText();
    m_form->document().applyEdit(
        EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                            QStringLiteral("50"), QStringLiteral("65")),
        QStringLiteral("Config.HealHP = 65;\r\nConfig.ManaChicken = 10;\r\n"));
    save(script);
    // The first save kept one version.
    QCOMPARE(store.versions(script).size(), 1);

    action(u8("이전 버전..."))->trigger();
    auto* window = qobject_cast<QDialog*>(topLevel(QStringLiteral("VersionsWindow")));
    QVERIFY(window);
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("versionList"));
    QCOMPARE(list->topLevelItemCount(), 1);
    // Column 1 shows the size: 47 bytes, 21 for the HealHP line with its CRLF and 26 for the
    // ManaChicken line; the 50 and 65 texts are the same length.
    QCOMPARE(list->topLevelItem(0)->text(1), u8("47 바이트"));
    // The difference restoring would make, in the changes view's colours.
    auto* difference = window->findChild<QPlainTextEdit*>(QStringLiteral("versionDifference"));
    // The difference shows what restoring would do: remove the 65 line and add the 50 line.
    QVERIFY(difference->toPlainText().contains(QStringLiteral("- Config.HealHP = 65;")));
    QVERIFY(difference->toPlainText().contains(QStringLiteral("+ Config.HealHP = 50;")));
    bool coloured = false;
    for (QTextBlock block = difference->document()->begin(); block.isValid(); block = block.next())
        coloured |= block.blockFormat().background().color() == addedLineBackground();
    QVERIFY(coloured);

    window->findChild<QPushButton*>(QStringLiteral("restoreButton"))->click();
    QCOMPARE(m_form->document().plainText(), first);
    QVERIFY(m_form->document().isModified()); // written only when the user saves
    QCOMPARE(test::readBytes(script),
             QByteArray("Config.HealHP = 65;\r\nConfig.ManaChicken = 10;\r\n"));
    // The undo entry names the restore; undoing it returns the saved text, which is then not
    // modified.
    QVERIFY(m_form->document().history()->undoText().startsWith(u8("이전 버전 복원: ")));
    m_form->document().history()->undo();
    QCOMPARE(m_form->document().plainText(),
             QStringLiteral("Config.HealHP = 65;\r\nConfig.ManaChicken = 10;\r\n"));
    QVERIFY(!m_form->document().isModified());
}

// A plain file stands where the store's parent folder would be, so no version folder can be made
// there; the save must still write and then warn that no version was kept.
void TestMainWindowEdits::saveSaysWhenNoVersionWasKept() {
    const QString blocker = path(QStringLiteral("blocker"));
    QVERIFY(test::writeBytes(blocker, "a file where the data folder should be"));
    const VersionStore store(blocker + QStringLiteral("/versions"));
    m_form->document().setVersionStore(&store);
    const QString script = openStock(QStringLiteral("character-stock.js"));
    // A wholeText step with the whole new text makes the document modified.
    m_form->document().applyEdit(EditStep::wholeText(QStringLiteral("x")),
                                 m_form->document().plainText() + QStringLiteral("//x\r\n"));
    const qsizetype before = m_services->messages.size();
    save(script);
    QVERIFY(test::readBytes(script).endsWith("//x\r\n")); // saved all the same
    QVERIFY(!m_form->document().isModified());
    QCOMPARE(m_services->messages.size(), before + 2); // the save question, then the notice
    QVERIFY(m_services->messages.last().text.contains(u8("이전 버전은 보관하지 못했습니다")));
    QCOMPARE(m_services->messages.last().icon, PlatformServices::Icon::Warning);
}

// On an unmodified script the changes view, opened with Ctrl+D, says there are no changes; after
// the Baal change it lists the one step and a difference that shows only lines near the change.
void TestMainWindowEdits::changesViewShowsStepsAndDifference() {
    openStock(QStringLiteral("character-stock.js"));
    QAction* changes = action(u8("변경 내용 보기"));
    QCOMPARE(changes->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    changes->trigger();
    auto* view = m_form->findChild<QDialog*>(QStringLiteral("ChangesView"));
    QVERIFY(view && view->isVisible());
    auto* diff = view->findChild<QPlainTextEdit*>(QStringLiteral("diffView"));
    QCOMPARE(diff->toPlainText(), u8("변경 내용이 없습니다."));

    action(u8("사냥터설정"))->trigger();
    clickBox(topLevel(QStringLiteral("Form2"))->findChild<QCheckBox*>("Check41"));
    // Triggered again, the view found above must show the new step.
    changes->trigger();
    auto* steps = view->findChild<QListWidget*>(QStringLiteral("stepList"));
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->item(0)->text(), u8("바알 사냥: 켜짐 → 꺼짐"));
    const QString shown = diff->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Scripts.Baal = true;")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Scripts.Baal = false;")), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("Config.HealHP"))); // far from the change
}

// Six rows: each way of saving with a correctly quoted pickit name, which must not warn, and with
// a missing closing quote, answered No or Yes.
void TestMainWindowEdits::syntaxCheckBeforeSaving_data() {
    QTest::addColumn<bool>("inPlace");  // Ctrl+S, or the Save button
    QTest::addColumn<QString>("value"); // the pickit file's push, as a player writes it by hand
    QTest::addColumn<bool>("warned");
    QTest::addColumn<Answer>("answer");
    for (const bool inPlace : {false, true}) {
        const QByteArray command = inPlace ? "Ctrl+S: " : "Save button: ";
        QTest::newRow(command + "clean script: no warning")
            << inPlace << u8("\"사냥용.nip\"") << false << Answer::No;
        QTest::newRow(command + "missing quote: No keeps the file")
            << inPlace << u8("\"default.nip") << true << Answer::No;
        QTest::newRow(command + "missing quote: Yes saves anyway")
            << inPlace << u8("\"default.nip") << true << Answer::Yes;
    }
}

void TestMainWindowEdits::syntaxCheckBeforeSaving() {
    QFETCH(bool, inPlace);
    QFETCH(QString, value);
    QFETCH(bool, warned);
    QFETCH(Answer, answer);
#if defined(ORVANDEL_NO_SYNTAX_ENGINE)
    // Only the warning rows need the JavaScript engine; the clean rows run in every build.
    if (warned)
        QSKIP("built without the syntax check's JavaScript engine (this Qt has no Qt Qml)");
#endif
    const QString file = openStock(QStringLiteral("character-stock.js"));
    const QByteArray original = test::readBytes(file);
    // Written by hand (the windows quote what is typed): one recorded edit of the line.
    const QString line = u8("Config.PickitFiles.push(") + value + u8(");");
    // The stock line, tab included, is replaced by the new push, and the step records the
    // assignment's old and new value.
    QString text = m_form->document().plainText();
    text.replace(u8("\tConfig.PickitFiles.push(\"default.nip\");"), u8("\t") + line);
    m_form->document().applyEdit(EditStep::assignmentStep(QStringLiteral("Config.PickitFiles"),
                                                          QStringLiteral("\"default.nip\""), value),
                                 text);
    QVERIFY(m_form->document().plainText().contains(line));

    if (!inPlace) { // the Save button's question and its dialog
        m_services->answers << Answer::Yes;
        m_services->fileAnswers << file;
    }
    if (warned)
        m_services->answers << answer;
    const qsizetype asked = m_services->messages.size();
    const qsizetype dialogs = m_services->fileDialogs.size();
    const bool saved = inPlace ? m_form->saveInPlace() : m_form->askThenSaveAs();
    // Expected messages: the save question only for the Save button, plus the warning when the
    // text does not parse; e.g. the Save button with a missing quote adds 2, Ctrl+S with a clean
    // script adds 0.
    QCOMPARE(m_services->messages.size(), asked + (warned ? 1 : 0) + (inPlace ? 0 : 1));
    QCOMPARE(m_services->fileDialogs.size(), dialogs + (inPlace ? 0 : 1));
    if (warned) {
        const test::FakeServices::Message& warning = m_services->messages.last();
        QCOMPARE(warning.buttons, Buttons::YesNoDefaultNo);
        QVERIFY2(warning.text.contains(u8("170번째 줄")), qPrintable(warning.text));
        QVERIFY2(warning.text.contains(line), qPrintable(warning.text));
    }
    // The file is written unless a warning was answered No.
    const bool written = !warned || answer == Answer::Yes;
    QCOMPARE(saved, written);
    QCOMPARE(test::readBytes(file) != original, written);
}

// Supplies main for this file's cases; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestMainWindowEdits)
#include "tst_mainwindowedits.moc"
