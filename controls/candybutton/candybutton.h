#pragma once

#include <QString>
#include <QWidget>

namespace orv {

// The program's push button. Dialogs use its caption, its enabled state and its Click event,
// raised on a completed mouse click or on release of Enter while focused, never while
// disabled.
class CandyButton : public QWidget {
    Q_OBJECT
public:
    explicit CandyButton(QWidget* parent = nullptr);
    ~CandyButton() override = default;

    QString caption() const { return m_Caption; }
    void setCaption(const QString& caption);

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString m_Caption;
    bool m_down = false;
};

} // namespace orv
