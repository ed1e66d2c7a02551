/*
 * Drives the real settings windows through a main-window fixture and compares what their widgets
 * show for the stock script and for respaced copies of it. shown() flattens a window into a sorted
 * list of name=value and name on/off strings, so two windows can be compared with one QCOMPARE.
 * openWindow chooses the dialog from a menu name, or else picks a class on the form. Questions a
 * window asks are answered from m_services->answers, and what it announces is counted in
 * m_services->messages. This is why an answer is queued before each close.
 */
#include "dialogs/character/characterdialog.h"
#include "dialogs/classes/classdialog.h"
#include "dialogs/hunting/huntingdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/playersspacing.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace orv;

namespace {

// What a window shows: every box's text and every tick, by object name.
QStringList shown(QWidget* window) {
    QStringList state;
    for (auto* edit : window->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget()))
            state << edit->objectName() + u'=' + edit->text();
    for (auto* combo : window->findChildren<QComboBox*>())
        state << combo->objectName() + u'=' + combo->currentText();
    for (auto* box : window->findChildren<QCheckBox*>())
        state << box->objectName() +
                     (box->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    // Sorting makes the list independent of the order in which findChildren returns widgets.
    state.sort();
    return state;
}

} // namespace

// Every settings window shows a player's script, whatever its spacing, as it shows the stock
// layout, says nothing about it while opening, and writes only the value's characters.
class TestPlayersWindows : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }
    void spacingShowsTheSameValues_data();
    void spacingShowsTheSameValues();
    void typedValueRewritesOnlyItsCharacters();
    void keySetSeveralTimesSaysSoInItsTooltip();

private:
    QWidget* openWindow(const QString& name);
};

QWidget* TestPlayersWindows::openWindow(const QString& name) {
    // Two names open menu dialogs. Any other name is taken as a class chosen on the form, which
    // shows a ClassDialog.
    if (name == u8("사냥터설정"))
        return chooseMenuItem<HuntingDialog>(name);
    if (name == u8("캐릭터설정"))
        return chooseMenuItem<CharacterDialog>(name);
    m_form->chooseClass(name);
    return shownWindow<ClassDialog>();
}

void TestPlayersWindows::spacingShowsTheSameValues_data() {
    QTest::addColumn<QString>("window");
    // Passed as an int and cast back to the enum when the script is respaced.
    QTest::addColumn<int>("spacing"); // a test::PlayersSpacing
    // Used only to label the rows; the index style is the value that is passed on.
    const char* styles[] = {"padded", "no spaces", "tab and space before ;", "no ;"};
    // Five windows times four spacings gives twenty rows.
    for (const char* window : {"사냥터설정", "캐릭터설정", "네크로맨서", "어쌔신", "소서리스"})
        for (int style = 0; style < 4; ++style)
            QTest::addRow("%s, %s", window, styles[style]) << u8(window) << style;
}

void TestPlayersWindows::spacingShowsTheSameValues() {
    QFETCH(QString, window);
    QFETCH(int, spacing);
    QVERIFY(loadFixture(QStringLiteral("sample-character.js")));
    const QString stock = script();
    QWidget* shownStock = openWindow(window);
    QVERIFY(shownStock);
    const QStringList expected = shown(shownStock);
    QCOMPARE(m_services->messages.size(), 0);
    // Closed without writing (a window with fields asks first).
    m_services->answers << PlatformServices::Answer::No;
    shownStock->close();
    // The close is polled, since the window may go away only after the event loop runs.
    QTRY_VERIFY(!shownWindow<SettingsDialog>());
    // Answering No must leave the script exactly as it was loaded.
    QCOMPARE(script(), stock);
    // Cleared so the count checked after the second opening covers that opening alone.
    m_services->messages.clear();

    const QString player = test::respaced(stock, test::PlayersSpacing(spacing));
    // Makes sure the respacing really changed the text; otherwise the comparison would prove
    // nothing.
    QVERIFY(player != stock);
    setScript(player);
    QWidget* shownPlayer = openWindow(window);
    QVERIFY(shownPlayer);
    QCOMPARE(shown(shownPlayer), expected);
    // Nothing announced while filling: no value looked too long or missing.
    QCOMPARE(m_services->messages.size(), 0);
}

