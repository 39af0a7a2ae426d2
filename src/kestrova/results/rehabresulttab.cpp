/*
 * Shows a list of results above and beside three read-only text boxes, each fed by one column of
 * the clicked row. The constructor builds the widgets and then resets them; load queries by the
 * chart's admission number and fills the list, and a click fills the boxes from the grid. One
 * index ties an entry of kFrames to its frame in fraPT and its box in txtPT.
 */
#include "rehabresulttab.h"

#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Counting from the blank column 0, the result is column 5, the initial evaluation 6 and the
// endorsement 7. kFrames uses these numbers, so a column put in before them shifts all three.
const DepartmentResultList kList(
    QStringLiteral(" |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT "),
    {{1000, "REF. NO"},
     {1000, "REQ. NO"},
     {2500, "EXAM. NAME"},
     {1200, "RESULT DATE"},
     {2000, "result"},
     {2000, "INITIALEVALUATION"},
     {2000, "Endorsement"}});

// By box: its frame's caption, the list column it shows, the frame's place
// and the share of a larger chart it takes: the result and the initial
// evaluation right of the list, one above the other, the endorsement below.
struct Frame
{
    const char *caption;
    int column;
    QRect place;
    forms::Anchor anchor;
};
// The second frame ends at 1695 + 1290 = 2985, level with the list's 450 + 2535. The shares keep
// that: 0.3 + 0.3 for the two frames against the list's 0.6, and 0.4 for the endorsement below.
const Frame kFrames[] = {
    {"Result", 5, {7860, 330, 6360, 1290}, {0.5, 0.5, 0, 0.3}},
    {"Initial Evaluation", 6, {7860, 1695, 6360, 1290}, {0.5, 0.5, 0.3, 0.3}},
    {"Endorsement", 7, {120, 3090, 14100, 2250}, {0, 1, 0.6, 0.4}},
};

} // namespace

RehabResultTab::RehabResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    build();
    reset();
}

void RehabResultTab::build()
{
    lblPT = new QLabel(QStringLiteral("List of Examinations"), this);
    lblPT->setObjectName(QStringLiteral("lblPT"));
    styleHeading(lblPT, 9);
    forms::placeTwips(lblPT, 120, 120, 5000, 270);

    mshflexPT = new FlexGrid(QStringLiteral("mshflexPT"), this);
    forms::placeTwips(mshflexPT, 120, 450, 7620, 2535);
    forms::anchor(mshflexPT, {0, 0.5, 0, 0.6});
    mshflexPT->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    connect(mshflexPT, &FlexGrid::clicked, this, [this] { mshflexPT_Click(); });

    for (int i = 0; i < 3; ++i) {
        const Frame &f = kFrames[i];
        QGroupBox *frame = fraPT.add(i, new QGroupBox(QString::fromLatin1(f.caption), this));
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, forms::systemColor(forms::SystemColor::ActiveTitle));
        frame->setPalette(palette);
        frame->setFont(arial(9, true));
        forms::placeTwips(frame, f.place.x(), f.place.y(), f.place.width(), f.place.height());
        forms::anchor(frame, f.anchor);
        forms::setDesignSize(frame, f.place.width(), f.place.height());
        // The box is a child of its frame, so its place counts from the frame's corner and it is
        // destroyed with the frame.
        TextArea *box = txtPT.add(i, new TextArea(frame));
        box->setReadOnly(true);
        box->setFont(arial(9));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Leaves 60 at the sides and bottom and 240 on top for the caption: a frame of 6360 by
        // 1290 gets a box of 6240 by 990.
        forms::placeTwips(box, 60, 240, f.place.width() - 120, f.place.height() - 300);
        forms::anchor(box, forms::kFill);
    }
}

void RehabResultTab::clearBoxes()
{
    for (int i = 0; i < 3; ++i)
        txtPT[i]->clear();
}

void RehabResultTab::reset()
{
    kList.layOut(*mshflexPT);
    clearBoxes();
}

void RehabResultTab::load()
{
    // The boxes are emptied before the query, so a failing call leaves no text of an earlier row.
    kList.layOut(*mshflexPT);
    clearBoxes();
    const Recordset results =
        ws().CurrentUser().SQLConnection().call(QStringLiteral("STATION..Nurse_GetPT"), {Value(chart().admissionNumber())});
    kList.show(*mshflexPT, results);
}

void RehabResultTab::mshflexPT_Click()
{
    clearBoxes();
    const int row = mshflexPT->row();
    for (int i = 0; i < 3; ++i)
        txtPT[i]->setText(mshflexPT->textMatrix(row, kFrames[i].column));
}
