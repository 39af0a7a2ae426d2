/*
 * Lists a patient's stays and writes a readable summary of the selected one into a read-only text
 * box. Entering the tab loads the list when the reload flag is set; the View button then opens the
 * chosen stay in the workstation's shared search component and writes letterhead, patient block,
 * medications and examinations, each through Add_ClinicalText. Because opening another stay
 * displaces the chart's own patient in that component, the last step of a view loads the chart's
 * patient again. In-patient and out-patient numbers are told apart by a trailing B.
 */
#include "clinicalsummarypage.h"

#include "kestrova/chart/nursingrecord.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");
const QString kCorsiva = QStringLiteral("Monotype Corsiva");
const QString kLineBreak = QStringLiteral("\r\n");

// The fonts to try for a font the document names: its own, then a look-alike
// where the desk may lack it.
QStringList familiesOf(const QString &fontName)
{
    if (fontName == kCorsiva)
        return {fontName, QStringLiteral("Z003"), QStringLiteral("URW Chancery L")};
    return {fontName};
}

// Five columns, the first a narrow empty one, so the stay's data sits in columns 1 to 4. Column 1
// holds the admission number that a view starts from.
const QString kListFormat = QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.");
// One width for each column of kListFormat; resetList reads exactly five.
constexpr int kListWidths[] = {1, 2500, 4000, 4000, 1000};

QFont arialBold()
{
    QFont f(kArial);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// A negative count gives no blanks, which centred() relies on for text longer than about 80
// characters.
QString blanks(int n) { return QString(qMax(0, n), u' '); }

// Trimmed, behind 40 blanks less half its length (halves to the even number).
QString centred(const QString &text)
{
    const QString t = values::trimBlanks(text);
    const int length = int(t.size());
    // A half that ends in .5 goes to the even neighbour: length 15 is 7.5 and becomes 8, giving 32
    // blanks; length 13 is 6.5 and stays 6, giving 34.
    int half = length / 2;
    if (length % 2 && half % 2)
        ++half;
    return blanks(40 - half) + t;
}

// A date-time as the system writes one as text; empty when not set.
QString dateText(const QDateTime &dt) { return dt.isValid() ? Value(dt).toString() : QString(); }

// A cell of the list as "mm/dd/yyyy"; text that is no date stays as it is.
QString listDate(const QString &cell)
{
    // A blank cell, such as the discharge date of a stay that has none, gives empty text before
    // any parsing is tried.
    if (values::trimBlanks(cell).isEmpty())
        return {};
    if (const auto dt = values::parseAnyDateTime(values::trimBlanks(cell)))
        return values::formatDateTime(*dt, values::DateForm::Date);
    return cell;
}

// Accepts either case and surrounding blanks; a value other than M or F shows as empty.
QString sexText(const QString &sex)
{
    const QString s = values::trimBlanks(sex).toUpper();
    if (s == u"M")
        return QStringLiteral("Male");
    if (s == u"F")
        return QStringLiteral("Female");
    return {};
}

} // namespace

// Pads on the right and never cuts: "ABC" at width 5 gets two blanks. Text whose trimmed length
// reaches the width comes back whole and untrimmed, so a long value pushes the later columns of
// its line to the right. Modes other than 1 give empty text.
QString Pad_Text(const QString &text, int width, int mode)
{
    if (mode != 1)
        return {};
    const QString trimmed = values::trimBlanks(text);
    if (trimmed.size() < width)
        return trimmed + blanks(width - int(trimmed.size()));
    return text;
}

// What the patient block writes, from an admission or a registration.
struct ClinicalSummaryPage::PatientFacts
{
    // Filled by writeInPatientBlock or writeOutPatientBlock and used up at once by
    // writePatientBlock. A member left unset prints as an empty value behind its label.
    QString lastName, firstName, middleName, age, sex, civilStatus;
    QString admissionNumber, hospitalNumber, room, birthDate;
    QString attending, admitting, admittingDiagnosis, chiefComplaint, finalDiagnosis;
};

