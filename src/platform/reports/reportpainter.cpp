/*
 * Paints the laid-out pages of a ReportDocument in twips, 1440 to the inch, whatever the device
 * is. paintPage walks one page's items and hands text and charts to helpers, while lines, boxes
 * and pictures are drawn in place. paintPages wraps it for paged devices: it opens the painter,
 * scales twips to device units and starts new pages. printReport and writePdf set up their device
 * and then go through paintPages. The helpers draw with whatever scale is already on the painter,
 * so pen widths and marker sizes here are twips too.
 */
#include "reportpainter.h"

#include "reporterror.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace reports {

namespace {

// Series take these in order and start again after the last, so a seventh series gets the first
// colour. The legend and the curves both index by series number, which keeps them matched.
const QColor kSeriesColours[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0x8e, 0x4c),
                                 QColor(0xd6, 0x8a, 0x00), QColor(0x7d, 0x3c, 0x98), QColor(0x16, 0x8f, 0x99)};

// The band of normal values.
const QColor kRangeFill(0xdc, 0xf2, 0xe0);
const QColor kRangeEdge(0x4c, 0x9a, 0x5e);

// A step of 1, 2 or 5 times a power of ten, near range / 5.
double niceStep(double range)
{
    // The range must be above zero, since its logarithm is taken. A range of 12 gives raw 2.4 and
    // power 1, so the step is 5.
    const double raw = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    // Reached when raw lies between 5 and 10 times the power: a range of 37 gives raw 7.4, and the
    // step is 10.
    return 10 * power;
}

