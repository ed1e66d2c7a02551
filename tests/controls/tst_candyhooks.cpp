/*
 * Exercises the Subclasser message hooks and the hover tracking that CandyButton builds on them. A
 * Subclasser gets a default receiver, a name used in error titles and a services object, and
 * FakeServices records the message boxes and event-log lines it would show. The hook tests follow
 * one order: sc_Subclass on a window handle, then addMessage for the before phase, the after phase
 * or both, then events sent to the widget. The Receiver and the Target window write to one shared
 * list, so it shows the order of hook calls and of the window's own handling. The later tests
 * drive a real CandyButton or ProbeButton, and ScriptedPlatform decides which leave-tracking
 * function the probe finds and counts each leave request.
 */
#include "controls/candybutton/hooks/subclasser.h"
#include "controls/candybutton/hooks/windowplatform.h"
#include "controls/candybutton/propertybag.h"
#include "tests/support/candyprobe.h"
#include "tests/support/fakeservices.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace orv;
using enum orv::VisualState;
using orv::test::EventLog;
using orv::test::FakeServices;
using orv::test::ProbeButton;

namespace {

// A window that notes when its own event handling runs.
class Target : public QWidget {
public:
    explicit Target(QStringList* log) : m_log(log) { setMouseTracking(true); }
    // Only mouse moves are noted, so the log shows whether the window's own handling of a move ran
    // between the hook calls or was skipped.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::MouseMove)
            m_log->append(QStringLiteral("window"));
        return QWidget::event(event);
    }

private:
    QStringList* m_log;
};

// A receiver whose handler is its last method; it notes every message it gets.
class Receiver : public QObject {
    Q_OBJECT
public:
    explicit Receiver(QStringList* log) : m_log(log) {}
    Q_INVOKABLE void notAHandler(int) {}
    // Logs the phase, message number, result and user value as they arrive, then keeps a copy in
    // last. When handle is set, it marks before-phase messages handled with result 7. On every
    // call it adds one to userValue, which the tests read back to show that the hooks keep the
    // receiver's change.
    Q_INVOKABLE void handler(orv::HookMessage& message) {
        m_log->append(QStringLiteral("%1 %2 result %3 user %4")
                          .arg(message.before ? "before" : "after")
                          .arg(message.message)
                          .arg(message.result)
                          .arg(message.userValue));
        last = message;
        if (handle && message.before) {
            message.handled = true;
            message.result = 7;
        }
        message.userValue += 1;
    }
    bool handle = false;
    HookMessage last;

private:
    QStringList* m_log;
};

// Sends the move straight to the widget. The held buttons and modifiers let tests check how they
// are packed into wParam and how they decide whether a hover starts.
void sendMove(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
                      held, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

void sendLeave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// The standard platform, with answers to the export probe of the test's choosing, counting
// the leave requests.
class ScriptedPlatform : public WindowPlatform {
public:
    // Records each probe as module!function. It reports an export only if the test lists the
    // function and the standard platform also finds it, so clearing available turns every probe
    // down.
    bool hasExport(const QString& function, const QString& module) override {
        probes.append(module + QLatin1Char('!') + function);
        return available.contains(function) && WindowPlatform::hasExport(function, module);
    }
    // Records the function name and the request, then passes the request on so leave notifications
    // still arrive.
    bool trackMouseEvent(const QString& function, const TrackMouseEventRequest& request) override {
        requests.append(function);
        lastRequest = request;
        return WindowPlatform::trackMouseEvent(function, request);
    }
    QStringList available = {QStringLiteral("TrackMouseEvent"), QStringLiteral("_TrackMouseEvent")};
    QStringList probes;
    QStringList requests;
    TrackMouseEventRequest lastRequest;
};

} // namespace

class TestCandyHooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void errors_data();
    void errors();
    void addMessageRules();
    void deleteMessageRules();
    void dispatchOrder();
    void receiverMayHandle();
    void everyMessage();
    void userValue();
    void unsubclassRestoresTheWindow();
    void releaseAllUnhooksEveryWindow();
    void goneReceiverIsNotCalled();
    void buttonHooksItsOwnMessages();
    void secondHookOfTheButtonIsAnError();
    void hoverEntersAndLeavesOnce();
    void hoverNeedsStrictlyInside_data();
    void hoverNeedsStrictlyInside();
    void leftButtonHeldAloneStartsNoHover_data();
    void leftButtonHeldAloneStartsNoHover();
    void leaveKeepsFocusOrCheckedLook();
    void leaveRequestedOncePerHover();
    void fallbackLeaveFunction();
    void noLeaveFunctionMeansNoHover();
    void realPointerHovers();
};

// Unhooking can release hook records through deferred deletion, so those deletions are flushed
// before checking that no window is left.
void TestCandyHooks::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCandyHooks::errors_data() {
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("operation");
    // Each row gives the scenario number run by the switch below, the error text without its final
    // period, and the operation named in the title.
    auto row = [](const char* name, int scenario, const char* text, const char* operation) {
        QTest::newRow(name) << scenario << QString::fromLatin1(text)
                            << QString::fromLatin1(operation);
    };
    row("no such window", 0, "Invalid window handle", "sc_Subclass");
    row("ordinal beyond the methods", 1, "Callback method not found", "sc_Subclass");
    row("ordinal of another method", 2, "Callback method not found", "sc_Subclass");
    row("hooked twice", 3, "Window handle is already subclassed", "sc_Subclass");
    row("thirty-third message", 4,
        "Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
        "ALL_MESSAGES instead of specific message values",
        "zAddMsg");
    row("deleting twice", 5, "Message &H2A3 not found in table", "zDelMsg");
    row("nothing hooked yet", 6, "Subclassing hasn't been started", "zMap_hWnd");
    row("another window", 7, "Window handle isn't subclassed", "zMap_hWnd");
    row("unhooking with nothing hooked", 8, "Window handle isn't subclassed", "sc_UnSubclass");
}

