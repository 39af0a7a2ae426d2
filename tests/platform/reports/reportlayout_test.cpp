// Laying reports out into pages: page breaks with repeated page headers,
// groups kept with their first line, totals, Null fields, parameter values
// in order, subreports, growing text and charts. The ward log fixture runs
// against a real SQLite file; the finer cases state their own small report.
#include "reporttestsupport.h"

#include "platform/reports/reporterror.h"
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// A time on a day of January 2026. The hour lets rows of one day differ in time, which tests that
// days are grouped and filtered without regard to it.
QDateTime day(int d, int hour = 9)
{
    return values::makeDateTime(2026, 1, d, hour, 0);
}

// Runs the ward log fixture from file to finished pages. The values must be set before the run, as
// the query uses them. The report and the connection end with this function, so the document
// returned has to hold all it needs by itself.
ReportDocument runWardLog(const WardLogDatabase &db, const ValueList &values)
{
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Log.RPT")));
    report->setParameterValues(values);
    // A fixed print time keeps the footer the same on every run: 14:05 prints as 02:05:00 PM.
    report->setPrintTime(values::makeDateTime(2026, 1, 31, 14, 5));
    auto connection = db.reader();
    return reports::runReport(*report, connection.get());
}

// In the order of the report's fields: first and last day of the period, hospital, address,
// heading. Rows dated outside January 5 to 6 are left out by the query.
const ValueList kAllFive = {"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "ZTK AUDIT REPORT"};

// Adds up the matches over all pages. Longer texts match too, so callers choose the prefix with
// care: "Patient " with its space counts the rows but not the column heading "Patient".
int countStartingWith(const ReportDocument &doc, const QString &prefix)
{
    int n = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        n += int(itemsStartingWith(doc, p, prefix).size());
    return n;
}

// The one text item of a page that reads exactly this; null when none or several.
const ReportPageItem *only(const ReportDocument &doc, int page, const QString &text)
{
    const ReportPageItem *found = nullptr;
    for (const ReportPageItem *item : itemsStartingWith(doc, page, text)) {
        // The search goes by prefix, so "Patient" also brings up "Patient 000"; only an exact
        // match counts.
        if (item->text != text)
            continue;
        // A second match gives null, so a test that goes on to check a position cannot pick the
        // wrong item unnoticed. The pointer leads into the document and is good only as long as
        // that lives.
        if (found)
            return nullptr;
        found = item;
    }
    return found;
}

} // namespace

TEST(ReportLayout, BreaksALongReportAcrossPagesRepeatingThePageHeaderAndNumberingThePages)
{
    WardLogDatabase db;
    // Numbers padded to three digits make alphabetical order the same as numeric order, which the
    // sorting check below relies on. The first 70 rows are ICU and the other 50 WARD, so printing
    // the groups by name keeps the numbers rising.
    for (int i = 0; i < 120; ++i)
        db.add(i < 70 ? QStringLiteral("ICU") : QStringLiteral("WARD"), day(5),
               QStringLiteral("Patient %1").arg(i, 3, 10, QChar(u'0')), 10.0);
    const ReportDocument doc = runWardLog(db, kAllFive);

    ASSERT_GE(doc.pageCount(), 3) << describe(doc).toStdString();
    // The lowest point a row may reach: the page height less the bottom margin of 720 twips and
    // the 360 of the page footer.
    const double footerTop = doc.pageSizeTwips().height() - 720 - 360;
    for (int p = 0; p < doc.pageCount(); ++p) {
        SCOPED_TRACE(p + 1);
        // Null also when the heading appears twice, so this checks for one header on the page and
        // not merely at least one.
        const ReportPageItem *header = only(doc, p, QStringLiteral("Patient"));
        ASSERT_NE(header, nullptr) << "page header once on every page";
        EXPECT_NE(only(doc, p, QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount())), nullptr);
        for (const ReportPageItem *row : itemsStartingWith(doc, p, QStringLiteral("Patient "))) {
            // Rows have to stay between the two page bands; a break that came too late would print
            // over the footer.
            EXPECT_GT(row->rect.top(), header->rect.bottom());
            EXPECT_LE(row->rect.bottom(), footerTop);
        }
    }
    // Together with the order check below this shows that no row is lost or printed twice where a
    // page ends.
    EXPECT_EQ(countStartingWith(doc, QStringLiteral("Patient ")), 120) << describe(doc).toStdString();
    // Rows keep their order across the pages.
    QStringList names;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const QString &t : doc.texts(p))
            if (t.startsWith(QStringLiteral("Patient ")))
                names.append(t);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);

    // The title comes once, on page 1, above the page header.
    EXPECT_EQ(countStartingWith(doc, QStringLiteral("LUMERIC GENERAL HOSPITAL")), 1);
    const ReportPageItem *company = only(doc, 0, QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    ASSERT_NE(company, nullptr);
    // The heading can be used without a null check because the loop above has already asserted it
    // for every page.
    EXPECT_LT(company->rect.bottom(), only(doc, 0, QStringLiteral("Patient"))->rect.top());
    // From page 2 on no title stands above the page header, so it starts at the 720 margin, with
    // the text 60 twips down inside the band.
    EXPECT_EQ(only(doc, 1, QStringLiteral("Patient"))->rect.top(), 720 + 60);
    // The page footer sits at the bottom margin and shows the title text.
    const ReportPageItem *printed = only(doc, 0, QStringLiteral("WARD LOG, printed 01/31/2026 02:05:00 PM"));
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->rect.top(), footerTop + 100);
}

