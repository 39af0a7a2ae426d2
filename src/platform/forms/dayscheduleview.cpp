/*
 * Draws one day's appointments as boxes in room columns over time rows, beneath a title, room
 * headings and a time column that stay in place. Changes to the model, the widget's size or
 * anything else that affects geometry go through relayout, which assigns columns and lanes in
 * m_places and sets the scroll ranges. Painting and hit-testing both derive their pixels from
 * m_places and the scroll bars through the same helpers, so a click finds the box that was drawn.
 * m_places runs parallel to the model's appointments, and m_selected is an index into both, -1 for
 * none.
 */
#include "dayscheduleview.h"

#include "platform/values/datetimes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// "7:00 AM", "12:30 PM": the clock's face, for any minute of the day.
QString clockText(int minute)
{
    // The second modulo brings negative minutes into range too: -5 becomes 1435, shown as 11:55
    // PM, and 1500 becomes 60, shown as 1:00 AM.
    minute = ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    const int hour = minute / 60;
    // Hours 0 and 12 both read as 12 on a twelve-hour clock.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(minute % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// An invalid time counts as midnight, and seconds are ignored.
int minuteOfDay(const QTime &t) { return t.isValid() ? t.hour() * 60 + t.minute() : 0; }

// Soft fills, one per category; the same category always gets the same one.
QColor categoryColor(const QString &category)
{
    static const QColor fills[] = {QColor(0xCF, 0xE2, 0xF7), QColor(0xD5, 0xEE, 0xD0), QColor(0xFB, 0xE3, 0xC4),
                                   QColor(0xE8, 0xD9, 0xF2), QColor(0xF9, 0xD3, 0xD6), QColor(0xF6, 0xF0, 0xC0)};
    // The first fill is kept for appointments without a category; the hash below never picks it.
    if (category.trimmed().isEmpty())
        return fills[0];
    // Hashes the trimmed, upper-case name, so case and outer blanks do not alter the colour. "AB"
    // gives 65 * 31 + 66 = 2081, and 1 + 2081 % 5 picks fills[2]. Adding or reordering fills
    // recolours existing categories.
    uint sum = 0;
    for (QChar c : category.trimmed().toUpper())
        sum = sum * 31 + c.unicode();
    return fills[1 + sum % (std::size(fills) - 1)];
}

const QColor kGridLine(0xD8, 0xDC, 0xE3);
const QColor kHourLine(0xA9, 0xB1, 0xBD);
const QColor kHeadingFill(0xE9, 0xEC, 0xF1);
const QColor kTitleFill(0x2F, 0x4F, 0x8F);

} // namespace

