// One department tab of the chart's result strip tabSSTab2: its page with
// the tab's controls, its loader (Get_XrayResults, Get_LabResults, ...) and
// its return to the state a freshly opened chart shows. The strip runs the
// loader on the tab's first visit while the tab's reload flag is set; the
// tab's own Refresh runs it on demand.
//
//     class LaboratoryResultTab : public DepartmentResultTab {
//     public:
//         LaboratoryResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent);
//         void load() override;    // Get_LabResults
//         void reset() override;   // empty list, buttons as designed
//     };
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

#include <QWidget>
#include <functional>

class FlexGrid;
class QGroupBox;
class ResultsHost;
class TextArea;
class Workstation;

class DepartmentResultTab : public QWidget
{
    Q_OBJECT
public:
    // The place a tab's controls were drawn for, in twips; a larger chart
    // gives its lists the room it adds.
    static constexpr int kDesignWidth = 14340;
    static constexpr int kDesignHeight = 5460;

    DepartmentResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent = nullptr);

    // The tab's loader: rebuilds its list for the chart's admission. A
    // failing database or component call raises and leaves the list at
    // worst cleared, with its heading row and one empty row.
    virtual void load() = 0;
    // Empty lists and boxes, buttons as the design has them: the tab of a
    // chart opened for a patient.
    virtual void reset() = 0;

    // Runs the work of one of the tab's events; a failing database or
    // component call is told as "Error While " and the action, then the
    // failure's description, and the tab goes on. False after a failure.
    static bool reported(const char *action, const std::function<void()> &work);

protected:
    Workstation &ws() const { return m_ws; }
    ResultsHost &chart() const { return m_chart; }

    // The looks the department tabs share, each placed on this tab in twips:
    // a caption beside a detail box (transparent, right-aligned), the box
    // itself (window background, single border), and a heading above a
    // list or a text (bold, in the highlight colour, transparent).
    Label *addCaption(ControlArray<Label> &array, int index, const QString &text, double points, QRect twips);
    Label *addDetailBox(ControlArray<Label> &array, int index, double points, QRect twips);
    Label *addHeading(ControlArray<Label> &array, int index, const QString &text, double points, QRect twips);
    static void styleHeading(QLabel *heading, double points);
    static QFont arial(double points, bool bold = false);

    // The reading layout of the radiology, nuclear and pulmonary tabs, under
    // their detail band: on the left third the heading "Interpretation" over
    // a frame filled by the read-only interpretation box, on the right the
    // heading "List of Examinations" over the list (rows picked whole). A
    // larger chart gives both what it adds below, the list what it adds
    // across.
    static constexpr double kReadingShare = 1 / 3.;
    void addReadingHeadings(ControlArray<Label> &lblHead, int interpretation, int list);
    QGroupBox *addInterpretationFrame(const QString &frameName, const QString &boxName, TextArea *&box);
    FlexGrid *addReadingList(const QString &name);

private:
    Workstation &m_ws;
    ResultsHost &m_chart;
};
