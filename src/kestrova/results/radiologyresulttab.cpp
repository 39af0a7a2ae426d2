/*
 * Runs a radiology tab from its design: a list of results, detail boxes, the reading and three
 * buttons. load() fills the list from the result service; a click copies the current row into the
 * boxes and fetches the reading by request number; Print builds its request from the list row and
 * the chart's patient. The boxes live in an array shared with the other radiology tabs, so element
 * numbers must not overlap between designs. Print's enabled state is the guard that a row was
 * clicked since the last load.
 */
#include "radiologyresulttab.h"

#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Column 0 is a blank margin, so "TRANS. NO" belongs to column 1. The column enum below follows
// this order and must change with it.
const DepartmentResultList kList(
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
                   "|<DR. Firstname |<DR. Middlename |<Interpretation"),
    {{1000, "TRANS. NO"},
     {3000, "EXAM. NAME"},
     {2000, "TRANS. DATE"},
     {2000, "RESULT DATE"},
     {1500, "DR. LASTNAME"},
     {1500, "DR. FIRSTNAME"},
     {1500, "Dr. MiddleName"},
     {1500, "Interpretation"}});

// List columns.
enum { kColTransNo = 1, kColExamName = 2, kColTransDate = 3, kColResultDate = 4, kColLast = 5, kColFirst = 6, kColMiddle = 7 };

struct Place
{
    int left, top, width, height;
};

// Caption labels and detail boxes by detail: two rows, three columns.
const Place kCaptionPlaces[] = {{120, 150, 1050, 300}, {120, 540, 1050, 300}, {3780, 150, 1050, 300},
                                {3780, 540, 1050, 300}, {9300, 150, 1140, 300}, {9300, 540, 1140, 300}};
// Indexed by Detail like the captions, running down each column before the next: 0 and 1 are the
// left pair, 2 and 3 the middle, 4 and 5 the right.
const Place kBoxPlaces[] = {{1200, 120, 2400, 330}, {1200, 510, 2400, 330}, {4860, 120, 4260, 330},
                            {4860, 510, 4260, 330}, {10470, 120, 3810, 330}, {10470, 510, 3810, 330}};
// The null entry is the reader's caption, which differs by tab and is taken from the design.
const char *const kCaptions[] = {"Trans. No.", "Trans.Date", "Result Date", "Exam. Name", nullptr, "No. of Films"};

// What a larger chart adds goes to the boxes of the detail band, a fifth to
// the first column and two fifths to each of the others, and below it a
// third to the reading and two thirds to the list.
constexpr forms::Anchor kCaptionAnchors[] = {{}, {}, {0.2, 0, 0, 0}, {0.2, 0, 0, 0}, {0.6, 0, 0, 0}, {0.6, 0, 0, 0}};
// The first number of an anchor moves a box, the second widens it. With 1000 more in width, the
// left boxes widen by 200, the middle ones move 200 and widen 400, and the right ones move 600 and
// widen 400, so the band's right edge follows by the full 1000.
constexpr forms::Anchor kBoxAnchors[] = {{0, 0.2, 0, 0},   {0, 0.2, 0, 0},   {0.2, 0.4, 0, 0},
                                         {0.2, 0.4, 0, 0}, {0.6, 0.4, 0, 0}, {0.6, 0.4, 0, 0}};

} // namespace

// Captions take lblXrayInfo elements 0 to 5 and boxes 6 to 11. The box numbers are listed by
// Detail, not in rising order: the reader is element 11 and the films 10. Each design's reading
// query takes the request number as its one parameter and must return a column named
// Interpretation.
const RadiologyTabDesign RadiologyResultTab::kXray = {
    RadiologyKind::Xray, "1", "mshflexXray", "txtXrayInterp", "fraXray", "cmdResultX", "Exit", "Radiologist",
    0, {6, 7, 8, 9, 11, 10}, 0, true,
    "SELECT Interpretation FROM Radiology..tbXRResult WHERE Requestnum = ?"};
