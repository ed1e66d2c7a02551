/*
 * Checks the cubing settings window through LineListHarness. Each test opens the window on the
 * stock cubing script and checks one of three things: its captions and hidden piece labels, the
 * entries of eleven combo boxes, or the recipe line that a create button writes into the line
 * field from an ordered list of choices. Every test builds its own harness. cleanup then waits
 * until no top-level widget is left, so a test that leaves its window alive fails there. The
 * compose rows fix the exact expected text, including rows whose expected line stops partway. Each
 * compose run also checks that the script text still equals the stock script.
 */
#include "tests/support/linelistharness.h"

#include <QGroupBox>
#include <QLabel>

using namespace orv;
using namespace orv::test;

// What the cubing window has of its own: its captions, its selectors and the recipe pieces
// they join. The switch, the section list and the list editor it shares with the runeword
// window are tested in tst_linelistdialog.

namespace {

// Called once to build each harness and once more in compose as the baseline, so both calls are
// expected to give the same text.
QString stock() {
    return stockScript(QStringLiteral("cubing-stock.js"));
}

// Passes the caption that opensFromTheMenuWithItsControls later compares with windowTitle, plus
// the form name, so every test opens the same window.
LineListHarness harness(const QString& script) {
    return LineListHarness(script, "큐빙설정", "Form7");
}

using Choices = QList<QPair<QString, QString>>;

} // namespace

// QtTest runs each private slot as a test, and each _data slot feeds rows to the slot of the same
// name without the suffix.
class TestCubingDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void opensFromTheMenuWithItsControls();
    void selectorEntries_data();
    void selectorEntries();
    void compose_data();
    void compose();
};

void TestCubingDialog::cleanup() {
    // QTRY_VERIFY polls until its timeout, which gives closed windows that are deleted later time
    // to go away before the next test starts.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCubingDialog::opensFromTheMenuWithItsControls() {
    auto h = harness(stock());
    QWidget* form = h.open();
    QCOMPARE(form->windowTitle(), QStringLiteral("큐빙설정"));
    // These are literal geometry and caption values, so any layout or text change in the form has
    // to update them here.
    QCOMPARE(form->size(), QSize(360, 618));
    QCOMPARE(h.get<QGroupBox>("Frame1")->title(), QStringLiteral("큐빙사용"));
    QCOMPARE(h.switchBox()->text(), QStringLiteral("큐빙사용"));
    QCOMPARE(h.get<QGroupBox>("Frame2")->title(), QStringLiteral("큐빙 추가하기"));
    QCOMPARE(h.get<QGroupBox>("Frame3")->title(), QStringLiteral("큐빙 상태 확인"));
    QCOMPARE(h.get<QLabel>("Label6")->text(), QStringLiteral("큐빙"));
    QCOMPARE(h.get<CandyButton>("CandyButton1")->caption(), QStringLiteral("큐빙추가"));
    QCOMPARE(h.get<CandyButton>("CandyButton2")->caption(), QStringLiteral("큐빙제거"));
    // The four create buttons share one caption and differ only by object name, which is how
    // compose picks one.
    for (const char* create : {"CandyButton3", "CandyButton4", "CandyButton5", "CandyButton6"})
        QCOMPARE(h.get<CandyButton>(create)->caption(), QStringLiteral("생성"));
    // The piece slots are held by labels the user never sees.
    for (const char* slot : {"Label7", "Label8", "Label48", "Label49", "Label57", "Label116",
                             "Label117", "Label118", "Label144", "Label145", "Label146"}) {
        QVERIFY2(!h.get<QLabel>(slot)->isVisible(), slot);
        // Each slot starts empty when the window opens, before any entry has been chosen.
        QVERIFY2(h.get<QLabel>(slot)->text().isEmpty(), slot);
    }
}

// Each row gives a combo name, its entry count and its first and last texts. The entries in
// between are checked only for repeats.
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
    // The count - 1 index assumes a non-empty list; every row has at least two entries.
    QCOMPARE(box->itemText(count - 1), last);
    // -1 means nothing is preselected, which the "nothing chosen" compose row depends on.
    QCOMPARE(box->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    // removeDuplicates returns how many entries it dropped. With Combo5's 40 texts, one repeated
    // entry would give 1, not 0.
    QCOMPARE(entries.removeDuplicates(), 0);
}

