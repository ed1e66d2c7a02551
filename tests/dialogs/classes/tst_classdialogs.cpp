/*
 * Tests the three class settings dialogs that the main window's class selector opens, named Form4,
 * Form5 and Form6, driving them as a user would. Each test function gets a fresh main window from
 * the fixture in init and loses it in cleanup. It loads the stock script or sets a small script of
 * its own, opens a dialog through openClass, and works its boxes with QtTest clicks, keys or
 * setText. It then closes the dialog through closeDialog, which queues the answer to the closing
 * question first. It checks the script text and the messages the fake services recorded; the
 * helpers in the anonymous namespace map selector entries to dialog object names and to each
 * class's dodge boxes.
 */
#include "app/mainwindow.h"
#include "dialogs/classes/classdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace orv;
using Answer = PlatformServices::Answer;

namespace {

// The selector entries as the class selector offers them; openClass hands them to chooseClass, so
// their text must match the selector's entries exactly.
constexpr const char* kNecromancer = "네크로맨서";
constexpr const char* kAssassin = "어쌔신";
constexpr const char* kSorceress = "소서리스";

// The fixture passed to loadFixture. The tests rely on it holding each Config line once, with the
// values listed in fieldTable_data, such as DodgeRange 15 and DodgeHP 90.
constexpr const char* kStockScript = "classes-stock.js";

// The name of the dialog a selector entry opens.
QString nameFor(const char* entry) {
    // Any entry other than the first two, an unknown one included, falls through to Form6.
    if (u8(entry) == u8(kNecromancer))
        return QStringLiteral("Form4");
    if (u8(entry) == u8(kAssassin))
        return QStringLiteral("Form5");
    return QStringLiteral("Form6");
}

// The class dialog of the selector's entry, if one is open.
QWidget* dialogFor(const char* entry) {
    // Dialogs are top-level widgets with no parent, so they are looked up among the application's
    // top-level widgets by object name.
    const QString name = nameFor(entry);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    // A null result is also used on purpose, to prove that a dialog has not yet opened or has gone
    // after closing.
    return nullptr;
}

void clickBox(QCheckBox* box, Qt::MouseButton button = Qt::LeftButton) {
    // Clicks eight pixels from the left at mid height, which lands on the indicator or caption
    // rather than on the middle of a possibly wide box. The button defaults to left; other buttons
    // are passed in to check that they are ignored.
    QTest::mouseClick(box, button, {}, QPoint(8, box->height() / 2));
}

// The dodge pair of every class dialog's boxes, by class.
struct DodgeBoxes {
    const char* entry;
    const char* range;
    const char* hp;
};
// Order does not matter: dodgeBoxesOf finds a row by its entry.
constexpr DodgeBoxes kDodgeBoxes[] = {
    {kSorceress, "Text1", "Text2"},
    {kAssassin, "Text14", "Text15"},
    {kNecromancer, "Text3", "Text4"},
};

// Takes the entry as the QString that test data supplies. An entry with no row stops the whole
// test run through qFatal instead of failing one test.
DodgeBoxes dodgeBoxesOf(const QString& entry) {
    for (const DodgeBoxes& boxes : kDodgeBoxes)
        if (u8(boxes.entry) == entry)
            return boxes;
    qFatal("no such class");
}

} // namespace

// Test object that also inherits the fixture, which provides m_form (the main window), m_services
// (the fake platform services that record messages and hand out queued answers) and the script
// accessors.
class TestClassDialogs : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before and cleanup after every test function and every data row, so no
    // dialog or script state carries from one case to the next.
    void init();
    void cleanup();

    // Each _data slot builds the rows of the test of the same name; QFETCH reads their columns by
    // name and type.
    void selectorOpensFilledDialog_data();
    void selectorOpensFilledDialog();
    void choosingAgainOnlyBringsForward();
    void fieldTable_data();
    void fieldTable();
    void inputCheck_data();
    void inputCheck();
    void typingPastTheLimitEmptiesTheBox();
    void numberFieldsTakeOnlyDigits_data();
    void numberFieldsTakeOnlyDigits();
    void overLongValueAtOpening_data();
    void overLongValueAtOpening();
    void switchTable_data();
    void switchTable();
    void switchIgnoresOtherButtonsAndFollowsKeyboard();
    void assassinTicksTrapsWithoutDodge();
    void trapListWithUnusualSpacing_data();
    void trapListWithUnusualSpacing();
    void closingQuestion_data();
    void closingQuestion();
    void emptiedBoxKeepsItsLine();
    void writesInTableOrderOnTheCurrentText();
    void absentKeysAreNeitherShownNorWritten_data();
    void absentKeysAreNeitherShownNorWritten();
    void twoDialogsEditingTheSameDodgeLines_data();
    void twoDialogsEditingTheSameDodgeLines();
    void layoutFollowsTheArrangement_data();
    void layoutFollowsTheArrangement();

private:
    // Chooses entry in the main window's class selector and returns the dialog it shows.
    QWidget* openClass(const char* entry) {
        // Goes through the main window's selector, as a user would. The result is null if no
        // dialog with the expected object name appeared; callers that dereference it at once rely
        // on one having opened.
        m_form->chooseClass(u8(entry));
        return dialogFor(entry);
    }
    // Closes the dialog answering the closing question with answer.
    void closeDialog(QWidget* dialog, Answer answer) {
        // The answer is queued before close so it is already waiting when the dialog asks its
        // question; tests read the script straight after close, and closingQuestion checks that no
        // answer is left over.
        m_services->answers.append(answer);
        dialog->close();
    }
    // Only the closing question uses Yes/No buttons, so this keeps exactly the questions asked, in
    // the order they were recorded.
    QList<test::FakeServices::Message> questions() const {
        QList<test::FakeServices::Message> asked;
        for (const auto& message : m_services->messages)
            if (message.buttons == PlatformServices::Buttons::YesNo)
                asked.append(message);
        return asked;
    }
    // The notices of the settings windows (OK, information icon, their title), by text.
    QStringList told() const {
        // Input-limit notices have no icon and may have an empty title, so they are left out; only
        // the notices given on saving remain.
        QStringList texts;
        for (const auto& message : m_services->messages)
            if (message.buttons == PlatformServices::Buttons::Ok &&
                message.icon == PlatformServices::Icon::Information &&
                message.title == dialogTitle())
                texts.append(message.text);
        return texts;
    }
};

