// Cash Assessment Entry: the assessment window of the chart's patient who
// pays the unit's charges in cash (an in-patient the billing office placed
// on cash basis for the unit, or an out-patient registered OPD cash). The
// chart fills its header as it fills Post Charges'; a service is priced by
// the room class or OPD rate type (classes A to E), a stock item as Post
// Charges prices it.
//
//     frmCashAssessment &w = ws.forms().get<frmCashAssessment>(ws);   // load runs here
//     w.Fill_FromChart("Cash Assessment Entry", labels, "ZTK", {{"txtId", "260400B"}, ...});
//     w.Show_Window();
#pragma once

#include "assessmentwindow.h"
#include "windowparts.h"

#include <QPair>

class frmCashAssessment : public AssessmentWindow, public charges::PatientHeader
{
    Q_OBJECT

public:
    explicit frmCashAssessment(Workstation &ws, QWidget *parent = nullptr);
    ~frmCashAssessment() override;

    QGroupBox *fraHeader; // the boxes are PatientHeader's
    QPushButton *cmdCDF;  // hidden, disabled

    // Shows the CDF details (frmCdfViewing) modally.
    void cmdCDF_Click();

    void Fill_FromChart(const QString &caption, const QStringList &departments, const QString &unitCode,
                        const QList<QPair<QString, QString>> &boxes);

protected:
    void load() override;
    QString hospitalNumber() const override;
    QString admissionNumber() const override;
    QString personName() const override;
    void focusAfterBlankSave() override;
    double stockPrice(const charges::StockItem &item) override;
    std::optional<double> serviceRate(const Dalmoret::OtherRevenueEntry &service) override;
    AssessmentSlipValues slipOfSave(const QString &number, const QString &name) const override;
    AssessmentSlipValues slipOfReprint(const QString &number, int listRow) const override;

private:
    AssessmentSlipValues slip(const QString &number) const;
};