// Each row lists its choices in order, the create button to press and the exact expected line. A
// row can also expect a partial line, for example the gem head ending at "Recipe.Gem, " when the
// item entry is 면죄.
void TestCubingDialog::compose_data() {
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    auto row = [](const char* name, const Choices& choices, const char* button,
                  const QString& line) {
        // Only the button name needs converting here; the expected line is already a QString.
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
    // Combo5 is chosen before Combo1 this time. The token line still drops the topaz, so the token
    // head ends the line whatever item was set earlier.
    row("token stops before a chosen item", {{"Combo5", "토파즈"}, {"Combo1", "면죄"}},
        "CandyButton3", "Config.Recipes.push([Recipe.Token]);");
    row("gem head with the empty item", {{"Combo1", "퍼보석"}, {"Combo5", "면죄"}}, "CandyButton3",
        "Config.Recipes.push([Recipe.Gem, ");
    // The third choice replaces the head, but the item keeps the skull text from the gem choice:
    // Rune plus "Flawless Skull".
    row("a later choice replaces the slot",
        {{"Combo1", "퍼보석"}, {"Combo5", "스컬"}, {"Combo1", "룬"}}, "CandyButton3",
        R"(Config.Recipes.push([Recipe.Rune, "Flawless Skull"]);)");
    // Crafting joins three combos as Recipe.<kind>.<slot> and a quoted material. The expected
    // casing, such as weapon and boots in lower case, is matched letter for letter.
    row("craft helm", {{"Combo2", "히트파워"}, {"Combo3", "헬름"}, {"Combo4", "풀헬름"}},
        "CandyButton4", R"(Config.Recipes.push([Recipe.HitPower.Helm, "fullhelm"]);)");
    row("craft gloves, capital item",
        {{"Combo2", "캐스터"}, {"Combo3", "글러브"}, {"Combo4", "뱀브레이서"}}, "CandyButton4",
        R"(Config.Recipes.push([Recipe.Caster.Gloves, "Vambraces"]);)");
    row("craft weapon, last material",
        {{"Combo2", "블러드"}, {"Combo3", "웨폰"}, {"Combo4", "아칸플레이트"}}, "CandyButton4",
        R"(Config.Recipes.push([Recipe.Blood.weapon, "archonplate"]);)");
    // For the amulet and ring slots the line closes without a material: 없음 adds nothing, and a
    // chosen material such as 배서넷 is dropped.
    row("craft amulet with no material",
        {{"Combo2", "블러드"}, {"Combo3", "아뮬렛"}, {"Combo4", "없음"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.Blood.Amulet]);");
    row("craft ring stops before a material",
        {{"Combo2", "히트파워"}, {"Combo3", "링"}, {"Combo4", "배서넷"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.HitPower.Ring]);");
    row("craft boots with no material",
        {{"Combo2", "캐스터"}, {"Combo3", "부츠"}, {"Combo4", "없음"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.Caster.boots, ");
    // With only the kind chosen, the line ends right after "HitPower.".
    row("craft head alone", {{"Combo2", "히트파워"}}, "CandyButton4",
        "Config.Recipes.push([Recipe.HitPower.");
    // Combo8 supplies the item and its roll. An entry starting with 에테 gives Roll.Eth and the bare
    // item name, for example ceremonialjavelin; other entries give Roll.NonEth.
    row("upgrade unique weapon",
        {{"Combo6", "유니크무기"}, {"Combo7", "익셉셔널"}, {"Combo8", "그림헬름"}}, "CandyButton5",
        R"(Config.Recipes.push([Recipe.Unique.Weapon.ToExceptional, "grimhelm", Roll.NonEth]);)");
    row("upgrade ethereal javelin",
        {{"Combo6", "유니크방어구"}, {"Combo7", "엘리트"}, {"Combo8", "에테세레모니얼자벨린"}},
        "CandyButton5",
        R"(Config.Recipes.push([Recipe.Unique.Armor.ToElite, "ceremonialjavelin", Roll.Eth]);)");
    // For the grand charm the Combo8 entry has no effect: both 없음 and 캐스크 give the same reroll
    // line.
    row("grand charm", {{"Combo6", "그랜드참"}, {"Combo7", "그랜드참"}, {"Combo8", "없음"}},
        "CandyButton5", R"(Config.Recipes.push([Recipe.Reroll.Magic, "Grand Charm"]);)");
    row("grand charm stops before a material",
        {{"Combo6", "그랜드참"}, {"Combo7", "그랜드참"}, {"Combo8", "캐스크"}}, "CandyButton5",
        R"(Config.Recipes.push([Recipe.Reroll.Magic, "Grand Charm"]);)");
    // For sockets, Combo11 decides the roll: 에테 gives Roll.Eth and 노에테 gives Roll.NonEth.
    row("socket weapon", {{"Combo9", "웨폰"}, {"Combo10", "쓰레셔"}, {"Combo11", "에테"}},
        "CandyButton6", R"(Config.Recipes.push([Recipe.Socket.Weapon, "thresher", Roll.Eth]);)");
    row("socket shield, last item",
        {{"Combo9", "쉴드"}, {"Combo10", "보어텍스쉴드"}, {"Combo11", "노에테"}}, "CandyButton6",
        R"(Config.Recipes.push([Recipe.Socket.Shield, "vortexshield", Roll.NonEth]);)");
    row("socket armour", {{"Combo9", "아머"}, {"Combo10", "그레이트허버크"}, {"Combo11", "노에테"}},
        "CandyButton6",
        R"(Config.Recipes.push([Recipe.Socket.Armor, "greathauberk", Roll.NonEth]);)");
    // The socket choices made after the rune choices leave the line from CandyButton3 unchanged.
    row("groups keep to their own slots",
        {{"Combo1", "룬"},
         {"Combo5", "엘드룬"},
         {"Combo9", "아머"},
         {"Combo10", "프레일"},
         {"Combo11", "에테"}},
        "CandyButton3", R"(Config.Recipes.push([Recipe.Rune, "EldRune"]);)");
    // With nothing chosen, the click leaves the line field empty, replacing the text typed before.
    row("nothing chosen", {}, "CandyButton4", "");
}

void TestCubingDialog::compose() {
    QFETCH(Choices, choices);
    QFETCH(QString, button);
    QFETCH(QString, line);
    auto h = harness(stock());
    h.open();
    // Filling the field first shows that the button replaces its text rather than adding to it.
    h.lineField()->setText(QStringLiteral("typed before"));
    for (const auto& [combo, entry] : choices)
        h.choose(combo, entry);
    h.click(button);
    QCOMPARE(h.lineField()->text(), line);
    // The button writes only to the line field; the script itself stays unchanged.
    QCOMPARE(h.script(), stock());
}

QTEST_MAIN(TestCubingDialog)
#include "tst_cubingdialog.moc"
