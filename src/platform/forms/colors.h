// Colours as the screens write them: a number &H00BBGGRR& (blue, green and
// red bytes, red lowest), or, with the top bit set (&H80000008&), one of the
// desktop's system colours by number. bgrColor(0x00FEE2C5) is the light blue
// of alternate list rows; bgrColor(255) is red.
#pragma once

#include <QColor>
#include <QString>

namespace forms {

// The desktop colours the screens name, by their numbers.
enum class SystemColor : quint32 {
    ScrollBar = 0x80000000,
    Desktop = 0x80000001,
    ActiveTitle = 0x80000002,  // active title bar
    Window = 0x80000005,       // window background
    WindowText = 0x80000008,
    Highlight = 0x8000000D,
    HighlightText = 0x8000000E,
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    GrayText = 0x80000011,
    ButtonText = 0x80000012,
    AppWorkspace = 0x8000000C,
    InfoText = 0x80000017,     // tool-tip text
    InfoBackground = 0x80000018,
};

// 0x00BBGGRR, or a system colour number, as a QColor.
QColor bgrColor(quint32 value);
inline QColor systemColor(SystemColor c) { return bgrColor(quint32(c)); }
// The 0x00BBGGRR number of a colour (system colours give their current value).
quint32 bgrValue(const QColor &color);

// "&H00FEE2C5&", "&HFF0000", "&H80000008&" or decimal "16711680"; an invalid
// QColor for anything else.
QColor colorFromCode(QStringView code);
// The "&H00BBGGRR&" form, eight hex digits in capitals.
QString colorCode(const QColor &color);

} // namespace forms
