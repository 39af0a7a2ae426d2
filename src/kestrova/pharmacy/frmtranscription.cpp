/*
 * Lets the unit write transcription notes for the chart's patient and saves them together under
 * one assessment number. The constructor copies the patient into header boxes and hooks the code
 * and dosage lookups into a keyed grid, which calls them as cells are entered. Save runs
 * writeNotes, which sends the complete rows to the database in one transaction, taking patient
 * values from the header boxes and the rest from the grid and the workstation. The form closes
 * only after a successful save; a failure leaves it open with its rows.
 */
#include "frmtranscription.h"

#include "frmtranscriptionstatus.h"

#include "components/codesearch.h"
#include "components/druglist.h"
#include "components/patientsearch.h"
#include "kestrova/common/workstation.h"
#include "kestrova/common/failuretext.h"
#include "kestrova/orders/keyedentrygrid.h"
#include "kestrova/orders/orderhost.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

using values::trimBlanks;

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmTranscription::frmTranscription(Workstation &ws, OrderHost &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmTranscription"));
    setWindowTitle(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(forms::twipsToPixels(11370), forms::twipsToPixels(5460));
    setFont(arial(8.25));

    // The patient header, copied once from the chart.
    frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    forms::placeTwips(frame3, 0, 0, 11355, 1215);
    const ChartPatient patient = m_chart.chartPatient();
    // Counts up with each call of box, so the order of the calls fixes the lblInfo indexes:
    // txtPatient's caption is 0, txtDoctor1's is 1 and txtAge's, the last, is 12. A box inserted
    // in the middle renumbers the captions after it.
    int captionIndex = 0;
    auto box = [&](const char *name, const char *caption, int left, int top, int captionWidth, int width,
                   const QString &text) {
        auto *label = lblInfo.add(captionIndex++, new QLabel(QString::fromLatin1(caption), frame3));
        forms::placeTwips(label, left, top + 30, captionWidth, 255);
        auto *b = new TextBox(QString::fromLatin1(name), frame3);
        b->setReadOnly(true);
        b->setText(text);
        // Shows the beginning of a text that is longer than its box.
        b->setCursorPosition(0);
        // The box starts where its caption ends: txtPatient has left 60 and a caption 1140 wide,
        // so it stands at 1200.
        forms::placeTwips(b, left + captionWidth, top, width, 300);
        return b;
    };
    constexpr int kRow1 = 180, kRow2 = 540, kRow3 = 900;
    txtPatient = box("txtPatient", "Patient Name", 60, kRow1, 1140, 3540, patient.patientName);
    txtDoctor1 = box("txtDoctor1", "Admitting Dr.", 60, kRow2, 1140, 1800, patient.admittingDoctor);
    txtDoctor2 = box("txtDoctor2", "Attending Dr.", 60, kRow3, 1140, 3540, patient.attendingDoctor);
    // More than display: writeNotes saves the admission number, hospital number and room from
    // these boxes, and attendingDoctorCode looks the admission up by this text.
    txtId = box("txtId", "Admission #", 4860, kRow1, 1080, 1320, patient.admissionNumber);
    txtPno = box("txtPno", "Hospital #", 7380, kRow1, 960, 1200, patient.hospitalNumber);
    txtDateAdmitted = box("txtDateAdmitted", "ADM Date", 4860, kRow2, 1080, 1320, patient.dateAdmitted);
    txtAccount = box("txtAccount", "Account #", 7380, kRow2, 960, 1200, patient.accountNumber);
    // Empty until Save has stored the notes and puts the new number here.
    txtAssessment = box("txtAssessment", "Assessment #", 4860, kRow3, 1080, 1320, QString());
    txtDiagnosis = box("txtDiagnosis", "Diagnosis", 7380, kRow3, 960, 1200, patient.admittingDiagnosis);
    txtDiagnosis->setFont(arial(6.75));
    txtRoom = box("txtRoom", "Room #", 9660, kRow1, 720, 900, patient.room);
    txtStatus = box("txtStatus", "Status", 3060, kRow2, 540, 1140, patient.civilStatus);
    // Undoes the read-only state that box sets. The save does not read this box.
    txtStatus->setReadOnly(false);
    txtSex = box("txtSex", "Sex", 9660, kRow2, 720, 900, patient.sex);
    txtAge = box("txtAge", "Age", 9660, kRow3, 720, 900, patient.age);

    fraMessage = new QGroupBox(QStringLiteral("Instructions"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    forms::placeTwips(fraMessage, 8340, 3300, 3015, 2115);

    EntryPolicy policy = EntryPolicies::frmTranscription();
    // The keys are grid columns: 1 holds the medicine code, 3 the dosage code. The hooks must be
    // in place before the policy is moved into the grid below, and they capture this form, so the
    // grid must not call them once the form is gone.
    policy.hooks.codeLookups[1] = [this](KeyedEntryGrid &, int row) { return Lookup_Code(row); };
    policy.hooks.codeLookups[3] = [this](KeyedEntryGrid &, int row) { return Lookup_Dosage(row); };
    policy.hooks.allUppers = [this](int code) { return m_ws.KeyPressHelper().AllUppers(code); };
    // The grid creates the table, the editor and the prompt itself; the three members set next
    // only point to its parts. fraMessage has to exist by now because it is passed in, and policy
    // must not be used after the move.
    entry = new KeyedEntryGrid(std::move(policy), this, fraMessage);
    mshflexEntry = entry->grid();
    txtEntry = entry->editor();
    lblMessage = entry->prompt();
    forms::placeTwips(mshflexEntry, 0, 1260, 8295, 2820);
    forms::placeTwips(lblMessage, 120, 300, 2775, 1695);
    lblMessage->setFont(arial(9, true));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    fraOrders = new QGroupBox(QStringLiteral("Orders"), this);
    fraOrders->setObjectName(QStringLiteral("fraOrders"));
    forms::placeTwips(fraOrders, 0, 4080, 8295, 1335);
    txtOrders = new TextArea(QStringLiteral("txtOrders"), fraOrders);
    txtOrders->setFont(arial(9.75));
    txtOrders->setEnabled(false);
    txtOrders->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtOrders, 120, 240, 8055, 975);

    const struct
    {
        int index;
        const char *caption;
        int top;
    } buttons[] = {{kDelete, "&Delete", 1320}, {kSave, "&Save", 1800}, {kExit, "&Exit", 2280}};
    for (const auto &b : buttons) {
        auto *button = cmdMedOption.add(b.index, new QPushButton(QString::fromLatin1(b.caption), this));
        button->setFont(arial(9));
        forms::placeTwips(button, 8760, b.top, 2295, 435);
    }
    // One handler serves the three buttons; the index given to add above is what the switch in
    // cmdMedOption_Click receives.
    cmdMedOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdMedOption_Click(index); });
    // The caption is longer than the button is wide: it wraps onto two lines.
    const QString listCaption = QStringLiteral("List of Pending Transcription Notes Entered");
    cmdListTranscription = new QPushButton(this);
    cmdListTranscription->setObjectName(QStringLiteral("cmdListTranscription"));
    // The button has no text of its own, since a push button does not wrap one; the accessible
    // name keeps the caption available to screen readers.
    cmdListTranscription->setAccessibleName(listCaption);
    forms::placeTwips(cmdListTranscription, 8760, 2760, 2295, 495);
    auto *listText = new QLabel(listCaption, cmdListTranscription);
    listText->setObjectName(QStringLiteral("lblListTranscription"));
    listText->setWordWrap(true);
    listText->setAlignment(Qt::AlignCenter);
    // Lets clicks on the text through to the button beneath; without it the label would take them.
    listText->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reads the button's size, so it must follow the placeTwips call for the button.
    listText->setGeometry(cmdListTranscription->rect().adjusted(4, 1, -4, -1));
    connect(cmdListTranscription, &QPushButton::clicked, this, &frmTranscription::cmdListTranscription_Click);

    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());

    // The load: one empty row, the editor on its code cell.
    entry->setUp();
    mshflexEntry->setScrollTrack(true);
}