// Keeps references to the workstation and the chart, so both must outlive the page. The child
// widgets belong to the page or its frames and are deleted with them. No stay is loaded here; that
// waits for tabEntered.
ClinicalSummaryPage::ClinicalSummaryPage(Workstation &ws, ClinicalSummaryChart &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("ClinicalSummary"));
    nursingrecord::useChartFont(*this);
    forms::resizeTwips(this, 11835, 6150);
    // A larger chart widens the stay list and gives the summary the rest;
    // the personal panel keeps its size, the buttons the lower right corner.
    forms::setDesignSize(this, 11835, 6150);

    auto *personal = new QGroupBox(this);
    forms::placeTwips(personal, 60, 360, 6135, 2475);
    buildPersonalPanel(personal);

    auto *listFrame = new QGroupBox(this);
    forms::placeTwips(listFrame, 6240, 360, 5535, 2475);
    forms::anchor(listFrame, forms::kStretchRight);
    forms::setDesignSize(listFrame, 5535, 2475);
    mshflexClin = new FlexGrid(QStringLiteral("mshflexClin"), listFrame);
    forms::placeTwips(mshflexClin, 60, 180, 5415, 2235);
    forms::anchor(mshflexClin, forms::kFill);
    mshflexClin->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    resetList();

    // The heading's pale yellow is written for a dark ground: a band like the
    // chart's other headings lies behind it, so that it can be read on the
    // light page.
    auto *band = new QFrame(this);
    forms::placeTwips(band, 60, 3030, 1755, 315);
    band->setStyleSheet(QStringLiteral("QFrame { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                       "stop:0 #1c3f94, stop:1 #6f8fd8); }"));
    auto *heading = lblClinHEad.add(10, new QLabel(QStringLiteral("Clinical Summary"), this));
    forms::placeTwips(heading, 120, 3060, 1695, 255);
    heading->setFont(arialBold());
    // The colour constant carries blue in the high byte and red in the low one: 0x00C0FFFF is blue
    // C0, green FF, red FF.
    heading->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(forms::bgrColor(0x00C0FFFF).name()));

    rtbClinical = new QTextEdit(this);
    rtbClinical->setObjectName(QStringLiteral("rtbClinical"));
    forms::placeTwips(rtbClinical, 1860, 2925, 9915, 2655);
    forms::anchor(rtbClinical, forms::kFill);
    // The summary is for reading: nothing typed into it would be kept.
    rtbClinical->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would otherwise drop
    // selection by keyboard.
    rtbClinical->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtbClinical->setAcceptRichText(false);

    // The indexes matter: 0 is the button Get_ConfinementHistory switches on and off, and
    // cmdClinical_Click treats every other index as Exit.
    forms::placeTwips(cmdClinical.add(0, new QPushButton(QStringLiteral("&View"), this)), 9660, 5655, 975, 375);
    forms::placeTwips(cmdClinical.add(1, new QPushButton(QStringLiteral("Exit"), this)), 10740, 5655, 975, 375);
    cmdClinical.forEach([](int, QPushButton *b) { forms::anchor(b, forms::kFollowRightBottom); });
    cmdClinical.connect(&QPushButton::clicked, [this](int index, bool) { cmdClinical_Click(index); });
}

ClinicalSummaryPage::~ClinicalSummaryPage() = default;

