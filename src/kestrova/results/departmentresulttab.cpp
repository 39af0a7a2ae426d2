#include "departmentresulttab.h"

#include "reported.h"

#include "platform/forms/anchors.h"
#include "platform/forms/twips.h"

#include <QLabel>

DepartmentResultTab::DepartmentResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    forms::setDesignSize(this, kDesignWidth, kDesignHeight);
}

bool DepartmentResultTab::reported(const char *action, const std::function<void()> &work)
{
    return results::runReported(action, work);
}

PendingResultTab::PendingResultTab(Workstation &ws, ResultsHost &chart, const QString &what, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    auto *note = new QLabel(what + QStringLiteral(" is not available yet."), this);
    note->setObjectName(QStringLiteral("notAvailableNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::StyledPanel);
    note->setStyleSheet(QStringLiteral("QLabel { color: #505050; background: #f4f4f4; border: 1px dashed #a0a0a0; }"));
    forms::placeTwips(note, 60, 120, 14220, 4800);
    forms::anchor(note, forms::kFill);
}
