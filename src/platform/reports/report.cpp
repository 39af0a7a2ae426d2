/*
 * Holds the values a report runs with, on top of a shared definition that it does not change.
 * Values set by a caller are converted to the type their parameter declares, or refused with a
 * ReportError. Each change of title or parameters then runs relink(), which evaluates the values
 * linked to the subreports and sets them there; those relink in turn, so a change travels down the
 * whole tree.
 */
#include "report.h"

#include "reporterror.h"
#include "reportfile.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

namespace {

[[noreturn]] void refuse(const Report &report, const ReportParameter &field, const Value &value, const char *expected)
{
    throw ReportError(QStringLiteral("The report %1 cannot take \"%2\" for its parameter %3: %4 is expected.")
                          .arg(report.fileName(), value.toString(), field.name, QLatin1StringView(expected)));
}

Value converted(const Report &report, const ReportParameter &field, const Value &value)
{
    // Null is accepted for every type; blank text becomes null for numbers and dates but stays
    // text for a Text parameter.
    if (value.isNull())
        return value;
    const bool blankText = value.kind() == Value::Kind::Text && value.isBlank();
    switch (field.type) {
    case ReportParameter::Type::Text:
        return value.kind() == Value::Kind::Text ? value : Value(value.toString());
    case ReportParameter::Type::Number: {
        if (blankText)
            return Value();
        if (value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real)
            return value;
        bool ok = false;
        const double d = values::trimBlanks(value.toString()).toDouble(&ok);
        if (value.kind() != Value::Kind::Text || !ok)
            refuse(report, field, value, "a number");
        return Value(d);
    }
    case ReportParameter::Type::Date:
    case ReportParameter::Type::DateTime: {
        if (blankText)
            return Value();
        QDateTime dt;
        if (value.kind() == Value::Kind::DateTime) {
            dt = value.toDateTime();
        } else if (value.kind() == Value::Kind::Text) {
            if (const auto parsed = values::parseAnyDateTime(values::trimBlanks(value.toString())))
                dt = *parsed;
        }
        // Also reached with a value that is neither text nor a date, as dt is then still invalid.
        if (!dt.isValid())
            refuse(report, field, value, "a date");
        // A Date parameter drops the time, so 14:30 becomes 0:00 of the same day.
        if (field.type == ReportParameter::Type::Date)
            dt.setTime(QTime(0, 0));
        return Value(dt);
    }
    }
    return value;
}

// What a subreport's values may read of the report holding it.
class LinkContext final : public reports::TemplateContext
{
public:
    explicit LinkContext(const Report &report) : m_report(report) {}
    // Linked values are worked out with no record at hand: only the parameters and the title carry
    // anything, the rest is a default Value.
    Value field(int) const override { return {}; }
    Value parameter(int index) const override { return m_report.parameterValue(index); }
    Value aggregate(reports::TemplatePart::Kind, int) const override { return {}; }
    QString title() const override { return m_report.title(); }
    Value printDate() const override { return {}; }
    int record() const override { return 0; }

private:
    const Report &m_report;
};

} // namespace

std::unique_ptr<Report> Report::open(const QString &path)
{
    return std::make_unique<Report>(reports::loadReportFile(path));
}

// The pointer is copied rather than moved, so get() is valid whichever argument is evaluated
// first.
Report::Report(std::shared_ptr<const ReportDefinition> definition) : Report(definition, definition.get()) {}

// Every subreport shares m_root, because its own definition is a plain pointer into that tree. The
// definition must not be null.
Report::Report(std::shared_ptr<const ReportDefinition> root, const ReportDefinition *definition)
    : m_root(std::move(root)), m_definition(definition), m_title(definition->title)
{
    m_values.resize(qsizetype(m_definition->parameters.size()));
    // Kept in the definition's order, since subreport() uses the definition's index on this list.
    for (const auto &sub : m_definition->subreports)
        m_subreports.push_back(std::unique_ptr<Report>(new Report(m_root, sub.get())));
    relink();
}

void Report::setTitle(const QString &title)
{
    m_title = title;
    // A linked value may quote the title.
    relink();
}

void Report::relink()
{
    const LinkContext context(*this);
    for (const auto &sub : m_subreports) {
        // A subreport without linked values keeps those set on it directly.
        const std::vector<reports::TextTemplate> &linked = sub->definition().linkedValues;
        if (linked.empty())
            continue;
        ValueList values;
        for (const reports::TextTemplate &t : linked)
            values.append(Value(t.evaluate(context)));
        // Converts the results to the subreport's own parameter types and relinks the level below.
        sub->setParameterValues(values);
    }
}

void Report::setParameterValues(const ValueList &values)
{
    // Surplus values are ignored, and parameters beyond a short list keep what they had.
    const qsizetype n = std::min(values.size(), m_values.size());
    for (qsizetype i = 0; i < n; ++i)
        m_values[i] = converted(*this, m_definition->parameters.at(size_t(i)), values[i]);
    relink();
}

void Report::setParameterValue(int index, const Value &value)
{
    // The index counts from 0 and must name an existing parameter.
    m_values[index] = converted(*this, m_definition->parameters.at(size_t(index)), value);
    relink();
}

Report *Report::subreport(const QString &name) const
{
    const int index = m_definition->subreportIndex(name);
    // The subreport stays owned by this report; an unknown name gives nullptr.
    return index < 0 ? nullptr : m_subreports[size_t(index)].get();
}