// Works from the outside in: title, legend and axis labels each take their share of the area, and
// the plot gets what is left. The painter is saved at the start, so each way out has to restore
// it.
void paintChart(QPainter &p, const QRectF &rect, const ReportChartData &chart, const QFont &font)
{
    p.save();
    p.setClipRect(rect);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double line = fm.lineSpacing();
    QRectF area = rect.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    p.setPen(QPen(Qt::black, 15));
    if (!chart.title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter | Qt::AlignTop, chart.title);
        p.setFont(font);
        area.setTop(area.top() + line * 1.5);
    }
    if (chart.series.isEmpty()) {
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No values to chart"));
        p.restore();
        return;
    }

    // The legend under the plot, one entry a series.
    const double legendTop = area.bottom() - line;
    // Entries run left to right on one row: a sample 1.5 lines wide, the name starting at 2 lines,
    // and one line of space before the next entry. After the loop lx is where the range's entry
    // goes.
    double lx = area.left();
    for (qsizetype s = 0; s < chart.series.size(); ++s) {
        const QColor colour = kSeriesColours[s % std::size(kSeriesColours)];
        p.setPen(QPen(colour, 30));
        p.drawLine(QPointF(lx, legendTop + line / 2), QPointF(lx + line * 1.5, legendTop + line / 2));
        p.setPen(Qt::black);
        const QString name = chart.series[s].name;
        p.drawText(QPointF(lx + line * 2, legendTop + fm.ascent()), name);
        lx += line * 3 + fm.horizontalAdvance(name);
    }
    if (chart.hasRange) {
        p.setPen(QPen(kRangeEdge, 8));
        p.setBrush(kRangeFill);
        p.drawRect(QRectF(lx, legendTop + line * 0.2, line * 1.5, line * 0.6));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QPointF(lx + line * 2, legendTop + fm.ascent()), chart.rangeName);
    }
    area.setBottom(legendTop - line / 2);

    double low = chart.minimum, high = chart.maximum;
    // Equal minimum and maximum would leave a range of zero, which neither niceStep nor yOf can
    // divide by. A flat series at 120 is padded by 12 to 108..132.
    if (high - low < 1e-9) {
        const double pad = std::max(1.0, std::abs(high) * 0.1);
        low -= pad;
        high += pad;
    }
    const double step = niceStep(high - low);
    // Both ends move outwards to multiples of the step, so the values stay inside the axis. For
    // 108..132 the step is 5 and the axis runs 105..135 with 6 intervals, hence 7 labels.
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    // The quotient can fall a hair short of a whole number in floating point, so it is rounded
    // rather than cut.
    const int ticks = int(std::lround((high - low) / step));

    double labelWidth = 0;
    for (int t = 0; t <= ticks; ++t)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(QString::number(low + t * step)));
    // The left side is kept for the widest value label, which is why the ticks are worked out
    // first; the strip below is for the category names.
    QRectF plot = area.adjusted(labelWidth + line / 2, 0, 0, -line * 1.2);
    // With no room for a plot, the title and legend already drawn stay.
    if (plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
    // Painter y grows downwards, so values are measured up from the bottom edge.
    auto yOf = [&](double v) { return plot.bottom() - (v - low) / (high - low) * plot.height(); };
    const qsizetype n = chart.categories.size();
    // Each category owns an equal slot and its point sits in the middle: with 4 categories over a
    // width of 400, index 0 lands at 50 and index 3 at 350.
    auto xOf = [&](double i) { return plot.left() + (i + 0.5) * plot.width() / double(n); };

    // Filled before the grid and the curves, which would otherwise be hidden under it.
    if (chart.hasRange) {
        const QRectF band(QPointF(plot.left(), yOf(chart.rangeHigh)), QPointF(plot.right(), yOf(chart.rangeLow)));
        p.fillRect(band, kRangeFill);
        p.setPen(QPen(kRangeEdge, 10, Qt::DashLine));
        p.drawLine(band.topLeft(), band.topRight());
        p.drawLine(band.bottomLeft(), band.bottomRight());
    }
    for (int t = 0; t <= ticks; ++t) {
        const double v = low + t * step;
        const double y = yOf(v);
        p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 8));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - line / 2, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    p.setPen(QPen(Qt::black, 15));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    double widest = 0;
    for (const QString &c : chart.categories)
        widest = std::max(widest, fm.horizontalAdvance(c));
    // Names are thinned so that neighbours don't overlap. With a widest name of 500, a line of
    // 100, 10 categories and a plot 3000 wide, 600 * 10 / 3000 gives 2, and every second name is
    // drawn.
    const qsizetype every = std::max<qsizetype>(1, qsizetype(std::ceil((widest + line) * double(n) / plot.width())));
    for (qsizetype i = 0; i < n; i += every)
        p.drawText(QRectF(xOf(double(i)) - widest, plot.bottom() + line * 0.2, widest * 2, line),
                   Qt::AlignHCenter | Qt::AlignTop, chart.categories[i]);

    p.setRenderHint(QPainter::Antialiasing, true);
    for (qsizetype s = 0; s < chart.series.size(); ++s) {
        const QColor colour = kSeriesColours[s % std::size(kSeriesColours)];
        QPainterPath path;
        const auto &points = chart.series[s].points;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF at(xOf(points[i].x()), yOf(points[i].y()));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(colour, 25));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // The dots go on top of the curve. A series with a single point has no line segment, so
        // its dot is what shows.
        p.setBrush(colour);
        for (const QPointF &pt : points)
            p.drawEllipse(QPointF(xOf(pt.x()), yOf(pt.y())), 35, 35);
    }
    p.restore();
}

// Text with preBroken set already has its line breaks and is drawn row by row without wrapping;
// other text is wrapped by Qt inside its box.
void paintText(QPainter &p, const ReportPageItem &item)
{
    p.setFont(item.style->font);
    p.setPen(item.style->color);
    const int align = int(item.style->alignment) | Qt::AlignTop;
    if (!item.preBroken) {
        // Text cut at the bottom of its box shows whole lines only, never the
        // top of the next line: the box is cut back to a whole number of lines.
        QRectF box = item.rect;
        const double spacing = QFontMetricsF(item.style->font).lineSpacing();
        // The small addend keeps a box of exactly 3 lines at 3 when the division yields 2.9999999.
        // A height of 700 with a spacing of 240 is cut to 480; a box lower than one line keeps its
        // height.
        if (spacing > 0 && box.height() > spacing)
            box.setHeight(std::floor(box.height() / spacing + 1e-6) * spacing);
        p.save();
        // Intersecting keeps a clip that is already set, such as the page's edge in the viewer.
        p.setClipRect(box, Qt::IntersectClip);
        p.drawText(box, align | Qt::TextWordWrap, item.text);
        p.restore();
        return;
    }
    const double spacing = QFontMetricsF(item.style->font).lineSpacing();
    double y = item.rect.top();
    for (const QString &line : item.text.split(u'\n')) {
        p.drawText(QRectF(item.rect.left(), y, item.rect.width(), spacing), align | Qt::TextSingleLine, line);
        y += spacing;
    }
}

