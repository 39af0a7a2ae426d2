// "List of Posted Laboratory Exams": the laboratory exams the unit charged
// for the chart's admission when it sent them, one line an exam with its
// charge slip; "Re-print Request Form" prints the laboratory request form of
// the chosen line's charge slip again, straight to the printer.
//
//     frmReprintLabForm reprint(ws, chart);   // chart: the OrderHost; the list loads here
//     Dialogs::current().showModal(reprint);
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class OrderHost;
class QPushButton;
class Workstation;

class frmReprintLabForm : public Form
{
    Q_OBJECT

public:
    frmReprintLabForm(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

    FlexGrid *mshflexLabList;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")}; // (0) re-print, (1) exit

    // The list's column of the charge slip.
    static constexpr int kChargeSlip = 3;

    void cmdOption_Click(int index);
    // Prints the form of the current line's charge slip again.
    void Reprint_LabRequestForm();
    void Print_LabRequestFormReprint(const QString &type, const QString &section, const QString &chargeSlip);

protected:
    void load() override;

private:
    void layoutList();

    Workstation &m_ws;
    OrderHost &m_chart;
};
