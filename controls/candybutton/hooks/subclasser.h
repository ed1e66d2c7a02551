#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QEvent;
class QWidget;

namespace orv {

class PlatformServices;
class HookRecord;

// Message numbers the hook delivers, taken from the window's events.
namespace Msg {
constexpr quint32 Paint = 15;
constexpr quint32 MouseMove = 0x200;
constexpr quint32 MouseLeave = 0x2A3;
} // namespace Msg

// Key-state bits of a pointer-move message's first parameter.
namespace KeyState {
constexpr qintptr LeftButton = 0x1;
constexpr qintptr RightButton = 0x2;
constexpr qintptr Shift = 0x4;
constexpr qintptr Control = 0x8;
constexpr qintptr MiddleButton = 0x10;
} // namespace KeyState

constexpr qint32 kAllMessages = -1;
constexpr int kMsgEntries = 32;

// When a receiver is handed a message: before the window's own handling, after it, or both.
enum MsgWhen : int { MsgBefore = 1, MsgAfter = 2, MsgBoth = 3 };

// One message as the receiver gets it. The receiver may set handled (the window's own
// handling is then skipped), result, and the hook's user value.
struct HookMessage {
    bool before = false;
    bool handled = false;
    qintptr result = 0;
    quintptr window = 0;
    quint32 message = 0;
    qintptr wParam = 0;
    qintptr lParam = 0;
    qint32 userValue = 0;
};

// A message table: a count and up to 32 message numbers in slots 1..32. A count of -1 means
// every message; a freed slot holds 0.
struct MessageTable {
    int count = 0;
    std::array<quint32, kMsgEntries + 1> entries{};
    bool covers(quint32 message) const;
};

// The hook layer one control uses to watch windows' message streams. Each hooked window gets
// a hook record (an event filter) that hands the messages listed in its before and after
// tables to a receiver: by default the owner, through its invokable handler found by ordinal
// (1 is its last method), which takes an orv::HookMessage&. Every error shows a warning box
// titled "Error in <type>.<operation>" and writes an event-log entry.
class Subclasser {
public:
    Subclasser(QObject* owner, const QString& typeName, PlatformServices* services);
    ~Subclasser();
    Subclasser(const Subclasser&) = delete;
    Subclasser& operator=(const Subclasser&) = delete;

    void setServices(PlatformServices* services) { m_services = services; }

    // Hooking and unhooking keep the names their error titles carry ("Error in
    // CandyButton.sc_Subclass"), as do the table edits and the look-up further down.
    bool sc_Subclass(quintptr window, qint32 userValue = 0, int ordinal = 1,
                     QObject* receiver = nullptr);
    void sc_UnSubclass(quintptr window);
    void addMessage(quintptr window, qint32 message, int when = MsgAfter);
    void deleteMessage(quintptr window, qint32 message, int when = MsgAfter);
    // The window's own handling of event, bypassing the hook; false when the window has no
    // valid hook.
    bool callPreviousProcedure(quintptr window, QEvent* event);
    qint32 userValue(quintptr window);
    void setUserValue(quintptr window, qint32 value);
    // Unhooks every window that still has a valid hook, last hooked first, and drops the list.
    void releaseAll();

    // A copy of one of a window's tables (MsgBefore or MsgAfter); empty when not hooked.
    MessageTable messageTable(quintptr window, int when) const;
    bool isHooked(quintptr window) const;

private:
    struct Entry {
        QString key;
        quintptr window;
        QPointer<HookRecord> record;
    };

    HookRecord* zMap_hWnd(quintptr window);
    HookRecord* find(quintptr window) const;
    void zAddMsg(quint32 message, MessageTable& table);
    void zDelMsg(quint32 message, MessageTable& table);
    void reportError(const QString& operation, const QString& text) const;
    static QString keyOf(quintptr window);

    QObject* m_owner;
    QString m_typeName;
    PlatformServices* m_services;
    bool m_started = false; // the list exists once the first window is hooked
    QList<Entry> m_windows;
};

} // namespace orv
