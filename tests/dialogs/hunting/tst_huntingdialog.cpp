/*
 * Checks the hunting settings window through MainWindowFixture. Each test sets or loads a script
 * in the main form's document, opens the window from the 사냥터설정 menu item, and checks its 41
 * checkboxes against the lines the bot reads. kExpected is the single table of boxes: for each one
 * it gives the act frame, caption, the two statements it switches between and whether the stock
 * character script ticks it; several _data slots and boxesStandInTheirActFrames read from it. init
 * builds the main window and fake services, and cleanup tears them down and requires that no
 * message is left. Any test that causes a notice must therefore drain it with takeNotices.
 */
#include "app/language.h"
#include "app/mainwindow.h"
#include "dialogs/hunting/huntingdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

using namespace orv;
using orv::test::FakeServices;

namespace {

// One row of kExpected. box is the object name and frame the title of the group box that must
// directly hold it. falseLine and trueLine are the whole statements the box writes when unticked
// and when ticked.
struct ExpectedRun {
    const char* box;
    const char* frame;
    const char* caption;
    const char* falseLine;
    const char* trueLine;
    bool tickedInStockScript;
};

// Every switch of the window as the bot reads it, spelled out in full.
const ExpectedRun kExpected[] = {
    {"Check1", "액트1", "불타는 시체", "Scripts.Corpsefire = false;", "Scripts.Corpsefire = true;",
     false},
    {"Check2", "액트1", "머설리엄", "Scripts.Mausoleum = false;", "Scripts.Mausoleum = true;",
     false},
    {"Check3", "액트1", "그리스월드", "Scripts.Rakanishu = false;", "Scripts.Rakanishu = true;",
     true},
    {"Check4", "액트1", "지하통로", "Scripts.UndergroundPassage = false;",
     "Scripts.UndergroundPassage = true;", false},
    {"Check5", "액트1", "콜드크로우", "Scripts.Coldcrow = false;", "Scripts.Coldcrow = true;",
     false},
    {"Check6", "액트1", "트리스트럼", "Scripts.Tristram = false;", "Scripts.Tristram = true;",
     false},
    {"Check7", "액트1", "피트", "Scripts.Pit = false;", "Scripts.Pit = true;", false},
    {"Check8", "액트1", "트리헤드", "Scripts.Treehead = false;", "Scripts.Treehead = true;", false},
    {"Check9", "액트1", "스미스", "Scripts.Smith = false;", "Scripts.Smith = true;", false},
    {"Check10", "액트1", "본애쉬", "Scripts.BoneAsh = false;", "Scripts.BoneAsh = true;", false},
    {"Check11", "액트1", "카운테스", "Scripts.Countess = false;", "Scripts.Countess = true;", true},
    {"Check12", "액트1", "안다리엘", "Scripts.Andariel = false;", "Scripts.Andariel = true;", true},
    {"Check13", "액트1", "카우", "Scripts.Cows = false;", "Scripts.Cows = true;", false},
    {"Check14", "액트2", "라다먼트", "Scripts.Radament = false;", "Scripts.Radament = true;",
     false},
    {"Check15", "액트2", "콜드웜", "Scripts.Coldworm = false;", "Scripts.Coldworm = true;", false},
    {"Check16", "액트2", "고대하수도", "Scripts.AncientTunnels = false;",
     "Scripts.AncientTunnels = true;", true},
    {"Check17", "액트2", "소환술사", "Scripts.Summoner = false;", "Scripts.Summoner = true;", true},
    {"Check18", "액트2", "탈라샤무덤", "Scripts.Tombs = false;", "Scripts.Tombs = true;", false},
    {"Check19", "액트2", "듀리엘", "Scripts.Duriel = false;", "Scripts.Duriel = true;", false},
    {"Check20", "액트2", "소환술사 전체사냥", "Config.ClearAnyArea.AreaList = [];",
     "Config.ClearAnyArea.AreaList = [74];", true},
    {"Check21", "액트3", "스톰트리", "Scripts.Stormtree = false;", "Scripts.Stormtree = true;",
     false},
    {"Check22", "액트3", "쿠라스트", "Scripts.KurastTemples = false;",
     "Scripts.KurastTemples = true;", true},
    {"Check23", "액트3", "아이스호크", "Scripts.Icehawk = false;", "Scripts.Icehawk = true;",
     false},
    {"Check24", "액트3", "엔두구", "Scripts.Endugu = false;", "Scripts.Endugu = true;", false},
    {"Check25", "액트3", "트라빈컬", "Scripts.Travincal = false;", "Scripts.Travincal = true;",
     true},
    {"Check26", "액트3", "메피스토", "Scripts.Mephisto = false;", "Scripts.Mephisto = true;", true},
    {"Check27", "액트4", "외각대초원", "Scripts.OuterSteppes = false;",
     "Scripts.OuterSteppes = true;", false},
    {"Check28", "액트4", "이주얼", "Scripts.Izual = false;", "Scripts.Izual = true;", false},
    {"Check29", "액트4", "헤파스토", "Scripts.Hephasto = false;", "Scripts.Hephasto = true;",
     false},
    {"Check30", "액트4", "디아블로", "Scripts.Diablo = false;", "Scripts.Diablo = true;", true},
    {"Check31", "액트5", "핀들스킨", "Scripts.Pindleskin = false;", "Scripts.Pindleskin = true;",
     true},
    {"Check32", "액트5", "니라트하크", "Scripts.Nihlathak = false;", "Scripts.Nihlathak = true;",
     false},
    {"Check33", "액트5", "엘드리치", "Scripts.Eldritch = false;", "Scripts.Eldritch = true;",
     false},
    {"Check34", "액트5", "아이백", "Scripts.Eyeback = false;", "Scripts.Eyeback = true;", false},
    {"Check35", "액트5", "샤프투쓰", "Scripts.SharpTooth = false;", "Scripts.SharpTooth = true;",
     false},
    {"Check36", "액트5", "어배던", "Scripts.Abaddon = false;", "Scripts.Abaddon = true;", false},
    {"Check37", "액트5", "프로즌스타인", "Scripts.Frozenstein = false;",
     "Scripts.Frozenstein = true;", false},
    {"Check38", "액트5", "본소우", "Scripts.Bonesaw = false;", "Scripts.Bonesaw = true;", false},
    {"Check39", "액트5", "스냅치프", "Scripts.Snapchip = false;", "Scripts.Snapchip = true;",
     false},
    {"Check40", "액트5", "월드쓰론", "Scripts.Worldstone = false;", "Scripts.Worldstone = true;",
     false},
    {"Check41", "액트5", "바알", "Scripts.Baal = false;", "Scripts.Baal = true;", true},
};

// A completed left click on the box's indicator, as a user makes it.
void clickBox(QCheckBox* box, Qt::MouseButton button = Qt::LeftButton) {
    // x = 8 aims inside the indicator at the left edge, at half the box height. The button
    // parameter lets right and middle clicks go through the same point.
    QTest::mouseClick(box, button, {}, QPoint(8, box->height() / 2));
}

} // namespace

