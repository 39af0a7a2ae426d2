// Lays a report out into pages, band by band, top to bottom. One idea holds
// it together: a band is first turned into positioned items at y = 0 (its
// height known then, grown text included), and only then placed: on this
// page when it fits, else on a fresh page below the repeated page header.
// Page numbers and the page count are filled in once every page exists.
#include "reportengine.h"

#include "reporterror.h"
#include "platform/values/datetimes.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace reports {

namespace {

// One report's rows during layout (the main report or a subreport).
struct Scope
{
    // These pointers borrow: the report and its data must outlive the scope. The main scope is
    // known by its address (m_main), so flowBody has to be handed that very object, not a copy.
    const Report *report = nullptr;
    const ReportDefinition *def = nullptr;
    const ReportData *data = nullptr;
    // Entry i holds the data column of field slot i. Templates, groups and charts keep slots, so
    // the data may return its columns in another order than the definition lists them.
    std::vector<int> columns; // by field slot

    int rowCount() const { return data->rows.recordCount(); }
    const Value &value(int row, int slot) const { return data->rows.value(row, columns[size_t(slot)]); }
};

// Matches each field of the definition to a data column by name. The push order must follow
// definition().fields, as a slot is an index into that list. A missing field throws here, before
// any row of this scope is read.
Scope makeScope(const Report &report, const ReportData &data)
{
    Scope scope{&report, &report.definition(), &data, {}};
    for (const QString &name : report.definition().fields) {
        const int column = data.rows.fieldIndex(name);
        if (column < 0)
            throw ReportError(QStringLiteral("The report %1 shows the field %2, which its data does not return.")
                                  .arg(report.fileName(), name));
        scope.columns.push_back(column);
    }
    return scope;
}

// A strict order for Minimum, Maximum and the chart's categories. Numbers compare as numbers, so 2
// comes before 10, and date-times by time. Any other pair, a number against a text included,
// compares by its text, where "10" comes before "2".
bool lessThan(const Value &a, const Value &b)
{
    const auto numeric = [](const Value &v) {
        return v.kind() == Value::Kind::Integer || v.kind() == Value::Kind::Real;
    };
    if (numeric(a) && numeric(b))
        return a.toDouble() < b.toDouble();
    if (a.kind() == Value::Kind::DateTime && b.kind() == Value::Kind::DateTime)
        return a.toDateTime() < b.toDateTime();
    return a.toString() < b.toString();
}

// Rows sorted by date repeat the same date down a column, and formatting is
// most of a band's cost, so each field remembers the text of its last value.
class FormatMemo
{
    static constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
    static qint64 dayNumber(const QDateTime &dt)
    {
        const qint64 ms = dt.toMSecsSinceEpoch();
        // Rounds down for times before the epoch too, where plain division would round toward zero
        // and merge two days. One millisecond before the epoch gives (-1 - 86399999) / 86400000 =
        // -1, while the epoch itself gives 0.
        return ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    }

public:
    QString formatted(const TemplatePart &part, const Value &value)
    {
        if (part.format == ValueFormat::None)
            return formatValue(value, part.format);
        // The key is the part's address, so the definition's template parts must stay where they
        // are while the memo lives.
        Entry &e = m_entries[&part];
        // A date format shows the same text for every time of one day.
        const bool byDay = value.kind() == Value::Kind::DateTime
                           && (part.format == ValueFormat::Date || part.format == ValueFormat::ShortDate
                               || part.format == ValueFormat::LongDate);
        // The day as a count since the epoch: naive date-times are UTC, and
        // asking a QDateTime for its date costs a calendar conversion.
        const qint64 day = byDay ? dayNumber(value.toDateTime()) : kNoDay;
        // An entry made for a day keeps an empty Value, so the second test also asks for kNoDay.
        // Without that, a null value after a date would match the entry and show the date's text.
        // The valid flag does the same for a new entry, whose empty Value would match a null
        // before any text was made.
        const bool same = e.valid && (byDay ? e.day == day : (e.day == kNoDay && e.value == value));
        if (!same) {
            e.text = formatValue(value, part.format);
            e.value = byDay ? Value() : value;
            e.day = day;
            e.valid = true;
        }
        return e.text;
    }

private:
    struct Entry
    {
        Value value;
        qint64 day = kNoDay; // the entry is for a date format and this day
        QString text;
        bool valid = false;
    };
    std::unordered_map<const TemplatePart *, Entry> m_entries;
};

// What a template sees while one band is evaluated: the current row, and the half-open row range
// begin to end that aggregates and charts run over. It keeps references to the scope, the print
// time and the memo, so it must not outlive the call it is made for.
class BandContext final : public TemplateContext
{
public:
    BandContext(const Scope &scope, int row, int begin, int end, const QDateTime &printTime, FormatMemo &memo)
        : m_scope(scope), m_row(row), m_begin(begin), m_end(end), m_printTime(printTime), m_memo(memo)
    {
    }

