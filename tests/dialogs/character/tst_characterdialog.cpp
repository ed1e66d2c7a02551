/*
 * Tests the character settings window that the main window's menu opens. The tests check which
 * controls it builds and where, how it fills them from the loaded script's assignment lines, and
 * how its check boxes rewrite their lines at once. They also check how typed values are limited
 * and filtered, and what closing with Yes or No writes back. Each test gets a fresh main window
 * from init, sets or loads a script, and opens the window into m_form3 through openFromMenu. It
 * drives the controls and finishes through closeWith, which queues the answer in the fake services
 * and checks the question and any notice that follows. The tables kFields, kSwitches and kLimits
 * feed both the data rows and the expected script text.
 */
#include "app/mainwindow.h"
#include "dialogs/character/characterdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace orv;
using orv::test::FakeServices;
using Answer = PlatformServices::Answer;

namespace {

// The exact text the closing question must carry; closeWith compares the first message shown
// during closing against it.
const char* const kQuestion = "캐릭터 설정을 저장 하시겠습니까?";
// File name given to loadFixture; the shownFromStock and tickedByStock columns below describe what
// filling from this script must produce.
const char* const kStockScript = "character-stock.js";

// Every value field as the stock script fills it, with the key it is written back under, a
// new value to write and what a notice calls it; in the order the window writes them back.
struct ExpectedField {
    // Object name of the line edit or combo box that shows the value.
    const char* box;
    // Text of the statement up to the value, spacing included, so key + value + terminator
    // rebuilds the whole statement the tests search for and replace.
    const char* key;
    // ";" for assignments, ");" for the push call of Text19, so the closing parenthesis is not
    // taken as part of the value.
    const char* terminator;
    // What the box shows after filling from the stock script; the closing tests also use it to
    // find the line in the stock text.
    const char* shownFromStock;
    // A value unlike shownFromStock, so its write-back shows up as a changed line.
    const char* newValue;
    // The name a closing notice quotes for this field, e.g. in "'%1' ... " when the box was left
    // empty.
    const char* title;
};

// The order of this table is the order yesWritesAllFieldsInTheirOrder expects the rewrites in:
// Text11 to Text14 come after the gold fields and Text18 after the belt combos, so it does not
// follow the box numbers.
const ExpectedField kFields[] = {
    {"Text1", "Config.HealHP = ", ";", "50", "45", "포탈 치킨 설정 HP"},
    {"Text2", "Config.HealMP = ", ";", "0", "20", "포탈 치킨 설정 MP"},
    {"Text3", "Config.LifeChicken = ", ";", "30", "35", "캐릭터 치킨 설정 HP"},
    {"Text4", "Config.ManaChicken = ", ";", "0", "5", "캐릭터 치킨 설정 MP"},
    {"Text5", "Config.UseHP = ", ";", "75", "80", "포션 설정 HP"},
    {"Text6", "Config.UseMP = ", ";", "30", "25", "포션 설정 MP"},
    {"Text7", "Config.UseRejuvHP = ", ";", "40", "45", "포션 설정 RV"},
    {"Text8", "Config.UseMercHP = ", ";", "75", "70", "용병 포션 설정 HP"},
    {"Text10", "Config.UseMercRejuv = ", ";", "10", "15", "용병 포션 설정 RV"},
    {"Text15", "Config.StashGold = ", ";", "100000", "2500000", "골드 소지량"},
    {"Text16", "Config.GambleGoldStart = ", ";", "1000000", "3000000", "도박 시작금액"},
    {"Text17", "Config.GambleGoldStop = ", ";", "500000", "900000", "도박 종료금액"},
    {"Text11", "Config.Inventory[0] = ", ";", "[1,1,1,1,1,1,1,1,1,1]", "[0,1,1,1,1,1,1,1,1,1]",
     "인벤토리 첫째줄"},
    {"Text12", "Config.Inventory[1] = ", ";", "[1,1,1,1,1,1,1,1,1,1]", "[0,0,1,1,1,1,1,1,1,1]",
     "인벤토리 둘째줄"},
    {"Text13", "Config.Inventory[2] = ", ";", "[1,1,1,1,1,1,1,1,0,0]", "[0,0,0,1,1,1,1,1,0,0]",
     "인벤토리 셋째줄"},
    {"Text14", "Config.Inventory[3] = ", ";", "[1,1,1,1,1,1,1,1,0,0]", "[0,0,0,0,1,1,1,1,0,0]",
     "인벤토리 넷째줄"},
    {"Text19", "Config.PickitFiles.push(", ");", "\"default.nip\"", "\"uniques.nip\"",
     "사용할 아이템 이니 NIP파일 제목"},
    {"Combo1", "Config.BeltColumn[0] = ", ";", "\"hp\"", "\"mp\"", "벨트 첫째칸"},
    {"Combo2", "Config.BeltColumn[1] = ", ";", "\"mp\"", "\"hp\"", "벨트 둘째칸"},
    {"Combo3", "Config.BeltColumn[2] = ", ";", "\"rv\"", "\"hp\"", "벨트 셋째칸"},
    {"Combo4", "Config.BeltColumn[3] = ", ";", "\"rv\"", "\"mp\"", "벨트 넷째칸"},
    {"Text18", "Config.SoJWaitTime = ", ";", "5", "12", "마을에서 대기할시간"},
    {"Text37", "Config.AttackSkill[0] = ", ";", "-1", "121", "사전공격스킬"},
    {"Text38", "Config.AttackSkill[1] = ", ";", "112", "101", "보스에대한 기본기술"},
    {"Text39", "Config.AttackSkill[2] = ", ";", "113", "122", "보스에대한 기본오라"},
    {"Text40", "Config.AttackSkill[3] = ", ";", "112", "97", "다른사람에게 기본기술"},
    {"Text41", "Config.AttackSkill[4] = ", ";", "113", "123", "다른사람에게 기본오라"},
    {"Text42", "Config.AttackSkill[5] = ", ";", "101", "-1", "면역인경우 2차스킬"},
    {"Text43", "Config.AttackSkill[6] = ", ";", "120", "0", "2차 오라"},
};

// A check box whose state maps to one whole script line: falseLine when unticked, trueLine when
// ticked. For the gamble items the unticked line is the same push commented out with "//". For
// Check12 the ticked line sets 0 and the unticked one 0xF, so "true" only means the ticked state.
struct ExpectedSwitch {
    const char* box;
    const char* caption;
    // Title of the group box that directly holds the check box.
    const char* frame;
    const char* falseLine;
    const char* trueLine;
    // Whether the box is ticked after filling from the stock script.
    bool tickedByStock;
};

const ExpectedSwitch kSwitches[] = {
    {"Check1", "도박", "도박설정", "Config.Gamble = false;", "Config.Gamble = true;", true},
    {"Check2", "링", "도박설정", "//Config.GambleItems.push(\"Ring\");",
     "Config.GambleItems.push(\"Ring\");", true},
    {"Check3", "아뮬렛", "도박설정", "//Config.GambleItems.push(\"Amulet\");",
     "Config.GambleItems.push(\"Amulet\");", true},
    {"Check4", "써클렛", "도박설정", "//Config.GambleItems.push(\"Circlet\");",
     "Config.GambleItems.push(\"Circlet\");", false},
    {"Check5", "코로넷", "도박설정", "//Config.GambleItems.push(\"Coronet\");",
     "Config.GambleItems.push(\"Coronet\");", false},
    {"Check6", "조던 팔리면 마을대기", "우버설정", "Config.StopOnDClone = false;",
     "Config.StopOnDClone = true;", true},
    {"Check7", "우버잡기", "우버설정", "Config.KillDclone = false;", "Config.KillDclone = true;",
     false},
    {"Check8", "상자열기", "기타설정", "Config.OpenChests = false;", "Config.OpenChests = true;",
     false},
    {"Check9", "샵봇", "기타설정", "Config.MiniShopBot = false;", "Config.MiniShopBot = true;",
     true},
    {"Check10", "경험치로그기록", "기타설정", "Config.LogExperience = false;",
     "Config.LogExperience = true;", false},
    {"Check11", "패킷쇼핑", "기타설정", "Config.PacketShopping = false;",
     "Config.PacketShopping = true;", false},
    {"Check12", "몬스터 클리어 타입", "기타설정", "Config.ClearType = 0xF;",
     "Config.ClearType = 0;", false},
    {"Check13", "맵핵", "기타설정", "Config.AutoMap = false;", "Config.AutoMap = true;", true},
};

// A box whose typed input is limited by length.
struct Limit {
    const char* box;
    // Number of characters the box accepts while typing; one more clears the box and shows notice.
    int longest;
    const char* notice;
};

// The limited boxes in the order the window fills them.
const Limit kLimits[] = {
    {"Text1", 2, "99가 최대치입니다."},
    {"Text2", 2, "99가 최대치입니다."},
    {"Text3", 2, "99가 최대치입니다."},
    {"Text4", 2, "99가 최대치입니다."},
    {"Text5", 2, "99가 최대치입니다."},
    {"Text6", 2, "99가 최대치입니다."},
    {"Text7", 2, "99가 최대치입니다."},
    {"Text8", 2, "99가 최대치입니다."},
    {"Text10", 2, "99가 최대치입니다."},
    {"Text18", 2, "최대 99분까지 가능합니다."},
    {"Text15", 7, "최대골드소지량은 백만단위입니다."},
    {"Text16", 7, "최대 시작금액은 백만단위 입니다."},
    {"Text17", 7, "최대 종료금액은 백만단위 입니다."},
};

// Linear search by object name; returns nullptr for a name missing from kFields, and callers
// dereference the result, so every box they pass must appear in the table.
const ExpectedField* fieldOf(const QString& box) {
    for (const ExpectedField& field : kFields)
        if (u8(field.box) == box)
            return &field;
    return nullptr;
}

void clickBox(QCheckBox* box) {
    // A real left click at x 8 and half the height, so the window sees a user click and not only a
    // changed checked state.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Joins the lines with a leading tab and a trailing CRLF each, e.g. {"a;", "b;"} gives
// "\ta;\r\n\tb;\r\n"; the expected scripts are built the same way so whole texts can be compared.
QString linesOf(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QLatin1Char('\t') + u8(line) + QStringLiteral("\r\n");
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one and
// each of its data rows. The helpers below all work on the window held in m_form3.
class TestCharacterDialog : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    // Builds a fresh main window, so no test sees a window or script left by another.
    void init();
    // Tears the window down, then requires the fake services' unanswered count to be zero, so a
    // queued answer that no question took fails the test here.
    void cleanup();

    void menuOpensOneWindow();
    void framesHoldTheirControls();
    void everyBoxIsMadeOnceInItsFrame_data();
    void everyBoxIsMadeOnceInItsFrame();
    void fillsFromStockScript_data();
    void fillsFromStockScript();
    void setsSwitchesFromStockScript_data();
    void setsSwitchesFromStockScript();
    void liveLineWinsOverCommentedExample();
    void inventoryRows_data();
    void inventoryRows();
    void beltDropDowns();
    void overlongValuesAreShownAsTheyStand();
    void inputCheckWhileTyping_data();
    void inputCheckWhileTyping();
    void typingKeepsOnlyWhatMakesANumber_data();
    void typingKeepsOnlyWhatMakesANumber();
    void switchesRewriteAtOnce_data();
    void switchesRewriteAtOnce();
    void keyboardToggleRewrites();
    void gambleItemsSetBothWaysAndSwitchesNeverUntick();
    void refillTakesOldValuesAgain();
    void closingAsksAndYesWritesEachField_data();
    void closingAsksAndYesWritesEachField();
    void yesWritesAllFieldsInTheirOrder();
    void noWritesNothingButSwitchesStay();
    void unchangedFieldsLeaveTheScriptAsItWas();
    void emptiedBoxKeepsItsLine_data();
    void emptiedBoxKeepsItsLine();
    void closingNamesFieldsLeftUnwritten_data();
    void closingNamesFieldsLeftUnwritten();
    void absentKeyIsShownEmptyAndNotWritten();
    void staleOldValueFindsNothing();
    void assignmentInACommentIsLeftAlone();
    void barbarianDisablesSecondSkills();

private:
    // Chooses the menu item whose text is also the window's title and keeps the result in m_form3.
    // While the window is open, a second choice returns the same window and fills it again.
    CharacterDialog* openFromMenu();
    // Finds a child of m_form3 by object name; nullptr when no window is open or no child of type
    // T has that name.
    template <class T = QWidget> T* control(const char* name) const;
    // Line edit text or combo current text. For any other name it returns a placeholder that no
    // expected value equals, so a comparison fails visibly instead of dereferencing null.
    QString text(const char* name) const;
    // Sets the whole text at once, not key by key, so a value is put in place as it stands; a
    // combo gets edit text, not a chosen entry. An unknown name fails the test.
    void setText(const char* name, const QString& value);
    // Empties the box and types text into it key by key, as the user does.
    void typeInto(const QString& name, const QString& text);
    // Closes the window with the given answer to its question and waits until it is gone.
    // The notice shown after the question, naming the fields not written, is kept in
    // m_closingNotice.
    bool closeWith(Answer answer);
    // Every message so far with only an Ok button; the closing question has Yes and No, so it is
    // never among them.
    QList<FakeServices::Message> notices() const;

    // QPointer, so it reads null once the window is deleted on closing; control() and closeWith
    // rely on that.
    QPointer<CharacterDialog> m_form3;
    // Empty when no notice followed the closing question.
    QString m_closingNotice;
};

void TestCharacterDialog::init() {
    setUpWindow();
}

void TestCharacterDialog::cleanup() {
    tearDownWindow();
    // Checked after tearDownWindow, so answers still queued after closing fail the test.
    QCOMPARE(m_services->unanswered, 0);
}

CharacterDialog* TestCharacterDialog::openFromMenu() {
    // Opening from the menu gives the window with this same text as its title, which
    // menuOpensOneWindow checks.
    m_form3 = chooseMenuItem<CharacterDialog>(u8("캐릭터설정"));
    return m_form3;
}

template <class T> T* TestCharacterDialog::control(const char* name) const {
    return m_form3 ? m_form3->findChild<T*>(u8(name)) : nullptr;
}

QString TestCharacterDialog::text(const char* name) const {
    if (auto* edit = control<QLineEdit>(name))
        return edit->text();
    if (auto* combo = control<QComboBox>(name))
        return combo->currentText();
    // Not a real box name, so no test value can match it by accident.
    return QStringLiteral("<no such box>");
}

void TestCharacterDialog::setText(const char* name, const QString& value) {
    if (auto* edit = control<QLineEdit>(name))
        edit->setText(value);
    else if (auto* combo = control<QComboBox>(name))
        combo->setEditText(value);
    else
        QFAIL(name);
}

void TestCharacterDialog::typeInto(const QString& name, const QString& text) {
    // A line edit is looked up by its own name first.
    QLineEdit* edit = m_form3 ? m_form3->findChild<QLineEdit*>(name) : nullptr;
    // A combo's inner line edit does not carry the combo's name, so for a combo the keys go to the
    // line edit an editable combo uses for typing.
    if (auto* combo = m_form3 ? m_form3->findChild<QComboBox*>(name) : nullptr)
        edit = combo->lineEdit();
    QVERIFY2(edit, qPrintable(name));
    // Cleared first, so the typed text replaces the filled value instead of being appended to it.
    edit->clear();
    // One key event per character, so checks the window runs on each key act as they do for a
    // user.
    QTest::keyClicks(edit, text);
}

bool TestCharacterDialog::closeWith(Answer answer) {
    if (!m_form3)
        return false;
    // Queued before close() so the fake services have the answer ready when the window asks.
    m_services->answers.append(answer);
    // Only messages after this count belong to the closing.
    const qsizetype before = m_services->messages.size();
    QPointer<CharacterDialog> form = m_form3;
    form->close();
    // qWaitFor polls with its default timeout of five seconds; a window that only hides and is
    // never deleted makes this fail.
    if (!QTest::qWaitFor([&] { return form.isNull(); }))
        return false;
    // Exactly one question, as the window asks it; after a Yes, at most one notice naming
    // the fields that were not written.
    const QList<FakeServices::Message> shown = m_services->messages.mid(before);
    m_closingNotice.clear();
    // Two messages are accepted only after Yes, and the second must be an information notice with
    // an Ok button and a non-empty text. After No, or any other count, closeWith returns false.
    if (shown.size() == 2 && answer == Answer::Yes) {
        const FakeServices::Message& notice = shown.last();
        if (notice.text.isEmpty() || notice.title != u8("OrvandelVer.1") ||
            notice.icon != PlatformServices::Icon::Information ||
            notice.buttons != PlatformServices::Buttons::Ok)
            return false;
        m_closingNotice = notice.text;
    } else if (shown.size() != 1) {
        return false;
    }
    // The first message must be the question itself: no icon and Yes/No buttons.
    const FakeServices::Message& asked = shown.first();
    return asked.text == u8(kQuestion) && asked.title == u8("OrvandelVer.1") &&
           asked.icon == PlatformServices::Icon::None &&
           asked.buttons == PlatformServices::Buttons::YesNo;
}

QList<FakeServices::Message> TestCharacterDialog::notices() const {
    QList<FakeServices::Message> found;
    for (const FakeServices::Message& message : m_services->messages)
        if (message.buttons == PlatformServices::Buttons::Ok)
            found.append(message);
    return found;
}

void TestCharacterDialog::menuOpensOneWindow() {
    CharacterDialog* first = openFromMenu();
    QVERIFY(first);
    // The window is checked by its object name and title, and as a top-level widget with no
    // parent.
    QCOMPARE(first->objectName(), u8("Form3"));
    QCOMPARE(first->windowTitle(), u8("캐릭터설정"));
    QVERIFY(first->isVisible());
    QVERIFY(!first->parentWidget());
    // A second menu choice while the window is open must return the same pointer, not make a
    // second window.
    QCOMPARE(openFromMenu(), first);
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::framesHoldTheirControls() {
    QVERIFY(openFromMenu());
    // Each of the eight group boxes must exist under this name with this title.
    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "치킨설정"}, {"Frame2", "인벤토리설정"},   {"Frame3", "도박설정"},
        {"Frame4", "벨트설정"}, {"Frame5", "우버설정"},       {"Frame6", "스킬설정"},
        {"Frame7", "기타설정"}, {"Frame8", "아이템이니설정"},
    };
    for (const auto& [name, caption] : frames) {
        auto* frame = control<QGroupBox>(name);
        QVERIFY2(frame, name);
        QCOMPARE(frame->title(), u8(caption));
    }
    // Returns the name of the widget's direct parent if that parent is a group box, otherwise an
    // empty string, so a missing box or a box outside any frame fails the comparison instead of
    // crashing.
    auto frameOf = [](QWidget* widget) {
        auto* frame = widget ? qobject_cast<QGroupBox*>(widget->parentWidget()) : nullptr;
        return frame ? frame->objectName() : QString();
    };
    // A sample of the boxes, with the frame each must sit in directly.
    const std::pair<const char*, const char*> placed[] = {
        {"Text1", "Frame1"},  {"Text10", "Frame1"}, {"Text11", "Frame2"}, {"Text15", "Frame2"},
        {"Text16", "Frame3"}, {"Text17", "Frame3"}, {"Combo1", "Frame4"}, {"Combo4", "Frame4"},
        {"Text18", "Frame5"}, {"Text37", "Frame6"}, {"Text43", "Frame6"}, {"Text19", "Frame8"},
    };
    for (const auto& [box, frame] : placed)
        QCOMPARE(frameOf(control(box)), u8(frame));
    // Each switch must have its caption and sit directly in a group box whose title is the frame
    // named in kSwitches.
    for (const ExpectedSwitch& expected : kSwitches) {
        auto* box = control<QCheckBox>(expected.box);
        QVERIFY2(box, expected.box);
        QCOMPARE(box->text(), u8(expected.caption));
        auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->title(), u8(expected.frame));
    }
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::everyBoxIsMadeOnceInItsFrame_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("kind");
    // twips() converts it to pixels; 0 is checked as a maximum width left at QWIDGETSIZE_MAX.
    QTest::addColumn<int>("width"); // twips; 0: not fixed, the box takes what its row leaves
    struct Group {
        const char* frame;
        const char* kind;
        int width;
        std::initializer_list<const char*> boxes;
    };
    // One frame can appear in more than one group when its boxes differ in kind or width, e.g.
    // Frame2 holds four row boxes of free width and Text15 at 1095 twips.
    const Group groups[] = {
        {"Frame1",
         "QLineEdit",
         495,
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10"}},
        {"Frame2", "QLineEdit", 0, {"Text11", "Text12", "Text13", "Text14"}},
        {"Frame2", "QLineEdit", 1095, {"Text15"}},
        {"Frame3", "QLineEdit", 1095, {"Text16", "Text17"}},
        {"Frame3", "QCheckBox", 0, {"Check1", "Check2", "Check3", "Check4", "Check5"}},
        {"Frame4", "QComboBox", 900, {"Combo1", "Combo2", "Combo3", "Combo4"}},
        {"Frame5", "QCheckBox", 0, {"Check6", "Check7"}},
        {"Frame5", "QLineEdit", 495, {"Text18"}},
        {"Frame6",
         "QLineEdit",
         0,
         {"Text37", "Text38", "Text39", "Text40", "Text41", "Text42", "Text43"}},
        {"Frame7",
         "QCheckBox",
         0,
         {"Check8", "Check9", "Check10", "Check11", "Check12", "Check13"}},
        {"Frame8", "QLineEdit", 0, {"Text19"}},
    };
    // Each row is named after its box, so a failure names the box.
    for (const Group& group : groups)
        for (const char* box : group.boxes)
            QTest::newRow(box) << u8(box) << u8(group.frame) << u8(group.kind) << group.width;
}

// Every box the window's tables name is made once, of its kind and width, in its frame.
void TestCharacterDialog::everyBoxIsMadeOnceInItsFrame() {
    QFETCH(QString, box);
    QFETCH(QString, frame);
    QFETCH(QString, kind);
    QFETCH(int, width);
    QVERIFY(openFromMenu());
    // Searches by name among all children, so two widgets with the same name give a count of 2 and
    // fail.
    const QList<QWidget*> found = m_form3->findChildren<QWidget*>(box);
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.first();
    // Compares the exact class name, so a widget of a subclass fails.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), frame);
    // A fixed width means the minimum and maximum are both that width.
    if (width > 0) {
        QCOMPARE(widget->minimumWidth(), twips(width));
        QCOMPARE(widget->maximumWidth(), twips(width));
    } else {
        QCOMPARE(widget->maximumWidth(), QWIDGETSIZE_MAX);
    }
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::fillsFromStockScript_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    for (const ExpectedField& field : kFields)
        QTest::newRow(field.box) << u8(field.box) << u8(field.shownFromStock);
}

void TestCharacterDialog::fillsFromStockScript() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    QVERIFY(openFromMenu());
    // text() takes a C string, so the row's QString goes back through UTF-8, as the names are
    // built with u8.
    QCOMPARE(text(box.toUtf8().constData()), shown);
    // Filling shows no notice, even for values a limited box would refuse when typed.
    QVERIFY(notices().isEmpty());
    QCOMPARE(script(), before); // filling reads only
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::setsSwitchesFromStockScript_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ticked");
    for (const ExpectedSwitch& expected : kSwitches)
        QTest::newRow(expected.box) << u8(expected.box) << expected.tickedByStock;
}

