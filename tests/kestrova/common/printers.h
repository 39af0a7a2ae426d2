// Readable failure messages for the texts and values the shell's tests
// compare.
#pragma once

#include "platform/values/value.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const Value &value, std::ostream *os)
{
    if (value.isNull())
        *os << "Null";
    else
        *os << '"' << value.toString().toStdString() << '"';
}
