/*
 * Hooks a window's event stream with one event filter per window. The filter turns paint,
 * pointer-move and pointer-left events into numbered messages and passes them to a receiver's
 * invokable handler, before the window's own handling, after it, or both. Subclasser keeps a list
 * of entries keyed by the window's handle, each holding a guarded pointer to its HookRecord. The
 * look-ups report an error until sc_Subclass has passed its checks at least once. addMessage and
 * deleteMessage edit the record's before and after tables, which eventFilter consults for every
 * translated event. Release is deferred: a released record removes its filter and deletes itself
 * only when no callPrevious is running.
 */
#include "controls/candybutton/hooks/subclasser.h"

#include "controls/candybutton/hooks/windowplatform.h"
#include "platform/services.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <optional>

namespace orv {

namespace {

// One translated event: the message number and its two parameters, as the receiver sees them.
struct Translated {
    quint32 message;
    qintptr wParam;
    qintptr lParam;
};

// Builds a pointer-move message's first parameter from the buttons and modifiers held during the
// event; for example, the left button with Shift gives LeftButton | Shift = 0x5.
qintptr keyState(const QMouseEvent* event) {
    qintptr state = 0;
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (buttons & Qt::LeftButton)
        state |= KeyState::LeftButton;
    if (buttons & Qt::RightButton)
        state |= KeyState::RightButton;
    if (modifiers & Qt::ShiftModifier)
        state |= KeyState::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= KeyState::Control;
    if (buttons & Qt::MiddleButton)
        state |= KeyState::MiddleButton;
    return state;
}

// Client coordinates packed as the platform does: x in the low 16 bits, y in the high.
qintptr packPoint(int x, int y) {
    // Each coordinate is cut to 16 bits first, so x -1 becomes 0xFFFF in the low half; x 3 and y 2
    // give 0x00020003.
    return qintptr((quint32(quint16(y)) << 16) | quint32(quint16(x)));
}

// The message a window event stands for; other events pass the hook untouched.
std::optional<Translated> translate(const QEvent* event) {
    // Paint and pointer-left messages carry zero for both parameters.
    if (event->type() == QEvent::Paint)
        return Translated{Msg::Paint, 0, 0};
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // toPoint rounds the fractional position to whole client pixels.
        const QPoint p = mouse->position().toPoint();
        return Translated{Msg::MouseMove, keyState(mouse), packPoint(p.x(), p.y())};
    }
    // This is the custom event type that the platform layer's leave watcher sends, not Qt's own
    // Leave event.
    if (event->type() == mouseLeaveEventType())
        return Translated{Msg::MouseLeave, 0, 0};
    return std::nullopt;
}

// The receiver's handler by ordinal, counted back from its last method.
QMetaMethod handlerByOrdinal(const QObject* receiver, int ordinal) {
    const QMetaObject* meta = receiver->metaObject();
    // Ordinal 1 gives methodCount - 1, the last method; with 10 methods, ordinal 3 gives index 7.
    // An ordinal of 0 would point one past the end, and an ordinal above methodCount gives a
    // negative index; both are refused.
    const int index = meta->methodCount() - ordinal;
    if (ordinal < 1 || index < 0)
        return {};
    QMetaMethod method = meta->method(index);
    // The method is accepted only with exactly one parameter whose type name is orv::HookMessage&.
    // Otherwise an invalid method comes back, and sc_Subclass reports it.
    if (method.parameterCount() != 1 ||
        method.parameterTypeName(0) != QByteArrayLiteral("orv::HookMessage&"))
        return {};
    return method;
}

} // namespace

// A count of -1 matches every message. Otherwise slots 1..count are searched, capped at
// kMsgEntries so the loop stays inside the array. Slot 0 is never read.
bool MessageTable::covers(quint32 message) const {
    if (count == kAllMessages)
        return true;
    for (int i = 1; i <= count && i <= kMsgEntries; ++i) {
        if (entries[std::size_t(i)] == message)
            return true;
    }
    return false;
}

