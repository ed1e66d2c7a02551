/*
 * Tests the all-settings dialog and its model by building them over a script document and driving
 * them with model calls, keys, clicks and buttons. Each check then reads the document's text, its
 * undo history, the messages the fake services received, and the rows the model shows. Most tests
 * use a Window, which loads kScript into a document before the dialog is built, so the dialog's
 * first rows come from that script. A model tester watches every signal the model sends while the
 * test runs. Some tests open a HuntingDialog on the same document, or the whole main window
 * through MainWindowFixture, to check that a change made in one window shows in another.
 */
#include "app/mainwindow.h"
#include "catalog/settingscatalog.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/allsettings/allsettingsmodel.h"
#include "dialogs/common/uitexts.h"
#include "dialogs/hunting/huntingdialog.h"
#include "document/scriptdocument.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/someenglish.h"
#include "text/applysteps.h"
#include "text/assignmentreader.h"
#include "text/editstep.h"
#include "text/u8.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace orv;

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows its namesake
// runs once each. MainWindowFixture supplies setUpWindow, writeFile, m_form and tearDownWindow,
// which only findKeyOpensItFromAnyWindow uses.
class TestAllSettings : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void searchFinds_data();
    void searchFinds();
    void editorsWriteByKind_data();
    void editorsWriteByKind();
    void refusedValueWritesNothing_data();
    void refusedValueWritesNothing();
    void spaceTogglesATrueFalseValue();
    void keyboardGoesFromTheSearchToAValue_data();
    void keyboardGoesFromTheSearchToAValue();
    void keysPassOverTheHeadings_data();
    void keysPassOverTheHeadings();
    void typingOverAValueKeepsEveryCharacter_data();
    void typingOverAValueKeepsEveryCharacter();
    void revertedRowLeavesTheChangedOnlyList();
    void changedRowIsBoldAndReverts();
    void editIsAnUndoableStepThatOtherWindowsShow();
    void pushValueEditAppliesToAnotherList();
    void pushLiteralClosingItsCallIsRefused();
    void rowsAndStepsNamedAsTheWindowsNameThem_data();
    void rowsAndStepsNamedAsTheWindowsNameThem();
    void changedOnlyFilterAndCounts();
    void savedValuesAreNoLongerChanged();
    void rowsFollowEveryChange_data();
    void rowsFollowEveryChange();
    void savesOnlyTheValuesBytes_data();
    void savesOnlyTheValuesBytes();
    void findKeyOpensItFromAnyWindow();
    void escapeClosesASettingsWindow();
    void followsTheLanguage();
};

