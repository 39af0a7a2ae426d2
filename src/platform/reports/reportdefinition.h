// What a report file says, once read: page set-up, parameter fields in their
// order, where the rows come from, groups, bands of positioned items and
// named subreports. Read-only after loading; the opened reports and the pages
// laid out from them share one definition, so pages may point into it.
// FORMAT.md describes the file; reportfile.cpp reads it.
#pragma once

#include "texttemplate.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

struct ReportTextStyle
{
    QFont font; // pixel size in twips, so measuring needs no device
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct ReportChartSpec
{
    int categorySlot = -1;
    int valueSlot = -1;
    int seriesSlot = -1; // -1: one line named after the value field
    QString valueName;
    // The band of values counted normal, from two fields of the rows; -1: none.
    int rangeLowSlot = -1;
    int rangeHighSlot = -1;
    QString rangeName;
    reports::ValueFormat categoryFormat = reports::ValueFormat::None;
    QString title;
};

struct ReportItem
{
    enum class Kind { Text, Line, Box, Picture, Chart, Subreport };
    Kind kind = Kind::Text;
    QRectF rect; // twips from the band's top-left corner

    // Text
    reports::TextTemplate text;
    const ReportTextStyle *style = nullptr;
    bool grow = false;

    // Line, Box
    double pen = 15;
    QColor color = Qt::black;
    QColor fill; // invalid: none

    // Picture
    QImage picture;

    // Chart
    ReportChartSpec chart;

    // Subreport: its index in the definition's subreports
    int subreport = -1;
};

// A run of a band: either items (a plain band, or the part of a band above,
// between or below its subreports) or one subreport.
struct ReportBandSection
{
    double height = 0;
    std::vector<ReportItem> items;
    bool grows = false; // holds an item that grows with its text
    int subreport = -1; // >= 0: this section is that subreport
    double subreportX = 0;
};

struct ReportBand
{
    double height = 0;
    bool newPageBefore = false;
    bool newPageAfter = false;
    std::vector<ReportBandSection> sections; // one, unless the band holds subreports
    bool isEmpty() const { return sections.empty(); }
};

struct ReportGroup
{
    int fieldSlot = -1;
    QString field;
    ReportBand header;
    ReportBand footer;
};

struct ReportParameter
{
    enum class Type { Text, Number, Date, DateTime };
    QString name;
    Type type = Type::Text;
};

struct ReportDataSource
{
    // Given: the caller reads the rows itself and hands them to the layout.
    enum class Kind { None, Procedure, Statement, Given };
    Kind kind = Kind::None;
    QString text; // the procedure's name or the statement
    QList<int> arguments; // parameter indexes, in order
};

class ReportDefinition
{
public:
    QString fileName; // as found on disk, for messages
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    bool landscape = false;
    QMarginsF margins = QMarginsF(720, 720, 720, 720);

    std::vector<ReportParameter> parameters;
    ReportDataSource data;
    QStringList fields; // by slot: every data field the items name
    std::vector<ReportGroup> groups;
    ReportBand titleBand, pageHeader, detail, pageFooter, summary;

    std::vector<QString> subreportNames;
    std::vector<std::unique_ptr<ReportDefinition>> subreports;
    // A subreport's values taken from the report holding it (its parameters
    // and title), in the order of the subreport's parameter fields; empty
    // when the program gives the values.
    std::vector<reports::TextTemplate> linkedValues;

    // Twips, orientation applied.
    QSizeF pageSizeTwips() const;
    int parameterIndex(const QString &name) const;
    int subreportIndex(const QString &name) const; // ignoring case; -1 when none

    // Owned here so that items and laid-out pages can point at them.
    std::vector<std::unique_ptr<ReportTextStyle>> styles;
};
