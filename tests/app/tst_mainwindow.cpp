/*
 * Qt Test cases for the main window's first-level behaviour: its starting widgets, menus and class
 * selector, opening, resetting and saving a script, the address-copy and notice menu items, the
 * about box, and reaching its buttons by mouse, keyboard and accessibility. init and cleanup call
 * the fixture's setUpWindow and tearDownWindow around each case, which then works on m_form and
 * the fake services in m_services. The fake records each message box and file dialog the window
 * shows. A test queues its replies in answers and fileAnswers before the action that asks. It then
 * checks the recorded messages and dialogs, the caption, the document text, and whether the
 * buttons cn1, cn2, cn3 and the Combo1 selector are enabled.
 */
#include "app/mainwindow.h"
#include "controls/candybutton/candybutton.h"
#include "document/syntaxcheck.h"

#include "tests/support/caption.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "tests/support/mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

using namespace orv;
using Icon = PlatformServices::Icon;
using Buttons = PlatformServices::Buttons;
using Answer = PlatformServices::Answer;

// Joins QObject, which the slot-driven Qt Test runner needs, with the fixture that supplies
// m_form, m_services and the file helpers; each slot ending in _data fills a table, and Qt Test
// runs the slot of the same name once per row of it.
class TestMainWindow : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithoutScript();
    void menuBarHasEveryCommand();
    void classSelectorEntries();
    void openLoadsScriptAndSwitchesState();
    void cancelledOpenChangesNothing();
    void unreadableFileIsReportedAndChangesNothing();
    void resetClearsAndKeepsTheName();
    void switchAfterResetSaysNoScriptIsOpen();
    void saveAsksFirst_data();
    void saveAsksFirst();
    void saveOffersOpenedNameAndOverwrites();
    void cancelledSaveWritesNothing();
    void failedSaveIsReportedAndKeepsOldFile();
    void copyAddress_data();
    void copyAddress();
    void aboutBox();
    void addNotices_data();
    void addNotices();
    void classesWithoutWindowOpenAllSettings_data();
    void classesWithoutWindowOpenAllSettings();
    void buttonsClickThrough();
    void enterThatAnsweredAQuestionDoesNotAskAgain_data();
    void enterThatAnsweredAQuestionDoesNotAskAgain();
    void screenReaderFindsAndPressesTheButtons();

private:
    // Finds one of the window's CandyButtons by object name; findChild returns null when none
    // matches, and the callers use the result directly.
    CandyButton* button(const char* name) {
        return m_form->findChild<CandyButton*>(QLatin1String(name));
    }
    // The class selector, looked up again by its object name on each call.
    QComboBox* combo() { return m_form->findChild<QComboBox*>(QStringLiteral("Combo1")); }
};

// Qt Test calls init before every test function and every data row, so each row starts from a
// newly set up window.
void TestMainWindow::init() {
    setUpWindow();
}

// Runs after each case, failed ones included, pairing with init.
void TestMainWindow::cleanup() {
    tearDownWindow();
}

