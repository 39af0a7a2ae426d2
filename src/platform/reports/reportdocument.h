// A report laid out into pages: for every page, the positioned texts, lines,
// boxes, pictures and charts to draw, in twips from the page's top-left
// corner. Laid out once; painted as often as needed on the viewer, a printer
// or a PDF file, so all three show the same pages.
#pragma once

#include "reportdefinition.h"

#include <QPageLayout>
#include <QPointF>
#include <memory>
#include <vector>

struct ReportPageItem
{
    enum class Kind : quint8 { Text, Line, Box, Picture, Chart };
    Kind kind = Kind::Text;
    // Text already broken into lines ('\n'), drawn one line a line spacing;
    // otherwise wrapped inside the box and cut at its edge.
    bool preBroken = false;
    bool pageRefs = false; // shows the page number or count
    QRectF rect;
    QString text;
    const ReportTextStyle *style = nullptr; // Text, Chart
    const ReportItem *source = nullptr;     // Line, Box, Picture: pen, colours, image
    int chart = -1;                         // Chart: index in the document's charts
};

struct ReportChartSeries
{
    QString name;
    QList<QPointF> points; // x: the category's index
};

struct ReportChartData
{
    QString title;
    QStringList categories;
    QList<ReportChartSeries> series;
    double minimum = 0;
    double maximum = 0;
    // The shaded band of normal values, when the chart has one.
    bool hasRange = false;
    double rangeLow = 0;
    double rangeHigh = 0;
    QString rangeName;
};

// One entry of the viewer's group tree: a group header as printed.
struct ReportGroupEntry
{
    int level = 0;
    QString label;
    int page = 0;
    double y = 0;
};

class ReportDocument
{
public:
    QString fileName;
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    bool landscape = false;
    std::vector<std::vector<ReportPageItem>> pages;
    std::vector<ReportChartData> charts;
    std::vector<ReportGroupEntry> groups;
    // Keeps the styles, pictures and pens the items point at alive.
    std::shared_ptr<const ReportDefinition> definition;

    int pageCount() const { return int(pages.size()); }
    QSizeF pageSizeTwips() const;
    QPageLayout pageLayout() const; // no margins: the pages carry their own
    // The texts of a page from top to bottom, left to right.
    QStringList texts(int page) const;
};
