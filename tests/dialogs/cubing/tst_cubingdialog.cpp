#include "tests/support/linelistharness.h"

#include <QGroupBox>
#include <QLabel>

using namespace orv;
using namespace orv::test;

namespace {

const QString kMarkerLine = QStringLiteral("\t//newcubing\r\n");
const QString kAmethyst = QStringLiteral(
    "\tConfig.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]); // Make Perfect Amethyst");
const QString kTopaz = QStringLiteral(
    "\t//Config.Recipes.push([Recipe.Gem, \"Flawless Topaz\"]); // Make Perfect Topaz");
const QString kPul = QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);");
const QString kToken =
    QStringLiteral("\t//Config.Recipes.push([Recipe.Token]); // Make Token of Absolution");
const QString kSocket =
    QStringLiteral("\tConfig.Recipes.push([Recipe.Socket.Armor, \"archonplate\", Roll.Eth]);");
const QString kNoSelection = QStringLiteral("제거할 큐빙을 선택해주세요.");
const QString kDuplicate = QStringLiteral("이미 추가 했습니다.");

QString stock() {
    return stockScript(QStringLiteral("cubing-stock.js"));
}

// The stock script with text replaced (QString::replace, all occurrences).
QString stockWith(const QString& before, const QString& after) {
    return stock().replace(before, after);
}

QString stockWithout(const QString& line) {
    QString script = stock();
    const qsizetype at = script.indexOf(line + QStringLiteral("\r\n"));
    if (at < 0)
        qFatal("fixture lacks %s", qPrintable(line));
    return script.remove(at, line.size() + 2);
}

LineListHarness harness(const QString& script) {
    return LineListHarness(script, "큐빙설정", "Form7");
}

using Choices = QList<QPair<QString, QString>>;

} // namespace

class TestCubingDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void opensFromTheMenuWithItsControls();
    void addCubingMenuOnlyShowsANotice();
    void selectorEntries_data();
    void selectorEntries();
    void tickFromScript_data();
    void tickFromScript();
    void openingAgainTicksButNeverClearsAndAppendsAgain();
    void closedWindowStartsFresh();
    void switchActsOnTheUsersChange_data();
    void switchActsOnTheUsersChange();
    void sectionList_data();
    void sectionList();
    void compose_data();
    void compose();
    void add_data();
    void add();
    void remove_data();
    void remove();
    void removeNeedsASelectedItem_data();
    void removeNeedsASelectedItem();
    void pick_data();
    void pick();
    void pickThenRemoveDeletesThatLine();
    void addedLineCanBeRemovedAgain();
};

void TestCubingDialog::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCubingDialog::opensFromTheMenuWithItsControls() {
    auto h = harness(stock());
    QWidget* form = h.open();
    QVERIFY(form->isVisible());
    QVERIFY(!form->parentWidget());
    QCOMPARE(form->windowTitle(), QStringLiteral("큐빙설정"));
    QCOMPARE(form->size(), QSize(360, 618));
    QCOMPARE(h.get<QGroupBox>("Frame1")->title(), QStringLiteral("큐빙사용"));
    QCOMPARE(h.switchBox()->text(), QStringLiteral("큐빙사용"));
    QCOMPARE(h.get<QGroupBox>("Frame2")->title(), QStringLiteral("큐빙 추가하기"));
    QCOMPARE(h.get<QGroupBox>("Frame3")->title(), QStringLiteral("큐빙 상태 확인"));
    QCOMPARE(h.get<QLabel>("Label6")->text(), QStringLiteral("큐빙"));
    QCOMPARE(h.get<CandyButton>("CandyButton1")->caption(), QStringLiteral("큐빙추가"));
    QCOMPARE(h.get<CandyButton>("CandyButton2")->caption(), QStringLiteral("큐빙제거"));
    for (const char* create : {"CandyButton3", "CandyButton4", "CandyButton5", "CandyButton6"})
        QCOMPARE(h.get<CandyButton>(create)->caption(), QStringLiteral("생성"));
    // The piece slots are held by labels the user never sees.
    for (const char* slot : {"Label7", "Label8", "Label48", "Label49", "Label57", "Label116",
                             "Label117", "Label118", "Label144", "Label145", "Label146"}) {
        QVERIFY2(!h.get<QLabel>(slot)->isVisible(), slot);
        QVERIFY2(h.get<QLabel>(slot)->text().isEmpty(), slot);
    }
    QVERIFY(h.lineField()->text().isEmpty());
    QVERIFY(!h.switchBox()->isChecked());
    QVERIFY(h.services.messages.isEmpty());
    // Every control lies inside the window.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect inForm(child->mapTo(form, QPoint(0, 0)), child->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(child->objectName()));
    }
}

