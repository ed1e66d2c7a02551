#include "tests/support/linelistharness.h"

#include <QGroupBox>
#include <QLabel>

using namespace orv;
using namespace orv::test;

// The runeword window runs on the same list editor as the cubing window (tested in depth
// there); these tests cover what is its own: texts, pieces, switch, marker and terminator.

namespace {

const QString kMarkerLine = QStringLiteral("\t//newruneword\r\n");
const QString kInsight =
    QStringLiteral("\tConfig.Runewords.push([Runeword.Insight, \"Thresher\", Roll.NonEth]);");
const QString kSpiritCommented = QStringLiteral(
    "\t//Config.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]); // Make Spirit "
    "Monarch");
const QString kGrief = QStringLiteral("\tConfig.Runewords.push([Runeword.Grief, \"phaseblade\", "
                                      "Roll.NonEth]); // keep the sharpest one");
const QString kSpirit =
    QStringLiteral("\tConfig.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);");
const QString kKeep =
    QStringLiteral("\tConfig.KeepRunewords.push(\"[type] == polearm # [meditationaura] == 17\");");

QString stock() {
    return stockScript(QStringLiteral("runewords-stock.js"));
}

QString stockWith(const QString& before, const QString& after) {
    return stock().replace(before, after);
}

LineListHarness harness(const QString& script) {
    return LineListHarness(script, "룬워드설정", "Form8");
}

using Choices = QList<QPair<QString, QString>>;

} // namespace

class TestRunewordDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void opensFromTheMenuWithItsControls();
    void addRunewordMenuOnlyShowsANotice();
    void switchTicksAndToggles_data();
    void switchTicksAndToggles();
    void sectionList_data();
    void sectionList();
    void compose_data();
    void compose();
    void add_data();
    void add();
    void removeDeletesWholeLines_data();
    void removeDeletesWholeLines();
    void removeNeedsASelectedItem();
    void pick_data();
    void pick();
};

void TestRunewordDialog::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestRunewordDialog::opensFromTheMenuWithItsControls() {
    auto h = harness(stock());
    QWidget* form = h.open();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("룬워드설정"));
    QCOMPARE(form->size(), QSize(407, 460));
    QCOMPARE(h.get<QGroupBox>("Frame1")->title(), QStringLiteral("룬워드사용"));
    QCOMPARE(h.switchBox()->text(), QStringLiteral("룬워드사용"));
    QCOMPARE(h.get<QGroupBox>("Frame2")->title(), QStringLiteral("룬워드 추가하기"));
    QCOMPARE(h.get<QGroupBox>("Frame3")->title(), QStringLiteral("룬워드 상태 확인"));
    QCOMPARE(h.get<QLabel>("Label5")->text(), QStringLiteral("룬워드"));
    QCOMPARE(h.get<QLabel>("Label1")->text(), QStringLiteral("룬워드 품목 :"));
    QCOMPARE(h.get<QLabel>("Label2")->text(), QStringLiteral("룬워드 재료 :"));
    QCOMPARE(h.get<QLabel>("Label19")->text(), QStringLiteral("플레이그 :"));
    QCOMPARE(h.get<CandyButton>("CandyButton1")->caption(), QStringLiteral("룬워드추가"));
    QCOMPARE(h.get<CandyButton>("CandyButton2")->caption(), QStringLiteral("룬워드제거"));
    QCOMPARE(h.get<CandyButton>("CandyButton3")->caption(), QStringLiteral("생성"));
    QCOMPARE(h.get<CandyButton>("CandyButton3")->size(), QSize(89, 89));
    QCOMPARE(h.get<QComboBox>("Combo1")->count(), 13);
    QCOMPARE(h.get<QComboBox>("Combo2")->count(), 25);
    QCOMPARE(h.get<QComboBox>("Combo5")->count(), 2);
    for (const char* slot : {"Label7", "Label8", "Label9"})
        QVERIFY2(!h.get<QLabel>(slot)->isVisible(), slot);
    QVERIFY(h.switchBox()->isChecked()); // the fixture makes runewords
    QVERIFY(h.services.messages.isEmpty());
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect inForm(child->mapTo(form, QPoint(0, 0)), child->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(child->objectName()));
    }
}