// One hooked window: its tables, its receiver, and the filter that stands in front of the
// window's own event handling.
class HookRecord : public QObject {
public:
    // The record is a child of the window, so Qt deletes it with the window; the Subclasser's
    // entry then holds a null QPointer.
    HookRecord(QWidget* window, QObject* receiver, QMetaMethod handler, qint32 userValue)
        : QObject(window), m_userValue(userValue), m_window(window), m_receiver(receiver),
          m_handler(handler) {
        setObjectName(QStringLiteral("orv_hookRecord"));
    }

    void install() { m_window->installEventFilter(this); }

    // Marks the hook released and empties its tables; the hook leaves the window as soon as
    // no call of the window's own handling is in progress.
    void release() {
        m_released = true;
        // With both counts at 0, messageTable reports empty tables even while the record waits to
        // leave.
        m_before.count = 0;
        m_after.count = 0;
        leaveIfIdle();
    }

    bool callPrevious(QEvent* event) {
        // The window's handling may destroy the window, and with it this child record. After that,
        // no member may be touched.
        QPointer<HookRecord> self(this);
        // While the count is above zero, release cannot remove the filter or delete the record.
        // Nested calls each add one.
        ++m_useCount;
        // The window's own handling, past every filter: QObject::event is public.
        const bool result = static_cast<QObject*>(m_window)->event(event);
        if (!self)
            return result;
        --m_useCount;
        leaveIfIdle();
        return result;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events for other objects, and every event after release, pass through untouched.
        if (watched != m_window || m_released)
            return false;
        const std::optional<Translated> t = translate(event);
        if (!t)
            return false;
        const bool before = m_before.covers(t->message);
        const bool after = m_after.covers(t->message);
        // A message in neither table goes straight on to the window's own handling.
        if (!before && !after)
            return false;

        QPointer<HookRecord> self(this);
        HookMessage message;
        message.window = windowHandle(m_window);
        message.message = t->message;
        message.wParam = t->wParam;
        message.lParam = t->lParam;
        if (before) {
            message.before = true;
            // The handler may destroy the window and this record. Returning true then stops Qt
            // from delivering the event to a destroyed object.
            callReceiver(message);
            if (!self)
                return true;
        }
        // When the before-handler sets handled, the window's handling is skipped. An after-handler
        // still sees the message, with whatever result the before-handler left.
        if (!message.handled) {
            if (!after)
                return false; // Qt runs the window's own handling next
            // With an after-handler, the window's handling has to run here inside the filter so
            // the after-call can follow it. result becomes 1 when event returned true.
            message.result = callPrevious(event) ? 1 : 0;
            if (!self)
                return true;
        }
        if (after) {
            message.before = false;
            callReceiver(message);
            if (!self)
                return true;
        }
        // The event went through the window's handling here; an unhandled one still goes on
        // to the parent, as it would have without the hook.
        if (message.result == 0)
            event->ignore();
        // Returning true keeps Qt from running the window's handling a second time.
        return true;
    }

    // The layer edits these directly.
    MessageTable m_before;
    MessageTable m_after;
    qint32 m_userValue;

private:
    // The user value travels in the message, and whatever the handler leaves there is stored back
    // on the record.
    void callReceiver(HookMessage& message) {
        if (!m_receiver || !m_handler.isValid())
            return; // the receiver is gone: nothing to call
        message.userValue = m_userValue;
        // DirectConnection runs the handler now, on this thread, so its edits to message are
        // visible when it returns.
        m_handler.invoke(m_receiver.data(), Qt::DirectConnection,
                         Q_ARG(orv::HookMessage&, message));
        m_userValue = message.userValue;
    }

