/*
 * Qt Test cases check how check boxes and line edits are bound to lines of a script document. Each
 * case loads a ScriptDocument with setTextUnrecorded, uses a FakeServices that collects notices in
 * its messages list, and builds widgets under a parent QWidget, mostly through the helper structs
 * below. WindowFill reads the document's plain text and sets the switches, fields and values
 * registered with it. SwitchBinding rewrites its line when the user toggles the box, and
 * ValueField and ValueFieldSet write edited text back and report what they left. The checks
 * compare the document text, its undo history, its recorded steps and the collected messages.
 */
#include "dialogs/common/bindings.h"
#include "document/scriptdocument.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include "tests/support/fakeservices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

using namespace orv;

// QTest runs each private slot as a test; a slot with a _data twin runs once per row that the twin
// adds.
class TestBindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValueIsShownWholeAndWrittenBack();
    void windowFillSetsBoxesAsOneSearchPerBox_data();
    void windowFillSetsBoxesAsOneSearchPerBox();
    void switchWithNeitherLineIsRefused_data();
    void switchWithNeitherLineIsRefused();
    void switchWithItsLineRewritesAndUndoes_data();
    void switchWithItsLineRewritesAndUndoes();
    void numberEntryTakesOnlyDigits_data();
    void numberEntryTakesOnlyDigits();
    void numberEntryShowsScriptValueAsItStands();
    void writeBackSaysWhatItLeft_data();
    void writeBackSaysWhatItLeft();
    void writtenStepNamesTheFieldByItsLabel_data();
    void writtenStepNamesTheFieldByItsLabel();
    void unwrittenFieldsAreNamedInOneNotice();
};

namespace {

// A small window's boxes: two switches (one by each fill rule, one ticked only), two fields
// and a value placed by hand, all on one document.
struct Boxes {
    // Declared before the binding members because members are built in declaration order, so each
    // box and edit already exists when the constructor's initializers bind it.
    QWidget parent;
    QCheckBox* bothWays = new QCheckBox(&parent);
    QCheckBox* tickOnly = new QCheckBox(&parent);
    QCheckBox* byRule = new QCheckBox(&parent);
    QLineEdit* heal = new QLineEdit(&parent);
    QLineEdit* traps = new QLineEdit(&parent);
    // Starts as "untouched"; a fill overwrites it with the cut value, or "(none)" when there is
    // none.
    QString placed = QStringLiteral("untouched");
    // bothWaysBinding gets the BothWaysOnFalseLine rule. The other two keep the default rule; the
    // fill test registers tickBinding with addTick and byRuleBinding with addSwitch.
    SwitchBinding* bothWaysBinding;
    SwitchBinding* tickBinding;
    SwitchBinding* byRuleBinding;
    // The two rows end at different markers, so the traps value keeps its opening bracket:
    // "Config.Traps = [261, 271];" cut between "Config.Traps = " and "];" gives "[261, 271".
    ValueField healField;
    ValueField trapsField;

    // ticked gives all three boxes the same start, so a comparison shows whether a fill left a box
    // alone when its line is missing.
    Boxes(ScriptDocument& document, PlatformServices& services, bool ticked)
        : bothWaysBinding(new SwitchBinding(bothWays, document, services,
                                            QStringLiteral("//Scripts.Baal"),
                                            QStringLiteral("Scripts.Baal"))),
          tickBinding(new SwitchBinding(tickOnly, document, services,
                                        QStringLiteral("Config.A = false;"),
                                        QStringLiteral("Config.A = true;"))),
          byRuleBinding(new SwitchBinding(byRule, document, services,
                                          QStringLiteral("Config.B = false;"),
                                          QStringLiteral("Config.B = true;"))),
          healField(heal, document, services, FieldRow{"Text1", "Config.HealHP = ", ";"}),
          trapsField(traps, document, services, FieldRow{"Text2", "Config.Traps = ", "];"}) {
        // The single-search side mirrors this rule with setChecked(!contains(script,
        // "//Scripts.Baal")): on unless the commented-out line occurs.
        bothWaysBinding->setFillRule(SwitchBinding::FillRule::BothWaysOnFalseLine);
        for (QCheckBox* box : {bothWays, tickOnly, byRule})
            box->setChecked(ticked);
    }
    // Gathers every visible result into one list so a single QCOMPARE checks both runs. It
    // includes the heal field's remembered fill value, shown as "(none)" when empty.
    QList<QVariant> state() const {
        return {bothWays->isChecked(),
                tickOnly->isChecked(),
                byRule->isChecked(),
                heal->text(),
                healField.oldValue().value_or(QStringLiteral("(none)")),
                traps->text(),
                placed};
    }
};

// One run switch on its own in a shown window, as the user clicks it.
struct SmithSwitch {
    QWidget parent;
    // The box's text is the setting name, which the refusal notice quotes.
    QCheckBox* box = new QCheckBox(u8("스미스"), &parent);
    SwitchBinding* binding;

