/*
 * Drives a ProbeButton with mouse, key and focus events and checks the events it raises, as logged
 * by EventLog, and the looks it redraws and paints. init gives each test a fresh form holding a
 * button 89 by 25 at (10,10) captioned Save. cleanup requires that no error message reached the
 * fake services during the test. The helpers send each event straight to the widget. Logged mouse
 * events read as name(button,shift,x,y), where the rows show 1 for the left button, 2 for the
 * right and 1 for Shift.
 */
#include "tests/support/candyprobe.h"
#include "tests/support/fakeservices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

using namespace orv;
using enum orv::VisualState;
using orv::test::EventLog;
using orv::test::ProbeButton;

namespace {

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A press reports the pressed button both as the cause and as the only button held.
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A release reports no button held afterwards.
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

void move(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

void leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

void key(QWidget* w, QEvent::Type type, int code, bool autoRepeat = false) {
    // autoRepeat lets tests mimic the repeated release and press pairs that a held key produces.
    QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(w, &event);
}

void focus(QWidget* w, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestCandyInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mouseSequence_data();
    void mouseSequence();
    void hoveredClickShowsHoverAgain();
    void dragOutAndLetGoShowsFocusLook();
    void doubleClickRaisesOneClick();
    void enterKey_data();
    void enterKey();
    void heldEnterClicksOnce();
    void enterReleaseWithoutPressDoesNothing();
    void disabledButtonIgnoresInput();
    void disabledButtonStillHovers();
    void disabledButtonGivesNoClickToRealMouse();
    void checkedLookSurvivesEverything();
    void focusLooks();

private:
    // Rebuilt by init before each test; the form owns the button.
    QWidget* m_form = nullptr;
    ProbeButton* m_button = nullptr;
    EventLog* m_log = nullptr;
    test::FakeServices m_services;
};

void TestCandyInput::init() {
    m_form = new QWidget;
    m_button = new ProbeButton(m_form, &m_services);
    m_button->setCaption(QStringLiteral("Save"));
    m_button->setGeometry(10, 10, 89, 25);
    m_log = new EventLog(m_button);
    // Redraws from setting the caption and geometry are cleared so each test sees only its own.
    m_button->redraws.clear();
}

void TestCandyInput::cleanup() {
    // The log is deleted before the form destroys the button it watches.
    delete m_log;
    delete m_form;
    QVERIFY(m_services.messages.isEmpty());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCandyInput::mouseSequence_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QStringList>("events");
    // Right-button presses and releases still log but never click. A left release at x 95, beyond
    // the width of 89, gives MouseUp without Click.
    QTest::newRow("left click") << int(Qt::LeftButton) << int(Qt::NoModifier) << QPoint(20, 12)
                                << QStringList{"MouseDown(1,0,10,12)", "MouseUp(1,0,20,12)",
                                               "Click"};
    QTest::newRow("shift-left click")
        << int(Qt::LeftButton) << int(Qt::ShiftModifier) << QPoint(10, 12)
        << QStringList{"MouseDown(1,1,10,12)", "MouseUp(1,1,10,12)", "Click"};
    QTest::newRow("right button: no click")
        << int(Qt::RightButton) << int(Qt::NoModifier) << QPoint(10, 12)
        << QStringList{"MouseDown(2,0,10,12)", "MouseUp(2,0,10,12)"};
    QTest::newRow("released outside: no click")
        << int(Qt::LeftButton) << int(Qt::NoModifier) << QPoint(95, 12)
        << QStringList{"MouseDown(1,0,10,12)", "MouseUp(1,0,95,12)"};
}

void TestCandyInput::mouseSequence() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, events);
    const auto b = Qt::MouseButton(button);
    const auto m = Qt::KeyboardModifiers(modifiers);
    press(m_button, {10, 12}, b, m);
    QCOMPARE(m_button->visualState(), Down);
    QVERIFY(m_button->hasFocusLook());
    release(m_button, releaseAt, b, m);
    QCOMPARE(m_log->events, events);
    // Not hovering (no pointer move came), but the press gave the focus look.
    QCOMPARE(m_button->redraws, (QList<VisualState>{Down, Focus}));
}

