// The report viewers in a test's MDI area and the pages each one shows.
#pragma once

#include "kestrova/common/frmreportviewer.h"
#include "platform/reports/reportview.h"
#include "support/forms/controls.h"

#include <QMdiSubWindow>
#include <stdexcept>

namespace reportviewers {

inline frmReportViewer &viewerIn(QMdiSubWindow *window)
{
    return testui::control<frmReportViewer>(window, QStringLiteral("frmReportViewer"));
}

// Throws, which fails the test, when the viewer shows no report.
inline const ReportDocument &shownBy(frmReportViewer &viewer)
{
    const ReportDocument *doc = viewer.CRViewer1->document();
    if (!doc)
        throw std::runtime_error("the viewer shows no report");
    return *doc;
}

} // namespace reportviewers
