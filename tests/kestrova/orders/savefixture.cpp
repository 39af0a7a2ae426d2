/*
 * Builds a complete workstation around one patient's chart and lets a test save orders from it as
 * a nurse would. The constructor seeds the database, opens the chart for an in-patient or
 * out-patient and sends printing to a PDF file. A test then adds order lines and scripts the
 * sign-in and doctor dialogs before it saves, because they are answered while the save runs.
 * Afterwards the procedure calls, a text dump of the databases and the values handed to the report
 * show what the save did.
 */
#include "savefixture.h"

#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "accesscode/modencryption.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "platform/forms/textbox.h"
#include "platform/reports/report.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>

namespace {

// Used both for the workstation's settings and to encipher the stored access code; if the two
// differed, the typed code would not match.
const QMap<QString, QString> kCipher = {{QStringLiteral("AccessCodeCipherKey"), QStringLiteral("QUIVERSOMBRAL")},
                                        {QStringLiteral("AccessCodeCipherStart"), QStringLiteral("141")}};

} // namespace

SaveFixture::SaveFixture(Patient patient) : settings(kCipher)
{
    settings.applyTo(ws());
    TestDatabase &d = database();
    d.clock().setFixed(values::makeDateTime(2026, 3, 14, 15, 4, 5));

    const QString stored = Cipher_AccessCode(QStringLiteral("E"), kCipher.value(QStringLiteral("AccessCodeCipherKey")),
                                             QStringLiteral("demo"),
                                             kCipher.value(QStringLiteral("AccessCodeCipherStart")).toInt());
    // The row of 2001 is updated, so it has to exist already, while 2002 and 2003 are inserted
    // with the same enciphered code.
    d.db().execute(QStringLiteral("UPDATE PASSWORD.tbpasswordmain SET AccessCode = ? WHERE EmployeeID = '2001'"),
                   {Value(stored)});
    const char *const others[][4] = {{"2002", "BAUTISTA", "LEA", "|1"}, {"2003", "GARCIA", "ROMY", "|3|9"}};
    for (const auto &o : others) {
        d.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                 {{"EmployeeID", Value(o[0])}, {"LastName", Value(o[1])}, {"FirstName", Value(o[2])},
                  {"OriginalDepartment", Value("ZTK")}, {"AccessCode", Value(stored)}});
        d.insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value(o[0])}, {"EmployeeRights", Value(o[3])}});
    }

    d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
             {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value("214 Rizal Avenue, San Isidro City")},
              {"PhoneNum", Value("(044) 940-1188")}});
    // Has to follow the insert above, since it reads the row written there.
    ws().Read_HospitalSettings(); // as start-up reads it
    d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
             {{"DoctorID", Value("1005")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoRoomClass"), {{"RoomClassID", Value("C")}, {"Description", Value("SEMI-PRIVATE")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
             {{"RoomID", Value("305")}, {"RoomClassID", Value("C")}, {"StationID", Value("ZTK")}});
    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value("H0101")}, {"LastName", Value("VILLANUEVA")}, {"FirstName", Value("ROSA")},
              {"Sex", Value("F")}, {"AccountNum", Value("ACC-77")}});

    ChartPatient &chart = tab.chart.patient;
    chart.hospitalNumber = QStringLiteral("H0101");
    chart.patientName = QStringLiteral("VILLANUEVA, ROSA");
    chart.age = QStringLiteral("54");
    chart.sex = QStringLiteral("F");
    chart.attendingDoctor = QStringLiteral("SANTOS ,MARIA");
    chart.accountNumber = QStringLiteral(" ACC-77 ");
    // The in-patient gets an admission two days before the fixed clock and a room; the out-patient
    // gets another number, an admission on the day itself and type O.
    if (patient == Patient::In) {
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {{"IDNum", Value("260400")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(d.clock().now().addDays(-2))},
                  {"RoomID", Value("305")}, {"AttendingDr1", Value("1005")}});
        chart.room = QStringLiteral("305");
        chart.inPatient = true;
    } else {
        tab.chart.idNum = QStringLiteral("260400B");
        d.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                 {{"IDNum", Value("260400B")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(d.clock().now())}});
        chart.room = QStringLiteral("ER/OPD");
        chart.inPatient = false;
        ws().SelectedPatient.PatientType = QStringLiteral("O");
    }
    ws().PatientSearch().ValidatePatient(QStringLiteral("H0101"));
    ws().PatientSearch().ValidateAdmission(QStringLiteral("260400"));
    ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");

    area.resize(1100, 800);
    area.show();
    ReportServiceSetup setup = reportServiceSetup(ws(), &area, QStringLiteral(KESTROVA_REPORTS_DIR));
    const QString pdf = printedPdf();
    // The path is captured by value because this runs later, whenever a printer is wanted. Each
    // call makes a new printer for the same file.
    setup.makePrinter = [pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    };
    // The setup is moved into the service, so it must be complete by now and not used afterwards.
    ws().setReports(std::make_unique<ReportService>(ws().CurrentReport, std::move(setup)));
    tab.load();
    // Recording starts last, which keeps the calls of the set-up out of procedureCalls.
    db().faults().setRecording(true);
}

