#include "dialogs/common/bindings.h"
#include "document/scriptdocument.h"

#include "tests/support/fakeservices.h"

#include <QLineEdit>
#include <QTest>

using namespace orv;

class TestBindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValueIsShownWholeAndWrittenBack();
};

void TestBindings::longValueIsShownWholeAndWrittenBack() {
    // A trap or skill list can be long; a shortened value would replace the real line.
    const QString value =
        QStringLiteral("[") + QStringLiteral("261, ").repeated(8000) + QStringLiteral("261");
    ScriptDocument document;
    document.replaceContent(QStringLiteral("Config.Traps = ") + value + QStringLiteral("];\r\n"));
    test::FakeServices services;
    QLineEdit edit;
    ValueField field(&edit, document, services, FieldRow{"Text1", "Config.Traps = ", "];"});
    field.fillFromScript();
    QCOMPARE(edit.text(), value);
    QCOMPARE(edit.cursorPosition(), 0);
    edit.setText(edit.text() + QStringLiteral(", 271"));
    QVERIFY(field.writeBack());
    QCOMPARE(document.plainText(),
             QStringLiteral("Config.Traps = ") + value + QStringLiteral(", 271];\r\n"));
}

QTEST_MAIN(TestBindings)
#include "tst_bindings.moc"
