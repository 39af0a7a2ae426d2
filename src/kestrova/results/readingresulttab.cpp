/*
 * Shows one department's readings as a list with a detail pane, the department being set by a
 * ReadingTabDesign that supplies the procedure, captions and element numbers. The constructor
 * builds the widgets once; load then lays out the list afresh and fills it for the chart's
 * admission number. A click copies cells of the current row into the detail boxes, so they hold
 * nothing that the grid does not. The kDetails table drives building, clearing and filling alike,
 * which keeps a box, its place and its list column together.
 */
#include "readingresulttab.h"

#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"

#include <QGroupBox>

namespace {

// The result layout: the radiology lists' captions and widths, the
// transaction number read as "TRANS. NO." with a final point.
const DepartmentResultList kList(
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
                   "|<DR. Firstname |<DR. Middlename |<Interpretation"),
    {{1000, "TRANS. NO."},
     {3000, "EXAM. NAME"},
     {2000, "TRANS. DATE"},
     {2000, "RESULT DATE"},
     {1500, "DR. LASTNAME"},
     {1500, "DR. FIRSTNAME"},
     {1500, "Dr. MiddleName"},
     {1500, "Interpretation"}});

// Numbering starts at 1 because the layout string opens with a blank column 0. The order must stay
// that of kList's captions, since list_Click reads cells by these numbers.
enum { kColTransNo = 1, kColExamName, kColTransDate, kColResultDate, kColLast, kColFirst, kColMiddle, kColInterpretation };

// By detail (transaction number, transaction date, result date,
// examination, doctor): its box, the list column it shows, and the places
// of caption and box; the first row holds the number, the result date and
// the doctor, the second the transaction date and the examination.
struct Detail
{
    // The doctor's entry names only the last-name column; list_Click passes over it and joins
    // three columns itself.
    int box, column;
    QRect captionPlace, boxPlace;
    forms::Anchor captionAnchor, boxAnchor;
};
// build pairs entry d with captions[d] and captionElements[d], so entries moved here must move in
// both designs too. The shares of each row add up to the full width: 0.2 + 0.3 + 0.5 above, 0.2 +
// 0.8 below.
const Detail kDetails[] = {
    {ReadingResultTab::kTransNoBox, kColTransNo, {120, 150, 1050, 300}, {1200, 120, 2400, 330}, {}, {0, 0.2, 0, 0}},
    {ReadingResultTab::kTransDateBox, kColTransDate, {120, 540, 1050, 300}, {1200, 510, 2400, 330}, {}, {0, 0.2, 0, 0}},
    {ReadingResultTab::kResultDateBox, kColResultDate, {3780, 150, 1050, 300}, {4860, 120, 3000, 330}, {0.2, 0, 0, 0},
     {0.2, 0.3, 0, 0}},
    {ReadingResultTab::kExamNameBox, kColExamName, {3780, 540, 1050, 300}, {4860, 510, 9360, 330}, {0.2, 0, 0, 0},
     {0.2, 0.8, 0, 0}},
    {ReadingResultTab::kDoctorBox, kColLast, {8040, 150, 1140, 300}, {9240, 120, 4980, 330}, {0.5, 0, 0, 0},
     {0.5, 0.5, 0, 0}},
};

} // namespace

// Captions and boxes share one info array, so caption elements must stay clear of the boxes' 5 to
// 9. Here "Result Date", the third caption, becomes element 4.
const ReadingTabDesign ReadingResultTab::kNuclear = {
    "STATION..Nurse_GetNuclear", "mshflexNuclear", "lblNuclearInfo",
    {"Trans. No.", "Trans. Date", "Result Date", "Exam. Name", "Attending Dr."}, {0, 2, 4, 1, 3},
    "fraInterpretation", "txtNucInterp", true, 6, 7, "cmdNuclear", "&Exit"};
// Both designs put their headings into the same lblHead array, hence 11 and 10 here against 6 and
// 7 for the nuclear tab.
const ReadingTabDesign ReadingResultTab::kPulmonary = {
    "STATION..Nurse_GetPulmo", "mshflexPulmo", "lblPulmoInfo",
    {"Trans. No.", "Trans. Date", "Result Date", "Exam. Name", "Doctor"}, {0, 1, 2, 3, 4},
    "fraPulmo", "txtPulmoInterpretation", false, 11, 10, "cmdPulmo", "Exit"};

