#include "controls/candybutton/candybutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orv {

CandyButton::CandyButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CandyButton::setCaption(const QString& caption) {
    m_Caption = caption;
    update();
}

void CandyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().color(m_down ? QPalette::Dark : QPalette::Light));
    p.drawRect(r);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().translated(m_down ? 1 : 0, m_down ? 1 : 0), Qt::AlignCenter, m_Caption);
}

void CandyButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_down = true;
        update();
    }
}

void CandyButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void CandyButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        m_down = true;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CandyButton::keyReleaseEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat() && m_down) {
        m_down = false;
        update();
        Q_EMIT Click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace orv