void TestPlayersWindows::typedValueRewritesOnlyItsCharacters() {
    // Mixes the forms a player writes: a padded column with a trailing comment, a space before ;,
    // a missing ;, spaces inside push(), and an LF-only line among CR LF lines.
    const QString original = u8("function LoadConfig() {\r\n"
                                "   Config.HealHP        = 90; // 힐\r\n"
                                "   Config.UseMP = 30 ;\n"
                                "   Config.GambleGoldStart = 2500000\r\n"
                                "   Config.PickitFiles.push( \"a.nip\" );\r\n"
                                "}\r\n");
    setScript(original);
    auto* dialog = chooseMenuItem<CharacterDialog>(u8("캐릭터설정"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("90"));
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text6"))->text(), QStringLiteral("30"));
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text16"))->text(),
             QStringLiteral("2500000"));
    // The list entry is shown with its quotes, and is typed back with them too.
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text19"))->text(),
             QStringLiteral("\"a.nip\""));
    QCOMPARE(m_services->messages.size(), 0);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("65"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QStringLiteral("35"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text19"))->setText(QStringLiteral("\"b.nip\""));
    // Yes is queued so the question asked on close saves the edits.
    m_services->answers << PlatformServices::Answer::Yes;
    dialog->close();
    QTRY_VERIFY(!shownWindow<CharacterDialog>());
    // Only the digits and the file name change. Padding, the comment, the missing ;, the spaces
    // inside push() and each line's own ending all stay as they were, and the untouched
    // GambleGoldStart is not rewritten.
    QCOMPARE(script(), u8("function LoadConfig() {\r\n"
                          "   Config.HealHP        = 65; // 힐\r\n"
                          "   Config.UseMP = 35 ;\n"
                          "   Config.GambleGoldStart = 2500000\r\n"
                          "   Config.PickitFiles.push( \"b.nip\" );\r\n"
                          "}\r\n"));
    // None of the script's own fields was reported as empty or missing (the ones it lacks are).
    for (const auto& message : m_services->messages)
        for (const char* field :
             {"'포탈 치킨 설정 HP'", "'포션 설정 MP'", "'도박 시작금액'", "비어 있어"})
            QVERIFY2(!message.text.contains(u8(field)), qPrintable(message.text));
}

void TestPlayersWindows::keySetSeveralTimesSaysSoInItsTooltip() {
    // AttackSkill[1] is set on the first line and again on the fourth line, inside a function.
    // Scripts.Baal is likewise set twice, first true and then false.
    setScript(u8("Config.AttackSkill[1] = 59;\r\nScripts.Baal = true;\r\n"
                 "function Level2() {\r\n      Config.AttackSkill[1]=55;\r\n"
                 "      Scripts.Baal = false;\r\n}\r\nConfig.HealHP = 50;\r\n"));
    auto* character = chooseMenuItem<CharacterDialog>(u8("캐릭터설정"));
    QVERIFY(character);
    auto* skill = character->findChild<QLineEdit*>(QStringLiteral("Text38"));
    // The later assignment's value, 55, is the one shown.
    QCOMPARE(skill->text(), QStringLiteral("55"));
    // The tooltip gives the count and the line of the assignment being edited: the fourth, counted
    // from one.
    QCOMPARE(skill->toolTip(), u8("스크립트가 이 설정을 2번 정합니다. 봇이 마지막으로 읽는 "
                                  "4번째 줄의 값을 보여 주고 고칩니다."));
    // A key set once gets no tooltip at all.
    QCOMPARE(character->findChild<QLineEdit*>(QStringLiteral("Text1"))->toolTip(), QString());
    auto* hunting = chooseMenuItem<HuntingDialog>(u8("사냥터설정"));
    QVERIFY(hunting);
    auto* baal = hunting->findChild<QCheckBox*>(QStringLiteral("Check41"));
    // Unchecked, because the later assignment sets it to false.
    QVERIFY(!baal->isChecked());
    QVERIFY(baal->toolTip().contains(u8("2번")));
}

QTEST_MAIN(TestPlayersWindows)
#include "tst_playerswindows.moc"
