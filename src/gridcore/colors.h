// Colour values as the grids' settings and the screens write them: a number
// 0x00BBGGRR (blue, green and red bytes, red lowest), or, with the top bit
// set (0x800000nn), the desktop's system colour number nn, taken from a
// palette when it is drawn.
#pragma once

#include <QColor>
#include <QPalette>

namespace gridcore {

inline constexpr quint32 kSystemColorBit = 0x80000000u;

inline bool isSystemColor(quint32 value)
{
    return (value & 0xFF000000u) == kSystemColorBit;
}

// The colour a value stands for; system colours come from the palette's
// active group.
QColor colorFromValue(quint32 value, const QPalette &palette);

// The 0x00BBGGRR number of a colour.
quint32 valueOfColor(const QColor &color);

} // namespace gridcore