void TestCandyHooks::errors() {
    QFETCH(int, scenario);
    QFETCH(QString, text);
    QFETCH(QString, operation);
    FakeServices services;
    QStringList log;
    Target window(&log);
    Target other(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr handle = windowHandle(&window);
    bool ok = true;
    // Each case makes one failing call. Any setup calls before it must succeed, and where setup
    // adds entries it is first checked to have raised no message.
    switch (scenario) {
    case 0:
        // Handle 0x10 belongs to no window, matching the row named no such window.
        ok = hooks.sc_Subclass(quintptr(0x10), 0, 1, nullptr);
        break;
    case 1:
        // Ordinal 100000 lies beyond the receiver's methods. In the next case, ordinal 2 reaches a
        // method other than the handler and is refused just the same.
        ok = hooks.sc_Subclass(handle, 0, 100000, nullptr);
        break;
    case 2:
        ok = hooks.sc_Subclass(handle, 0, 2, nullptr);
        break;
    case 3:
        QVERIFY(hooks.sc_Subclass(handle));
        ok = hooks.sc_Subclass(handle);
        break;
    case 4:
        QVERIFY(hooks.sc_Subclass(handle));
        // Filling all kMsgEntries slots with distinct numbers raises nothing; the next new number
        // overflows the table.
        for (int message = 1; message <= kMsgEntries; ++message)
            hooks.addMessage(handle, 0x400 + message, MsgAfter);
        QVERIFY(services.messages.isEmpty());
        hooks.addMessage(handle, 0x400 + 33, MsgAfter);
        break;
    case 5:
        QVERIFY(hooks.sc_Subclass(handle));
        hooks.addMessage(handle, Msg::MouseLeave, MsgAfter);
        hooks.deleteMessage(handle, Msg::MouseLeave, MsgAfter);
        QVERIFY(services.messages.isEmpty());
        hooks.deleteMessage(handle, Msg::MouseLeave, MsgAfter);
        break;
    case 6:
        hooks.addMessage(handle, Msg::Paint, MsgBefore);
        break;
    case 7:
        QVERIFY(hooks.sc_Subclass(handle));
        hooks.addMessage(windowHandle(&other), Msg::Paint, MsgBefore);
        break;
    case 8:
        hooks.sc_UnSubclass(handle);
        break;
    }
    // Only the sc_Subclass scenarios return a result, and each must report failure; the others are
    // judged by the message alone.
    if (scenario <= 3)
        QVERIFY(!ok);
    QCOMPARE(services.messages.size(), 1);
    const FakeServices::Message& box = services.messages.first();
    // The box text adds a final period to the row text. The title joins the Subclasser's name with
    // the operation. The event log gets name.operation: text without the period. For example, the
    // deleting-twice row gives the title Error in CandyButton.zDelMsg.
    QCOMPARE(box.text, text + QLatin1Char('.'));
    QCOMPARE(box.title, QStringLiteral("Error in CandyButton.") + operation);
    QCOMPARE(box.icon, PlatformServices::Icon::Warning);
    QCOMPARE(box.buttons, PlatformServices::Buttons::Ok);
    QCOMPARE(services.eventLog,
             QStringList{QStringLiteral("CandyButton.") + operation + QStringLiteral(": ") + text});
}

void TestCandyHooks::addMessageRules() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    QVERIFY(hooks.sc_Subclass(w));

    hooks.addMessage(w, 100, MsgBefore);
    hooks.addMessage(w, 200, MsgBefore);
    hooks.addMessage(w, 100, MsgBefore); // already there: nothing changes
    // Tables are 1-based: entries[1] holds the first number added. count is the highest slot in
    // use, not the number of live entries.
    MessageTable table = hooks.messageTable(w, MsgBefore);
    QCOMPARE(table.count, 2);
    QCOMPARE(table.entries[1], 100u);
    QCOMPARE(table.entries[2], 200u);
    QCOMPARE(hooks.messageTable(w, MsgAfter).count, 0);

    hooks.deleteMessage(w, 100, MsgBefore); // frees slot 1, the count stays
    table = hooks.messageTable(w, MsgBefore);
    QCOMPARE(table.count, 2);
    QCOMPARE(table.entries[1], 0u);
    // MsgBoth adds 300 to each phase's table separately. The before table reuses its freed slot 1,
    // and the empty after table puts it in slot 1 with count 1.
    hooks.addMessage(w, 300, MsgBoth); // the freed slot is taken first
    table = hooks.messageTable(w, MsgBefore);
    QCOMPARE(table.count, 2);
    QCOMPARE(table.entries[1], 300u);
    QCOMPARE(hooks.messageTable(w, MsgAfter).count, 1);
    QCOMPARE(hooks.messageTable(w, MsgAfter).entries[1], 300u);

    // Adding kAllMessages sets count to -1, which covers any number without storing it.
    hooks.addMessage(w, kAllMessages, MsgBefore);
    QCOMPARE(hooks.messageTable(w, MsgBefore).count, -1);
    QVERIFY(hooks.messageTable(w, MsgBefore).covers(12345));
    QVERIFY(services.messages.isEmpty());
}

void TestCandyHooks::deleteMessageRules() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    QVERIFY(hooks.sc_Subclass(w));
    for (int message = 1; message <= kMsgEntries; ++message)
        hooks.addMessage(w, message, MsgAfter);
    // With every slot taken, even a number already in the table raises the overflow message.
    hooks.addMessage(w, 5, MsgAfter); // a full table refuses even a known number
    QCOMPARE(services.messages.size(), 1);
    // Deleting kAllMessages clears the whole table back to count 0, so the numbers added before
    // stop matching.
    hooks.deleteMessage(w, kAllMessages, MsgAfter);
    QCOMPARE(hooks.messageTable(w, MsgAfter).count, 0);
    QVERIFY(!hooks.messageTable(w, MsgAfter).covers(5));
    // 0x2A3 was never added to the before table, so deleting it is an error and the text writes
    // the number as &H2A3.
    hooks.deleteMessage(w, 0x2A3, MsgBefore);
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages.last().text, QStringLiteral("Message &H2A3 not found in table."));
}

