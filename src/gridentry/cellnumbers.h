// The number rules of the editor, on the grid core's number module: the
// leading number of a cell's text, a number written plainly, and the
// two-decimal form of currency cells. A cell's exponent is written with "E"
// alone; a "D" ends the number.
#pragma once

#include "gridcore/numbers.h"

#include <QString>

namespace Moravel::numbers {

// The value of the number a text starts with, blanks ignored: "12A" is 12,
// "1/2" is 1, "." and "" are 0, "-2.5" is -2.5, "1D3" is 1.
inline double leadingNumber(QStringView text)
{
    return gridcore::numbers::leadingNumber(text, gridcore::numbers::Exponent::E);
}

// True when the whole text, blanks around it aside, is one number.
inline bool isNumber(QStringView text)
{
    return gridcore::numbers::isNumber(text, gridcore::numbers::Exponent::E);
}

// At most 15 significant digits, no float noise, no blanks: 1.5, -1, 0.3.
inline QString plainText(double value)
{
    return gridcore::numbers::decimalText(value);
}

// Two decimals, at least one integer digit, no grouping: 7 gives "7.00".
// Rounds half away from zero on the decimal digits, so 2.345 gives "2.35".
inline QString twoDecimals(double value)
{
    return gridcore::numbers::formatNumber(value, 2);
}

// The text a currency cell receives: a number in two-decimal form, any
// other text unchanged, an empty text empty.
inline QString currencyText(const QString &text)
{
    return isNumber(text) ? twoDecimals(leadingNumber(text)) : text;
}

} // namespace Moravel::numbers
