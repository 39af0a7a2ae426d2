// Recievable Update: its buttons, the patient it is opened on (the finder
// and the header load) and what a posted late charge writes beyond the
// charge window's posting.
#include "frmrecievable.h"

#include "chargepricing.h"
#include "frmsearchrecievable.h"

#include "components/componenterror.h"
#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using values::trimBlanks;

namespace {

// Last name, " ," (no blank after the comma), first name, one blank, middle
// name; each right-trimmed.
QString fullName(const Quorvant::PatientMasterRecord &p)
{
    return values::trimRight(p.Lastname) + QStringLiteral(" ,") + values::trimRight(p.FirstName) + u' '
           + values::trimRight(p.Middlename);
}

// A date that is not there shows empty.
QString dateText(const QDateTime &date) { return date.isValid() ? Value(date).toString() : QString(); }

// Used for admission and discharge, where the time of day matters; birth dates go through
// dateText.
QString momentText(const QDateTime &moment)
{
    return moment.isValid() ? values::formatDateTime(moment, values::DateForm::DateTimeAmPm) : QString();
}

// The account number as the current patient keeps it: the hospital number
// when the patient has no account of a payer.
QString accountOf(const QString &accountNumber, const QString &hospNum)
{
    // Blanks count as no account: account "  " with hospital number " 1001 " gives "1001".
    const QString account = trimBlanks(accountNumber);
    return account.isEmpty() ? trimBlanks(hospNum) : account;
}

const QString kLoadFailed = QStringLiteral("Error While Loading the Patient  ");

} // namespace

// Static, because the constructor passes the result to the base class before this object's own
// members exist. Rules not named here keep the defaults of EntryRules.
ChargeWindow::EntryRules frmRecievable::receivableRules()
{
    EntryRules rules;
    rules.asksPostedToday = false;
    rules.stopsOnEmptyPick = false;
    rules.keepsTypedQuantity = false;
    rules.fillsORSection = false;
    rules.stockARSection = QStringLiteral("OR");
    rules.stockARMode = QStringLiteral("3");
    return rules;
}

frmRecievable::frmRecievable(Workstation &ws, QWidget *parent)
    : ChargeWindow(ws, "frmRecievable", QStringLiteral("Recievable Update"), 8.25, EntryPolicies::frmRecievable(),
                   receivableRules(), parent)
{
    const struct
    {
        int index;
        const char *caption;
        int width;
    } buttons[] = {{kSave, "&Save", 1215},     {kIgnore, "&Ignore", 1215}, {kExit, "E&xit", 1215},
                   {kDelete, "&Delete", 1215}, {kList, "&List of Charges Entered", 2520}};
    // Each button starts 90 twips after the end of the one before: 60, 1365, 2670, 3975 and, for
    // the wide list button, 5280.
    int left = 60;
    for (const auto &b : buttons) {
        addButton(b.index, QString::fromUtf8(b.caption), left, b.width);
        left += b.width + 90;
    }
    QPushButton *search = Command1.add(kSearch, new QPushButton(QStringLiteral("Search Patient"), this));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    search->setFont(bold);
    forms::placeTwips(search, 10260, 5550, 3180, 435);
    forms::anchor(search, {1, 0, 0.5, 0});
}

frmRecievable::~frmRecievable() = default;

// The base window is loaded first, since the labels, Save and the charge frame used afterwards
// belong to it. On a first load m_patientKind is empty, so Save and the charge frame start
// disabled.
void frmRecievable::load()
{
    ChargeWindow::load();
    Get_DepartmentCodes();
    setPatientLoaded(!m_patientKind.isEmpty());
}

// The finder is held by the workstation's forms and only hides itself when closed, so it would
// outlive this window if it were not unloaded here.
void frmRecievable::unload() { m_ws.forms().unload<frmSearchRecievable>(); }

QString frmRecievable::unitCode() const { return m_ws.UnitIdentity.UnitCode; }

// The kind of the patient in the header, whatever the finder's option
// shows now: it may have been switched since without a choice.
QString frmRecievable::patientType() const { return m_patientKind; }