TEST(ReportLayout, GroupsRowsWithSubtotalsAndPrintsNothingForANullField)
{
    WardLogDatabase db;
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ana Cruz"), 100, QStringLiteral("on oxygen"));
    db.add(QStringLiteral("ICU"), day(5, 10), QStringLiteral("Ben Dela"), 200.5);
    // A Null amount prints no item at all, yet the row still counts: ICU shows 3 entries but a
    // subtotal of 100 + 200.50 = 300.50.
    db.add(QStringLiteral("ICU"), day(6), QStringLiteral("Cora Evans"), Value());
    // The period ends on 01/06/2026 with no time given, and rows from 11 and 12 o'clock that day
    // must still be included.
    db.add(QStringLiteral("WARD"), day(6, 11), QStringLiteral("Dan Fabre"), 50);
    db.add(QStringLiteral("WARD"), day(6, 12), QStringLiteral("Eve Gomez"), 25);
    // Lies after the period. If the query let it in, the total would be 1,375.50 and not 375.50.
    db.add(QStringLiteral("WARD"), day(9), QStringLiteral("Outside the period"), 1000);
    const ReportDocument doc = runWardLog(db, kAllFive);
    ASSERT_EQ(doc.pageCount(), 1);

    // The texts in the order they are laid out, with the page footer last. Remarks appear only for
    // Ana Cruz, since the empty ones print nothing, and the total is 300.50 + 75.00.
    const QStringList expected = {
        "LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "ZTK AUDIT REPORT", "From 01/05/2026 to 01/06/2026",
        "Date", "Patient", "Remarks", "Amount",
        "Department: ICU",
        "01/05/2026", "Ana Cruz", "on oxygen", "100.00",
        "01/05/2026", "Ben Dela", "200.50",
        "01/06/2026", "Cora Evans",
        "3 entries in ICU", "300.50",
        "Department: WARD",
        "01/06/2026", "Dan Fabre", "50.00",
        "01/06/2026", "Eve Gomez", "25.00",
        "2 entries in WARD", "75.00",
        "5 entries in all", "Total 375.50",
        "WARD LOG, printed 01/31/2026 02:05:00 PM", "Page 1 of 1",
    };
    EXPECT_EQ(doc.texts(0), expected);
    // The layout also records where each group starts, with its label, its page counted from zero
    // and its height on that page.
    ASSERT_EQ(doc.groups.size(), 2u);
    EXPECT_EQ(doc.groups[0].label, QStringLiteral("ICU"));
    EXPECT_EQ(doc.groups[1].label, QStringLiteral("WARD"));
    EXPECT_EQ(doc.groups[1].page, 0);
    // The recorded place is the top of the header band, 60 twips above the text inside it.
    EXPECT_EQ(doc.groups[1].y, only(doc, 0, QStringLiteral("Department: WARD"))->rect.top() - 60);
}