void TestCharacterDialog::setsSwitchesFromStockScript() {
    QFETCH(QString, box);
    QFETCH(bool, ticked);
    QVERIFY(loadFixture(u8(kStockScript)));
    QVERIFY(openFromMenu());
    // Dereferenced without a check: the row names come from kSwitches, whose boxes
    // framesHoldTheirControls checks exist.
    QCOMPARE(m_form3->findChild<QCheckBox*>(box)->isChecked(), ticked);
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::liveLineWinsOverCommentedExample() {
    // A commented example above the live line does not hide the value the bot uses.
    setScript(linesOf({"// Config.UseHP = 10;", "Config.UseHP = 75;"}));
    QVERIFY(openFromMenu());
    QCOMPARE(text("Text5"), u8("75"));
    setText("Text5", u8("60"));
    QVERIFY(closeWith(Answer::Yes));
    // Only the live line changes; the "// " example stays as it was.
    QCOMPARE(script(), linesOf({"// Config.UseHP = 10;", "Config.UseHP = 60;"}));
}

void TestCharacterDialog::inventoryRows_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterTypingAndYes");
    // Each row gives one script line, the text Text11 must show, and the script after Text11 is
    // set to "[9]" and closed with Yes.
    QTest::newRow("usual form") << "Config.Inventory[0] = [1,1,0];"
                                << "[1,1,0]"
                                << "Config.Inventory[0] = [9];";
    // Found by its key, whatever the spacing: the value as it stands, and only it rewritten.
    QTest::newRow("no space before the equals sign") << "Config.Inventory[0]= [0,0];"
                                                     << "[0,0]"
                                                     << "Config.Inventory[0]= [9];";
    // The value is shown without the spaces around it, and the rewrite keeps the padding, the
    // space before ";" and the trailing comment.
    QTest::newRow("padded, a space before ;") << "Config.Inventory[0]   =   [1,1] ; // top"
                                              << "[1,1]"
                                              << "Config.Inventory[0]   =   [9] ; // top";
    // An empty value shows an empty box; after [9] is set the line is still left unchanged.
    QTest::newRow("three characters or fewer") << "Config.Inventory[0] =;"
                                               << ""
                                               << "Config.Inventory[0] =;";
    // No value: no setting the bot reads, and nothing to rewrite.
    QTest::newRow("nothing after the equals sign") << "Config.Inventory[0] = ;"
                                                   << ""
                                                   << "Config.Inventory[0] = ;";
}