void TestClassDialogs::init() {
    // A fresh window per case keeps dialogs and scripts of earlier cases from leaking in.
    setUpWindow();
}

void TestClassDialogs::cleanup() {
    tearDownWindow();
}

void TestClassDialogs::selectorOpensFilledDialog_data() {
    // Columns are the window title, the group box's object name, and the heading label's object
    // name and text.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("headingText");
    QTest::newRow("Necromancer") << u8(kNecromancer) << u8("네크로맨서 전용 스크립트설정")
                                 << "Frame2"
                                 << "Label4" << u8("네크로맨서 전용 스크립트");
    QTest::newRow("Assassin") << u8(kAssassin) << u8("어쌔신 전용 스크립트설정") << "Frame3"
                              << "Label16" << u8("어쌔신 전용 스크립트");
    QTest::newRow("Sorceress") << u8(kSorceress) << u8("소서리스 전용 스크립트설정") << "Frame1"
                               << "Label1" << u8("소서리스 전용 스크립트");
}

void TestClassDialogs::selectorOpensFilledDialog() {
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QString, frame);
    QFETCH(QString, heading);
    QFETCH(QString, headingText);
    // Kept in a named variable because openClass and dialogFor take a const char*, and constData
    // of a temporary would not outlive its statement.
    const QByteArray entryBytes = entry.toUtf8();

    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    // The dialog is created on demand by the choice, not in advance.
    QVERIFY(!dialogFor(entryBytes.constData()));

    QWidget* dialog = openClass(entryBytes.constData());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Having no parent makes it a separate top-level window, which is also why dialogFor searches
    // the top-level widgets.
    QVERIFY(!dialog->parentWidget());
    QCOMPARE(dialog->windowTitle(), caption);
    auto* group = dialog->findChild<QGroupBox*>(frame);
    QVERIFY(group);
    QCOMPARE(group->title(), u8("특수 캐릭터 전용 스크립트 설정"));
    auto* label = group->findChild<QLabel*>(heading);
    QVERIFY(label);
    QCOMPARE(label->text(), headingText);
    // The stock script fills every box without a notice, and opening writes nothing.
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(script(), before);
    // The main window stays usable: the dialog is modeless.
    QVERIFY(!dialog->isModal());
}

// Choosing an open class again must hand back the same dialog without refilling it from the
// script.
void TestClassDialogs::choosingAgainOnlyBringsForward() {
    QVERIFY(loadFixture(u8(kStockScript)));
    QWidget* dialog = openClass(kSorceress);
    auto* range = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
    range->setText(QStringLiteral("33"));
    // The script is changed behind the open dialog; the box must still show the user's 33
    // afterwards, not 44.
    setScript(script().replace(QStringLiteral("Config.DodgeRange = 15;"),
                               QStringLiteral("Config.DodgeRange = 44;")));

    QCOMPARE(openClass(kSorceress), dialog);
    QCOMPARE(range->text(), QStringLiteral("33"));
    // Exactly one Form6 among the top-level windows proves that the second choice did not build
    // another.
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return w->objectName() == QStringLiteral("Form6"); }),
             1);

    // Once closed, the next choice creates and fills a fresh dialog from the current script.
    closeDialog(dialog, Answer::No);
    // Polls the event loop until the dialog is gone, since its removal may happen only after
    // events are processed.
    QTRY_VERIFY(!dialogFor(kSorceress));
    QWidget* fresh = openClass(kSorceress);
    // The new dialog reads the script as it stands now, so it shows 44.
    QCOMPARE(fresh->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("44"));
}

void TestClassDialogs::fieldTable_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<QString>("value");    // as the stock fixture has it
    QTest::addColumn<QString>("newValue"); // what the user types

    // Plain rows keep the long table readable; each becomes one QtTest row.
    struct Row {
        const char* entry;
        const char* box;
        const char* label;
        const char* caption;
        const char* key;
        const char* terminator;
        const char* value;
        const char* newValue;
    };
    const Row rows[] = {
        {kNecromancer, "Text3", "Label5", "몬스터와의 거리", "Config.DodgeRange = ", ";", "15",
         "9"},
        {kNecromancer, "Text4", "Label6", "보다 적을경우 회피", "Config.DodgeHP = ", ";", "90",
         "100"},
        {kNecromancer, "Text5", "Label7", "보스 저주", "Config.Curse[0] = ", ";", "87", "91"},
        {kNecromancer, "Text6", "Label8", "몬스터 저주", "Config.Curse[1] = ", ";", "66", "0"},
        {kNecromancer, "Text7", "Label9", "시체폭발", "Config.ExplodeCorpses = ", ";", "74", "83"},
        {kNecromancer, "Text8", "Label10", "골렘", "Config.Golem = ", ";", "\"Clay\"", "\"Blood\""},
        {kNecromancer, "Text9", "Label11", "스켈레톤", "Config.Skeletons = ", ";", "12", "20"},
        {kNecromancer, "Text10", "Label12", "스켈레톤 마법사", "Config.SkeletonMages = ", ";", "8",
         "20"},
        {kNecromancer, "Text11", "Label13", "리바이브", "Config.Revives = ", ";", "4", "0"},
        {kNecromancer, "Text12", "Label14", "포이즌노바 시간지연", "Config.PoisonNovaDelay = ", ";",
         "2", "5"},
        {kNecromancer, "Text13", "Label15", "아이언골렘 치킨", "Config.IronGolemChicken = ", ";",
         "35", "50"},
        {kAssassin, "Text14", "Label17", "몬스터와의 거리", "Config.DodgeRange = ", ";", "15",
         "20"},
        {kAssassin, "Text15", "Label18", "보다 적을경우 회피", "Config.DodgeHP = ", ";", "90",
         "75"},
        {kAssassin, "Text16", "Label19", "액트보스 제외 모든 함정스킬", "Config.Traps = [", "];",
         "271, 271, 271, 276, 276", "261, 261, 271"},
        {kAssassin, "Text17", "Label20", "액트보스 시전 함정스킬", "Config.BossTraps = [", "];",
         "271, 271, 271, 271, 271", "276"},
        {kSorceress, "Text1", "Label2", "몬스터와의 거리", "Config.DodgeRange = ", ";", "15", "25"},
        {kSorceress, "Text2", "Label3", "보다 적을경우 회피", "Config.DodgeHP = ", ";", "90", "50"},
    };
    // Row names come out like "Form4 Text3". The toUtf8 temporary lives until the end of the full
    // expression, so its constData is valid while addRow copies it.
    for (const Row& row : rows)
        QTest::addRow("%s %s", nameFor(row.entry).toUtf8().constData(), row.box)
            << u8(row.entry) << u8(row.box) << u8(row.label) << u8(row.caption) << u8(row.key)
            << u8(row.terminator) << u8(row.value) << u8(row.newValue);
}