// The fixture supplies m_form, m_services, setScript, loadFixture and chooseMenuItem, which the
// tests use together with the window pointer kept in m_form2.
class TestHuntingDialog : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuOpensOneWindow();
    void stockScriptTicksItsRuns_data();
    void stockScriptTicksItsRuns();
    void eachBoxWritesItsOwnLines_data();
    void eachBoxWritesItsOwnLines();
    void boxesStandInTheirActFrames();
    void areaListFoundByItsKeyWhateverItsSpacing();
    void onlyTheLiveValueIsRewritten();
    void commentedLineTicksOnlyWhereTheKeyIsNotSet();
    void runFoundByItsKey_data();
    void runFoundByItsKey();
    void keyboardToggleRewrites();
    void pressesThatChangeNothingWriteNothing();
    void tickWithoutItsLineIsRefused_data();
    void tickWithoutItsLineIsRefused();
    void tickIsOneStepThatUndoAndRedoFollow();
    void stepNamesTheRunTheBotRuns_data();
    void stepNamesTheRunTheBotRuns();
    void reopeningTicksButNeverUnticks();
    void withoutScriptNothingIsTickedOrWritten();
    void closingDiscardsTheWindow();

private:
    // Stores the window in m_form2 so that box() and the tests can look up its children.
    HuntingDialog* openFromMenu();
    QCheckBox* box(const char* name);
    // The texts of the notices shown so far, each checked to be a notice of the settings
    // windows; they are taken, so that cleanup finds none left.
    QStringList takeNotices();

    // Being a QPointer, this turns null once the window is deleted, which the close tests wait for
    // with isNull.
    QPointer<HuntingDialog> m_form2;
};