    // Removing the filter first stops further events at once. deleteLater is used because this
    // record may still be on the call stack, for instance inside eventFilter.
    void leaveIfIdle() {
        if (!m_released || m_useCount != 0)
            return;
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    QPointer<QObject> m_receiver;
    QMetaMethod m_handler;
    bool m_released = false;
    int m_useCount = 0;
};

Subclasser::Subclasser(QObject* owner, const QString& typeName, PlatformServices* services)
    : m_owner(owner), m_typeName(typeName), m_services(services) {}

// Unhooks every window the owner still has hooked.
Subclasser::~Subclasser() {
    releaseAll();
}

// For example, handle 4096 gives the key "4096h".
QString Subclasser::keyOf(quintptr window) {
    return QString::number(window) + QLatin1Char('h');
}

void Subclasser::reportError(const QString& operation, const QString& text) const {
    const QString source = m_typeName + QLatin1Char('.') + operation;
    // Without services, an error becomes only a debug warning, with no box and no log entry.
    if (!m_services) {
        qWarning("%s: %s", qPrintable(source), qPrintable(text));
        return;
    }
    m_services->messageBox(text + QLatin1Char('.'), QStringLiteral("Error in ") + source,
                           PlatformServices::Icon::Warning, PlatformServices::Buttons::Ok);
    m_services->logError(source, text);
}

bool Subclasser::sc_Subclass(quintptr window, qint32 userValue, int ordinal, QObject* receiver) {
    const QString op = QStringLiteral("sc_Subclass");
    QWidget* widget = windowFromHandle(window);
    if (!widget) {
        reportError(op, QStringLiteral("Invalid window handle"));
        return false;
    }
    // Only a window living on the calling thread can be hooked.
    if (widget->thread() != QThread::currentThread()) {
        reportError(op, QStringLiteral("Window handle belongs to another process"));
        return false;
    }
    // With no receiver given, the owner receives the messages.
    if (!receiver)
        receiver = m_owner;
    const QMetaMethod handler = handlerByOrdinal(receiver, ordinal);
    if (!handler.isValid()) {
        reportError(op, QStringLiteral("Callback method not found"));
        return false;
    }
    // This is set before the duplicate check, so a refused second hook still leaves the layer
    // started.
    m_started = true;
    const QString key = keyOf(window);
    // An entry whose record is gone belonged to a destroyed window and is dropped, so the reused
    // address can be hooked again. A live record means the window is already hooked.
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i].key != key)
            continue;
        if (m_windows[i].record) {
            reportError(op, QStringLiteral("Window handle is already subclassed"));
            return false;
        }
        // The window this handle named is gone; its address now names another one.
        m_windows.removeAt(i);
        break;
    }
    auto* record = new HookRecord(widget, receiver, handler, userValue);
    m_windows.append({key, window, record});
    record->install();
    return true;
}

// Works like zMap_hWnd but reports nothing. It returns null when the layer is not started, the
// window is unlisted, or the record was destroyed.
HookRecord* Subclasser::find(quintptr window) const {
    const QString key = keyOf(window);
    for (const Entry& entry : m_windows) {
        if (entry.key == key)
            return entry.record;
    }
    return nullptr;
}

HookRecord* Subclasser::zMap_hWnd(quintptr window) {
    const QString op = QStringLiteral("zMap_hWnd");
    if (!m_started) {
        reportError(op, QStringLiteral("Subclassing hasn't been started"));
        return nullptr;
    }
    const QString key = keyOf(window);
    for (const Entry& entry : m_windows) {
        if (entry.key == key)
            return entry.record; // none when the window has gone meanwhile
    }
    reportError(op, QStringLiteral("Window handle isn't subclassed"));
    return nullptr;
}

// Releases the record, then drops every entry with the window's key. An unlisted window is
// reported by zMap_hWnd, and the removal finds nothing.
void Subclasser::sc_UnSubclass(quintptr window) {
    if (!m_started) {
        reportError(QStringLiteral("sc_UnSubclass"),
                    QStringLiteral("Window handle isn't subclassed"));
        return;
    }
    HookRecord* record = zMap_hWnd(window);
    if (record)
        record->release();
    const QString key = keyOf(window);
    m_windows.removeIf([&key](const Entry& entry) { return entry.key == key; });
}

