// Paints the workstation's artwork into the assets folder: the main window's
// background "Main Menu.jpg", the splash picture, the frames of the desktop
// assistant (a small owl in a nurse's cap), the program's icon in its sizes
// and the toolbar's faces. Run by hand when the art
// changes (cmake --build build --target kestrova-art, then
// build/assets/art/kestrova-art assets); the results are kept in the tree.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Draws each picture with QPainter into a QImage of its own and saves it under the assets folder.
// The painters background, splash, owl, appIcon and toolbarIcon know nothing of files: they return
// a finished image, and main picks the arguments, the name and the format. Two helpers, emblem and
// heartbeat, draw into a painter the caller has already opened, in that image's pixels, with y
// growing downwards. These four colours are shared by several painters, so a change here alters
// the splash, the owl's cap, the icons and the toolbar together.
const QColor kTeal(0x1f, 0x6f, 0x7a), kDeepTeal(0x0e, 0x3b, 0x4a), kMint(0xd7, 0xf0, 0xec), kCoral(0xe8, 0x6a, 0x5c);

// Draws a ring with an upright cross inside it, all sized from r so that it scales to any picture.
// The pen is centred on the radius, so the ring reaches r * 1.045 from the centre; leave that much
// room around it. The painter's pen and brush are saved and put back for the caller.
void emblem(QPainter &p, QPointF centre, double r, QColor ring, QColor cross)
{
    p.save();
    p.setPen(QPen(ring, r * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(cross);
    // Half the width and half the length of an arm. With r = 100 the two bars are 44 wide and 124
    // long, which ends the cross well inside the ring.
    const double a = r * 0.22, b = r * 0.62;
    p.drawRoundedRect(QRectF(centre.x() - a, centre.y() - b, 2 * a, 2 * b), a * 0.35, a * 0.35);
    p.drawRoundedRect(QRectF(centre.x() - b, centre.y() - a, 2 * b, 2 * a), a * 0.35, a * 0.35);
    p.restore();
}

// Draws a trace from the left edge across the given width, with y as its resting line. The
// amplitude is the height of the main peak; the other swings are fractions of it. The painter
// keeps the pen and brush set here, so a caller must choose its own before drawing on.
void heartbeat(QPainter &p, double y, double width, QColor colour, double amplitude)
{
    QPainterPath path(QPointF(0, y));
    double x = 0;
    // One beat takes 320 pixels: flat to 140, the swings up to 220, then flat again to the next
    // start. The last beat may run past the width and is cut by the image's edge: at 520 the
    // second beat goes on to 640, yet its peak at 510 still shows.
    while (x < width) {
        path.lineTo(x + 140, y);
        path.lineTo(x + 160, y - amplitude * 0.3);
        path.lineTo(x + 175, y + amplitude * 0.25);
        // Less is higher on the picture, so this is the tall peak. At y = 720 and amplitude 90 it
        // reaches 630, and the dip after it 774.
        path.lineTo(x + 190, y - amplitude);
        path.lineTo(x + 205, y + amplitude * 0.6);
        path.lineTo(x + 220, y);
        x += 320;
        path.lineTo(x, y);
    }
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QImage background()
{
    // The format has no alpha and a new QImage holds undefined pixels, so the gradient must cover
    // the whole rectangle before anything translucent is laid on it.
    QImage img(1920, 1080, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, img.height());
    sky.setColorAt(0, QColor(0xe9, 0xf5, 0xf3));
    sky.setColorAt(0.55, QColor(0xc9, 0xe6, 0xe3));
    sky.setColorAt(1, QColor(0x8f, 0xc4, 0xc4));
    p.fillRect(img.rect(), sky);
    // A faint grid of small crosses, as on ward linen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int y = 30; y < img.height(); y += 60)
        for (int x = (y / 60) % 2 ? 60 : 30; x < img.width(); x += 60) {
            p.drawRect(QRectF(x - 6, y - 1.5, 12, 3));
            p.drawRect(QRectF(x - 1.5, y - 6, 3, 12));
        }
    heartbeat(p, 720, img.width(), QColor(255, 255, 255, 150), 90);
    // The same trace again, 4 pixels lower in thin teal, reads as a shadow. As the strokes are 3
    // pixels wide, the flat parts lie beside each other instead of overlapping.
    heartbeat(p, 724, img.width(), QColor(31, 111, 122, 60), 90);
    emblem(p, QPointF(1540, 380), 170, QColor(255, 255, 255, 160), QColor(232, 106, 92, 120));
    // The font's size is in points while the rectangles below are in pixels, so a larger size
    // needs a taller rectangle as well.
    QFont title(QStringLiteral("DejaVu Sans"), 72, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(14, 59, 74, 150));
    p.drawText(QRectF(120, 300, 1200, 140), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumeric Unit"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    p.setPen(QColor(14, 59, 74, 120));
    p.drawText(QRectF(126, 430, 1200, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nursing Workstation"));
    return img;
}

// Paints the opening picture back to front: a gradient from corner to corner, the trace, the
// emblem, the texts and last the border, which therefore lies over all the rest.
QImage splash()
{
    QImage img(520, 320, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, img.width(), img.height());
    g.setColorAt(0, kDeepTeal);
    g.setColorAt(1, kTeal);
    p.fillRect(img.rect(), g);
    // With amplitude 40 the trace stays between 210 and 274, clear of the version text that begins
    // at 280.
    heartbeat(p, 250, img.width(), QColor(255, 255, 255, 70), 40);
    emblem(p, QPointF(420, 110), 62, QColor(255, 255, 255, 210), kCoral);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 38, QFont::Bold));
    p.drawText(QRectF(36, 52, 340, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrova"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    p.setPen(kMint);
    p.drawText(QRectF(40, 122, 340, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumeric Unit Nursing Workstation"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QRectF(40, 280, 440, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 1.0"));
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.setBrush(Qt::NoBrush);
    // The 2 pixel pen is centred on the rectangle's edge, so an inset of 1 keeps its full width
    // inside the image.
    p.drawRect(QRectF(1, 1, img.width() - 2, img.height() - 2));
    return img;
}

// The owl: wing 0 down, 1 half raised, 2 raised; eyes open or closed.
QImage owl(int wing, bool eyesOpen, bool beakOpen)
{
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    // New pixels are undefined, so without this fill the area around the owl would hold garbage
    // instead of being clear.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(0x8a, 0x5a, 0x3c), belly(0xf1, 0xdf, 0xc4), dark(0x5e, 0x3b, 0x26);
    // Feet and body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x9a, 0x2e));
    p.drawEllipse(QRectF(46, 112, 14, 8));
    p.drawEllipse(QRectF(68, 112, 14, 8));
    p.setBrush(body);
    p.drawEllipse(QRectF(28, 34, 72, 82));
    p.setBrush(belly);
    p.drawEllipse(QRectF(42, 62, 44, 50));
    p.setPen(QPen(QColor(0xc9, 0xa8, 0x82), 1.5));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i) {
            // The middle row is moved by 5, half the step, so the feathers interlock like tiles:
            // 50, 60, 70 in the first row, 55, 65, 75 in the second.
            const double x = 50 + i * 10 + (row % 2) * 5, y = 74 + row * 10;
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // From 200 over 140 degrees to 340 passes the bottom at 270, which leaves a small cup
            // open at the top.
            p.drawArc(QRectF(x, y, 8, 6), 200 * 16, 140 * 16);
        }
    // Wings.
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.save();
    // The origin moves to the shoulder so that the wing turns about its upper end. The save and
    // restore keep the turn from reaching the parts drawn later.
    p.translate(32, 70);
    // Positive angles turn clockwise and swing the hanging wing out to the left. At 120 degrees
    // its tip comes to about (1, 52), just inside the image, so a longer wing would be cut off.
    // Any value other than 0 and 1 counts as raised. The other wing never moves.
    p.rotate(wing == 0 ? 10 : wing == 1 ? 60 : 120);
    p.drawEllipse(QRectF(-8, -4, 16, 40));
    p.restore();
    p.save();
    p.translate(96, 70);
    p.rotate(-10);
    p.drawEllipse(QRectF(-8, -4, 16, 40));
    p.restore();
    // Ear tufts, then the nurse's cap between them.
    p.setBrush(body);
    p.drawPolygon(QPolygonF({QPointF(34, 46), QPointF(38, 24), QPointF(52, 40)}));
    p.drawPolygon(QPolygonF({QPointF(94, 46), QPointF(90, 24), QPointF(76, 40)}));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 1));
    QPainterPath cap;
    cap.moveTo(46, 36);
    cap.lineTo(50, 18);
    cap.lineTo(78, 18);
    cap.lineTo(82, 36);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setPen(Qt::NoPen);
    p.setBrush(kCoral);
    p.drawRect(QRectF(61, 21, 6, 12));
    p.drawRect(QRectF(58, 24, 12, 6));
    // Eyes.
    for (double cx : {52.0, 76.0}) {
        p.setBrush(QColor(0xf7, 0xe9, 0xa8));
        p.setPen(QPen(dark, 2));
        p.drawEllipse(QPointF(cx, 54), 11, 11);
        if (eyesOpen) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x22, 0x22, 0x22));
            // Both pupils are shifted the same way, one pixel right and down, so the two eyes look
            // in one direction.
            p.drawEllipse(QPointF(cx + 1, 55), 5, 5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(cx + 2.5, 53), 1.6, 1.6);
        } else {
            p.setPen(QPen(dark, 2.5, Qt::SolidLine, Qt::RoundCap));
            // A closed eye keeps its pale disc and gets a single stroke in place of the pupil.
            p.drawLine(QPointF(cx - 7, 55), QPointF(cx + 7, 55));
        }
    }
    // Beak.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x9a, 0x2e));
    if (beakOpen) {
        // The open beak is split into an upper part ending at 68 and a darker lower one from 69 to
        // 74; closed, it is one triangle down to 72.
        p.drawPolygon(QPolygonF({QPointF(59, 62), QPointF(69, 62), QPointF(64, 68)}));
        p.setBrush(QColor(0xb0, 0x55, 0x25));
        p.drawPolygon(QPolygonF({QPointF(60, 69), QPointF(68, 69), QPointF(64, 74)}));
    } else {
        p.drawPolygon(QPolygonF({QPointF(59, 62), QPointF(69, 62), QPointF(64, 72)}));
    }
    return img;
}

