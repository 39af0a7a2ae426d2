/*
 * Shows a finished report in a viewer control and serves that control's print and export requests.
 * Loading happens once, at the first show event or through ensureLoaded, whichever comes first, so
 * the group tree and direct print flags have to be set before that. Printing and exporting both
 * work from the shared report document, and a ReportError from either ends in a message while the
 * window stays open.
 */
#include "frmreportviewer.h"

#include "platform/forms/dialogs.h"
#include "platform/reports/reporterror.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

frmReportViewer::frmReportViewer(std::shared_ptr<const ReportDocument> report, PrinterFactory makePrinter,
                                 QWidget *parent)
    : Form(parent), m_report(std::move(report)), m_makePrinter(std::move(makePrinter))
{
    setObjectName(QStringLiteral("frmReportViewer"));
    CRViewer1 = new ReportView(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    connect(CRViewer1, &ReportView::printRequested, this, &frmReportViewer::printReport);
    connect(CRViewer1, &ReportView::exportRequested, this, &frmReportViewer::exportReport);
}

void frmReportViewer::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    ensureLoaded();
}

void frmReportViewer::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before load, because a direct print opens a modal dialog inside it, and a show event
    // arriving meanwhile must not load again.
    m_loaded = true;
    load();
}

void frmReportViewer::load()
{
    CRViewer1->setDocument(m_report);
    CRViewer1->setGroupTreeEnabled(m_showGroupTree);
    // The document is already in the viewer here, so the pages can be seen whether or not the
    // print dialog is accepted; only the zoom is skipped.
    if (m_directPrint) {
        printReport();
        return;
    }
    CRViewer1->setZoom(100);
}

void frmReportViewer::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    CRViewer1->setGeometry(rect());
}

void frmReportViewer::unload()
{
    emit unloaded();
}

void frmReportViewer::tell(const QString &message)
{
    Dialogs::current().message(message, QString(), Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
}

void frmReportViewer::printReport()
{
    // Without pages there is nothing to print, and the page range below, 1 to the page count,
    // would be 1 to 0.
    if (!m_report || m_report->pageCount() == 0)
        return;
    // The dialog below holds a plain pointer to this printer and writes the user's choices into
    // it, so the printer is declared first and outlives the dialog.
    std::unique_ptr<QPrinter> printer =
        m_makePrinter ? m_makePrinter()
                      : std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    reports::preparePrinter(*m_report, *printer);
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setMinMax(1, m_report->pageCount());
    Dialogs::current().showModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    try {
        reports::printReport(*m_report, *printer);
    } catch (const ReportError &e) {
        tell(e.message());
    }
}

void frmReportViewer::exportReport()
{
    if (!m_report || m_report->pageCount() == 0)
        return;
    // Only the last suffix is replaced: a report file "audit.v2.rpt" is offered as "audit.v2.pdf"
    // in the home directory.
    const QString name = QFileInfo(m_report->fileName).completeBaseName() + QStringLiteral(".pdf");
    QFileDialog dialog(this, QStringLiteral("Export Report"), QDir::home().filePath(name),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one, so "june" is written as "june.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialogs::current().showModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        reports::writePdf(*m_report, dialog.selectedFiles().constFirst());
    } catch (const ReportError &e) {
        tell(e.message());
    }
}