    QString formatted(const TemplatePart &part, const Value &value) const override
    {
        return m_memo.formatted(part, value);
    }

    // Row -1 stands for a report without rows: fields are then null and the record number is 0, so
    // titles and page bands can still be evaluated.
    Value field(int slot) const override { return m_row < 0 ? Value() : m_scope.value(m_row, slot); }
    Value parameter(int index) const override { return m_scope.report->parameterValue(index); }
    QString title() const override { return m_scope.report->title(); }
    Value printDate() const override { return Value(m_printTime); }
    int record() const override { return m_row + 1; }

    // Walks the range afresh at each call. Nulls are skipped, so for the values 4, null and 8 Sum
    // gives 12, Average 6 and Count of the field 2, while Count without a field gives 3 rows. With
    // no values at all Sum is 0 and Count 0, but Average, Minimum and Maximum are null.
    Value aggregate(TemplatePart::Kind kind, int slot) const override
    {
        if (kind == TemplatePart::Kind::Count && slot < 0)
            return Value(m_end - m_begin);
        int count = 0;
        double sum = 0;
        const Value *best = nullptr;
        for (int r = m_begin; r < m_end; ++r) {
            const Value &v = m_scope.value(r, slot);
            if (v.isNull())
                continue;
            ++count;
            sum += v.toDouble();
            // The comparison is strict, so among equal values the first one stays the best.
            if (!best || (kind == TemplatePart::Kind::Minimum ? lessThan(v, *best) : lessThan(*best, v)))
                best = &v;
        }
        switch (kind) {
        case TemplatePart::Kind::Sum:
            return Value(sum);
        case TemplatePart::Kind::Average:
            return count ? Value(sum / count) : Value();
        case TemplatePart::Kind::Count:
            return Value(count);
        default:
            return best ? *best : Value();
        }
    }

    const Scope &scope() const { return m_scope; }
    int row() const { return m_row; }
    int begin() const { return m_begin; }
    int end() const { return m_end; }

private:
    const Scope &m_scope;
    int m_row, m_begin, m_end;
    const QDateTime &m_printTime;
    FormatMemo &m_memo;
};

// The lines a text breaks into at a width, words kept whole where they fit.
QStringList wrapLines(const QString &text, const QFont &font, double width)
{
    QString t = text;
    t.remove(u'\r');
    // QTextLayout breaks at the line separator character, not at a line feed. The swap is one
    // character for one, and the pieces below are cut from t with the positions the layout gives.
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = t.mid(line.textStart(), line.textLength());
        // A line's range takes in the separator or the spaces it ended on. They are cut off
        // because the lines are joined with line feeds later. A blank line becomes an empty string
        // and still counts toward the height.
        while (!piece.isEmpty() && (piece.back() == QChar::LineSeparator || piece.back() == u' '))
            piece.chop(1);
        lines.append(piece);
    }
    layout.endLayout();
    return lines;
}

// Carries the cursor (m_y) down the last page of the document and decides when a new page starts.
// The vertical positions it places at are measured from the page's top edge, while x is measured
// from the left margin until append adds that margin.
class Layouter
{
public:
    Layouter(const Report &report, ReportDocument &doc) : m_report(report), m_def(report.definition()), m_doc(doc)
    {
        // Taken once, so all pages show the same moment even when the clock moves on during
        // layout.
        m_printTime = report.printTime().isValid() ? report.printTime() : values::naive(QDateTime::currentDateTime());
        // The body ends where the page footer begins. With a page height of 16000, a bottom margin
        // of 700 and a footer of 500, it ends at 14800, and finishPage places the footer from
        // there.
        m_bodyBottom = m_def.pageSizeTwips().height() - m_def.margins.bottom() - m_def.pageFooter.height;
    }