// The inner join gives a reading only when the result's item code is a listed ultrasound
// examination; otherwise the reading stays empty.
const RadiologyTabDesign RadiologyResultTab::kUltrasound = {
    RadiologyKind::Ultrasound, "2", "mshflexUltra", "txtUltraInterp", "fraUltra", "cmdResultU", "Exit", "Sonologist",
    18, {17, 16, 15, 14, 12, 13}, 2, false,
    "SELECT r.Interpretation FROM Radiology..tbUlResult r"
    " INNER JOIN Build_File..tbcoUltraExam e ON r.ItemCode = e.UltraExamID WHERE r.Requestnum = ?"};
const RadiologyTabDesign RadiologyResultTab::kCTScan = {
    RadiologyKind::CTScan, "3", "mshflexCT", "txtCTInterp", "fraCT", "cmdCTExit", "&Exit", "Radiologist",
    30, {29, 28, 27, 26, 24, 25}, 4, false,
    "SELECT Interpretation FROM Radiology..tbCTResult WHERE Requestnum = ?"};

// The design and the label array are kept as references, so both must outlive the tab; the three
// static designs do.
RadiologyResultTab::RadiologyResultTab(Workstation &ws, ResultsHost &chart, const RadiologyTabDesign &design,
                                       ControlArray<Label> &lblXrayInfo, ControlArray<Label> &lblHead, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent), buttons(QString::fromLatin1(design.buttons)), m_design(design),
      m_details(lblXrayInfo)
{
    build();
    addReadingHeadings(lblHead, design.firstHeading, design.firstHeading + 1);
    // Comes last because it clears boxes, reading and list that build() creates.
    reset();
}

void RadiologyResultTab::build()
{
    for (int d = 0; d < 6; ++d) {
        const char *text = kCaptions[d] ? kCaptions[d] : m_design.readerCaption;
        const Place &c = kCaptionPlaces[d];
        forms::anchor(addCaption(m_details, m_design.firstCaption + d, QString::fromLatin1(text), 9,
                                 QRect(c.left, c.top, c.width, c.height)),
                      kCaptionAnchors[d]);
        const Place &b = kBoxPlaces[d];
        forms::anchor(addDetailBox(m_details, m_design.boxes[d], 9, QRect(b.left, b.top, b.width, b.height)),
                      kBoxAnchors[d]);
    }

    frame = addInterpretationFrame(QString::fromLatin1(m_design.frame), QString::fromLatin1(m_design.interpretation),
                                   interpretation);
    list = addReadingList(QString::fromLatin1(m_design.grid));
    connect(list, &FlexGrid::clicked, this, [this] { list_Click(); });

    // Print, Refresh, Exit from left to right.
    const QString captions[] = {QStringLiteral("Refresh"), QString::fromLatin1(m_design.exitCaption), QStringLiteral("Print")};
    // Ordered by button number, not by position: Print is number 2 but stands leftmost at 10260.
    const int lefts[] = {11340, 12420, 10260};
    for (int i = 0; i < 3; ++i) {
        forms::placeTwips(buttons.add(i, new QPushButton(captions[i], this)), lefts[i], 5040, 975, 375);
        forms::anchor(buttons[i], forms::kFollowRightBottom);
    }
    buttons.connect(&QPushButton::clicked, [this](int index, bool) { buttons_Click(index); });
}

// Translates a detail into this tab's element of the shared array: kReader is boxes[4], which is
// element 11 for X-ray, 12 for ultrasound and 24 for CT.
Label *RadiologyResultTab::detailBox(Detail detail) const { return m_details[m_design.boxes[detail]]; }

void RadiologyResultTab::reset()
{
    // Clears this tab's own six boxes only, unlike the X-ray branch of load().
    for (int d = kTransNo; d <= kFilms; ++d)
        detailBox(Detail(d))->clear();
    interpretation->clear();
    kList.layOut(*list);
    printButton()->setEnabled(false);
}