// The state before any script is open: only the open button cn1 is enabled, reset, save and the
// selector are not, and both the document and the read-only strip rb are empty.
void TestMainWindow::startsWithoutScript() {
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(test::shownCaption(m_form.get()), QStringLiteral("Orvandel Ver.1"));
    QCOMPARE(m_form->windowIcon().availableSizes().size(), 6);
    QVERIFY(button("cn1")->isEnabled());
    QVERIFY(!button("cn2")->isEnabled());
    QVERIFY(!button("cn3")->isEnabled());
    QVERIFY(!combo()->isEnabled());
    QCOMPARE(button("cn1")->caption(), QStringLiteral("Script File Open"));
    QCOMPARE(button("cn2")->caption(), QStringLiteral("Script File Reset"));
    QCOMPARE(button("cn3")->caption(), QStringLiteral("Save"));
    QCOMPARE(button("cn1")->size(), QSize(89, 25));
    QCOMPARE(button("cn3")->size(), QSize(185, 25));
    QCOMPARE(m_form->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Script"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("캐릭터 스크립트 확인"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("모든 설정이 끝나고 저장"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("캐릭터 특수전용 스크립트 설정"));
    // The picture's shipped pixels are those of its PNG, exactly.
    const QImage shown = m_form->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
    // The reference PNG is read relative to the fixture folder; both images are converted to one
    // 32-bit format before comparing, so a difference in stored pixel format alone does not fail
    // the check.
    const QImage drawn(test::fixturePath(QStringLiteral("../../app/images/figure.png")));
    QCOMPARE(drawn.size(), QSize(300, 300));
    QCOMPARE(shown.size(), QSize(300, 300));
    QVERIFY(shown.convertToFormat(QImage::Format_ARGB32) ==
            drawn.convertToFormat(QImage::Format_ARGB32));
    // rb is the one-line strip that shows the script's text; being read-only, it changes only
    // through the window's own commands.
    auto* rb = m_form->findChild<QLineEdit*>(QStringLiteral("rb"));
    QVERIFY(rb->isReadOnly());
    QVERIFY(rb->text().isEmpty());
    QVERIFY(m_form->document().plainText().isEmpty());
}

// Compares the menu bar with a table of top-level titles and their items in order; an empty
// QString in the table stands for a separator, whose action text is empty.
void TestMainWindow::menuBarHasEveryCommand() {
    const QList<QPair<QString, QStringList>> expected = {
        {QStringLiteral("파일(&F)"),
         {QStringLiteral("스크립트 열기"), QStringLiteral("저장"),
          QStringLiteral("다른 이름으로 저장..."), QStringLiteral("최근 파일"),
          QStringLiteral("이전 버전..."), QString(), QStringLiteral("다른 스크립트에 적용"),
          QStringLiteral("새 기본 스크립트로 옮기기"), QStringLiteral("캐릭터 한눈에 보기"),
          QString(), QStringLiteral("언어 / Language")}},
        {QStringLiteral("편집(&E)"),
         {QStringLiteral("실행 취소"), QStringLiteral("다시 실행"), QString(),
          QStringLiteral("변경 내용 보기"), QString(), QStringLiteral("모든 설정"),
          QStringLiteral("설정 찾기"), QStringLiteral("점검")}},
        {QStringLiteral("사냥터(&G)"), {QStringLiteral("사냥터설정")}},
        {QStringLiteral("캐릭터(&C)"), {QStringLiteral("캐릭터설정")}},
        {QStringLiteral("큐빙(&B)"), {QStringLiteral("큐빙설정"), QStringLiteral("큐빙추가하기")}},
        {QStringLiteral("룬워드(&R)"),
         {QStringLiteral("룬워드설정"), QStringLiteral("룬워드추가하기")}},
        {QStringLiteral("창고지기(&S)"), {QStringLiteral("창고지기설정")}},
        {QStringLiteral("홈페이지(&H)"), {QStringLiteral("네이버카페"), QStringLiteral("유튜브")}},
        {QStringLiteral("도움말(&P)"), {}},
    };
    const QList<QAction*> top = m_form->menuBar()->actions();
    // The counts are compared first, so a missing or extra menu fails before the loop indexes
    // expected.
    QCOMPARE(top.size(), expected.size());
    for (int i = 0; i < top.size(); ++i) {
        QCOMPARE(top[i]->text(), expected[i].first);
        // A top-level menu's object name is its title without the mnemonic ampersand, e.g. 파일(&F)
        // gives 파일(F); aboutBox relies on this to find 도움말(P).
        QCOMPARE(top[i]->objectName(), QString(expected[i].first).remove(QLatin1Char('&')));
        QStringList items;
        // A top-level action with no submenu leaves items empty, which matches the help menu's
        // empty list.
        if (top[i]->menu())
            for (QAction* item : top[i]->menu()->actions()) {
                // Every item's object name equals its text, which is how other cases find items
                // with findChild; for separators both are empty.
                QCOMPARE(item->objectName(), item->text());
                items << item->text();
            }
        QCOMPARE(items, expected[i].second);
    }
}

// Reads the entries in order, then checks that none is chosen at start: currentIndex -1 means
// there is no current item.
void TestMainWindow::classSelectorEntries() {
    QStringList entries;
    for (int i = 0; i < combo()->count(); ++i)
        entries << combo()->itemText(i);
    QCOMPARE(entries, (QStringList{"바바리안", "소서리스", "팔라딘", "네크로맨서", "어쌔신",
                                   "드루이드", "아마존"}));
    QCOMPARE(combo()->currentIndex(), -1);
}

void TestMainWindow::openLoadsScriptAndSwitchesState() {
    const QString path = writeFile(QStringLiteral("char.js"), "Scripts.Baal = true;\r\n");
    m_services->fileAnswers << path;
    // Emitting Click runs the open command without a mouse event; the queued path is what the fake
    // dialog returns.
    Q_EMIT button("cn1")->Click();

    // One open dialog was shown, and its recorded state carries the title, the pipe-separated
    // filter, filter index 1, the hidden read-only option and the fake's folder as the start.
    QCOMPARE(m_services->fileDialogs.size(), 1);
    const auto& shown = m_services->fileDialogs.first();
    QCOMPARE(shown.mode, FileDialogMode::Open);
    QCOMPARE(shown.state.title, QStringLiteral("파일 열기"));
    QCOMPARE(shown.state.filter, QStringLiteral("파일(js)|*.js;"));
    QCOMPARE(shown.state.filterIndex, 1);
    QVERIFY(shown.state.hideReadOnly);
    QCOMPARE(shown.state.initialDir, m_services->folder);

    // After the open the caption is the file's path in native separators, and the text is loaded
    // as it is on disk, CRLF included.
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(path));
    QCOMPARE(m_form->document().plainText(), QStringLiteral("Scripts.Baal = true;\r\n"));
    auto* rb = m_form->findChild<QLineEdit*>(QStringLiteral("rb"));
    QVERIFY(rb->text().startsWith(QStringLiteral("Scripts.Baal")));
    // Focus coming back to the strip (by Tab, as after a dialog) keeps the start in view: the
    // whole text selected for a copy, the cursor at its beginning.
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    // sendEvent delivers the focus event at once, so the selection and cursor can be checked on
    // the next lines.
    QApplication::sendEvent(rb, &tabbedIn);
    QCOMPARE(rb->selectedText(), rb->text());
    QCOMPARE(rb->cursorPosition(), 0);
    // With a script open the buttons swap: open is disabled, reset, save and the selector are
    // enabled, and no message was shown.
    QVERIFY(!button("cn1")->isEnabled());
    QVERIFY(button("cn2")->isEnabled());
    QVERIFY(button("cn3")->isEnabled());
    QVERIFY(combo()->isEnabled());
    QVERIFY(m_services->messages.isEmpty());
}

