#include "controls/candybutton/hooks/windowplatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <array>

namespace orv {

namespace {

struct ExportRow {
    const char* module;
    const char* function;
};

// What this platform layer offers by the names the button looks for. Module names are
// compared without regard to case, function names exactly.
constexpr std::array<ExportRow, 6> kExports = {{
    {"user32", "TrackMouseEvent"},
    {"user32", "CallWindowProcA"},
    {"user32", "SetWindowLongA"},
    {"comctl32", "_TrackMouseEvent"},
    {"kernel32", "VirtualFree"},
    {"kernel32", "IsBadCodePtr"},
}};

// Arms one pointer-left notification per request and delivers it when the pointer leaves.
class LeaveWatcher : public QObject {
public:
    explicit LeaveWatcher(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(QStringLiteral("orv_leaveWatcher"));
        window->installEventFilter(this);
    }
    void arm() { m_armed = true; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Leave && m_armed) {
            m_armed = false;
            QEvent leave(mouseLeaveEventType());
            QCoreApplication::sendEvent(m_window, &leave);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_armed = false;
};

} // namespace

bool WindowPlatform::hasExport(const QString& function, const QString& module) {
    // The modules are part of this program, always loaded: nothing to load or unload.
    for (const ExportRow& row : kExports) {
        if (module.compare(QLatin1String(row.module), Qt::CaseInsensitive) == 0 &&
            function == QLatin1String(row.function))
            return true;
    }
    return false;
}

bool WindowPlatform::trackMouseEvent(const QString& function,
                                     const TrackMouseEventRequest& request) {
    Q_UNUSED(function); // both functions behave alike here
    QWidget* window = windowFromHandle(request.window);
    if (!window || request.size != 16 || !(request.flags & kTrackLeave))
        return false;
    auto* watcher = window->findChild<LeaveWatcher*>(QStringLiteral("orv_leaveWatcher"),
                                                     Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new LeaveWatcher(window);
    watcher->arm();
    return true;
}

WindowPlatform& WindowPlatform::standard() {
    static WindowPlatform platform;
    return platform;
}

quintptr windowHandle(const QWidget* widget) {
    return reinterpret_cast<quintptr>(widget);
}

QWidget* windowFromHandle(quintptr handle) {
    if (handle == 0)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (windowHandle(widget) == handle)
            return widget;
    }
    return nullptr;
}

QEvent::Type mouseLeaveEventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace orv