DayScheduleView::DayScheduleView(QWidget *parent)
    : QAbstractScrollArea(parent), m_model(new DayScheduleModel(this)),
      m_itemFont(font()), m_timeFont(font()), m_headingFont(font())
{
    m_timeFont.setBold(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(m_rowHeight);
    // The model emits this before changed(), so the old selection is gone before the repaint.
    // Otherwise the index would mark whichever appointment is added under that number next.
    connect(m_model, &DayScheduleModel::appointmentsCleared, this, [this] { m_selected = -1; });
    connect(m_model, &DayScheduleModel::changed, this, &DayScheduleView::relayout);
    relayout();
}

DayScheduleView::DayScheduleView(const QString &name, QWidget *parent)
    : DayScheduleView(parent)
{
    setObjectName(name);
}

void DayScheduleView::setColumnWidth(int pixels)
{
    // This is a minimum: shownColumnWidth widens the columns when the viewport has room to spare.
    m_columnWidth = std::max(20, pixels);
    relayout();
}

void DayScheduleView::setRowHeight(int pixels)
{
    m_rowHeight = std::max(8, pixels);
    // Keeps one scroll step equal to one time row.
    verticalScrollBar()->setSingleStep(m_rowHeight);
    relayout();
}

void DayScheduleView::setItemFont(const QFont &font)
{
    m_itemFont = font;
    // No box or heading is measured with this font, so a repaint is enough. The time and heading
    // fonts set the column width and header height and need a full relayout.
    viewport()->update();
}

void DayScheduleView::setTimeFont(const QFont &font)
{
    m_timeFont = font;
    relayout();
}

void DayScheduleView::setHeadingFont(const QFont &font)
{
    m_headingFont = font;
    relayout();
}

int DayScheduleView::timeColumnWidth() const
{
    // Sized for a wide label, so the column keeps its width whatever times the day shows.
    return QFontMetrics(m_timeFont).horizontalAdvance(QStringLiteral("12:00 PM")) + 16;
}

int DayScheduleView::titleHeight() const { return QFontMetrics(m_headingFont).height() + 10; }

int DayScheduleView::headerHeight() const { return titleHeight() + QFontMetrics(m_headingFont).height() + 10; }

int DayScheduleView::shownColumnWidth() const
{
    const int rooms = int(m_model->rooms().size());
    // Also guards the division below.
    if (rooms == 0)
        return m_columnWidth;
    // With 800 pixels beside the time column and a set width of 150, four rooms get 200 each,
    // while six stay at 150 and need scrolling.
    return std::max(m_columnWidth, (viewport()->width() - timeColumnWidth()) / rooms);
}

// Left edge of the first room in viewport pixels. It turns negative once scrolled far enough: a
// time column of 80 scrolled by 200 gives -120.
int DayScheduleView::bodyLeft() const { return timeColumnWidth() - horizontalScrollBar()->value(); }

int DayScheduleView::bodyTop() const { return headerHeight() - verticalScrollBar()->value(); }

int DayScheduleView::yOfMinute(int minute) const
{
    // The minute counts from the start of the day, not from midnight. Multiplying first keeps part
    // rows: minute 45 with 20-pixel rows of 30 minutes lies 30 pixels down. The 64-bit product
    // avoids overflow.
    return bodyTop() + int(qint64(minute) * m_rowHeight / m_model->increment());
}

QSize DayScheduleView::sizeHint() const
{
    // Asks for at least two columns and at most 16 rows, so a long day does not demand a huge
    // window.
    const int rooms = std::max<int>(2, int(m_model->rooms().size()));
    return {timeColumnWidth() + rooms * m_columnWidth + 2 * frameWidth(),
            headerHeight() + std::min(m_model->slotCount(), 16) * m_rowHeight + 2 * frameWidth()};
}

void DayScheduleView::relayout()
{
    placeAppointments();
    const int rooms = int(m_model->rooms().size());
    const int bodyWidth = timeColumnWidth() + rooms * shownColumnWidth();
    const int bodyHeight = headerHeight() + m_model->slotCount() * m_rowHeight;
    // The ranges depend on the viewport's size, so resizeEvent has to come through here again.
    horizontalScrollBar()->setRange(0, std::max(0, bodyWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, bodyHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void DayScheduleView::placeAppointments()
{
    const int dayStart = minuteOfDay(m_model->dayStart());
    const int dayLength = m_model->dayLength();
    // One entry per appointment, shown or not, so that indexes match the model's.
    m_places = QList<Placement>(m_model->appointmentCount());
    QList<QList<int>> byColumn(m_model->rooms().size());
    for (int i = 0; i < m_model->appointmentCount(); ++i) {
        const ScheduleAppointment &a = m_model->appointment(i);
        Placement &p = m_places[i];
        const int from = minuteOfDay(a.start) - dayStart;
        const int to = from + std::max(0, a.length);
        // Clips the stretch to the visible day. With a 7:00 start, a 6:30 appointment of 60
        // minutes runs from -30 to 30 and is kept as 0 to 30.
        p.from = std::max(0, from);
        p.to = std::min(dayLength, to);
        const int column = m_model->roomIndex(a.room);
        // Unknown rooms, other days and stretches wholly outside the day, or of no length, get no
        // column and are not laid out.
        if (column < 0 || a.day != m_model->day() || p.to <= p.from)
            continue;
        p.column = column;
        byColumn[column] << i;
    }
    // Within a column, appointments that overlap (directly or through
    // others) form a group; each takes the first lane free at its start,
    // and the group divides the column among its lanes.
    for (QList<int> &column : byColumn) {
        // The lane search below needs ascending starts: a lane's end then tells by itself whether
        // the lane is free.
        std::sort(column.begin(), column.end(), [this](int a, int b) {
            return std::pair(m_places[a].from, m_places[a].to) < std::pair(m_places[b].from, m_places[b].to);
        });
        QList<int> group;
        QList<int> laneEnds;
        int groupEnd = -1;
        // The lane count is known only when the group is complete, so it is written back to all
        // members at once.
        auto closeGroup = [&] {
            for (int i : group)
                m_places[i].lanes = int(laneEnds.size());
            group.clear();
            laneEnds.clear();
        };
        for (int i : column) {
            Placement &p = m_places[i];
            // Nothing so far reaches this start, so a new group begins. For the first appointment
            // the group is still empty and closing it does nothing.
            if (p.from >= groupEnd)
                closeGroup();
            int lane = 0;
            // Touching is not overlapping. For 0-60, 30-90 and 60-120 the lanes are 0, 1 and 0
            // again: the third reuses lane 0, which ends at 60, but stays in the group because the
            // second runs to 90. All three are drawn half a column wide.
            while (lane < laneEnds.size() && laneEnds[lane] > p.from)
                ++lane;
            if (lane == laneEnds.size())
                laneEnds << p.to;
            else
                laneEnds[lane] = p.to;
            p.lane = lane;
            group << i;
            groupEnd = std::max(groupEnd, p.to);
        }
        // The last group has no successor to close it, and without this its lane counts would stay
        // unset.
        closeGroup();
    }
}

QRect DayScheduleView::appointmentRect(int index) const
{
    // An empty rectangle stands for an appointment that is not shown.
    if (index < 0 || index >= m_places.size() || m_places[index].column < 0)
        return {};
    const Placement &p = m_places[index];
    const int width = shownColumnWidth();
    // Multiplying before dividing lets neighbouring lanes share an edge and fill the column: 200
    // pixels in three lanes split at 0, 66, 133 and 200. A column's number of lanes is at least 1
    // once closeGroup has run.
    const int left = bodyLeft() + p.column * width + width * p.lane / p.lanes;
    const int right = bodyLeft() + p.column * width + width * (p.lane + 1) / p.lanes;
    const int top = yOfMinute(p.from);
    const int bottom = yOfMinute(p.to);
    return QRect(QPoint(left + 2, top + 1), QPoint(right - 3, bottom - 2));
}

int DayScheduleView::appointmentAt(const QPoint &pos) const
{
    // Scrolled boxes can lie beneath the fixed headings and time column, where they must not be
    // hit.
    if (pos.x() < timeColumnWidth() || pos.y() < headerHeight())
        return -1;
    // The last drawn lies on top.
    for (int i = int(m_places.size()) - 1; i >= 0; --i)
        if (appointmentRect(i).contains(pos))
            return i;
    return -1;
}

QRect DayScheduleView::slotRect(int room, int slot) const
{
    const int width = shownColumnWidth();
    return QRect(bodyLeft() + room * width, bodyTop() + slot * m_rowHeight, width, m_rowHeight);
}

void DayScheduleView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int hit = appointmentAt(event->position().toPoint());
    // A click on empty space clears the selection, without a signal.
    m_selected = hit;
    viewport()->update();
    // Finished before the signal, because a handler may refill the model or remove the view.
    event->accept();
    if (hit >= 0)
        emit appointmentSelected(hit);
}

void DayScheduleView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void DayScheduleView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Shifting the existing pixels would drag the fixed headings and times along, so everything is
// drawn again from the new scroll values.
void DayScheduleView::scrollContentsBy(int, int) { viewport()->update(); }

void DayScheduleView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().base());
    p.save();
    // Keeps scrolled content out of the headings and the time column.
    p.setClipRect(QRect(timeColumnWidth(), headerHeight(), viewport()->width(), viewport()->height()));
    paintBody(p);
    for (int i = 0; i < m_places.size(); ++i)
        if (i != m_selected)
            paintAppointment(p, i);
    // Painted last, so its thicker frame is not covered by neighbouring boxes.
    if (m_selected >= 0)
        paintAppointment(p, m_selected);
    p.restore();
    paintTimes(p);
    paintHeadings(p);
}

void DayScheduleView::paintBody(QPainter &p) const
{
    const int rooms = int(m_model->rooms().size());
    const int width = shownColumnWidth();
    const int right = bodyLeft() + rooms * width;
    // Runs one past the last row to draw the closing line, which sits at the day's true end even
    // when the last row is a part row.
    for (int slot = 0; slot <= m_model->slotCount(); ++slot) {
        const int y = slot < m_model->slotCount() ? slotRect(0, slot).top() : yOfMinute(m_model->dayLength());
        const bool onHour = m_model->slotMinute(slot) % 60 == 0;
        p.setPen(onHour ? kHourLine : kGridLine);
        p.drawLine(timeColumnWidth(), y, std::max(right, viewport()->width()), y);
    }
    const int bottom = yOfMinute(m_model->dayLength());
    p.setPen(kHourLine);
    for (int room = 1; room <= rooms; ++room)
        p.drawLine(bodyLeft() + room * width, headerHeight(), bodyLeft() + room * width, bottom);
}

void DayScheduleView::paintAppointment(QPainter &p, int index) const
{
    const QRect box = appointmentRect(index);
    if (box.isEmpty())
        return;
    const ScheduleAppointment &a = m_model->appointment(index);
    const bool selected = index == m_selected;
    const QColor fill = categoryColor(a.category);
    p.setPen(QPen(selected ? QColor(0x1F, 0x3A, 0x6E) : fill.darker(150), selected ? 2 : 1));
    p.setBrush(selected ? fill.darker(108) : fill);
    p.drawRoundedRect(box, 3, 3);
    p.fillRect(QRect(box.left() + 1, box.top() + 1, 4, box.height() - 1), fill.darker(160));

    const QRect inside = box.adjusted(8, 2, -3, -2);
    p.save();
    // setClipRect replaces the current clip, so the body's clip is intersected here; otherwise
    // text of a half-scrolled box would run over the headings.
    p.setClipRect(inside.intersected(p.clipBoundingRect().toAlignedRect()));
    const int start = minuteOfDay(a.start);
    // Shows the appointment's real times, even where its box is cut off at the day's edges.
    QString heading = clockText(start) + QStringLiteral(" - ") + clockText(start + a.length);
    if (!a.category.trimmed().isEmpty())
        heading += QStringLiteral("  ") + a.category.trimmed();
    QFont bold = m_itemFont;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().color(QPalette::Text));
    const int line = p.fontMetrics().height();
    p.drawText(QRect(inside.left(), inside.top(), inside.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(heading, Qt::ElideRight, inside.width()));
    // Whole lines only: a line cut in half by the box's end reads as noise.
    const QRect body = inside.adjusted(0, line, 0, 0);
    // Lines are laid out from y = 0 and moved to the box when drawn. Passing the paint device
    // makes the font measurements match the target.
    QTextLayout layout(a.text, m_itemFont, p.device());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(body.width());
        l.setPosition(QPointF(0, y));
        y += l.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        if (l.y() + l.height() > body.height())
            break;
        l.draw(&p, body.topLeft());
    }
    p.restore();
}