void TestMainWindow::cancelledOpenChangesNothing() {
    // A std::nullopt file answer stands for a cancelled dialog; openScript is called directly
    // instead of through the button.
    m_services->fileAnswers << std::nullopt;
    m_form->openScript();
    QCOMPARE(test::shownCaption(m_form.get()), QStringLiteral("Orvandel Ver.1"));
    QVERIFY(button("cn1")->isEnabled());
    QVERIFY(!combo()->isEnabled());
    QVERIFY(m_services->messages.isEmpty());
}

void TestMainWindow::unreadableFileIsReportedAndChangesNothing() {
    // Reaches a window that names no file but holds unsaved text: open a file, reset it, then set
    // text without recording an undo step.
    const QString good = writeFile(QStringLiteral("good.js"), "a\r\n");
    open(good);
    m_form->resetScript();
    m_form->document().setTextUnrecorded(QStringLiteral("typed"));
    const QString missing = path(QStringLiteral("gone.js"));
    m_services->answers << Answer::No; // the typed text is an unsaved change: discard it
    open(missing);
    // Two messages are expected: the unsaved-change question at index 0 and, at index 1, the
    // warning that the file could not be read.
    QCOMPARE(m_services->messages.size(), 2);
    QCOMPARE(m_services->messages[1].icon, Icon::Warning);
    // Messages show the path as the system writes it (backslashes on Windows).
    QVERIFY(m_services->messages[1].text.contains(QDir::toNativeSeparators(missing)));
    QCOMPARE(m_form->document().plainText(), QStringLiteral("typed"));
    // After the reset the window names no file; the typed text is still unsaved.
    QCOMPARE(test::shownCaption(m_form.get()), QStringLiteral("Orvandel Ver.1*"));
    QVERIFY(button("cn1")->isEnabled());
    QVERIFY(!button("cn3")->isEnabled());
}