QPen penOf(const ReportItem &item)
{
    // Qt draws a pen of width 0 as a one-pixel hairline, so no border has to be asked for with
    // NoPen.
    if (item.pen <= 0)
        return QPen(Qt::NoPen);
    QPen pen(item.color, item.pen);
    // Flat caps end a line exactly at its end points; Qt's default square cap would reach half a
    // pen width further.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

void paintPage(QPainter &p, const ReportDocument &doc, int page)
{
    p.save();
    // Items are painted in list order, so later ones cover earlier ones.
    for (const ReportPageItem &item : doc.pages.at(size_t(page))) {
        switch (item.kind) {
        case ReportPageItem::Kind::Text:
            paintText(p, item);
            break;
        case ReportPageItem::Kind::Line:
            p.setPen(penOf(*item.source));
            p.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case ReportPageItem::Kind::Box:
            p.setPen(penOf(*item.source));
            p.setBrush(item.source->fill.isValid() ? QBrush(item.source->fill) : QBrush(Qt::NoBrush));
            p.drawRect(item.rect);
            p.setBrush(Qt::NoBrush);
            break;
        case ReportPageItem::Kind::Picture: {
            const QImage &image = item.source->picture;
            QSizeF size = image.size();
            // The picture keeps its proportions and sits at the top left of its box: 2000 x 1000
            // in a 600 x 600 box is drawn 600 x 300.
            size.scale(item.rect.size(), Qt::KeepAspectRatio);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRectF(item.rect.topLeft(), size), image);
            break;
        }
        case ReportPageItem::Kind::Chart:
            paintChart(p, item.rect, doc.charts.at(size_t(item.chart)), item.style->font);
            break;
        }
    }
    p.restore();
}

void paintPages(QPagedPaintDevice &device, const ReportDocument &doc, int from, int to)
{
    // A document without pages gives to = -1, so the loop below doesn't run.
    if (to < 0 || to >= doc.pageCount())
        to = doc.pageCount() - 1;
    from = std::max(0, from);
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report %1 cannot be printed: the printer or file is not ready.")
                              .arg(doc.fileName));
    // Device units per twip: at 1200 dpi one twip is about 0.83 units.
    const double sx = device.logicalDpiX() / 1440.0, sy = device.logicalDpiY() / 1440.0;
    for (int page = from; page <= to; ++page) {
        // begin() has already opened the first page, so a new one is started just between pages;
        // doing it for the first as well would put a blank sheet in front.
        if (page > from)
            device.newPage();
        // Saved and restored around each page, or the scale would multiply from page to page.
        painter.save();
        painter.scale(sx, sy);
        paintPage(painter, doc, page);
        painter.restore();
    }
    painter.end();
}

void preparePrinter(const ReportDocument &doc, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(doc.pageLayout());
    printer.setDocName(doc.fileName);
    printer.setFromTo(1, doc.pageCount());
}

void printReport(const ReportDocument &doc, QPrinter &printer)
{
    // Puts the origin at the paper's corner instead of the printable area's, which is where the
    // items' coordinates start.
    printer.setFullPage(true);
    int from = 0, to = -1;
    // The printer counts pages from 1 and paintPages from 0, so pages 2 to 4 become 1 to 3. A
    // fromPage of 0 means no range was set, and the defaults print the whole report.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage && printer.fromPage() > 0) {
        from = to = printer.fromPage() - 1;
    }
    paintPages(printer, doc, from, to);
}

void writePdf(const ReportDocument &doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(doc.pageLayout());
    writer.setResolution(1200);
    writer.setTitle(QFileInfo(doc.fileName).completeBaseName());
    // The error from paintPages doesn't know the target path, so it is replaced by one that does.
    try {
        paintPages(writer, doc);
    } catch (const ReportError &) {
        throw ReportError(QStringLiteral("The report %1 cannot be written to %2.").arg(doc.fileName, path));
    }
}

} // namespace reports