    void run(const ReportData &data)
    {
        const Scope main = makeScope(m_report, data);
        // Must be set before the first band is placed: a page break asks pageContext for the main
        // report's rows, and flowBody tells the main report from a subreport by this pointer.
        m_main = &main;
        // The title comes first on the first page, above the page header.
        m_doc.pages.emplace_back();
        m_y = m_def.margins.top();
        const int n = main.rowCount();
        placeBand(m_def.titleBand, context(main, n ? 0 : -1, 0, n), 0, 0, nullptr);
        placePageHeader();
        flowBody(main, 0, false);
        finishPage();
        m_main = nullptr;
        // Only now is the count final. Items whose template uses page numbers were marked with
        // pageRefs by materialize, so the other texts need no second pass.
        const int count = m_doc.pageCount();
        for (int p = 0; p < count; ++p)
            for (ReportPageItem &item : m_doc.pages[size_t(p)])
                if (item.pageRefs)
                    TextTemplate::resolvePages(item.text, p + 1, count);
    }

private:
    BandContext context(const Scope &scope, int row, int begin, int end) const
    {
        return BandContext(scope, row, begin, end, m_printTime, m_memo);
    }

    // The main report's row a page band shows: the row the page starts with
    // for the header, the last one placed for the footer.
    BandContext pageContext(int row) const
    {
        const int n = m_main->rowCount();
        // With no rows the context gets row -1, as clamping to the range 0 to -1 would be invalid.
        // The aggregates of a page band run over all the main rows, not over those on the page.
        return context(*m_main, n == 0 ? -1 : std::clamp(row, 0, n - 1), 0, n);
    }

    void startPage()
    {
        m_doc.pages.emplace_back();
        m_y = m_def.margins.top();
        // The page header does not count as body. This is what ends the breaking: a band too tall
        // for any page finds the fresh page without body and is placed there instead of asking for
        // yet another one.
        m_pageHasBody = false;
        placePageHeader();
    }

    void placePageHeader() { m_y = placePageBand(m_def.pageHeader, m_mainRow, m_y); }

    void finishPage() { placePageBand(m_def.pageFooter, m_lastMainRow, m_bodyBottom); }

    // Page bands go where they belong whatever room is left; gives the y below.
    double placePageBand(const ReportBand &band, int row, double y)
    {
        // A list of its own, not m_bandItems: a page break happens while placeBand still holds the
        // materialized items of the waiting section in that member.
        std::vector<ReportPageItem> items;
        for (const ReportBandSection &section : band.sections) {
            const double h = materialize(section, pageContext(row), items);
            append(items, 0, y);
            y += h;
        }
        return y;
    }

    // The footer must come first, since finishPage writes to the last page of the document and
    // startPage adds a new one.
    void breakPage()
    {
        finishPage();
        startPage();
    }