namespace {

// Six settings under two comment headings: a switch, a string, a decimal number, a hex number, an
// array and a push line. The trailing comments become descriptions, so "healer" finds
// Config.HealHP. Lines end in CR LF, so the tests split the document's text on "\r\n" and compare
// it with this text line by line.
const QString kScript = QStringLiteral("function LoadConfig() {\r\n"
                                       "\t// Boss runs\r\n"
                                       "\tScripts.Baal = false; // kill Baal\r\n"
                                       "\tConfig.Baal.HotTPMessage = \"Hot TP!\";\r\n"
                                       "\r\n"
                                       "\t// Town settings\r\n"
                                       "\tConfig.HealHP = 50; // Go to a healer\r\n"
                                       "\tConfig.ClearType = 0xF;\r\n"
                                       "\tConfig.Traps = [271, 271, 276];\r\n"
                                       "\tConfig.PickitFiles.push(\"kolton.nip\");\r\n"
                                       "}\r\n");

// Qt's checks of a model's rules, run on every signal the model sends while it lives; a broken
// rule fails the test that made it.
std::unique_ptr<QAbstractItemModelTester> testerOf(QAbstractItemModel* model) {
    // The tester must be destroyed before the model it watches. Window declares it after the
    // dialog, and each test declares it after its dialog, so it goes first in both cases.
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Bundles one dialog with the document and services it works on, plus helpers that find a
// setting's row by its key.
struct Window {
    // Declared before the dialog, so the document is built first and destroyed last. The dialog
    // keeps working on it the whole time.
    ScriptDocument document;
    test::FakeServices services;
    std::unique_ptr<AllSettingsDialog> dialog;
    // Declared last, so it is destroyed before the dialog and its model.
    std::unique_ptr<QAbstractItemModelTester> tester;

    // The text is loaded as UTF-8 bytes under the name char.js before the dialog exists, so the
    // model is first filled from this script. A test passes its own text when it needs other keys.
    explicit Window(const QString& text = kScript) {
        QVERIFY(document.loadBytes(QStringLiteral("char.js"), text.toUtf8()));
        dialog = std::make_unique<AllSettingsDialog>(document, services, knownSettings());
        tester = testerOf(dialog->model());
    }
    AllSettingsModel& model() { return *dialog->model(); }
    // The row of key (the first one), or -1.
    int rowOf(const QString& key) {
        // Rows without an assignment, such as headings, are passed over, so a heading can never
        // match a key.
        for (int row = 0; row < model().rowCount(); ++row)
            if (const Assignment* each = model().assignmentAt(row); each && each->key == key)
                return row;
        return -1;
    }
    // Keys in row order, so a comparison checks both which settings are shown and their order.
    QStringList shownKeys() {
        QStringList keys;
        for (int row = 0; row < model().rowCount(); ++row)
            if (const Assignment* each = model().assignmentAt(row))
                keys << each->key.toString();
        return keys;
    }
    // The value column is the one setData and the editors act on, so most tests reach a setting
    // through this cell.
    QModelIndex valueOf(const QString& key) {
        return model().index(rowOf(key), AllSettingsModel::ValueColumn);
    }
};

} // namespace

// Each row gives a search and the keys it should leave shown, in order. "config baal" shows that
// every word must match: Config.Baal.HotTPMessage holds both words, while Scripts.Baal lacks
// "config" and Config.HealHP lacks "baal". "276" matches only inside Config.Traps's value, and the
// caption row matches the hunting window's name for Scripts.Baal.
void TestAllSettings::searchFinds_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("key, any case") << "healhp" << QStringList{"Config.HealHP"};
    QTest::newRow("the hunting window's caption") << u8("바알") << QStringList{"Scripts.Baal"};
    QTest::newRow("value") << "276" << QStringList{"Config.Traps"};
    QTest::newRow("description") << "healer" << QStringList{"Config.HealHP"};
    QTest::newRow("every word") << "config baal" << QStringList{"Config.Baal.HotTPMessage"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

// Setting the search text filters at once, with no event loop run. The shown count follows the
// matches, while the total stays at kScript's 6 settings.
void TestAllSettings::searchFinds() {
    QFETCH(QString, search);
    QFETCH(QStringList, keys);
    Window window;
    window.dialog->findChild<QLineEdit*>(QStringLiteral("search"))->setText(search);
    QCOMPARE(window.shownKeys(), keys);
    QCOMPARE(window.model().shownCount(), keys.size());
    QCOMPARE(window.model().totalCount(), 6);
}

// Columns: the setting, the text typed, the one line expected to change, and the undo text of the
// step recorded.
void TestAllSettings::editorsWriteByKind_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("step");
    // A number is written as typed: a decimal over a hex value stays decimal.
    QTest::newRow("decimal over hex stays decimal") << "Config.ClearType"
                                                    << "12"
                                                    << "\tConfig.ClearType = 12;"
                                                    << "Config.ClearType: 0xF → 12";
    // Hex typed over hex stays as typed: 0xF becomes 0x7.
    QTest::newRow("hex over hex stays hex") << "Config.ClearType"
                                            << "0x7"
                                            << "\tConfig.ClearType = 0x7;"
                                            << "Config.ClearType: 0xF → 0x7";
    // The new hex follows the old one's letter case: the old 0xF has an uppercase F, so the typed
    // 0xab is written as 0xAB.
    QTest::newRow("hex takes the old hex's letter case") << "Config.ClearType"
                                                         << "0xab"
                                                         << "\tConfig.ClearType = 0xAB;"
                                                         << "Config.ClearType: 0xF → 0xAB";
    // Typed hex over a decimal is kept as hex, and the trailing comment stays after the semicolon.
    QTest::newRow("hex over decimal stays hex") << "Config.HealHP"
                                                << "0x41"
                                                << "\tConfig.HealHP = 0x41; // Go to a healer"
                                                << "Config.HealHP: 50 → 0x41";
    QTest::newRow("decimal") << "Config.HealHP"
                             << "65"
                             << "\tConfig.HealHP = 65; // Go to a healer"
                             << "Config.HealHP: 50 → 65";
    // The typed text is raw and the model adds the quotes. Each quote becomes \" and the backslash
    // becomes \\, which shows in both the line and the undo text.
    QTest::newRow("string: quotes and backslash escaped")
        << "Config.Baal.HotTPMessage"
        << "Say \"hi\" \\o/"
        << "\tConfig.Baal.HotTPMessage = \"Say \\\"hi\\\" \\\\o/\";"
        << "Config.Baal.HotTPMessage: \"Hot TP!\" → \"Say \\\"hi\\\" \\\\o/\"";
    QTest::newRow("string: Korean as it is")
        << "Config.Baal.HotTPMessage" << u8("핫 텔포!")
        << u8("\tConfig.Baal.HotTPMessage = \"핫 텔포!\";")
        << u8("Config.Baal.HotTPMessage: \"Hot TP!\" → \"핫 텔포!\"");
    // Commas nested in brackets, braces or a string do not split the value, so this is accepted,
    // unlike the bare "271, 276" that refusedValueWritesNothing_data refuses.
    QTest::newRow("commas inside brackets and strings")
        << "Config.Traps"
        << "[271, {a: 1, b: \"x, y\"}].concat([2, 3])"
        << "\tConfig.Traps = [271, {a: 1, b: \"x, y\"}].concat([2, 3]);"
        << "Config.Traps: [271, 271, 276] → [271, {a: 1, b: \"x, y\"}].concat([2, 3])";
    QTest::newRow("array as its literal") << "Config.Traps"
                                          << "[271, 276]"
                                          << "\tConfig.Traps = [271, 276];"
                                          << "Config.Traps: [271, 271, 276] → [271, 276]";
    // A push's value is a line of its list: the new line comes in and the old one goes.
    QTest::newRow("push: a line of its list")
        << "Config.PickitFiles"
        << "gold.nip"
        << "\tConfig.PickitFiles.push(\"gold.nip\");"
        << u8("사용할 아이템 이니 NIP파일 제목 줄 추가: Config.PickitFiles.push(\"gold.nip\"); 외 "
              "1개");
}

// Since the line count stays the same, exactly one line differs from kScript, and it must equal
// the expected line. For a push, the new line takes the old line's place. The undo text shows how
// the step was named, and an empty message list shows nothing was refused.
void TestAllSettings::editorsWriteByKind() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, step);
    Window window;
    QVERIFY(window.model().setData(window.valueOf(key), typed, Qt::EditRole));
    const QStringList lines = window.document.plainText().split(QStringLiteral("\r\n"));
    const QStringList before = kScript.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), before.size());
    int differing = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] != before[i]) {
            ++differing;
            QCOMPARE(lines[i], line);
        }
    }
    QCOMPARE(differing, 1);
    QCOMPARE(window.document.history()->undoText(), step);
    QVERIFY(window.services.messages.isEmpty());
}

// Each value would change more than the one setting: an unclosed bracket, a second statement, or a
// comment that swallows the rest of the script. "4a" and an empty text are not numbers, which
// Config.HealHP's value needs.
void TestAllSettings::refusedValueWritesNothing_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("open array") << "Config.Traps"
                                << "[271, 276";
    QTest::newRow("ends the statement") << "Config.Traps"
                                        << "1; Scripts.Baal = true";
    QTest::newRow("opens a comment") << "Config.Traps"
                                     << "1 /* x";
    // The bot would set the first value alone.
    QTest::newRow("a list without brackets") << "Config.Traps"
                                             << "271, 276";
    QTest::newRow("a comma and a name") << "Config.Traps"
                                        << "1, w";
    QTest::newRow("a comma and an assignment") << "Config.Traps"
                                               << "1, w = 2";
    QTest::newRow("letters in a number") << "Config.HealHP"
                                         << "4a";
    QTest::newRow("empty number") << "Config.HealHP"
                                  << "";
}

// A refusal returns false, leaves the text byte for byte as loaded, records no undo step, and
// shows exactly one message, which names the key so the player knows which setting was refused.
void TestAllSettings::refusedValueWritesNothing() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    Window window;
    QVERIFY(!window.model().setData(window.valueOf(key), typed, Qt::EditRole));
    QCOMPARE(window.document.plainText(), kScript);
    QCOMPARE(window.document.history()->count(), 0);
    QCOMPARE(window.services.messages.size(), 1);
    QVERIFY2(window.services.messages.first().text.contains(key),
             qPrintable(window.services.messages.first().text));
}