frmTranscription::~frmTranscription() = default;

void frmTranscription::cmdMedOption_Click(int index)
{
    switch (index) {
    case kSave:
        Save();
        break;
    case kExit:
        unloadForm();
        break;
    case kDelete:
        entry->Delete_Click();
        break;
    }
}

void frmTranscription::cmdListTranscription_Click()
{
    frmTranscriptionStatus status(m_ws, m_chart, this);
    Dialogs::current().showModal(status);
}

// ---- lookups ---------------------------------------------------------------

Commit frmTranscription::Lookup_Code(int row)
{
    const QString typed = entry->editorText();
    // Has to come before the number check: "00" counts as 0 and would open the list. It is
    // accepted with the editor emptied and no cell written.
    if (trimBlanks(typed) == u"00") {
        entry->setEditorText(QString());
        return Commit::Accepted;
    }
    // A text that begins with a number is a code; any other the first letters of a name.
    if (!(values::leadingNumber(typed) > 0)) {
        entry->setEditorText(m_ws.DrugList().ShowList(*txtEntry, false));
        if (entry->editorText().isEmpty())
            return Commit::Refused;
    }
    // Read again because the list may have replaced what was typed.
    const QString text = entry->editorText();
    prjBastel::DrugFile &drug = m_ws.DrugLookup().Drug;
    const bool byGeneric = m_ws.HospitalSettings.ListByGeneric;
    if (byGeneric && drug.Generic.Search(text)) {
        // A generic may stand in two rows: the pharmacy chooses each product.
        entry->setCell(row, 1, text);
        entry->setCell(row, 2, drug.Generic.GenericName + u'(' + drug.Generic.ClassificationName + u')');
        entry->setCell(row, 5, QStringLiteral("0"));
        entry->setCell(row, 8, QStringLiteral("0"));
        // Cell 7 marks a generic row with "1". The price cells hold "0" because no product has
        // been chosen yet.
        entry->setCell(row, 7, QStringLiteral("1"));
        return Commit::Accepted;
    }
    // A successful search leaves the medicine in the shared drug record, and Status, DrugCode,
    // DrugName and the price below are read from it. Another search put in between would change
    // what the row receives.
    if (!drug.SearchDrug(text)) {
        Dialogs::current().message(QStringLiteral("Code Not Exists!"));
        return Commit::Refused;
    }
    if (drug.Status) {
        Dialogs::current().message(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"),
                                   Dialogs::Icon::Exclamation);
        return Commit::Refused;
    }
    // From here on the record's own code stands for the typed text, in the editor, in the repeat
    // check and in the row.
    const QString code = drug.DrugCode;
    entry->setEditorText(code);
    if (entry->Check_Code(code)) {
        Dialogs::current().message(QStringLiteral("Can't Request the Same Medicine!"));
        entry->setEditorText(QString());
        return Commit::Refused;
    }
    const QString price = values::decimalText(drug.Invent.SellingPriceIn);
    entry->setCell(row, 1, code);
    entry->setCell(row, 2, drug.DrugName);
    entry->setCell(row, 5, price);
    entry->setCell(row, 8, price);
    // With the generic setting on, a medicine starts with dosage "PRN" and frequency 1. With it
    // off, cells 3 and 4 are not filled here but by Lookup_Dosage.
    if (byGeneric) {
        // The generic flag stays as it was.
        entry->setCell(row, 3, QStringLiteral("PRN"));
        entry->setCell(row, 4, QStringLiteral("1"));
    } else {
        entry->setCell(row, 7, QStringLiteral("0"));
    }
    return Commit::Accepted;
}