    // The parent is shown so the key and mouse events from QTest reach the box.
    SmithSwitch(ScriptDocument& document, PlatformServices& services)
        : binding(new SwitchBinding(box, document, services,
                                    QStringLiteral("Scripts.Smith = false;"),
                                    QStringLiteral("Scripts.Smith = true;"))) {
        parent.show();
    }
    // The keyboard path toggles with the space bar. The mouse path clicks 8 pixels from the box's
    // left edge at half its height.
    void press(bool byKeyboard) {
        if (byKeyboard)
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

// A field bound to the healing threshold, in a shown window.
struct HealField {
    QWidget parent;
    QLineEdit* edit = new QLineEdit(&parent);
    ValueField field;

    // The entry kind is set before showing, so every typed key passes through that entry rule.
    HealField(ScriptDocument& document, PlatformServices& services, ValueField::Entry entry)
        : field(edit, document, services, FieldRow{"Text1", "Config.HealHP = ", ";"}) {
        field.setEntry(entry);
        parent.show();
    }
    // A fresh WindowFill with only this field reads the document's current text, so the field
    // remembers what the script held at that moment.
    void fill(const ScriptDocument& document) {
        WindowFill fill;
        fill.addField(&field);
        fill.fill(document.plainText());
    }
    // Types text key by key; a character beyond Latin-1 (a full-width digit from an input
    // method) comes as a key with that text.
    void type(const QString& text) {
        // Clearing first means each call types onto an empty box. For "１2", the full-width one
        // goes through sendKeyEvent and the "2" through keyClick.
        edit->clear();
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
    }
};

} // namespace

// The rows give no expected values; each script only has to produce the same state through both
// fill paths.
void TestBindings::windowFillSetsBoxesAsOneSearchPerBox_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("every line live")
        << "Scripts.Baal = true;\r\nConfig.A = true;\r\nConfig.B = true;\r\n"
           "Config.HealHP = 50;\r\nConfig.Traps = [261, 271];\r\nConfig.Pick = 3;"
        << false;
    // Includes commented copies of lines, a live HealHP line after a commented one, and a script
    // that stops at "Config.Traps = [1" with no closing "];".
    QTest::newRow("commented lines and values")
        << "//Scripts.Baal = true;\r\n// Config.HealHP = 10;\r\nConfig.HealHP = 70;\r\n"
           "/* Config.A = true; */\r\nConfig.Traps = [1"
        << false;
    // The boxes start ticked and the script has none of their lines, so both paths must agree on
    // what stays ticked.
    QTest::newRow("boxes ticked, lines absent") << "var x = 1;" << true;
    QTest::newRow("empty script") << "" << false;
}

// Builds the same boxes twice on one document. The first set is filled by one search per box, the
// second by a single WindowFill, and the two states must match.
void TestBindings::windowFillSetsBoxesAsOneSearchPerBox() {
    QFETCH(QString, script);
    QFETCH(bool, ticked);
    ScriptDocument document;
    document.setTextUnrecorded(script);
    test::FakeServices services;

    // What one presence test or value cut per box gives.
    Boxes single(document, services, ticked);
    // Under the both-ways rule, "//Scripts.Baal = true;" in the second row unticks the box, while
    // a script without that text ticks it.
    single.bothWays->setChecked(!contains(script, QStringLiteral("//Scripts.Baal")));
    // The other two switches only tick when their true line is found and never untick, so the
    // third row's ticked boxes stay ticked.
    if (contains(script, QStringLiteral("Config.A = true;")))
        single.tickOnly->setChecked(true);
    if (contains(script, QStringLiteral("Config.B = true;")))
        single.byRule->setChecked(true);
    single.healField.setValue(
        cutValue(script, QStringLiteral("Config.HealHP = "), QStringLiteral(";")));
    single.trapsField.setValue(
        cutValue(script, QStringLiteral("Config.Traps = "), QStringLiteral("];")));
    // The end marker is empty here; WindowFill gets the same empty end through addValue.
    const auto cut = cutValue(script, QStringLiteral("Config.Pick = "), QString());
    single.placed = cut.value_or(QStringLiteral("(none)"));

    Boxes once(document, services, ticked);
    WindowFill fill;
    fill.addSwitch(once.bothWaysBinding);
    fill.addTick(once.tickBinding);
    fill.addSwitch(once.byRuleBinding);
    fill.addField(&once.healField);
    fill.addField(&once.trapsField);
    // The callback gets the cut value, which may be empty, and captures once by reference. fill
    // runs before once leaves scope.
    fill.addValue(QStringLiteral("Config.Pick = "), QString(),
                  [&once](const std::optional<QString>& value) {
                      once.placed = value.value_or(QStringLiteral("(none)"));
                  });
    fill.fill(document.plainText());

    QCOMPARE(once.state(), single.state());
    // Filling only reads, so the document text must match the loaded script exactly.
    QCOMPARE(document.plainText(), script); // filling writes nothing
}

// "[" plus 8000 copies of "261, " plus "261" is 1 + 40000 + 3 = 40004 characters. That is over
// QLineEdit's default maxLength of 32767, so the box keeps the whole value only if the binding
// allows more.
void TestBindings::longValueIsShownWholeAndWrittenBack() {
    // A trap or skill list can be long; a shortened value would replace the real line.
    const QString value =
        QStringLiteral("[") + QStringLiteral("261, ").repeated(8000) + QStringLiteral("261");
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("Config.Traps = ") + value +
                               QStringLiteral("];\r\n"));
    test::FakeServices services;
    QLineEdit edit;
    ValueField field(&edit, document, services, FieldRow{"Text1", "Config.Traps = ", "];"});
    WindowFill fill;
    fill.addField(&field);
    fill.fill(document.plainText());
    QCOMPARE(edit.text(), value);
    // The cursor sits at 0, so the view shows the start of the list rather than its end.
    QCOMPARE(edit.cursorPosition(), 0);
    // The appended text lands between the key and the "];" end marker when written back.
    edit.setText(edit.text() + QStringLiteral(", 271"));
    // The box no longer equals the filled value, so writeBack returns Yes.
    QCOMPARE(field.writeBack(), ValueField::Written::Yes);
    QCOMPARE(document.plainText(),
             QStringLiteral("Config.Traps = ") + value + QStringLiteral(", 271];\r\n"));
}