// The Space key on a true/false value flips it in place and keeps the trailing comment. A second
// Space returns the text exactly to kScript, and the check state role follows the text.
void TestAllSettings::spaceTogglesATrueFalseValue() {
    Window window;
    QTableView* table = window.dialog->table();
    window.dialog->show();
    table->setFocus();
    table->setCurrentIndex(window.valueOf(QStringLiteral("Scripts.Baal")));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(window.document.plainText().contains(QStringLiteral("\tScripts.Baal = true; // kill")));
    QCOMPARE(window.valueOf(QStringLiteral("Scripts.Baal")).data(Qt::CheckStateRole).toInt(),
             int(Qt::Checked));
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(window.document.plainText(), kScript);
}

// Down, Return and Enter must each move from the search box into the table.
void TestAllSettings::keyboardGoesFromTheSearchToAValue_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// A player who types a search goes on to what it found with one key and edits it with F2,
// never landing on a heading or on a cell that cannot be edited.
void TestAllSettings::keyboardGoesFromTheSearchToAValue() {
    QFETCH(int, key);
    Window window;
    QTableView* table = window.dialog->table();
    window.dialog->show();
    // The dialog must be the active window for keyboard focus, which hasFocus and focusWidget
    // report, to land on its widgets.
    QApplication::setActiveWindow(window.dialog.get());
    window.dialog->focusSearch();
    auto* search = window.dialog->findChild<QLineEdit*>(QStringLiteral("search"));
    // "heal" leaves only Config.HealHP and its heading, so the key must skip the heading and land
    // on the setting's value cell.
    QTest::keyClicks(search, QStringLiteral("heal"));
    QTest::keyClick(search, Qt::Key(key));
    QVERIFY(table->hasFocus());
    QCOMPARE(table->currentIndex(), window.valueOf(QStringLiteral("Config.HealHP")));
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget(); // the value's editor, open in the table
    QVERIFY(editor && editor != table && table->viewport()->isAncestorOf(editor));
    // Ctrl+A selects the editor's text, so the typed 65 replaces 50 instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("65"));
    QTest::keyClick(editor, Qt::Key_Return); // the table takes the value when events are next run
    // QTRY_VERIFY runs the event loop until the condition holds or it times out, which lets the
    // table commit the editor's value.
    QTRY_VERIFY(window.document.plainText().contains(
        QStringLiteral("\tConfig.HealHP = 65; // Go to a healer\r\n")));
    // A click or a key on another cell of a row makes its value the current cell.
    table->setCurrentIndex(window.model().index(window.rowOf(QStringLiteral("Config.HealHP")), 0));
    QCOMPARE(table->currentIndex(), window.valueOf(QStringLiteral("Config.HealHP")));
    // Tab leaves the table for the next control, 되돌리기, and Space on it writes the value
    // back; Shift+Tab from the table goes back towards the search.
    QTest::keyClick(table, Qt::Key_Tab);
    auto* revert = window.dialog->findChild<QPushButton*>(u8("되돌리기"));
    // The revert button must be the very next control after the table in the focus chain.
    QVERIFY(revert->hasFocus());
    QTest::keyClick(revert, Qt::Key_Space);
    QCOMPARE(window.document.plainText(), kScript);
    table->setFocus();
    // Only leaving the table is checked here, not which control receives focus.
    QTest::keyClick(table, Qt::Key_Backtab);
    QVERIFY(!table->hasFocus());
    QVERIFY(window.services.messages.isEmpty());
}

void TestAllSettings::keysPassOverTheHeadings_data() {
    // From a key's value, a key of the keyboard, the value it lands on. The rows: the heading
    // "Boss runs", Scripts.Baal, Config.Baal.HotTPMessage, the heading "Town settings",
    // Config.HealHP, Config.ClearType, Config.Traps, Config.PickitFiles.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Down from Config.Baal.HotTPMessage would land on the "Town settings" heading, so it goes one
    // row further, to Config.HealHP.
    QTest::newRow("Down over a heading")
        << "Config.Baal.HotTPMessage" << int(Qt::Key_Down) << "Config.HealHP";
    QTest::newRow("Up over a heading")
        << "Config.HealHP" << int(Qt::Key_Up) << "Config.Baal.HotTPMessage";
    QTest::newRow("Up from the first setting stays")
        << "Scripts.Baal" << int(Qt::Key_Up) << "Scripts.Baal";
    QTest::newRow("Home: the first setting")
        << "Config.Traps" << int(Qt::Key_Home) << "Scripts.Baal";
    QTest::newRow("End: the last setting")
        << "Scripts.Baal" << int(Qt::Key_End) << "Config.PickitFiles";
    // With Page Down, the expected landing row is the last setting.
    QTest::newRow("Page Down") << "Scripts.Baal" << int(Qt::Key_PageDown) << "Config.PickitFiles";
    QTest::newRow("Page Up") << "Config.PickitFiles" << int(Qt::Key_PageUp) << "Scripts.Baal";
}

// A heading holds nothing to edit: the keys pass over it, so F2 always opens a value.
void TestAllSettings::keysPassOverTheHeadings() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Window window;
    QTableView* table = window.dialog->table();
    window.dialog->show();
    QApplication::setActiveWindow(window.dialog.get());
    table->setFocus();
    // Confirms the row layout that the _data rows rely on: a heading at row 0 and another right
    // above Config.HealHP.
    QVERIFY(window.model().isHeading(0));
    QVERIFY(window.model().isHeading(window.rowOf(QStringLiteral("Config.HealHP")) - 1));
    table->setCurrentIndex(window.valueOf(from));
    QTest::keyClick(table, Qt::Key(key));
    QCOMPARE(table->currentIndex(), window.valueOf(to));
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (to == QLatin1String("Scripts.Baal")) // a tick box: nothing to open
        return;
    QVERIFY(editor && editor != table && table->viewport()->isAncestorOf(editor));
}