void TestCharacterDialog::inventoryRows() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, afterTypingAndYes);
    // A single line ending in CRLF, with no leading tab.
    setScript(line + QStringLiteral("\r\n"));
    QVERIFY(openFromMenu());
    QCOMPARE(text("Text11"), shown);
    setText("Text11", u8("[9]"));
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(), afterTypingAndYes + QStringLiteral("\r\n"));
}

void TestCharacterDialog::beltDropDowns() {
    // The fourth column holds a value that is not one of the entries, with a space before ";".
    setScript(linesOf({"Config.BeltColumn[0] = \"hp\";", "Config.BeltColumn[1] = \"mp\";",
                       "Config.BeltColumn[2] = \"rv\";", "Config.BeltColumn[3] = \"xx\" ;"}));
    QVERIFY(openFromMenu());
    for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
        auto* combo = control<QComboBox>(name);
        QVERIFY(combo);
        // Each combo has the same three entries, quotes included.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), u8("\"hp\""));
        QCOMPARE(combo->itemText(1), u8("\"mp\""));
        QCOMPARE(combo->itemText(2), u8("\"rv\""));
    }
    // A value equal to an entry selects that entry's index.
    QCOMPARE(control<QComboBox>("Combo3")->currentIndex(), 2); // the entry is chosen
    // A value that is none of the entries stands as written.
    QCOMPARE(text("Combo4"), u8("\"xx\""));

    // The user picks another entry for the first column and types a value that is none.
    auto* first = control<QComboBox>("Combo1");
    first->setCurrentIndex(2);
    // Ctrl+A selects the edit text, so the typed keys replace it instead of adding to it.
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(first, u8("\"hp\"x"));
    // Return in an editable combo would insert the text as an entry under an inserting policy; the
    // count check below shows it does not.
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->count(), 3); // typed text never becomes an entry
    control<QComboBox>("Combo2")->setCurrentIndex(0);
    QVERIFY(closeWith(Answer::Yes));
    // The typed value contains quotes, so it is written as a quoted string with the inner quotes
    // escaped by backslashes. Combo2 is written as the chosen entry, and Combo3 and Combo4 stay as
    // they were, spacing included.
    QCOMPARE(script(),
             linesOf({"Config.BeltColumn[0] = \"\\\"hp\\\"x\";", "Config.BeltColumn[1] = \"hp\";",
                      "Config.BeltColumn[2] = \"rv\";", "Config.BeltColumn[3] = \"xx\" ;"}));
}