void TestBindings::switchWithNeitherLineIsRefused_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("itemRule"); // set both ways, on unless its false line occurs
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("tickedAfter"); // as the script has it
    const QString noSmith = QStringLiteral("\tScripts.Baal = true;\r\n");
    QTest::newRow("unticked, clicked") << noSmith << false << false << false << false;
    QTest::newRow("unticked, space bar") << noSmith << false << false << true << false;
    // A box ticked beforehand still returns to unticked, since the script has no true line for it.
    QTest::newRow("ticked while its line stood, clicked")
        << noSmith << false << true << false << false;
    // Under the both-ways rule, a missing false line means on, so the box returns to ticked after
    // the press.
    QTest::newRow("item without a line stays on") << noSmith << true << true << false << true;
}

// With neither of its lines in the script a switch changes nothing: the box goes back to what
// the script holds, nothing is written or recorded, and one notice names the setting.
void TestBindings::switchWithNeitherLineIsRefused() {
    QFETCH(QString, script);
    QFETCH(bool, itemRule);
    QFETCH(bool, tickedBefore);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, tickedAfter);
    ScriptDocument document;
    document.setTextUnrecorded(script);
    test::FakeServices services;
    SmithSwitch smith(document, services);
    if (itemRule)
        smith.binding->setFillRule(SwitchBinding::FillRule::BothWaysOnFalseLine);
    smith.box->setChecked(tickedBefore);
    // The history count is taken after the setup and before the press, so only steps from the
    // press itself would show.
    const int recorded = document.history()->count();

    smith.press(byKeyboard);
    QCOMPARE(smith.box->isChecked(), tickedAfter);
    QCOMPARE(document.plainText(), script);
    QCOMPARE(document.history()->count(), recorded);
    QVERIFY(document.recordedSteps().isEmpty());
    // One notice per refused press, with fixed title, icon and button.
    QCOMPARE(services.messages.size(), 1);
    const test::FakeServices::Message& told = services.messages.first();
    QCOMPARE(told.text, u8("스크립트에 '스미스' 설정 줄이 없어 바꿀 수 없습니다."));
    QCOMPARE(told.title, dialogTitle());
    QCOMPARE(told.icon, PlatformServices::Icon::Information);
    QCOMPARE(told.buttons, PlatformServices::Buttons::Ok);
}

