// The unit's own reports, one handler for each entry of the main window's
// report menus and of the patient list's pop-up. A handler whose report
// covers a period asks for it in the date prompt first; then it builds the
// values in the order the report file takes them, opens the report and
// shows it in a viewer window. A cancelled prompt ends the handler without
// a word; the report service tells any failure of its own.
//
//     UnitReports reports(ws, ws.Reports(), programFolder, &mainWindow);
//     reports.mnuAudit_Click();
//
// The two patient reports run for the current patient as the patient list
// left it (SelectedPatient).
#pragma once

#include "platform/values/value.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class ReportService;
class Workstation;

class UnitReports
{
public:
    // The report files lie in "Reports" under programFolder; the date
    // prompt opens over promptParent.
    UnitReports(Workstation &ws, ReportService &service, QString programFolder, QWidget *promptParent = nullptr);

    void mnuAudit_Click();
    void mnuMonthly_Click();
    void mnuDRCensus_Click();
    void mnuDetailed_Click();
    void mnuSummary_Click();
    void mnuDeliveryDaily_Click();
    void mnuDeliveryMonth_Click();
    void mnuAdmCensus_Click();
    void mnuCash_Click();
    void mnuDischargenoticeStatus_Click();
    void mnuRS_Click();
    void mnuLedger_Click();

    // The report files these handlers open, spelled as they open them.
    static QStringList reportFiles();

private:
    // Asks for the period, then shows the report with the values built
    // from it; nothing when the nurse cancelled the prompt.
    void runPeriodReport(const QString &prompt, bool notAfterServerDate, const QString &file, const QString &caption,
                         const std::function<ValueList()> &values);
    void showReport(const QString &file, const ValueList &values, const QString &caption, bool groupTree = false);

    Workstation &m_ws;
    ReportService &m_service;
    QString m_programFolder;
    QWidget *m_promptParent;
};