void TestCharacterDialog::overlongValuesAreShownAsTheyStand() {
    // Every limited value one character too long, in the script's own order.
    QString original;
    // One line per limited box with one character too many, e.g. Text1 gets "Config.HealHP = 777;"
    // and Text15 gets eight sevens.
    for (const Limit& limit : kLimits)
        original += QLatin1Char('\t') + u8(fieldOf(u8(limit.box))->key) +
                    QString(limit.longest + 1, QLatin1Char('7')) + QStringLiteral(";\r\n");
    setScript(original);
    QVERIFY(openFromMenu());
    // The limit is on what the user types: the script's values are shown, nothing is said.
    QVERIFY(notices().isEmpty());
    for (const Limit& limit : kLimits)
        QCOMPARE(text(limit.box), QString(limit.longest + 1, QLatin1Char('7')));
    // Closing writes only the box the user changed, and names none of the others.
    setText("Text1", u8("55"));
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(),
             QString(original).replace(u8("Config.HealHP = 777;"), u8("Config.HealHP = 55;")));
    // No notice: the only field written was found, and none was left empty.
    QVERIFY(m_closingNotice.isEmpty());
}

void TestCharacterDialog::inputCheckWhileTyping_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QString>("notice");
    for (const Limit& limit : kLimits)
        QTest::newRow(limit.box) << u8(limit.box) << limit.longest << u8(limit.notice);
}

