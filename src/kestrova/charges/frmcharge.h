// Post Charges: the charge window on the chart's patient. The chart fills
// the header, the department labels and the unit code before it shows the
// window; the list of charges entered is the stay's.
//
// What it adds to the charge window: an item posted today is questioned,
// the unit's own services carry their OR section (the stat surcharge of a
// frame that is never shown), a service keeps a quantity typed earlier,
// and a save with one of the unit's own lines asks the requesting doctor.
//
//     frmCharge &charge = ws.forms().get<frmCharge>(ws);   // load runs here
//     charge.Fill_FromChart("POST CHARGES", labels, "ZTK", {{"txtId", "260400"}, ...});
//     charge.Show_Window();
#pragma once

#include "chargewindow.h"

#include <QPair>

class QRadioButton;

class frmCharge : public ChargeWindow
{
    Q_OBJECT

public:
    explicit frmCharge(Workstation &ws, QWidget *parent = nullptr);
    ~frmCharge() override;

    static constexpr int kList = 3;

    QLabel *lblDeptCode;                                                  // the unit code; hidden
    QGroupBox *fraStat;                                                   // hidden, disabled
    ControlArray<QRadioButton> optStat{QStringLiteral("optStat")};       // (0) YES, (1) NO
    QPushButton *cmdCDF;                                                  // hidden, disabled

    // What the chart's Post Charges puts in before it shows the window: the
    // caption, the department labels (one a charging code, at most nine),
    // the unit code and the text of the header boxes by name.
    void Fill_FromChart(const QString &caption, const QStringList &departments, const QString &unitCode,
                        const QList<QPair<QString, QString>> &boxes);

    void Command1_Click(int index) override;
    void Delete() override;
    void Apply_StatSurcharge();
    // Shows the CDF details of the last summary (modal).
    void cmdCDF_Click();

protected:
    void load() override;
    QString unitCode() const override;
    QString patientType() const override;
    QString listCaller() const override;
    void prepareSave() override;
    void listFilled(bool hasRows) override;
    void cancelStarted() override;

private:
    void setListButtons(bool visible);
};