void TestCandyInput::hoveredClickShowsHoverAgain() {
    move(m_button, {30, 10});
    press(m_button, {30, 10});
    release(m_button, {30, 10});
    QCOMPARE(m_log->events,
             (QStringList{"MouseEnter", "MouseDown(1,0,30,10)", "MouseUp(1,0,30,10)", "Click"}));
    // The pointer was hovering first, so the release returns to the hover look instead of the
    // focus look.
    QCOMPARE(m_button->redraws, (QList<VisualState>{Hover, Down, Hover}));
}

void TestCandyInput::dragOutAndLetGoShowsFocusLook() {
    move(m_button, {30, 10});
    press(m_button, {30, 10});
    m_button->redraws.clear();
    move(m_button, {60, 10}, Qt::LeftButton);  // still inside: nothing changes
    move(m_button, {30, 30}, Qt::RightButton); // outside, but not the left button alone
    QVERIFY(m_button->isHovering());
    QVERIFY(m_button->redraws.isEmpty());
    // A move holding the left button alone to x 90, outside the width of 89, ends the hover and
    // redraws Up.
    move(m_button, {90, 10}, Qt::LeftButton);
    QVERIFY(!m_button->isHovering());
    QCOMPARE(m_button->redraws, QList<VisualState>{Up});
    // Releasing outside shows the focus look that the press gave, and raises no Click.
    release(m_button, {90, 10});
    QCOMPARE(m_button->redraws, (QList<VisualState>{Up, Focus}));
    QVERIFY(!m_log->events.contains("Click"));
}

void TestCandyInput::doubleClickRaisesOneClick() {
    press(m_button, {5, 5});
    release(m_button, {5, 5});
    // The double-click shows the pressed look and logs DblClick; its release logs MouseUp but
    // raises no second Click.
    sendMouse(m_button, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_button->visualState(), Down);
    release(m_button, {5, 5});
    QCOMPARE(m_log->events, (QStringList{"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click",
                                         "DblClick", "MouseUp(1,0,5,5)"}));
}

void TestCandyInput::enterKey_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<VisualState>>("redraws");
    // Keyboard clicks report the left button at (0,0), with MouseDown on the press and MouseUp and
    // Click on the release.
    const QStringList enter = {"MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"};
    QTest::newRow("Return") << int(Qt::Key_Return) << enter << QList<VisualState>{Down, Focus};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << enter << QList<VisualState>{Down, Focus};
    QTest::newRow("Space means nothing")
        << int(Qt::Key_Space) << QStringList() << QList<VisualState>();
    QTest::newRow("a letter means nothing")
        << int(Qt::Key_A) << QStringList() << QList<VisualState>();
}

void TestCandyInput::enterKey() {
    QFETCH(int, code);
    QFETCH(QStringList, events);
    QFETCH(QList<VisualState>, redraws);
    key(m_button, QEvent::KeyPress, code);
    if (!events.isEmpty())
        QVERIFY(m_log->events.endsWith("MouseDown(1,0,0,0)")); // down on the press
    key(m_button, QEvent::KeyRelease, code);
    QCOMPARE(m_log->events, events);
    QCOMPARE(m_button->redraws, redraws);
}

void TestCandyInput::heldEnterClicksOnce() {
    key(m_button, QEvent::KeyPress, Qt::Key_Return);
    // The repeated release and press of a held key log another MouseDown but neither MouseUp nor
    // Click; only the final plain release clicks.
    key(m_button, QEvent::KeyRelease, Qt::Key_Return, true);
    key(m_button, QEvent::KeyPress, Qt::Key_Return, true);
    key(m_button, QEvent::KeyRelease, Qt::Key_Return);
    QCOMPARE(m_log->events, (QStringList{"MouseDown(1,0,0,0)", "MouseDown(1,0,0,0)",
                                         "MouseUp(1,0,0,0)", "Click"}));
}

// A question answered with Enter closes on the key's press; its release then reaches the
// focused button, which must not take it for a press of its own.
void TestCandyInput::enterReleaseWithoutPressDoesNothing() {
    // A release with no press before it logs nothing.
    key(m_button, QEvent::KeyRelease, Qt::Key_Return);
    QVERIFY(m_log->events.isEmpty());
    key(m_button, QEvent::KeyPress, Qt::Key_Return);
    key(m_button, QEvent::KeyRelease, Qt::Key_Return);
    key(m_button, QEvent::KeyRelease, Qt::Key_Return); // a second release: no second click
    QCOMPARE(m_log->events, (QStringList{"MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"}));
}