// Every field is cut from its own line, shown next to its label, and on Yes written back into
// exactly that line; every other line of the script stays as it was.
void TestClassDialogs::fieldTable() {
    QFETCH(QString, entry);
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QFETCH(QString, terminator);
    QFETCH(QString, value);
    QFETCH(QString, newValue);

    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    // The key, value and terminator must occur exactly once, or the replace below would change
    // several places and the expected text would not single out one line.
    QCOMPARE(before.count(key + value + terminator), 1);
    QWidget* dialog = openClass(entry.toUtf8().constData());
    auto* edit = dialog->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // The box shows only what stands between key and terminator: the golem value keeps its quotes,
    // and a trap list loses its brackets and its ";".
    QCOMPARE(edit->text(), value);
    auto* name = dialog->findChild<QLabel*>(label);
    QVERIFY(name);
    QCOMPARE(name->text(), caption);

    edit->setText(newValue);
    // Setting a value within the limit raises no notice.
    QVERIFY(m_services->messages.isEmpty());
    closeDialog(dialog, Answer::Yes);
    QString expected = before;
    // Only that line changes; for the Form4 Text3 row, "Config.DodgeRange = 15;" becomes
    // "Config.DodgeRange = 9;".
    expected.replace(key + value + terminator, key + newValue + terminator);
    // Guards against a row whose new value equals the old one, which would pass without anything
    // having been written.
    QVERIFY(expected != before);
    QCOMPARE(script(), expected);
}

void TestClassDialogs::inputCheck_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("longest"); // 0: no check
    QTest::addColumn<QString>("notice");

    // The exact notice texts each box must give when its limit is passed.
    const QString max99 = u8("99가 최대치입니다.");
    const QString max100 = u8("100이 최대치입니다.");
    const QString tooMany = u8("글자수가 최대치를 넘었습니다.");
    // The third column is the longest accepted text in characters; Text4, for example, takes
    // three.
    QTest::newRow("Form4 Text3") << u8(kNecromancer) << "Text3" << 2 << max99;
    QTest::newRow("Form4 Text4") << u8(kNecromancer) << "Text4" << 3 << max100;
    QTest::newRow("Form4 Text5") << u8(kNecromancer) << "Text5" << 3 << tooMany;
    QTest::newRow("Form4 Text6") << u8(kNecromancer) << "Text6" << 3 << u8("999가 최대치입니다.");
    QTest::newRow("Form4 Text7") << u8(kNecromancer) << "Text7" << 2 << max99;
    QTest::newRow("Form4 Text8") << u8(kNecromancer) << "Text8" << 7 << tooMany;
    QTest::newRow("Form4 Text9") << u8(kNecromancer) << "Text9" << 4 << tooMany;
    QTest::newRow("Form4 Text10") << u8(kNecromancer) << "Text10" << 4 << tooMany;
    QTest::newRow("Form4 Text11") << u8(kNecromancer) << "Text11" << 4 << tooMany;
    QTest::newRow("Form4 Text12") << u8(kNecromancer) << "Text12" << 2 << max99;
    QTest::newRow("Form4 Text13") << u8(kNecromancer) << "Text13" << 2 << max99;
    QTest::newRow("Form5 Text14") << u8(kAssassin) << "Text14" << 2 << max99;
    QTest::newRow("Form5 Text15") << u8(kAssassin) << "Text15" << 3 << max100;
    QTest::newRow("Form5 Text16") << u8(kAssassin) << "Text16" << 0 << QString();
    QTest::newRow("Form5 Text17") << u8(kAssassin) << "Text17" << 0 << QString();
    QTest::newRow("Form6 Text1") << u8(kSorceress) << "Text1" << 2 << max99;
    QTest::newRow("Form6 Text2") << u8(kSorceress) << "Text2" << 3 << max100;
}