void TestCandyHooks::dispatchOrder() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    // Here the receiver is passed explicitly with ordinal 1, which reaches handler.
    QVERIFY(hooks.sc_Subclass(w, 0, 1, &receiver));
    hooks.addMessage(w, Msg::MouseMove, MsgBoth);
    sendMove(&window, {3, 4}, Qt::RightButton, Qt::ShiftModifier);
    // The after call sees the result of the window's own handling, 1 here, and the user value the
    // receiver raised during the before call.
    QCOMPARE(log,
             (QStringList{"before 512 result 0 user 0", "window", "after 512 result 1 user 1"}));
    QCOMPARE(receiver.last.window, w);
    QCOMPARE(receiver.last.wParam, KeyState::RightButton | KeyState::Shift);
    // lParam packs y into the high 16 bits and x into the low 16 bits: (3,4) gives 4 << 16 | 3 =
    // 0x40003.
    QCOMPARE(receiver.last.lParam, qintptr((4 << 16) | 3));

    // Points left of and above the window are sign-extended 16-bit values.
    sendMove(&window, {-2, -1});
    // x = -2 gives 0xFFFE in the low word and y = -1 gives 0xFFFF in the high word, so the 32-bit
    // value is 0xFFFFFFFE.
    QCOMPARE(quint32(receiver.last.lParam), 0xFFFFFFFEu);
}

void TestCandyHooks::receiverMayHandle() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    // sc_Subclass below names no receiver, so the one given to the Subclasser receives the
    // messages.
    receiver.handle = true;
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    QVERIFY(hooks.sc_Subclass(w));
    hooks.addMessage(w, Msg::MouseMove, MsgBoth);
    sendMove(&window, {3, 4});
    // Handled before: the window's own handling is skipped and the result is the receiver's.
    QCOMPARE(log, (QStringList{"before 512 result 0 user 0", "after 512 result 7 user 1"}));
}

void TestCandyHooks::everyMessage() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    window.resize(50, 20);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    QVERIFY(hooks.sc_Subclass(w));
    // With kAllMessages the before phase sees every message. After the reset the log holds one
    // entry for each event sent, each with a user value one higher than the last, and only the
    // move also logs the window.
    hooks.addMessage(w, kAllMessages, MsgBefore);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    log.clear();
    // Showing the window produced messages of its own, so the log and the user value are reset and
    // only the three events below count.
    hooks.setUserValue(w, 0);
    window.repaint();
    sendMove(&window, {1, 1});
    QEvent leave(mouseLeaveEventType());
    QCoreApplication::sendEvent(&window, &leave);
    QCOMPARE(log, (QStringList{"before 15 result 0 user 0", "before 512 result 0 user 1", "window",
                               "before 675 result 0 user 2"}));
}

void TestCandyHooks::userValue() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    // The second argument sets the starting user value, which reads back as 40.
    QVERIFY(hooks.sc_Subclass(w, 40));
    QCOMPARE(hooks.userValue(w), 40);
    hooks.setUserValue(w, 41);
    hooks.addMessage(w, Msg::MouseMove, MsgAfter);
    sendMove(&window, {1, 1});
    QCOMPARE(receiver.last.userValue, 41);
    QCOMPARE(hooks.userValue(w), 42); // the receiver's change is kept
    QVERIFY(services.messages.isEmpty());
}

