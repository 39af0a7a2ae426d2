// The number rules of the editor: the leading number of a cell's text, a
// number written plainly, and the two-decimal form of currency cells.
#pragma once

#include <QString>

namespace Moravel::numbers {

// The value of the number a text starts with, blanks ignored: "12A" is 12,
// "1/2" is 1, "." and "" are 0, "-2.5" is -2.5.
double leadingNumber(QStringView text);

// True when the whole text, blanks around it aside, is one number.
bool isNumber(QStringView text);

// At most 15 significant digits, no float noise, no blanks: 1.5, -1, 0.3.
QString plainText(double value);

// Two decimals, at least one integer digit, no grouping: 7 gives "7.00".
// Rounds half away from zero on the decimal digits, so 2.345 gives "2.35".
QString twoDecimals(double value);

// The text a currency cell receives: a number in two-decimal form, any
// other text unchanged, an empty text empty.
QString currencyText(const QString &text);

} // namespace Moravel::numbers