// The title no longer names the file the window does not hold; the file dialog keeps its name.
void TestMainWindow::resetClearsAndKeepsTheName() {
    const QString path = writeFile(QStringLiteral("char.js"), "x\r\n");
    open(path);
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(path));
    // Reset through the button's signal clears the text and the caption, while the file dialog
    // state keeps the opened path for the next dialog to offer.
    Q_EMIT button("cn2")->Click();
    QVERIFY(m_form->document().plainText().isEmpty());
    QCOMPARE(test::shownCaption(m_form.get()), QStringLiteral("Orvandel Ver.1"));
    QCOMPARE(m_form->fileDialog().fileName, path);
    QVERIFY(button("cn1")->isEnabled());
    QVERIFY(!button("cn2")->isEnabled());
    QVERIFY(!button("cn3")->isEnabled());
    QVERIFY(!combo()->isEnabled());
    QVERIFY(m_services->messages.isEmpty());
}

// Yes to the save question leads to one file dialog, No to none.
void TestMainWindow::saveAsksFirst_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("fileDialogs");
    QTest::newRow("yes") << Answer::Yes << 1;
    QTest::newRow("no") << Answer::No << 0;
}

void TestMainWindow::saveAsksFirst() {
    QFETCH(Answer, answer);
    QFETCH(int, fileDialogs);
    m_services->answers << answer;
    // The cancelled file answer keeps the Yes row from writing anything.
    m_services->fileAnswers << std::nullopt;
    m_form->askThenSaveAs();
    // Only the question is recorded; the cancelled dialog adds no message.
    QCOMPARE(m_services->messages.size(), 1);
    const auto& question = m_services->messages.first();
    QCOMPARE(question.text, QStringLiteral("모든설정을 저장하시겠습니까?"));
    QCOMPARE(question.title, QStringLiteral("Orvandelver.1"));
    QCOMPARE(question.icon, Icon::None);
    QCOMPARE(question.buttons, Buttons::YesNo);
    QCOMPARE(m_services->fileDialogs.size(), fileDialogs);
}

// Saves edited text over a different existing file through the Save button: the dialog offers the
// opened file's bare name in the test folder, and the chosen file is replaced.
void TestMainWindow::saveOffersOpenedNameAndOverwrites() {
    const QString path = writeFile(QStringLiteral("char.js"), "Scripts.Baal = false;\r\n");
    open(path);
    m_form->document().setTextUnrecorded(QStringLiteral("Scripts.Baal = true;\r\n"));
    const QString other = writeFile(QStringLiteral("other"), "old");
    m_services->answers << Answer::Yes;
    m_services->fileAnswers << other;
    Q_EMIT button("cn3")->Click();
    const auto& shown = m_services->fileDialogs.last();
    QCOMPARE(shown.mode, FileDialogMode::Save);
    // The opened file's name, in its folder.
    QCOMPARE(shown.state.fileName, QStringLiteral("char.js"));
    QCOMPARE(shown.state.initialDir, m_dir->path());
    QCOMPARE(shown.state.title, QStringLiteral("파일 열기"));
    QCOMPARE(shown.state.filter, QStringLiteral("파일(js)|*.js;"));
    QVERIFY(shown.state.hideReadOnly);
    QFile saved(other); // no extension added, overwritten without a question
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Scripts.Baal = true;\r\n"));
    // The document is now the file that was written, and the caption says so.
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(other));
    QVERIFY(button("cn3")->isEnabled());
    // The one message is the save question; writing over the other file adds none.
    QCOMPARE(m_services->messages.size(), 1);
}