// The design is kept by reference and must outlive the tab, as the two static ones do.
ReadingResultTab::ReadingResultTab(Workstation &ws, ResultsHost &chart, const ReadingTabDesign &design,
                                   ControlArray<Label> &lblHead, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent), info(QString::fromLatin1(design.info)),
      buttons(QString::fromLatin1(design.buttons)), m_design(design)
{
    // reset works through the list, the boxes and the interpretation, which are null or not yet
    // added until build has run.
    build(lblHead);
    reset();
}

void ReadingResultTab::build(ControlArray<Label> &lblHead)
{
    // Five is the length of kDetails and of both caption arrays in the design; a further detail
    // has to grow all three and this bound.
    for (int d = 0; d < 5; ++d) {
        const Detail &detail = kDetails[d];
        forms::anchor(addCaption(info, m_design.captionElements[d], QString::fromLatin1(m_design.captions[d]), 9,
                                 detail.captionPlace),
                      detail.captionAnchor);
        forms::anchor(addDetailBox(info, detail.box, 9, detail.boxPlace), detail.boxAnchor);
    }
    addReadingHeadings(lblHead, m_design.interpretationHeading, m_design.listHeading);
    // The call sets the interpretation pointer, so it must precede the two lines that use it.
    frame = addInterpretationFrame(QString::fromLatin1(m_design.frame), QString::fromLatin1(m_design.interpretation),
                                   interpretation);
    interpretation->setReadOnly(m_design.readOnly);
    interpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list = addReadingList(QString::fromLatin1(m_design.grid));
    connect(list, &FlexGrid::clicked, this, [this] { list_Click(); });

    // Refresh, Exit from left to right.
    const QString captions[] = {QStringLiteral("Refresh"), QString::fromLatin1(m_design.exitCaption)};
    // The loop index doubles as the Button value. Refresh stands at 11340 and Exit at 12420, 105
    // apart, as each is 975 wide.
    for (int i = 0; i < 2; ++i) {
        forms::placeTwips(buttons.add(i, new QPushButton(captions[i], this)), 11340 + 1080 * i, 5040, 975, 375);
        forms::anchor(buttons[i], forms::kFollowRightBottom);
    }
    buttons.connect(&QPushButton::clicked, [this](int index, bool) { buttons_Click(index); });
}

// Goes by kDetails and not by the whole info array, because the captions live in that array as
// well and must keep their text.
void ReadingResultTab::clearDetails()
{
    for (const Detail &d : kDetails)
        info[d.box]->clear();
    interpretation->clear();
}

void ReadingResultTab::reset()
{
    kList.layOut(*list);
    clearDetails();
}

void ReadingResultTab::load()
{
    // Emptied before the call, so that a call that raises does not leave the details of an earlier
    // row on view.
    kList.layOut(*list);
    clearDetails();
    const Recordset results = ws().CurrentUser().SQLConnection().call(QString::fromLatin1(m_design.procedure),
                                                                      {Value(chart().admissionNumber())});
    kList.show(*list, results);
}

void ReadingResultTab::list_Click()
{
    clearDetails();
    // With the heading row alone there is nothing to show, and the boxes stay as just cleared.
    if (list->rows() <= 1)
        return;
    const int row = list->row();
    for (const Detail &d : kDetails)
        if (d.box != kDoctorBox)
            info[d.box]->setText(list->textMatrix(row, d.column));
    // Gives "Last , First Middle"; the separators appear even when the name cells are empty.
    info[kDoctorBox]->setText(list->textMatrix(row, kColLast) + QStringLiteral(" , ") + list->textMatrix(row, kColFirst)
                              + u' ' + list->textMatrix(row, kColMiddle));
    interpretation->setText(list->textMatrix(row, kColInterpretation));
}

void ReadingResultTab::buttons_Click(int index)
{
    // load lets a failure through, so Refresh runs it under reported. Any index other than
    // kRefresh closes the chart.
    if (index == kRefresh)
        reported("Loading Results", [this] { load(); });
    else
        chart().Close_Chart();
}
