#include "dialogs/common/bindings.h"
#include "document/scriptdocument.h"
#include "text/textprocedures.h"

#include "tests/support/fakeservices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace orv;

class TestBindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValueIsShownWholeAndWrittenBack();
    void windowFillSetsBoxesAsOneSearchPerBox_data();
    void windowFillSetsBoxesAsOneSearchPerBox();
};

namespace {

// A small window's boxes: two switches (one by each fill rule, one ticked only), two fields
// and a value placed by hand, all on one document.
struct Boxes {
    QWidget parent;
    QCheckBox* bothWays = new QCheckBox(&parent);
    QCheckBox* tickOnly = new QCheckBox(&parent);
    QCheckBox* byRule = new QCheckBox(&parent);
    QLineEdit* heal = new QLineEdit(&parent);
    QLineEdit* traps = new QLineEdit(&parent);
    QString placed = QStringLiteral("untouched");
    SwitchBinding* bothWaysBinding;
    SwitchBinding* tickBinding;
    SwitchBinding* byRuleBinding;
    ValueField healField;
    ValueField trapsField;

    Boxes(ScriptDocument& document, PlatformServices& services, bool ticked)
        : bothWaysBinding(new SwitchBinding(bothWays, document, QStringLiteral("//Scripts.Baal"),
                                            QStringLiteral("Scripts.Baal"))),
          tickBinding(new SwitchBinding(tickOnly, document, QStringLiteral("Config.A = false;"),
                                        QStringLiteral("Config.A = true;"))),
          byRuleBinding(new SwitchBinding(byRule, document, QStringLiteral("Config.B = false;"),
                                          QStringLiteral("Config.B = true;"))),
          healField(heal, document, services, FieldRow{"Text1", "Config.HealHP = ", ";"}),
          trapsField(traps, document, services, FieldRow{"Text2", "Config.Traps = ", "];"}) {
        bothWaysBinding->setFillRule(SwitchBinding::FillRule::BothWaysOnFalseLine);
        for (QCheckBox* box : {bothWays, tickOnly, byRule})
            box->setChecked(ticked);
    }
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

} // namespace

void TestBindings::windowFillSetsBoxesAsOneSearchPerBox_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("every line live")
        << "Scripts.Baal = true;\r\nConfig.A = true;\r\nConfig.B = true;\r\n"
           "Config.HealHP = 50;\r\nConfig.Traps = [261, 271];\r\nConfig.Pick = 3;"
        << false;
    QTest::newRow("commented lines and values")
        << "//Scripts.Baal = true;\r\n// Config.HealHP = 10;\r\nConfig.HealHP = 70;\r\n"
           "/* Config.A = true; */\r\nConfig.Traps = [1"
        << false;
    QTest::newRow("boxes ticked, lines absent") << "var x = 1;" << true;
    QTest::newRow("empty script") << "" << false;
}

void TestBindings::windowFillSetsBoxesAsOneSearchPerBox() {
    QFETCH(QString, script);
    QFETCH(bool, ticked);
    ScriptDocument document;
    document.replaceContent(script);
    test::FakeServices services;

    // What one presence test or value cut per box gives.
    Boxes single(document, services, ticked);
    single.bothWays->setChecked(!contains(script, QStringLiteral("//Scripts.Baal")));
    if (contains(script, QStringLiteral("Config.A = true;")))
        single.tickOnly->setChecked(true);
    if (contains(script, QStringLiteral("Config.B = true;")))
        single.byRule->setChecked(true);
    single.healField.setValue(
        cutValue(script, QStringLiteral("Config.HealHP = "), QStringLiteral(";")));
    single.trapsField.setValue(
        cutValue(script, QStringLiteral("Config.Traps = "), QStringLiteral("];")));
    const auto cut = cutValue(script, QStringLiteral("Config.Pick = "), QString());
    single.placed = cut.value_or(QStringLiteral("(none)"));

    Boxes once(document, services, ticked);
    WindowFill fill;
    fill.addSwitch(once.bothWaysBinding);
    fill.addTick(once.tickBinding);
    fill.addSwitch(once.byRuleBinding);
    fill.addField(&once.healField);
    fill.addField(&once.trapsField);
    fill.addValue(QStringLiteral("Config.Pick = "), QString(),
                  [&once](const std::optional<QString>& value) {
                      once.placed = value.value_or(QStringLiteral("(none)"));
                  });
    fill.fill(document.plainText());

    QCOMPARE(once.state(), single.state());
    QCOMPARE(document.plainText(), script); // filling writes nothing
}

void TestBindings::longValueIsShownWholeAndWrittenBack() {
    // A trap or skill list can be long; a shortened value would replace the real line.
    const QString value =
        QStringLiteral("[") + QStringLiteral("261, ").repeated(8000) + QStringLiteral("261");
    ScriptDocument document;
    document.replaceContent(QStringLiteral("Config.Traps = ") + value + QStringLiteral("];\r\n"));
    test::FakeServices services;
    QLineEdit edit;
    ValueField field(&edit, document, services, FieldRow{"Text1", "Config.Traps = ", "];"});
    WindowFill fill;
    fill.addField(&field);
    fill.fill(document.plainText());
    QCOMPARE(edit.text(), value);
    QCOMPARE(edit.cursorPosition(), 0);
    edit.setText(edit.text() + QStringLiteral(", 271"));
    QVERIFY(field.writeBack());
    QCOMPARE(document.plainText(),
             QStringLiteral("Config.Traps = ") + value + QStringLiteral(", 271];\r\n"));
}

QTEST_MAIN(TestBindings)
#include "tst_bindings.moc"
