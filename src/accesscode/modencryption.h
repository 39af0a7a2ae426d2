// The access-code cipher of the hospital's user directory. An access code
// travels and is stored only in this form: the chain's start value as two
// hexadecimal digits, then one pair per character, each character's value
// chained to the pair before it and mixed with the key, used cyclically.
// The format is the directory's, so it must not change: a pair below 16 is
// a blank and one digit, never a leading zero.
//
//     const QString sent = Cipher_AccessCode("E", key, accessCode, start).trimmed();
//
// The key and the start value are installation settings; this module never
// reads, keeps or logs them. Characters count by their single-byte code
// (Latin-1); one outside it counts as "?", as the code page would write it.
#pragma once

#include <QString>

// Mode "E" enciphers, "D" deciphers (the start value is then the text's
// own first pair); any other mode gives empty text, and so do an empty key,
// a start value outside 16 to 255 (enciphering) and a text that is not made
// of hexadecimal pairs (deciphering).
QString Cipher_AccessCode(const QString &mode, const QString &key, const QString &text, int start);
