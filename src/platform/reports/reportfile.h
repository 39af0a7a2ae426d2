// Reads a report file (FORMAT.md) into its definition. Strict on purpose:
// an unknown key, a missing size or a field name in a bad place is refused
// with the file's name and the place, because a report file is written by
// hand and a typo must not print a wrong document.
#pragma once

#include "reportdefinition.h"

#include <memory>

namespace reports {

// Throws ReportError naming the file when it is missing, unreadable or wrong.
std::shared_ptr<const ReportDefinition> loadReportFile(const QString &path);

// The same from the file's text; folder is where its pictures lie.
std::shared_ptr<const ReportDefinition> parseReportFile(const QByteArray &text, const QString &fileName,
                                                        const QString &folder);

} // namespace reports