// Worked example: with count 2, slot 1 = 15 and slot 2 = 0, adding 0x200 fills slot 2 and leaves
// the count at 2. Adding 15 again changes nothing. On an empty table the loop is skipped and the
// message goes to slot 1 with count 1. A count of -1 also skips the loop, so the table goes back
// to listing one message.
void Subclasser::zAddMsg(quint32 message, MessageTable& table) {
    if (qint32(message) == kAllMessages) {
        table.count = kAllMessages;
        return;
    }
    // The full check comes before the search, so a table counting 32 slots refuses even a message
    // it already holds or one a freed slot could take.
    if (table.count >= kMsgEntries) {
        reportError(QStringLiteral("zAddMsg"),
                    QStringLiteral("Message table overflow. Either increase the value of Const "
                                   "MSG_ENTRIES or use ALL_MESSAGES instead of specific message "
                                   "values"));
        return;
    }
    int slot = 1;
    for (; slot <= table.count; ++slot) {
        quint32& entry = table.entries[std::size_t(slot)];
        if (entry == 0) {
            entry = message;
            return;
        }
        if (entry == message)
            return;
    }
    // Past the count (or after "every message"): appended, the count becomes its slot.
    table.entries[std::size_t(slot)] = message;
    table.count = slot;
}

// Deleting only zeroes the slot and leaves the count, so the next zAddMsg reuses that slot. On a
// table set to every message (count -1) the loop is skipped, and a specific message is reported as
// not found.
void Subclasser::zDelMsg(quint32 message, MessageTable& table) {
    if (qint32(message) == kAllMessages) {
        table.count = 0;
        return;
    }
    for (int slot = 1; slot <= table.count; ++slot) {
        quint32& entry = table.entries[std::size_t(slot)];
        if (entry == message) {
            entry = 0;
            return;
        }
    }
    // For example, message 0x200 gives "Message &H200 not found in table".
    reportError(QStringLiteral("zDelMsg"), QStringLiteral("Message &H") +
                                               QString::number(message, 16).toUpper() +
                                               QStringLiteral(" not found in table"));
}

// when is a bit set; MsgBoth (3) edits both tables.
void Subclasser::addMessage(quintptr window, qint32 message, int when) {
    HookRecord* record = zMap_hWnd(window);
    if (!record)
        return;
    if (when & MsgBefore)
        zAddMsg(quint32(message), record->m_before);
    if (when & MsgAfter)
        zAddMsg(quint32(message), record->m_after);
}

void Subclasser::deleteMessage(quintptr window, qint32 message, int when) {
    HookRecord* record = zMap_hWnd(window);
    if (!record)
        return;
    if (when & MsgBefore)
        zDelMsg(quint32(message), record->m_before);
    if (when & MsgAfter)
        zDelMsg(quint32(message), record->m_after);
}

// Uses find, so an unhooked or destroyed window gives false without any error box.
bool Subclasser::callPreviousProcedure(quintptr window, QEvent* event) {
    HookRecord* record = find(window);
    if (!record)
        return false;
    return record->callPrevious(event);
}

qint32 Subclasser::userValue(quintptr window) {
    HookRecord* record = zMap_hWnd(window);
    // Gives 0 when the window has no live record, after zMap_hWnd has reported it.
    return record ? record->m_userValue : 0;
}

void Subclasser::setUserValue(quintptr window, qint32 value) {
    if (HookRecord* record = zMap_hWnd(window))
        record->m_userValue = value;
}

// Works on a copy because sc_UnSubclass removes entries from m_windows. Entries whose record was
// already destroyed are skipped and dropped by the clear.
void Subclasser::releaseAll() {
    if (!m_started)
        return;
    const QList<Entry> hooked = m_windows;
    for (qsizetype i = hooked.size() - 1; i >= 0; --i) {
        if (hooked[i].record)
            sc_UnSubclass(hooked[i].window);
    }
    m_windows.clear();
    m_started = false;
}

// Any when other than MsgBefore, MsgBoth included, yields the after table.
MessageTable Subclasser::messageTable(quintptr window, int when) const {
    const HookRecord* record = find(window);
    if (!record)
        return {};
    return when == MsgBefore ? record->m_before : record->m_after;
}

bool Subclasser::isHooked(quintptr window) const {
    return find(window) != nullptr;
}

} // namespace orv
