// The number rules of typed and shown texts, one place for every reader: the
// leading-number value of a text, whether a whole text is one number, and
// numbers written back without float noise. Rounding works on a number's 15
// significant decimal digits, never on its binary value, so results match
// what a person computes by hand.
#pragma once

#include <QString>

namespace gridcore::numbers {

// The letters that open an exponent. The workstation's screens read "1D3" as
// 1000, as its typed values always have; the entry grid's cells know "E" only.
enum class Exponent { E, EOrD };

// The value of the number a text starts with, blanks ignored wherever they
// stand: "12A" is 12, "1/2" is 1, "." and "" are 0, " 350" is 350,
// "1 2 3" is 123, "-1.5e2x" is -150. An exponent counts only with digits.
double leadingNumber(QStringView text, Exponent exponent);

// True when the whole text, blanks around it aside, is one number.
bool isNumber(QStringView text, Exponent exponent);

// Shortest decimal text of a number, at most 15 significant digits, never an
// exponent within the range amounts live in: 12.5 gives "12.5", 25 gives "25",
// 0.1 + 0.2 gives "0.3"; infinities and NaN give "0".
QString decimalText(double value);

// A number rounded half away from zero to a fixed count of decimals, with or
// without thousands separators: formatNumber(1234.5, 2, true) is "1,234.50",
// formatNumber(2.345, 2) is "2.35"; never "-0.00".
QString formatNumber(double value, int decimals, bool thousands = false);

// Rounds half away from zero on the number's decimal text.
double roundHalfUp(double value, int decimals);

} // namespace gridcore::numbers