void TestHuntingDialog::init() {
    setUpWindow();
}

void TestHuntingDialog::cleanup() {
    tearDownWindow();
    // The hunting window asks nothing, and tells only of a tick it refused, which the test
    // that made it has taken.
    QVERIFY(m_services->messages.isEmpty());
}

HuntingDialog* TestHuntingDialog::openFromMenu() {
    m_form2 = chooseMenuItem<HuntingDialog>(u8("사냥터설정"));
    return m_form2;
}

QCheckBox* TestHuntingDialog::box(const char* name) {
    // Gives nullptr when no window is open, so callers that dereference it must open the window
    // first.
    return m_form2 ? m_form2->findChild<QCheckBox*>(u8(name)) : nullptr;
}

QStringList TestHuntingDialog::takeNotices() {
    QStringList texts;
    for (const FakeServices::Message& message : std::as_const(m_services->messages)) {
        // A message with a different title, icon or button set is kept with a "<not a notice> "
        // prefix, so a QCOMPARE against the expected texts fails and shows what was shown.
        if (message.title != u8("OrvandelVer.1") ||
            message.icon != PlatformServices::Icon::Information ||
            message.buttons != PlatformServices::Buttons::Ok)
            texts.append(QStringLiteral("<not a notice> ") + message.text);
        else
            texts.append(message.text);
    }
    // Clearing the messages lets cleanup's empty check pass after a test that expected a notice.
    m_services->messages.clear();
    return texts;
}

void TestHuntingDialog::menuOpensOneWindow() {
    HuntingDialog* first = openFromMenu();
    QVERIFY(first);
    QCOMPARE(first->objectName(), u8("Form2"));
    QCOMPARE(first->windowTitle(), u8("사냥터 설정"));
    QVERIFY(first->isVisible());
    QVERIFY(!first->parentWidget()); // modeless, without owner
    // The main form stays enabled while this window is open.
    QVERIFY(m_form->isEnabled());
    QCOMPARE(first->findChildren<QCheckBox*>().size(), 41);
    // A second menu choice returns the window already open instead of making a new one.
    QCOMPARE(openFromMenu(), first);
}

void TestHuntingDialog::stockScriptTicksItsRuns_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ticked");
    for (const ExpectedRun& run : kExpected)
        QTest::newRow(run.box) << u8(run.box) << run.tickedInStockScript;
}

void TestHuntingDialog::stockScriptTicksItsRuns() {
    QFETCH(QString, box);
    QFETCH(bool, ticked);
    QVERIFY(loadFixture(QStringLiteral("character-stock.js")));
    // The text is taken before opening so that opening can be shown to leave the document as it
    // was.
    const QString before = m_form->document().plainText();
    QVERIFY(openFromMenu());
    auto* check = m_form2->findChild<QCheckBox*>(box);
    QVERIFY(check);
    QCOMPARE(check->isChecked(), ticked);
    QCOMPARE(m_form->document().plainText(), before); // ticking writes nothing
}

