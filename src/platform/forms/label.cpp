/*
 * Turns mouse events into signals, counting a click only when the left button goes down and comes
 * up inside the label. m_pressed carries that state from press to release, and another button
 * pressed meanwhile clears it.
 */
#include "label.h"

#include <QMouseEvent>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

Label::Label(const QString &name, const QString &text, QWidget *parent)
    : Label(parent)
{
    setObjectName(name);
    setText(text);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit mousePressed(event->button(), event->position().toPoint());
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // A disabled label gets no mouse events at all, so no test is needed here.
    if (click)
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // With this cleared, the release that ends a double click emits no second clicked().
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}