    // Runs one scope's rows through title, group headers, details, group footers and summary. A
    // subreport comes back in here through placeBand with its own scope and an x offset, and
    // shares the cursor and the page state with the main report, so it breaks pages just as the
    // main body does.
    void flowBody(const Scope &scope, double x, bool withTitle)
    {
        const ReportDefinition &def = *scope.def;
        const int n = scope.rowCount();
        const int groups = int(def.groups.size());
        const bool isMain = &scope == m_main;
        auto placeRow = [&](const ReportBand &band, int row, int begin, int end, double keep = 0,
                            const ReportGroupEntry *entry = nullptr) {
            if (isMain)
                m_mainRow = std::max(row, 0);
            placeBand(band, context(scope, row, begin, end), x, keep, entry);
            if (isMain)
                m_lastMainRow = std::max(row, 0);
        };

        if (withTitle)
            placeRow(def.titleBand, n ? 0 : -1, 0, n);
        std::vector<int> groupStart(size_t(groups), 0);
        for (int r = 0; r < n; ++r) {
            // The outermost group whose value changed, or the number of groups when none did, in
            // which case neither loop below runs. A change closes and reopens the inner groups
            // too: with three groups and a change in group 1, footers 2 and 1 are placed, then
            // headers 1 and 2. The first row opens all groups and closes none.
            int level = groups;
            if (r == 0) {
                level = 0;
            } else {
                for (int k = 0; k < groups; ++k) {
                    if (scope.value(r, def.groups[size_t(k)].fieldSlot) != scope.value(r - 1, def.groups[size_t(k)].fieldSlot)) {
                        level = k;
                        break;
                    }
                }
            }
            // Footers run from the inside out and belong to the rows just finished, so they show
            // row r - 1 and add up groupStart to r - 1. They must come before the loop below,
            // which overwrites groupStart.
            if (r > 0)
                for (int k = groups - 1; k >= level; --k)
                    placeRow(def.groups[size_t(k)].footer, r - 1, groupStart[size_t(k)], r);
            for (int k = level; k < groups; ++k) {
                groupStart[size_t(k)] = r;
                // The end is looked up ahead because a header can show totals of its group before
                // the group's rows are placed.
                const int end = groupEnd(scope, k, r);
                // A group header never ends a page: what follows it, down to
                // the first detail line, must fit below it.
                double keep = measure(def.detail, context(scope, r, 0, n));
                // Only the headers still to come are added, each with its own group's range so
                // that a growing text is measured as it will print. For the outer of two groups,
                // keep is the detail line plus the inner header; for the inner one it is the
                // detail line alone.
                for (int inner = k + 1; inner < groups; ++inner)
                    keep += measure(def.groups[size_t(inner)].header, context(scope, r, r, groupEnd(scope, inner, r)));
                ReportGroupEntry entry;
                if (isMain) {
                    entry.level = k;
                    entry.label = formatValue(scope.value(r, def.groups[size_t(k)].fieldSlot), ValueFormat::None);
                }
                placeRow(def.groups[size_t(k)].header, r, r, end, keep, isMain ? &entry : nullptr);
            }
            placeRow(def.detail, r, 0, n);
        }
        // The last groups have no later row to close them, so they are closed here. A report
        // without rows opened none, and prints no group footers.
        if (n > 0)
            for (int k = groups - 1; k >= 0; --k)
                placeRow(def.groups[size_t(k)].footer, n - 1, groupStart[size_t(k)], n);
        placeRow(def.summary, n ? n - 1 : -1, 0, n);
    }

    // Gives the row after the group's last one. The outer levels are compared as well, so an equal
    // inner value under another outer value ends the group. Only neighbouring rows count: for A,
    // A, B, A the group from row 0 ends at 2, and the last A is a group of its own.
    static int groupEnd(const Scope &scope, int level, int start)
    {
        const int n = scope.rowCount();
        int end = start + 1;
        for (; end < n; ++end) {
            bool same = true;
            for (int k = 0; k <= level && same; ++k) {
                const int slot = scope.def->groups[size_t(k)].fieldSlot;
                same = scope.value(end, slot) == scope.value(start, slot);
            }
            if (!same)
                break;
        }
        return end;
    }

    // The height a band will take, without placing it. A section that does not grow answers with
    // its designed height and formats nothing; a growing one has to be broken into lines, which
    // wrap remembers for the placing that follows. Subreports are left out, as their height is
    // known only once they are laid out.
    double measure(const ReportBand &band, const BandContext &ctx)
    {
        double h = 0;
        for (const ReportBandSection &section : band.sections) {
            if (section.subreport >= 0)
                continue;
            if (!section.grows) {
                h += section.height;
                continue;
            }
            std::vector<ReportPageItem> items;
            h += materialize(section, ctx, items);
        }
        return h;
    }

