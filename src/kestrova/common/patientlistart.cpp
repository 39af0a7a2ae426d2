/*
 * Paints the pictures in memory with QPainter and hands them out by reference. Each accessor keeps
 * its image in a function-local static, so its paint function runs on the first call and later
 * calls return the same object. The tile and the panel are sized in twips converted to pixels; the
 * two small pictures are fixed at 24 by 24 pixels.
 */
#include "patientlistart.h"

#include "platform/forms/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace patientlistart {

namespace {

const QColor kTeal(0x1f, 0x6f, 0x7a);
const QColor kCoral(0xe8, 0x6a, 0x5c);

QImage paintBackgroundTile()
{
    const int w = forms::twipsToPixels(12000), h = forms::twipsToPixels(1080);
    QImage tile(w, h, QImage::Format_RGB32);
    QPainter p(&tile);
    // Constant down the tile and equal at both side edges, so tiles meet unseen.
    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0, QColor(0xd8, 0xea, 0xec));
    band.setColorAt(0.5, QColor(0xe6, 0xf2, 0xf2));
    band.setColorAt(1, QColor(0xd8, 0xea, 0xec));
    p.fillRect(tile.rect(), band);
    p.setPen(QColor(0xc9, 0xe0, 0xe3));
    // Dots stand 24 pixels apart in rows 12 apart, every second row shifted by half a step: row 0
    // starts at x = 0, row 12 at x = 12, row 24 at x = 0 again.
    for (int y = 0; y < h; y += 12)
        for (int x = (y / 12) % 2 * 12; x < w; x += 24)
            p.drawPoint(x, y);
    return tile;
}

QImage paintSearchPicture()
{
    QImage pic(24, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be filled before anything is painted over
    // it.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTeal, 2.5));
    p.setBrush(QColor(0xe6, 0xf7, 0xf8));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(QPen(kTeal.darker(130), 3.5, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 7.1 pixels from the lens centre, just beyond the radius of 6.5, so
    // the two thick strokes overlap and leave no gap.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    return pic;
}

QImage paintPatientPicture()
{
    QImage pic(24, 24, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(10, 7), 4.5, 4.5);
    QPainterPath body;
    body.moveTo(2, 22);
    // Both control points lie at y = 13, which puts the top of the shoulders at 15.25, below the
    // head that ends at 11.5.
    body.cubicTo(2, 13, 18, 13, 18, 22);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kCoral);
    // Both bars are centred on (18.5, 6.5) and so form a plus sign.
    p.drawRect(QRectF(17, 2, 3, 9));
    p.drawRect(QRectF(14, 5, 9, 3));
    return pic;
}

QImage paintPanelPicture()
{
    const int w = forms::twipsToPixels(3855), h = forms::twipsToPixels(12000);
    QImage pic(w, h, QImage::Format_RGB32);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const int base = forms::twipsToPixels(7000);
    QPainterPath beat(QPointF(0, base));
    // Each pass adds one beat 120 pixels wide and ends on the base line where the next begins.
    // Smaller y is higher: the line rises 6, dips 5, peaks at 22, dips 12 and levels out. The last
    // beat may run past the right edge, where it is clipped.
    for (double x = 0; x < w; x += 120) {
        beat.lineTo(x + 50, base);
        beat.lineTo(x + 58, base - 6);
        beat.lineTo(x + 66, base + 5);
        beat.lineTo(x + 74, base - 22);
        beat.lineTo(x + 82, base + 12);
        beat.lineTo(x + 90, base);
        beat.lineTo(x + 120, base);
    }
    p.setPen(QPen(QColor(0xd9, 0xee, 0xee), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The painter still has its default empty brush, so the path is stroked and not filled; the
    // brush for the cross must be set after this.
    p.drawPath(beat);
    // A faint cross under the line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xe6, 0xe2));
    const QPointF c(w / 2.0, base + 80);
    p.drawRoundedRect(QRectF(c.x() - 11, c.y() - 32, 22, 64), 5, 5);
    p.drawRoundedRect(QRectF(c.x() - 32, c.y() - 11, 64, 22), 5, 5);
    return pic;
}

} // namespace

const QImage &backgroundTile() { static const QImage image = paintBackgroundTile(); return image; }
const QImage &searchPicture() { static const QImage image = paintSearchPicture(); return image; }
const QImage &patientPicture() { static const QImage image = paintPatientPicture(); return image; }
const QImage &panelPicture() { static const QImage image = paintPanelPicture(); return image; }

} // namespace patientlistart
