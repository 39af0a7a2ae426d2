/*
 * Gives a laid-out document's page measures and lists a page's texts in reading order.
 */
#include "reportdocument.h"

#include <algorithm>

QSizeF ReportDocument::pageSizeTwips() const
{
    const QSizeF points = pageSize.size(QPageSize::Point);
    const QSizeF twips(points.width() * 20, points.height() * 20);
    return landscape ? twips.transposed() : twips;
}

QPageLayout ReportDocument::pageLayout() const
{
    return QPageLayout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QStringList ReportDocument::texts(int page) const
{
    std::vector<const ReportPageItem *> items;
    // at() throws std::out_of_range for a page that does not exist.
    for (const ReportPageItem &item : pages.at(size_t(page)))
        if (item.kind == ReportPageItem::Kind::Text)
            items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const ReportPageItem *a, const ReportPageItem *b) {
        // Tops are compared exactly: a text at 100 comes before one at 100.5 even when it stands
        // further right.
        if (a->rect.top() != b->rect.top())
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const ReportPageItem *item : items)
        out.append(item->text);
    return out;
}
