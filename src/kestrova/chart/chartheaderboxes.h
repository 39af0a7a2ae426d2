// What the diet windows read and write of the chart that opens them: the
// chart's header boxes, by their code names ("txtId", "txtPno", "txtAdiet",
// "txtADMDiagnosis", "txtDiagnosis", "txtChiefComplaints"). The chart hands
// itself in as ChartBoxesByName, which finds the boxes under the chart
// window, so the windows never depend on the chart's class.
//
//     ChartBoxesByName boxes(*this);            // in frmFinal
//     frmPostDiet diet(ws, boxes);
//     Dialogs::current().showModal(diet);
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ChartHeaderBoxes
{
public:
    virtual ~ChartHeaderBoxes() = default;
    virtual QString text(const QString &box) const = 0;
    virtual void setText(const QString &box, const QString &text) = 0;
};

// The boxes are line edits, plain or rich text boxes or labels. Reading or
// writing a box the chart does not have raises std::logic_error naming it.
class ChartBoxesByName : public ChartHeaderBoxes
{
public:
    explicit ChartBoxesByName(QWidget &chart) : m_chart(&chart) {}

    QString text(const QString &box) const override;
    void setText(const QString &box, const QString &text) override;

private:
    QWidget *find(const QString &box) const;

    QPointer<QWidget> m_chart;
};
