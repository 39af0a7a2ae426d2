/*
 * Reads numbers out of typed text and writes doubles back as text. Reading gathers the accepted
 * characters in a byte buffer for strtod, and both readers judge an exponent through exponentAt.
 * Writing runs as a chain: toDecimal splits the double into sign, digits and point position,
 * roundDecimal shortens the digits where a count of decimals is asked for, and render lays them
 * out. No state is kept between calls.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gridcore::numbers {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    // Digits of other scripts fail here, because what passes is narrowed to char and handed to
    // strtod.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool opensExponent(QChar c, Exponent exponent)
{
    if (c == u'e' || c == u'E')
        return true;
    return exponent == Exponent::EOrD && (c == u'd' || c == u'D');
}

// The exponent at text[i] ("e", an optional sign, digits) as "e±ddd"; i moves
// past it. Empty, and i unmoved, when no digit follows the letter.
QByteArray exponentAt(QStringView text, qsizetype &i, Exponent exponent)
{
    if (i >= text.size() || !opensExponent(text[i], exponent))
        return {};
    qsizetype j = i + 1;
    // Written as "e" whichever letter was read, since strtod knows no D exponent: "1D3" goes on as
    // "1e3".
    QByteArray out = "e";
    if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
        out += char(text[j++].unicode());
    const qsizetype digitsFrom = j;
    while (j < text.size() && isAsciiDigit(text[j]))
        out += char(text[j++].unicode());
    if (j == digitsFrom)
        return {};
    i = j;
    return out;
}

} // namespace

double leadingNumber(QStringView text, Exponent exponent)
{
    QByteArray digits;
    digits.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // The sign is taken once, before the digits, so a later one ends the number: "1-2" is 1.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        digits += char(text[i++].unicode());
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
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
    digits += exponentAt(text, i, exponent);
    return std::strtod(digits.constData(), nullptr);
}

bool isNumber(QStringView text, Exponent exponent)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool anyDigit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i]))
            anyDigit = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    if (!anyDigit)
        return false;
    // On success exponentAt also moves i past the exponent, which the last test relies on: "1e5"
    // leaves i at 3, the size, while "1e" fails here.
    if (i < t.size() && opensExponent(t[i], exponent) && exponentAt(t, i, exponent).isEmpty())
        return false;
    return i == t.size();
}

namespace {

// |value| as its 15 significant decimal digits and the position of the
// decimal point: value = 0.d1d2...d15 * 10^point.
struct Decimal
{
    bool negative = false;
    QByteArray digits; // without leading or trailing zeros
    int point = 0;     // digits before the decimal point
};

Decimal toDecimal(double value)
{
    Decimal d;
    // Zero, negative zero, infinities and NaN all become empty digits without a sign, the form
    // render writes as 0.
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // "d.dddddddddddddde+XX", as printf's %.14e writes it, without its cost.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char *e = std::find(buf, written.ptr, 'e');
    char digits[16];
    int n = 0;
    for (const char *p = buf; p < e; ++p)
        if (*p != '.')
            digits[n++] = *p;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    d.digits = QByteArray(digits, n);
    int exp = 0;
    // from_chars takes a minus but no plus, so the plus is stepped over. 12.5 arrives as
    // 1.25000000000000e+01 and is held as digits 125, point 2.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exp);
    d.point = exp + 1;
    return d;
}

QString render(const Decimal &d, int minDecimals)
{
    if (d.digits.isEmpty()) {
        QString out = QStringLiteral("0");
        if (minDecimals > 0)
            out += u'.' + QString(minDecimals, u'0');
        return out;
    }
    QString intPart, fracPart;
    const int n = int(d.digits.size());
    if (d.point <= 0) {
        intPart = QStringLiteral("0");
        // Zeros between the point and the first digit: 0.05 is digits 5, point -1, giving "0" and
        // "05".
        fracPart = QString(-d.point, u'0') + QString::fromLatin1(d.digits);
    } else if (d.point >= n) {
        // Zeros stripped from a whole number come back: digits 12 with point 4 give 1200.
        intPart = QString::fromLatin1(d.digits) + QString(d.point - n, u'0');
    } else {
        intPart = QString::fromLatin1(d.digits.left(d.point));
        fracPart = QString::fromLatin1(d.digits.mid(d.point));
    }
    while (fracPart.size() < minDecimals)
        fracPart += u'0';
    QString out = intPart;
    if (!fracPart.isEmpty())
        out += u'.' + fracPart;
    if (d.negative)
        out.prepend(u'-');
    return out;
}

Decimal roundDecimal(Decimal d, int decimals)
{
    // For 2.345 to two decimals, point 1 gives keep 3; the digit at index 3 is 5, so 234 goes up
    // to 235. Looking at that one digit is enough, and the sign plays no part, so halves move away
    // from zero.
    const int keep = d.point + decimals; // digits kept
    if (keep >= d.digits.size())
        return d;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        d.negative = false;
        return d;
    }
    const bool up = d.digits[keep] >= '5';
    QByteArray kept = d.digits.left(keep);
    if (up) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        // The carry ran through every kept digit, or none were kept. 9.995 to two decimals turns
        // 999 into 1000 and point 1 into 2, which is 10; 0.005 keeps no digits and becomes 0.01.
        if (i < 0) {
            kept.prepend('1');
            d.point += 1;
        } else {
            kept[i] = char(kept[i] + 1);
        }
    }
    while (!kept.isEmpty() && kept.endsWith('0'))
        kept.chop(1);
    d.digits = kept;
    // Rounded away to nothing, so the sign goes too: -0.004 to two decimals shows "0.00".
    if (d.digits.isEmpty()) {
        d.point = 0;
        d.negative = false;
    }
    return d;
}

QString groupThousands(const QString &plain)
{
    const qsizetype dot = plain.indexOf(u'.');
    QString intPart = dot < 0 ? plain : plain.left(dot);
    const QString rest = dot < 0 ? QString() : plain.mid(dot);
    QString sign;
    // The sign is set aside so that it does not count as a digit; otherwise -123 would become
    // "-,123".
    if (intPart.startsWith(u'-')) {
        sign = QStringLiteral("-");
        intPart.remove(0, 1);
    }
    for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
        intPart.insert(i, u',');
    return sign + intPart + rest;
}

} // namespace

QString decimalText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const Decimal d = toDecimal(value);
    // Plain text covers 0.00001 (point -4) up to 15 whole digits; beyond that, 1e15 (point 16) is
    // written with an exponent and a capital E.
    if (!d.digits.isEmpty() && (d.point > 15 || d.point < -4))
        return QString::number(value, 'g', 15).toUpper();
    return render(d, 0);
}

QString formatNumber(double value, int decimals, bool thousands)
{
    const Decimal d = roundDecimal(toDecimal(value), decimals);
    const QString plain = render(d, decimals);
    return thousands ? groupThousands(plain) : plain;
}

double roundHalfUp(double value, int decimals)
{
    // Goes through the text so that the result is the double nearest to the rounded decimal.
    // Infinities and NaN come back as 0.
    return std::strtod(render(roundDecimal(toDecimal(value), decimals), 0).toLatin1().constData(), nullptr);
}

} // namespace gridcore::numbers
