// The pieces the charge and assessment windows are laid out with: a frame,
// a label, a heading band and a locked header box with its caption, each
// placed in twips; the assessment window's patient header of sixteen boxes
// the chart fills by name, laid out from a table of places; the nine
// department labels.
#pragma once

#include "platform/forms/controlarray.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <span>

class QColor;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;

namespace charges {

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height = 285);
// A heading band: bold white text on a colour across a window's top.
QLabel *band(QWidget *parent, const char *name, const QString &text, const QColor &background, int left, int top,
             int width, int height, qreal pointSize);
// A locked box of the patient header with its caption on its left.
TextBox *headerBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int captionWidth,
                   int width);

// The chart's header boxes as the charge windows carry them; all locked
// but txtStatus.
struct PatientHeader
{
    TextBox *txtPatient = nullptr, *txtDoctor1 = nullptr, *txtDoctor2 = nullptr, *txtDoctor3 = nullptr,
            *txtId = nullptr, *txtPno = nullptr, *txtDateAdmitted = nullptr, *txtDateDischarged = nullptr,
            *txtDob = nullptr, *txtRoom = nullptr, *txtAge = nullptr, *txtSex = nullptr, *txtBloodType = nullptr,
            *txtStatus = nullptr, *txtAdiet = nullptr, *txtDiagnosis = nullptr;
};

// Where one box of the header goes, with its caption, in twips.
struct HeaderPlace
{
    TextBox *PatientHeader::*box;
    const char *name;
    const char *caption;
    int left, top, captionWidth, width;
};

// The assessment window's, across one 11760 twips wide.
std::span<const HeaderPlace> narrowHeader();

void buildPatientHeader(PatientHeader &header, QWidget *frame, std::span<const HeaderPlace> places);

inline constexpr int kDepartmentLabels = 9;

// The frame "Department Codes" with its nine small labels, one under the
// other, `pitch` twips apart.
QGroupBox *departmentFrame(QWidget *parent, ControlArray<QLabel> &labels, int left, int top, int width, int height,
                           int pitch = 290);
// What the chart puts in before it shows a charge window: the department
// labels (one a charging code, at most nine), the unit code, the caption and
// the text of the header boxes by name.
void fillFromChart(QWidget &window, ControlArray<QLabel> &labels, QLabel &unitCode, const QString &caption,
                   const QStringList &departments, const QString &unit, const QList<QPair<QString, QString>> &boxes);
QStringList labelTexts(const ControlArray<QLabel> &labels);

} // namespace charges