// steps is the expected number of undo entries after one mouse click.
void TestBindings::switchWithItsLineRewritesAndUndoes_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("steps");
    QTest::newRow("off line ticked") << "\tScripts.Smith = false;\r\n"
                                     << false << "\tScripts.Smith = true;\r\n"
                                     << 1;
    QTest::newRow("on line unticked") << "\tScripts.Smith = true;\r\n"
                                      << true << "\tScripts.Smith = false;\r\n"
                                      << 1;
    // The box now agrees with the line that is there: nothing to write, nothing to tell.
    QTest::newRow("on line, unticked box ticked") << "\tScripts.Smith = true;\r\n"
                                                  << false << "\tScripts.Smith = true;\r\n"
                                                  << 0;
}

// A switch whose line is in the script rewrites it at once as one step, which undo and redo
// take back and apply again; nothing is told.
void TestBindings::switchWithItsLineRewritesAndUndoes() {
    QFETCH(QString, script);
    QFETCH(bool, tickedBefore);
    QFETCH(QString, after);
    QFETCH(int, steps);
    ScriptDocument document;
    document.setTextUnrecorded(script);
    test::FakeServices services;
    SmithSwitch smith(document, services);
    smith.box->setChecked(tickedBefore);

    smith.press(false);
    QCOMPARE(smith.box->isChecked(), !tickedBefore);
    QCOMPARE(document.plainText(), after);
    QCOMPARE(document.history()->count(), steps);
    QVERIFY(services.messages.isEmpty());
    // With no step recorded there is nothing to undo or redo.
    if (steps == 0)
        return;
    QCOMPARE(document.recordedSteps().size(), 1);
    // The recorded step carries the new state of the box.
    QCOMPARE(document.recordedSteps().first().switchedOn, !tickedBefore);
    document.history()->undo();
    QCOMPARE(document.plainText(), script);
    document.history()->redo();
    QCOMPARE(document.plainText(), after);
}

// Number keeps digits only. SignedNumber also takes one minus, and only in front. AnyText keeps
// everything typed.
void TestBindings::numberEntryTakesOnlyDigits_data() {
    QTest::addColumn<ValueField::Entry>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    using Entry = ValueField::Entry;
    QTest::newRow("number, letter after a digit") << Entry::Number << "4a"
                                                  << "4";
    QTest::newRow("number, letters only") << Entry::Number << "xyz"
                                          << "";
    QTest::newRow("number, no sign") << Entry::Number << "-5"
                                     << "5";
    QTest::newRow("number, no space") << Entry::Number << "1 2"
                                      << "12";
    // The full-width digit is dropped even though it is a digit, so only "2" remains.
    QTest::newRow("number, no wide digit") << Entry::Number << u8("１2") << "2";
    QTest::newRow("signed, minus one") << Entry::SignedNumber << "-1"
                                       << "-1";
    QTest::newRow("signed, sign only in front") << Entry::SignedNumber << "1-2"
                                                << "12";
    QTest::newRow("signed, one sign") << Entry::SignedNumber << "--3"
                                      << "-3";
    // The letter is dropped first, so the minus that follows is at the front and is kept.
    QTest::newRow("signed, letter first") << Entry::SignedNumber << "a-1"
                                          << "-1";
    QTest::newRow("any text") << Entry::AnyText << "4a -"
                              << "4a -";
}

// A number field keeps only what makes a number out of what is typed; nothing is told.
void TestBindings::numberEntryTakesOnlyDigits() {
    QFETCH(ValueField::Entry, entry);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ScriptDocument document;
    test::FakeServices services;
    HealField heal(document, services, entry);
    heal.type(typed);
    QCOMPARE(heal.edit->text(), shown);
    QVERIFY(services.messages.isEmpty());
}

// The script's own text is shown and written back as it stands, even where it is no number.
void TestBindings::numberEntryShowsScriptValueAsItStands() {
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("Config.HealHP = 5e1;\r\n"));
    test::FakeServices services;
    HealField heal(document, services, ValueField::Entry::Number);
    // Filling goes through the field, so the shown text is the script's cut value, not a parsed
    // number.
    heal.fill(document);
    QCOMPARE(heal.edit->text(), QStringLiteral("5e1"));
    // The text equals the filled value, so Unchanged is returned and "5e1" stays in the script.
    QCOMPARE(heal.field.writeBack(), ValueField::Written::Unchanged);
    QCOMPARE(document.plainText(), QStringLiteral("Config.HealHP = 5e1;\r\n"));
}

