#pragma once

#include <QEvent>
#include <QString>

class QWidget;

namespace orv {

// The pointer-left request: the leave flag and a hover time of 0 for one window, a record of
// 16 bytes as the platform defines it.
constexpr quint32 kTrackLeave = 2;
struct TrackMouseEventRequest {
    quint32 size = 16;
    quint32 flags = kTrackLeave;
    quintptr window = 0;
    quint32 hoverTime = 0;
};

// The few window services the button asks of the platform beyond drawing: whether a function
// exists in a module, and a one-shot pointer-left notification. Under Qt both leave-request
// functions are offered; the notification reaches the window as an event of
// mouseLeaveEventType() the next time the pointer leaves it.
class WindowPlatform {
public:
    virtual ~WindowPlatform() = default;

    // The export probe: loads the module if it is not loaded yet, looks the function up and
    // unloads the module again if it was loaded only for the probe.
    virtual bool hasExport(const QString& function, const QString& module);
    // TrackMouseEvent or _TrackMouseEvent (named by function): asks for one pointer-left
    // notification for request.window. False when there is no such window.
    virtual bool trackMouseEvent(const QString& function, const TrackMouseEventRequest& request);

    // The platform every button uses unless it is given another.
    static WindowPlatform& standard();
};

// A window's handle is its address; handles are compared and printed as numbers.
quintptr windowHandle(const QWidget* widget);
// The window behind a handle, or nullptr when no such window exists.
QWidget* windowFromHandle(quintptr handle);

// The type of the pointer-left notification event.
QEvent::Type mouseLeaveEventType();

} // namespace orv