// Each row gives a value, what is typed over it, and the line it must produce. The first character
// starts the editor, and the rest is typed into it.
void TestAllSettings::typingOverAValueKeepsEveryCharacter_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("hex") << "Config.ClearType"
                         << "0x7"
                         << "\tConfig.ClearType = 0x7;";
    QTest::newRow("a decimal over hex") << "Config.ClearType"
                                        << "12"
                                        << "\tConfig.ClearType = 12;";
    QTest::newRow("a number") << "Config.HealHP"
                              << "65"
                              << "\tConfig.HealHP = 65; // Go to a healer";
    QTest::newRow("a text") << "Config.Baal.HotTPMessage"
                            << "Go"
                            << "\tConfig.Baal.HotTPMessage = \"Go\";";
}

// Typing on a value starts editing it with what was typed, its first character too.
void TestAllSettings::typingOverAValueKeepsEveryCharacter() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Window window;
    QTableView* table = window.dialog->table();
    window.dialog->show();
    QApplication::setActiveWindow(window.dialog.get());
    table->setFocus();
    // Clicking the key cell makes the row current. As keyboardGoesFromTheSearchToAValue shows, the
    // value cell then becomes the current cell.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(window.model().index(window.rowOf(key), 0)).center());
    // Only the first character goes to the table. It must both open the editor and end up in it.
    // toLatin1 works here because every typed value in the data is ASCII.
    QTest::keyClick(table, typed.at(0).toLatin1());
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != table && table->viewport()->isAncestorOf(editor));
    // The rest is typed into the open editor, after the first character.
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // On failure, the whole script is printed to show what was written instead.
    QTRY_VERIFY2(window.document.plainText().split(QStringLiteral("\r\n")).contains(line),
                 qPrintable(window.document.plainText()));
    QVERIFY(window.services.messages.isEmpty());
}

// With only the changed settings shown, a setting written back is no longer changed: it leaves
// the list at once.
void TestAllSettings::revertedRowLeavesTheChangedOnlyList() {
    Window window;
    QTableView* table = window.dialog->table();
    window.dialog->show();
    QApplication::setActiveWindow(window.dialog.get());
    // Two edits, so that one can be reverted while the other stays in the changed-only list.
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Config.HealHP")),
                                   QStringLiteral("65"), Qt::EditRole));
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Config.ClearType")),
                                   QStringLiteral("0x7"), Qt::EditRole));
    // The box with this text limits the rows to settings whose values differ from the file as last
    // saved.
    window.dialog->findChild<QCheckBox*>(u8("바뀐 설정만"))->setChecked(true);
    QCOMPARE(window.shownKeys(),
             (QStringList{QStringLiteral("Config.HealHP"), QStringLiteral("Config.ClearType")}));
    table->setFocus();
    table->setCurrentIndex(window.valueOf(QStringLiteral("Config.HealHP")));
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
    // Straight from the open editor: what it holds is written, then written back.
    QTest::mouseClick(window.dialog->findChild<QPushButton*>(u8("되돌리기")), Qt::LeftButton);
    // Reverting restores 50, the value as loaded, even though the open editor held another value.
    QVERIFY(window.document.plainText().contains(QStringLiteral("Config.HealHP = 50;")));
    QCOMPARE(window.shownKeys(), QStringList{QStringLiteral("Config.ClearType")});
    // The count reads as shown over total: 1 setting still changed out of the 6.
    QCOMPARE(window.dialog->findChild<QLabel*>(QStringLiteral("count"))->text(), u8("1 / 6개"));
    // What the table draws: no row shows the written-back value, none of it in bold.
    for (int row = 0; row < window.model().rowCount(); ++row) {
        const QModelIndex value = window.model().index(row, AllSettingsModel::ValueColumn);
        QVERIFY(value.data().toString() != QStringLiteral("50"));
    }
    // The view's model must report the same row count as the model itself.
    QCOMPARE(table->model()->rowCount(), window.model().rowCount());
}

// A changed value is drawn bold, and its tooltip names the old value 50. The revert button acts on
// the table's current row, which setCurrentIndex sets here.
void TestAllSettings::changedRowIsBoldAndReverts() {
    Window window;
    const QModelIndex heal = window.valueOf(QStringLiteral("Config.HealHP"));
    QVERIFY(!heal.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(window.model().setData(heal, QStringLiteral("65"), Qt::EditRole));
    const QModelIndex changed = window.valueOf(QStringLiteral("Config.HealHP"));
    QVERIFY(changed.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(changed.data(Qt::ToolTipRole).toString().contains(QStringLiteral("50")));
    window.dialog->table()->setCurrentIndex(changed);
    window.dialog->findChild<QPushButton*>(u8("되돌리기"))->click();
    QCOMPARE(window.document.plainText(), kScript);
    QVERIFY(
        !window.valueOf(QStringLiteral("Config.HealHP")).data(Qt::FontRole).value<QFont>().bold());
    // The revert is recorded as a new step, not an undo, so one undo would bring 65 back.
    QCOMPARE(window.document.history()->count(), 2); // the edit and its reversal, each undoable
}

void TestAllSettings::editIsAnUndoableStepThatOtherWindowsShow() {
    Window window;
    // The hunting window opens on the same document and services, so both windows edit one script.
    HuntingDialog hunting(window.document, window.services);
    // This check box is the hunting window's control for Scripts.Baal. It starts unticked because
    // kScript sets false.
    auto* baal = hunting.findChild<QCheckBox*>(QStringLiteral("Check41"));
    QVERIFY(baal);
    QVERIFY(!baal->isChecked());
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Scripts.Baal")), Qt::Checked,
                                   Qt::CheckStateRole));
    // The hunting window reads the script only when told to. The table, by contrast, follows a
    // change from the hunting window without being asked.
    hunting.refreshFromScript();
    QVERIFY(baal->isChecked());
    // A change in the hunting window reaches the table at once.
    baal->click();
    QCOMPARE(window.valueOf(QStringLiteral("Scripts.Baal")).data(Qt::DisplayRole).toString(),
             QStringLiteral("false"));
    // Two undos take back the hunting window's click and then the table's edit, in that order,
    // back to kScript.
    window.document.history()->undo();
    window.document.history()->undo();
    QCOMPARE(window.document.plainText(), kScript);
    QCOMPARE(window.valueOf(QStringLiteral("Scripts.Baal")).data(Qt::DisplayRole).toString(),
             QStringLiteral("false"));
}