    // Places a band section by section, so a page may break between two sections of one band.
    // Items are materialized before the choice of page, which is possible because their positions
    // start at 0 and do not depend on it.
    void placeBand(const ReportBand &band, const BandContext &ctx, double x, double keep,
                   const ReportGroupEntry *entry)
    {
        for (size_t i = 0; i < band.sections.size(); ++i) {
            const ReportBandSection &section = band.sections[i];
            if (section.subreport >= 0) {
                const Report &sub = ctx.scope().report->subreport(section.subreport);
                // The scope lives on this stack frame for as long as flowBody runs, which is as
                // long as the contexts that refer to it are needed.
                const Scope scope = makeScope(sub, *ctx.scope().data->subreports[size_t(section.subreport)]);
                flowBody(scope, x + section.subreportX, true);
                continue;
            }
            // The band's own items, apart from what a page break adds.
            std::vector<ReportPageItem> &items = m_bandItems;
            items.clear();
            const double h = materialize(section, ctx, items);
            const bool first = i == 0;
            // A forced break is taken only when the page already holds body, so newPageBefore on a
            // fresh page does not leave an empty one behind.
            if (m_pageHasBody && (m_breakPending || (first && band.newPageBefore)))
                breakPage();
            else if (m_pageHasBody && m_y + h + (first ? keep : 0) > m_bodyBottom + 0.5)
                breakPage();
            m_breakPending = false;
            if (first && entry) {
                ReportGroupEntry e = *entry;
                // Filled in after any page break, so that the entry points to where the header
                // really starts. The page counts from 0.
                e.page = m_doc.pageCount() - 1;
                e.y = m_y;
                m_doc.groups.push_back(std::move(e));
            }
            placeItems(items, x, h);
            m_pageHasBody = true;
        }
        if (band.newPageAfter && !band.isEmpty())
            m_breakPending = true;
    }

    // Places a band's items at the cursor. One taller than the room left on
    // a page that holds nothing else goes on over the next pages, its long
    // texts cut between lines, so no line is lost below the page's edge.
    void placeItems(std::vector<ReportPageItem> &items, double x, double height)
    {
        for (;;) {
            const double room = m_bodyBottom - m_y;
            // When the headers leave no room at all, a new page would not help, so the items are
            // placed as they are. Without that second test the loop would go on adding pages.
            if (height <= room + 0.5 || room <= 0) {
                append(items, x, m_y);
                m_y += height;
                return;
            }
            std::vector<ReportPageItem> here, rest;
            for (ReportPageItem &item : items) {
                // The item lies wholly below the cut and moves up by the room used, keeping its
                // distance from the cut.
                if (item.rect.top() >= room) {
                    item.rect.translate(0, -room);
                    rest.push_back(std::move(item));
                    continue;
                }
                // Only texts already broken by materialize can be cut, as their line feeds mark
                // the printed lines. Other items that cross the edge stay whole on this page.
                if (item.preBroken && item.rect.bottom() > room + 0.5) {
                    const double spacing = QFontMetricsF(item.style->font).lineSpacing();
                    const QStringList lines = item.text.split(u'\n');
                    // Whole lines only. With a room of 600, a text at 100 with four lines of 200
                    // gets (600 - 100) / 200 = 2 lines here. The tail of two lines starts at 0 on
                    // the next page and is 400 high.
                    qsizetype fit = std::min(lines.size(), qsizetype((room - item.rect.top()) / spacing));
                    // A tail starts at the top of the next page, so a line too tall for the page
                    // would otherwise be carried forward without end.
                    if (fit == 0 && item.rect.top() < 0.5)
                        fit = 1; // not one line fits a whole page: print it all the same
                    ReportPageItem tail = item;
                    tail.text = lines.mid(fit).join(u'\n');
                    tail.rect = QRectF(item.rect.left(), 0, item.rect.width(), spacing * double(lines.size() - fit));
                    if (fit > 0) {
                        item.text = lines.mid(0, fit).join(u'\n');
                        item.rect.setHeight(spacing * double(fit));
                        here.push_back(std::move(item));
                    }
                    if (!tail.text.isEmpty() || fit == 0)
                        rest.push_back(std::move(tail));
                    continue;
                }
                here.push_back(std::move(item));
            }
            append(here, x, m_y);
            double left = height - room;
            // A tail can reach lower than the plain remainder, because it starts at 0 and only
            // whole lines stayed behind. In the example above the section is 900 high: 900 - 600
            // leaves 300, but the tail needs 400.
            for (const ReportPageItem &item : rest)
                left = std::max(left, item.rect.bottom());
            breakPage();
            items.swap(rest);
            height = left;
        }
    }

