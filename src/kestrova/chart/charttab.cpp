/*
 * Common base of the chart's pages: it names the page, reaches the workstation through the chart
 * it keeps by reference, and builds placeholder notes.
 */
#include "charttab.h"

#include "frmfinal.h"
#include "platform/forms/twips.h"

#include <QLabel>

ChartTab::ChartTab(frmFinal &chart, const QString &name)
    : QWidget(nullptr), m_chart(chart)
{
    setObjectName(name);
}

Workstation &ChartTab::ws() const { return m_chart.workstation(); }

QLabel *ChartTab::addNotAvailableNote(const QString &what, int left, int top, int width, int height, QWidget *parent)
{
    // Without a parent the note sits on the page itself; either way the Qt parent owns and deletes
    // it.
    auto *note = new QLabel(what + QStringLiteral(" is not available yet."), parent ? parent : this);
    note->setObjectName(QStringLiteral("notAvailableNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::StyledPanel);
    note->setStyleSheet(QStringLiteral("QLabel { color: #505050; background: #f4f4f4; border: 1px dashed #a0a0a0; }"));
    forms::placeTwips(note, left, top, width, height);
    return note;
}