QString frmRecievable::listCaller() const { return QStringLiteral("ZTK"); }

// Handles the buttons that behave differently on this screen and hands the others, such as Ignore,
// Delete and Exit, to the charge window.
void frmRecievable::Command1_Click(int index)
{
    switch (index) {
    case kSearch:
        Choose_Patient();
        break;
    case kList:
        Get_Charges();
        break;
    case kSave:
        // The button is disabled without a patient, but this method is public and can be called
        // directly, so the rule is checked here as well.
        if (!m_patientKind.isEmpty())
            Save();
        break;
    default:
        ChargeWindow::Command1_Click(index);
        break;
    }
}

// Writes one label per returned row, as "RevenueID - ItemName". A failure is reported and goes no
// further, so the window still opens, with the labels not reached left as they were.
void frmRecievable::Get_DepartmentCodes()
{
    try {
        const Recordset rs = m_ws.connection().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
        // Bounded by both counts: surplus rows are ignored, and surplus labels keep their text.
        for (int i = 0; i < rs.recordCount() && i < kDepartmentLabels; ++i)
            lblDepartment[i]->setText(rs.value(i, u"RevenueID").toString() + QStringLiteral(" - ")
                                      + trimBlanks(rs.value(i, u"ItemName").toString()));
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Loading the Department Codes  ") + e.description());
    }
}

// The one place that switches Save and the charge frame, so the two cannot disagree about whether
// a patient is loaded.
void frmRecievable::setPatientLoaded(bool loaded)
{
    Command1[kSave]->setEnabled(loaded);
    fraCharges->setEnabled(loaded);
}

// ---- the patient ---------------------------------------------------------------------

void frmRecievable::Choose_Patient()
{
    frmSearchRecievable &finder = m_ws.forms().get<frmSearchRecievable>(m_ws);
    Dialogs::current().showModal(finder);
    const SelectedPatientRecord &selected = m_ws.SelectedPatient;
    // wasChosen() is true only for a choice made in this showing. Closing the finder therefore
    // leaves the header and the entered lines as they are, even though SelectedPatient may still
    // hold an earlier patient.
    if (finder.wasChosen() && !selected.SelectedHospNum.isEmpty() && !selected.SelectedIDNum.isEmpty()) {
        // Taken before the header is read, because Get_ReceivablePatient clears txtId. Choosing
        // the same stay again keeps the lines; another stay, or a failed read that leaves txtId
        // empty, drops them.
        const QString before = trimBlanks(txtId->text());
        Get_ReceivablePatient();
        // The lines were priced for the patient before.
        if (trimBlanks(txtId->text()) != before)
            entry->Ignore_Click();
    }
    txtEntry->setFocus();
}

// txtId is among the cleared boxes, and that matters most: Get_ReceivablePatient takes an empty
// txtId to mean that no patient is loaded.
void frmRecievable::clearHeader()
{
    for (TextBox *box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted,
                         txtDateDischarged, txtDob, txtRoom, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet,
                         txtDiagnosis})
        box->clear();
}

// Clears everything first, then reads by kind, so nothing of the previous patient can mix with the
// new one. Success is judged at the end by txtId, not by the loaders' return value, and
// m_patientKind, Save and the charge frame all follow from that one test.
bool frmRecievable::Get_ReceivablePatient()
{
    clearHeader();
    m_membership.clear();
    m_admType.clear();
    // Anything other than "I", an empty type included, is read as an out-patient.
    const QString kind = m_ws.SelectedPatient.PatientType == u"I" ? QStringLiteral("I") : QStringLiteral("O");
    try {
        if (kind == u"I" ? loadInPatient() : loadOutPatient()) {
            // Asked with the txtId just filled by the loader, so it must follow it. No row leaves
            // membership and admission type empty without failing the load.
            const Recordset stay = m_ws.connection().call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"),
                                                          {Value(trimBlanks(txtId->text()))});
            if (!stay.isEof()) {
                m_membership = stay.field(u"Membership").toString();
                m_admType = stay.field(u"ADMType").toString();
            }
        }
    } catch (const DatabaseError &e) {
        // A failure may come after half the boxes are filled, or even after the whole header, in
        // the membership query. Clearing again turns each such case into no patient.
        clearHeader();
        Dialogs::current().message(kLoadFailed + e.description());
    } catch (const ComponentError &e) {
        clearHeader();
        Dialogs::current().message(kLoadFailed + e.description());
    }
    const bool loaded = !trimBlanks(txtId->text()).isEmpty();
    if (!loaded) {
        m_membership.clear();
        m_admType.clear();
    }
    // Set only from the outcome, so patientType(), the Save check and loadedPatientType() describe
    // the header and not the finder.
    m_patientKind = loaded ? kind : QString();
    setPatientLoaded(loaded);
    return loaded;
}

