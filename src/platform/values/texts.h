// Text rules shared by every screen: blanks trimmed as the screens trim them
// (spaces only), upper-casing, fixed-width padding.
#pragma once

#include <QString>

namespace values {

// Removes leading and trailing spaces (not tabs or line breaks).
QString trimBlanks(QStringView text);
QString trimLeft(QStringView text);
QString trimRight(QStringView text);
QString upper(QStringView text);
// The first / last n characters (all of the text when shorter).
QString left(QStringView text, qsizetype n);
QString right(QStringView text, qsizetype n);
// Text padded with blanks on the right (or cut) to exactly width characters.
QString padRight(QStringView text, qsizetype width);
QString padLeft(QStringView text, qsizetype width);

} // namespace values