void TestCubingDialog::selectorEntries_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("Combo1") << "Combo1" << 3 << "퍼보석"
                            << "면죄";
    QTest::newRow("Combo5") << "Combo5" << 40 << "면죄"
                            << "조드룬";
    QTest::newRow("Combo2") << "Combo2" << 3 << "히트파워"
                            << "캐스터";
    QTest::newRow("Combo3") << "Combo3" << 9 << "헬름"
                            << "웨폰";
    QTest::newRow("Combo4") << "Combo4" << 50 << "없음"
                            << "아칸플레이트";
    QTest::newRow("Combo6") << "Combo6" << 3 << "유니크무기"
                            << "그랜드참";
    QTest::newRow("Combo7") << "Combo7" << 3 << "익셉셔널"
                            << "그랜드참";
    QTest::newRow("Combo8") << "Combo8" << 25 << "없음"
                            << "에테세레모니얼자벨린";
    QTest::newRow("Combo9") << "Combo9" << 3 << "웨폰"
                            << "쉴드";
    QTest::newRow("Combo10") << "Combo10" << 27 << "쓰레셔"
                             << "보어텍스쉴드";
    QTest::newRow("Combo11") << "Combo11" << 2 << "에테"
                             << "노에테";
}

void TestCubingDialog::selectorEntries() {
    QFETCH(QString, combo);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    auto h = harness(stock());
    h.open();
    auto* box = h.get<QComboBox>(combo);
    QCOMPARE(box->count(), count);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(count - 1), last);
    QCOMPARE(box->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    QCOMPARE(entries.removeDuplicates(), 0);
}

void TestCubingDialog::tickFromScript_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("false line") << stock() << false;
    QTest::newRow("true line") << stockWith("Config.Cubing = false;", "Config.Cubing = true;")
                               << true;
    QTest::newRow("true line only in a comment, next to the false line")
        << stockWith("\tConfig.Cubing = false;",
                     "\t//Config.Cubing = true;\r\n\tConfig.Cubing = false;")
        << true;
    QTest::newRow("other spacing is not the line")
        << stockWith("Config.Cubing = false;", "Config.Cubing=true;") << false;
    QTest::newRow("no switch line")
        << stockWithout("\tConfig.Cubing = false; // Set to true to enable cubing.") << false;
    QTest::newRow("empty script") << QString() << false;
}

void TestCubingDialog::tickFromScript() {
    QFETCH(QString, script);
    QFETCH(bool, ticked);
    auto h = harness(script);
    h.open();
    QCOMPARE(h.switchBox()->isChecked(), ticked);
    QCOMPARE(h.script(), script); // ticking writes nothing
}

void TestCubingDialog::openingAgainTicksButNeverClearsAndAppendsAgain() {
    auto h = harness(stockWith("Config.Cubing = false;", "Config.Cubing = true;"));
    QWidget* first = h.open();
    const QStringList section = h.listItems();
    QVERIFY(h.switchBox()->isChecked());
    h.setScript(stock()); // another window turned cubing off meanwhile
    QCOMPARE(h.open(), first);
    QVERIFY(h.switchBox()->isChecked());
    QCOMPARE(h.listItems(), section + section);
}

void TestCubingDialog::closedWindowStartsFresh() {
    auto h = harness(stockWith("Config.Cubing = false;", "Config.Cubing = true;"));
    h.open();
    h.choose("Combo1", "룬");
    h.lineField()->setText(QStringLiteral("typed"));
    const QStringList section = h.listItems();
    QPointer<QWidget> closed = h.form();
    closed->close();
    QTRY_VERIFY(!closed);
    h.setScript(stock());
    h.open();
    QVERIFY(!h.switchBox()->isChecked());
    QCOMPARE(h.listItems(), section);
    QVERIFY(h.lineField()->text().isEmpty());
    QVERIFY(h.get<QLabel>("Label7")->text().isEmpty());
}

