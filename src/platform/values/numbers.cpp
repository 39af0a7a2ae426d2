// The number rules. Rounding works on the decimal text of a number (15
// significant digits), never on its binary value, so results match what a
// person computes by hand.
#include "numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace values {

// Reads as much of the start of the text as forms a number and ignores the rest: "12abc" gives 12,
// "1 234" gives 1234, "1,234" gives 1. Text without a digit gives 0, so the result cannot tell
// that from a real zero.
double leadingNumber(QStringView text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand.
    QByteArray digits;
    digits.reserve(text.size());
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        digits += char(text[i].unicode());
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
            // Only the first point counts; a second one ends the number, so "1.2.3" gives 1.2.
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        // The letter is rewritten as "e" because strtod does not know "d" as an exponent mark:
        // "1d3" gives 1000. Blanks are not skipped from here on.
        QByteArray exponent = "e";
        if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
            exponent += char(text[j++].unicode());
        bool expDigit = false;
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) {
            exponent += char(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit)
            digits += exponent;
    }
    return std::strtod(digits.constData(), nullptr);
}

namespace {

// Splits |value| into its 15 significant decimal digits and the position of
// the decimal point: value = 0.d1d2...d15 * 10^point.
struct Decimal
{
    bool negative = false;
    QByteArray digits; // without leading/trailing zeros
    int point = 0;     // digits before the decimal point
};

// 1234.5 prints as "1.23450000000000e+03" and becomes digits "12345" with point 4; 0.05 becomes
// "5" with point -1. Zero, infinities and NaN all give empty digits, which render() shows as 0.
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    // Printing to 15 digits removes the binary error before any rounding: 1.005, stored slightly
    // below that, comes out as exactly 1005 with point 1.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf = "d.dddddddddddddde+XX"
    QByteArray s(buf);
    const int e = s.indexOf('e');
    QByteArray mant = s.left(e);
    mant.remove(1, 1);
    const int exp = std::atoi(s.constData() + e + 1);
    while (!mant.isEmpty() && mant.endsWith('0'))
        mant.chop(1);
    d.digits = mant;
    d.point = exp + 1;
    return d;
}

// Pads the fraction with zeros up to minDecimals but never shortens it; cutting is the work of
// roundDecimal(), which must run first.
QString render(const Decimal &d, int minDecimals)
{
    QString out;
    // Returns before the sign is looked at, so zero never shows a minus.
    if (d.digits.isEmpty()) {
        out = QStringLiteral("0");
        if (minDecimals > 0)
            out += u'.' + QString(minDecimals, u'0');
        return out;
    }
    QString intPart, fracPart;
    const int n = d.digits.size();
    if (d.point <= 0) {
        intPart = QStringLiteral("0");
        fracPart = QString(-d.point, u'0') + QString::fromLatin1(d.digits);
    } else if (d.point >= n) {
        intPart = QString::fromLatin1(d.digits) + QString(d.point - n, u'0');
    } else {
        intPart = QString::fromLatin1(d.digits.left(d.point));
        fracPart = QString::fromLatin1(d.digits.mid(d.point));
    }
    while (fracPart.size() < minDecimals)
        fracPart += u'0';
    out = intPart;
    if (!fracPart.isEmpty())
        out += u'.' + fracPart;
    if (d.negative)
        out.prepend(u'-');
    return out;
}

// Rounds by the first dropped digit alone. The sign is kept apart, so halves move away from zero:
// -2.5 becomes -3. Negative decimals round left of the point: 1250 at -2 has digits "125", keeps
// two and gives 1300.
Decimal roundDecimal(Decimal d, int decimals)
{
    const int keep = d.point + decimals; // digits kept
    if (keep >= d.digits.size())
        return d;
    // The first digit lies at least one place below the last kept one, so the value is under a
    // tenth of a unit there and becomes zero. At keep 0 it can still round up: 0.5 at 0 decimals
    // gives 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return d;
    }
    const bool up = d.digits[keep] >= '5';
    QByteArray kept = d.digits.left(keep);
    if (up) {
        int i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        // Every kept digit was a 9, or none was kept, so the number grows by one place: 9.995 at 2
        // decimals goes from "999" to "1000" with point 2, which is 10.
        if (i < 0) {
            kept.prepend('1');
            d.point += 1;
        } else {
            kept[i] = char(kept[i] + 1);
        }
    }
    // Restores the rule that digits has no trailing zeros; render() puts back those that are
    // needed from point and minDecimals.
    while (!kept.isEmpty() && kept.endsWith('0'))
        kept.chop(1);
    // Leading zeros can appear only when keep == 0 and nothing rounded up.
    d.digits = kept;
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
    // The sign is set aside so that it does not count as a digit; otherwise "-123" would become
    // "-,123".
    if (intPart.startsWith(u'-')) {
        sign = QStringLiteral("-");
        intPart.remove(0, 1);
    }
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1.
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
    // Values from 1E+15 up, and those below 0.00001 in size, go to exponent form; between them the
    // digits are written out in full.
    if (!d.digits.isEmpty() && (d.point > 15 || d.point < -4))
        return QString::number(value, 'g', 15).toUpper();
    return render(d, 0);
}

QString formatNumber(double value, int decimals, bool thousands)
{
    // The same count serves as limit and minimum, so the text has exactly that many decimals:
    // 1234.5 at 2 with thousands gives "1,234.50".
    const Decimal d = roundDecimal(toDecimal(value), decimals);
    const QString plain = render(d, decimals);
    return thousands ? groupThousands(plain) : plain;
}

double roundHalfUp(double value, int decimals)
{
    // The rounded text is read back as a double, so the result is the double nearest to the
    // decimal a person would write.
    return std::strtod(render(roundDecimal(toDecimal(value), decimals), 0).toLatin1().constData(), nullptr);
}

} // namespace values
