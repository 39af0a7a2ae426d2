// Painting laid-out pages into PDF files and onto a printer (a PDF-file
// printer, as no real one is there in tests), read back with Qt PDF.
#include "reporttestsupport.h"

#include "platform/reports/reporterror.h"
#include "platform/reports/reportpainter.h"
#include "platform/values/datetimes.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Every amount is 10.0, so a total is ten times the row count. Rows whose number divides by 3 go
// to WARD and the others to ICU, so 120 rows give 40 and 80. The dates alternate between the two
// days passed as the first two parameters.
ReportDocument wardLogOf(int rows)
{
    WardLogDatabase db;
    // Only row 4 gets a remark, one long sentence, so that a single row carries far more text than
    // its neighbours. The other rows store a default Value there.
    for (int i = 0; i < rows; ++i)
        db.add(i % 3 ? QStringLiteral("ICU") : QStringLiteral("WARD"), values::makeDateTime(2026, 1, 5 + i % 2, 9),
               QStringLiteral("Patient %1").arg(i, 3, 10, QChar(u'0')), 10.0,
               i == 4 ? Value(QStringLiteral("Referred to the pulmonary service for an assessment of the chronic "
                                             "cough; to be seen again after the chest x-ray."))
                      : Value());
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Log.RPT")));
    report->setParameterValues({"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road",
                                "ZTK AUDIT REPORT"});
    report->setTitle(QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    // The connection is declared after db and so is destroyed first, before db removes its
    // temporary folder. The returned document is then used with neither of them alive.
    auto connection = db.reader();
    return reports::runReport(*report, connection.get());
}

// Collapses each run of whitespace, line breaks included, into one space, so a search for a phrase
// does not depend on how the PDF text was split up.
QString pdfText(QPdfDocument &pdf, int page)
{
    return pdf.getAllText(page).text().simplified();
}

} // namespace

TEST(ReportPdf, WritesEveryPageWithItsTextsAndPageSize)
{
    const ReportDocument doc = wardLogOf(120);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ward log.pdf"));
    reports::writePdf(doc, path);

    QPdfDocument pdf;
    // The checks below read pages by index, so the test has to stop here if the file did not load
    // or, next, if the page count differs.
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), doc.pageCount());
    // PDF sizes are in points of 1/72 inch: 612 by 792 is 8.5 by 11 inches. Converting to whole
    // numbers keeps a tiny fraction in the stored size from failing the comparison.
    EXPECT_EQ(pdf.pagePointSize(0).toSize(), QSize(612, 792));
    const QString first = pdfText(pdf, 0);
    EXPECT_TRUE(first.contains(QStringLiteral("LUMERIC GENERAL HOSPITAL"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Department: ICU"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of %1").arg(doc.pageCount()))) << first.toStdString();
    // Pages are read back by an index from 0, so the last is the count less one. The expected
    // grand total is 120 rows of 10.0, written with a thousands separator and two decimals.
    const QString last = pdfText(pdf, pdf.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("Total 1,200.00"))) << last.toStdString();
}

TEST(ReportPdf, PrintsWithoutADialogAllPagesOrTheChosenRange)
{
    const ReportDocument doc = wardLogOf(120);
    // The range case below asks for pages 2 to 3, so a shorter document could not satisfy it.
    ASSERT_GE(doc.pageCount(), 3);
    QTemporaryDir dir;
    const struct
    {
        // Both ends of a range are printed, so 2 to 3 means two pages. The from value also names
        // the output file, and a new case needs its own value or it would write over another
        // case's PDF.
        bool range;
        int from, to, expectedPages;
    } cases[] = {{false, 0, 0, doc.pageCount()}, {true, 2, 3, 2}};
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("printed-%1.pdf").arg(c.from));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        reports::preparePrinter(doc, printer);
        // The range reaches printReport only through the printer's own settings. With no range
        // set, the whole document is expected.
        if (c.range) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        reports::printReport(doc, printer);
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.pageCount(), c.expectedPages);
        if (c.range) {
            // The first page of the file must be page 2 of the report. The page count alone would
            // also pass if the first two pages had been printed.
            EXPECT_TRUE(pdfText(pdf, 0).contains(QStringLiteral("Page 2 of")));
        }
    }
}