void TestCubingDialog::switchActsOnTheUsersChange_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("expected");
    const QString off = stock();
    const QString on = stockWith("Config.Cubing = false;", "Config.Cubing = true;");
    const QString twiceOn = stockWith("\tConfig.Cubing = false;",
                                      "\t//Config.Cubing = true;\r\n\tConfig.Cubing = true;");
    const QString twiceOff = stockWith("\tConfig.Cubing = false;",
                                       "\t//Config.Cubing = false;\r\n\tConfig.Cubing = false;");
    const QString none = stockWithout("\tConfig.Cubing = false; // Set to true to enable cubing.");
    QTest::newRow("click turns cubing on") << off << "click" << true << on;
    QTest::newRow("click turns cubing off") << on << "click" << false << off;
    QTest::newRow("space bar turns cubing on") << off << "space" << true << on;
    QTest::newRow("right button changes nothing") << off << "right" << false << off;
    QTest::newRow("every copy is rewritten") << twiceOn << "click" << false << twiceOff;
    QTest::newRow("no switch line: box changes, script does not")
        << none << "click" << true << none;
}

void TestCubingDialog::switchActsOnTheUsersChange() {
    QFETCH(QString, script);
    QFETCH(QString, action);
    QFETCH(bool, ticked);
    QFETCH(QString, expected);
    auto h = harness(script);
    h.open();
    if (action == QLatin1String("click"))
        h.clickSwitch();
    else if (action == QLatin1String("right"))
        h.clickSwitch(Qt::RightButton);
    else
        QTest::keyClick(h.switchBox(), Qt::Key_Space);
    QCOMPARE(h.switchBox()->isChecked(), ticked);
    QCOMPARE(h.script(), expected);
}

void TestCubingDialog::sectionList_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("stock layout") << stock() << QStringList{"", kAmethyst, kTopaz, kPul, kToken,
                                                            "", kSocket,   "",     ""};
    QTest::newRow("two markers: up to the second")
        << stockWith(kToken, QStringLiteral("\t//newcubing\r\n") + kToken)
        << QStringList{"", kAmethyst, kTopaz, kPul, "\t"};
    QTest::newRow("no terminator: to the end")
        << QStringLiteral("\tConfig.Cubing = true;\r\n") + kMarkerLine + kPul +
               QStringLiteral("\r\n\r\n}")
        << QStringList{"", kPul, "", "}"};
    QTest::newRow("no marker: nothing listed")
        << stockWith(QStringLiteral("//newcubing"), QStringLiteral("//cubing")) << QStringList{};
}

void TestCubingDialog::sectionList() {
    QFETCH(QString, script);
    QFETCH(QStringList, items);
    auto h = harness(script);
    h.open();
    QCOMPARE(h.listItems(), items);
    QCOMPARE(h.script(), script);
}

