// The report viewers in a test's MDI area, or on their own without a main
// window, and the pages each one shows.
#pragma once

#include "kestrova/common/frmreportviewer.h"
#include "platform/reports/reportview.h"
#include "support/forms/controls.h"

#include <QApplication>
#include <QEvent>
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

// The viewers shown while it lives, in the order they were shown, each as
// its caption and the file of its report.
//
//     reportviewers::ShownViewers shown;
//     tab.cmdExitResultE[2]->click();
//     EXPECT_EQ(shown.captions(), QStringList({"Carotid Examination", "Carotid Examination"}));
class ShownViewers : public QObject
{
public:
    ShownViewers() { qApp->installEventFilter(this); }
    ~ShownViewers() override { qApp->removeEventFilter(this); }

    struct Viewer
    {
        QString caption, file;
    };
    const QList<Viewer> &viewers() const { return m_viewers; }
    QStringList captions() const
    {
        QStringList out;
        for (const Viewer &v : m_viewers)
            out << v.caption;
        return out;
    }
    QStringList files() const
    {
        QStringList out;
        for (const Viewer &v : m_viewers)
            out << v.file;
        return out;
    }
    void clear() { m_viewers.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *viewer = qobject_cast<frmReportViewer *>(watched)) {
                const ReportDocument *doc = viewer->CRViewer1->document();
                m_viewers.append({viewer->windowTitle(), doc ? doc->fileName : QString()});
            }
        return false;
    }

private:
    QList<Viewer> m_viewers;
};

} // namespace reportviewers