// Adds its labels to lblClinHEad, the array that also holds the page heading at index 10. Title,
// captions and values therefore use 0, 1 to 8, and 9 with 12 to 18, and must not touch 10.
void ClinicalSummaryPage::buildPersonalPanel(QGroupBox *frame)
{
    auto *title = lblClinHEad.add(0, new QLabel(QStringLiteral("PERSONAL INFORMATION"), frame));
    forms::placeTwips(title, 60, 150, 6015, 255);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(arialBold());
    title->setStyleSheet(QStringLiteral("color: %1;").arg(forms::bgrColor(0x00C00000).name()));

    auto *line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #808080;"));
    forms::placeTwips(line, 120, 420, 5895, 30);

    const char *const captions[] = {"ADDRESS :", "BIRTH PLACE :", "NATIONALITY :", "RELIGION :",
                                    "CIVIL STATUS :", "SPOUSE :", "FATHER :", "MOTHER :"};
    // Value labels: 9 beside the address, 12 to 18 beside the others.
    const int valueIndex[] = {9, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 8; ++i) {
        // Rows are 240 apart: the first starts at 510, the eighth at 2190 and ends at 2430, just
        // inside the frame's height of 2475.
        const int top = 510 + i * 240;
        auto *caption = lblClinHEad.add(i + 1, new QLabel(QString::fromLatin1(captions[i]), frame));
        forms::placeTwips(caption, 60, top, 1650, 240);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(arialBold());
        caption->setStyleSheet(QStringLiteral("color: black;"));
        auto *value = lblClinHEad.add(valueIndex[i], new QLabel(frame));
        forms::placeTwips(value, 1770, top, 4305, 240);
        value->setFont(arialBold());
        value->setStyleSheet(QStringLiteral("color: %1;").arg(forms::bgrColor(0x00FF0000).name()));
    }
}

void ClinicalSummaryPage::cmdClinical_Click(int index)
{
    if (index == 0)
        Show_ClinicalSummary();
    else
        m_chart.Close_Chart();
}

// Decided from the number's last letter, not from the patient list. Only a capital B marks an
// out-patient, and an empty number counts as in-patient.
bool ClinicalSummaryPage::chartIsInPatient() const
{
    return !values::trimBlanks(m_chart.admissionNumber()).endsWith(u'B');
}

// The flag is cleared only when the load reports success, so a failed load is tried again the next
// time the tab is entered.
void ClinicalSummaryPage::tabEntered()
{
    if (!m_ws.ChartReloadFlags.ReloadClinicalSummary)
        return;
    if (Get_ConfinementHistory())
        m_ws.ChartReloadFlags.ReloadClinicalSummary = false;
}

// Leaves the heading row and one empty row 1. Get_ConfinementHistory depends on that empty row to
// place its first stay.
void ClinicalSummaryPage::resetList()
{
    mshflexClin->clear();
    mshflexClin->setCols(5);
    mshflexClin->setRows(2);
    mshflexClin->setFormatString(kListFormat);
    for (int col = 0; col < 5; ++col)
        mshflexClin->setColWidth(col, kListWidths[col]);
}

// Returns false only when the load itself failed. A patient without stays is a finished load and
// returns true, so tabEntered does not ask again.
bool ClinicalSummaryPage::Get_ConfinementHistory()
{
    // The summary shown belongs to a stay of the old list, so it goes together with that list.
    rtbClinical->clear();
    resetList();
    // Declared outside the lambda so that the rows are still there after the reported call has
    // ended.
    Recordset stays;
    const bool loaded = nursingrecord::runReported(QStringLiteral("Error While Loading Confinement List  "), [&] {
        auto &search = m_ws.PatientSearch();
        // The date of the chart's own stay: its admission, or for an
        // out-patient chart its registration (the component's admission
        // may then be anybody's).
        const QDateTime admitted = chartIsInPatient() ? search.Admission.AdmissionDate
                                                      : search.PatientClass.clsOutPatient.AdmissionDate;
        stays = m_ws.ConfinementService().GetConfinementPeriod(m_ws.CurrentUser().SQLConnection(),
                                                               m_chart.hospitalNumber(), admitted);
    });
    // With no list there is nothing to view, so the grid and the View button are disabled; Exit
    // stays usable.
    if (!loaded) {
        mshflexClin->setEnabled(false);
        cmdClinical[0]->setEnabled(false);
        return false;
    }
    if (stays.isEof()) {
        mshflexClin->setFormatString(kListFormat);
        mshflexClin->setEnabled(false);
        cmdClinical[0]->setEnabled(false);
        return true;
    }
    mshflexClin->setEnabled(true);
    cmdClinical[0]->setEnabled(true);
    // These names must match the service's columns letter for letter, including the spelling
    // "Admision". They differ from the headings, where the last column reads "Room No.".
    const char *const fields[] = {"Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room"};
    for (; !stays.isEof(); stays.moveNext()) {
        int row = 1;
        // The first stay goes into the empty row resetList left, and later ones are appended.
        // Three stays end up in rows 1, 2 and 3, with rows() at 4.
        if (!mshflexClin->textMatrix(1, 1).isEmpty()) {
            mshflexClin->addItem(QString());
            row = mshflexClin->rows() - 1;
        }
        for (int col = 1; col <= 4; ++col)
            mshflexClin->setTextMatrix(row, col, stays.field(QString::fromLatin1(fields[col - 1])).toString());
    }
    // Selects the first stay, so View has a row to work on without a click.
    mshflexClin->setCurrentCell(1, 1);
    return true;
}