void TestCubingDialog::compose_data() {
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    auto row = [](const char* name, Choices choices, const char* button, const QString& line) {
        QTest::newRow(name) << choices << QString::fromUtf8(button) << line;
    };
    row("perfect gem", {{"Combo1", "퍼보석"}, {"Combo5", "자수정"}}, "CandyButton3",
        R"(Config.Recipes.push([Recipe.Gem, "Flawless Amethyst"]);)");
    row("rune", {{"Combo1", "룬"}, {"Combo5", "조드룬"}}, "CandyButton3",
        R"(Config.Recipes.push([Recipe.Rune, "ZodRune"]);)");
    row("rune with its odd name", {{"Combo1", "룬"}, {"Combo5", "포룬"}}, "CandyButton3",
        R"(Config.Recipes.push([Recipe.Rune, "IoRune"]);)");
    row("token with the empty item", {{"Combo1", "면죄"}, {"Combo5", "면죄"}}, "CandyButton3",
        "Config.Recipes.push([Recipe.Token]);");
    row("token stops before a chosen item", {{"Combo5", "토파즈"}, {"Combo1", "면죄"}},
        "CandyButton3", "Config.Recipes.push([Recipe.Token]);");
    row("gem head with the empty item", {{"Combo1", "퍼보석"}, {"Combo5", "면죄"}}, "CandyButton3",
        "Config.Recipes.push([Recipe.Gem, ");
    row("a later choice replaces the slot",
        {{"Combo1", "퍼보석"}, {"Combo5", "스컬"}, {"Combo1", "룬"}}, "CandyButton3",
        R"(Config.Recipes.push([Recipe.Rune, "Flawless Skull"]);)");
    row("craft helm", {{"Combo2", "히트파워"}, {"Combo3", "헬름"}, {"Combo4", "풀헬름"}},
        "CandyButton4", R"(Config.Recipes.push([Recipe.HitPower.Helm, "fullhelm"]);)");
    row("craft gloves, capital item",
        {{"Combo2", "캐스터"}, {"Combo3", "글러브"}, {"Combo4", "뱀브레이서"}}, "CandyButton4",
        R"(Config.Recipes.push([Recipe.Caster.Gloves, "Vambraces"]);)");
    row("craft weapon, last material",
        {{"Combo2", "블러드"}, {"Combo3", "웨폰"}, {"Combo4", "아칸플레이트"}}, "CandyButton4",
        R"(Config.Recipes.push([Recipe.Blood.weapon, "archonplate"]);)");
    row("craft amulet with no material",
        {{"Combo2", "블러드"}, {"Combo3", "아뮬렛"}, {"Combo4", "없음"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.Blood.Amulet]);");
    row("craft ring stops before a material",
        {{"Combo2", "히트파워"}, {"Combo3", "링"}, {"Combo4", "배서넷"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.HitPower.Ring]);");
    row("craft boots with no material",
        {{"Combo2", "캐스터"}, {"Combo3", "부츠"}, {"Combo4", "없음"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.Caster.boots, ");
    row("craft head alone", {{"Combo2", "히트파워"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.HitPower.");
    row("upgrade unique weapon",
        {{"Combo6", "유니크무기"}, {"Combo7", "익셉셔널"}, {"Combo8", "그림헬름"}}, "CandyButton5",
        R"(Config.Recipes.push([Recipe.Unique.Weapon.ToExceptional, "grimhelm", Roll.NonEth]);)");
    row("upgrade ethereal javelin",
        {{"Combo6", "유니크방어구"}, {"Combo7", "엘리트"}, {"Combo8", "에테세레모니얼자벨린"}},
        "CandyButton5",
        R"(Config.Recipes.push([Recipe.Unique.Armor.ToElite, "ceremonialjavelin", Roll.Eth]);)");
    row("grand charm", {{"Combo6", "그랜드참"}, {"Combo7", "그랜드참"}, {"Combo8", "없음"}},
        "CandyButton5", R"(Config.Recipes.push([Recipe.Reroll.Magic, "Grand Charm"]);)");
    row("grand charm stops before a material",
        {{"Combo6", "그랜드참"}, {"Combo7", "그랜드참"}, {"Combo8", "캐스크"}}, "CandyButton5",
        R"(Config.Recipes.push([Recipe.Reroll.Magic, "Grand Charm"]);)");
    row("socket weapon", {{"Combo9", "웨폰"}, {"Combo10", "쓰레셔"}, {"Combo11", "에테"}},
        "CandyButton6", R"(Config.Recipes.push([Recipe.Socket.Weapon, "thresher", Roll.Eth]);)");
    row("socket shield, last item",
        {{"Combo9", "쉴드"}, {"Combo10", "보어텍스쉴드"}, {"Combo11", "노에테"}}, "CandyButton6",
        R"(Config.Recipes.push([Recipe.Socket.Shield, "vortexshield", Roll.NonEth]);)");
    row("socket armour", {{"Combo9", "아머"}, {"Combo10", "그레이트허버크"}, {"Combo11", "노에테"}},
        "CandyButton6",
        R"(Config.Recipes.push([Recipe.Socket.Armor, "greathauberk", Roll.NonEth]);)");
    row("groups keep to their own slots",
        {{"Combo1", "룬"},
         {"Combo5", "엘드룬"},
         {"Combo9", "아머"},
         {"Combo10", "프레일"},
         {"Combo11", "에테"}},
        "CandyButton3", R"(Config.Recipes.push([Recipe.Rune, "EldRune"]);)");
    row("nothing chosen", {}, "CandyButton4", "");
}

void TestCubingDialog::compose() {
    QFETCH(Choices, choices);
    QFETCH(QString, button);
    QFETCH(QString, line);
    auto h = harness(stock());
    h.open();
    h.lineField()->setText(QStringLiteral("typed before"));
    for (const auto& [combo, entry] : choices)
        h.choose(combo, entry);
    h.click(button);
    QCOMPARE(h.lineField()->text(), line);
    QCOMPARE(h.script(), stock());
}

void TestCubingDialog::add_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<bool>("listed");

    const QString zod = QStringLiteral("Config.Recipes.push([Recipe.Rune, \"ZodRune\"]);");
    const QString topaz = QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Topaz\"]);");
    const QString incomplete = QStringLiteral("큐빙 라인이 완성되지 않았습니다.");
    auto below = [](QString script, const QString& line) {
        return script.replace(kMarkerLine, kMarkerLine + line + QStringLiteral("\r\n"));
    };

    QTest::newRow("new line goes right below the marker")
        << stock() << zod << below(stock(), zod) << QString() << QString() << true;
    QTest::newRow("a commented recipe may be enabled")
        << stock() << topaz << below(stock(), topaz) << QString() << QString() << true;
    const QString twoMarkers = stockWith(kToken, kMarkerLine + kToken);
    QTest::newRow("below every marker")
        << twoMarkers << zod << below(twoMarkers, zod) << QString() << QString() << true;
    QTest::newRow("empty line") << stock() << QString() << stock() << kDuplicate << QString()
                                << false;
    QTest::newRow("clean line of an active item")
        << stock() << QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]);")
        << stock() << kDuplicate << QString() << false;
    QTest::newRow("exact text of an item")
        << stock() << kToken << stock() << kDuplicate << QString() << false;
    QTest::newRow("head only") << stock() << QStringLiteral("Config.Recipes.push([Recipe.Gem, ")
                               << stock() << incomplete
                               << QStringLiteral("Config.Recipes.push([Recipe.Gem, ") << false;
    const QString twice =
        QStringLiteral("Config.Recipes.push([Recipe.Caster.Ring]);\"basinet\"]);");
    QTest::newRow("closed twice") << stock() << twice << stock() << incomplete << twice << false;
    const QString indented = QStringLiteral("\t") + zod;
    QTest::newRow("indented") << stock() << indented << stock() << incomplete << indented << false;
    const QString commented = zod + QStringLiteral(" // zod");
    QTest::newRow("trailing comment")
        << stock() << commented << stock() << incomplete << commented << false;
    const QString runeword =
        QStringLiteral("Config.Runewords.push([Runeword.Insight, \"Thresher\", Roll.NonEth]);");
    QTest::newRow("other line key")
        << stock() << runeword << stock() << incomplete << runeword << false;
    const QString noMarker = stockWith(QStringLiteral("//newcubing"), QStringLiteral("//cubing"));
    QTest::newRow("no marker") << noMarker << zod << noMarker
                               << QStringLiteral("스크립트에 //newcubing 줄이 없습니다.") << zod
                               << false;
}

void TestCubingDialog::add() {
    QFETCH(QString, script);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    QFETCH(QString, lineAfter);
    QFETCH(bool, listed);
    auto h = harness(script);
    h.open();
    const QStringList before = h.listItems();
    h.lineField()->setText(line);
    h.click("CandyButton1");
    QCOMPARE(h.script(), expected);
    QCOMPARE(h.lineField()->text(), lineAfter);
    QCOMPARE(h.listItems(), listed ? before + QStringList{line} : before);
    if (message.isEmpty()) {
        QVERIFY(h.services.messages.isEmpty());
    } else {
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(isEditorMessage(h.services.messages.first(), message));
    }
}

void TestCubingDialog::remove_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tab-indented line") << stock() << kPul << stockWithout(kPul);
    QTest::newRow("line with a trailing comment")
        << stock() << kAmethyst << stockWithout(kAmethyst);
    QTest::newRow("commented-out line") << stock() << kTopaz << stockWithout(kTopaz);
    const QString tail = QStringLiteral("\tConfig.Cubing = true;\r\n") + kMarkerLine + kPul +
                         QStringLiteral("\r\n") + kSocket;
    QTest::newRow("last line without a line end")
        << tail << kSocket << QStringLiteral("\tConfig.Cubing = true;\r\n") + kMarkerLine + kPul;
    const QString twice = stockWith(kSocket, kSocket + QStringLiteral("\r\n") + kPul);
    QTest::newRow("line that occurs twice")
        << twice << kPul << stockWith(kPul + QStringLiteral("\r\n"), QString());
    const QString longer =
        stockWith(kSocket, kSocket + QStringLiteral("\r\n") + kPul + QStringLiteral(" // keep"));
    QTest::newRow("a longer line stays")
        << longer << kPul << QString(longer).remove(kPul + QStringLiteral("\r\n"));
}

void TestCubingDialog::remove() {
    QFETCH(QString, script);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    auto h = harness(script);
    h.open();
    QStringList items = h.listItems();
    h.lineField()->setText(QStringLiteral("typed"));
    h.clickItem(item);
    h.click("CandyButton2");
    QCOMPARE(h.script(), expected);
    items.removeAt(items.indexOf(item));
    QCOMPARE(h.listItems(), items);
    QCOMPARE(h.lineField()->text(), QStringLiteral("typed"));
    QVERIFY(h.services.messages.isEmpty());
    // Nothing stays selected: a second press removes nothing more.
    h.click("CandyButton2");
    QCOMPARE(h.script(), expected);
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), kNoSelection));
}

