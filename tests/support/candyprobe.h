#pragma once

#include "controls/candybutton/candybutton.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTest>

namespace orv::test {

// A button made from a window's saved design: the caption, size and enabled state the design
// gives, and the defaults of everything else, as loaded at run time. A failure ends the calling
// test function only after it checks QTest::currentTestFailed().
inline void checkDesignedButton(const CandyButton* button, const QByteArray& caption, QSize size,
                                bool enabled) {
    QCOMPARE(button->caption(), QString::fromUtf8(caption));
    QCOMPARE(button->size(), size);
    QCOMPARE(button->minimumSize(), size);
    QCOMPARE(button->maximumSize(), size);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->buttonStyle(), ButtonStyle::Classic);
    QCOMPARE(button->colorScheme(), 0);
    QCOMPARE(button->borderBrightness(), 0);
    QCOMPARE(button->isChecked(), false);
    QCOMPARE(button->displayHand(), false);
    QCOMPARE(button->colorButtonUp(), 0xE99950u);
    QCOMPARE(button->colorButtonDown(), 0xE99950u);
    QCOMPARE(button->colorButtonHover(), 0xFFC090u);
    QCOMPARE(button->colorBright(), 0xFFEDB0u);
    QCOMPARE(button->iconHighLiteColor(), 0u);
    QCOMPARE(button->captionHighLiteColor(), 0u);
    QVERIFY(button->picture().isNull());
    QCOMPARE(button->foreColor(), 0u);
    QCOMPARE(button->font().families().value(0), QStringLiteral("Tahoma"));
    QCOMPARE(button->font().pointSize(), 9);
    QVERIFY(!button->font().bold() && !button->font().italic());
    QVERIFY(button->isTrackingOn()); // loaded at run time: hover tracking is on
}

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