// Every piece of the summary enters the box here as one run with its own format. The run goes
// behind the current selection or, with beforeSelection, in front of it. Since the caret is left
// behind the run, successive calls simply append.
void ClinicalSummaryPage::Add_ClinicalText(const QString &text, int fontSize, const QString &fontName, quint32 color,
                                           bool italic, bool beforeSelection)
{
    QTextCharFormat format;
    format.setFontFamilies(familiesOf(fontName));
    format.setForeground(forms::bgrColor(color));
    format.setFontPointSize(fontSize);
    format.setFontItalic(italic);

    // textCursor() returns a copy, so the caret moves made below reach the box only through
    // setTextCursor at the end.
    QTextCursor cursor = rtbClinical->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The selected text takes the run's format, as the box's selection
    // properties give it.
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    QString run = text;
    // Each line break becomes a single character, because the caret position below is reckoned
    // from run.size(): "AB" with a carriage return and line feed counts 4 before and 3 after, and
    // the document holds 3.
    run.replace(kLineBreak, QStringLiteral("\n")).replace(u'\r', u'\n');
    // Setting a position also drops the selection, so insertText adds to the selected text instead
    // of replacing it. With a selection from 5 to 8 and a run of 3 put before it, the caret ends
    // at 8 + 3 = 11.
    cursor.setPosition(beforeSelection ? start : end);
    cursor.insertText(run, format);
    // The caret ends behind the run and the text it was put before.
    if (beforeSelection)
        cursor.setPosition(end + int(run.size()));
    rtbClinical->setTextCursor(cursor);
}

void ClinicalSummaryPage::emptyLine(bool italic) { Add_ClinicalText(kLineBreak, 14, kArial, kBlue, italic); }

// centred() counts characters, which works in the fixed-width Courier lines. The title is in a
// proportional font and is therefore placed by a fixed number of blanks.
void ClinicalSummaryPage::writeLetterhead()
{
    const HospitalSettingsRecord &hospital = m_ws.HospitalSettings;
    Add_ClinicalText(kLineBreak, 14, kArial, kBlue, false);
    Add_ClinicalText(centred(hospital.HospitalCompany) + kLineBreak, 10, kCourier, kBlack, false);
    Add_ClinicalText(centred(hospital.HospitalAddress) + kLineBreak, 10, kCourier, kBlack, false);
    Add_ClinicalText(blanks(62) + QStringLiteral("Clinical Summary") + kLineBreak, 14, kCorsiva, kBlue, false);
    Add_ClinicalText(kLineBreak, 14, kArial, kBlue, false);
}

// Reads whatever admission the shared component holds, so ValidateAdmission must have succeeded
// for the chosen stay just before.
void ClinicalSummaryPage::writeInPatientBlock()
{
    const Quorvant::AdmissionRecord &a = m_ws.PatientSearch().Admission;
    PatientFacts f;
    f.lastName = a.Patient.Lastname;
    f.firstName = a.Patient.FirstName;
    f.middleName = a.Patient.Middlename;
    f.age = a.Age;
    f.sex = a.Patient.Sex;
    f.civilStatus = a.Patient.CivilStatus.Description;
    f.admissionNumber = a.IDNum;
    f.hospitalNumber = a.HospNum;
    f.room = a.Room.toString();
    f.birthDate = dateText(a.Patient.BirthDate);
    f.attending = a.AttendingDoctor1.CompleteName;
    f.admitting = a.AdmittingDoctor.CompleteName;
    f.admittingDiagnosis = a.History.AdmittingDiagnosis;
    f.chiefComplaint = a.History.ChiefComplaint;
    f.finalDiagnosis = a.History.FinalDiagnosis;
    writePatientBlock(f);
}