// Another script's list takes the edit as lines gained and lost, whatever else it holds.
// A push's value that closes its call would write a second statement after it.
void TestAllSettings::pushLiteralClosingItsCallIsRefused() {
    Window window;
    const QString before = window.document.plainText();
    const int row = window.rowOf(QStringLiteral("Config.PickitFiles"));
    QVERIFY(row >= 0);
    // writeLiteral takes a literal as written, quotes and all, and returns an empty text on
    // success or a message on refusal. This one would close push( and start another statement, so
    // it is refused and the text is unchanged.
    QVERIFY(!window.model()
                 .writeLiteral(row, QStringLiteral("\"a.nip\"); Scripts.Baal = (false"))
                 .isEmpty());
    QCOMPARE(window.document.plainText(), before);
    // The same call with a plain string literal is accepted and becomes the push's argument.
    QVERIFY(window.model().writeLiteral(row, QStringLiteral("\"a.nip\"")).isEmpty());
    QVERIFY(window.document.plainText().contains(QStringLiteral("push(\"a.nip\");")));
}

// The edit is recorded as two steps, adding push("gold.nip") and removing push("kolton.nip").
// Replayed on another script whose list also holds mine.nip, the removal drops the kolton line and
// the addition goes after the list's last line, so mine.nip comes before gold.nip and both steps
// count as applied.
void TestAllSettings::pushValueEditAppliesToAnotherList() {
    Window window;
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Config.PickitFiles")),
                                   QStringLiteral("gold.nip"), Qt::EditRole));
    const QString other = QStringLiteral("\tConfig.PickitFiles.push(\"kolton.nip\");\r\n"
                                         "\tConfig.PickitFiles.push(\"mine.nip\");\r\n"
                                         "\tConfig.HealHP = 50;\r\n");
    const ApplyResult result = applySteps(other, window.document.recordedSteps(), knownSettings());
    QCOMPARE(result.text, QStringLiteral("\tConfig.PickitFiles.push(\"mine.nip\");\r\n"
                                         "\tConfig.PickitFiles.push(\"gold.nip\");\r\n"
                                         "\tConfig.HealHP = 50;\r\n"));
    QCOMPARE(result.count(StepOutcome::Status::Applied), 2);
}

void TestAllSettings::rowsAndStepsNamedAsTheWindowsNameThem_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // the row's value as written
    QTest::addColumn<QString>("name");  // what its description shows, the script having none
    QTest::addColumn<QString>("typed"); // a new value
    QTest::addColumn<QStringList>("steps");
    // All three gamble rows edit the same key, so each row is told apart by its value.
    const QString gamble = QStringLiteral("Config.GambleItems");
    // A gamble item is named by the item the character window's box for its line names.
    QTest::newRow("gamble item Ring")
        << gamble << "\"Ring\"" << u8("링") << "Circlet"
        << QStringList{u8("써클렛 줄 추가: Config.GambleItems.push(\"Circlet\");"),
                       u8("링 줄 제거: Config.GambleItems.push(\"Ring\");")};
    // The added Jewel line is named by its key, because no window's box names Jewel, as the next
    // row's empty description shows. The removed Amulet line keeps the name its box gives.
    QTest::newRow("gamble item Amulet")
        << gamble << "\"Amulet\"" << u8("아뮬렛") << "Jewel"
        << QStringList{u8("Config.GambleItems 줄 추가: Config.GambleItems.push(\"Jewel\");"),
                       u8("아뮬렛 줄 제거: Config.GambleItems.push(\"Amulet\");")};
    QTest::newRow("gamble item no window has")
        << gamble << "\"Jewel\"" << QString() << "Coronet"
        << QStringList{u8("코로넷 줄 추가: Config.GambleItems.push(\"Coronet\");"),
                       u8("Config.GambleItems 줄 제거: Config.GambleItems.push(\"Jewel\");")};
    // A line of a list a window edits is named by that list.
    QTest::newRow("cubing line")
        << "Config.Recipes"
        << "[Recipe.Token]" << u8("큐빙") << "[Recipe.Rune, \"PulRune\"]"
        << QStringList{u8("큐빙 줄 추가: Config.Recipes.push([Recipe.Rune, \"PulRune\"]);"),
                       u8("큐빙 줄 제거: Config.Recipes.push([Recipe.Token]);")};
    // A plain assignment records one step, named by key and the old and new values, instead of a
    // pair of line steps.
    QTest::newRow("run switch") << "Scripts.Baal"
                                << "false" << u8("바알 사냥") << "true"
                                << QStringList{QStringLiteral("Scripts.Baal: false → true")};
}

void TestAllSettings::rowsAndStepsNamedAsTheWindowsNameThem() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QStringList, steps);
    // A script with several push lines under one key and no comment headings or descriptions, so
    // every description comes from a window's name.
    Window window(QStringLiteral("function LoadConfig() {\r\n"
                                 "\tScripts.Baal = false;\r\n"
                                 "\tConfig.GambleItems.push(\"Ring\");\r\n"
                                 "\tConfig.GambleItems.push(\"Amulet\");\r\n"
                                 "\tConfig.GambleItems.push(\"Jewel\");\r\n"
                                 "\tConfig.Recipes.push([Recipe.Token]);\r\n"
                                 "}\r\n"));
    AllSettingsModel& model = window.model();
    int row = -1;
    // Several rows share a key, so the row is found by key and shown value together. The loop
    // keeps the last match.
    for (int each = 0; each < model.rowCount(); ++each)
        if (const Assignment* a = model.assignmentAt(each);
            a && a->key == key && model.valueText(each) == value)
            row = each;
    QVERIFY(row >= 0);
    // The name appears both as the description and as the key cell's tooltip.
    QCOMPARE(model.index(row, AllSettingsModel::DescriptionColumn).data().toString(), name);
    QCOMPARE(model.index(row, AllSettingsModel::KeyColumn).data(Qt::ToolTipRole).toString(), name);
    QVERIFY(model.setData(model.index(row, AllSettingsModel::ValueColumn), typed, Qt::EditRole));
    QStringList described;
    for (const EditStep& step : window.document.recordedSteps())
        described << step.description();
    // The steps' order matters: the addition is recorded before the removal.
    QCOMPARE(described, steps);
}

// Writing 0 over 0xF counts as a change. With the changed-only box on, that row is the one setting
// left, out of 6.
void TestAllSettings::changedOnlyFilterAndCounts() {
    Window window;
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Config.ClearType")),
                                   QStringLiteral("0"), Qt::EditRole));
    window.dialog->findChild<QCheckBox*>(u8("바뀐 설정만"))->setChecked(true);
    QCOMPARE(window.shownKeys(), QStringList{QStringLiteral("Config.ClearType")});
    QCOMPARE(window.dialog->findChild<QLabel*>(QStringLiteral("count"))->text(), u8("1 / 6개"));
    // Grouped: the row stands under its section's heading.
    QVERIFY(window.model().isHeading(0));
    QCOMPARE(window.model().index(0, 0).data().toString(), QStringLiteral("Town settings"));
}

