#pragma once

#include "controls/candybutton/candybutton.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

namespace orv::test {

// A button that records every repaint it is asked for, and opens the protected painting
// steps to the tests.
class ProbeButton : public CandyButton {
public:
    using CandyButton::CandyButton;
    using CandyButton::RebuildShape;

    void redraw(VisualState state) { Redraw(state); }

    QList<VisualState> redraws; // the states asked for
    QList<VisualState> painted; // the states painted

protected:
    void Redraw(VisualState state) override {
        redraws.append(state);
        CandyButton::Redraw(state);
        painted.append(visualState());
    }
};

// Records the button's events in the order they are raised, with their arguments.
class EventLog : public QObject {
public:
    explicit EventLog(CandyButton* button, bool withMoves = false) {
        auto args = [](const char* name, short b, short s, float x, float y) {
            return QStringLiteral("%1(%2,%3,%4,%5)")
                .arg(QLatin1String(name))
                .arg(b)
                .arg(s)
                .arg(double(x))
                .arg(double(y));
        };
        connect(button, &CandyButton::Click, this, [this] { events.append("Click"); });
        connect(button, &CandyButton::DblClick, this, [this] { events.append("DblClick"); });
        connect(button, &CandyButton::MouseEnter, this, [this] { events.append("MouseEnter"); });
        connect(button, &CandyButton::MouseLeave, this, [this] { events.append("MouseLeave"); });
        connect(button, &CandyButton::MouseDown, this,
                [this, args](short b, short s, float x, float y) {
                    events.append(args("MouseDown", b, s, x, y));
                });
        connect(button, &CandyButton::MouseUp, this,
                [this, args](short b, short s, float x, float y) {
                    events.append(args("MouseUp", b, s, x, y));
                });
        if (withMoves)
            connect(button, &CandyButton::MouseMove, this,
                    [this, args](short b, short s, float x, float y) {
                        events.append(args("MouseMove", b, s, x, y));
                    });
        connect(button, &CandyButton::propertyChanged, this,
                [this](const QString& name) { changed.append(name); });
    }

    QStringList events;
    QStringList changed;
};

} // namespace orv::test

namespace orv {

// Visual states by name in the failure messages of QCOMPARE.
inline char* toString(VisualState state) {
    static const char* const names[] = {"Up", "Down", "Focus", "Hover", "Checked"};
    const int index = int(state);
    return index >= 0 && index < 5 ? qstrdup(names[index]) : QTest::toString(index);
}

} // namespace orv
