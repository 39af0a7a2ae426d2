// The text of a report item: literal text with fields in braces,
// "Admitted {AdmDate:date}", compiled once when the file is read so laying
// out a thousand rows only looks values up. FORMAT.md lists the sources and
// formats.
#pragma once

#include "platform/values/value.h"

#include <QString>
#include <vector>

namespace reports {

enum class ValueFormat { None, Date, ShortDate, DateTime, Time, LongDate, Amount, Number, Integer, Upper };

// The text a value shows in a format; a Null shows as nothing in every format.
QString formatValue(const Value &value, ValueFormat format);

struct TemplatePart
{
    enum class Kind {
        Literal,
        Field,     // slot: the field's slot in its report's field list
        Parameter, // slot: the parameter's index
        Title,
        Page,
        PageCount,
        PrintDate,
        Record,
        Sum,
        Average,
        Minimum,
        Maximum,
        Count,     // slot -1: rows; otherwise non-Null values of the field
    };
    Kind kind = Kind::Literal;
    QString literal;
    int slot = -1;
    ValueFormat format = ValueFormat::None;
};

// What a template needs while a band is laid out.
class TemplateContext
{
public:
    virtual ~TemplateContext() = default;
    virtual Value field(int slot) const = 0;
    virtual Value parameter(int index) const = 0;
    virtual Value aggregate(TemplatePart::Kind kind, int slot) const = 0;
    virtual QString title() const = 0;
    virtual Value printDate() const = 0;
    virtual int record() const = 0;
    // The text of a value in a part's format; a context may remember texts
    // it made before.
    virtual QString formatted(const TemplatePart &part, const Value &value) const
    {
        return formatValue(value, part.format);
    }
};

class TextTemplate
{
public:
    // Resolves names while compiling: a field name to its slot, a parameter
    // name to its index (-1 when unknown, which compile() reports).
    struct Names
    {
        virtual ~Names() = default;
        virtual int fieldSlot(const QString &name) = 0;
        virtual int parameterIndex(const QString &name) const = 0;
    };

    // Throws std::invalid_argument with a readable reason.
    static TextTemplate compile(const QString &text, Names &names);

    bool isLiteral() const { return m_parts.size() <= 1 && (m_parts.empty() || m_parts[0].kind == TemplatePart::Kind::Literal); }
    // True when the text shows a page number or the page count, which are
    // known only once the pages are laid out.
    bool usesPages() const { return m_usesPages; }
    const std::vector<TemplatePart> &parts() const { return m_parts; }

    // The page number and count appear as the markers below until
    // resolvePages() replaces them.
    QString evaluate(const TemplateContext &context) const;
    static void resolvePages(QString &text, int page, int pageCount);

private:
    std::vector<TemplatePart> m_parts;
    bool m_usesPages = false;
};

} // namespace reports
