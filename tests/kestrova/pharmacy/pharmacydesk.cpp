/*
 * Builds the database and workstation that the pharmacy and supply tests run on, and holds the
 * helpers that drive and read their windows. The constructor works in a fixed order: cipher
 * settings and clock, users, hospital settings with the components that depend on them, then
 * stock, doctor and patient. The openers keep the current window of each kind alive for the test.
 * The expect helpers only queue a script, so they must be called before the click or key that
 * brings the dialog. runEntryKeys joins these parts: it prepares the log book, opens a window,
 * types, and compares the grid and the editor with the case.
 */
#include "pharmacydesk.h"

#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "accesscode/modencryption.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "components/druglisting.h"
#include "kestrova/orders/keyscript.h"
#include "support/forms/controls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

// The constructor gives this one map to the workstation's settings and also ciphers the stored
// access codes with it. Both sides must use the same values, or a typed code would not match the
// stored one.
const QMap<QString, QString> kCipher = {{QStringLiteral("AccessCodeCipherKey"), QStringLiteral("QUIVERSOMBRAL")},
                                        {QStringLiteral("AccessCodeCipherStart"), QStringLiteral("141")}};

} // namespace

// Static, so that case tables can work out their times before a desk exists. The afternoon hour
// leaves room to go back within the day: 7200 seconds earlier is 13:04:05 on the same date, which
// the processed-today cases need.
QDateTime PharmacyDesk::now()
{
    return values::makeDateTime(2026, 3, 14, 15, 4, 5);
}

PharmacyDesk::PharmacyDesk(Listing listing, Patient patient) : settings(kCipher)
{
    settings.applyTo(ws());
    TestDatabase &d = database();
    // With the clock fixed, times written by the windows can be compared exactly with now().
    d.clock().setFixed(now());

    // The password table holds the ciphered form, so the plain code typed in the tests has to be
    // ciphered before it is stored. The three users share the result.
    const QString stored = Cipher_AccessCode(QStringLiteral("E"), kCipher.value(QStringLiteral("AccessCodeCipherKey")),
                                             QStringLiteral("demo"),
                                             kCipher.value(QStringLiteral("AccessCodeCipherStart")).toInt());
    // User 2001 gets an update and not an insert, because the row is expected to be there already;
    // the other two are added below.
    d.db().execute(QStringLiteral("UPDATE PASSWORD.tbpasswordmain SET AccessCode = ? WHERE EmployeeID = '2001'"),
                   {Value(stored)});
    d.insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value("2001")}, {"EmployeeRights", Value("|1")}});
    // The last field is the list of rights, parted by bars. 2002 holds "|1" like 2001, while 2003
    // holds "|3|9" and is turned away when signing a medicine request.
    const char *const others[][4] = {{"2002", "BAUTISTA", "LEA", "|1"}, {"2003", "GARCIA", "ROMY", "|3|9"}};
    for (const auto &o : others) {
        d.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                 {{"EmployeeID", Value(o[0])}, {"LastName", Value(o[1])}, {"FirstName", Value(o[2])},
                  {"OriginalDepartment", Value("ZTK")}, {"AccessCode", Value(stored)}});
        d.insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value(o[0])}, {"EmployeeRights", Value(o[3])}});
    }

    // The medicines are listed as the settings say from start-up on.
    d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
             {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Bygeneric", Value(listing == Listing::ByGeneric)}});
    // The hospital row must be in the table before this call, and the components come after it, so
    // that the medicine list is built under the brand or generic setting asked for.
    ws().Read_HospitalSettings();
    ws().Create_Components();
    ws().Initialize_Components();

    auto classification = [&](const char *code, const char *name) {
        d.insert(QStringLiteral("INVENTORY.tbInvClassification"),
                 {{"ClassificationID", Value(code)}, {"ClassificationName", Value(name)}});
    };
    classification("C05", "ANALGESIC/ANTIPYRETIC");
    classification("C01", "ANTIBIOTIC");
    // The classification ties in by its code and shows up in the description of a generic row:
    // 5001 reads "PARACETAMOL(ANALGESIC/ANTIPYRETIC)".
    auto generic = [&](const char *code, const char *name, const char *classificationId) {
        d.insert(QStringLiteral("INVENTORY.tbInvGeneric"),
                 {{"GenericID", Value(code)}, {"GenericName", Value(name)}, {"ClassificationID", Value(classificationId)}});
    };
    generic("5001", "PARACETAMOL", "C05");
    generic("5011", "CEFUROXIME", "C01");
    const struct
    {
        const char *code, *name, *type, *generic;
        double price;
        const char *status, *locations;
    } items[] = {
        {"10011", "PARACETAMOL 500MG TAB", "M", "5001", 4.5, "A", "20"},
        {"10012", "PARACETAMOL 300MG/2ML AMP", "M", "5001", 38, "A", "20"},
        {"10013", "PARACETAMOL 125MG SUPP", "M", "5001", 25, "I", "20"},
        {"10111", "CEFUROXIME 750MG VIAL", "M", "5011", 210, "A", "20"},
        {"12A", "CEFUROXIME 500MG TAB", "M", "5011", 12.5, "A", "20"},
        {"11151", "PLAIN NSS 1L", "M", nullptr, 95, "A", "20 21"},
        {"20001", "IV CANNULA G18", "S", nullptr, 85, "A", "21"},
        {"20002", "IV CANNULA G22", "S", nullptr, 85, "A", "21"},
        {"20006", "STERILE GAUZE PAD 4X4", "S", nullptr, 12.5, "A", "21"},
        {"20063", "MERCURY THERMOMETER", "S", nullptr, 60, "I", "21"},
    };
    for (const auto &i : items) {
        // A missing generic is stored as Null and not as empty text. The out-patient price is nine
        // tenths of the in-patient one, so 210 gives 189.
        d.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                 {{"ItemID", Value(i.code)}, {"ItemName", Value(i.name)}, {"ItemType", Value(i.type)},
                  {"GenericID", i.generic ? Value(i.generic) : Value()}, {"SellingPriceIn", Value(i.price)},
                  {"SellingPriceOut", Value(i.price * 0.9)}, {"Status", Value(i.status)}});
        // Locations are parted by a space: "20 21" gives the item two stock rows with 50 on hand
        // in each.
        for (const QString &location : QString::fromLatin1(i.locations).split(u' '))
            d.insert(QStringLiteral("INVENTORY.tbInvStock"),
                     {{"LocationID", Value(location)}, {"ItemID", Value(i.code)}, {"OnHand", Value(50)}});
    }

    // A saved request carries this doctor's code 1005 and the name in the form "SANTOS ,MARIA".
    d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
             {{"DoctorID", Value("1005")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")}});
    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value("H0101")}, {"LastName", Value("VILLANUEVA")}, {"FirstName", Value("ROSA")}});
    ChartPatient &p = chart.patient;
    p.hospitalNumber = QStringLiteral("H0101");
    p.patientName = QStringLiteral("VILLANUEVA, ROSA");
    if (patient == Patient::In) {
        // No billing date is given, so the account starts open, and OkeyPH starts true. Tests
        // change either through setAdmission.
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {{"IDNum", Value("260400")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(now().addDays(-2))},
                  {"AttendingDr1", Value("1005")}, {"OkeyPH", Value(true)}});
        p.admissionNumber = QStringLiteral("260400");
        p.inPatient = true;
        ws().SelectedPatient.PatientType = QStringLiteral("I");
    } else {
        d.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                 {{"IDNum", Value("260400B")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(now())}});
        p.admissionNumber = QStringLiteral("260400B");
        p.inPatient = false;
        ws().SelectedPatient.PatientType = QStringLiteral("O");
    }
    // Set for both kinds of patient; the out-patient's row above names no attending doctor.
    ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");
    // As the chart's load of the exam catalogues sets them.
    ws().PendingMessageHead = QStringLiteral("The same exam had been requested at...");
    ws().PendingMessageTail = QStringLiteral("   and it is Pending...");
    // logBookLines reads the recorded calls, so recording must be on before a test saves anything.
    db().faults().setRecording(true);
}

