// The report viewers in a test's MDI area, or on their own without a main
// window, and the pages each one shows.
#pragma once

#include "kestrova/common/frmreportviewer.h"
#include "platform/reports/reportview.h"
#include "support/forms/controls.h"

#include <QApplication>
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

// The viewers shown as windows of their own (no main window around them).
inline QList<frmReportViewer *> openViewers()
{
    QList<frmReportViewer *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<frmReportViewer *>(w); v && v->isVisible())
            found << v;
    return found;
}

inline void closeViewers()
{
    for (frmReportViewer *v : openViewers())
        v->close();
    QApplication::processEvents();
}

} // namespace reportviewers
