// The CDF details of the current patient: the hospital bill, the CDF
// granted, what of it was used, the balance and the bill after the CDF.
// The summary writes the five amounts (modCDF::Get_CDFSummary); every
// showing puts them into the boxes. Close (or Esc) hides the window and the
// amounts stay with it until the next summary.
//
//     modCDF::Get_CDFSummary(ws, idNum, hospNum);           // the amounts
//     Dialogs::current().showModal(ws.forms().get<frmCdfViewing>(ws));
#pragma once

#include "platform/forms/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class frmCdfViewing : public Form
{
    Q_OBJECT

public:
    explicit frmCdfViewing(Workstation &ws, QWidget *parent = nullptr);

    // Written by the summary, in this order.
    void setHospBill(double value) { m_hospBill = value; }
    void setTotalCDF(double value) { m_totalCDF = value; }
    void setPaidCDF(double value) { m_paidCDF = value; }
    void setCDFBalance(double value) { m_cdfBalance = value; }
    void setNetHospBill(double value) { m_netHospBill = value; }

    QLabel *lblHeading;
    QGroupBox *Frame1;
    TextBox *txtHospBill, *txtTotalCDF, *txtPaidCDF, *txtCDFBalance, *txtNetHospBill;
    QPushButton *cmdClose;

    void cmdClose_Click();

    // 1234.5 as "1,234.50", -1234.5 as "(1,234.50)".
    static QString amountText(double value);

protected:
    void showEvent(QShowEvent *event) override;
    // The close box hides it too.
    void closeEvent(QCloseEvent *event) override;

private:
    void Show_Amounts();

    double m_hospBill = 0, m_totalCDF = 0, m_paidCDF = 0, m_cdfBalance = 0, m_netHospBill = 0;
};
