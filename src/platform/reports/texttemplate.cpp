/*
 * Turns report texts with fields in braces into a list of parts once, then fills them in for each
 * context. compile splits the text and leaves the inside of the braces to parseSource and
 * parseFormat, which throw std::invalid_argument on anything they can't read. evaluate joins the
 * parts, taking values from a TemplateContext and mostly formatting them with formatValue. Page
 * numbers take a second step: evaluate writes marker characters, and resolvePages later replaces
 * them with the numbers.
 */
#include "texttemplate.h"

#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <optional>
#include <stdexcept>

namespace reports {

namespace {

// Control characters that hold the place of the page number and page count between evaluate and
// resolvePages.
constexpr QChar kPageMarker = QChar(0x01);
constexpr QChar kPageCountMarker = QChar(0x02);

// Gives no number for null, for other kinds and for text that isn't wholly numeric: "12.5" yields
// 12.5, "n/a" nothing. Callers then fall back to the value's own text.
std::optional<double> numberOf(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
    case Value::Kind::Real:
        return value.toDouble();
    case Value::Kind::Text: {
        bool ok = false;
        const double d = values::trimBlanks(value.toString()).toDouble(&ok);
        if (ok)
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// An empty result is how formatValue learns that the format isn't a date format, so a new date
// format needs its case here.
std::optional<values::DateForm> dateFormOf(ValueFormat format)
{
    switch (format) {
    case ValueFormat::Date:
        return values::DateForm::Date;
    case ValueFormat::ShortDate:
        return values::DateForm::ShortDate;
    case ValueFormat::DateTime:
        return values::DateForm::DateTimeAmPm;
    case ValueFormat::Time:
        return values::DateForm::TimeAmPm;
    case ValueFormat::LongDate:
        return values::DateForm::LongDate;
    default:
        return std::nullopt;
    }
}

// The name is matched without regard to case. ValueFormat::None has no name in the table; it
// applies when the braces hold no colon.
ValueFormat parseFormat(const QString &name)
{
    static const struct
    {
        const char16_t *name;
        ValueFormat format;
    } kFormats[] = {
        {u"date", ValueFormat::Date},     {u"shortdate", ValueFormat::ShortDate}, {u"datetime", ValueFormat::DateTime},
        {u"time", ValueFormat::Time},     {u"longdate", ValueFormat::LongDate},   {u"amount", ValueFormat::Amount},
        {u"number", ValueFormat::Number}, {u"integer", ValueFormat::Integer},     {u"upper", ValueFormat::Upper},
    };
    for (const auto &f : kFormats)
        if (name.compare(QStringView(f.name), Qt::CaseInsensitive) == 0)
            return f.format;
    throw std::invalid_argument(QStringLiteral("unknown format \"%1\"").arg(name).toStdString());
}

// The first character decides: "?" is a parameter, "#" a special value. After those a trailing
// bracket makes an aggregate, and what remains is a field name, so the order of the tests matters.
TemplatePart parseSource(const QString &source, TextTemplate::Names &names)
{
    TemplatePart part;
    const QString s = source.trimmed();
    if (s.isEmpty())
        throw std::invalid_argument("empty braces");
    if (s.startsWith(u'?')) {
        part.kind = TemplatePart::Kind::Parameter;
        // A negative index means the name is unknown, which is reported here rather than when the
        // report is filled.
        part.slot = names.parameterIndex(s.mid(1).trimmed());
        if (part.slot < 0)
            throw std::invalid_argument(QStringLiteral("no parameter named \"%1\"").arg(s.mid(1)).toStdString());
        return part;
    }
    if (s.startsWith(u'#')) {
        static const struct
        {
            const char16_t *name;
            TemplatePart::Kind kind;
        } kSpecials[] = {
            {u"title", TemplatePart::Kind::Title},         {u"page", TemplatePart::Kind::Page},
            {u"pages", TemplatePart::Kind::PageCount},     {u"printDate", TemplatePart::Kind::PrintDate},
            {u"record", TemplatePart::Kind::Record},
        };
        for (const auto &sp : kSpecials) {
            if (s.mid(1).compare(QStringView(sp.name), Qt::CaseInsensitive) == 0) {
                part.kind = sp.kind;
                return part;
            }
        }
        throw std::invalid_argument(QStringLiteral("unknown value \"%1\"").arg(s).toStdString());
    }
    const qsizetype open = s.indexOf(u'(');
    // The bracket must not come first, so there is a function name in front of it. In
    // "sum(Amount)" open is 3 and the size 11, so the argument is the 6 characters from position
    // 4. A function name outside the table is an error and isn't tried as a field.
    if (open > 0 && s.endsWith(u')')) {
        static const struct
        {
            const char16_t *name;
            TemplatePart::Kind kind;
        } kAggregates[] = {
            {u"sum", TemplatePart::Kind::Sum},     {u"avg", TemplatePart::Kind::Average},
            {u"min", TemplatePart::Kind::Minimum}, {u"max", TemplatePart::Kind::Maximum},
            {u"count", TemplatePart::Kind::Count},
        };
        const QString function = s.left(open).trimmed();
        const QString argument = s.mid(open + 1, s.size() - open - 2).trimmed();
        for (const auto &a : kAggregates) {
            if (function.compare(QStringView(a.name), Qt::CaseInsensitive) != 0)
                continue;
            part.kind = a.kind;
            if (argument.isEmpty()) {
                // An empty argument is accepted for count alone, which then keeps the part's
                // initial slot; the others need a field to work on.
                if (a.kind != TemplatePart::Kind::Count)
                    throw std::invalid_argument(QStringLiteral("%1() needs a field").arg(function).toStdString());
                return part;
            }
            part.slot = names.fieldSlot(argument);
            return part;
        }
        throw std::invalid_argument(QStringLiteral("unknown function \"%1\"").arg(function).toStdString());
    }
    part.kind = TemplatePart::Kind::Field;
    part.slot = names.fieldSlot(s);
    return part;
}

} // namespace

// Null gives an empty text in every format. A value that doesn't suit its format, such as a word
// under "amount", is shown as its plain text instead of failing.
QString formatValue(const Value &value, ValueFormat format)
{
    if (value.isNull())
        return QString();
    if (format == ValueFormat::None)
        return value.toString();
    if (format == ValueFormat::Upper)
        return values::upper(value.toString());
    // Tested before numberOf, so a date format never reaches the number handling.
    if (const auto form = dateFormOf(format)) {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? values::formatDateTime(dt, *form) : value.toString();
    }
    const auto number = numberOf(value);
    if (!number)
        return value.toString();
    // None, Upper and the date formats have returned by now, so the default case serves
    // ValueFormat::Number.
    switch (format) {
    case ValueFormat::Amount:
        return values::formatNumber(*number, 2, true);
    case ValueFormat::Integer:
        return values::formatNumber(*number, 0, false);
    default:
        return values::decimalText(*number);
    }
}

// One pass over the text: plain characters gather in literal, and each pair of braces becomes a
// part. "Total: {sum(Amount):amount}" gives the literal "Total: " and a Sum part with the Amount
// format. An empty text gives no parts and evaluates to an empty string.
TextTemplate TextTemplate::compile(const QString &text, Names &names)
{
    TextTemplate t;
    QString literal;
    // Empty runs add no part, so a text that is just one field compiles to exactly one part, which
    // the shortcuts in evaluate look for.
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            TemplatePart p;
            p.literal = literal;
            t.m_parts.push_back(std::move(p));
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A closing brace seen here belongs to no field, since the end of a field is skipped
        // below. Doubled it stands for itself: "{{x}}" comes out as "{x}".
        if (c == u'}') {
            if (i + 1 < text.size() && text[i + 1] == u'}') {
                literal += u'}';
                ++i;
                continue;
            }
            throw std::invalid_argument("a \"}\" without its \"{\" (write \"}}\" for a brace)");
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'{') {
            literal += u'{';
            ++i;
            continue;
        }
        // The field ends at the first closing brace, so braces can't be nested or escaped inside
        // it.
        const qsizetype close = text.indexOf(u'}', i + 1);
        if (close < 0)
            throw std::invalid_argument("a \"{\" without its \"}\" (write \"{{\" for a brace)");
        const QString inside = text.mid(i + 1, close - i - 1);
        // The first colon separates source from format, as in "{#printDate:longdate}"; a source
        // name therefore can't contain one.
        const qsizetype colon = inside.indexOf(u':');
        TemplatePart part = parseSource(colon < 0 ? inside : inside.left(colon), names);
        if (colon >= 0)
            part.format = parseFormat(inside.mid(colon + 1).trimmed());
        // Records that the evaluated text will contain markers and needs resolvePages.
        if (part.kind == TemplatePart::Kind::Page || part.kind == TemplatePart::Kind::PageCount)
            t.m_usesPages = true;
        // The text before the field has to be stored first to keep the parts in reading order.
        flushLiteral();
        t.m_parts.push_back(std::move(part));
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    flushLiteral();
    return t;
}

QString TextTemplate::evaluate(const TemplateContext &context) const
{
    // QString shares its data on copying, so fixed text costs no new string.
    if (m_parts.size() == 1 && m_parts[0].kind == TemplatePart::Kind::Literal)
        return m_parts[0].literal;
    QString out;
    for (const TemplatePart &p : m_parts) {
        switch (p.kind) {
        case TemplatePart::Kind::Literal:
            out += p.literal;
            break;
        case TemplatePart::Kind::Field: {
            const Value v = context.field(p.slot);
            // A lone text field without a format is returned directly, saving the append to out.
            if (m_parts.size() == 1 && p.format == ValueFormat::None && v.kind() == Value::Kind::Text)
                return v.toString(); // the common case: shares the cell's text
            if (m_parts.size() == 1)
                return context.formatted(p, v);
            out += context.formatted(p, v);
            break;
        }
        case TemplatePart::Kind::Parameter:
            out += formatValue(context.parameter(p.slot), p.format);
            break;
        case TemplatePart::Kind::Title:
            out += formatValue(context.title(), p.format);
            break;
        // A format given to a page number or page count has no effect, since a marker is written
        // and resolvePages puts in plain numbers.
        case TemplatePart::Kind::Page:
            out += kPageMarker;
            break;
        case TemplatePart::Kind::PageCount:
            out += kPageCountMarker;
            break;
        case TemplatePart::Kind::PrintDate:
            out += formatValue(context.printDate(), p.format);
            break;
        case TemplatePart::Kind::Record:
            // Wrapped in a Value so that the record number can take a format like other values.
            out += formatValue(Value(context.record()), p.format);
            break;
        // The five aggregates share one call; the kind passed along tells the context which to
        // work out.
        case TemplatePart::Kind::Sum:
        case TemplatePart::Kind::Average:
        case TemplatePart::Kind::Minimum:
        case TemplatePart::Kind::Maximum:
        case TemplatePart::Kind::Count:
            out += formatValue(context.aggregate(p.kind, p.slot), p.format);
            break;
        }
    }
    return out;
}

// Changes the text in place and writes both numbers as given, so page has to be counted the way it
// should read. With 3 and 12, a text compiled from "Page {#page} of {#pages}" becomes "Page 3 of
// 12"; text without markers stays as it is.
void TextTemplate::resolvePages(QString &text, int page, int pageCount)
{
    text.replace(kPageMarker, QString::number(page));
    text.replace(kPageCountMarker, QString::number(pageCount));
}

} // namespace reports