void TestHuntingDialog::eachBoxWritesItsOwnLines_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("falseLine");
    QTest::addColumn<QString>("trueLine");
    for (const ExpectedRun& run : kExpected)
        QTest::newRow(run.box) << u8(run.box) << u8(run.caption) << u8(run.falseLine)
                               << u8(run.trueLine);
}

// The script is the box's false statement, tab-indented and ending in CRLF, followed by an
// unrelated line. One click must produce exactly the true form, and a second click must restore
// the original text letter for letter.
void TestHuntingDialog::eachBoxWritesItsOwnLines() {
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, falseLine);
    QFETCH(QString, trueLine);
    // For Check1, off is "\tScripts.Corpsefire = false;\r\n\tScripts.X = 1;" and on differs only
    // in true.
    const QString off = QStringLiteral("\t") + falseLine + QStringLiteral("\r\n\tScripts.X = 1;");
    const QString on = QStringLiteral("\t") + trueLine + QStringLiteral("\r\n\tScripts.X = 1;");
    setScript(off);
    QVERIFY(openFromMenu());
    auto* check = m_form2->findChild<QCheckBox*>(box);
    QVERIFY(check);
    QCOMPARE(check->text(), caption);
    QVERIFY(!check->isChecked());

    clickBox(check);
    QVERIFY(check->isChecked());
    QCOMPARE(m_form->document().plainText(), on);
    clickBox(check);
    QVERIFY(!check->isChecked());
    QCOMPARE(m_form->document().plainText(), off);
}

void TestHuntingDialog::boxesStandInTheirActFrames() {
    QVERIFY(openFromMenu());
    for (const ExpectedRun& run : kExpected) {
        QCheckBox* check = box(run.box);
        QVERIFY2(check, run.box);
        // The direct parent must be a QGroupBox titled with the act; a box nested inside some
        // other widget would fail here.
        auto* frame = qobject_cast<QGroupBox*>(check->parentWidget());
        QVERIFY2(frame, run.box);
        QCOMPARE(frame->title(), u8(run.frame));
    }
    // Act 2 reads down to the Summoner, then its whole-area sub-option, indented, then on.
    m_form2->adjustSize();
    m_form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form2));
    const char* order[] = {"Check14", "Check15", "Check16", "Check17",
                           "Check20", "Check18", "Check19"};
    // Each adjacent pair must go strictly downward. Check20 has to fall between Check17 and
    // Check18 even though it is numbered after Check19.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QVERIFY2(box(order[i - 1])->y() < box(order[i])->y(), order[i]);
    // A larger x than Check17 is what marks Check20 as indented under it.
    QVERIFY(box("Check20")->x() > box("Check17")->x());
}

void TestHuntingDialog::areaListFoundByItsKeyWhateverItsSpacing() {
    // Set twice, the second time spaced by hand: the bot ends up with the second, [74].
    const QString first = u8("\tConfig.ClearAnyArea.AreaList = [74, 83];\r\n");
    // The second line has two spaces before = and a trailing comment. After the untick it must
    // keep both, only [74] becomes [], and the first line is left as it was.
    setScript(first + u8("\tConfig.ClearAnyArea.AreaList  = [74]; // summoner\r\n"));
    QVERIFY(openFromMenu());
    QVERIFY(box("Check20")->isChecked());
    clickBox(box("Check20"));
    QCOMPARE(m_form->document().plainText(),
             first + u8("\tConfig.ClearAnyArea.AreaList  = []; // summoner\r\n"));
    QVERIFY(takeNotices().isEmpty());
}

void TestHuntingDialog::onlyTheLiveValueIsRewritten() {
    // A commented-out line and a line in a comment are not what the bot reads.
    setScript(
        u8("\t//Scripts.Baal = false;\r\n\tScripts.Baal = true; // Scripts.Baal = true;\r\n"));
    QVERIFY(openFromMenu());
    QVERIFY(box("Check41")->isChecked());
    clickBox(box("Check41"));
    QCOMPARE(
        m_form->document().plainText(),
        u8("\t//Scripts.Baal = false;\r\n\tScripts.Baal = false; // Scripts.Baal = true;\r\n"));
    clickBox(box("Check41"));
    QCOMPARE(m_form->document().plainText(),
             u8("\t//Scripts.Baal = false;\r\n\tScripts.Baal = true; // Scripts.Baal = true;\r\n"));
}

