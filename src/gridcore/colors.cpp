#include "colors.h"

#include <iterator>

namespace gridcore {

namespace {

// The system colours by number, as the palette roles that play their part.
constexpr QPalette::ColorRole kSystemRoles[] = {
    QPalette::Button,          // 0 scroll bars
    QPalette::Dark,            // 1 desktop
    QPalette::Highlight,       // 2 active title bar
    QPalette::Mid,             // 3 inactive title bar
    QPalette::Window,          // 4 menu bar
    QPalette::Base,            // 5 window background
    QPalette::Shadow,          // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::WindowText,      // 8 window text
    QPalette::HighlightedText, // 9 title bar text
    QPalette::Button,          // 10 active border
    QPalette::Button,          // 11 inactive border
    QPalette::Dark,            // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Mid,             // 16 button shadow
    QPalette::NoRole,          // 17 grey text: the disabled text colour
    QPalette::ButtonText,      // 18 button text
    QPalette::Light,           // 19 inactive title bar text
    QPalette::Light,           // 20 3D highlight
    QPalette::Shadow,          // 21 3D dark shadow
    QPalette::Midlight,        // 22 3D light
    QPalette::ToolTipText,     // 23 tool-tip text
    QPalette::ToolTipBase,     // 24 tool-tip background
};

} // namespace

QColor colorFromValue(quint32 value, const QPalette &palette)
{
    if (!isSystemColor(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const quint32 index = value & 0xFF;
    if (index >= std::size(kSystemRoles))
        return palette.color(QPalette::Active, QPalette::WindowText);
    if (kSystemRoles[index] == QPalette::NoRole)
        return palette.color(QPalette::Disabled, QPalette::Text);
    return palette.color(QPalette::Active, kSystemRoles[index]);
}

quint32 valueOfColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace gridcore