void TestCharacterDialog::inputCheckWhileTyping() {
    QFETCH(QString, box);
    QFETCH(int, longest);
    QFETCH(QString, notice);
    QVERIFY(openFromMenu());
    auto* edit = m_form3->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // Characters are counted, not the value: any digits up to the limit are accepted.
    const QString accepted = QString(longest, QLatin1Char('9'));
    QTest::keyClicks(edit, accepted);
    QCOMPARE(edit->text(), accepted);
    QVERIFY(notices().isEmpty());

    // One more digit empties the whole box instead of dropping the one key.
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(notices().size(), 1);
    QCOMPARE(notices().first().text, notice);
    // The typing notice has no title and no icon, unlike the closing notice that closeWith checks.
    QVERIFY(notices().first().title.isEmpty());
    QCOMPARE(notices().first().icon, PlatformServices::Icon::None);
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::typingKeepsOnlyWhatMakesANumber_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Letters and spaces are dropped. A minus sign is kept only in front, and only in the skill
    // boxes: "-7" in Text5 gives "7", "12-1" in Text43 gives "121". Text11 and Text19 keep any
    // text.
    QTest::newRow("MP chicken, a letter after a digit") << "Text4"
                                                        << "4a"
                                                        << "4";
    QTest::newRow("MP chicken, letters only") << "Text4"
                                              << "xyz"
                                              << "";
    QTest::newRow("HP potion, no sign") << "Text5"
                                        << "-7"
                                        << "7";
    QTest::newRow("gold kept, a letter inside") << "Text15"
                                                << "25a00"
                                                << "2500";
    QTest::newRow("gamble start, spaces") << "Text16"
                                          << " 1 000"
                                          << "1000";
    QTest::newRow("minutes to wait, a letter first") << "Text18"
                                                     << "m5"
                                                     << "5";
    QTest::newRow("pre-attack skill, none") << "Text37"
                                            << "-1"
                                            << "-1";
    QTest::newRow("second aura, a sign only in front") << "Text43"
                                                       << "12-1"
                                                       << "121";
    QTest::newRow("boss skill, letters only") << "Text38"
                                              << "abc"
                                              << "";
    QTest::newRow("inventory row, ones and zeros") << "Text11"
                                                   << "[1,0,1]"
                                                   << "[1,0,1]";
    QTest::newRow("pick-it file, any text") << "Text19"
                                            << "\"my.nip\""
                                            << "\"my.nip\"";
}