void TestCandyHooks::unsubclassRestoresTheWindow() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    const quintptr w = windowHandle(&window);
    QVERIFY(hooks.sc_Subclass(w));
    hooks.addMessage(w, Msg::MouseMove, MsgAfter);
    hooks.sc_UnSubclass(w);
    QVERIFY(!hooks.isHooked(w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hook record is a named child of the window, and it is gone only after deferred deletions
    // have run.
    QVERIFY(!window.findChild<QObject*>(QStringLiteral("orv_hookRecord")));
    log.clear();
    sendMove(&window, {1, 1});
    QCOMPARE(log, QStringList{"window"});
    QEvent probe(QEvent::MouseMove);
    QVERIFY(!hooks.callPreviousProcedure(w, &probe)); // no hook, no previous procedure
    QVERIFY(hooks.sc_Subclass(w));                    // and it can be hooked again
    QVERIFY(services.messages.isEmpty());
}

void TestCandyHooks::releaseAllUnhooksEveryWindow() {
    FakeServices services;
    QStringList log;
    Target first(&log);
    Target second(&log);
    Receiver receiver(&log);
    Subclasser hooks(&receiver, QStringLiteral("CandyButton"), &services);
    for (Target* t : {&first, &second}) {
        QVERIFY(hooks.sc_Subclass(windowHandle(t)));
        hooks.addMessage(windowHandle(t), Msg::MouseMove, MsgBefore);
    }
    // releaseAll unhooks every window and drops the whole list, so later calls fail as if nothing
    // had been hooked.
    hooks.releaseAll();
    log.clear();
    sendMove(&first, {1, 1});
    sendMove(&second, {1, 1});
    QCOMPARE(log, (QStringList{"window", "window"}));
    QVERIFY(services.messages.isEmpty());
    hooks.addMessage(windowHandle(&first), Msg::Paint, MsgBefore); // the list is gone
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages.first().text, QStringLiteral("Subclassing hasn't been started."));
}

void TestCandyHooks::goneReceiverIsNotCalled() {
    FakeServices services;
    QStringList log;
    Target window(&log);
    // The receiver is given per window and deleted while still hooked, and the Subclasser's own
    // default is a plain QObject.
    auto* receiver = new Receiver(&log);
    QObject owner;
    Subclasser hooks(&owner, QStringLiteral("CandyButton"), &services);
    QVERIFY(hooks.sc_Subclass(windowHandle(&window), 0, 1, receiver));
    hooks.addMessage(windowHandle(&window), Msg::MouseMove, MsgBoth);
    delete receiver;
    sendMove(&window, {1, 1});
    // Only the window's own handling runs; the deleted receiver is never called.
    QCOMPARE(log, QStringList{"window"});
}

void TestCandyHooks::buttonHooksItsOwnMessages() {
    FakeServices services;
    // A button built without a parent hooks its own window straight away, using the fake services,
    // so any error would land in them.
    CandyButton button(nullptr, &services);
    const quintptr self = windowHandle(&button);
    QVERIFY(button.isTrackingOn());
    QVERIFY(button.userTrackAvailable());
    QVERIFY(button.hooks().isHooked(self));
    // The button hooks paint in the before phase and mouse move and leave in the after phase, and
    // each table counts only its own entries.
    const MessageTable before = button.hooks().messageTable(self, MsgBefore);
    QCOMPARE(before.count, 1);
    QCOMPARE(before.entries[1], Msg::Paint);
    const MessageTable after = button.hooks().messageTable(self, MsgAfter);
    QCOMPARE(after.count, 2);
    QCOMPARE(after.entries[1], Msg::MouseMove);
    QCOMPARE(after.entries[2], Msg::MouseLeave);
    QVERIFY(services.messages.isEmpty());
}

void TestCandyHooks::secondHookOfTheButtonIsAnError() {
    FakeServices services;
    CandyButton button(nullptr, &services);
    // Hooking the button's window a second time must fail and must report through the services the
    // button was built with.
    QVERIFY(!button.hooks().sc_Subclass(windowHandle(&button)));
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages.first().text,
             QStringLiteral("Window handle is already subclassed."));
    QCOMPARE(services.messages.first().title, QStringLiteral("Error in CandyButton.sc_Subclass"));
    QCOMPARE(services.eventLog,
             QStringList{"CandyButton.sc_Subclass: Window handle is already subclassed"});
}