void TestRunewordDialog::switchTicksAndToggles_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("tickedOnOpen");
    QTest::addColumn<QString>("afterClick");
    const QString on = stock();
    const QString off = stockWith("Config.MakeRunewords = true;", "Config.MakeRunewords = false;");
    const QString cubingOn = stockWith("Config.Cubing = false;", "Config.Cubing = true;");
    QTest::newRow("on: ticked, click turns it off") << on << true << off;
    QTest::newRow("off: clear, click turns it on") << off << false << on;
    QTest::newRow("the cubing line is not this switch")
        << QString(cubingOn).replace("Config.MakeRunewords = true;",
                                     "Config.MakeRunewords = false;")
        << false
        << QString(cubingOn).replace("Config.MakeRunewords = false;",
                                     "Config.MakeRunewords = true;");
}

void TestRunewordDialog::switchTicksAndToggles() {
    QFETCH(QString, script);
    QFETCH(bool, tickedOnOpen);
    QFETCH(QString, afterClick);
    auto h = harness(script);
    h.open();
    QCOMPARE(h.switchBox()->isChecked(), tickedOnOpen);
    QCOMPARE(h.script(), script);
    h.clickSwitch();
    QCOMPARE(h.switchBox()->isChecked(), !tickedOnOpen);
    QCOMPARE(h.script(), afterClick);
}

void TestRunewordDialog::sectionList_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("stock layout: up to the game options")
        << stock()
        << QStringList{"", kInsight, kSpiritCommented, kGrief, kSpirit, "", kKeep, "", ""};
    QTest::newRow("two markers: up to the second")
        << stockWith(kGrief, kMarkerLine + kGrief)
        << QStringList{"", kInsight, kSpiritCommented, "\t"};
    QTest::newRow("no terminator: to the end")
        << QString(kMarkerLine + kInsight) << QStringList{"", kInsight};
    QTest::newRow("the cubing terminator does not end it")
        << QString(kMarkerLine + kInsight + QStringLiteral("\r\n\t/* Runeword"))
        << QStringList{"", kInsight, "\t/* Runeword"};
    QTest::newRow("no marker: nothing listed")
        << stockWith(QStringLiteral("//newruneword"), QStringLiteral("//runewords"))
        << QStringList{};
}

void TestRunewordDialog::sectionList() {
    QFETCH(QString, script);
    QFETCH(QStringList, items);
    auto h = harness(script);
    h.open();
    QCOMPARE(h.listItems(), items);
}

void TestRunewordDialog::compose_data() {
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("line");
    QTest::newRow("insight thresher")
        << Choices{{"Combo1", "통찰"}, {"Combo2", "쓰레셔"}, {"Combo5", "노에테"}}
        << QStringLiteral("Config.Runewords.push([Runeword.Insight, \"Thresher\", Roll.NonEth]);");
    QTest::newRow("call to arms, lower-case code")
        << Choices{{"Combo1", "콜투암스"}, {"Combo2", "크리스탈소드"}, {"Combo5", "에테"}}
        << QStringLiteral(
               "Config.Runewords.push([Runeword.CallToArms, \"crystalsword\", Roll.Eth]);");
    QTest::newRow("enigma, last base item")
        << Choices{{"Combo1", "수수께끼"}, {"Combo2", "볼텍스쉴드"}, {"Combo5", "노에테"}}
        << QStringLiteral(
               "Config.Runewords.push([Runeword.Enigma, \"VortexShield\", Roll.NonEth]);");
    QTest::newRow("breath of the dying")
        << Choices{{"Combo1", "죽숨"}, {"Combo2", "콜로서스블레이드"}, {"Combo5", "에테"}}
        << QStringLiteral(
               "Config.Runewords.push([Runeword.BreathoftheDying, \"colossussword\", Roll.Eth]);");
    QTest::newRow("runeword alone") << Choices{{"Combo1", "무공"}}
                                    << QStringLiteral("Config.Runewords.push([Runeword.Infinity, ");
    QTest::newRow("flag alone") << Choices{{"Combo5", "에테"}} << QStringLiteral("Roll.Eth]);");
    QTest::newRow("nothing chosen") << Choices{} << QString();
}

void TestRunewordDialog::compose() {
    QFETCH(Choices, choices);
    QFETCH(QString, line);
    auto h = harness(stock());
    h.open();
    h.lineField()->setText(QStringLiteral("typed before"));
    for (const auto& [combo, entry] : choices)
        h.choose(combo, entry);
    h.click("CandyButton3");
    QCOMPARE(h.lineField()->text(), line);
}

