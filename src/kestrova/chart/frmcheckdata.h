// "Please Enter the Missing Information": edits the admitting diagnosis,
// the chief complaints and the diet of the chart's admission together and
// writes them with STATION..Nurse_UpdatePatientHistory in a transaction.
// The diet code is the one last looked up; without a lookup the
// admission's current diet code goes, and with neither Save refuses, so an
// update never clears the diet by accident.
//
//     ChartBoxesByName boxes(chart);
//     frmCheckData missing(ws, boxes);
//     Dialogs::current().showModal(missing);
#pragma once

#include "platform/forms/form.h"

#include <array>

class ChartHeaderBoxes;
class QPushButton;
class TextArea;
class TextBox;
class Workstation;

class frmCheckData : public Form
{
    Q_OBJECT
public:
    frmCheckData(Workstation &ws, ChartHeaderBoxes &chart, QWidget *parent = nullptr);

    std::array<TextArea *, 2> txtEntry; // (0) admitting diagnosis, (1) chief complaints
    std::array<TextBox *, 2> txtDiet;         // (0) diet name, (1) the hidden diet code
    QPushButton *cmdDiet;
    std::array<QPushButton *, 2> cmdOption; // (0) "&Save", (1) "&Cancel"

    void cmdOption_Click(int index);

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;

private:
    void lookUpDiet();
    void save();
    // The admission's diet code now; empty when it has none.
    QString currentDietCode(const QString &admissionNumber) const;

    Workstation &m_ws;
    ChartHeaderBoxes &m_chart;
};
