/*
 * Checks the runeword window, opened through a LineListHarness on the stock runeword script: its
 * captions, sizes and selector counts, and the line that clicking CandyButton3 writes into the
 * line field from the entries chosen in Combo1, Combo2 and Combo5. Each test builds its own
 * harness and opens the window itself. cleanup then waits until no top-level widget is left, so a
 * window one test leaves open fails that test instead of leaking into the next.
 */
#include "tests/support/linelistharness.h"

#include <QGroupBox>
#include <QLabel>

using namespace orv;
using namespace orv::test;

// What the runeword window has of its own: its captions, its selectors and the runeword
// pieces they join. The switch, the section list and the list editor it shares with the
// cubing window are tested in tst_linelistdialog.

namespace {

// Every test starts from the same stock runeword script fixture, so the counts and entries checked
// below are those of that script.
QString stock() {
    return stockScript(QStringLiteral("runewords-stock.js"));
}

// The first caption passed here is also the window title the first test expects, and "Form8" is
// the form name the harness is given for this window.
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
    void compose_data();
    void compose();
};

// QTRY_VERIFY retries until every top-level widget is gone, so a window still closing is waited
// for, while one never closed fails here.
void TestRunewordDialog::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestRunewordDialog::opensFromTheMenuWithItsControls() {
    auto h = harness(stock());
    QWidget* form = h.open();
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
    // Exact entry counts for the three selectors. compose_data picks its entries from these same
    // three by their shown text, and Combo5 has just two entries, the pair the rows use for
    // Roll.Eth and Roll.NonEth.
    QCOMPARE(h.get<QComboBox>("Combo1")->count(), 13);
    QCOMPARE(h.get<QComboBox>("Combo2")->count(), 25);
    QCOMPARE(h.get<QComboBox>("Combo5")->count(), 2);
    // The piece slots are held by labels the user never sees.
    for (const char* slot : {"Label7", "Label8", "Label9"}) {
        QVERIFY2(!h.get<QLabel>(slot)->isVisible(), slot);
        QVERIFY2(h.get<QLabel>(slot)->text().isEmpty(), slot);
    }
}

// Each row gives the selector and entry pairs to choose, in order, and the exact text the line
// field must hold after the click. Read together, the rows show how the line is built from up to
// three pieces: the runeword part ending in ", ", the base item quoted as its code is spelled (its
// mixed or lower case kept), and the flag part that closes the array. A piece not chosen is left
// out, so "runeword alone" gives only the opening.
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
    // With no choice at all the expected text is a null QString, which compares equal to the
    // emptied field.
    QTest::newRow("nothing chosen") << Choices{} << QString();
}

void TestRunewordDialog::compose() {
    QFETCH(Choices, choices);
    QFETCH(QString, line);
    auto h = harness(stock());
    h.open();
    // The field is filled before the click so each row proves the click replaces whatever was
    // typed; the empty row proves it is cleared rather than kept.
    h.lineField()->setText(QStringLiteral("typed before"));
    for (const auto& [combo, entry] : choices)
        h.choose(combo, entry);
    h.click("CandyButton3");
    QCOMPARE(h.lineField()->text(), line);
}

QTEST_MAIN(TestRunewordDialog)
#include "tst_runeworddialog.moc"
