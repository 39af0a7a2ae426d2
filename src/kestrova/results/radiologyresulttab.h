// The X-ray, Ultrasound and CT-Scan tabs of the result strip: one class, a
// design a tab. A tab lists the admission's released results of its kind
// from the result service (mshflexXray, mshflexUltra, mshflexCT), shows the
// clicked result's details and its reading from the radiology tables, and
// carries the buttons (0) Refresh, (1) Exit and (2) Print.
//
// The one idea to hold on to: Print prints the list's current row, so it is
// enabled only by a click on a listed result and disabled by every Print, by
// a click on an empty list, when a chart opens, and whenever the list is
// fetched again (Refresh, or the next visit after the patient list opened
// the chart anew): the rebuilt list's current row is no longer the one
// clicked.
//
// The detail boxes of the three tabs are one control array, lblXrayInfo,
// which the strip holds: the x-ray loader clears the boxes of all three.
#pragma once

#include "departmentresulttab.h"
#include "radiologyprint.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

#include <QPushButton>

class FlexGrid;
class QGroupBox;
class TextArea;

// What sets one radiology tab apart from the others.
struct RadiologyTabDesign
{
    RadiologyKind kind;
    const char *resultKind;      // of the result service: "1", "2", "3"
    const char *grid;            // mshflexXray
    const char *interpretation;  // txtXrayInterp
    const char *frame;           // fraXray
    const char *buttons;         // cmdResultX
    const char *exitCaption;     // "Exit"
    const char *readerCaption;   // "Radiologist"
    int firstCaption;            // lblXrayInfo element of the first caption label
    // lblXrayInfo elements of the detail boxes: transaction number,
    // transaction date, result date, examination, reader, films.
    int boxes[6];
    int firstHeading;            // lblHead element of "Interpretation"
    bool clearsEveryDetail;      // the loader clears the detail boxes of all three tabs
    const char *readingSql;      // the reading by request number
};

class RadiologyResultTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    static const RadiologyTabDesign kXray, kUltrasound, kCTScan;

    // The detail boxes and headings go into the strip's arrays.
    RadiologyResultTab(Workstation &ws, ResultsHost &chart, const RadiologyTabDesign &design,
                       ControlArray<Label> &lblXrayInfo, ControlArray<Label> &lblHead, QWidget *parent = nullptr);

    enum Button { kRefresh = 0, kExit = 1, kPrint = 2 };
    // Which detail a box shows, by its place in RadiologyTabDesign::boxes.
    enum Detail { kTransNo = 0, kTransDate, kResultDate, kExamName, kReader, kFilms };

    const RadiologyTabDesign &design() const { return m_design; }
    FlexGrid *list = nullptr;
    TextArea *interpretation = nullptr;
    QGroupBox *frame = nullptr;
    ControlArray<QPushButton> buttons;
    QPushButton *printButton() const { return buttons[kPrint]; }
    Label *detailBox(Detail detail) const;

    // Get_XrayResults, Get_UltraResults or Get_CTResults.
    void load() override;
    void reset() override;

    // The list's click: the current row's details and reading.
    void list_Click();
    void buttons_Click(int index);
    // What Print hands to the radiology print for the list's current row.
    RadiologyPrintRequest printRequest() const;

private:
    void build();
    void showReading(const QString &requestNumber);

    const RadiologyTabDesign &m_design;
    ControlArray<Label> &m_details;
};
