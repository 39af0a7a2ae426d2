// Number rules shared by every screen: the leading-number value of a typed
// text, and numbers written back without float noise. The rules themselves
// are the grid core's, which Moravel reads its cells with too; the screens
// read an exponent after "E" or "D", as their typed values always have.
#pragma once

#include "gridcore/numbers.h"

#include <QString>

namespace values {

// The value of the number a text starts with, blanks ignored: "12A" is 12,
// "1/2" is 1, "." is 0, " 350" is 350, "-1.5e2x" is -150, "1D3" is 1000,
// "" is 0.
inline double leadingNumber(QStringView text)
{
    return gridcore::numbers::leadingNumber(text, gridcore::numbers::Exponent::EOrD);
}

// Shortest decimal text of a number, at most 15 significant digits, never an
// exponent within the range amounts live in: 12.5 gives "12.5", 25 gives "25",
// 0.1 + 0.2 gives "0.3".
using gridcore::numbers::decimalText;

// A number rounded half away from zero to a fixed count of decimals, with or
// without thousands separators: formatNumber(1234.5, 2, true) is "1,234.50".
using gridcore::numbers::formatNumber;

// Rounds half away from zero on the number's decimal text, so 2.345 rounds to
// 2.35 as a person would expect.
using gridcore::numbers::roundHalfUp;

} // namespace values