// A number field keeps of the keys typed only what makes a number, without a notice, and
// that number is what closing with Yes writes; a field left empty is named instead.
void TestCharacterDialog::typingKeepsOnlyWhatMakesANumber() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Dereferenced without a check, so every row must name a box in kFields.
    const ExpectedField& field = *fieldOf(box);
    QVERIFY(loadFixture(u8(kStockScript)));
    QString expected = script();
    QVERIFY(openFromMenu());
    typeInto(box, typed);
    // text() is given the table's own name, so the value is read from the same box the keys went
    // to.
    QCOMPARE(text(field.box), shown);
    QVERIFY(notices().isEmpty());

    QVERIFY(closeWith(Answer::Yes));
    // An emptied box, e.g. "xyz" in Text4, leaves its line as it was and is named by its title in
    // the closing notice.
    if (shown.isEmpty()) {
        QCOMPARE(m_closingNotice,
                 u8("'%1' 칸이 비어 있어 저장하지 않았습니다.").arg(u8(field.title)));
    } else {
        QCOMPARE(m_closingNotice, QString());
        // E.g. "4a" in Text4 turns "Config.ManaChicken = 0;" into "Config.ManaChicken = 4;".
        expected.replace(u8(field.key) + u8(field.shownFromStock) + u8(field.terminator),
                         u8(field.key) + shown + u8(field.terminator));
    }
    QCOMPARE(script(), expected);
}

void TestCharacterDialog::switchesRewriteAtOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("falseLine");
    QTest::addColumn<QString>("trueLine");
    for (const ExpectedSwitch& expected : kSwitches)
        QTest::newRow(expected.box)
            << u8(expected.box) << u8(expected.falseLine) << u8(expected.trueLine);
}

void TestCharacterDialog::switchesRewriteAtOnce() {
    QFETCH(QString, box);
    QFETCH(QString, falseLine);
    QFETCH(QString, trueLine);
    // Built like linesOf, e.g. for Check12 off is "\tConfig.ClearType = 0xF;\r\n".
    const QString off = QStringLiteral("\t") + falseLine + QStringLiteral("\r\n");
    const QString on = QStringLiteral("\t") + trueLine + QStringLiteral("\r\n");
    // The script holds only the unticked line, so filling leaves the box unticked.
    setScript(off);
    QVERIFY(openFromMenu());
    auto* check = m_form3->findChild<QCheckBox*>(box);
    QVERIFY(check);
    QVERIFY(!check->isChecked());
    // The click rewrites the script at once, before any closing.
    clickBox(check);
    QCOMPARE(script(), on);
    // A second click puts back the unticked line, so both directions are checked.
    clickBox(check);
    QCOMPARE(script(), off);
    // No does not undo the last click's rewrite; the script stays as the clicks left it.
    QVERIFY(closeWith(Answer::No));
    QCOMPARE(script(), off);
}

void TestCharacterDialog::keyboardToggleRewrites() {
    setScript(linesOf({"//Config.GambleItems.push(\"Circlet\");"}));
    QVERIFY(openFromMenu());
    auto* circlet = control<QCheckBox>("Check4");
    QVERIFY(!circlet->isChecked());
    // Space toggles the box as a click does and rewrites the line as well.
    QTest::keyClick(circlet, Qt::Key_Space);
    QCOMPARE(script(), linesOf({"Config.GambleItems.push(\"Circlet\");"}));
    // A press of another button changes nothing.
    QTest::mouseClick(circlet, Qt::RightButton, {}, QPoint(8, circlet->height() / 2));
    QVERIFY(circlet->isChecked());
    QCOMPARE(script(), linesOf({"Config.GambleItems.push(\"Circlet\");"}));
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::gambleItemsSetBothWaysAndSwitchesNeverUntick() {
    setScript(linesOf({"Config.Gamble = true;", "//Config.GambleItems.push(\"Ring\");"}));
    QVERIFY(openFromMenu());
    // Gamble is ticked from its true line. The Ring line is commented, so Ring is unticked, and
    // Amulet has no line at all, so it stays ticked.
    QVERIFY(control<QCheckBox>("Check1")->isChecked());
    QVERIFY(!control<QCheckBox>("Check2")->isChecked());
    QVERIFY(control<QCheckBox>("Check3")->isChecked()); // no line at all: gambled

    // Another window rewrites the lines; the menu fills the open window again.
    setScript(linesOf({"Config.Gamble = false;", "Config.GambleItems.push(\"Ring\");",
                       "//Config.GambleItems.push(\"Amulet\");"}));
    // Choosing the menu again refills the window that is already open, from the new script.
    QVERIFY(openFromMenu());
    // Gamble stays ticked though its line now reads false: filling ticks a true/false switch but
    // never unticks it. The gamble items follow their lines both ways, so Amulet, now commented,
    // is unticked.
    QVERIFY(control<QCheckBox>("Check1")->isChecked()); // a switch is never unticked
    QVERIFY(control<QCheckBox>("Check2")->isChecked());
    QVERIFY(!control<QCheckBox>("Check3")->isChecked());
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::refillTakesOldValuesAgain() {
    setScript(linesOf({"Config.HealHP = 50;", "Config.UseHP = 75;"}));
    CharacterDialog* form = openFromMenu();
    // Typed and then lost: the refill below replaces it.
    setText("Text1", u8("1"));
    setScript(linesOf({"Config.HealHP = 40;", "Config.UseHP = 75;"}));
    // Same window, refilled from a script whose healing value is now 40.
    QCOMPARE(openFromMenu(), form);
    QCOMPARE(text("Text1"), u8("40"));
    setText("Text1", u8("42"));
    QVERIFY(closeWith(Answer::Yes));
    // The rewrite finds "Config.HealHP = 40;", the value the refill took, not the 50 of the first
    // fill.
    QCOMPARE(script(), linesOf({"Config.HealHP = 42;", "Config.UseHP = 75;"}));
}

void TestCharacterDialog::closingAsksAndYesWritesEachField_data() {
    QTest::addColumn<QString>("box");
    for (const ExpectedField& field : kFields)
        QTest::newRow(field.box) << u8(field.box);
}

void TestCharacterDialog::closingAsksAndYesWritesEachField() {
    QFETCH(QString, box);
    // Dereferenced without a check; every row comes from kFields.
    const ExpectedField& field = *fieldOf(box);
    QVERIFY(loadFixture(u8(kStockScript)));
    QString expected = script();
    const QString before = u8(field.key) + u8(field.shownFromStock) + u8(field.terminator);
    // The stock text must hold each field's full statement, or the replacement below would do
    // nothing and the test would prove nothing.
    QVERIFY(expected.contains(before));
    expected.replace(before, u8(field.key) + u8(field.newValue) + u8(field.terminator));
    QVERIFY(openFromMenu());
    setText(field.box, u8(field.newValue));
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(), expected);
}

void TestCharacterDialog::yesWritesAllFieldsInTheirOrder() {
    QVERIFY(loadFixture(u8(kStockScript)));
    QVERIFY(openFromMenu());
    // Every field gets its new value before closing.
    for (const ExpectedField& field : kFields)
        setText(field.box, u8(field.newValue));
    // Each field is written on the text the previous one left: record which line each
    // rewrite of the script changed.
    QStringList written;
    QString previous = script();
    // Each changed signal compares, for every field, how often its new line occurs before and
    // after; a field whose count grew is recorded. The write order then shows up as the order of
    // the recorded box names.
    connect(&m_form->document(), &ScriptDocument::changed, this, [&] {
        const QString now = script();
        for (const ExpectedField& field : kFields) {
            const QString line = u8(field.key) + u8(field.newValue) + u8(field.terminator);
            if (now.count(line) > previous.count(line))
                written.append(u8(field.box));
        }
        previous = now;
    });
    QVERIFY(closeWith(Answer::Yes));
    QStringList order;
    for (const ExpectedField& field : kFields)
        order.append(u8(field.box));
    // The recorded names must match kFields exactly: each field written once, in table order.
    QCOMPARE(written, order);
}

void TestCharacterDialog::noWritesNothingButSwitchesStay() {
    QVERIFY(loadFixture(u8(kStockScript)));
    QString expected = script();
    QVERIFY(openFromMenu());
    // The click rewrites the Check8 line at once.
    clickBox(control<QCheckBox>("Check8"));
    for (const ExpectedField& field : kFields)
        setText(field.box, u8(field.newValue));
    // No writes none of the field values, but the Check8 click already rewrote its line, so only
    // that line differs from the stock text.
    QVERIFY(closeWith(Answer::No));
    expected.replace(u8("Config.OpenChests = false;"), u8("Config.OpenChests = true;"));
    QCOMPARE(script(), expected);

    // The next opening starts from a fresh window.
    QVERIFY(openFromMenu());
    QCOMPARE(text("Text1"), u8("50"));
    QVERIFY(closeWith(Answer::No));
}

void TestCharacterDialog::unchangedFieldsLeaveTheScriptAsItWas() {
    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    QVERIFY(openFromMenu());
    // Yes with nothing changed must leave the script exactly as it was.
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(), before);
}

