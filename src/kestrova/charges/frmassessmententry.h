// ASSESSMENT ENTRY: the assessment window of a walk-in person, neither
// admitted nor registered. The nurse types the person's name; the lines
// are saved with "CASH" as both the hospital and the admission number, a
// service priced at its rate A and a stock item at its selling price out,
// whoever the person is. The list holds every walk-in assessment.
//
//     frmAssessmentEntry &w = ws.forms().get<frmAssessmentEntry>(ws);
//     w.Fill_Departments("ASSESSMENT ENTRY", labels, "ZTK");
//     w.Show_Window();
#pragma once

#include "assessmentwindow.h"

class frmAssessmentEntry : public AssessmentWindow
{
    Q_OBJECT

public:
    explicit frmAssessmentEntry(Workstation &ws, QWidget *parent = nullptr);
    ~frmAssessmentEntry() override;

    QLabel *lblInfo;
    TextBox *txtName;

protected:
    void load() override;
    QString hospitalNumber() const override;
    QString admissionNumber() const override;
    QString personName() const override;
    bool readyToSave() override;
    void focusAfterBlankSave() override;
    double stockPrice(const charges::StockItem &item) override;
    std::optional<double> serviceRate(const Dalmoret::OtherRevenueEntry &service) override;
    AssessmentSlipValues slipOfSave(const QString &number, const QString &name) const override;
    AssessmentSlipValues slipOfReprint(const QString &number, int listRow) const override;

private:
    AssessmentSlipValues slip(const QString &number, const QString &name) const;
};