TEST(ReportLayout, PassesTheParameterValuesInOrderAndLeavesFieldsWithoutValuesEmpty)
{
    WardLogDatabase db;
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ana Cruz"), 100);

    const ReportDocument all = runWardLog(db, kAllFive);
    EXPECT_EQ(all.texts(0).mid(0, 4), (QStringList{"LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "ZTK AUDIT REPORT",
                                                    "From 01/05/2026 to 01/06/2026"}));
    EXPECT_EQ(countStartingWith(all, QStringLiteral("Ana Cruz")), 1);

    // Three values for five fields: the address and heading stay empty, and
    // so does the end of the period, which the query then matches nothing for.
    const ReportDocument three = runWardLog(db, {"01/05/2026", "", "LUMERIC GENERAL HOSPITAL"});
    // The empty address and heading leave no items behind, not even blank ones, so the period
    // follows the hospital at once and the column headings come next.
    EXPECT_EQ(three.texts(0).mid(0, 3),
              (QStringList{"LUMERIC GENERAL HOSPITAL", "From 01/05/2026 to ", "Date"}));
    EXPECT_EQ(countStartingWith(three, QStringLiteral("Ana Cruz")), 0);
    // The closing band prints even when the query returns no rows, with a count of zero.
    EXPECT_EQ(countStartingWith(three, QStringLiteral("0 entries in all")), 1);

    // No values at all still gives a page with its bands.
    const ReportDocument none = runWardLog(db, {});
    ASSERT_EQ(none.pageCount(), 1);
    // With both dates empty only the fixed words remain, two spaces between them. It is the first
    // text because the title lines above it had nothing to print.
    EXPECT_EQ(none.texts(0).front(), QStringLiteral("From  to "));
}

TEST(ReportLayout, KeepsAGroupHeaderWithItsFirstDetailLine)
{
    // A page of 4 inches with half-inch margins holds 10 bands of 400 twips.
    const QByteArray json = R"({ "format": 1,
      "page": { "size": [4320, 5760] },
      "data": { "statement": "-" },
      "groups": [
        { "field": "Outer", "header": { "height": 400, "items": [ { "type": "text", "width": 2000, "height": 300, "text": "Outer {Outer}" } ] } },
        { "field": "Inner", "header": { "height": 400, "items": [ { "type": "text", "width": 2000, "height": 300, "text": "Inner {Inner}" } ] } }
      ],
      "bands": { "detail": { "height": 400, "items": [ { "type": "text", "width": 2000, "height": 300, "text": "Row {Name}" } ] } } })";
    // The statement "-" is never run, as layOut is handed its rows directly. It is there because a
    // report that uses fields must have data, or reading it fails.
    auto report = reportFromText(json);
    // Group A takes two headers and its rows, and group B needs three bands: two headers and one
    // row. With 5 rows that makes 7 + 3 = 10, which just fits. With 6 it makes 8 + 3 = 11, so all
    // of B moves on, although its two headers alone would have fitted.
    const struct
    {
        const char *what;
        int rowsOfFirst; // rows of the first outer group; one row follows in group B
        int pageOfB;     // where "Outer B" prints (0-based)
    } cases[] = {
        {"both headers and the row fit", 5, 0},
        {"the row would go to the next page", 6, 1},   // 2 headers + 6 rows = 8 bands; B needs 3
        {"only the outer header would fit", 7, 1},
        {"nothing would fit", 8, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<ValueList> rows;
        // The values of each row follow the field names given to makeRows: Outer, Inner, Name.
        for (int i = 0; i < c.rowsOfFirst; ++i)
            rows.append({"A", "x", QStringLiteral("A%1").arg(i)});
        rows.append({"B", "y", "B0"});
        const ReportDocument doc = layOut(*report, makeRows({"Outer", "Inner", "Name"}, rows));
        // B holds the last row, so the page it starts on must also be the last page.
        ASSERT_EQ(doc.pageCount(), c.pageOfB + 1) << describe(doc).toStdString();
        const QStringList last = doc.texts(c.pageOfB);
        const qsizetype at = last.indexOf(QStringLiteral("Outer B"));
        ASSERT_GE(at, 0) << describe(doc).toStdString();
        // Takes everything from B's header to the end of the page, so both headers and the row
        // must stand together there with nothing after them.
        EXPECT_EQ(last.mid(at), (QStringList{"Outer B", "Inner y", "Row B0"}));
    }
}