void TestCharacterDialog::emptiedBoxKeepsItsLine_data() {
    QTest::addColumn<QString>("line");
    // True would mean the window already showed a notice while filling; both rows expect none.
    QTest::addColumn<bool>("emptiedByCheck");
    // An empty value would leave "Config.HealHP = ;", which the bot refuses to load.
    QTest::newRow("emptied by the user") << "Config.HealHP = 50;" << false;
    // A value over the box's limit is shown as it stands, not emptied while filling.
    QTest::newRow("over its limit, emptied by the user") << "Config.HealHP = 100;" << false;
}

// Text1 is emptied and Text6 changed; the empty box keeps its line, while the other field is still
// written.
void TestCharacterDialog::emptiedBoxKeepsItsLine() {
    QFETCH(QString, line);
    QFETCH(bool, emptiedByCheck);
    const QString original =
        QStringLiteral("\t") + line + QStringLiteral("\r\n\tConfig.UseMP = 30;\r\n");
    setScript(original);
    QVERIFY(openFromMenu());
    QCOMPARE(notices().size(), emptiedByCheck ? 1 : 0);
    // Emptied with setText, so no typing check runs.
    setText("Text1", QString());
    setText("Text6", u8("31"));
    QVERIFY(closeWith(Answer::Yes));
    // Only the UseMP value changes; the HealHP line keeps its value, even the overlong 100.
    QCOMPARE(script(), QString(original).replace(u8("UseMP = 30"), u8("UseMP = 31")));
}

void TestCharacterDialog::closingNamesFieldsLeftUnwritten_data() {
    QTest::addColumn<QStringList>("typed");     // "box=text"
    QTest::addColumn<QStringList>("meanwhile"); // "from|to": another window's rewrite
    QTest::addColumn<QString>("notice");        // empty: nothing is told
    QTest::addColumn<QStringList>("written");   // "from|to", on the script as it then stands
    // Text4 emptied is named, and Text1 typed as 45 is still written.
    QTest::newRow("emptied by the user")
        << QStringList{"Text4=", "Text1=45"} << QStringList{}
        << u8("'캐릭터 치킨 설정 MP' 칸이 비어 있어 저장하지 않았습니다.")
        << QStringList{"Config.HealHP = 50;|Config.HealHP = 45;"};
    // A sign alone counts as empty.
    QTest::newRow("a skill left as a sign")
        << QStringList{"Text37=-"} << QStringList{}
        << u8("'사전공격스킬' 칸이 비어 있어 저장하지 않았습니다.") << QStringList{};
    // An emptied combo edit counts as empty like a line edit.
    QTest::newRow("a belt column emptied")
        << QStringList{"Combo2="} << QStringList{}
        << u8("'벨트 둘째칸' 칸이 비어 있어 저장하지 않았습니다.") << QStringList{};
    // The script changes after the typing, so the stored line "Config.UseHP = 75;" is gone, and
    // the notice says the line could not be found instead of that the box is empty.
    QTest::newRow("line changed meanwhile")
        << QStringList{"Text5=80"} << QStringList{"Config.UseHP = 75;|Config.UseHP = 60;"}
        << u8("스크립트에서 '포션 설정 HP' 설정 줄을 찾을 수 없어 저장하지 않았습니다.")
        << QStringList{};
    // The empty fields are joined with ", " in window order in one sentence, and after a newline
    // the fields whose line is missing follow. Text17's old line became 600000 meanwhile, so it is
    // not found, and Text38 is still written.
    QTest::newRow("both kinds in one notice")
        << QStringList{"Text1=", "Text15=", "Text17=700000", "Text38=101"}
        << QStringList{"Config.GambleGoldStop = 500000;|Config.GambleGoldStop = 600000;"}
        << u8("'포탈 치킨 설정 HP', '골드 소지량' 칸이 비어 있어 저장하지 않았습니다.\n"
              "스크립트에서 '도박 종료금액' 설정 줄을 찾을 수 없어 저장하지 않았습니다.")
        << QStringList{"Config.AttackSkill[1] = 112;|Config.AttackSkill[1] = 101;"};
    // Nothing left unwritten: no notice at all.
    QTest::newRow("every field written") << QStringList{"Text1=45"} << QStringList{} << QString()
                                         << QStringList{"Config.HealHP = 50;|Config.HealHP = 45;"};
}

