#include "colorbutton.h"

#include <QEvent>
#include <QPainter>

ColorButton::ColorButton(QWidget *parent) : QToolButton(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

bool ColorButton::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    // Every pixel is painted here, so nothing behind (the toolbar, the main
    // window) is painted again at each change of colour. Polishing the
    // button by its style clears the mark; it is set again after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange || event->type() == QEvent::Show)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void ColorButton::setBackColor(const QColor &color)
{
    if (color == m_back)
        return;
    m_back = color;
    update();
}

void ColorButton::setBorderColor(const QColor &color)
{
    if (color == m_border)
        return;
    m_border = color;
    update();
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, m_back);
    p.setPen(m_border);
    p.drawRect(all.adjusted(0, 0, -1, -1));
    // Pressed, the face sinks by a pixel as a raised button's would.
    const int shift = isDown() || isChecked() ? 1 : 0;
    const QSize size = iconSize().boundedTo(all.size() - QSize(2, 2));
    const QRect target(QPoint((all.width() - size.width()) / 2 + shift, (all.height() - size.height()) / 2 + shift), size);
    p.drawPixmap(target, iconPixmap(size));
    if (hasFocus()) {
        p.setPen(QPen(m_border, 1, Qt::DotLine));
        p.drawRect(all.adjusted(2, 2, -3, -3));
    }
}

QPixmap ColorButton::iconPixmap(const QSize &size)
{
    const QIcon current = icon();
    if (current.cacheKey() != m_pixmapKey || size != m_pixmapSize || isEnabled() != m_pixmapEnabled) {
        m_pixmapKey = current.cacheKey();
        m_pixmapSize = size;
        m_pixmapEnabled = isEnabled();
        m_pixmap = current.pixmap(size, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    return m_pixmap;
}