// Counterpart for a registration opened by OpenOutPatient. The room is a fixed text, the final
// diagnosis comes from the first OPD diagnosis, and the admitting doctor and admitting diagnosis
// stay empty.
void ClinicalSummaryPage::writeOutPatientBlock()
{
    const Quorvant::OutPatient &o = m_ws.PatientSearch().PatientClass.clsOutPatient;
    PatientFacts f;
    f.lastName = o.Patient.Lastname;
    f.firstName = o.Patient.FirstName;
    f.middleName = o.Patient.Middlename;
    f.age = o.Patient.Age;
    f.sex = o.Patient.Sex;
    f.civilStatus = o.Patient.CivilStatus.Description;
    f.admissionNumber = o.IDNum;
    f.hospitalNumber = o.HospNum;
    f.room = QStringLiteral("ER/OPD");
    f.birthDate = dateText(o.Patient.BirthDate);
    f.attending = o.Doctor1.CompleteName;
    f.chiefComplaint = o.OPDHistory.ChiefComplaint;
    f.finalDiagnosis = o.OPDHistory.Diagnosis1.Description;
    writePatientBlock(f);
}

// Writes the personal data as lines in fixed columns, then the stay's data one labelled line at a
// time. Both kinds of stay share this layout.
void ClinicalSummaryPage::writePatientBlock(const PatientFacts &f)
{
    struct Pair
    {
        const char *label;
        QString value;
        int width; // 0: written unchanged
    };
    // Writes one line of label and value pairs, labels blue and values black. A blank separates
    // the pairs, and only the last one ends the line.
    auto line = [this](std::initializer_list<Pair> pairs) {
        int i = 0;
        for (const Pair &p : pairs) {
            const bool last = ++i == int(pairs.size());
            Add_ClinicalText((i > 1 ? QStringLiteral(" ") : QString()) + QString::fromLatin1(p.label), 10, kCourier, kBlue,
                             false);
            Add_ClinicalText(u' ' + (p.width ? Pad_Text(p.value, p.width, 1) : p.value) + (last ? kLineBreak : QString()),
                             10, kCourier, kBlack, false);
        }
    };
    // The labels of a column have equal length across the three lines, which keeps the columns
    // straight: 12 characters of label, a blank and 15 of value put the second label at the same
    // place each time.
    line({{"Lastname   :", f.lastName, 15}, {"Age         :", f.age, 10}, {"Admission Number :", f.admissionNumber, 0}});
    line({{"Firstname  :", f.firstName, 15}, {"Sex         :", sexText(f.sex), 10},
          {"Hospital Number  :", f.hospitalNumber, 0}});
    line({{"Middlename :", f.middleName, 15}, {"Civil Status:", f.civilStatus, 10}, {"Room/Ward Number :", f.room, 0}});
    line({{"Birthdate  :", values::trimRight(f.birthDate), 0}});

    Add_ClinicalText(QString(57, u'_') + kLineBreak, 14, kArial, kBlack, false);
    Add_ClinicalText(kLineBreak, 14, kArial, kBlue, false);

    // The two dates are taken from the selected list row, not from the opened record, so the
    // selection must still be on the stay being written.
    const int row = mshflexClin->row();
    const std::pair<const char *, QString> admission[] = {
        {"Date Admitted        :", listDate(mshflexClin->textMatrix(row, 2))},
        {"Date Discharged      :", listDate(mshflexClin->textMatrix(row, 3))},
        {"Attending Physician  :", f.attending},
        {"Admitting Doctor     :", f.admitting},
        {"Admitting Diagnosis  :", f.admittingDiagnosis},
        {"Chief Complaints     :", f.chiefComplaint},
        {"Final Diagnosis      :", f.finalDiagnosis},
    };
    for (const auto &[label, value] : admission) {
        Add_ClinicalText(QString::fromLatin1(label), 10, kCourier, kBlue, true);
        Add_ClinicalText(blanks(5) + value + kLineBreak, 8, kArial, kBlack, false);
    }
    emptyLine(true);
}