SaveFixture::~SaveFixture()
{
    // The viewers go first, while the report service still exists; then the service goes, before
    // the members it was set up with are destroyed. subWindowList returns a copy, so deleting
    // windows does not disturb the loop.
    for (QMdiSubWindow *w : area.subWindowList())
        delete w;
    ws().setReports(nullptr);
}

void SaveFixture::setDirectCharging(const QStringList &departments)
{
    QString sql = QStringLiteral("UPDATE PATIENT_DATA.tbHospitalInfo SET");
    // Departments not named are switched off: with XR alone the text reads IsLBDirectCharging = 0,
    // IsXRDirectCharging = 1 and so on. The comma after the last entry is what chop removes.
    for (const char *d : {"LB", "XR", "US", "CT", "HS"})
        sql += QStringLiteral(" Is%1DirectCharging = %2,").arg(QLatin1String(d)).arg(departments.contains(QLatin1String(d)) ? 1 : 0);
    sql.chop(1);
    db().execute(sql);
}

OrderLine SaveFixture::line(const QString &dept, const QString &code, const QString &stat, const QString &section)
{
    OrderLine l;
    l.dept = dept;
    l.code = code;
    l.description = QStringLiteral("EXAM ") + code;
    l.qty = QStringLiteral("1");
    l.amount = QStringLiteral(" 350");
    l.stat = stat;
    l.remarks = QStringLiteral("for ") + code;
    l.specimen = QStringLiteral("0");
    l.transplant = l.dialysis = QStringLiteral("0");
    l.amPickUp = QStringLiteral("0");
    if (dept == u"LB") {
        l.section = section.isEmpty() ? QStringLiteral("HEM") : section;
        l.specimen = QStringLiteral("S1");
        // The exam is put in the catalogue once, so a repeated code causes no second insert and
        // keeps the section it was first given there.
        if (database().scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE.tbCoLabExam WHERE LabExamID = ?"), {Value(code)})
                .toInteger()
            == 0) {
            tab.catalogue.lab(code, QStringLiteral("LAB EXAM ") + code, l.section, 350, Value(), Value("N"));
            tab.catalogue.specimen(code, QStringLiteral("S1"), Value("BLOOD"));
        }
    }
    return l;
}

void SaveFixture::addLine(const QString &dept, const QString &code, const QString &stat, const QString &section)
{
    page().Add_OrderLine(line(dept, code, stat, section));
}

void SaveFixture::expectSignIn(const QString &user, const QString &accessCode)
{
    // Types into the real dialog, with Return ending each entry. The texts are copied because this
    // runs only when the dialog opens during a save.
    dialogs.expectModal<frmTransaction_UserValidation>([user, accessCode](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, user);
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, accessCode);
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

void SaveFixture::expectDoctor()
{
    dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
}

void SaveFixture::save()
{
    testui::click(*page().cmdSave);
}

QStringList SaveFixture::procedureCalls()
{
    QStringList names;
    // Plain statements are dropped, such as those snapshot runs; procedure names stay in recorded
    // order, repeats included.
    for (const CallRecord &r : tab.database().db().faults().recorded())
        if (r.isProcedure)
            names << r.text;
    return names;
}

QString SaveFixture::snapshot()
{
    QString out;
    SqliteConnection &c = db();
    for (const QString &database : hospitaldb::databaseNames()) {
        const Recordset tables = c.execute(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(database));
        for (int t = 0; t < tables.recordCount(); ++t) {
            const QString table = database + u'.' + tables.value(t, 0).toString();
            // Tables come by name and rows by first column, so two dumps can be compared as text
            // to see whether a save changed anything.
            const Recordset rows = c.execute(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
            out += table + QStringLiteral(": %1 rows\n").arg(rows.recordCount());
            for (int r = 0; r < rows.recordCount(); ++r) {
                QStringList cells;
                // Null gets a marker of its own, so it is not mistaken for empty text.
                for (int col = 0; col < rows.fieldCount(); ++col)
                    cells << (rows.value(r, col).isNull() ? QStringLiteral("<null>") : rows.value(r, col).toString());
                out += cells.join(u'|') + u'\n';
            }
        }
    }
    return out;
}

const ReportDocument &SaveFixture::shownForm() const
{
    const QList<QMdiSubWindow *> windows = area.subWindowList();
    if (windows.isEmpty())
        throw std::runtime_error("no report viewer is open");
    // Windows are listed in order of creation, so the last is the newest viewer. The empty list is
    // refused first because last() needs an element.
    auto &viewer = testui::control<frmReportViewer>(windows.last(), QStringLiteral("frmReportViewer"));
    const ReportDocument *doc = viewer.CRViewer1->document();
    if (!doc)
        throw std::runtime_error("the viewer shows no report");
    return *doc;
}

QStringList SaveFixture::formValues()
{
    const Report *report = ws().Reports().CurrentReport();
    if (!report)
        throw std::runtime_error("no report is open");
    return receivedValues(*report);
}

QStringList receivedValues(const Report &report)
{
    QStringList out;
    for (int i = 0; i < report.parameterCount(); ++i) {
        const Value &v = report.parameterValue(i);
        out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return out;
}