void TestCubingDialog::removeNeedsASelectedItem_data() {
    QTest::addColumn<bool>("selectEmptyItem");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("empty item selected") << true;
}

void TestCubingDialog::removeNeedsASelectedItem() {
    QFETCH(bool, selectEmptyItem);
    auto h = harness(stock());
    h.open();
    const QStringList items = h.listItems();
    h.lineField()->setText(kPul);
    if (selectEmptyItem)
        h.clickItem(QString());
    h.click("CandyButton2");
    QCOMPARE(h.script(), stock());
    QCOMPARE(h.listItems(), items);
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), kNoSelection));
}

void TestCubingDialog::pick_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    const QString unchanged = QStringLiteral("unchanged");
    QTest::newRow("active item with a comment")
        << stock() << kAmethyst
        << QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]);");
    QTest::newRow("commented item gives its active form")
        << stock() << kToken << QStringLiteral("Config.Recipes.push([Recipe.Token]);");
    QTest::newRow("empty item") << stock() << QString() << unchanged;
    const QString note = QStringLiteral("\t// my recipes");
    QTest::newRow("item without the line key") << stockWith(kPul, note) << note << unchanged;
    const QString open = QStringLiteral("\tConfig.Recipes.push([Recipe.Token");
    QTest::newRow("item without a line end")
        << stockWith(kPul, open) << open << QStringLiteral("Config.Recipes.push([Recipe.Token]);");
    const QString block = QStringLiteral("\t/* Config.Recipes.push([Recipe.Token]); */");
    QTest::newRow("text before the key") << stockWith(kPul, block) << block
                                         << QStringLiteral("Config.Recipes.push([Recipe.Token]);");
}