// The program's icon: the unit's emblem, a white cross in a mint ring, on a
// teal tile with rounded corners.
QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, kTeal);
    tile.setColorAt(1, kDeepTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.2, s * 0.2);
    emblem(p, QPointF(s / 2, s / 2), s * 0.32, kMint, Qt::white);
    return image;
}

// The toolbar's faces, one style: deep teal strokes of one width on a
// transparent square of 48 pixels, shown at 24.
QImage toolbarIcon(const QString &which)
{
    constexpr int kSize = 48;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kDeepTeal, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Outlines a sheet whose upper right corner is cut by 8 pixels. It uses the pen in force when
    // called, so a change of colour has to come after it.
    auto page = [&p](QRectF r) {
        QPainterPath path;
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() - 8, r.top());
        path.lineTo(r.right(), r.top() + 8);
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        p.drawPath(path);
    };
    if (which == u"patients") {
        // A clipboard with the list's rows.
        p.drawRoundedRect(QRectF(10, 8, 28, 34), 3, 3);
        p.setBrush(kTeal);
        p.drawRoundedRect(QRectF(18, 4, 12, 8), 2, 2);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            // With a round cap a single point becomes a dot as wide as the pen, here the row's
            // bullet.
            p.drawPoint(QPointF(16, 20 + i * 7));
            p.drawLine(QPointF(21, 20 + i * 7), QPointF(32, 20 + i * 7));
        }
    } else if (which == u"reports") {
        // A printed page with its lines.
        page(QRectF(11, 5, 26, 38));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(17, 16 + i * 6), QPointF(i == 3 ? 25 : 31, 16 + i * 6));
    } else if (which == u"exit") {
        // A door, and the way out of it.
        p.drawLine(QPointF(26, 6), QPointF(10, 6));
        p.drawLine(QPointF(10, 6), QPointF(10, 42));
        p.drawLine(QPointF(10, 42), QPointF(26, 42));
        // The arrow starts inside the frame, whose right side is left open, and its two short
        // strokes meet at the tip (42, 24).
        p.drawLine(QPointF(20, 24), QPointF(42, 24));
        p.drawLine(QPointF(35, 17), QPointF(42, 24));
        p.drawLine(QPointF(35, 31), QPointF(42, 24));
    } else if (which == u"results") {
        // A result sheet, checked.
        page(QRectF(9, 5, 26, 38));
        // Set after the page is drawn, so just the tick is coral. The tick runs to x = 42, beyond
        // the page's edge at 35.
        p.setPen(QPen(kCoral, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(24, 30), QPointF(30, 37));
        p.drawLine(QPointF(30, 37), QPointF(42, 21));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before text can be drawn, so it has to exist before
    // background and splash run.
    QApplication app(argc, argv);
    // The default is relative to the folder the program is started from.
    const QString assets = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
    // Saving an image doesn't create folders. This makes the assets folder too if it is absent, so
    // it must come before the first save.
    QDir().mkpath(assets + QStringLiteral("/agent"));
    background().save(assets + QStringLiteral("/Main Menu.jpg"), "JPG", 88);
    splash().save(assets + QStringLiteral("/splash.png"));
    // The blink frame differs from this one in the eyes alone and the speak frame in the beak
    // alone, so either can alternate with it without a jump.
    owl(0, true, false).save(assets + QStringLiteral("/agent/rest.png"));
    owl(0, false, false).save(assets + QStringLiteral("/agent/blink.png"));
    owl(1, true, true).save(assets + QStringLiteral("/agent/announce1.png"));
    owl(2, true, true).save(assets + QStringLiteral("/agent/announce2.png"));
    owl(0, true, true).save(assets + QStringLiteral("/agent/speak.png"));
    QDir().mkpath(assets + QStringLiteral("/icons"));
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        appIcon(size).save(assets + QStringLiteral("/icons/kestrova-%1.png").arg(size));
    for (const char *face : {"patients", "reports", "exit", "results"})
        toolbarIcon(QString::fromLatin1(face)).save(assets + QStringLiteral("/icons/toolbar-%1.png").arg(QString::fromLatin1(face)));
    return 0;
}