void RadiologyResultTab::load()
{
    // The rebuilt list's current row is no longer the one clicked.
    printButton()->setEnabled(false);
    if (m_design.clearsEveryDetail) {
        // Elements 6 to 17 are the X-ray and ultrasound boxes, 24 to 29 the CT boxes. The gap from
        // 18 to 23 holds the ultrasound captions, which must keep their text. The null test passes
        // over elements that are not there.
        for (int box = 6; box <= 29; ++box)
            if (Label *l = m_details[box]; l && (box <= 17 || box >= 24))
                l->clear();
        interpretation->clear();
    }
    kList.layOut(*list);
    if (!m_design.clearsEveryDetail)
        interpretation->clear();
    // A failure here goes to the caller, with the list already laid out anew and Print disabled.
    const Recordset results = ws().ResultService().GetResults(ws().CurrentUser().SQLConnection(), chart().admissionNumber(),
                                                              QString::fromLatin1(m_design.resultKind));
    kList.fill(*list, results);
}

void RadiologyResultTab::list_Click()
{
    for (Detail d : {kTransNo, kTransDate, kResultDate, kExamName, kReader})
        detailBox(d)->clear();
    interpretation->clear();
    const int row = list->row();
    const QString requestNumber = list->textMatrix(row, kColTransNo);
    // An empty list still has two rows, the headings and a blank one, so a blank number counts as
    // no result only at that size. In a longer list such a row is treated as a result.
    if (requestNumber.isEmpty() && list->rows() == 2) {
        printButton()->setEnabled(false);
        return;
    }
    detailBox(kTransNo)->setText(requestNumber);
    detailBox(kTransDate)->setText(list->textMatrix(row, kColTransDate));
    detailBox(kResultDate)->setText(list->textMatrix(row, kColResultDate));
    detailBox(kExamName)->setText(list->textMatrix(row, kColExamName));
    // The box puts a blank before the comma: last name A, first B and middle C show as "A , B C",
    // whereas printRequest() gives "A, B C".
    detailBox(kReader)->setText(list->textMatrix(row, kColLast) + QStringLiteral(" , ") + list->textMatrix(row, kColFirst)
                                + u' ' + list->textMatrix(row, kColMiddle));
    // A result whose reading cannot be read is not offered for printing.
    printButton()->setEnabled(reported("Reading the Result", [&] { showReading(requestNumber); }));
}

// Finding no row is not a failure: the reading stays empty as the click left it, and Print is
// still enabled.
void RadiologyResultTab::showReading(const QString &requestNumber)
{
    const Recordset reading = ws().CurrentUser().SQLConnection().execute(QString::fromLatin1(m_design.readingSql),
                                                                        {Value(values::trimBlanks(requestNumber))});
    if (!reading.isEof())
        interpretation->setText(reading.field(u"Interpretation").toString());
}

// Reads the list's cells, not the detail boxes. The boxes can be emptied by a load of the X-ray
// tab while this tab's list and clicked row stand unchanged.
RadiologyPrintRequest RadiologyResultTab::printRequest() const
{
    const int row = list->row();
    const ResultsPatient patient = chart().resultsPatient();
    RadiologyPrintRequest r;
    r.Kind = m_design.kind;
    r.RequestNumber = list->textMatrix(row, kColTransNo);
    r.PatientName = patient.patientName;
    r.HospitalNumber = patient.hospitalNumber;
    r.AttendingDoctor = patient.attendingDoctor;
    r.ExamName = list->textMatrix(row, kColExamName);
    r.CivilStatus = patient.civilStatus;
    r.Age = patient.age;
    r.Sex = patient.sex;
    r.AdmissionNumber = patient.admissionNumber;
    r.Room = patient.room;
    r.TransactionDate = list->textMatrix(row, kColTransDate);
    r.ReaderName = list->textMatrix(row, kColLast) + QStringLiteral(", ") + list->textMatrix(row, kColFirst) + u' '
                   + list->textMatrix(row, kColMiddle);
    r.PrintDirectly = false;
    return r;
}

void RadiologyResultTab::buttons_Click(int index)
{
    switch (index) {
    case kRefresh:
        reported("Loading Results", [this] { load(); });
        break;
    case kExit:
        chart().Close_Chart();
        break;
    default: {
        const RadiologyPrintRequest request = printRequest();
        chart().reportService();
        Print_RadiologyResult(ws(), request);
        // Done whatever the print returned, so a further attempt needs a new click on the list.
        printButton()->setEnabled(false);
        break;
    }
    }
}