// Characters are counted, not numbers: any text up to the limit passes, one more character
// shows the field's notice and empties the box.
void TestClassDialogs::inputCheck() {
    QFETCH(QString, entry);
    QFETCH(QString, box);
    QFETCH(int, longest);
    QFETCH(QString, notice);

    QWidget* dialog = openClass(entry.toUtf8().constData());
    auto* edit = dialog->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    QVERIFY(m_services->messages.isEmpty());

    if (longest == 0) {
        // Sixty copies of "271, " plus "276" make 303 characters, far past every other limit, so
        // the trap boxes are shown to have no length check.
        const QString list = QStringLiteral("271, ").repeated(60) + QStringLiteral("276");
        edit->setText(list);
        QCOMPARE(edit->text(), list);
        QVERIFY(m_services->messages.isEmpty());
    } else {
        // "9a 9a 9a " cut to the limit gives "9a" for 2, "9a " for 3 and "9a 9a 9" for 7. The
        // letters and spaces stay, since setText does not go through the digit filter that typing
        // meets.
        const QString atLimit = QStringLiteral("9a ").repeated(3).left(longest);
        edit->setText(atLimit);
        QCOMPARE(edit->text(), atLimit);
        QVERIFY(m_services->messages.isEmpty());

        // Exactly one character past the limit, whatever that character is.
        edit->setText(atLimit + u8("가"));
        QCOMPARE(m_services->messages.size(), 1);
        const auto& message = m_services->messages.first();
        QCOMPARE(message.text, notice);
        // The title may be left empty or be the application's title; the icon is none and the only
        // button is OK.
        QVERIFY(message.title.isEmpty() || message.title == applicationTitle());
        QCOMPARE(message.icon, PlatformServices::Icon::None);
        QCOMPARE(message.buttons, PlatformServices::Buttons::Ok);
        // Passing the limit empties the box rather than cutting the text back.
        QCOMPARE(edit->text(), QString());
    }
    // Closing with No writes nothing, so no row's edits reach the script.
    closeDialog(dialog, Answer::No);
}

void TestClassDialogs::typingPastTheLimitEmptiesTheBox() {
    // A two-line script with CRLF endings; every other Form4 box stays empty.
    setScript(QStringLiteral("Config.DodgeRange = 1;\r\nConfig.DodgeHP = 5;\r\n"));
    QWidget* dialog = openClass(kNecromancer);
    auto* range = dialog->findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* hp = dialog->findChild<QLineEdit*>(QStringLiteral("Text4"));
    range->clear();
    // Keys arrive one at a time: "1" and "12" pass, and "123" passes the two-character limit, so
    // the notice appears once and the box ends empty, not holding "12".
    QTest::keyClicks(range, QStringLiteral("123"));
    QCOMPARE(range->text(), QString());
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().text, u8("99가 최대치입니다."));

    // A three-digit number above 100 passes the dodge-HP box.
    hp->clear();
    // Text4 allows three characters, so 999 stays and no second message is added.
    QTest::keyClicks(hp, QStringLiteral("999"));
    QCOMPARE(hp->text(), QStringLiteral("999"));
    QCOMPARE(m_services->messages.size(), 1);

    // Typed into the emptied range box, which now holds 42.
    QTest::keyClicks(range, QStringLiteral("42"));
    closeDialog(dialog, Answer::Yes);
    // Both values are written on Yes, and the CRLF endings are kept.
    QCOMPARE(script(), QStringLiteral("Config.DodgeRange = 42;\r\nConfig.DodgeHP = 999;\r\n"));
}

void TestClassDialogs::numberFieldsTakeOnlyDigits_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("line"); // as the stock script has it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");
    struct Row {
        const char* entry;
        const char* box;
        const char* line;
        const char* typed;
        const char* shown;
        const char* written;
    };
    // Letters, signs and spaces typed into number boxes are dropped as they come: "9a9" shows 99,
    // "-6" shows 6, "1 2" shows 12. Text8, Text9 and Text11 keep letters, and Text16 keeps its
    // commas and spaces.
    const Row rows[] = {
        {kNecromancer, "Text3", "Config.DodgeRange = 15;", "1x", "1", "Config.DodgeRange = 1;"},
        {kNecromancer, "Text4", "Config.DodgeHP = 90;", "9a9", "99", "Config.DodgeHP = 99;"},
        {kNecromancer, "Text5", "Config.Curse[0] = 87;", "9y1", "91", "Config.Curse[0] = 91;"},
        {kNecromancer, "Text6", "Config.Curse[1] = 66;", "-6", "6", "Config.Curse[1] = 6;"},
        {kNecromancer, "Text7", "Config.ExplodeCorpses = 74;", "7z", "7",
         "Config.ExplodeCorpses = 7;"},
        {kNecromancer, "Text12", "Config.PoisonNovaDelay = 2;", "s3", "3",
         "Config.PoisonNovaDelay = 3;"},
        {kNecromancer, "Text13", "Config.IronGolemChicken = 35;", "4%", "4",
         "Config.IronGolemChicken = 4;"},
        // A golem may be named and a summon count may be "max": a name is written quoted.
        {kNecromancer, "Text8", "Config.Golem = \"Clay\";", "\"Fire\"", "\"Fire\"",
         "Config.Golem = \"Fire\";"},
        {kNecromancer, "Text9", "Config.Skeletons = 12;", "max", "max",
         "Config.Skeletons = \"max\";"},
        {kNecromancer, "Text11", "Config.Revives = 4;", "max", "max", "Config.Revives = \"max\";"},
        {kAssassin, "Text14", "Config.DodgeRange = 15;", "1 2", "12", "Config.DodgeRange = 12;"},
        {kAssassin, "Text15", "Config.DodgeHP = 90;", "hp5", "5", "Config.DodgeHP = 5;"},
        {kAssassin, "Text16", "Config.Traps = [271, 271, 271, 276, 276];", "261, 271", "261, 271",
         "Config.Traps = [261, 271];"},
        {kSorceress, "Text1", "Config.DodgeRange = 15;", "2b", "2", "Config.DodgeRange = 2;"},
        {kSorceress, "Text2", "Config.DodgeHP = 90;", "1l00", "100", "Config.DodgeHP = 100;"},
    };
    for (const Row& row : rows)
        QTest::addRow("%s %s", nameFor(row.entry).toUtf8().constData(), row.box)
            << u8(row.entry) << u8(row.box) << u8(row.line) << u8(row.typed) << u8(row.shown)
            << u8(row.written);
}