// Returns false before touching a box when the admission is not found. Besides the header it
// updates the workstation's room class, station, address and account number.
bool frmRecievable::loadInPatient()
{
    Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    SelectedPatientRecord &selected = m_ws.SelectedPatient;
    ChartPatientExtrasRecord &extras = m_ws.ChartPatientExtras;
    if (!ps.ValidateAdmission(selected.SelectedIDNum))
        return false;
    const Quorvant::AdmissionRecord &a = ps.Admission;
    txtPatient->setText(fullName(a.Patient));
    txtSex->setText(a.Patient.Sex);
    txtStatus->setText(a.Patient.CivilStatus.Description);
    txtDob->setText(dateText(a.Patient.BirthDate));
    txtDiagnosis->setText(a.History.AdmittingDiagnosis);
    extras.PatientStation = a.Room.Station.Description;
    txtAge->setText(a.Age);
    txtPno->setText(a.HospNum);
    txtId->setText(a.IDNum);
    txtRoom->setText(a.Room.RoomID);
    selected.PatientRoomClass = a.Room.RoomClassID;
    txtDateAdmitted->setText(momentText(a.AdmissionDate));
    txtDateDischarged->setText(momentText(a.DischargeDate));
    txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
    txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
    txtDoctor1->setText(a.AdmittingDoctor.CompleteName);
    // Address, account and blood type come from the patient's master record, looked up by the
    // hospital number just placed in txtPno; the line that fills txtPno must stay above.
    if (ps.PatientMaster.LoadPatient(txtPno->text())) {
        extras.PatientAddress = ps.PatientMaster.Address.CompleteAddress;
        selected.PatientAccountNo = accountOf(ps.PatientMaster.Account.AccountNumber, txtPno->text());
        txtBloodType->setText(ps.PatientMaster.BloodType);
    }
    // The LEFT JOIN keeps the patient's row when the diet code has no match in the diet table. A
    // patient with no row at all shows an empty diet.
    const Recordset diet = m_ws.connection().execute(
        QStringLiteral("SELECT d.Diet, p2.DietID FROM PATIENT_DATA..tbpatient2 p2"
                       " LEFT JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p2.DietID WHERE p2.Idnum = ?"),
        {Value(txtId->text())});
    txtAdiet->setText(diet.isEof() ? QString() : diet.field(u"Diet").toString());
    return true;
}

bool frmRecievable::loadOutPatient()
{
    Quorvant::OutPatient &o = m_ws.PatientSearch().PatientClass.clsOutPatient;
    SelectedPatientRecord &selected = m_ws.SelectedPatient;
    if (!o.OpenOutPatient(selected.SelectedIDNum, selected.SelectedHospNum))
        return false;
    // An out-patient visit has no room here, so fixed values stand in, the same ones the finder
    // writes into the selection.
    selected.PatientRoomClass = QStringLiteral("A");
    selected.PatientRoomID = QStringLiteral("OPD");
    // txtId is filled only inside this block, so a visit whose master record does not load counts
    // as no patient in Get_ReceivablePatient.
    if (o.Patient.LoadPatient(selected.SelectedHospNum)) {
        txtPatient->setText(fullName(o.Patient));
        txtSex->setText(o.Patient.Sex);
        txtStatus->setText(o.Patient.CivilStatus.Description);
        txtDob->setText(dateText(o.Patient.BirthDate));
        txtAge->setText(o.Patient.Age);
        txtPno->setText(o.Patient.HospNum);
        txtRoom->setText(QStringLiteral("ER/OPD"));
        m_ws.ChartPatientExtras.PatientStation = QStringLiteral("ER/OP Department");
        selected.PatientAccountNo = accountOf(o.Patient.Account.AccountNumber, o.Patient.HospNum);
        txtId->setText(o.IDNum);
        for (TextBox *doctor : {txtDoctor2, txtDoctor3, txtDoctor1})
            doctor->setText(o.Doctor1.CompleteName);
    }
    txtDoctor2->setText(o.Doctor1.CompleteName);
    txtDateAdmitted->setText(momentText(o.AdmissionDate));
    txtDateDischarged->setText(momentText(o.DischargeDate));
    return true;
}