void TestHuntingDialog::commentedLineTicksOnlyWhereTheKeyIsNotSet() {
    // A live false line comes before the commented true one, so the box opens unticked.
    setScript(u8("\tScripts.Diablo = false;\r\n\t//Scripts.Diablo = true;\r\n"));
    QVERIFY(openFromMenu());
    QVERIFY(!box("Check30")->isChecked());
    m_form2->close();
    // Waiting for deletion makes the next open build a new window from the second script.
    QTRY_VERIFY(m_form2.isNull());
    // With no live line left, the commented true line decides, and the box opens ticked.
    setScript(u8("\t//Scripts.Diablo = true;\r\n"));
    QVERIFY(openFromMenu());
    QVERIFY(box("Check30")->isChecked());
}

// Players' own spacing: the box shows the value the bot ends up with, and a tick rewrites only
// that value's characters.
void TestHuntingDialog::runFoundByItsKey_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("afterClick");
    QTest::newRow("padded into a column")
        << u8("Scripts.Baal        = true;\r\n") << true << u8("Scripts.Baal        = false;\r\n");
    QTest::newRow("two spaces") << u8("Scripts.Baal  = false;\r\n") << false
                                << u8("Scripts.Baal  = true;\r\n");
    QTest::newRow("no spaces") << u8("Scripts.Baal=false;") << false << u8("Scripts.Baal=true;");
    QTest::newRow("tab, space before ;, comment")
        << u8("\t\tScripts.Baal\t= true ; // 바알\n") << true
        << u8("\t\tScripts.Baal\t= false ; // 바알\n");
    QTest::newRow("no ; at the line end")
        << u8("   Scripts.Baal = true\r\n   Scripts.Pit = true;\r\n") << true
        << u8("   Scripts.Baal = false\r\n   Scripts.Pit = true;\r\n");
    QTest::newRow("set twice: the later one") << u8("Scripts.Baal = true;\r\nfunction LoadConfig() "
                                                    "{\r\n      Scripts.Baal = false;\r\n}\r\n")
                                              << false
                                              << u8("Scripts.Baal = true;\r\nfunction LoadConfig() "
                                                    "{\r\n      Scripts.Baal = true;\r\n}\r\n");
}

void TestHuntingDialog::runFoundByItsKey() {
    QFETCH(QString, script);
    QFETCH(bool, ticked);
    QFETCH(QString, afterClick);
    setScript(script);
    QVERIFY(openFromMenu());
    QCOMPARE(box("Check41")->isChecked(), ticked);
    clickBox(box("Check41"));
    QCOMPARE(box("Check41")->isChecked(), !ticked);
    QCOMPARE(m_form->document().plainText(), afterClick);
    // None of these spacings is treated as a missing line, so no notice is shown.
    QVERIFY(takeNotices().isEmpty());
}

void TestHuntingDialog::keyboardToggleRewrites() {
    setScript(u8("\tScripts.Mephisto = false;\r\n"));
    QVERIFY(openFromMenu());
    QCheckBox* check = box("Check26");
    check->setFocus();
    // The space bar on the focused box has to write exactly what a click writes.
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(check->isChecked());
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Mephisto = true;\r\n"));
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Mephisto = false;\r\n"));
}