// After the question, a Yes writes every field it can and names, in one notice in the
// window's order, each field left empty and each whose line is not in the script; their
// lines stay as they are.
void TestCharacterDialog::closingNamesFieldsLeftUnwritten() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, notice);
    QFETCH(QStringList, written);
    QVERIFY(loadFixture(u8(kStockScript)));
    QVERIFY(openFromMenu());
    for (const QString& entry : typed)
        typeInto(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    // Typing these values shows no notice; the limits are not reached.
    QVERIFY(notices().isEmpty());
    // Each "from|to" is applied with setScript while the window is open, as another window's
    // rewrite would be.
    for (const QString& change : meanwhile)
        setScript(script().replace(change.section(QLatin1Char('|'), 0, 0),
                                   change.section(QLatin1Char('|'), 1)));
    // Expected changes are made on the script as it stands after the rewrites made meanwhile.
    QString expected = script();
    for (const QString& change : written) {
        // The line must exist, so a mistyped row fails instead of passing without a change.
        QVERIFY(expected.contains(change.section(QLatin1Char('|'), 0, 0)));
        expected.replace(change.section(QLatin1Char('|'), 0, 0),
                         change.section(QLatin1Char('|'), 1));
    }

    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(m_closingNotice, notice);
    QCOMPARE(script(), expected);
}

void TestCharacterDialog::absentKeyIsShownEmptyAndNotWritten() {
    const QString original = linesOf({"Config.HealHP = 50;"});
    setScript(original);
    QVERIFY(openFromMenu());
    // A key that has no line in the script leaves its box empty.
    QCOMPARE(text("Text2"), QString());
    QCOMPARE(text("Combo1"), QString());
    QCOMPARE(text("Text19"), QString());
    setText("Text2", u8("20"));
    setText("Combo1", u8("\"hp\""));
    QVERIFY(closeWith(Answer::Yes));
    // Typing into the absent fields writes nothing; the script stays byte for byte.
    QCOMPARE(script(), original);
    // The fields the user typed into are named, in the order the window writes them; the
    // absent ones left untouched are not.
    QCOMPARE(m_closingNotice,
             u8("스크립트에서 '포탈 치킨 설정 MP', '벨트 첫째칸' 설정 줄을 찾을 수 없어 저장하지 "
                "않았습니다."));
}

void TestCharacterDialog::staleOldValueFindsNothing() {
    setScript(linesOf({"Config.HealHP = 50;", "Config.UseHP = 75;"}));
    QVERIFY(openFromMenu());
    setText("Text1", u8("55"));
    setText("Text5", u8("80"));
    // Another window rewrites the healing line meanwhile: its write-back finds nothing,
    // and the fields after it are still written.
    setScript(linesOf({"Config.HealHP = 60;", "Config.UseHP = 75;"}));
    QVERIFY(closeWith(Answer::Yes));
    // The healing line keeps the other window's 60, and UseHP after it is still written.
    QCOMPARE(script(), linesOf({"Config.HealHP = 60;", "Config.UseHP = 80;"}));
}

void TestCharacterDialog::assignmentInACommentIsLeftAlone() {
    // Only the line the bot reads changes.
    setScript(linesOf({"//Config.StashGold = 100000;", "Config.StashGold = 100000;"}));
    QVERIFY(openFromMenu());
    setText("Text15", u8("5000"));
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(), linesOf({"//Config.StashGold = 100000;", "Config.StashGold = 5000;"}));
}

void TestCharacterDialog::barbarianDisablesSecondSkills() {
    QVERIFY(loadFixture(u8(kStockScript)));
    // The character window does not exist yet: it is made, hidden, with both boxes disabled.
    m_form->chooseClass(u8("바바리안"));
    CharacterDialog* hidden = nullptr;
    // The window is found among the top-level widgets, since m_form3 is not set yet.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<CharacterDialog*>(widget))
            hidden = form;
    QVERIFY(hidden);
    QVERIFY(!hidden->isVisible());
    // The barbarian has no window of its own: the user is told, and 모든 설정 opens.
    QCOMPARE(m_services->messages.size(), 1);
    m_services->messages.clear();

    // Opening from the menu returns and shows the window the class choice made.
    QCOMPARE(openFromMenu(), hidden);
    QVERIFY(hidden->isVisible());
    // The two second-skill boxes are disabled, while their neighbour Text41 is not.
    QVERIFY(!control("Text42")->isEnabled());
    QVERIFY(!control("Text43")->isEnabled());
    QVERIFY(control("Text41")->isEnabled());
    QCOMPARE(text("Text42"), u8("101")); // filled like any other

    // Another class does not enable them again.
    m_form->chooseClass(u8("팔라딘"));
    QVERIFY(!control("Text42")->isEnabled());

    // Written like the others.
    setText("Text43", u8("122"));
    const QString expected =
        QString(script()).replace(u8("AttackSkill[6] = 120;"), u8("AttackSkill[6] = 122;"));
    QVERIFY(closeWith(Answer::Yes));
    QCOMPARE(script(), expected);

    // The next window starts with both boxes enabled.
    QVERIFY(openFromMenu());
    QVERIFY(control("Text42")->isEnabled());
    QVERIFY(control("Text43")->isEnabled());
    // Chosen while the window is open: the same window, still shown.
    CharacterDialog* open = m_form3;
    // Chosen while the window is open: the same window is used and is disabled in place.
    m_form->chooseClass(u8("바바리안"));
    QCOMPARE(openFromMenu(), open);
    QVERIFY(open->isVisible());
    QVERIFY(!control("Text42")->isEnabled());
    QVERIFY(closeWith(Answer::No));
}

// QTEST_MAIN makes the application object and runs the private slots; the moc include is needed
// because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(TestCharacterDialog)
#include "tst_characterdialog.moc"