TEST(ReportPdf, KeepsALandscapePageWideAndRefusesAFileItCannotWrite)
{
    auto report = reportFromText(R"({ "format": 1, "page": { "size": "A4", "orientation": "landscape" },
        "bands": { "title": { "height": 300, "items": [ { "type": "text", "width": 5000, "height": 300, "text": "Wide" } ] } } })",
                                 QStringLiteral("Wide.RPT"));
    // With an empty record set the page has only the title band to show, which is enough to test
    // its shape.
    const ReportDocument doc = layOut(*report, Recordset());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.pdf"));
    reports::writePdf(doc, path);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    EXPECT_GT(pdf.pagePointSize(0).width(), pdf.pagePointSize(0).height());

    // The parent folder is never created, so opening the file fails whatever rights the user
    // running the tests has.
    const QString blocked = dir.filePath(QStringLiteral("no-such-folder/wide.pdf"));
    try {
        reports::writePdf(doc, blocked);
        // Reached only if writePdf returns normally, so a failure that is silently swallowed also
        // fails the test. The message is expected to hold the name given to reportFromText and the
        // full path.
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The report Wide.RPT cannot be written to %1.").arg(blocked));
    }
}

TEST(ReportPainter, TextCutAtTheBottomOfItsBoxShowsWholeLinesOnly)
{
    // A box one and a half lines high holding three lines of text.
    ReportTextStyle style;
    style.font = QFont(QStringLiteral("DejaVu Sans"));
    // Font size, line spacing and box share one unit, which the painter's scale of 0.1 turns into
    // pixels: letters of size 200 come out about 20 pixels high, and the box is 300 pixels wide.
    style.font.setPixelSize(200);
    const double spacing = QFontMetricsF(style.font).lineSpacing();
    ReportDocument doc;
    ReportPageItem item;
    item.rect = QRectF(0, 0, 3000, spacing * 1.5);
    item.text = QStringLiteral("MMMM MMMM MMMM MMMM MMMM MMMM MMMM MMMM");
    // The item keeps only the address of the style, so the style must stay alive until the page
    // has been painted.
    item.style = &style;
    doc.pages.push_back({item});

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.1, 0.1); // twips to image pixels
    reports::paintPage(painter, doc, 0);
    painter.end();

    // Counts pixels darker than mid grey, which leaves out faint smoothed edges. The row on the
    // upper boundary is skipped because it may still hold ink from the line above. With a spacing
    // of 230, the second call below looks at rows 24 to 33.
    auto inkBetween = [&](double fromTwips, double toTwips) {
        int ink = 0;
        for (int y = int(fromTwips * 0.1) + 1; y < int(toTwips * 0.1); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    EXPECT_GT(inkBetween(0, spacing), 0);                  // the first line is there
    EXPECT_EQ(inkBetween(spacing, spacing * 1.5), 0);      // nothing of the second
}

TEST(ReportPainter, AChartShadesItsNormalRangeAcrossThePlotOnlyWhenItHasOne)
{
    ReportTextStyle style;
    style.font = QFont(QStringLiteral("DejaVu Sans"));
    style.font.setPixelSize(160);
    // Pixels are compared with this colour exactly, so it has to match the painter's fill, and
    // blended pixels along an edge are not counted.
    const QColor band(0xdc, 0xf2, 0xe0);
    for (bool withRange : {true, false}) {
        SCOPED_TRACE(withRange);
        ReportChartData chart;
        chart.categories = {"01/05/26", "01/06/26", "01/07/26"};
        chart.series = {{QStringLiteral("Result"), {{0, 11}, {1, 13}, {2, 18}}}};
        chart.minimum = 11;
        chart.maximum = 18;
        // The low and high values are set in both passes, so only this flag can make the
        // difference between shading and none.
        chart.hasRange = withRange;
        chart.rangeLow = 12;
        chart.rangeHigh = 16;
        chart.rangeName = QStringLiteral("Normal range");
        ReportDocument doc;
        doc.charts.push_back(chart);
        ReportPageItem item;
        item.kind = ReportPageItem::Kind::Chart;
        item.rect = QRectF(0, 0, 6000, 4000);
        item.style = &style;
        // This is an index into doc.charts, not a pointer, so the chart has to be in that list
        // before the page is painted.
        item.chart = 0;
        doc.pages.push_back({item});

        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.1, 0.1);
        reports::paintPage(painter, doc, 0);
        painter.end();
        // The starting values lie outside the image on opposite sides, so the first matching pixel
        // replaces both. They mean nothing while shaded is 0, which is why the pass without a
        // range leaves before using them.
        int shaded = 0, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == band) {
                    ++shaded;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (!withRange) {
            EXPECT_EQ(shaded, 0);
            continue;
        }
        // The band (and its legend swatch) covers a good part of the plot's height: 4 of 7 units.
        EXPECT_GT(shaded, 10000);
        EXPECT_GT(bottom - top, 100);
    }
}