// One dosage code fills two cells: the code as the listing holds it goes to column 3 and its
// frequency to column 4. An unknown code is refused before either cell changes.
Commit frmTranscription::Lookup_Dosage(int row)
{
    Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
    if (!codes.SearchListing(entry->editorText(), Dalmoret::clsCodeSearch::kDosages)) {
        Dialogs::current().message(QStringLiteral("Dosage Code Does not Exist !"));
        return Commit::Refused;
    }
    entry->setCell(row, 3, codes.DosageRecord().ResultCode);
    entry->setCell(row, 4, QString::number(codes.DosageRecord().Frequency));
    return Commit::Accepted;
}

// ---- Save ------------------------------------------------------------------

void frmTranscription::Save()
{
    QString assessment;
    // failureOf runs the work and gives back the failure as text, empty when all went well. The
    // number is returned only after the commit, so the box below never shows one that was not
    // stored.
    const QString failure = failureOf([&] { assessment = writeNotes(); });
    if (!failure.isEmpty()) {
        // Rolled back: no note and no number; every row stays for another try.
        Dialogs::current().message(QStringLiteral("Error While Saving Transcription Notes  ") + failure,
                                   QStringLiteral("Message"), Dialogs::Icon::Critical);
        return;
    }
    txtAssessment->setText(assessment);
    Dialogs::current().message(QStringLiteral("DATA Successfully Save!!"));
    unloadForm();
}