TEST(ReportLayout, StartsEachGroupOnANewPageWhenAskedWithoutABlankFirstPage)
{
    auto report = reportFromText(R"({ "format": 1, "data": { "statement": "-" },
      "groups": [ { "field": "Dept", "header": { "height": 300, "newPageBefore": true,
          "items": [ { "type": "text", "width": 3000, "height": 240, "text": "Dept {Dept}" } ] } } ],
      "bands": { "detail": { "height": 240, "items": [ { "type": "text", "width": 3000, "height": 240, "text": "{Name}" } ] } } })");
    const ReportDocument doc =
        layOut(*report, makeRows({"Dept", "Name"}, {{"ICU", "Ana"}, {"ICU", "Ben"}, {"OR", "Cora"}, {"WARD", "Dan"}}));
    // Three departments give three pages. If the first group broke the page as well, there would
    // be an empty page in front and four in all.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.texts(0), (QStringList{"Dept ICU", "Ana", "Ben"}));
    EXPECT_EQ(doc.texts(1), (QStringList{"Dept OR", "Cora"}));
    EXPECT_EQ(doc.texts(2), (QStringList{"Dept WARD", "Dan"}));
    // The recorded page of a group has to be the one it moved to, not the one where the break was
    // decided.
    EXPECT_EQ(doc.groups[2].page, 2);
}

TEST(ReportLayout, GrowsABandToHoldLongTextAndMovesTheNextRowDown)
{
    auto report = reportFromText(R"({ "format": 1, "data": { "statement": "-" },
      "bands": { "detail": { "height": 300, "items": [
        { "type": "text", "x": 0, "width": 1500, "height": 240, "text": "{Name}" },
        { "type": "text", "x": 1600, "width": 2000, "height": 240, "text": "{Note}", "grow": true } ] } } })");
    // Single spaces only and no line breaks, so that joining the broken lines with a space gives
    // the original back.
    const QString longNote = QStringLiteral("Patient was seen by the attending physician and advised to continue the "
                                            "present medication, with vital signs taken every four hours.");
    const ReportDocument doc = layOut(*report, makeRows({"Name", "Note"}, {{"Ana", longNote}, {"Ben", "short"}}));
    const auto notes = itemsStartingWith(doc, 0, QStringLiteral("Patient was seen"));
    ASSERT_EQ(notes.size(), 1u);
    const ReportPageItem *note = notes[0];
    // A growing text is broken into lines during layout and marked as such, with the breaks stored
    // in the text itself.
    EXPECT_TRUE(note->preBroken);
    const QStringList lines = note->text.split(u'\n');
    EXPECT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(u' '), longNote) << "every word kept, in order";
    const ReportPageItem *ana = only(doc, 0, QStringLiteral("Ana"));
    const ReportPageItem *ben = only(doc, 0, QStringLiteral("Ben"));
    // Both items start at the top of the band, so the distance between the rows is the band's
    // height. The note has outgrown the stated 300 twips and now decides it alone.
    EXPECT_DOUBLE_EQ(ben->rect.top() - ana->rect.top(), note->rect.height());
    // Growing only adds height: a text that fits keeps the 240 twips it was given.
    EXPECT_DOUBLE_EQ(only(doc, 0, QStringLiteral("short"))->rect.height(), 240);
}

