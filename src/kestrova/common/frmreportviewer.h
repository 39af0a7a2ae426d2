// The report viewer window: a child of the main window, shown maximised and
// not modally, holding one viewer control, CRViewer1, that fills it. It
// shows the pages it was given, with the group tree only when asked for;
// its print button prints through the system's print dialog and its export
// button writes a PDF file. Closing it releases the current report.
#pragma once

#include "platform/forms/form.h"
#include "platform/reports/reportdocument.h"

#include <functional>
#include <memory>

class QPrinter;
class ReportView;

class frmReportViewer : public Form
{
    Q_OBJECT

public:
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    explicit frmReportViewer(std::shared_ptr<const ReportDocument> report, PrinterFactory makePrinter = {},
                             QWidget *parent = nullptr);

    // Write-only flags, False until set; read at Load.
    void setShowGroupTree(bool on) { m_showGroupTree = on; }
    void setDirectPrint(bool on) { m_directPrint = on; }

    // Runs Load once, if showing the window has not run it yet.
    void ensureLoaded();

    // The viewer control's print and export.
    void printReport();
    void exportReport();

    ReportView *CRViewer1;

signals:
    void unloaded();

protected:
    void load() override;
    void unload() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tell(const QString &message);

    std::shared_ptr<const ReportDocument> m_report;
    PrinterFactory m_makePrinter;
    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
};
