/*
 * Converts between colour numbers, their text form and QColor, leaving the numbers to gridcore and
 * resolving system colours against the application's current palette.
 */
#include "colors.h"

#include "gridcore/colors.h"

#include <QApplication>

namespace forms {

QColor bgrColor(quint32 value)
{
    return gridcore::colorFromValue(value, QApplication::palette());
}

quint32 bgrValue(const QColor &color)
{
    return gridcore::valueOfColor(color);
}

QColor colorFromCode(QStringView code)
{
    QStringView s = code.trimmed();
    bool ok = false;
    quint32 value = 0;
    if (s.startsWith(u"&H", Qt::CaseInsensitive)) {
        s = s.mid(2);
        // The closing & is optional, and dropped only after an &H prefix, so "255&" fails to parse
        // and gives an invalid colour.
        if (s.endsWith(u'&'))
            s.chop(1);
        value = s.toUInt(&ok, 16);
    } else {
        value = s.toUInt(&ok, 10);
    }
    if (!ok || s.isEmpty())
        return QColor();
    return bgrColor(value);
}

QString colorCode(const QColor &color)
{
    return QStringLiteral("&H%1&").arg(bgrValue(color), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace forms