// 바뀐 설정만 and the bold rows compare with the file as last saved: a save makes the values
// written the ones nothing has changed from, at once, before any other edit.
void TestAllSettings::savedValuesAreNoLongerChanged() {
    // The temporary directory and the saved file are removed when the test returns.
    QTemporaryDir dir;
    Window window;
    QVERIFY(window.model().setData(window.valueOf(QStringLiteral("Config.HealHP")),
                                   QStringLiteral("65"), Qt::EditRole));
    window.dialog->findChild<QCheckBox*>(u8("바뀐 설정만"))->setChecked(true);
    QCOMPARE(window.shownKeys(), QStringList{QStringLiteral("Config.HealHP")});
    QString error;
    // Saving makes 65 the value nothing has changed from, so the changed-only list empties at
    // once, without another edit.
    QVERIFY2(window.document.save(dir.filePath(QStringLiteral("char.js")), &error),
             qPrintable(error));
    QCOMPARE(window.shownKeys(), QStringList());
    window.dialog->findChild<QCheckBox*>(u8("바뀐 설정만"))->setChecked(false);
    const QModelIndex heal = window.valueOf(QStringLiteral("Config.HealHP"));
    QCOMPARE(heal.data().toString(), QStringLiteral("65"));
    QVERIFY(!heal.data(Qt::FontRole).value<QFont>().bold());
    // Undone after the save, the value differs from the saved file again.
    window.document.history()->undo();
    QVERIFY(
        window.valueOf(QStringLiteral("Config.HealHP")).data(Qt::FontRole).value<QFont>().bold());
}

void TestAllSettings::rowsFollowEveryChange_data() {
    // Each action: "search WORDS", "changedOnly on|off", "write KEY VALUE" (typed into the
    // table), "revert KEY", "toggle KEY", "outside KEY VALUE" (another window writes the value),
    // "add LINE" (another window adds a line), "undo", "redo", "open same|other", "clear".
    QTest::addColumn<QStringList>("actions");
    // Each row is a sequence of actions. After every action, the shown rows are compared with a
    // model built fresh.
    QTest::newRow("changed only: written, then written back")
        << QStringList{"write Config.ClearType 7", "changedOnly on", "revert Config.ClearType"};
    QTest::newRow("changed only: undone and redone")
        << QStringList{"write Config.HealHP 65", "changedOnly on", "undo", "redo", "undo"};
    QTest::newRow("changed only: another window writes and writes back")
        << QStringList{"changedOnly on", "outside Config.HealHP 99", "outside Config.HealHP 50"};
    // "open other" loads a script holding Config.UseMP, so the later write of Config.UseMP finds
    // its row. "clear" empties the document before the same script is opened again.
    QTest::newRow("changed only: opened again, then another script") << QStringList{
        "toggle Scripts.Baal",   "changedOnly on", "open same", "open other", "changedOnly off",
        "write Config.UseMP 35", "changedOnly on", "clear",     "open same"};
    // Writing [1, 2] makes Config.Traps no longer match "276", so it must leave the list, and undo
    // must bring it back. Writing 276 into Config.HealHP must make that row match the search.
    QTest::newRow("search: the found value written over") << QStringList{
        "search 276", "write Config.Traps [1, 2]", "undo", "search", "write Config.HealHP 276",
        "search 276", "write Config.HealHP 40"};
    // The search matches no setting until a line is added. The second add makes the key appear
    // twice, and the undo takes the second one away again.
    QTest::newRow("search: settings added and found")
        << QStringList{"search maxgame",
                       "add \tConfig.MaxGameTime = 300;",
                       "add \tConfig.MaxGameTime = 200;",
                       "undo",
                       "changedOnly on",
                       "outside Config.MaxGameTime 301",
                       "changedOnly off",
                       "search"};
}