// A column repeats its text down the rows, and a text that comes again is
// broken once: each row still gets its own text's lines and height.
TEST(ReportLayout, EachRowGrowsByItsOwnTextWhenTextsRepeatAndChange)
{
    // The name column cannot grow, so any difference in height between the rows comes from the
    // note.
    auto report = reportFromText(R"({ "format": 1, "data": { "statement": "-" },
      "bands": { "detail": { "height": 300, "items": [
        { "type": "text", "x": 0, "width": 1500, "height": 240, "text": "{Name}" },
        { "type": "text", "x": 1600, "width": 2000, "height": 240, "text": "{Note}", "grow": true } ] } } })");
    const QString seen = QStringLiteral("Patient was seen by the attending physician and advised to continue the "
                                        "present medication, with vital signs taken every four hours.");
    // Starts with the whole of the other note, so a result reused for a text that merely begins
    // the same would be noticed.
    const QString again = seen + QStringLiteral(" Seen again in the evening, resting comfortably, no complaints at all.");
    // Ana and Ben share a note in successive rows, and Eve has it again after two different ones.
    // Gil is there only so that Fe has a row below to measure against.
    const QList<ValueList> rows = {{"Ana", seen}, {"Ben", seen}, {"Cora", "short"}, {"Dan", again}, {"Eve", seen},
                                   {"Fe", "short"}, {"Gil", "end"}};
    const ReportDocument doc = layOut(*report, makeRows({"Name", "Note"}, rows));
    QList<qsizetype> lineCounts;
    // Stops one row early, because a row's height is measured from its top to the top of the next.
    for (int r = 0; r + 1 < int(rows.size()); ++r) {
        SCOPED_TRACE(r);
        const ReportPageItem *name = only(doc, 0, rows[r][0].toString());
        const ReportPageItem *next = only(doc, 0, rows[r + 1][0].toString());
        ASSERT_TRUE(name && next);
        // The same note stands in several rows, so it cannot be found by its text. It is matched
        // by its top edge, which it shares with the name, and preBroken passes over the name
        // itself.
        const ReportPageItem *note = nullptr;
        for (const ReportPageItem &item : doc.pages[0])
            if (item.preBroken && qFuzzyCompare(item.rect.top(), name->rect.top()))
                note = &item;
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text.split(u'\n').join(u' '), rows[r][1].toString());
        // The band never gets lower than its stated height: the short note is 240 high and its row
        // still takes 300.
        EXPECT_DOUBLE_EQ(next->rect.top() - name->rect.top(), std::max(300.0, note->rect.height()));
        lineCounts.append(note->text.count(u'\n') + 1);
    }
    // Indexes are rows: 0, 1 and 4 carry the same note, 3 the longer one and 2 the single word.
    EXPECT_EQ(lineCounts[0], lineCounts[1]);
    EXPECT_EQ(lineCounts[0], lineCounts[4]);
    EXPECT_GT(lineCounts[3], lineCounts[0]) << "the longer note has more lines";
    EXPECT_EQ(lineCounts[2], 1);
}

TEST(ReportLayout, CarriesATextLongerThanAPageOverTheNextPagesWithoutLosingALine)
{
    // The page is 5760 twips high. Less two margins of 720 and the 300 of the page header, 4020
    // remain for rows on each page.
    auto report = reportFromText(R"({ "format": 1, "page": { "size": [4320, 5760] },
      "data": { "statement": "-" },
      "bands": {
        "pageHeader": { "height": 300, "items": [ { "type": "text", "width": 2000, "height": 240, "text": "Findings" } ] },
        "detail": { "height": 300, "items": [
          { "type": "text", "x": 0, "width": 600, "height": 240, "text": "{Name}" },
          { "type": "text", "x": 700, "width": 2000, "height": 240, "text": "{Note}", "grow": true } ] } } })");
    // Each line has its own number, so a lost, repeated or misplaced one shows up in the
    // comparison at the end.
    QStringList numbered;
    for (int i = 1; i <= 40; ++i)
        numbered.append(QStringLiteral("line %1").arg(i));
    const ReportDocument doc =
        layOut(*report, makeRows({"Name", "Note"}, {{"Ana", numbered.join(u'\n')}, {"Ben", "short"}}));
    ASSERT_GE(doc.pageCount(), 3) << describe(doc).toStdString();
    QStringList printed;
    for (int p = 0; p < doc.pageCount(); ++p) {
        SCOPED_TRACE(p + 1);
        // The header has to come back on pages that begin in the middle of a row, not just on
        // those that begin with a new one.
        EXPECT_EQ(doc.texts(p).front(), QStringLiteral("Findings"));
        for (const ReportPageItem &item : doc.pages[size_t(p)]) {
            // Nothing may reach into the bottom margin; half a twip is allowed for rounding.
            EXPECT_LE(item.rect.bottom(), 5760 - 720 + 0.5) << item.text.toStdString();
            // Each page holds its part of the note as one item with several lines, so it is split
            // again before the parts are put together.
            if (item.text.startsWith(QStringLiteral("line ")))
                printed += item.text.split(u'\n');
        }
    }
    EXPECT_EQ(printed, numbered);
    const int last = doc.pageCount() - 1;
    const auto tail = itemsStartingWith(doc, last, QStringLiteral("line "));
    // One single part is expected on the last page, which makes tail[0] the end of the note.
    ASSERT_EQ(tail.size(), 1u);
    const ReportPageItem *ben = only(doc, last, QStringLiteral("Ben"));
    ASSERT_NE(ben, nullptr);
    // Ben follows directly under the remainder of the note; the space below it is used and no new
    // page is begun.
    EXPECT_DOUBLE_EQ(ben->rect.top(), tail[0]->rect.bottom());
}