// Yes to the question but a cancelled dialog: the opened file keeps its old bytes.
void TestMainWindow::cancelledSaveWritesNothing() {
    const QString path = writeFile(QStringLiteral("char.js"), "old\r\n");
    open(path);
    m_form->document().setTextUnrecorded(QStringLiteral("new\r\n"));
    m_services->answers << Answer::Yes;
    m_services->fileAnswers << std::nullopt;
    m_form->askThenSaveAs();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old\r\n"));
}

// A save whose write fails must report the path with a warning icon and leave the old bytes on
// disk.
void TestMainWindow::failedSaveIsReportedAndKeepsOldFile() {
    const QString path = writeFile(QStringLiteral("char.js"), "\xB0\xA1\r\n"); // CP949 가
    open(path);
    // The new text adds an emoji after the Korean character, and the test expects writing this
    // text to fail.
    m_form->document().setTextUnrecorded(QStringLiteral("가 \U0001F600\r\n"));
#if defined(ORVANDEL_NO_SYNTAX_ENGINE)
    const int questions = 1; // save
#else
    const int questions = 2; // save, and save although not a script
#endif
    // One Yes per expected question, so the write is attempted in both builds.
    for (int i = 0; i < questions; ++i)
        m_services->answers << Answer::Yes;
    m_services->fileAnswers << path;
    m_form->askThenSaveAs();
    // questions + 1: the queued questions, then the failure warning as the last message.
    QCOMPARE(m_services->messages.size(), questions + 1);
    QCOMPARE(m_services->messages.last().icon, Icon::Warning);
    QVERIFY(m_services->messages.last().text.contains(QDir::toNativeSeparators(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xB0\xA1\r\n"));
}

// One row per home-page menu item, with its question, its confirmation and the address MainWindow
// exposes for it.
void TestMainWindow::copyAddress_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("address");
    QTest::newRow("cafe") << "네이버카페"
                          << "카페주소를 복사 하시겠습니까?"
                          << "카페주소가 복사 되었습니다." << MainWindow::cafeAddress();
    QTest::newRow("video") << "유튜브"
                           << "유튜브 주소를 복사 하시겠습니까?"
                           << "유튜브 주소가 복사 되었습니다." << MainWindow::videoAddress();
}

// Triggers the item twice: No must leave the clipboard as it was, Yes must copy the address and
// confirm it.
void TestMainWindow::copyAddress() {
    QFETCH(QString, item);
    QFETCH(QString, question);
    QFETCH(QString, done);
    QFETCH(QString, address);
    QAction* action = m_form->findChild<QAction*>(item);
    QVERIFY(action);

    // The fake clipboard is seeded so that any unwanted write would show as a changed value.
    m_services->clipboard = QStringLiteral("before");
    m_services->answers << Answer::No;
    action->trigger();
    QCOMPARE(m_services->clipboard, QStringLiteral("before"));
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages[0].text, question);
    QCOMPARE(m_services->messages[0].title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(m_services->messages[0].icon, Icon::Question);
    QCOMPARE(m_services->messages[0].buttons, Buttons::YesNo);

    m_services->answers << Answer::Yes;
    action->trigger();
    QCOMPARE(m_services->clipboard, address);
    // The fake counts exactly one clear for the copy.
    QCOMPARE(m_services->clipboardClears, 1);
    // Three messages by now: the first question, the second question at index 1 and the
    // confirmation at index 2, whose text adds a CRLF and a line about pasting.
    QCOMPARE(m_services->messages.size(), 3);
    QCOMPARE(m_services->messages[2].text, done + "\r\n주소창에 컨트롤 + V키를 입력하세요.");
    QCOMPARE(m_services->messages[2].title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(m_services->messages[2].icon, Icon::Information);
    // Of the address itself, only its scheme is checked.
    QVERIFY(address.startsWith(QStringLiteral("https://")));
}

void TestMainWindow::aboutBox() {
    // Triggers the help menu's own top-level action, found by its ampersand-free object name.
    m_form->findChild<QAction*>(QStringLiteral("도움말(P)"))->trigger();
    QCOMPARE(m_services->messages.size(), 1);
    const auto& about = m_services->messages[0];
    QCOMPARE(about.title, QStringLiteral("Orvandel Ver.1"));
    QCOMPARE(about.icon, Icon::Information);
    // The text splits on CRLF into four lines; the first three are checked word for word, the last
    // only for being non-empty.
    const QStringList lines = about.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0],
             QStringLiteral("이프로그램과 연동되는 Kestrun버전은 20.6.7.100 버전입니다."));
    QCOMPARE(lines[1], QStringLiteral("Orvandel전용 Kestrun를 사용하셔야 오류가 없습니다."));
    QCOMPARE(lines[2], QStringLiteral("프로그램에 문제가 있을시 카페에오셔서 문의주세요."));
    QVERIFY(!lines[3].isEmpty());
}

// The two add items that only show a notice.
void TestMainWindow::addNotices_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("notice");
    QTest::newRow("cubing") << "큐빙추가하기"
                            << "큐빙추가 기능은 업데이트 예정입니다.";
    QTest::newRow("runewords") << "룬워드추가하기"
                               << "룬워드추가 기능은 업데이트 예정입니다.";
}