// Replays each row's actions on one Window. After each action it checks that any change in row
// count came with a structural signal, and that the rows equal those of a new model with the same
// filter.
void TestAllSettings::rowsFollowEveryChange() {
    QFETCH(QStringList, actions);
    // LF line ends and different keys, so opening this script replaces every row.
    const QString other = QStringLiteral("function LoadConfig() {\n"
                                         "\t// Potions\n"
                                         "\tConfig.UseMP = 30;\n"
                                         "\tConfig.UseHP = 75;\n"
                                         "}\n");
    Window window;
    auto* search = window.dialog->findChild<QLineEdit*>(QStringLiteral("search"));
    auto* changedOnly = window.dialog->findChild<QCheckBox*>(u8("바뀐 설정만"));
    QVERIFY(search && changedOnly);
    AllSettingsModel& model = window.model();
    // A view learns that rows came or went only from a reset, an insertion or a removal.
    bool structural = false;
    const auto rowsCame = [&structural] { structural = true; };
    // The lambda only records that a structural signal came. The test reads and resets the flag
    // around each action.
    connect(&model, &QAbstractItemModel::modelReset, &model, rowsCame);
    connect(&model, &QAbstractItemModel::rowsInserted, &model, rowsCame);
    connect(&model, &QAbstractItemModel::rowsRemoved, &model, rowsCame);
    // Every row as it reads: a heading's text, or a setting's key and value.
    const auto rowsOf = [](const AllSettingsModel& any) {
        QStringList rows;
        for (int row = 0; row < any.rowCount(); ++row)
            rows << (any.isHeading(row) ? QStringLiteral("# ") + any.index(row, 0).data().toString()
                                        : any.index(row, 0).data().toString() +
                                              QStringLiteral(" = ") + any.valueText(row));
        return rows;
    };
    // Reads the current text for the first assignment to key and returns its value's start and
    // length, or {-1, 0} when the key is absent.
    const auto valueSpan = [&window](const QString& key) -> std::pair<qsizetype, qsizetype> {
        for (const Assignment& each : readAssignments(window.document.plainText()))
            if (each.key == key)
                return {each.valueStart, each.valueLength};
        return {-1, 0};
    };
    for (const QString& action : actions) {
        // Word 0 is the verb, word 1 the key, and everything from word 2 is the value. So "write
        // Config.Traps [1, 2]" gives Config.Traps and "[1, 2]", spaces kept.
        const QString verb = action.section(u' ', 0, 0);
        const QString key = action.section(u' ', 1, 1);
        const QString value = action.section(u' ', 2);
        const int rowsBefore = model.rowCount();
        structural = false;
        if (verb == QLatin1String("search")) {
            // Everything after the verb is the search, so "search" alone clears it.
            search->setText(action.section(u' ', 1));
        } else if (verb == QLatin1String("changedOnly")) {
            changedOnly->setChecked(key == QLatin1String("on"));
        } else if (verb == QLatin1String("write")) {
            QVERIFY2(window.rowOf(key) >= 0, qPrintable(action));
            QVERIFY2(model.setData(window.valueOf(key), value, Qt::EditRole), qPrintable(action));
        } else if (verb == QLatin1String("revert")) {
            QVERIFY2(model.revertRow(window.rowOf(key)).isEmpty(), qPrintable(action));
        } else if (verb == QLatin1String("toggle")) {
            QVERIFY2(model.toggle(window.rowOf(key)).isEmpty(), qPrintable(action));
        } else if (verb == QLatin1String("outside")) {
            // Writes the value straight into the text and records it as an assignment step, as
            // another window would, so the model learns of it only from the document.
            const auto [start, length] = valueSpan(key);
            QVERIFY2(start >= 0, qPrintable(action));
            QString text = window.document.plainText();
            const QString old = text.mid(start, length);
            window.document.applyEdit(EditStep::assignmentStep(key, old, value),
                                      text.replace(start, length, value));
        } else if (verb == QLatin1String("add")) {
            // The line goes just before the script's last closing brace, with CR LF after it, and
            // is recorded as a whole-text step named "add".
            const QString line = action.section(u' ', 1);
            QString text = window.document.plainText();
            window.document.applyEdit(
                EditStep::wholeText(QStringLiteral("add")),
                text.insert(text.lastIndexOf(u'}'), line + QLatin1String("\r\n")));
        } else if (verb == QLatin1String("undo")) {
            window.document.history()->undo();
        } else if (verb == QLatin1String("redo")) {
            window.document.history()->redo();
        } else if (verb == QLatin1String("open")) {
            QVERIFY(window.document.loadBytes(
                QStringLiteral("char.js"),
                (key == QLatin1String("same") ? kScript : other).toUtf8()));
        } else if (verb == QLatin1String("clear")) {
            window.document.clear();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action: ") + action));
        }
        // A changed row count must come with a reset, insertion or removal signal. Otherwise an
        // attached view would keep drawing the old rows.
        if (model.rowCount() != rowsBefore)
            QVERIFY2(structural,
                     qPrintable(QStringLiteral("rows %1 -> %2 without a reset after: %3")
                                    .arg(rowsBefore)
                                    .arg(model.rowCount())
                                    .arg(action)));
        // The rows are those a table made now, on the same script and filter, would show.
        AllSettingsModel fresh(window.document);
        // The fresh model takes the same search text and changed-only state as the dialog's
        // controls.
        fresh.setFilter(search->text(), changedOnly->isChecked());
        QVERIFY2(rowsOf(model) == rowsOf(fresh),
                 qPrintable(QStringLiteral("after %1:\n  shown: %2\n  made now: %3")
                                .arg(action, rowsOf(model).join(QLatin1String(" | ")),
                                     rowsOf(fresh).join(QLatin1String(" | ")))));
        QCOMPARE(model.shownCount(), fresh.shownCount());
    }
}

// The same edit is run on files with different encodings, byte order marks and line ends.
void TestAllSettings::savesOnlyTheValuesBytes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("cp949, CR LF") << "korean-cp949.js";
    QTest::newRow("utf-8 with BOM") << "korean-utf8-bom.js";
    QTest::newRow("LF only") << "basic-lf.js";
}

// Loading from disk goes through load, not loadBytes, so the file's own encoding and line ends are
// read. After 77 is written and saved, the file must equal the original bytes with only
// "Config.HealHP = <old>;" replaced. For example, a 50 there becomes 77, while the BOM, the CR LF
// line ends and any cp949 bytes stay as they were.
void TestAllSettings::savesOnlyTheValuesBytes() {
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("char.js"));
    const QByteArray before = test::fixtureBytes(fixture);
    test::writeBytes(path, before);
    ScriptDocument document;
    QString error;
    QVERIFY(document.load(path, &error));
    test::FakeServices services;
    AllSettingsDialog dialog(document, services, knownSettings());
    AllSettingsModel& model = *dialog.model();
    const auto tester = testerOf(&model);
    int row = -1;
    // Stops at the first row that assigns Config.HealHP.
    for (int each = 0; each < model.rowCount() && row < 0; ++each)
        if (const Assignment* a = model.assignmentAt(each);
            a && a->key == QStringLiteral("Config.HealHP"))
            row = each;
    QVERIFY2(row >= 0, "the fixture sets Config.HealHP");
    const QString old = model.valueText(row);
    QVERIFY(model.setData(model.index(row, AllSettingsModel::ValueColumn), QStringLiteral("77"),
                          Qt::EditRole));
    QVERIFY(document.save(path, &error));
    QByteArray expected = before;
    // The old value is taken from the model, so the line searched for matches whatever number the
    // fixture holds.
    const QByteArray oldLine = "Config.HealHP = " + old.toLatin1() + ";";
    const qsizetype at = expected.indexOf(oldLine);
    QVERIFY(at >= 0);
    expected.replace(at, oldLine.size(), "Config.HealHP = 77;");
    QCOMPARE(test::readBytes(path), expected);
}