void TestBindings::writeBackSaysWhatItLeft_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<ValueField::Entry>("entry");
    QTest::addColumn<QString>("typed");
    // The document is replaced with this text after typing and before writeBack.
    QTest::addColumn<QString>("meanwhile"); // another window's rewrite; empty: none
    QTest::addColumn<ValueField::Written>("written");
    QTest::addColumn<QString>("after");
    using Entry = ValueField::Entry;
    using Written = ValueField::Written;
    const QString heal50 = QStringLiteral("\tConfig.HealHP = 50;\r\n");
    const QString heal60 = QStringLiteral("\tConfig.HealHP = 60;\r\n");
    QTest::newRow("changed value") << heal50 << Entry::Number << "45" << QString() << Written::Yes
                                   << "\tConfig.HealHP = 45;\r\n";
    // What the user left as it was filled writes nothing and is not reported.
    QTest::newRow("unchanged value")
        << heal50 << Entry::Number << "50" << QString() << Written::Unchanged << heal50;
    // An unchanged box wins over a changed line: the result is Unchanged and the line keeps 60.
    QTest::newRow("unchanged value, line changed meanwhile")
        << heal50 << Entry::Number << "50" << heal60 << Written::Unchanged << heal60;
    QTest::newRow("emptied box") << heal50 << Entry::Number << "" << QString() << Written::EmptyBox
                                 << heal50;
    // A minus with no digits counts as an empty box, like an empty text.
    QTest::newRow("a sign alone") << heal50 << Entry::SignedNumber << "-" << QString()
                                  << Written::EmptyBox << heal50;
    // The script has no "Config.HealHP = " at all, so the typed 45 has no line to go to.
    QTest::newRow("absent key") << QStringLiteral("\tConfig.UseHP = 75;\r\n") << Entry::Number
                                << "45" << QString() << Written::LineNotFound
                                << "\tConfig.UseHP = 75;\r\n";
    // The key is still there, but the line reads 60 instead of the filled 50, and the result is
    // LineNotFound rather than Yes.
    QTest::newRow("line changed meanwhile")
        << heal50 << Entry::Number << "45" << heal60 << Written::LineNotFound << heal60;
    // When the box is empty and the line has changed, LineNotFound is returned rather than
    // EmptyBox.
    QTest::newRow("emptied, line changed meanwhile")
        << heal50 << Entry::Number << "" << heal60 << Written::LineNotFound << heal60;
}

// A field that is not written says why, and leaves its line as it stands.
void TestBindings::writeBackSaysWhatItLeft() {
    QFETCH(QString, script);
    QFETCH(ValueField::Entry, entry);
    QFETCH(QString, typed);
    QFETCH(QString, meanwhile);
    QFETCH(ValueField::Written, written);
    QFETCH(QString, after);
    ScriptDocument document;
    document.setTextUnrecorded(script);
    test::FakeServices services;
    HealField heal(document, services, entry);
    heal.fill(document);
    heal.type(typed);
    // An empty meanwhile means the script is left as loaded.
    if (!meanwhile.isEmpty())
        document.setTextUnrecorded(meanwhile);
    QCOMPARE(heal.field.writeBack(), written);
    QCOMPARE(document.plainText(), after);
    // Whatever is returned, writeBack itself adds no notice.
    QVERIFY(services.messages.isEmpty()); // the window tells, not the field
}

void TestBindings::writtenStepNamesTheFieldByItsLabel_data() {
    QTest::addColumn<bool>("labelled");
    QTest::addColumn<QString>("description");
    QTest::newRow("label beside the box")
        << true << u8("포탈 치킨 설정 HP (Config.HealHP): 50 → 45");
    // Without a label the description is the key with " = " dropped, then old → new.
    QTest::newRow("no label") << false << u8("Config.HealHP: 50 → 45");
}