void DayScheduleView::paintTimes(QPainter &p) const
{
    const int width = timeColumnWidth();
    p.save();
    p.setClipRect(QRect(0, headerHeight(), width, viewport()->height()));
    p.fillRect(QRect(0, headerHeight(), width, viewport()->height()), kHeadingFill);
    QFont minutes = m_headingFont;
    for (int slot = 0; slot < m_model->slotCount(); ++slot) {
        // Only the vertical position comes from the slot; the time column ignores horizontal
        // scrolling.
        const QRect row(0, slotRect(0, slot).top(), width - 6, m_rowHeight);
        const int minute = m_model->slotMinute(slot);
        // Full hours get a full-width line and the time font. A day starting at 7:15 in 30-minute
        // rows never meets one, so all its labels take the lighter style.
        const bool onHour = minute % 60 == 0;
        p.setPen(onHour ? kHourLine : kGridLine);
        p.drawLine(onHour ? 0 : width / 2, row.top(), width, row.top());
        p.setFont(onHour ? m_timeFont : minutes);
        p.setPen(onHour ? palette().color(QPalette::Text) : palette().color(QPalette::PlaceholderText));
        p.drawText(row.adjusted(0, 2, 0, 0), Qt::AlignRight | Qt::AlignTop, clockText(minute));
    }
    p.setPen(kHourLine);
    p.drawLine(width - 1, headerHeight(), width - 1, viewport()->height());
    p.restore();
}

