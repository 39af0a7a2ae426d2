/*
 * Works out the page size in twips and finds parameters and subreports by name, ignoring case.
 */
#include "reportdefinition.h"

QSizeF ReportDefinition::pageSizeTwips() const
{
    const QSizeF points = pageSize.size(QPageSize::Point);
    // 20 twips to a point: Letter is 612 x 792 points, so 12240 x 15840.
    const QSizeF twips(points.width() * 20, points.height() * 20);
    return landscape ? twips.transposed() : twips;
}

int ReportDefinition::parameterIndex(const QString &name) const
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int ReportDefinition::subreportIndex(const QString &name) const
{
    for (size_t i = 0; i < subreportNames.size(); ++i)
        if (subreportNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