// The step a write-back records names the field by the label the window shows beside it,
// with its key; a field without a label goes by its key alone.
void TestBindings::writtenStepNamesTheFieldByItsLabel() {
    QFETCH(bool, labelled);
    QFETCH(QString, description);
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("\tConfig.HealHP = 50;\r\n"));
    test::FakeServices services;
    HealField heal(document, services, ValueField::Entry::Number);
    // The label is set before the fill and the typing, and the step description is taken from it.
    if (labelled)
        heal.field.setLabel(ORV_TEXT("orv::CharacterDialog", "포탈 치킨 설정 HP"));
    heal.fill(document);
    heal.type(QStringLiteral("45"));
    QCOMPARE(heal.field.writeBack(), ValueField::Written::Yes);
    QCOMPARE(document.recordedSteps().size(), 1);
    QCOMPARE(document.recordedSteps().first().description(), description);
}

// The fields a window's write-back left are named in one notice, in table order, grouped by
// why; a field without a title goes by its box's name.
void TestBindings::unwrittenFieldsAreNamedInOneNotice() {
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral(
        "\tConfig.HealHP = 50;\r\n\tConfig.UseHP = 75;\r\n\tConfig.StashGold = 100000;\r\n"));
    test::FakeServices services;
    QWidget parent;
    ValueFieldSet fields;
    // Each edit is named after its box column, and each row ends at ";". The title is optional,
    // and the edit is returned so the test can type into it. The set holds the fields through
    // unique_ptr, and add returns a plain pointer to the stored field.
    auto addField = [&](const char* box, const char* key, const char* title) {
        auto* edit = new QLineEdit(&parent);
        edit->setObjectName(u8(box));
        ValueField* field = fields.add(
            std::make_unique<ValueField>(edit, document, services, FieldRow{box, key, ";"}));
        if (title)
            field->setTitle(u8(title));
        return edit;
    };
    QLineEdit* heal = addField("Text1", "Config.HealHP = ", "포탈 치킨 설정 HP");
    QLineEdit* use = addField("Text5", "Config.UseHP = ", "포션 설정 HP");
    QLineEdit* gold = addField("Text15", "Config.StashGold = ", nullptr);
    // The script has no AttackSkill line, so this field is filled with nothing and its write-back
    // finds no line.
    QLineEdit* skill = addField("Text37", "Config.AttackSkill[0] = ", "사전공격스킬");
    WindowFill fill;
    for (const auto& field : fields.fields())
        fill.addField(field.get());
    fill.fill(document.plainText());
    parent.show();
    // After this: heal is empty (empty box), use reads 80 (written), gold is empty with no title
    // (named by its box), and skill reads -1 (no line).
    heal->clear();
    use->clear();
    QTest::keyClicks(use, QStringLiteral("80"));
    gold->clear();
    QTest::keyClicks(skill, QStringLiteral("-1"));

    const UnwrittenFields unwritten = fields.writeBack();
    // Names follow the order the fields were added. A field without a title is named by its edit's
    // object name.
    QCOMPARE(unwritten.emptyBoxes, QStringList({u8("포탈 치킨 설정 HP"), u8("Text15")}));
    QCOMPARE(unwritten.linesNotFound, QStringList({u8("사전공격스킬")}));
    // Only the UseHP line changes; the empty boxes and the missing key leave the text as it was.
    QCOMPARE(document.plainText(),
             QStringLiteral("\tConfig.HealHP = 50;\r\n\tConfig.UseHP = 80;\r\n"
                            "\tConfig.StashGold = 100000;\r\n"));
    // tell puts both groups into one message, the empty-box sentence first, separated by a
    // newline.
    unwritten.tell(services);
    QCOMPARE(services.messages.size(), 1);
    const test::FakeServices::Message& told = services.messages.first();
    QCOMPARE(told.text, u8("'포탈 치킨 설정 HP', 'Text15' 칸이 비어 있어 저장하지 않았습니다.\n"
                           "스크립트에서 '사전공격스킬' 설정 줄을 찾을 수 없어 저장하지 "
                           "않았습니다."));
    QCOMPARE(told.title, dialogTitle());
    QCOMPARE(told.icon, PlatformServices::Icon::Information);
    QCOMPARE(told.buttons, PlatformServices::Buttons::Ok);

    // With every line in the script and every box filled there is nothing to tell.
    document.setTextUnrecorded(document.plainText() +
                               QStringLiteral("\tConfig.AttackSkill[0] = -1;\r\n"));
    fill.fill(document.plainText());
    const UnwrittenFields none = fields.writeBack();
    QVERIFY(none.isEmpty());
    QVERIFY(none.notice().isEmpty());
    // An empty result adds no message, so the count stays at the one from before.
    none.tell(services);
    QCOMPARE(services.messages.size(), 1);
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestBindings)
#include "tst_bindings.moc"
