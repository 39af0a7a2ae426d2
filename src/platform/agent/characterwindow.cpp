/*
 * Draws a character picture below a balloon strip of fixed height and cuts the window to what is
 * drawn. The setters store their value and call updateShape(), which rebuilds the mask and asks
 * for a repaint. paintEvent() tests the same conditions as updateShape(), so the two must be
 * changed together.
 */
#include "characterwindow.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

CharacterWindow::CharacterWindow(QSize frameSize) : QWidget(nullptr), m_frameSize(frameSize)
{
    setObjectName(QStringLiteral("AgentCharacterWindow"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // With a frame 128 high the window is 300 by 84 + 128 = 212. The balloon strip is kept while
    // no balloon shows, so the character does not shift.
    setFixedSize(kWidth, kBalloonHeight + frameSize.height());
}

void CharacterWindow::setFrame(const QImage &frame)
{
    m_frame = frame;
    updateShape();
}

void CharacterWindow::setBalloonText(const QString &text)
{
    m_balloonText = text;
    updateShape();
}

void CharacterWindow::setBalloonVisible(bool visible)
{
    m_balloonVisible = visible;
    updateShape();
}

QPainterPath CharacterWindow::balloonPath() const
{
    const QRectF box(4, 4, width() - 8, kBalloonHeight - 22);
    QPainterPath balloon;
    balloon.addRoundedRect(box, 12, 12);
    QPainterPath tail;
    // The tail starts 1 above the lower edge of the box, at 65 instead of 66, so that the two
    // shapes overlap and unite into one outline.
    tail.moveTo(44, box.bottom() - 1);
    tail.lineTo(58, kBalloonHeight - 2);
    tail.lineTo(70, box.bottom() - 1);
    tail.closeSubpath();
    return balloon.united(tail);
}

void CharacterWindow::updateShape()
{
    QRegion shape;
    if (!m_frame.isNull())
        shape = QRegion(QBitmap::fromImage(m_frame.createAlphaMask())).translated(0, kBalloonHeight);
    if (m_balloonVisible && !m_balloonText.isEmpty()) {
        QPainterPathStroker pen;
        pen.setWidth(3);
        // Widens the balloon by half the stroke, 1.5, so that the mask does not cut off the
        // painted border.
        const QPainterPath outline = balloonPath().united(pen.createStroke(balloonPath()));
        shape += QRegion(outline.toFillPolygon().toPolygon());
    }
    // An empty region would mean no mask at all, so one pixel is left instead.
    setMask(shape.isEmpty() ? QRegion(0, 0, 1, 1) : shape);
    update();
}

// The picture begins 84 below the window's top: a character at 650,450 puts the window at 650,366.
void CharacterWindow::placeCharacterAt(QPoint topLeft) { move(topLeft - QPoint(0, kBalloonHeight)); }

void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_balloonVisible && !m_balloonText.isEmpty()) {
        const QRectF box(4, 4, width() - 8, kBalloonHeight - 22);
        const QPainterPath balloon = balloonPath();
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        p.setBrush(QColor(0xff, 0xff, 0xe8));
        p.drawPath(balloon);
        p.setPen(Qt::black);
        QFont f = font();
        f.setPointSizeF(11);
        p.setFont(f);
        p.drawText(box.adjusted(12, 6, -12, -6), Qt::AlignCenter | Qt::TextWordWrap, m_balloonText);
    }
    if (!m_frame.isNull())
        p.drawImage(QPoint(0, kBalloonHeight), m_frame);
}

void CharacterWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Left is 1, right is 2 and any other button 4. The modifiers below add up as bits, so Ctrl
    // with Alt gives 2 + 4 = 6.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPoint global = event->globalPosition().toPoint();
    emit doubleClicked(button, shift, global.x(), global.y());
}