// Each item must show exactly one information box with an Ok button.
void TestMainWindow::addNotices() {
    QFETCH(QString, item);
    QFETCH(QString, notice);
    m_form->findChild<QAction*>(item)->trigger();
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages[0].text, notice);
    QCOMPARE(m_services->messages[0].title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(m_services->messages[0].icon, Icon::Information);
    QCOMPARE(m_services->messages[0].buttons, Buttons::Ok);
}

// After a reset a box changes nothing and says that no script is open, not that a line is
// missing.
void TestMainWindow::switchAfterResetSaysNoScriptIsOpen() {
    open(writeFile(QStringLiteral("char.js"), "\tScripts.Baal = false;\r\n"));
    Q_EMIT button("cn2")->Click();
    m_form->findChild<QAction*>(QStringLiteral("사냥터설정"))->trigger();
    QCheckBox* baal = nullptr;
    // The hunting window is its own top-level widget, found by the object name Form2; baal stays
    // null when that window is absent.
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each->objectName() == QLatin1String("Form2"))
            baal = each->findChild<QCheckBox*>(QStringLiteral("Check41"));
    QVERIFY(baal);
    // The click is refused: the box stays unticked, the empty document stays empty, and one
    // message says no script is open.
    baal->click();
    QVERIFY(!baal->isChecked());
    QVERIFY(m_form->document().plainText().isEmpty());
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().text,
             QStringLiteral("열린 스크립트가 없습니다. 먼저 스크립트를 여세요."));
}

// A class without a window of its own says so and opens the table of every setting; the
// barbarian's second skills still go from the character window.
void TestMainWindow::classesWithoutWindowOpenAllSettings_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("바바리안") << QStringLiteral("바바리안");
    QTest::newRow("팔라딘") << QStringLiteral("팔라딘");
    QTest::newRow("드루이드") << QStringLiteral("드루이드");
    QTest::newRow("아마존") << QStringLiteral("아마존");
}
// The window is shown first; chooseClass must then show one message that begins with the entry and
// the notice, and leave a visible AllSettingsDialog. QVERIFY2 prints the actual text on failure.
void TestMainWindow::classesWithoutWindowOpenAllSettings() {
    QFETCH(QString, entry);
    m_form->show();
    m_form->chooseClass(entry);
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY2(m_services->messages.first().text.startsWith(entry + QStringLiteral("은(는) 전용 "
                                                                                 "설정 창이 "
                                                                                 "없습니다.")),
             qPrintable(m_services->messages.first().text));
    QWidget* all = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each->objectName() == QLatin1String("AllSettingsDialog") && each->isVisible())
            all = each;
    QVERIFY(all);
}

// Real mouse clicks at (20, 10) inside each button: the disabled Save button shows nothing, the
// enabled Open button shows one dialog, and Return on the focused Open button shows a second.
void TestMainWindow::buttonsClickThrough() {
    m_form->show();
    // Waits until the window is exposed, so that mouse events reach the buttons.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    CandyButton* open = button("cn1");
    CandyButton* save = button("cn3");
    QVERIFY(open && save);
    QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(m_services->messages.isEmpty());
    QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCOMPARE(m_services->fileDialogs.size(), 1); // the open command ran, once
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Return);
    QCOMPARE(m_services->fileDialogs.size(), 2);
}