void TestHuntingDialog::pressesThatChangeNothingWriteNothing() {
    // Box and document stay in step: what does not change the box does not write.
    const QString script = u8("\tScripts.Cows = false;\r\n");
    setScript(script);
    QVERIFY(openFromMenu());
    QCheckBox* check = box("Check13");
    // Right and middle clicks do not toggle the box, so nothing is written.
    clickBox(check, Qt::RightButton);
    clickBox(check, Qt::MiddleButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(m_form->document().plainText(), script);

    // Pressed on the box, released away from it.
    QTest::mousePress(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    // The release lands outside the box, so the press is not completed and the box stays unticked.
    QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(-50, -50));
    QVERIFY(!check->isChecked());
    QCOMPARE(m_form->document().plainText(), script);

    // Setting the box from code is no user change either.
    check->setChecked(true);
    QCOMPARE(m_form->document().plainText(), script);
}

// The script has Baal and Pit lines but no Smith line. Both rows try to tick Smith, once with the
// mouse and once with the keyboard.
void TestHuntingDialog::tickWithoutItsLineIsRefused_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("byKeyboard");
    const QString noSmith = u8("\tScripts.Baal = true;\r\n\tScripts.Pit = false;\r\n");
    QTest::newRow("Smith, clicked") << noSmith << "Check9" << u8("스미스") << false;
    QTest::newRow("Smith, space bar") << noSmith << "Check9" << u8("스미스") << true;
}

// A run whose lines the script lacks cannot be switched on: the tick is refused with a notice
// naming the run, the box stays unticked, and nothing is written or recorded; the window shows
// the same when it opens again.
void TestHuntingDialog::tickWithoutItsLineIsRefused() {
    QFETCH(QString, script);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(bool, byKeyboard);
    setScript(script);
    QVERIFY(openFromMenu());
    QCheckBox* check = m_form2->findChild<QCheckBox*>(box);
    QVERIFY(check);
    QVERIFY(!check->isChecked());
    if (byKeyboard) {
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
    } else {
        clickBox(check);
    }
    QVERIFY(!check->isChecked());
    QCOMPARE(m_form->document().plainText(), script);
    // An empty history and no recorded steps show that the refused tick left nothing to undo.
    QCOMPARE(m_form->document().history()->count(), 0);
    QVERIFY(m_form->document().recordedSteps().isEmpty());
    // The notice names the run by its caption, here 스미스.
    QCOMPARE(takeNotices(),
             QStringList{u8("스크립트에 '%1' 설정 줄이 없어 바꿀 수 없습니다.").arg(caption)});

    // The window is kept in its own QPointer because openFromMenu overwrites m_form2.
    QPointer<HuntingDialog> first = m_form2;
    first->close();
    QTRY_VERIFY(first.isNull());
    QVERIFY(openFromMenu());
    QVERIFY(!m_form2->findChild<QCheckBox*>(box)->isChecked());
}

// A run whose line is there is switched as one step; undo and redo take the box along.
void TestHuntingDialog::tickIsOneStepThatUndoAndRedoFollow() {
    setScript(u8("\tScripts.Smith = false;\r\n"));
    QVERIFY(openFromMenu());
    QCheckBox* smith = box("Check9");
    clickBox(smith);
    QVERIFY(smith->isChecked());
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Smith = true;\r\n"));
    // One click gives one undo entry and one recorded step, with the run's caption followed by 사냥
    // as its label.
    QCOMPARE(m_form->document().history()->count(), 1);
    QCOMPARE(m_form->document().recordedSteps().size(), 1);
    QCOMPARE(m_form->document().recordedSteps().first().label, u8("스미스 사냥"));

    m_form->document().history()->undo();
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Smith = false;\r\n"));
    // Undoing through the document's history also unticks the box, without any click on the
    // window.
    QVERIFY(!smith->isChecked());
    m_form->document().history()->redo();
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Smith = true;\r\n"));
    QVERIFY(smith->isChecked());
}

// Check3 is captioned 그리스월드 but switches Scripts.Rakanishu, and its step is expected to name
// Rakanishu. Both boxes are ticked by the stock script, so the click reads on → off.
void TestHuntingDialog::stepNamesTheRunTheBotRuns_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("korean");
    QTest::addColumn<QString>("english");
    // Captioned after the boss players know, switching Scripts.Rakanishu.
    QTest::newRow("Check3") << "Check3" << u8("라카니쉬 사냥: 켜짐 → 꺼짐")
                            << "Rakanishu run: on → off";
    QTest::newRow("Check41") << "Check41" << u8("바알 사냥: 켜짐 → 꺼짐") << "Baal run: on → off";
}

