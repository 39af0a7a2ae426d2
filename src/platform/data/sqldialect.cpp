/*
 * Translates statements in one pass over the text, without parsing SQL: each step either copies a
 * whole quoted piece or comment, replaces a function or database prefix, or copies one character.
 * The connection rewrites a text before SQLite prepares it. Procedure names take a separate path,
 * reduced to one key for lookup.
 */
#include "sqldialect.h"

namespace sqldialect {

namespace {

bool isIdent(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

struct Renamed
{
    QLatin1StringView server, local;
};
constexpr Renamed kRenamedFunctions[] = {
    {QLatin1StringView("ISNULL"), QLatin1StringView("IFNULL")},
    {QLatin1StringView("LEFT"), QLatin1StringView("LEFTSTR")},
    {QLatin1StringView("RIGHT"), QLatin1StringView("RIGHTSTR")},
};

} // namespace

QString rewrite(const QString &sql)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == close) {
                    // A doubled quote is part of the literal: 'it''s' is copied whole instead of
                    // ending after "it".
                    if (j + 1 < n && sql[j + 1] == close && close != u']') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at n, so the rest of the text is copied and the loop
            // ends.
            out += QStringView(sql).mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype e = sql.indexOf(u'\n', i);
            const qsizetype end = e < 0 ? n : e;
            out += QStringView(sql).mid(i, end - i);
            i = end - 1;
            continue;
        }
        // Server functions whose names are keywords in SQLite.
        if (c.isLetter() && (i == 0 || !isIdent(sql[i - 1]))) {
            bool renamed = false;
            for (const auto &[server, local] : kRenamedFunctions) {
                const qsizetype len = server.size();
                if (QStringView(sql).mid(i, len).compare(server, Qt::CaseInsensitive) != 0)
                    continue;
                // Only a name followed by a parenthesis is a call, which keeps LEFT JOIN intact
                // while LEFT (x, 2) becomes LEFTSTR (x, 2).
                qsizetype j = i + len;
                while (j < n && sql[j] == u' ')
                    ++j;
                if (j < n && sql[j] == u'(') {
                    out += local;
                    i += len - 1;
                    renamed = true;
                }
                break;
            }
            if (renamed)
                continue;
        }
        if (c == u'.' && i > 0 && isIdent(sql[i - 1])) {
            if (i + 1 < n && sql[i + 1] == u'.') {
                out += u'.';
                ++i;
                continue;
            }
            if (QStringView(sql).mid(i, 5).compare(u".dbo.", Qt::CaseInsensitive) == 0) {
                out += u'.';
                // Stops on the second dot, which the loop then steps over: STATION.dbo.Orders
                // becomes STATION.Orders.
                i += 4;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString procedureKey(const QString &name)
{
    QString key = name.trimmed().toLower();
    key.replace(QStringLiteral(".dbo."), QStringLiteral(".."));
    const qsizetype dot = key.indexOf(u'.');
    // A single dot is doubled, so "station.sp_name" becomes "station..sp_name"; a name without a
    // dot stays as it is.
    if (dot >= 0 && (dot + 1 >= key.size() || key[dot + 1] != u'.'))
        key.insert(dot, u'.');
    return key;
}

} // namespace sqldialect