void TestRunewordDialog::add_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    const QString fortitude = QStringLiteral(
        "Config.Runewords.push([Runeword.Fortitude, \"ArchonPlate\", Roll.NonEth]);");
    const QString spirit =
        QStringLiteral("Config.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);");
    auto below = [](QString script, const QString& line) {
        return script.replace(kMarkerLine, kMarkerLine + line + QStringLiteral("\r\n"));
    };
    const QString twoMarkers = stockWith(kGrief, kMarkerLine + kGrief);
    QTest::newRow("below every marker")
        << twoMarkers << fortitude << below(twoMarkers, fortitude) << QString();
    QTest::newRow("clean line of an active item")
        << stock() << spirit << stock() << QStringLiteral("이미 추가 했습니다.");
    QTest::newRow("cubing line") << stock()
                                 << QStringLiteral("Config.Recipes.push([Recipe.Token]);")
                                 << stock() << QStringLiteral("룬워드 라인이 완성되지 않았습니다.");
    const QString noMarker = stockWith(QStringLiteral("//newruneword"), QStringLiteral("//rw"));
    QTest::newRow("no marker") << noMarker << fortitude << noMarker
                               << QStringLiteral("스크립트에 //newruneword 줄이 없습니다.");
}

void TestRunewordDialog::add() {
    QFETCH(QString, script);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    auto h = harness(script);
    h.open();
    h.lineField()->setText(line);
    h.click("CandyButton1");
    QCOMPARE(h.script(), expected);
    if (message.isEmpty()) {
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.listItems().last(), line);
    } else {
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(isEditorMessage(h.services.messages.first(), message));
    }
}

void TestRunewordDialog::removeDeletesWholeLines_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("removed");
    QTest::newRow("active line with a comment") << kGrief << kGrief;
    QTest::newRow("commented-out line, not its active twin")
        << kSpiritCommented << kSpiritCommented;
    QTest::newRow("active line, not its commented twin") << kSpirit << kSpirit;
}

void TestRunewordDialog::removeDeletesWholeLines() {
    QFETCH(QString, item);
    QFETCH(QString, removed);
    auto h = harness(stock());
    h.open();
    h.clickItem(item);
    h.click("CandyButton2");
    QCOMPARE(h.script(), stockWith(removed + QStringLiteral("\r\n"), QString()));
    QVERIFY(!h.listItems().contains(item));
}

void TestRunewordDialog::removeNeedsASelectedItem() {
    auto h = harness(stock());
    h.open();
    h.lineField()->setText(kInsight.trimmed());
    h.click("CandyButton2");
    QCOMPARE(h.script(), stock());
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(),
                            QStringLiteral("제거할 룬워드 품목을 선택해주세요.")));
}

void TestRunewordDialog::pick_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("active item with a comment")
        << kGrief
        << QStringLiteral("Config.Runewords.push([Runeword.Grief, \"phaseblade\", Roll.NonEth]);");
    QTest::newRow("commented item gives its active form")
        << kSpiritCommented
        << QStringLiteral("Config.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);");
    QTest::newRow("line of another key") << kKeep << QStringLiteral("unchanged");
}

void TestRunewordDialog::pick() {
    QFETCH(QString, item);
    QFETCH(QString, line);
    auto h = harness(stock());
    h.open();
    h.lineField()->setText(QStringLiteral("unchanged"));
    h.clickItem(item, true);
    QCOMPARE(h.lineField()->text(), line);
}

void TestRunewordDialog::addRunewordMenuOnlyShowsANotice() {
    auto h = harness(stock());
    auto* action = h.mainWindow().findChild<QAction*>(QStringLiteral("룬워드추가하기"));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(h.services.messages.size(), 1);
    const FakeServices::Message& notice = h.services.messages.first();
    QCOMPARE(notice.text, QStringLiteral("룬워드추가 기능은 업데이트 예정입니다."));
    QCOMPARE(notice.title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(notice.icon, PlatformServices::Icon::Information);
    QCOMPARE(notice.buttons, PlatformServices::Buttons::Ok);
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QStringLiteral("Form8"));
    QCOMPARE(h.script(), stock());
}

QTEST_MAIN(TestRunewordDialog)
#include "tst_runeworddialog.moc"
