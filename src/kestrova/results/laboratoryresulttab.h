// Tab 3 "&Laboratory" of the result strip: the laboratory results released
// for the chart's admission, one a row of the list mshflexLab with its
// cells coloured by the result's section, and the same results laid out by
// exam and day in mshflexLabTabular (clsLabTabular), which lies on top of
// the list, hidden until cmdTabular switches to it. A click on a listed
// result takes its charge slip; the View buttons hand that exam (cmdLabView
// 0) or the whole slip (1) to the laboratory result viewer. A click on an
// exam row of the table offers that exam's graph over the stay.
//
// The one idea to hold on to: the View buttons act on the list, so they are
// disabled by every load and while the table shows, and enabled by a click
// on the list and by switching back to it (then with the last slip clicked,
// and the list's current row, the last one after a load).
#pragma once

#include "departmentresulttab.h"

#include "platform/forms/controlarray.h"

#include <QColor>
#include <QPushButton>
#include <optional>

class FlexGrid;

class LaboratoryResultTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    LaboratoryResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent = nullptr);

    enum ExitButton { kExit = 0, kRefresh = 1 };          // cmdExitResultL
    enum ViewButton { kPerExam = 0, kPerChargeSlip = 1 }; // cmdLabView
    static const QString kTabularCaption;                 // "View Tabular Format"
    static const QString kListCaption;                    // "View Complete List"

    // The colour of a section's rows (LaboratorySection), by its name
    // without surrounding blanks, case counting; none for another name.
    static std::optional<QColor> sectionColour(const QString &sectionName);

    FlexGrid *mshflexLab = nullptr;
    FlexGrid *mshflexLabTabular = nullptr;
    QPushButton *cmdTabular = nullptr;
    ControlArray<QPushButton> cmdExitResultL{QStringLiteral("cmdExitResultL")};
    ControlArray<QPushButton> cmdLabView{QStringLiteral("cmdLabView")};
    // The charge slip of the list row clicked last, trimmed.
    QString SelectedLabReference;

    // Get_LabResults.
    void load() override;
    void reset() override;

    void mshflexLab_Click();
    void cmdLabView_Click(int index);
    void cmdTabular_Click();
    void cmdExitResultL_Click(int index);
    // The graph of the clicked exam, after the nurse's Yes.
    void mshflexLabTabular_Click();

private:
    void build();
    void colourBySection();
    void setViewEnabled(bool on);
};
