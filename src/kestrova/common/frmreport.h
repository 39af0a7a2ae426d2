// The report date prompt: FROM and TO pickers, OK and CANCEL. Made fresh for
// each use, so every showing starts with both pickers on the server date
// read last and both results empty. OK with FROM after TO refuses with
// "Invalid dates!...." and stays open; otherwise the two dates go to the
// results in the workstation's short date form and the prompt closes.
// CANCEL and the close box leave both results empty.
//
//     frmReport prompt(ws.ServerNow, ws.ReportDateFrom, ws.ReportDateTo, &mainWindow);
//     prompt.setWindowTitle("Enter Report Date for Audit Report");
//     Dialogs::current().showModal(prompt);
//     if (ws.ReportDateFrom.isEmpty() && ws.ReportDateTo.isEmpty())
//         return; // cancelled
#pragma once

#include "platform/forms/form.h"

#include <QDateTime>
#include <array>

class QDateEdit;
class QGroupBox;
class QPushButton;

class frmReport : public Form
{
    Q_OBJECT

public:
    // The results are the program's; the prompt writes them.
    frmReport(const QDateTime &serverNow, QString &reportDateFrom, QString &reportDateTo, QWidget *parent = nullptr);

    QGroupBox *fraFrom;
    QGroupBox *fraTo;
    QDateEdit *dtpFrom;
    QDateEdit *dtpTo;
    std::array<QPushButton *, 2> cmdOption; // (0) OK, (1) CANCEL

    void cmdOption_Click(int index);

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;

private:
    QDateTime m_serverNow;
    QString &m_from;
    QString &m_to;
};