// A distance, percent, delay or skill number takes only digits as the user types, without a
// notice; closing with Yes writes what the box then shows.
void TestClassDialogs::numberFieldsTakeOnlyDigits() {
    QFETCH(QString, entry);
    QFETCH(QString, box);
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    QVERIFY(loadFixture(u8(kStockScript)));
    // The expected script is worked out before opening, so only the row's line may differ
    // afterwards.
    QString expected = script();
    QCOMPARE(expected.count(line), 1);
    expected.replace(line, written);
    QWidget* dialog = openClass(entry.toUtf8().constData());
    auto* edit = dialog->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // Cleared first so the typed text replaces the shown value instead of being appended to it.
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Dropping a character raises no notice.
    QVERIFY(m_services->messages.isEmpty());
    closeDialog(dialog, Answer::Yes);
    QCOMPARE(script(), expected);
    QCOMPARE(m_services->messages.size(), 1); // the question, nothing left to name
}

void TestClassDialogs::overLongValueAtOpening_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedLine");
    // "\"Skeleton\"" is ten characters, more than Text8's limit of seven.
    QTest::newRow("left as shown keeps the line") << "\"Skeleton\""
                                                  << "Config.Golem = \"Skeleton\";";
    QTest::newRow("typed value replaces it") << "\"Fire\""
                                             << "Config.Golem = \"Fire\";";
    QTest::newRow("a bare name is quoted") << "Blood"
                                           << "Config.Golem = \"Blood\";";
}

// A value longer than its limit is shown as the script has it while the dialog opens, with no
// notice: the limit is on what the user types.
void TestClassDialogs::overLongValueAtOpening() {
    QFETCH(QString, typed);
    QFETCH(QString, expectedLine);

    QVERIFY(loadFixture(u8(kStockScript)));
    QString original = script();
    // The stock golem value is swapped for the over-long one before the dialog opens.
    original.replace(QStringLiteral("Config.Golem = \"Clay\";"),
                     QStringLiteral("Config.Golem = \"Skeleton\";"));
    setScript(original);
    QWidget* dialog = openClass(kNecromancer);
    // Loading an over-long value into its box raises no notice.
    QCOMPARE(m_services->messages.size(), 0);
    auto* golem = dialog->findChild<QLineEdit*>(QStringLiteral("Text8"));
    QCOMPARE(golem->text(), QStringLiteral("\"Skeleton\""));

    // setText bypasses the typing limit. Leaving the value as shown writes the same line back, and
    // a bare name such as Blood is written quoted.
    golem->setText(typed);
    closeDialog(dialog, Answer::Yes);
    QString expected = original;
    expected.replace(QStringLiteral("Config.Golem = \"Skeleton\";"), expectedLine);
    QCOMPARE(script(), expected);
}

void TestClassDialogs::switchTable_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("falseLine");
    QTest::addColumn<QString>("trueLine");
    // Three of the four switches share the Config.Dodge line, so their rows differ only in dialog,
    // box and caption.
    const QString dodgeF = QStringLiteral("Config.Dodge = false;");
    const QString dodgeT = QStringLiteral("Config.Dodge = true;");
    QTest::newRow("Form4 Check2") << u8(kNecromancer) << "Check2" << u8("닷지") << dodgeF << dodgeT;
    QTest::newRow("Form5 Check3") << u8(kAssassin) << "Check3" << u8("닷지") << dodgeF << dodgeT;
    QTest::newRow("Form5 Check4") << u8(kAssassin) << "Check4" << u8("트랩 사용")
                                  << "Config.UseTraps = false;"
                                  << "Config.UseTraps = true;";
    QTest::newRow("Form6 Check1") << u8(kSorceress) << "Check1" << u8("닷지") << dodgeF << dodgeT;
}

// A switch shows the value the bot reads; each user click rewrites that value at once, and a
// line standing in a comment stays as it is.
void TestClassDialogs::switchTable() {
    QFETCH(QString, entry);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, falseLine);
    QFETCH(QString, trueLine);
    const QByteArray entryBytes = entry.toUtf8();

    // A commented-out example line comes first and the live line second, each with its own
    // trailing comment. The ticked text differs only in the live line, so the switch must read and
    // write the line outside the comment.
    const QString unticked = QStringLiteral("\t// ") + falseLine +
                             QStringLiteral(" example\r\n\t") + falseLine +
                             QStringLiteral(" // live\r\n");
    const QString ticked = QStringLiteral("\t// ") + falseLine + QStringLiteral(" example\r\n\t") +
                           trueLine + QStringLiteral(" // live\r\n");
    {
        setScript(unticked);
        QWidget* dialog = openClass(entryBytes.constData());
        auto* check = dialog->findChild<QCheckBox*>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), caption);
        QVERIFY(!check->isChecked());
        // Opening the dialog writes nothing.
        QCOMPARE(script(), unticked);

        clickBox(check);
        QVERIFY(check->isChecked());
        // The click rewrites the line at once, without the dialog being closed.
        QCOMPARE(script(), ticked);
        clickBox(check);
        QVERIFY(!check->isChecked());
        QCOMPARE(script(), unticked);

        // The switch is not part of the closing write-back, whatever the answer.
        clickBox(check);
        // The answer No does not undo what the click wrote.
        closeDialog(dialog, Answer::No);
        QCOMPARE(script(), ticked);
        // Waits for the old dialog to go, or the next openClass would return it instead of a new
        // one.
        QTRY_VERIFY(!dialogFor(entryBytes.constData()));
    }
    {
        // The ticked state is read from the script when the dialog opens.
        setScript(ticked);
        QWidget* dialog = openClass(entryBytes.constData());
        auto* check = dialog->findChild<QCheckBox*>(box);
        QVERIFY(check->isChecked());
        QCOMPARE(script(), ticked);
        clickBox(check);
        QCOMPARE(script(), unticked);
    }
}