// Writes the heading and table only when there are rows; the closing empty line is written either
// way, so the spacing to the next section stays the same.
void ClinicalSummaryPage::writeMedications(const QString &stay)
{
    Connection &db = m_ws.CurrentUser().SQLConnection();
    Recordset rs = m_ws.ConfinementResultService().GetConfinementResults(
        db, stay, QString::fromLatin1(Ostrelia_activity::clsConfinementResults::kMedications));
    db.call(QStringLiteral("STATION..Nurse_GetPostedMedicines"), {Value(m_chart.admissionNumber())});
    if (!rs.isEof()) {
        Add_ClinicalText(QStringLiteral("Medications :") + kLineBreak, 10, kArial, kBlue, true);
        // Each heading width is a row's column plus the gap behind it: 13 is 10 + 3, 35 is 30 + 5,
        // 25 is 20 + 5 and 5 is 3 + 2. Change both places together.
        Add_ClinicalText(blanks(7) + Pad_Text(QStringLiteral("Rx Date"), 13, 1) + Pad_Text(QStringLiteral("Brand Name"), 35, 1)
                             + Pad_Text(QStringLiteral("Dosage"), 25, 1) + Pad_Text(QStringLiteral("Qty"), 5, 1) + kLineBreak,
                         8, kCourier, kBlack, false);
        for (; !rs.isEof(); rs.moveNext()) {
            // A row without a transaction date is left out; continue still runs moveNext, so the
            // loop goes on. If no row has a date, the headings stand alone.
            if (rs.field(u"Transdate").isNull())
                continue;
            Add_ClinicalText(Pad_Text(rs.field(u"Transdate").toString(), 10, 1) + blanks(3)
                                 + Pad_Text(rs.field(u"Drug Name").toString(), 30, 1) + blanks(5)
                                 + Pad_Text(rs.field(u"Dosage").toString(), 20, 1) + blanks(5)
                                 + Pad_Text(rs.field(u"Quantity").toString(), 3, 1) + blanks(2) + kLineBreak,
                             8, kCourier, kBlack, false);
        }
    }
    emptyLine(true);
}

// One section for one kind of result. Without rows it writes nothing, not even the heading. Each
// row gives a line with examination and date, then its interpretation, then a blank line.
void ClinicalSummaryPage::writeExaminations(const QString &stay, const char *heading, const char *kind)
{
    Recordset rs = m_ws.ConfinementResultService().GetConfinementResults(m_ws.CurrentUser().SQLConnection(), stay,
                                                                         QString::fromLatin1(kind));
    if (rs.isEof())
        return;
    Add_ClinicalText(QString::fromLatin1(heading) + kLineBreak, 10, kArial, kBlue, true);
    for (; !rs.isEof(); rs.moveNext()) {
        Add_ClinicalText(blanks(10) + rs.field(u"Examination").toString() + u' ' + rs.field(u"Exam. Date").toString()
                             + kLineBreak,
                         8, kArial, kBlue, false);
        Add_ClinicalText(rs.field(u"Interpretation").toString() + kLineBreak, 8, kArial, kBlack, false);
        Add_ClinicalText(kLineBreak, 8, kArial, kBlack, false);
    }
}