    // Turns a section into items at y = 0; gives its height.
    double materialize(const ReportBandSection &section, const BandContext &ctx, std::vector<ReportPageItem> &items)
    {
        double height = section.height;
        // Only growing texts raise the section's height, and items below one are not moved down.
        // An empty text yields no item, yet the section keeps its designed height.
        for (const ReportItem &item : section.items) {
            ReportPageItem out;
            out.rect = item.rect;
            switch (item.kind) {
            case ReportItem::Kind::Text: {
                out.text = item.text.evaluate(ctx);
                if (out.text.isEmpty())
                    continue;
                out.style = item.style;
                out.pageRefs = item.text.usesPages();
                if (item.grow) {
                    // The reference points into m_wrapped and its contents change when the same
                    // item is wrapped again, so the text is copied into the output item at once.
                    const Wrapped &wrapped = wrap(item, out.text);
                    out.rect.setHeight(std::max(item.rect.height(), wrapped.height));
                    out.text = wrapped.text;
                    out.preBroken = true;
                    height = std::max(height, out.rect.bottom());
                }
                break;
            }
            case ReportItem::Kind::Line:
                out.kind = ReportPageItem::Kind::Line;
                // A pointer into the definition, not a copy, so the pages need the definition
                // alive for as long as they are used.
                out.source = &item;
                break;
            case ReportItem::Kind::Box:
                out.kind = ReportPageItem::Kind::Box;
                out.source = &item;
                break;
            case ReportItem::Kind::Picture:
                out.kind = ReportPageItem::Kind::Picture;
                out.source = &item;
                break;
            case ReportItem::Kind::Chart:
                out.kind = ReportPageItem::Kind::Chart;
                out.style = item.style;
                // The item holds an index, not a pointer, as the list of charts may move in memory
                // while it grows. The chart's data covers the row range of the band's context.
                out.chart = int(m_doc.charts.size());
                m_doc.charts.push_back(chartOf(item.chart, ctx));
                break;
            case ReportItem::Kind::Subreport:
                continue;
            }
            items.push_back(std::move(out));
        }
        return height;
    }

    // A growing text broken into lines. Breaking is most of a band's cost
    // where a column grows, and a column repeats its text down the rows
    // (the same remark, the same diagnosis), so each item remembers the
    // last text it broke.
    struct Wrapped
    {
        QString source;
        QString text; // the lines, joined by line feeds
        double height = 0;
    };
    const Wrapped &wrap(const ReportItem &item, const QString &text)
    {
        // References into an unordered_map stay valid when other items are added. A height of 0
        // marks an entry not yet filled.
        Wrapped &w = m_wrapped[&item];
        if (w.source != text || w.height == 0) {
            const QStringList lines = wrapLines(text, item.style->font, item.rect.width());
            w.source = text;
            w.text = lines.join(u'\n');
            w.height = QFontMetricsF(item.style->font).lineSpacing() * double(lines.size());
        }
        return w;
    }

    // A number, or a text that is wholly one; false for anything else.
    static bool chartNumber(const Value &v, double &number)
    {
        if (v.kind() == Value::Kind::Integer || v.kind() == Value::Kind::Real) {
            number = v.toDouble();
            return true;
        }
        if (v.kind() != Value::Kind::Text)
            return false;
        bool ok = false;
        // Reads the text with a decimal point whatever the user's locale: " 12.5 " is a number,
        // "12,5" is not.
        number = v.toString().trimmed().toDouble(&ok);
        return ok;
    }

