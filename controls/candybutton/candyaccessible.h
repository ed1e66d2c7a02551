#pragma once

#include <QAccessibleWidget>

namespace orv {

class CandyButton;

// How accessibility tools see the button: a push button named by its caption, whose press
// action clicks it as the mouse or Enter would (never while it is disabled).
class CandyButtonAccessible : public QAccessibleWidget {
public:
    explicit CandyButtonAccessible(CandyButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    CandyButton* button() const;
};

// Makes Qt's accessibility ask CandyButtonAccessible about every button; installs it once,
// however often it is called.
void installCandyButtonAccessibility();

} // namespace orv