// Rebuilds the summary for the selected row. The stay is opened in the shared search component,
// and from then until reopenChartPatient has run, that component no longer holds the chart's
// patient.
void ClinicalSummaryPage::Show_ClinicalSummary()
{
    // Column 1 is the admission number; it is empty in the blank row of a list without stays, and
    // then nothing is cleared or loaded.
    const QString stay = mshflexClin->textMatrix(mshflexClin->row(), 1);
    if (values::trimBlanks(stay).isEmpty())
        return;
    const bool outPatientStay = values::trimBlanks(stay).endsWith(u'B');
    rtbClinical->clear();
    nursingrecord::runReported(QStringLiteral("Error While Viewing Clinical Summary  "), [&] {
        writeLetterhead();
        auto &search = m_ws.PatientSearch();
        // The stay's own number decides the kind, not the chart's: an in-patient chart can list
        // out-patient stays. If the record cannot be opened, the patient block is left out and the
        // medications still follow.
        if (outPatientStay) {
            if (search.PatientClass.clsOutPatient.OpenOutPatient(stay, m_chart.hospitalNumber()))
                writeOutPatientBlock();
        } else if (search.ValidateAdmission(stay)) {
            writeInPatientBlock();
        }
        using Results = Ostrelia_activity::clsConfinementResults;
        writeMedications(stay);
        // The readings are results: whoever may not view results on the
        // results tab reads the summary without them.
        if (!Has_Right(m_ws, QStringLiteral("10")))
            return;
        writeExaminations(stay, "Xray Examinations :", Results::kXray);
        emptyLine(true);
        writeExaminations(stay, "Ultrasound Examinations :", Results::kUltrasound);
        emptyLine(true);
        writeExaminations(stay, "CT-Scan Examinations :", Results::kCTScan);
    });
    // Also reached when the right is missing, since that return leaves only the lambda. The
    // writing left the caret at the end, so this brings the beginning of the summary into view.
    rtbClinical->moveCursor(QTextCursor::Start);
    // Kept apart from the first reported block so that an error while writing the summary cannot
    // skip the return to the chart's patient.
    nursingrecord::runReported(QStringLiteral("Error While Opening the Chart's Patient  "), [this] { reopenChartPatient(); });
}

// Opens the chart's own numbers again in the shared component. For an in-patient that is all; for
// an out-patient the shared SelectedPatient and the chart's boxes are written again as well.
void ClinicalSummaryPage::reopenChartPatient()
{
    auto &search = m_ws.PatientSearch();
    const QString admission = m_chart.admissionNumber();
    const QString hospital = m_chart.hospitalNumber();
    if (chartIsInPatient()) {
        search.ValidateAdmission(admission);
        return;
    }
    Quorvant::OutPatient &o = search.PatientClass.clsOutPatient;
    if (!o.OpenOutPatient(admission, hospital))
        return;
    // The same values loadOutPatientHeader sets for these fields; a change there has to be made
    // here too. The room rate and the doctor boxes are not written.
    SelectedPatientRecord &selected = m_ws.SelectedPatient;
    selected.PatientRoomClass = QStringLiteral("A");
    selected.PatientAdmissionDate = dateText(o.AdmissionDate);
    selected.PatientDischargeDate = dateText(o.DischargeDate);
    selected.PatientRoomID = QStringLiteral("OPD");
    // Without the patient's record the personal boxes keep their text, while the registration's
    // complaint, manner of admission and dates are still written below.
    if (o.Patient.LoadPatient(hospital)) {
        const Quorvant::PatientMasterRecord &p = o.Patient;
        // Same form as the header's fullName: blank and comma behind the last name, no blank after
        // the comma.
        m_chart.setBoxText(QStringLiteral("txtPatient"), values::trimRight(p.Lastname) + QStringLiteral(" ,")
                                                             + values::trimRight(p.FirstName) + u' '
                                                             + values::trimRight(p.Middlename));
        m_chart.setBoxText(QStringLiteral("txtSex"), p.Sex);
        m_chart.setBoxText(QStringLiteral("txtStatus"), p.CivilStatus.Description);
        m_chart.setBoxText(QStringLiteral("txtDob"), dateText(p.BirthDate));
        m_chart.setBoxText(QStringLiteral("txtAge"), p.Age);
        m_chart.setBoxText(QStringLiteral("txtRoom"), QStringLiteral("ER/OPD"));
    }
    m_chart.setBoxText(QStringLiteral("txtChiefComplaints"), o.OPDHistory.ChiefComplaint);
    m_chart.setBoxText(QStringLiteral("txtMannerOfAdmission"), o.OPDHistory.HowAdmitted.Description);
    m_chart.setBoxText(QStringLiteral("txtDateAdmitted"), o.AdmissionDate.isValid()
                                                               ? values::formatDateTime(o.AdmissionDate, values::DateForm::Date)
                                                               : QString());
}