// Members go in reverse order of declaration, so the windows, declared last, are destroyed before
// the chart and the workstation they were given. Keep them last in the class.
PharmacyDesk::~PharmacyDesk() = default;

frmPHEntry &PharmacyDesk::openPharmacy()
{
    // Opening again destroys the window opened before, so a reference from an earlier call must
    // not be used afterwards. The new window is built before the old one goes.
    m_pharmacy = std::make_unique<frmPHEntry>(ws(), chart);
    testui::showActive(*m_pharmacy);
    return *m_pharmacy;
}

frmCSREntry &PharmacyDesk::openSupply()
{
    m_supply = std::make_unique<frmCSREntry>(ws(), chart);
    testui::showActive(*m_supply);
    return *m_supply;
}

frmPharmacyRequest &PharmacyDesk::openMenu()
{
    m_menu = std::make_unique<frmPharmacyRequest>(ws(), chart);
    testui::showActive(*m_menu);
    return *m_menu;
}

// The row goes straight into the table and not through the append procedure, so it does not appear
// in logBookLines. Leaving out the processed time stores Null, which makes the request a pending
// one.
void PharmacyDesk::logBook(const QString &code, const QString &department, const QDateTime &requested,
                           const QDateTime &processed)
{
    database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                      {{"IDNum", Value(chart.patient.admissionNumber)}, {"ItemID", Value(code)},
                       {"RevenueID", Value(department)}, {"RequestDate", Value(requested)},
                       {"ProcessDate", processed.isValid() ? Value(processed) : Value()}});
}

void PharmacyDesk::setAdmission(const char *column, const Value &value)
{
    // A column name cannot be a bound parameter, so it is put into the text while the value is
    // bound. The statement names 260400, so on an out-patient desk it changes nothing.
    db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET %1 = ? WHERE IDNum = '260400'").arg(QLatin1String(column)),
                 {value});
}