TEST(ReportLayout, ShowsASubreportWithItsOwnValuesBetweenTheItemsAboveAndBelowIt)
{
    WardLogDatabase db;
    // Ben is added before Ana, but the list numbers Ana first, so its order does not come from the
    // order of adding.
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ben Dela"), 20);
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ana Cruz"), 10);
    db.add(QStringLiteral("WARD"), day(6), QStringLiteral("Dan Fabre"), 50);
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Summary.rpt")));
    // The report and its subreport are filled separately: the report has no fields of its own, and
    // ICU goes to the list alone. That is why WARD still shows in the summary but Dan Fabre is not
    // listed.
    report->setParameterValues({});
    report->subreport(QStringLiteral("PatientList"))->setParameterValues({"ICU"});
    report->setTitle(QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    auto connection = db.reader();
    const ReportDocument doc = reports::runReport(*report, connection.get());

    // The subreport's texts stand in the middle of the report's own, between the line that
    // announces them and the closing line.
    const QStringList expected = {
        "LUMERIC GENERAL HOSPITAL",
        "ICU", "2", "30.00",
        "WARD", "1", "50.00",
        "Patients of the chosen department:",
        "Department ICU",
        "1. Ana Cruz", "10.00",
        "2. Ben Dela", "20.00",
        "30.00",
        "End of summary",
    };
    EXPECT_EQ(doc.texts(0), expected);
    // The list is set in by 360 twips from the left margin of 720.
    EXPECT_EQ(only(doc, 0, QStringLiteral("1. Ana Cruz"))->rect.left(), 720 + 360);
    // The closing line moves down by what the subreport really took: 260 for its heading, two rows
    // of 240 and 260 for its total, 1000 in all, and then a gap of 100. With more patients it
    // would stand lower.
    EXPECT_EQ(only(doc, 0, QStringLiteral("End of summary"))->rect.top(),
              only(doc, 0, QStringLiteral("Department ICU"))->rect.top() + 260 + 2 * 240 + 260 + 100);
}

TEST(ReportLayout, ASharedSubreportFileRunsOnTheValuesItsReportLinksToIt)
{
    WardLogDatabase db;
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ben Dela"), 20);
    db.add(QStringLiteral("ICU"), day(5), QStringLiteral("Ana Cruz"), 10);
    db.add(QStringLiteral("WARD"), day(6), QStringLiteral("Dan Fabre"), 50);
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Notice.rpt")));
    // Only the report is given values. The banner's department and heading come through the links,
    // so nothing is set on the subreport here.
    report->setParameterValues({"ICU", "12/30/2026"});
    report->setTitle(QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    auto connection = db.reader();
    const ReportDocument doc = reports::runReport(*report, connection.get());
    // The count comes from the banner's own query on the linked department: two of the three rows
    // are ICU.
    const QStringList expected = {"LUMERIC GENERAL HOSPITAL", "NOTICE TO ICU STAFF", "ICU: 2 entries", "Posted 12/30/2026"};
    EXPECT_EQ(doc.texts(0), expected);
    // The posting date stands at 720 + 780 + 20 = 1520 twips from the top of the page, below the
    // banner's texts.
    EXPECT_EQ(only(doc, 0, QStringLiteral("Posted 12/30/2026"))->rect.top(), 720 + 780 + 20);
}

TEST(ReportLayout, DrawsAChartLinePerSeriesFromTheRowsWithTheCategoriesInTheirOwnOrder)
{
    WardLogDatabase db;
    // ICU comes first and has only the later day, so categories taken as the rows arrive would
    // begin with January 6.
    db.add(QStringLiteral("ICU"), day(6), QStringLiteral("A"), 30);
    db.add(QStringLiteral("WARD"), day(5), QStringLiteral("B"), 20);
    db.add(QStringLiteral("WARD"), day(6), QStringLiteral("C"), 40);
    // Shares its day with the row before but has no amount, so it must add neither a category nor
    // a point.
    db.add(QStringLiteral("WARD"), day(6, 10), QStringLiteral("D"), Value());
    const ReportDocument doc = runWardLog(db, kAllFive);
    ASSERT_EQ(doc.charts.size(), 1u);
    const ReportChartData &chart = doc.charts[0];
    EXPECT_EQ(chart.title, QStringLiteral("Amounts by day"));
    EXPECT_EQ(chart.categories, (QStringList{"01/05/26", "01/06/26"})) << "in time order, not row order";
    ASSERT_EQ(chart.series.size(), 2);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("ICU"));
    // The first number of a point is its place in the category list. ICU has nothing on January 5,
    // so its only point is at 1 and no zero is put in for the missing day.
    EXPECT_EQ(chart.series[0].points, (QList<QPointF>{{1, 30}}));
    EXPECT_EQ(chart.series[1].name, QStringLiteral("WARD"));
    EXPECT_EQ(chart.series[1].points, (QList<QPointF>{{0, 20}, {1, 40}})) << "a Null value is no point";
    // The limits cover all series together: 20 comes from WARD's first day and 40 from its second.
    EXPECT_EQ(chart.minimum, 20);
    EXPECT_EQ(chart.maximum, 40);
}

TEST(ReportLayout, AChartsNormalRangeIsTheLastRowsAndWidensTheValueAxis)
{
    const QByteArray withRange = R"({ "format": 1, "data": { "statement": "-" },
      "bands": { "summary": { "height": 4000, "items": [ { "type": "chart", "width": 8000, "height": 4000,
        "category": "Day", "value": "Result", "rangeLow": "Low", "rangeHigh": "High", "rangeName": "Normal" } ] } } })";
    // The same chart without the range keys. The rows still carry Low and High, which must then
    // have no effect.
    const QByteArray without = R"({ "format": 1, "data": { "statement": "-" },
      "bands": { "summary": { "height": 4000, "items": [ { "type": "chart", "width": 8000, "height": 4000,
        "category": "Day", "value": "Result" } ] } } })";
    const QStringList fields = {"Day", "Result", "Low", "High"};
    const struct
    {
        const char *what;
        QByteArray json;
        QList<ValueList> rows;
        bool hasRange;
        // The range itself, then the ends of the value axis, which cover the points and the range
        // together. Results of 17.5 and 18.2 with a range of 12 to 16 give an axis from 12 to
        // 18.2.
        double low, high, minimum, maximum;
    } cases[] = {
        {"inside the range", withRange, {{1, 13.1, 12, 16}, {2, 14.0, 12, 16}}, true, 12, 16, 12, 16},
        {"above it", withRange, {{1, 17.5, 12, 16}, {2, 18.2, 12, 16}}, true, 12, 16, 12, 18.2},
        {"the range of the last row", withRange, {{1, 5, 3, 6}, {2, 5.5, 3.5, 5.2}}, true, 3.5, 5.2, 3.5, 5.5},
        {"a row without a range keeps the last one", withRange, {{1, 5, 3, 6}, {2, 5.5, Value(), Value()}}, true, 3, 6, 3, 6},
        {"limits given as text, upside down", withRange, {{1, 140, "145", " 135 "}}, true, 135, 145, 135, 145},
        {"no row with a range", withRange, {{1, 140, Value(), 145}, {2, 141, "N/A", 145}}, false, 0, 0, 140, 141},
        {"a chart without a range", without, {{1, 140, 135, 145}}, false, 0, 0, 140, 140},
    };
    // In the last-row case the axis starts at 3.5 and not at the 3 of the row before, so a
    // replaced range no longer widens it. Limits given as text are trimmed, read as numbers and
    // put in order: "145" and " 135 " become 135 to 145. One limit without the other counts as no
    // range.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto report = reportFromText(c.json);
        const ReportDocument doc = layOut(*report, makeRows(fields, c.rows));
        ASSERT_EQ(doc.charts.size(), 1u);
        const ReportChartData &chart = doc.charts[0];
        EXPECT_EQ(chart.hasRange, c.hasRange);
        // Without a range the zeros in the table mean nothing, so the limits are compared only
        // when there is one.
        if (c.hasRange) {
            EXPECT_EQ(chart.rangeLow, c.low);
            EXPECT_EQ(chart.rangeHigh, c.high);
            EXPECT_EQ(chart.rangeName, QStringLiteral("Normal"));
        }
        EXPECT_EQ(chart.minimum, c.minimum);
        EXPECT_EQ(chart.maximum, c.maximum);
    }
}