void TestCubingDialog::pick() {
    QFETCH(QString, script);
    QFETCH(QString, item);
    QFETCH(QString, line);
    auto h = harness(script);
    h.open();
    h.lineField()->setText(QStringLiteral("unchanged"));
    h.clickItem(item, true);
    QCOMPARE(h.lineField()->text(), line);
    QCOMPARE(h.script(), script);
    QVERIFY(h.services.messages.isEmpty());
}

void TestCubingDialog::pickThenRemoveDeletesThatLine() {
    auto h = harness(stock());
    h.open();
    h.clickItem(kTopaz, true);
    QCOMPARE(h.lineField()->text(),
             QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Topaz\"]);"));
    h.click("CandyButton2");
    QCOMPARE(h.script(), stockWithout(kTopaz));
    QVERIFY(!h.listItems().contains(kTopaz));
}

void TestCubingDialog::addedLineCanBeRemovedAgain() {
    auto h = harness(stock());
    h.open();
    h.choose("Combo9", "웨폰");
    h.choose("Combo10", "크리스탈소드");
    h.choose("Combo11", "노에테");
    h.click("CandyButton6");
    const QString line = h.lineField()->text();
    h.click("CandyButton1");
    QVERIFY(h.script().contains(kMarkerLine + line + QStringLiteral("\r\n")));
    // Adding it again is refused and clears the field.
    h.lineField()->setText(line);
    h.click("CandyButton1");
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), kDuplicate));
    QVERIFY(h.lineField()->text().isEmpty());
    h.clickItem(line);
    h.click("CandyButton2");
    QCOMPARE(h.script(), stock());
    QVERIFY(!h.listItems().contains(line));
}

void TestCubingDialog::addCubingMenuOnlyShowsANotice() {
    auto h = harness(stock());
    auto* action = h.mainWindow().findChild<QAction*>(QStringLiteral("큐빙추가하기"));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(h.services.messages.size(), 1);
    const FakeServices::Message& notice = h.services.messages.first();
    QCOMPARE(notice.text, QStringLiteral("큐빙추가 기능은 업데이트 예정입니다."));
    QCOMPARE(notice.title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(notice.icon, PlatformServices::Icon::Information);
    QCOMPARE(notice.buttons, PlatformServices::Buttons::Ok);
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QStringLiteral("Form7"));
    QCOMPARE(h.script(), stock());
}

QTEST_MAIN(TestCubingDialog)
#include "tst_cubingdialog.moc"