// ---- what a late charge posts ------------------------------------------------------------

// Nothing before the lines: each reads the server time for itself.
void frmRecievable::prepareSave() {}

// Posts one line with a server time of its own and then clears the late-charges mark. Stock lines
// go through the shared posting; services reuse the shared value list with its requesting-doctor
// part changed.
void frmRecievable::postLine(ChargePosting &post, const ChargeLine &line)
{
    m_ws.Get_ServerDate();
    // The posting keeps its own copy of the time, so renewing the workstation's alone would leave
    // this line with the earlier one.
    post.ServerNow = m_ws.ServerNow;
    if (line.isStock()) {
        charges::Post_StockLine(m_ws, post, line);
    } else {
        // A late charge names no requesting doctor: a blank code, and no name.
        ValueList values = charges::chargingOfService(post, line);
        values[14] = Value(" ");
        values.removeLast();
        m_ws.connection().call(QStringLiteral("STATION..Nurse_AppendCharging"), values);
    }
    Reset_LateCharges();
}

// After the line is written and in its transaction: a failing line leaves
// the mark as it was.
void frmRecievable::Reset_LateCharges()
{
    // A table name cannot be a bound parameter, so one of two fixed names is picked by the ID in
    // the header, and the ID itself is bound. A slip of three lines runs the update three times;
    // the later ones write the same 0 again.
    const QString table = charges::isOutPatient(txtId->text()) ? QStringLiteral("Patient_Data..tbOutPatient")
                                                                : QStringLiteral("Patient_Data..tbPatient");
    m_ws.connection().execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET LateCharges = 0 WHERE IDNum = ?"),
                              {Value(trimBlanks(txtId->text()))});
}

ChargeSlipValues frmRecievable::slipValues(const QString &slip) const
{
    // Starts from the charge window's values and replaces only what differs here. The nurse is the
    // validated user: ID " 77 " and name "A. USER" print as "(77) A. USER", and PreparedBy repeats
    // the name.
    ChargeSlipValues v = ChargeWindow::slipValues(slip);
    v.Membership = m_membership;
    v.ADMType = m_admType;
    v.NurseName = m_ws.ValidatedUserName;
    v.NurseIdName = QStringLiteral("(") + trimBlanks(m_ws.ValidatedUserID) + QStringLiteral(") ") + m_ws.ValidatedUserName;
    v.PreparedBy = v.NurseName;
    return v;
}

// ---- the posted-charges list ---------------------------------------------------------

// An empty list disables the list buttons; a list with rows leaves them
// until a row is clicked.
void frmRecievable::listFilled(bool hasRows)
{
    if (hasRows)
        return;
    for (int i : {kReprint, kCancel})
        cmdOption[i]->setEnabled(false);
}

// The counterpart of listFilled(false): both buttons become usable again, whatever the list holds.
void frmRecievable::cancelStarted()
{
    for (int i : {kReprint, kCancel})
        cmdOption[i]->setEnabled(true);
}

// A late service is cancelled as of its own charge, not of the cancel.
QDateTime frmRecievable::serviceCancelMoment(const PostedCharge &charge) const
{
    // A charge date that cannot be parsed gives an invalid QDateTime, not the present time.
    return values::parseAnyDateTime(trimBlanks(charge.chargeDate)).value_or(QDateTime());
}