    // Collects the points in row order, then renumbers them in category order. Rows whose value is
    // not a number add no point and no category, but are still asked for the range first.
    static ReportChartData chartOf(const ReportChartSpec &design, const BandContext &ctx)
    {
        ReportChartData chart;
        chart.title = design.title;
        QHash<QString, int> categoryIndex, seriesIndex;
        std::vector<Value> raw; // by category, the value it was formatted from
        bool first = true;
        for (int r = ctx.begin(); r < ctx.end(); ++r) {
            if (design.rangeLowSlot >= 0) {
                // The latest row's range is the one drawn.
                double low = 0, high = 0;
                if (chartNumber(ctx.scope().value(r, design.rangeLowSlot), low)
                    && chartNumber(ctx.scope().value(r, design.rangeHighSlot), high)) {
                    chart.hasRange = true;
                    chart.rangeLow = std::min(low, high);
                    chart.rangeHigh = std::max(low, high);
                }
            }
            double number = 0;
            if (!chartNumber(ctx.scope().value(r, design.valueSlot), number))
                continue;
            const QString category = formatValue(ctx.scope().value(r, design.categorySlot), design.categoryFormat);
            auto c = categoryIndex.find(category);
            if (c == categoryIndex.end()) {
                c = categoryIndex.insert(category, int(chart.categories.size()));
                chart.categories.append(category);
            }
            const QString name = design.seriesSlot < 0 ? design.valueName : ctx.scope().value(r, design.seriesSlot).toString();
            auto s = seriesIndex.find(name);
            if (s == seriesIndex.end()) {
                s = seriesIndex.insert(name, int(chart.series.size()));
                chart.series.append(ReportChartSeries{name, {}});
            }
            // For now x is the category's index in order of first appearance; it is replaced once
            // the categories are sorted. Two rows with the same category and series give two
            // points.
            chart.series[*s].points.append(QPointF(*c, number));
            chart.minimum = first ? number : std::min(chart.minimum, number);
            chart.maximum = first ? number : std::max(chart.maximum, number);
            first = false;
            // Grows only when this row brought a new category, so raw[i] always belongs to
            // categories[i]. Sorting needs these values because formatted dates would sort as
            // text.
            if (raw.size() < size_t(chart.categories.size()))
                raw.push_back(ctx.scope().value(r, design.categorySlot));
        }
        if (chart.hasRange) {
            chart.rangeName = design.rangeName;
            // The range widens the axis so that it is in view even when the points lie inside or
            // outside it. Without any point the range alone sets the limits.
            chart.minimum = first ? chart.rangeLow : std::min(chart.minimum, chart.rangeLow);
            chart.maximum = first ? chart.rangeHigh : std::max(chart.maximum, chart.rangeHigh);
        }
        // The x axis runs in the categories' own order (dates in time order),
        // whatever order the rows came in.
        std::vector<int> order(raw.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lessThan(raw[size_t(a)], raw[size_t(b)]); });
        std::vector<int> position(order.size());
        QStringList sorted;
        for (size_t i = 0; i < order.size(); ++i) {
            // The inverse of order. For the categories March, January, February, order is 1, 2, 0,
            // so position is 2, 0, 1 and a March point moves from x = 0 to x = 2.
            position[size_t(order[i])] = int(i);
            sorted.append(chart.categories[order[i]]);
        }
        chart.categories = sorted;
        for (ReportChartSeries &series : chart.series) {
            for (QPointF &point : series.points)
                point.setX(position[size_t(point.x())]);
            // Puts each series in axis order; points of the same category keep the order of their
            // rows.
            std::stable_sort(series.points.begin(), series.points.end(),
                             [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        }
        return chart;
    }

    // Moves section positions to page positions and hands the items to the last page, so any page
    // break must be done before. The list is left empty, ready for the next section.
    void append(std::vector<ReportPageItem> &items, double x, double y)
    {
        auto &page = m_doc.pages.back();
        const double dx = m_def.margins.left() + x;
        for (ReportPageItem &item : items) {
            item.rect.translate(dx, y);
            page.push_back(std::move(item));
        }
        items.clear();
    }

    const Report &m_report;
    const ReportDefinition &m_def;
    ReportDocument &m_doc;
    const Scope *m_main = nullptr;
    QDateTime m_printTime;
    // Mutable because context() is const but hands the memo out for writing.
    mutable FormatMemo m_memo;
    double m_bodyBottom = 0;
    double m_y = 0;
    bool m_pageHasBody = false;
    bool m_breakPending = false;
    int m_mainRow = 0;
    int m_lastMainRow = 0;
    std::vector<ReportPageItem> m_bandItems; // kept to reuse its memory
    std::unordered_map<const ReportItem *, Wrapped> m_wrapped;
};

} // namespace

// Starts from an empty document, fills in what does not depend on the rows, and lets a Layouter
// used only once add pages, charts and group entries. An error thrown on the way leaves the caller
// without a partial document.
ReportDocument layOutReport(const Report &report, const ReportData &data)
{
    ReportDocument doc;
    doc.fileName = report.fileName();
    doc.pageSize = report.definition().pageSize;
    doc.landscape = report.definition().landscape;
    doc.definition = report.root();
    Layouter(report, doc).run(data);
    return doc;
}

} // namespace reports
