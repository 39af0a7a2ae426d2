// Tab 4 "Heart Station" of the result strip: the heart station's released
// results of the admission (STATION..Nurse_GetHrt), the clicked result's
// details in six boxes, and the buttons (0) Exit, (1) Refresh and (2) View.
//
// The one idea to hold on to: View shows the list's current row, so it is
// enabled only by a click on a listed result and disabled after every View
// and every Refresh, whatever they did; to view a result again the nurse
// clicks its row again. View opens the report, or the pair of reports, of
// the row's form type (heartstationforms.h), each in a viewer of its own; a
// row without a form type is a package, whose examinations are each shown
// on their own forms (Print_HeartPackageResults). A double-click on the
// list does nothing more than its click.
#pragma once

#include "departmentresulttab.h"
#include "heartstationforms.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

#include <QPushButton>

class FlexGrid;
class QFrame;

class HeartStationTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    // The heading goes into the strip's lblHead array, as element 8.
    HeartStationTab(Workstation &ws, ResultsHost &chart, ControlArray<Label> &lblHead, QWidget *parent = nullptr);

    enum Button { kExit = 0, kRefresh = 1, kView = 2 };
    // List columns.
    enum Column { kRequestNo = 1, kExamName = 2, kTransDate = 3, kResultDate = 4, kForm = 5, kAttending = 6, kCardiologist = 7 };
    // lblHEart elements of the detail boxes.
    enum Box { kRequestBox = 6, kExamDateBox = 7, kResultDateBox = 8, kExamNameBox = 9, kAttendingBox = 10, kCardiologistBox = 11 };

    QFrame *fraHeart = nullptr;
    ControlArray<Label> lblHEart{QStringLiteral("lblHEart")};
    FlexGrid *mshflexHeart = nullptr;
    ControlArray<QPushButton> cmdExitResultE{QStringLiteral("cmdExitResultE")};
    QPushButton *viewButton() const { return cmdExitResultE[kView]; }

    // Get_HeartResults; leaves View as it finds it.
    void load() override;
    void reset() override;

    void mshflexHeart_Click();
    void cmdExitResultE_Click(int index);
    // The reports of every examination of the package, side by side.
    void Print_HeartPackageResults(const QString &admissionNumber, const QString &requestNumber);

    // What the value lists take from the chart and the clicked row.
    HeartViewContext viewContext() const;

private:
    void build(ControlArray<Label> &lblHead);
    void view();
};