void TestClassDialogs::switchIgnoresOtherButtonsAndFollowsKeyboard() {
    const QString original = QStringLiteral("Config.Dodge = false;\r\n");
    setScript(original);
    QWidget* dialog = openClass(kSorceress);
    auto* check = dialog->findChild<QCheckBox*>(QStringLiteral("Check1"));

    // Right and middle clicks neither tick the box nor touch the script.
    clickBox(check, Qt::RightButton);
    clickBox(check, Qt::MiddleButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(script(), original);

    // A press released outside the box changes neither box nor script.
    QTest::mousePress(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(-40, -40));
    QVERIFY(!check->isChecked());
    QCOMPARE(script(), original);

    // Space on the focused box toggles it like a left click and writes the line at once.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(check->isChecked());
    QCOMPARE(script(), QStringLiteral("Config.Dodge = true;\r\n"));
}

void TestClassDialogs::assassinTicksTrapsWithoutDodge() {
    QVERIFY(loadFixture(u8(kStockScript)));
    // In the stock script Dodge is false; the UseTraps line is expected to read true, so of
    // Form5's two switches only Check4 is ticked.
    QVERIFY(script().contains(QStringLiteral("Config.Dodge = false;")));
    QWidget* dialog = openClass(kAssassin);
    QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("Check3"))->isChecked());
    QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("Check4"))->isChecked());
}

void TestClassDialogs::trapListWithUnusualSpacing_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // empty: left as shown
    QTest::addColumn<QString>("expectedLine");
    // Irregular spaces, a tab inside the brackets, and a trailing comment, all of which must
    // survive when the value is left alone.
    const QString spaced = QStringLiteral("\tConfig.Traps = [ 271,271 ,\t276  ]; // traps\r\n");
    const QString spacedValue = QStringLiteral(" 271,271 ,\t276  ");
    QTest::newRow("spaced, edited") << spaced << spacedValue << "261, 261, 261"
                                    << "\tConfig.Traps = [261, 261, 261]; // traps\r\n";
    // An empty typed value means the box is left as shown, so the line must come back byte for
    // byte.
    QTest::newRow("spaced, left as shown") << spaced << spacedValue << QString() << spaced;
    // A list spread over several lines; the shown value keeps its CRLFs and tabs.
    const QString spanning =
        QStringLiteral("\tConfig.Traps = [\r\n\t\t271,\r\n\t\t276\r\n\t];\r\n");
    const QString spanningValue = QStringLiteral("\r\n\t\t271,\r\n\t\t276\r\n\t");
    QTest::newRow("over lines, left as shown")
        << spanning << spanningValue << QString() << spanning;
    // An edit replaces the whole text between the bracket and "];", folding the list onto one
    // line.
    QTest::newRow("over lines, edited") << spanning << spanningValue << "262"
                                        << "\tConfig.Traps = [262];\r\n";
}

// A trap list is shown exactly as written between its bracket and "];", and written back with
// the user's text in place of exactly that text; the bracket, "];" and the rest stay.
void TestClassDialogs::trapListWithUnusualSpacing() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, expectedLine);
    // The boss list's double space is shown and written back unchanged, since that box is not
    // edited here.
    const QString bossLine = QStringLiteral("\tConfig.BossTraps = [271,  271]; // act bosses\r\n");
    // Wrapped in a function body so that text before and after the edited lines is checked to
    // stay.
    setScript(QStringLiteral("function LoadConfig() {\r\n") + line + bossLine +
              QStringLiteral("}\r\n"));
    QWidget* dialog = openClass(kAssassin);
    auto* traps = dialog->findChild<QLineEdit*>(QStringLiteral("Text16"));
    QCOMPARE(traps->text(), shown);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text17"))->text(),
             QStringLiteral("271,  271"));
    if (!typed.isEmpty())
        traps->setText(typed);

    closeDialog(dialog, Answer::Yes);
    QCOMPARE(script(), QStringLiteral("function LoadConfig() {\r\n") + expectedLine + bossLine +
                           QStringLiteral("}\r\n"));
}

void TestClassDialogs::closingQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes writes") << true;
    QTest::newRow("No writes nothing") << false;
}

// Closing always asks once and always closes; only Yes writes the values back, while a
// switch keeps what its click wrote.
void TestClassDialogs::closingQuestion() {
    QFETCH(bool, yes);
    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    // A QPointer turns null once the dialog is destroyed, which lets QTRY_VERIFY wait for the
    // close to finish.
    QPointer<QWidget> dialog = openClass(kSorceress);
    // The click writes Dodge true before closing, and afterClick captures that state.
    clickBox(dialog->findChild<QCheckBox*>(QStringLiteral("Check1")));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("20"));
    const QString afterClick = script();
    QVERIFY(afterClick.contains(QStringLiteral("Config.Dodge = true;")));

    closeDialog(dialog, yes ? Answer::Yes : Answer::No);
    QTRY_VERIFY(!dialog);
    const auto asked = questions();
    // Exactly one question is asked, whatever the answer.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, u8("캐릭터 설정을 저장 하시겠습니까?"));
    QCOMPARE(asked.first().title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(asked.first().icon, PlatformServices::Icon::None);
    // Every queued answer was used, so no second question was asked and none was left unanswered.
    QCOMPARE(m_services->unanswered, 0);

    QString expected = afterClick;
    // Only on Yes does DodgeRange change from 15 to 20; the Dodge line stays true either way.
    if (yes)
        expected.replace(QStringLiteral("Config.DodgeRange = 15;"),
                         QStringLiteral("Config.DodgeRange = 20;"));
    QCOMPARE(script(), expected);
}

