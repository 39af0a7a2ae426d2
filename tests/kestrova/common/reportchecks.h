// What every report file must show on the page, for the tests that lay
// report files out: each text whole in its box, and no two texts printed
// over each other. Each answers the faults it found, one a line.
#pragma once

#include "platform/reports/reportdocument.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace reportchecks {

// Where a text's glyphs fall: its lines, wrapped in its box, aligned in it.
inline QRectF inkOf(const ReportPageItem &item)
{
    const QFontMetricsF fm(item.style->font);
    const int flags = int(item.style->alignment) | Qt::AlignTop | (item.preBroken ? 0 : Qt::TextWordWrap);
    return fm.boundingRect(item.rect, flags, item.text);
}

// Texts their box cuts: wider than the box, or with more lines than it holds.
inline QStringList cutTexts(const ReportDocument &doc)
{
    QStringList faults;
    for (int page = 0; page < doc.pageCount(); ++page) {
        for (const ReportPageItem &item : doc.pages[size_t(page)]) {
            if (item.kind != ReportPageItem::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            const QRectF ink = inkOf(item);
            const double spacing = QFontMetricsF(item.style->font).lineSpacing();
            const double shown = item.preBroken ? ink.height() : std::floor(item.rect.height() / spacing + 1e-6) * spacing;
            if (ink.width() > item.rect.width() + 1 || ink.height() > shown + 1)
                faults << QStringLiteral("page %1: \"%2\" is cut by its box").arg(page + 1).arg(item.text);
        }
    }
    return faults;
}

inline QStringList overlappingTexts(const ReportDocument &doc)
{
    QStringList faults;
    for (int page = 0; page < doc.pageCount(); ++page) {
        // What prints: the glyphs inside the box (a cut text is told apart).
        std::vector<std::pair<QRectF, const ReportPageItem *>> inks;
        for (const ReportPageItem &item : doc.pages[size_t(page)])
            if (item.kind == ReportPageItem::Kind::Text && !item.text.trimmed().isEmpty())
                inks.emplace_back(inkOf(item).intersected(item.preBroken ? inkOf(item) : item.rect), &item);
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j) {
                const QRectF shared = inks[i].first.intersected(inks[j].first);
                // A twentieth of a point is rounding, not overlap.
                if (shared.width() > 20 && shared.height() > 20)
                    faults << QStringLiteral("page %1: \"%2\" prints over \"%3\"")
                                  .arg(page + 1)
                                  .arg(inks[i].second->text, inks[j].second->text);
            }
    }
    return faults;
}

} // namespace reportchecks
