/*
 * Builds the shared pieces of the charge windows and moves text in and out of them. The small
 * builders create a widget under its parent, which owns it, and place it in twips; the patient
 * header and the department frame are put together from them. The object names given while
 * building matter later, because fillFromChart finds the header boxes by name.
 */
#include "windowparts.h"

#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>

namespace charges {

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    forms::placeTwips(f, left, top, width, height);
    return f;
}

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    forms::placeTwips(l, left, top, width, height);
    return l;
}

QLabel *band(QWidget *parent, const char *name, const QString &text, const QColor &background, int left, int top,
             int width, int height, qreal pointSize)
{
    auto *l = label(parent, text, left, top, width, height);
    l->setObjectName(QString::fromLatin1(name));
    // A label does not paint its own background by default; without this the band's colour would
    // not show and its white text could be lost.
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    l->setFont(font);
    l->setIndent(8);
    return l;
}

TextBox *headerBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int captionWidth,
                   int width)
{
    // The caption sits 30 twips below the box's top; the box starts where the caption's width
    // ends, so left 120 with a caption of 1200 puts it at 1320.
    label(parent, caption, left, top + 30, captionWidth);
    auto *box = new TextBox(QString::fromLatin1(name), parent);
    box->setReadOnly(true);
    forms::placeTwips(box, left + captionWidth, top, width, 300);
    return box;
}

namespace {

using H = PatientHeader;

// The numbers are left, top, caption width and box width. Rows are 330 twips apart for boxes 300
// high, and the rightmost box ends at 9900 + 550 + 1250 = 11700, inside the 11760 of the frame.
const HeaderPlace kNarrow[] = {
    {&H::txtPatient, "txtPatient", "Patient Name", 120, 165, 1200, 3700},
    {&H::txtId, "txtId", "Admission#", 5120, 165, 1050, 1600},
    {&H::txtPno, "txtPno", "Hospital#", 7870, 165, 1050, 1600},
    {&H::txtDoctor1, "txtDoctor1", "Admitting Dr.:", 120, 495, 1200, 3700},
    {&H::txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 5120, 495, 1050, 1600},
    {&H::txtDateDischarged, "txtDateDischarged", "DCR. Date", 7870, 495, 1050, 1600},
    {&H::txtDoctor2, "txtDoctor2", "Attending Dr.:", 120, 825, 1200, 3700},
    {&H::txtDob, "txtDob", "Birthdate", 5120, 825, 1050, 1600},
    {&H::txtRoom, "txtRoom", "Room #", 7870, 825, 1050, 1000},
    {&H::txtAge, "txtAge", "Age", 10000, 825, 450, 450},
    {&H::txtSex, "txtSex", "Sex", 10950, 825, 400, 350},
    {&H::txtDoctor3, "txtDoctor3", "Attending Dr.:", 120, 1155, 1200, 3700},
    {&H::txtBloodType, "txtBloodType", "B.T.", 5120, 1155, 450, 600},
    {&H::txtStatus, "txtStatus", "Status", 6250, 1155, 600, 1000},
    {&H::txtAdiet, "txtAdiet", "Diet", 7870, 1155, 450, 1500},
    {&H::txtDiagnosis, "txtDiagnosis", "Diag.", 9900, 1155, 550, 1250},
};

} // namespace

std::span<const HeaderPlace> narrowHeader() { return kNarrow; }

// Each place names the header member its box is stored in; members without a place keep their
// value. The places must include txtStatus unless the header already holds one, since it is
// unlocked at the end.
void buildPatientHeader(PatientHeader &header, QWidget *frame, std::span<const HeaderPlace> places)
{
    for (const HeaderPlace &p : places)
        header.*p.box = headerBox(frame, p.name, QString::fromLatin1(p.caption), p.left, p.top, p.captionWidth, p.width);
    header.txtStatus->setReadOnly(false);
}

QGroupBox *departmentFrame(QWidget *parent, ControlArray<QLabel> &labels, int left, int top, int width, int height,
                           int pitch)
{
    QGroupBox *f = frame(parent, "fraDept", QStringLiteral("Department Codes"), left, top, width, height);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    for (int i = 0; i < kDepartmentLabels; ++i) {
        // Label i starts at 240 + i * pitch and is 20 twips shorter than the pitch. At a pitch of
        // 290 the ninth runs from 2560 to 2830, so the frame must be higher than that.
        QLabel *department = labels.add(i, label(f, QString(), 120, 240 + i * pitch, width - 240, pitch - 20));
        department->setFont(small);
    }
    return f;
}

void fillFromChart(QWidget &window, ControlArray<QLabel> &labels, QLabel &unitCode, const QString &caption,
                   const QStringList &departments, const QString &unit, const QList<QPair<QString, QString>> &boxes)
{
    // Labels past the end of the list are blanked so that no earlier code stays; departments after
    // the ninth are dropped. All nine labels must exist by now.
    for (int i = 0; i < kDepartmentLabels; ++i)
        labels[i]->setText(i < departments.size() ? departments[i] : QString());
    unitCode.setText(unit);
    window.setWindowTitle(caption);
    for (const auto &[name, text] : boxes)
        if (auto *box = window.findChild<TextBox *>(name))
            box->setText(text);
}

QStringList labelTexts(const ControlArray<QLabel> &labels)
{
    QStringList texts;
    // Blank labels give empty strings, so the list has one entry per label, not per department.
    for (int i : labels.indexes())
        texts << labels[i]->text();
    return texts;
}

} // namespace charges