void PharmacyDesk::expectSignIn(const QString &user, const QString &accessCode)
{
    // The texts are captured by value because the script runs later, when the window opens and the
    // caller's arguments may be gone.
    dialogs.expectModal<frmTransaction_UserValidation>([user, accessCode](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, user);
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, accessCode);
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

void PharmacyDesk::expectDoctor()
{
    dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
}

void PharmacyDesk::expectNotSaved(Dialogs::Answer answer)
{
    ScriptedDialogs::ExpectedMessage m;
    // The wording is compared as it stands, including "be save" and the space before the line
    // break.
    m.text = QStringLiteral("Entered request(s) will not be save! \nDo you want to save and send the request(s)?");
    m.title = QStringLiteral("Message");
    m.icon = Dialogs::Icon::Information;
    m.buttons = Dialogs::Buttons::YesNo;
    m.answer = answer;
    dialogs.expect(m);
}

QList<ValueList> PharmacyDesk::logBookLines()
{
    // Taken from the calls and not from the table, so a test sees the full set of values sent with
    // each line.
    return db().faults().callsOf(QStringLiteral("STATION..Nurse_AppendNurseLogBook"));
}

qint64 PharmacyDesk::logBookRows(const QString &department)
{
    return database()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE RevenueID = ?"), {Value(department)})
        .toInteger();
}

QString rowCells(const FlexGrid &grid, int row)
{
    QStringList cells;
    // Column 0, the row number, is left out. The entry grid has 9 columns, so a blank row gives 8
    // empty cells joined by 7 bars.
    for (int c = 1; c < grid.cols(); ++c)
        cells << grid.textMatrix(row, c);
    return cells.join(u'|');
}

QString rowCells(const StoreRequestEntry &window, int row) { return rowCells(*window.mshflexEntry, row); }

QStringList rowNumbers(const FlexGrid &grid)
{
    QStringList numbers;
    // Row 0 holds the captions. The numbers are not trimmed, as " 1" and "1" tell a fresh row from
    // a renumbered one.
    for (int r = 1; r < grid.rows(); ++r)
        numbers << grid.textMatrix(r, 0);
    return numbers;
}

QStringList rowNumbers(const StoreRequestEntry &window) { return rowNumbers(*window.mshflexEntry); }

QString pendingMessage(const QDateTime &requested)
{
    // Spelled out again here, matching the head and tail that the constructor sets on the
    // workstation; change both together.
    return QStringLiteral("The same exam had been requested at...") + Value(requested).toString()
           + QStringLiteral("   and it is Pending...");
}

QString processedTodayMessage(const QDateTime &processed)
{
    return QStringLiteral("This Request has been PROCCESSED TODAY AT ") + Value(processed).toString()
           + QStringLiteral("! Do you wish to REPEAT it ?");
}

Message shown(const QString &text, const QString &title, Dialogs::Icon icon, Dialogs::Answer answer)
{
    Message m;
    m.text = text;
    m.title = title;
    m.icon = icon;
    m.answer = answer;
    return m;
}

void expectList(ScriptedDialogs &dialogs, const QString &letters, const QStringList &listed, const QString &pick)
{
    // Everything is captured by value, since the script outlives this call. The codes are compared
    // in order, so the sorting of the list is checked too. Picking a code that is not listed fails
    // the test.
    dialogs.expectModal<DrugListing>([=](DrugListing &list) {
        EXPECT_EQ(list.txtSearch->text(), letters);
        EXPECT_EQ(list.listedCodes(), listed);
        if (pick.isEmpty())
            list.cmdCancel->click();
        else
            EXPECT_TRUE(list.pick(pick));
    });
}

void runEntryKeys(PharmacyDesk::Listing listing, const std::function<StoreRequestEntry &(PharmacyDesk &)> &open,
                  std::initializer_list<KeyCase> cases)
{
    PharmacyDesk desk(listing);
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one desk, so a request left by an earlier case would make a later lookup of
        // the same code count as pending. The clearing comes before the case's own preparation,
        // which may add such a request.
        desk.db().execute(QStringLiteral("DELETE FROM STATION.tbNurseLogBook"));
        if (c.before)
            c.before(desk);
        StoreRequestEntry &w = open(desk);
        // The messages are queued before the typing, because a key that brings one does not return
        // until it is answered.
        for (const Message &m : c.messages)
            desk.dialogs.expect(m);
        typeKeys(QString::fromUtf8(c.keys));
        desk.dialogs.verifyAllShown();
        EXPECT_EQ(rowCells(w, 1), c.row1);
        // Null skips the check, which cases with a single row rely on; an empty but non-Null text
        // would still be compared.
        if (!c.row2.isNull()) {
            EXPECT_EQ(rowCells(w, 2), c.row2);
        }
        EXPECT_EQ(w.mshflexEntry->row(), c.editorRow);
        EXPECT_EQ(w.mshflexEntry->col(), c.editorColumn);
        EXPECT_EQ(w.txtEntry->text(), QString::fromUtf8(c.editorText));
        EXPECT_EQ(rowNumbers(w), c.numbers);
        if (c.prompt) {
            EXPECT_EQ(w.lblMessage->text(), QString::fromUtf8(c.prompt));
        }
    }
}