void DayScheduleView::paintHeadings(QPainter &p) const
{
    const int title = titleHeight();
    const int header = headerHeight();
    p.fillRect(QRect(0, 0, viewport()->width(), title), kTitleFill);
    QFont bold = m_headingFont;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::white);
    const QString day = m_model->day().isValid() ? values::formatDate(m_model->day(), values::DateForm::LongDate)
                                                 : QString();
    p.drawText(QRect(8, 0, viewport()->width() - 16, title), Qt::AlignLeft | Qt::AlignVCenter, day);

    p.fillRect(QRect(0, title, viewport()->width(), header - title), kHeadingFill);
    p.save();
    // Room names scroll sideways with their columns, so they are clipped at the time column's
    // edge, while the title above stays put.
    p.setClipRect(QRect(timeColumnWidth(), title, viewport()->width(), header - title));
    p.setFont(m_headingFont);
    const int width = shownColumnWidth();
    for (int room = 0; room < m_model->rooms().size(); ++room) {
        const QRect cell(bodyLeft() + room * width, title, width, header - title);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                   QFontMetrics(m_headingFont).elidedText(m_model->rooms()[room], Qt::ElideRight, cell.width() - 8));
        p.setPen(kHourLine);
        p.drawLine(cell.right() + 1, title, cell.right() + 1, header);
    }
    p.restore();
    p.setPen(kHourLine);
    p.drawLine(0, header - 1, viewport()->width(), header - 1);
}