QString frmTranscription::attendingDoctorCode()
{
    // The patient search holds one admission for the whole program: the
    // chart's is opened again when something else opened another since.
    Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    // Compared without outer blanks and regardless of case, so a mere difference in spelling does
    // not open the admission again. One that is already open is used as it stands, without a fresh
    // read.
    const QString id = trimBlanks(txtId->text());
    if (ps.Admission.IDNum.compare(id, Qt::CaseInsensitive) != 0)
        ps.ValidateAdmission(id);
    return ps.Admission.AttendingDoctor1.code;
}

// Writes a note for each complete row and returns the assessment number they share, or an empty
// text when no row was complete. Counter and notes sit in one transaction: an exception on the way
// leaves before the commit, so neither is kept.
QString frmTranscription::writeNotes()
{
    Connection &db = m_ws.connection();
    Transaction tx(db);
    // The server's time is taken once, before the loop, so all notes of one save carry the same
    // moment.
    m_ws.Get_ServerDate();
    const QString moment = values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm);
    const int rows = entry->dataRows();
    QString assessment;
    bool numbered = false;
    QString doctor;
    for (int row = 1; row <= rows; ++row) {
        // Skipped rows do not stop the save; the complete ones around them are still written.
        if (!entry->CompleteRow(row))
            continue;
        // The number and the doctor are fetched at the first complete row only. A save without one
        // therefore uses up no number, and later rows reuse what the first fetched.
        if (!numbered) {
            numbered = true;
            doctor = attendingDoctorCode();
            const Recordset counter =
                db.execute(QStringLiteral("SELECT rowid AS CounterRow, AssessmentNum FROM BILLING..tbAssessmentNum LIMIT 1"));
            // With no counter row the assessment text stays empty and the notes are written
            // without a number.
            if (!counter.isEof()) {
                // The counter holds the next free number: if it reads 41, this save becomes AS41
                // and 42 is written back.
                const qint64 taken = counter.field(u"AssessmentNum").toInteger();
                // Written back only where the row still holds what was read.
                const Recordset written = db.execute(
                    QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = ?"
                                   " WHERE rowid = ? AND AssessmentNum = ? RETURNING AssessmentNum"),
                    {Value(taken + 1), counter.field(u"CounterRow"), Value(taken)});
                // No returned row means the WHERE matched nothing: had another workstation moved
                // the counter from 41 to 42 after the read, the condition on 41 fails. The
                // exception then ends the save before any note is written.
                if (written.isEof())
                    throw DatabaseError(QStringLiteral("Another workstation took assessment number AS%1 meanwhile; "
                                                       "nothing was saved.")
                                            .arg(taken));
                assessment = QStringLiteral("AS") + QString::number(taken);
            }
        }
        // The values go by position, so their order must stay that of the procedure's parameters.
        // Cells 3 and 4 are the dosage code and frequency, cell 7 the generic flag; moment, doctor
        // and assessment are the same for each row.
        db.call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"),
                {Value(txtPno->text()), Value(txtId->text()), Value("I"), Value(entry->cell(row, 1)),
                 Value(entry->cell(row, 5)), Value(entry->cell(row, 4)), Value(entry->cell(row, 3)), Value(" "),
                 Value(moment), Value("PH"), Value(doctor), Value(" "), Value(m_ws.CurrentUser().EmployeeCode()),
                 Value(entry->cell(row, 6)), Value(entry->cell(row, 2)), Value(m_ws.UnitIdentity.UnitCode),
                 Value("Y"), Value(trimBlanks(entry->cell(row, 7))), Value(assessment), Value(txtRoom->text())});
    }
    // Must stay after the loop: committing earlier could leave a number taken with only part of
    // its notes stored.
    tx.commit();
    return assessment;
}