// The changes view and the edit menu name a run's step after the run the bot runs, in either
// language, whatever name the box is captioned with.
void TestHuntingDialog::stepNamesTheRunTheBotRuns() {
    QFETCH(QString, box);
    QFETCH(QString, korean);
    QFETCH(QString, english);
    QVERIFY(loadFixture(QStringLiteral("character-stock.js")));
    QVERIFY(openFromMenu());
    QCheckBox* check = m_form2->findChild<QCheckBox*>(box);
    QVERIFY(check && check->isChecked());
    clickBox(check);
    QCOMPARE(m_form->document().recordedSteps().size(), 1);
    const EditStep step = m_form->document().recordedSteps().first();
    // description() is read from the same step before and after the language switch, so the two
    // comparisons show it follows the current language.
    QCOMPARE(step.description(), korean);
    struct BackToKorean {
        // The destructor restores Korean even when a QCOMPARE below fails and returns early, so
        // later tests still run in Korean.
        ~BackToKorean() { useLanguage(*qApp, Language::Korean); }
    } backToKorean;
    QVERIFY(useLanguage(*qApp, Language::English));
    QCOMPARE(step.description(), english);
}

void TestHuntingDialog::reopeningTicksButNeverUnticks() {
    setScript(u8("\tScripts.Baal = true;\r\n\tScripts.Pit = false;\r\n"));
    HuntingDialog* form = openFromMenu();
    QVERIFY(form);
    QVERIFY(box("Check41")->isChecked());
    QVERIFY(!box("Check7")->isChecked());

    // Another window rewrites both lines meanwhile.
    setScript(u8("\tScripts.Baal = false;\r\n\tScripts.Pit = true;\r\n"));
    // The same window comes back. Pit, now true, ticks Check7, but Check41 stays ticked even
    // though Baal is now false.
    QCOMPARE(openFromMenu(), form);
    QVERIFY(box("Check41")->isChecked());
    QVERIFY(box("Check7")->isChecked());
}

void TestHuntingDialog::withoutScriptNothingIsTickedOrWritten() {
    // No script was set, so the document is empty and every box opens unticked.
    QVERIFY(openFromMenu());
    for (QCheckBox* check : m_form2->findChildren<QCheckBox*>())
        QVERIFY2(!check->isChecked(), qPrintable(check->objectName()));
    clickBox(box("Check1"));
    clickBox(box("Check20"));
    // Nothing to switch: each box stays as the script has it, and the user is told.
    QVERIFY(!box("Check1")->isChecked());
    QVERIFY(!box("Check20")->isChecked());
    QVERIFY(m_form->document().plainText().isEmpty());
    // No script is open: that is what the user is told, not that one line is missing.
    QCOMPARE(takeNotices(), QStringList({u8("열린 스크립트가 없습니다. 먼저 스크립트를 여세요."),
                                         u8("열린 스크립트가 없습니다. 먼저 스크립트를 여세요.")}));
}

void TestHuntingDialog::closingDiscardsTheWindow() {
    setScript(u8("\tScripts.Baal = false;\r\n"));
    QPointer<HuntingDialog> first = openFromMenu();
    clickBox(box("Check41"));
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    // Closing keeps what the tick wrote; the window's end does not undo its edit.
    QCOMPARE(m_form->document().plainText(), u8("\tScripts.Baal = true;\r\n"));

    // The script is reset to false before reopening, so a ticked Check41 would mean an old window
    // had come back.
    setScript(u8("\tScripts.Baal = false;\r\n"));
    HuntingDialog* second = openFromMenu();
    QVERIFY(second);
    QVERIFY(!box("Check41")->isChecked()); // a fresh window
}

QTEST_MAIN(TestHuntingDialog)
#include "tst_huntingdialog.moc"
