// "Post New Diet": changes the diet of the chart's patient. The hidden diet
// code box says which diet Save posts: it starts with the admission's
// current diet and changes only with a successful lookup, so a name typed
// and never looked up is never posted. Save writes the posting with one
// call of STATION..Nurse_AppendDiet in a transaction and, once committed,
// puts the New Diet text into the chart's diet box.
//
//     ChartBoxesByName boxes(chart);
//     frmPostDiet diet(ws, boxes);
//     Dialogs::current().showModal(diet);   // then the chart reads the diet again
#pragma once

#include "platform/forms/form.h"

#include <array>

class ChartHeaderBoxes;
class QCheckBox;
class QPushButton;
class TextArea;
class TextBox;
class Workstation;

class frmPostDiet : public Form
{
    Q_OBJECT
public:
    frmPostDiet(Workstation &ws, ChartHeaderBoxes &chart, QWidget *parent = nullptr);

    TextBox *txtOldDiet;
    TextBox *txtNewDiet;
    QPushButton *cmdSearchDiet;
    TextArea *txtRemarks;
    TextBox *txtDietCode;
    QCheckBox *chkExtraMeal;
    std::array<QPushButton *, 2> Command1; // (0) "Save New diet", (1) "Cancel"

    // Puts the admission's diet code and diet remarks into the window; false
    // (changing nothing) when the admission has no row.
    bool Get_CurrentDiet(const QString &admissionNumber);

    void Command1_Click(int index);

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;

private:
    void lookUpDiet(const QString &text);
    void saveNewDiet();

    Workstation &m_ws;
    ChartHeaderBoxes &m_chart;
};