void TestAllSettings::findKeyOpensItFromAnyWindow() {
    // Builds the main window through the fixture and opens a written copy of kScript in it.
    setUpWindow();
    const QString path = writeFile(QStringLiteral("char.js"), kScript.toUtf8());
    QVERIFY(m_form->openScriptFile(path));
    m_form->show();
    // The hunting window in front, then Ctrl+F in it.
    m_form->findChild<QAction*>(u8("사냥터설정"))->trigger();
    HuntingDialog* hunting = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* each = qobject_cast<HuntingDialog*>(window))
            hunting = each;
    QVERIFY(hunting);
    hunting->activateWindow();
    // The Ctrl+F below goes to the hunting window, which must be active for that key to open the
    // settings window from there.
    QVERIFY(QTest::qWaitForWindowActive(hunting));
    QCheckBox* baal = hunting->findChild<QCheckBox*>(QStringLiteral("Check41"));
    QVERIFY(baal && !baal->isChecked());
    QTest::keyClick(hunting, Qt::Key_F, Qt::ControlModifier);
    // The settings window opens active, and its search box receives focus once events have run.
    QTRY_VERIFY(qobject_cast<AllSettingsDialog*>(QApplication::activeWindow()));
    auto* all = qobject_cast<AllSettingsDialog*>(QApplication::activeWindow());
    QTRY_COMPARE(QApplication::focusWidget(), all->findChild<QLineEdit*>(QStringLiteral("search")));
    // A change made in the table shows in the hunting window still open.
    AllSettingsModel& model = *all->model();
    const auto tester = testerOf(&model);
    // Typed Hangul comes as committed text from the input method.
    qobject_cast<QLineEdit*>(QApplication::focusWidget())->insert(u8("바알"));
    // The search leaves only Scripts.Baal. Row 0 may be its heading, so the setting is row 1 in
    // that case.
    QCOMPARE(model.shownCount(), 1);
    const int row = model.isHeading(0) ? 1 : 0;
    QVERIFY(model.setData(model.index(row, AllSettingsModel::ValueColumn), Qt::Checked,
                          Qt::CheckStateRole));
    // Ticking the box in the table ticks the hunting window's box too, with no refresh called, and
    // marks the main window's document modified.
    QVERIFY(baal->isChecked());
    QVERIFY(m_form->document().isModified());
    // Ends the test by calling the fixture's tearDownWindow.
    tearDownWindow();
}

void TestAllSettings::escapeClosesASettingsWindow() {
    Window window;
    HuntingDialog hunting(window.document, window.services);
    for (QWidget* each :
         {static_cast<QWidget*>(&hunting), static_cast<QWidget*>(window.dialog.get())}) {
        // These windows are owned by this test's stack and its unique_ptr. Delete-on-close would
        // have Escape delete them, so it is turned off and Escape only hides them.
        each->setAttribute(Qt::WA_DeleteOnClose, false);
        each->show();
        QVERIFY(each->isVisible());
        QTest::keyClick(each, Qt::Key_Escape);
        QVERIFY(!each->isVisible());
    }
}

void TestAllSettings::followsTheLanguage() {
    // English texts for four Korean sources, each keyed by the context that translates it. The
    // dialog's count, checkbox and header, and the hunting window's caption, are enough to see
    // each kind of text switch.
    test::SomeEnglish english(
        {{{"orv::AllSettingsModel", u8("설정")}, QStringLiteral("Setting")},
         {{"orv::AllSettingsDialog", u8("%1 / %2개")}, QStringLiteral("%1 of %2")},
         {{"orv::AllSettingsDialog", u8("바뀐 설정만")}, QStringLiteral("Changed only")},
         {{"orv::HuntingDialog", u8("바알 사냥")}, QStringLiteral("Baal run")}});
    // A settings list holding only the Scripts.Baal switch, captioned under the hunting window's
    // context, so the row's name is translated through that context.
    KnownSettings known;
    known.addSwitch({u8("바알 사냥"), QStringLiteral("Scripts.Baal = false;"),
                     QStringLiteral("Scripts.Baal = true;"), "orv::HuntingDialog"});
    ScriptDocument document;
    QVERIFY(document.loadBytes(QStringLiteral("char.js"), kScript.toUtf8()));
    test::FakeServices services;
    AllSettingsDialog dialog(document, services, known);
    AllSettingsModel& model = *dialog.model();
    const auto tester = testerOf(&model);
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
    auto* count = dialog.findChild<QLabel*>(QStringLiteral("count"));
    auto* changedOnly = dialog.findChild<QCheckBox*>(u8("바뀐 설정만"));
    const auto shownKeys = [&model] {
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row)
            if (const Assignment* each = model.assignmentAt(row))
                keys << each->key.toString();
        return keys;
    };
    const auto header = [&model] {
        return model.headerData(AllSettingsModel::KeyColumn, Qt::Horizontal, Qt::DisplayRole);
    };
    // "baal" matches Scripts.Baal and Config.Baal.HotTPMessage, so 2 of 6 are shown.
    search->setText(QStringLiteral("baal"));
    int baal = -1;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const Assignment* each = model.assignmentAt(row);
            each && each->key == QStringLiteral("Scripts.Baal"))
            baal = row;
    QVERIFY(baal >= 0);
    dialog.table()->setCurrentIndex(model.index(baal, AllSettingsModel::ValueColumn));
    QCOMPARE(count->text(), u8("2 / 6개"));

    // As the program switches: the translation installed, then every window's kept texts.
    QCoreApplication::installTranslator(&english);
    // Installing a translator alone does not change built texts. retranslate applies it to the
    // dialog's kept texts, while the search text and the current row stay as they were.
    ui::retranslate(&dialog);
    QTRY_COMPARE(count->text(), QStringLiteral("2 of 6"));
    QCOMPARE(header(), QVariant(QStringLiteral("Setting")));
    QCOMPARE(changedOnly->text(), QStringLiteral("Changed only"));
    QCOMPARE(search->text(), QStringLiteral("baal"));
    QCOMPARE(dialog.table()->currentIndex().row(), baal);
    QCOMPARE(model.data(model.index(baal, AllSettingsModel::KeyColumn), Qt::ToolTipRole),
             QVariant(QStringLiteral("Baal run")));
    // The hunting window's caption is found as it reads now, and in Korean.
    for (const QString& words : {QStringLiteral("baal run"), u8("바알 사냥")}) {
        search->setText(words);
        QCOMPARE(shownKeys(), QStringList{QStringLiteral("Scripts.Baal")});
    }

    QCoreApplication::removeTranslator(&english);
    ui::retranslate(&dialog);
    // The last search, in Korean, left one row shown, so the count reads 1 of 6 again in Korean.
    QTRY_COMPARE(count->text(), u8("1 / 6개"));
    QCOMPARE(header(), QVariant(u8("설정")));
    QCOMPARE(changedOnly->text(), u8("바뀐 설정만"));
    // With the translator removed, "run" matches nothing, since only the English caption held that
    // word.
    search->setText(QStringLiteral("run"));
    QCOMPARE(shownKeys(), QStringList{});
}

// Generates main, which creates the application object and runs every test slot of
// TestAllSettings.
QTEST_MAIN(TestAllSettings)
#include "tst_allsettings.moc"