void TestCandyHooks::hoverEntersAndLeavesOnce() {
    QWidget form;
    ProbeButton button(&form);
    button.resize(89, 25);
    EventLog log(&button);
    // Redraws made during construction are cleared so only those caused by the moves count.
    button.redraws.clear();
    sendMove(&button, {10, 10});
    sendMove(&button, {20, 10});
    sendMove(&button, {30, 12});
    // Three moves inside raise one MouseEnter and one Hover redraw; the moves after the first
    // change nothing.
    QCOMPARE(log.events, QStringList{"MouseEnter"});
    QCOMPARE(button.redraws, QList<VisualState>{Hover});
    QVERIFY(button.isHovering());
    sendLeave(&button);
    sendLeave(&button); // only the requested notification counts
    QCOMPARE(log.events, (QStringList{"MouseEnter", "MouseLeave"}));
    QCOMPARE(button.redraws, (QList<VisualState>{Hover, Up}));
    QVERIFY(!button.isHovering());
}

void TestCandyHooks::hoverNeedsStrictlyInside_data() {
    // The button is 89 by 25, and only points strictly inside its border hover: x from 1 to 88 and
    // y from 1 to 24. Points with x = 0 or 89, or y = 0 or 25, do not.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hovers");
    QTest::newRow("left edge") << QPoint(0, 10) << false;
    QTest::newRow("top edge") << QPoint(10, 0) << false;
    QTest::newRow("at the width") << QPoint(89, 10) << false;
    QTest::newRow("at the height") << QPoint(10, 25) << false;
    QTest::newRow("left of the window") << QPoint(-3, 10) << false;
    QTest::newRow("first inside pixel") << QPoint(1, 1) << true;
    QTest::newRow("last inside pixel") << QPoint(88, 24) << true;
}

void TestCandyHooks::hoverNeedsStrictlyInside() {
    QFETCH(QPoint, point);
    QFETCH(bool, hovers);
    QWidget form;
    CandyButton button(&form);
    button.resize(89, 25);
    EventLog log(&button);
    sendMove(&button, point);
    QCOMPARE(button.isHovering(), hovers);
    QCOMPARE(log.events.contains("MouseEnter"), hovers);
}

void TestCandyHooks::leftButtonHeldAloneStartsNoHover_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("hovers");
    // Holding the left button with no modifier is the only row that starts no hover. Adding a
    // modifier or another button lets the hover start.
    QTest::newRow("left alone") << int(Qt::LeftButton) << int(Qt::NoModifier) << false;
    QTest::newRow("left with shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier) << true;
    QTest::newRow("left and right")
        << int(Qt::LeftButton | Qt::RightButton) << int(Qt::NoModifier) << true;
}

