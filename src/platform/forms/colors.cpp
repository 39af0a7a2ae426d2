#include "colors.h"

#include <QApplication>
#include <QPalette>

namespace forms {

namespace {

QColor paletteColor(quint32 index)
{
    const QPalette p = QApplication::palette();
    switch (SystemColor(index | 0x80000000u)) {
    case SystemColor::ScrollBar:
    case SystemColor::ButtonFace:
        return p.color(QPalette::Button);
    case SystemColor::Desktop:
    case SystemColor::AppWorkspace:
        return p.color(QPalette::Dark);
    case SystemColor::Window:
        return p.color(QPalette::Base);
    case SystemColor::WindowText:
        return p.color(QPalette::WindowText);
    case SystemColor::Highlight:
        return p.color(QPalette::Highlight);
    case SystemColor::HighlightText:
        return p.color(QPalette::HighlightedText);
    case SystemColor::ButtonShadow:
        return p.color(QPalette::Mid);
    case SystemColor::GrayText:
        return p.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::ButtonText:
        return p.color(QPalette::ButtonText);
    case SystemColor::InfoText:
        return p.color(QPalette::ToolTipText);
    case SystemColor::InfoBackground:
        return p.color(QPalette::ToolTipBase);
    }
    return p.color(QPalette::WindowText);
}

} // namespace

QColor bgrColor(quint32 value)
{
    if (value & 0x80000000u)
        return paletteColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 bgrValue(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

QColor colorFromCode(QStringView code)
{
    QStringView s = code.trimmed();
    bool ok = false;
    quint32 value = 0;
    if (s.startsWith(u"&H", Qt::CaseInsensitive)) {
        s = s.mid(2);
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
