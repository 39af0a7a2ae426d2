/*
 * Each function returns a new string built from the view, so a result outlives the text it came
 * from. Only the plain space counts as a blank here.
 */
#include "texts.h"

namespace values {

QString trimLeft(QStringView text)
{
    qsizetype b = 0;
    while (b < text.size() && text[b] == u' ')
        ++b;
    return text.mid(b).toString();
}

QString trimRight(QStringView text)
{
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ')
        --e;
    return text.left(e).toString();
}

QString trimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    // Stops at b, so a text of spaces alone ends with e equal to b and gives "".
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b).toString();
}

QString upper(QStringView text) { return text.toString().toUpper(); }

// A negative n becomes 0 and gives ""; without the clamp the view's own left() would return the
// whole text.
QString left(QStringView text, qsizetype n) { return text.left(qMax<qsizetype>(0, n)).toString(); }

QString right(QStringView text, qsizetype n)
{
    n = qMax<qsizetype>(0, n);
    return n >= text.size() ? text.toString() : text.right(n).toString();
}

QString padRight(QStringView text, qsizetype width)
{
    if (text.size() >= width)
        return text.left(width).toString();
    return text.toString() + QString(width - text.size(), u' ');
}

QString padLeft(QStringView text, qsizetype width)
{
    // An overlong text is cut at its end here too: padLeft("12345", 3) is "123".
    if (text.size() >= width)
        return text.left(width).toString();
    return QString(width - text.size(), u' ') + text.toString();
}

} // namespace values
