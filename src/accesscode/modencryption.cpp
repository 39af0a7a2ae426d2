/*
 * Turns text into a chain of hexadecimal pairs and back. Cipher_AccessCode checks the key and the
 * start value and picks the direction. encipher and decipher step through the key alike and carry
 * the last pair's value in running, so both must change together.
 */
#include "modencryption.h"

namespace {

constexpr int kModulus = 255;

int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    return u < 256 ? int(u) : int('?');
}

// Two places, capital digits, a blank in front of a single digit.
QString pair(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u' ');
}

// -1 when the pair is not a hexadecimal number of one or two digits.
int readPair(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return -1;
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok && value >= 0 && value <= 255 ? value : -1;
}

// The key position after p: 1 to L, starting again at 1.
int nextPosition(int p, qsizetype keyLength) { return p < keyLength ? p + 1 : 1; }

QString encipher(const QString &key, const QString &text, int start)
{
    QString out = pair(start);
    int running = start;
    int p = 0;
    for (const QChar c : text) {
        // Start 16, key "K" (75), text "A" (65): 65 + 16 = 81, 81 xor 75 = 26, so the result is
        // "101A".
        int v = (byteOf(c) + running) % kModulus;
        p = nextPosition(p, key.size());
        v ^= byteOf(key[p - 1]);
        out += pair(v);
        running = v;
    }
    return out;
}

QString decipher(const QString &key, const QString &text)
{
    if (text.size() < 2 || text.size() % 2 != 0)
        return {};
    int running = readPair(QStringView(text).left(2));
    if (running < 0)
        return {};
    QString out;
    int p = 0;
    for (qsizetype at = 2; at < text.size(); at += 2) {
        const int v = readPair(QStringView(text).mid(at, 2));
        if (v < 0)
            return {};
        p = nextPosition(p, key.size());
        const int d = byteOf(key[p - 1]) ^ v;
        // Undoes the modulus: with running 200, "A" was stored as 265 % 255 = 10, and 255 + 10 -
        // 200 gives 65 again.
        out += QChar(d <= running ? kModulus + d - running : d - running);
        running = v;
    }
    return out;
}

} // namespace

QString Cipher_AccessCode(const QString &mode, const QString &key, const QString &text, int start)
{
    // Both directions read key[p - 1] unchecked, so an empty key must stop here.
    if (key.isEmpty())
        return {};
    if (mode == u"E")
        return start >= 16 && start <= 255 ? encipher(key, text, start) : QString();
    // From 16 up the first pair has two digits, so trimming the result cannot cut into it.
    if (mode == u"D")
        return decipher(key, text);
    return {};
}