// An empty value would break the script line: whoever emptied the box, its line stays, and
// after the question one notice names each box left empty.
void TestClassDialogs::emptiedBoxKeepsItsLine() {
    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    QWidget* dialog = openClass(kAssassin);
    // Text14 and Text17 are cleared, and "1234" passes Text15's three-character limit, so Text15
    // is emptied too; only Text16 keeps a value.
    dialog->findChild<QLineEdit*>(QStringLiteral("Text14"))->clear();
    dialog->findChild<QLineEdit*>(QStringLiteral("Text17"))->clear();
    dialog->findChild<QLineEdit*>(QStringLiteral("Text15"))->setText(QStringLiteral("1234"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text16"))->setText(QStringLiteral("261"));
    // Three boxes are empty at closing, so only the Traps line is written.
    closeDialog(dialog, Answer::Yes);

    QString expected = before;
    expected.replace(QStringLiteral("Config.Traps = [271, 271, 271, 276, 276];"),
                     QStringLiteral("Config.Traps = [261];"));
    QCOMPARE(script(), expected);
    // The last message is the saving notice, which follows the input notice and the question; it
    // names the empty boxes by their captions in box order.
    QCOMPARE(m_services->messages.last().text,
             u8("'몬스터와의 거리', '보다 적을경우 회피', '액트보스 시전 함정스킬' 칸이 비어 "
                "있어 저장하지 않았습니다."));
    // The earlier input notice has no information icon, so the saving notice is the only one
    // told() collects.
    QCOMPARE(told(), QStringList{m_services->messages.last().text});
}

// Each field is written on the text the previous one left, in table order: a trap list typed
// to contain the boss-trap line is then rewritten by the boss-trap field as well.
void TestClassDialogs::writesInTableOrderOnTheCurrentText() {
    setScript(QStringLiteral("Config.Traps = [1];\r\nConfig.BossTraps = [2];\r\n"));
    QWidget* dialog = openClass(kAssassin);
    // Writing this text would split the Traps line into two statements.
    dialog->findChild<QLineEdit*>(QStringLiteral("Text16"))
        ->setText(QStringLiteral("1]; Config.BossTraps = [2"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text17"))->setText(QStringLiteral("9"));
    closeDialog(dialog, Answer::Yes);
    // A second statement typed into the first field is refused and named; the second field
    // is still written.
    QCOMPARE(script(), QStringLiteral("Config.Traps = [1];\r\nConfig.BossTraps = [9];\r\n"));
    // A single saving notice names the refused box by its caption.
    QCOMPARE(told().size(), 1);
    QVERIFY2(told().first().contains(u8("액트보스 제외 모든 함정스킬")),
             qPrintable(told().first()));
}

void TestClassDialogs::absentKeysAreNeitherShownNorWritten_data() {
    QTest::addColumn<QString>("entry");
    // An empty original means the script has no keys at all.
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("no script, Form4")
        << u8(kNecromancer) << QString()
        << QStringList{"Text3", "Text4",  "Text5",  "Text6",  "Text7", "Text8",
                       "Text9", "Text10", "Text11", "Text12", "Text13"};
    QTest::newRow("no script, Form5")
        << u8(kAssassin) << QString() << QStringList{"Text14", "Text15", "Text16", "Text17"};
    QTest::newRow("no script, Form6")
        << u8(kSorceress) << QString() << QStringList{"Text1", "Text2"};
    // Traps is present but BossTraps is not; the comment line mentions the name but has no
    // "Config.BossTraps = [" text. Only Text16 is left out of the list of boxes, because its key
    // is present.
    QTest::newRow("no boss traps")
        << u8(kAssassin) << QStringLiteral("Config.Traps = [271];\r\n// BossTraps below\r\n")
        << QStringList{"Text14", "Text15", "Text17"};
}

// A key the script lacks leaves its box empty, and whatever is typed there is not written.
void TestClassDialogs::absentKeysAreNeitherShownNorWritten() {
    QFETCH(QString, entry);
    QFETCH(QString, original);
    QFETCH(QStringList, boxes);

    setScript(original);
    QWidget* dialog = openClass(entry.toUtf8().constData());
    QVERIFY(dialog);
    for (const QString& box : boxes) {
        auto* edit = dialog->findChild<QLineEdit*>(box);
        QVERIFY2(edit, qPrintable(box));
        QCOMPARE(edit->text(), QString());
        // Typing 7 into every box whose key is absent must write nothing.
        edit->setText(QStringLiteral("7"));
    }
    // Without Dodge or UseTraps lines, every switch starts unticked.
    for (QCheckBox* check : dialog->findChildren<QCheckBox*>())
        QVERIFY(!check->isChecked());
    // Empty boxes at opening raise no notice.
    QVERIFY(m_services->messages.isEmpty());
    closeDialog(dialog, Answer::Yes);
    // The script is unchanged even though the answer is Yes.
    QCOMPARE(script(), original);
}

void TestClassDialogs::twoDialogsEditingTheSameDodgeLines_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Across the three rows, each class comes once first and once second.
    QTest::newRow("Sorceress then Assassin") << u8(kSorceress) << u8(kAssassin);
    QTest::newRow("Assassin then Necromancer") << u8(kAssassin) << u8(kNecromancer);
    QTest::newRow("Necromancer then Sorceress") << u8(kNecromancer) << u8(kSorceress);
}

// Two class dialogs open at once share the dodge lines. The one closed second holds old values
// that the first has made stale: it writes nothing for them, neither its untouched value (which
// would undo the first one's change) nor its own edit; its other fields are still written.
void TestClassDialogs::twoDialogsEditingTheSameDodgeLines() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QByteArray firstBytes = first.toUtf8();
    const QByteArray secondBytes = second.toUtf8();
    // Looked up before the dialogs open, since the row's entries pick the boxes.
    const DodgeBoxes firstBoxes = dodgeBoxesOf(first);
    const DodgeBoxes secondBoxes = dodgeBoxesOf(second);

    QVERIFY(loadFixture(u8(kStockScript)));
    const QString before = script();
    QWidget* one = openClass(firstBytes.constData());
    // Both dialogs are open at the same time and are different windows.
    QWidget* two = openClass(secondBytes.constData());
    QVERIFY(one && two && one != two);

    // The first dialog changes range from 15 to 20 and HP from 90 to 75.
    one->findChild<QLineEdit*>(u8(firstBoxes.range))->setText(QStringLiteral("20"));
    one->findChild<QLineEdit*>(u8(firstBoxes.hp))->setText(QStringLiteral("75"));
    // The second leaves its range as shown and edits its HP.
    QCOMPARE(two->findChild<QLineEdit*>(u8(secondBoxes.range))->text(), QStringLiteral("15"));
    two->findChild<QLineEdit*>(u8(secondBoxes.hp))->setText(QStringLiteral("60"));
    // A field only the second dialog has is still written.
    QString otherKey, otherOld, otherNew;
    // A Form6 second dialog has no further field, so otherKey stays empty and nothing more is
    // expected.
    if (second == u8(kAssassin)) {
        two->findChild<QLineEdit*>(QStringLiteral("Text17"))->setText(QStringLiteral("276"));
        otherKey = QStringLiteral("Config.BossTraps = [271, 271, 271, 271, 271];");
        otherNew = QStringLiteral("Config.BossTraps = [276];");
    } else if (second == u8(kNecromancer)) {
        two->findChild<QLineEdit*>(QStringLiteral("Text9"))->setText(QStringLiteral("3"));
        otherKey = QStringLiteral("Config.Skeletons = 12;");
        otherNew = QStringLiteral("Config.Skeletons = 3;");
    }

    // The first closes first and writes 20 and 75. The second's HP line no longer reads 90, so its
    // 60 is not written, and its untouched 15 is not written over the 20 either.
    closeDialog(one, Answer::Yes);
    closeDialog(two, Answer::Yes);

    QString expected = before;
    expected.replace(QStringLiteral("Config.DodgeRange = 15;"),
                     QStringLiteral("Config.DodgeRange = 20;"));
    expected.replace(QStringLiteral("Config.DodgeHP = 90;"),
                     QStringLiteral("Config.DodgeHP = 75;"));
    if (!otherKey.isEmpty())
        expected.replace(otherKey, otherNew);
    // Only the first dialog's dodge values and the second's other field reach the script.
    QCOMPARE(script(), expected);
    // One question per dialog closed.
    QCOMPARE(questions().size(), 2);
    // The second names the value it could not write (its untouched range it leaves alone);
    // the first wrote all of its own.
    QCOMPARE(told(), QStringList{u8("스크립트에서 '보다 적을경우 회피' 설정 줄을 찾을 "
                                    "수 없어 저장하지 않았습니다.")});
}

void TestClassDialogs::layoutFollowsTheArrangement_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("frame");
    // Top to bottom; a value box is followed by its label as "TextN:LabelM".
    QTest::addColumn<QStringList>("rows");
    // Boxes drawn wider than the rest; here these are Form5's two trap lists.
    QTest::addColumn<QStringList>("wideBoxes");
    QTest::newRow("Form4") << u8(kNecromancer) << "Frame2"
                           << QStringList{"Label4",         "Check2",         "Text3:Label5",
                                          "Text4:Label6",   "Text5:Label7",   "Text6:Label8",
                                          "Text7:Label9",   "Text8:Label10",  "Text9:Label11",
                                          "Text10:Label12", "Text11:Label13", "Text12:Label14",
                                          "Text13:Label15"}
                           << QStringList{};
    QTest::newRow("Form5") << u8(kAssassin) << "Frame3"
                           << QStringList{"Label16",        "Check3", "Text14:Label17",
                                          "Text15:Label18", "Check4", "Text16:Label19",
                                          "Text17:Label20"}
                           << QStringList{"Text16", "Text17"};
    QTest::newRow("Form6") << u8(kSorceress) << "Frame1"
                           << QStringList{"Label1", "Check1", "Text1:Label2", "Text2:Label3"}
                           << QStringList{};
}

// One frame; in it the heading, the switches and the value boxes one below the other in the
// described order, each box one line high with its label level with it to its right.
void TestClassDialogs::layoutFollowsTheArrangement() {
    QFETCH(QString, entry);
    QFETCH(QString, frame);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, wideBoxes);

    QWidget* dialog = openClass(entry.toUtf8().constData());
    // Geometry is only settled once the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* group = dialog->findChild<QGroupBox*>(frame);
    QVERIFY(group);

    // Starting at -1 lets the first widget sit at the very top of the frame.
    int previousBottom = -1;
    QMap<int, int> labelLefts; // box width -> the x of its labels, which form one column
    for (const QString& row : rows) {
        const QStringList names = row.split(QLatin1Char(':'));
        QWidget* widget = group->findChild<QWidget*>(names.first());
        QVERIFY2(widget, qPrintable(names.first()));
        QVERIFY(widget->parentWidget() == group);
        const QRect box = widget->geometry();
        // Each row begins no higher than the previous one ends; QRect's bottom is top plus height
        // minus one, so rows that touch still pass.
        QVERIFY2(box.top() >= previousBottom, qPrintable(names.first()));
        QVERIFY(group->rect().contains(box));
        previousBottom = box.bottom();
        // The heading and the switches are checked only for their order and for fitting inside the
        // frame.
        if (names.size() == 1)
            continue;
        // Trap boxes are twips(2055) wide, every other box twips(855), and all are twips(285)
        // high.
        const int width = wideBoxes.contains(names.first()) ? twips(2055) : twips(855);
        QCOMPARE(box.size(), QSize(width, twips(285)));
        auto* label = group->findChild<QLabel*>(names.last());
        QVERIFY2(label, qPrintable(names.last()));
        const QRect text = label->geometry();
        // The label starts right of the box and spans its vertical centre, so it sits level with
        // it.
        QVERIFY(text.left() > box.right());
        QVERIFY(text.top() <= box.center().y() && text.bottom() >= box.center().y());
        QVERIFY(group->rect().contains(text));
        // The frame grows with the font rather than cutting a label off.
        QVERIFY(text.width() >= label->sizeHint().width());
        // The first label found for each box width sets that column's x, and later labels must
        // match it. Labels of narrow and wide boxes may therefore form separate columns, as in
        // Form5.
        if (!labelLefts.contains(width))
            labelLefts.insert(width, text.left());
        QCOMPARE(text.left(), labelLefts.value(width));
    }
    // Closing with No keeps the close from writing anything.
    closeDialog(dialog, Answer::No);
}

// Creates the application object the widgets need and runs every slot; the moc include is needed
// because Q_OBJECT is declared in this source file.
QTEST_MAIN(TestClassDialogs)
#include "tst_classdialogs.moc"