void TestCandyInput::disabledButtonIgnoresInput() {
    // A second log, built with its flag set, must stay empty after every mouse and key input
    // below.
    EventLog moves(m_button, true);
    m_button->setEnabled(false);
    m_button->redraws.clear();
    press(m_button, {5, 5});
    move(m_button, {100, 5}, Qt::LeftButton);
    release(m_button, {5, 5});
    sendMouse(m_button, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    key(m_button, QEvent::KeyPress, Qt::Key_Return);
    key(m_button, QEvent::KeyRelease, Qt::Key_Return);
    QVERIFY2(moves.events.isEmpty(), qPrintable(moves.events.join(',')));
    QVERIFY(m_button->redraws.isEmpty());
    // A press would normally give the focus look, but a disabled button must not gain it.
    QVERIFY(!m_button->hasFocusLook());
}

void TestCandyInput::disabledButtonStillHovers() {
    m_button->setEnabled(false);
    m_button->redraws.clear();
    move(m_button, {30, 10});
    leave(m_button);
    // Hover tracking still runs on a disabled button, so enter and leave are raised and the looks
    // change.
    QCOMPARE(m_log->events, (QStringList{"MouseEnter", "MouseLeave"}));
    QCOMPARE(m_button->redraws, (QList<VisualState>{Hover, Up}));
}

void TestCandyInput::disabledButtonGivesNoClickToRealMouse() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_button->setEnabled(false);
    // Real clicks go through the window system: the disabled button gets no Click, and after it is
    // enabled it gets exactly one.
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(!m_log->events.contains("Click"));
    m_button->setEnabled(true);
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCOMPARE(m_log->events.count("Click"), 1);
}

void TestCandyInput::checkedLookSurvivesEverything() {
    m_button->setChecked(true);
    m_button->redraws.clear();
    m_button->painted.clear();
    move(m_button, {30, 10});
    press(m_button, {30, 10});
    release(m_button, {30, 10});
    sendMouse(m_button, QEvent::MouseButtonDblClick, {30, 10}, Qt::LeftButton, Qt::LeftButton);
    focus(m_button, QEvent::FocusIn);
    focus(m_button, QEvent::FocusOut);
    key(m_button, QEvent::KeyPress, Qt::Key_Return);
    key(m_button, QEvent::KeyRelease, Qt::Key_Return);
    move(m_button, {90, 10}, Qt::LeftButton);
    leave(m_button);
    // Many looks are asked for, Down and Hover among them, yet every redraw is painted as Checked.
    QVERIFY(m_button->redraws.size() >= 5);
    QVERIFY(m_button->redraws.contains(Down) && m_button->redraws.contains(Hover));
    QCOMPARE(m_button->painted, QList<VisualState>(m_button->redraws.size(), Checked));
    QVERIFY(m_button->isChecked()); // a look, not a toggle
    // One click comes from the mouse and one from Enter; the double-click adds none.
    QCOMPARE(m_log->events.count("Click"), 2);
}

void TestCandyInput::focusLooks() {
    focus(m_button, QEvent::FocusIn);
    QVERIFY(m_button->hasFocusLook());
    // Focus in on a button that is not hovering redraws the focus look, and focus out redraws Up.
    QCOMPARE(m_button->redraws, QList<VisualState>{Focus});
    focus(m_button, QEvent::FocusOut);
    QVERIFY(!m_button->hasFocusLook());
    QCOMPARE(m_button->redraws, (QList<VisualState>{Focus, Up}));

    move(m_button, {30, 10}); // hovering: gaining focus keeps the hover look
    m_button->redraws.clear();
    focus(m_button, QEvent::FocusIn);
    QVERIFY(m_button->redraws.isEmpty());
    QCOMPARE(m_button->visualState(), Hover);
    leave(m_button); // leaving a focused button shows the focus look
    QCOMPARE(m_button->visualState(), Focus);

    // Disabling the button leaves focus handling on: focus out and in still switch the focus look,
    // but nothing is redrawn.
    m_button->setEnabled(false);
    m_button->redraws.clear();
    focus(m_button, QEvent::FocusOut);
    QVERIFY(!m_button->hasFocusLook());
    focus(m_button, QEvent::FocusIn);
    QVERIFY(m_button->hasFocusLook());
    QVERIFY(m_button->redraws.isEmpty());
}

QTEST_MAIN(TestCandyInput)
#include "tst_candyinput.moc"
