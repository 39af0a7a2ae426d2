// Rounding works on the decimal digits of a number (15 significant digits),
// never on its binary value, so totals come out as a person adds them.
#include "cellnumbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Moravel::numbers {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    // Keeps the later narrowing to char lossless, as only ASCII digits get through.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The value rounded to 15 significant digits, as plain decimal text.
QString fifteenDigits(double value)
{
    char buf[64];
    // Two steps: %.14e cuts the value to 15 significant digits, then %.15g writes it without
    // trailing zeros. 0.1 + 0.2 comes out as "0.3". From 1e15 up, and below 0.0001, %.15g writes
    // an exponent.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const double rounded = std::strtod(buf, nullptr);
    std::snprintf(buf, sizeof buf, "%.15g", rounded);
    return QString::fromLatin1(buf);
}

} // namespace

double leadingNumber(QStringView text)
{
    QByteArray digits;
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        digits += char(text[i++].unicode());
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Blanks are dropped inside the number as well: "1 234.5" is read as 1234.5.
        if (isBlank(c))
            continue;
        if (isAsciiDigit(c)) {
            digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
            exponent += char(text[j++].unicode());
        bool expDigit = false;
        while (j < text.size() && isAsciiDigit(text[j])) {
            exponent += char(text[j++].unicode());
            expDigit = true;
        }
        // Added only when digits follow the letter, so "5e" and "5e+" are both 5.
        if (expDigit)
            digits += exponent;
    }
    return std::strtod(digits.constData(), nullptr);
}

bool isNumber(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    // Must come before the sign test, which reads the first character.
    if (trimmed.isEmpty())
        return false;
    qsizetype i = 0;
    if (trimmed[i] == u'-' || trimmed[i] == u'+')
        ++i;
    bool anyDigit = false;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (isAsciiDigit(c))
            anyDigit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point is no number, though leadingNumber would give 0 for it.
    if (!anyDigit)
        return false;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        ++i;
        if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
            ++i;
        bool expDigit = false;
        while (i < trimmed.size() && isAsciiDigit(trimmed[i])) {
            ++i;
            expDigit = true;
        }
        // Stricter than leadingNumber, which ignores an exponent without digits: "5e" is refused
        // here.
        if (!expDigit)
            return false;
    }
    return i == trimmed.size();
}

QString plainText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Catches negative zero too, which %.15g would write as "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    return fifteenDigits(value);
}

QString twoDecimals(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.00");
    // Scale on the decimal digits, then round half away from zero.
    const double scaled = std::strtod(fifteenDigits(value * 100.0).toLatin1().constData(), nullptr);
    // 1.005 * 100 is 100.49999999999999 in binary; cut to 15 digits it is 100.5, which rounds to
    // 101 and shows "1.01". Without that cut it would show "1.00".
    const double cents = std::round(scaled);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", cents / 100.0);
    QString out = QString::fromLatin1(buf);
    // A small negative such as -0.001 rounds to negative zero, and printf keeps its sign.
    if (out == u"-0.00")
        out = QStringLiteral("0.00");
    return out;
}

QString currencyText(const QString &text)
{
    // Decides before any value is read, since leadingNumber would turn "12A" into 12. Such text,
    // and empty text, comes back as it was; " 12.5 " becomes "12.50".
    if (!isNumber(text))
        return text;
    return twoDecimals(leadingNumber(text));
}

} // namespace Moravel::numbers
