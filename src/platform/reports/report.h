// An opened report: its definition with the values of its parameter fields,
// its report-level title text and its subreports, each with values of its
// own. Value i goes to the i-th parameter field in the file's order; values
// beyond the last field are ignored and fields beyond the last value stay
// empty (Null). A subreport linked to its report (its file's "values") takes
// its values from the report's parameters and title, again each time those
// change.
#pragma once

#include "reportdefinition.h"
#include "platform/values/value.h"

#include <QDateTime>
#include <memory>
#include <vector>

class Report
{
public:
    // Throws ReportError naming the file when it is missing or unreadable.
    // The file name is looked up ignoring case.
    static std::unique_ptr<Report> open(const QString &path);
    explicit Report(std::shared_ptr<const ReportDefinition> definition);

    const ReportDefinition &definition() const { return *m_definition; }
    // The definition tree this report belongs to, for pages that point into it.
    std::shared_ptr<const ReportDefinition> root() const { return m_root; }
    QString fileName() const { return m_definition->fileName; }

    int parameterCount() const { return int(m_values.size()); }
    QString parameterName(int index) const { return m_definition->parameters.at(size_t(index)).name; }
    const Value &parameterValue(int index) const { return m_values.at(index); }
    // Throws ReportError naming the report and the field when a value does
    // not suit the field's type; the fields before it keep their new values.
    void setParameterValues(const ValueList &values);
    void setParameterValue(int index, const Value &value);

    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    // When the pages say they were printed; the moment of layout when unset.
    const QDateTime &printTime() const { return m_printTime; }
    void setPrintTime(const QDateTime &moment) { m_printTime = moment; }

    int subreportCount() const { return int(m_subreports.size()); }
    Report &subreport(int index) const { return *m_subreports.at(size_t(index)); }
    // Ignoring case; nullptr when the report has none of that name.
    Report *subreport(const QString &name) const;

private:
    Report(std::shared_ptr<const ReportDefinition> root, const ReportDefinition *definition);
    // Fills the linked subreports' fields from this report's values.
    void relink();

    std::shared_ptr<const ReportDefinition> m_root;
    const ReportDefinition *m_definition;
    ValueList m_values;
    QString m_title;
    QDateTime m_printTime;
    std::vector<std::unique_ptr<Report>> m_subreports;
};