void TestCandyHooks::leftButtonHeldAloneStartsNoHover() {
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(bool, hovers);
    QWidget form;
    CandyButton button(&form);
    button.resize(89, 25);
    sendMove(&button, {10, 10}, Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(button.isHovering(), hovers);
}

void TestCandyHooks::leaveKeepsFocusOrCheckedLook() {
    QWidget form;
    CandyButton button(&form);
    button.resize(89, 25);
    // The focus event alone gives the button the focus look that the leave later falls back to.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&button, &in);
    sendMove(&button, {10, 10});
    QCOMPARE(button.visualState(), Hover);
    sendLeave(&button);
    QCOMPARE(button.visualState(), Focus);
    // Once the button is checked, leaving shows the checked look instead of the focus look.
    button.setChecked(true);
    sendMove(&button, {10, 10});
    sendLeave(&button);
    QCOMPARE(button.visualState(), Checked);
}

void TestCandyHooks::leaveRequestedOncePerHover() {
    QWidget form;
    ScriptedPlatform platform;
    // The button is built awaiting design and given the scripted platform before readProperties,
    // so the export probe checked below goes through it.
    CandyButton button(&form, nullptr, CandyButton::Start::AwaitingDesign);
    button.setWindowPlatform(&platform);
    button.readProperties(PropertyBag());
    button.resize(89, 25);
    // TrackMouseEvent is found at the first probe, so the fallback module is never asked.
    QCOMPARE(platform.probes, QStringList{"User32!TrackMouseEvent"});
    // Each hover makes two moves but one leave request, and after the leave the next hover asks
    // again, so the count equals the hover number.
    for (int hover = 1; hover <= 2; ++hover) {
        sendMove(&button, {10, 10});
        sendMove(&button, {11, 10});
        QCOMPARE(platform.requests.size(), hover);
        sendLeave(&button);
    }
    QCOMPARE(platform.requests, (QStringList{"TrackMouseEvent", "TrackMouseEvent"}));
    // The request carries size 16, the leave flag, zero hover time and the button's own handle.
    QCOMPARE(platform.lastRequest.size, 16u);
    QCOMPARE(platform.lastRequest.flags, kTrackLeave);
    QCOMPARE(platform.lastRequest.hoverTime, 0u);
    QCOMPARE(platform.lastRequest.window, windowHandle(&button));
}

void TestCandyHooks::fallbackLeaveFunction() {
    QWidget form;
    ScriptedPlatform platform;
    // Only the fallback export is offered. Tracking stays on, but the button uses the second
    // function for its leave request.
    platform.available = {QStringLiteral("_TrackMouseEvent")};
    CandyButton button(&form, nullptr, CandyButton::Start::AwaitingDesign);
    button.setWindowPlatform(&platform);
    button.readProperties(PropertyBag());
    button.resize(89, 25);
    QVERIFY(button.isTrackingOn());
    QVERIFY(!button.userTrackAvailable());
    QCOMPARE(platform.probes, (QStringList{"User32!TrackMouseEvent", "Comctl32!_TrackMouseEvent"}));
    EventLog log(&button);
    sendMove(&button, {10, 10});
    sendLeave(&button);
    QCOMPARE(platform.requests, QStringList{"_TrackMouseEvent"});
    QCOMPARE(log.events, (QStringList{"MouseEnter", "MouseLeave"}));
}

void TestCandyHooks::noLeaveFunctionMeansNoHover() {
    QWidget form;
    ScriptedPlatform platform;
    // With no export at all, tracking is off and the button never hooks itself, so moves and
    // leaves raise no events and make no requests.
    platform.available.clear();
    CandyButton button(&form, nullptr, CandyButton::Start::AwaitingDesign);
    button.setWindowPlatform(&platform);
    button.readProperties(PropertyBag());
    button.resize(89, 25);
    QVERIFY(!button.isTrackingOn());
    QVERIFY(!button.hooks().isHooked(windowHandle(&button)));
    EventLog log(&button);
    sendMove(&button, {10, 10});
    sendLeave(&button);
    QVERIFY(!button.isHovering());
    QVERIFY(log.events.isEmpty());
    QVERIFY(platform.requests.isEmpty());
}

void TestCandyHooks::realPointerHovers() {
    QWidget form;
    form.resize(200, 100);
    CandyButton button(&form);
    // The button sits at (50,30) in the form, so form point (60,40) is button point (10,10), and
    // form point (10,10) lies outside the button.
    button.setGeometry(50, 30, 89, 25);
    EventLog log(&button);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(&form, QPoint(10, 10));
    QTest::mouseMove(&form, QPoint(60, 40));
    QTest::mouseMove(&form, QPoint(70, 40));
    QVERIFY(button.isHovering());
    QTest::mouseMove(&form, QPoint(10, 10));
    QCOMPARE(log.events, (QStringList{"MouseEnter", "MouseLeave"}));
}

QTEST_MAIN(TestCandyHooks)
#include "tst_candyhooks.moc"
