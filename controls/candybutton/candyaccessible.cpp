/*
 * Gives accessibility clients a view of CandyButton as a push button. Qt asks candyButtonFactory
 * for each object's interface; it builds a CandyButtonAccessible only for a real CandyButton. That
 * interface takes its name from the caption, reports pressed from the button's visual state, and
 * offers a press action that raises Click. installCandyButtonAccessibility registers the factory
 * at most once per process.
 */
#include "controls/candybutton/candyaccessible.h"

#include "controls/candybutton/candybutton.h"

namespace orv {

namespace {

QAccessibleInterface* candyButtonFactory(const QString& className, QObject* object) {
    // The class name must match exactly, so a subclass with its own meta-object gets nullptr here,
    // and Qt falls back to its other factories.
    if (className != QLatin1String(CandyButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<CandyButton*>(object);
    return button ? new CandyButtonAccessible(button) : nullptr;
}

} // namespace

CandyButtonAccessible::CandyButtonAccessible(CandyButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

CandyButton* CandyButtonAccessible::button() const {
    // The widget is always the CandyButton given to the constructor, so the downcast holds.
    return static_cast<CandyButton*>(widget());
}

QString CandyButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        // A name given by the host wins; otherwise the caption the user reads.
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? button()->caption() : given;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State CandyButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Only the Down look counts as pressed, so a checked button that is not held down reports not
    // pressed.
    s.pressed = button()->visualState() == VisualState::Down;
    return s;
}

QStringList CandyButtonAccessible::actionNames() const {
    QStringList names;
    // The press action is listed first and only while enabled. The base class's actions follow it.
    if (button()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void CandyButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Click is raised directly, with no Down look and no MouseDown or MouseUp. On a disabled
    // button the request does nothing.
    if (button()->isEnabled())
        Q_EMIT button()->Click();
}

void installCandyButtonAccessibility() {
    // A function-local static is initialised once, so repeated calls from every button constructor
    // register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(candyButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orv