// Columns: the script text, the answers queued in order, whether the file dialog returns the
// script's own path, and how many messages are expected. The third row exists only when a syntax
// check is available; its text does not parse, so a second question follows the save question.
void TestMainWindow::enterThatAnsweredAQuestionDoesNotAskAgain_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<int>("questions");
    QTest::newRow("No to the save question")
        << QByteArray("x = 1;\r\n") << QList{Answer::No} << false << 1;
    QTest::newRow("Save in the file dialog")
        << QByteArray("x = 1;\r\n") << QList{Answer::Yes} << true << 1;
    if (isSyntaxCheckAvailable())
        QTest::newRow("No to the syntax warning")
            << QByteArray("x = (;\r\n") << QList{Answer::Yes, Answer::No} << true << 2;
}

// Enter pressed on the focused Save button asks; the Enter that answers the question (or
// accepts the file dialog) closes it on its press, and its release lands on the button again.
void TestMainWindow::enterThatAnsweredAQuestionDoesNotAskAgain() {
    QFETCH(QByteArray, script);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, chooseFile);
    QFETCH(int, questions);
    const QString path = writeFile(QStringLiteral("char.js"), script);
    open(path);
    m_form->show();
    m_form->activateWindow();
    // The keys go to the window handle, so the window must be active and Save must hold focus
    // before the first press; QTRY_VERIFY polls until the focus arrives.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    button("cn3")->setFocus();
    QTRY_VERIFY(button("cn3")->hasFocus());
    m_services->answers << answers;
    if (chooseFile)
        m_services->fileAnswers << path;
    QWindow* window = m_form->windowHandle();
    // One press and release of Return: the press activates Save, whose question is answered from
    // the queue.
    QTest::keyPress(window, Qt::Key_Return);
    QTest::keyRelease(window, Qt::Key_Return);
    QCOMPARE(m_services->messages.size(), questions);
    // Counted after the first Return, so that the extra release can be checked for adding no
    // dialog.
    const qsizetype dialogs = m_services->fileDialogs.size();
    // The release of the key that answered: nothing more is asked.
    QTest::keyRelease(window, Qt::Key_Return);
    QCOMPARE(m_services->messages.size(), questions);
    QCOMPARE(m_services->fileDialogs.size(), dialogs);
    // The fake's unanswered count must be zero.
    QCOMPARE(m_services->unanswered, 0);
}

namespace {

// The push buttons below an accessible object, depth first, as a screen reader walks them.
// NOLINTNEXTLINE(misc-no-recursion): a window's accessible tree is a few levels deep.
void collectButtons(QAccessibleInterface* iface, QList<QAccessibleInterface*>& buttons) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::Button && qobject_cast<CandyButton*>(child->object()))
            buttons << child;
        collectButtons(child, buttons);
    }
}

} // namespace

// Uses the interfaces a screen reader uses: the three CandyButtons must appear in tree order,
// named by their captions, with reset and save reported disabled, and the press action must run
// only the enabled button's command.
void TestMainWindow::screenReaderFindsAndPressesTheButtons() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QList<QAccessibleInterface*> buttons;
    collectButtons(QAccessible::queryAccessibleInterface(m_form.get()), buttons);
    QStringList names;
    for (QAccessibleInterface* iface : buttons)
        names << iface->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{"Script File Open", "Script File Reset", "Save"}));
    // The indices follow the names compared above: 1 is reset, 2 is save.
    QVERIFY(buttons[1]->state().disabled && buttons[2]->state().disabled);

    const QString press = QAccessibleActionInterface::pressAction();
    buttons[2]->actionInterface()->doAction(press); // disabled: nothing happens
    QVERIFY(m_services->messages.isEmpty());
    buttons[0]->actionInterface()->doAction(press);
    QCOMPARE(m_services->fileDialogs.size(), 1); // the open command ran
}

// QTEST_MAIN supplies a main that creates the application and runs the cases; the moc include is
// needed because this .cpp file declares a Q_OBJECT class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
