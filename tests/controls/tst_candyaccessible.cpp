/*
 * Checks what assistive tools see of a CandyButton through Qt's accessibility layer: its role,
 * name, state, place in the parent's tree and its press action. Each test builds a plain form
 * whose only child is one button, then queries QAccessible for the button's interface. The tests
 * expect the name to come from the caption unless the host sets an accessible name, and the same
 * interface object to come back on every query. The data rows cover a non-Latin caption and a
 * disabled button.
 */
#include "controls/candybutton/candyaccessible.h"
#include "tests/support/candyprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace orv;
using orv::test::EventLog;

class TestCandyAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void pushButtonNamedByCaption_data();
    void pushButtonNamedByCaption();
    void pressActionClicks_data();
    void pressActionClicks();
    void nameFollowsTheCaption();
    void nameGivenByTheHostWins();
};

// Every test keeps its widgets on the stack, so none may outlive it; QTRY_VERIFY keeps processing
// events while it polls.
void TestCandyAccessible::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCandyAccessible::pushButtonNamedByCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Latin") << QStringLiteral("Script File Open") << true;
    QTest::newRow("Korean") << QStringLiteral("큐빙추가") << true;
    // The disabled row also checks that the button still reports itself focusable.
    QTest::newRow("disabled") << QStringLiteral("Save") << false;
}

void TestCandyAccessible::pushButtonNamedByCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QWidget form;
    CandyButton button(&form);
    button.setCaption(caption);
    button.setEnabled(enabled);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(iface->object(), &button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), caption);
    QCOMPARE(bool(iface->state().disabled), !enabled);
    QVERIFY(iface->state().focusable);
    // The window's tree leads to the button.
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(parent);
    // The button is the form's first and only child, so its index is 0, and the link must hold in
    // both directions.
    QCOMPARE(parent->indexOfChild(iface), 0);
    QCOMPARE(iface->parent(), parent);
}

void TestCandyAccessible::pressActionClicks_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("enabled") << true << QStringList{"Click"};
    QTest::newRow("disabled: never a click") << false << QStringList();
}

void TestCandyAccessible::pressActionClicks() {
    QFETCH(bool, enabled);
    QFETCH(QStringList, events);
    QWidget form;
    CandyButton button(&form);
    button.setCaption(QStringLiteral("Save"));
    button.setEnabled(enabled);
    EventLog log(&button);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(&button)->actionInterface();
    QVERIFY(actions);
    // The press action is listed only while the button is enabled. doAction is still called in the
    // disabled row to show that it raises no Click.
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), enabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(log.events, events);
}

void TestCandyAccessible::nameFollowsTheCaption() {
    QWidget form;
    CandyButton button(&form);
    button.setCaption(QStringLiteral("Script File Open"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    // The caption changes after the interface exists, so the name must be read from the current
    // caption and not fixed when the interface was made.
    button.setCaption(QStringLiteral("룬워드제거"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&button), iface); // one interface per button
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("룬워드제거"));
}

void TestCandyAccessible::nameGivenByTheHostWins() {
    QWidget form;
    CandyButton button(&form);
    button.setCaption(QStringLiteral("생성"));
    // An accessible name set by the host overrides the caption for tools, but the caption itself
    // must stay as it was.
    button.setAccessibleName(QStringLiteral("큐빙 라인 생성"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name),
             QStringLiteral("큐빙 라인 생성"));
    QCOMPARE(button.caption(), QStringLiteral("생성"));
}

QTEST_MAIN(TestCandyAccessible)
#include "tst_candyaccessible.moc"