TEST(ReportLayout, AFailingQueryOrAMissingFieldIsOneMessageNamingTheReport)
{
    WardLogDatabase db;
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Log.RPT")));
    report->setParameterValues(kAllFive);
    auto connection = db.reader();
    // Must be set before the run so that the report's query meets it. The text given here has to
    // come back at the end of the report's message.
    connection->faults().failAt(1, QStringLiteral("The server is not answering."));
    try {
        reports::runReport(*report, connection.get());
        // Reached only when no error was thrown. The test catches the error itself, because the
        // exact wording matters and not only the type.
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The report Ward_Log.RPT cannot get its data: The server is not answering."));
    }

    // Reading cannot know which fields the data will return, so this report is accepted; the
    // unknown field comes to light only when rows are laid out.
    auto missing = reportFromText(R"({ "format": 1, "data": { "statement": "-" },
        "bands": { "detail": { "height": 240, "items": [ { "type": "text", "width": 900, "height": 240, "text": "{Nope}" } ] } } })");
    try {
        layOut(*missing, makeRows({"Name"}, {{"Ana"}}));
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The report Test.RPT shows the field Nope, which its data does not return."));
    }
}

TEST(ReportValueFormats, ShowEachFormatAndNothingForNull)
{
    using reports::ValueFormat;
    const struct
    {
        // Texts are read as numbers or dates where the format needs one, so "12.5" becomes 12.50.
        // What cannot be read is shown unchanged, as with N/A, so the reader still sees what was
        // stored.
        Value value;
        ValueFormat format;
        // A half is rounded up, 2.5 to 3, and 0.1 + 0.2 shows as 0.3 without its binary remainder.
        // With no format a date at midnight prints without a time.
        const char *expected;
    } cases[] = {
        {Value(1234.5), ValueFormat::Amount, "1,234.50"},
        {Value("12.5"), ValueFormat::Amount, "12.50"},
        {Value("N/A"), ValueFormat::Amount, "N/A"},
        {Value(), ValueFormat::Amount, ""},
        {Value(2.5), ValueFormat::Integer, "3"},
        {Value(0.1 + 0.2), ValueFormat::Number, "0.3"},
        {Value("2026-01-05 14:30:00.000"), ValueFormat::Date, "01/05/2026"},
        {Value(values::makeDateTime(2026, 1, 5, 14, 30)), ValueFormat::DateTime, "01/05/2026 02:30:00 PM"},
        {Value(values::makeDateTime(2026, 1, 5, 14, 30)), ValueFormat::Time, "02:30:00 PM"},
        {Value(values::makeDateTime(2026, 1, 5)), ValueFormat::LongDate, "Monday, January 5, 2026"},
        {Value(values::makeDateTime(2026, 1, 5)), ValueFormat::None, "01/05/2026"},
        {Value("not a date"), ValueFormat::ShortDate, "not a date"},
        {Value("icu"), ValueFormat::Upper, "ICU"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reports::formatValue(c.value, c.format), QString::fromUtf8(c.expected)) << c.expected;
}
