/*
 * Builds the data and the window that the order tests work on. TestCatalogue writes catalogue rows
 * straight into the test database, and OrderTab puts the order page in a shown frame over that
 * same database, with helpers that find, click and read lines by exam code. ScriptedOrderTab adds
 * a fixed clock, log-book rows and dialogs answered by script. Dialogs have to be scripted before
 * the click that opens them.
 */
#include "orderfixture.h"

#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/frmremarks.h"
#include "platform/forms/flexgrid.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <cmath>

namespace {

// Derives the rates of classes A onwards from one price, rounded to whole amounts. The price
// itself is the rate of class D: 100 gives 140, 125, 112, 100, 92, 85, 80 and 75. A price of zero
// or less gives nulls, an exam without rates. At most eight classes can be asked for, the length
// of the factor table.
ValueList rateValues(double price, int classes)
{
    const double factor[] = {1.40, 1.25, 1.12, 1.00, 0.92, 0.85, 0.80, 0.75};
    ValueList out;
    for (int c = 0; c < classes; ++c)
        out << (price > 0 ? Value(std::round(price * factor[c])) : Value());
    return out;
}

} // namespace

void TestCatalogue::lab(const QString &code, const QString &name, const QString &section, double price,
                        const Value &stat, const Value &common, const Value &status)
{
    const ValueList r = rateValues(price, 5);
    m_db.insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                {{"LabExamID", Value(code)}, {"LabExam", Value(name)}, {"LabSectionID", Value(section)},
                 {"Status", status}, {"Common", common}, {"Stat", stat}, {"RateA", r[0]}, {"RateB", r[1]},
                 {"RateC", r[2]}, {"RateD", r[3]}, {"RateE", r[4]}});
}

void TestCatalogue::xray(const QString &code, const QString &name, double price, const Value &common,
                         const Value &status)
{
    const ValueList r = rateValues(price, 5);
    m_db.insert(QStringLiteral("BUILD_FILE.tbCoXrayExam"),
                {{"XrayExamID", Value(code)}, {"XrayExam", Value(name)}, {"Status", status}, {"Common", common},
                 {"RateA", r[0]}, {"RateB", r[1]}, {"RateC", r[2]}, {"RateD", r[3]}, {"RateE", r[4]}});
}

void TestCatalogue::ultra(const QString &code, const QString &name, double price, const Value &common)
{
    const ValueList r = rateValues(price, 5);
    m_db.insert(QStringLiteral("BUILD_FILE.tbCoUltraExam"),
                {{"UltraExamID", Value(code)}, {"UltraExam", Value(name)}, {"Status", Value("A")}, {"Common", common},
                 {"RateA", r[0]}, {"RateB", r[1]}, {"RateC", r[2]}, {"RateD", r[3]}, {"RateE", r[4]}});
}

void TestCatalogue::departmentExam(const QString &department, const QString &code, const QString &name, double price,
                                   const Value &status)
{
    // This table has rates A to H, where the laboratory, X-ray and ultrasound tables stop at E.
    // The count must cover the highest index used below, so r[7] needs 8.
    const ValueList r = rateValues(price, 8);
    m_db.insert(QStringLiteral("BUILD_FILE.tbCoDiagnosticExam"),
                {{"RevenueID", Value(department)}, {"ExamID", Value(code)}, {"Exam", Value(name)}, {"Status", status},
                 {"RateA", r[0]}, {"RateB", r[1]}, {"RateC", r[2]}, {"RateD", r[3]}, {"RateE", r[4]},
                 {"RateF", r[5]}, {"RateG", r[6]}, {"RateH", r[7]}});
}

// Links a specimen to an exam. Several exams can share one specimen, so its own row is inserted
// just the first time; a description passed later for a known code has no effect.
void TestCatalogue::specimen(const QString &exam, const QString &code, const Value &description)
{
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE.tbCoLabSpecimen WHERE SpecimenID = ?"), {Value(code)})
            .toInteger()
        == 0)
        m_db.insert(QStringLiteral("BUILD_FILE.tbCoLabSpecimen"), {{"SpecimenID", Value(code)}, {"Description", description}});
    // Specimens keep the order in which they are added to an exam: the first gets 1, the next 2.
    const qint64 order =
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE.tbCoLabExamSpecimen WHERE LabExamID = ?"), {Value(exam)})
            .toInteger();
    m_db.insert(QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"),
                {{"LabExamID", Value(exam)}, {"SpecimenID", Value(code)}, {"SortOrder", Value(order + 1)}});
}

void TestCatalogue::profile(const QString &profile, const QStringList &members)
{
    // Members are numbered from 1 in the order of the list.
    int order = 0;
    for (const QString &member : members)
        m_db.insert(QStringLiteral("BUILD_FILE.tbCoLabProfile"),
                    {{"ProfileID", Value(profile)}, {"ExamID", Value(member)}, {"SortOrder", Value(++order)}});
}

void TestCatalogue::requestDepartment(const QString &revenueId, int order)
{
    m_db.insert(QStringLiteral("STATION.tbNurseRequestDepartment"),
                {{"StationID", Value("ZTK")}, {"RevenueID", Value(revenueId)}, {"SortOrder", Value(order)}});
}

// Rates from class unpricedFrom onwards are stored as null. With 'C', classes A and B have a rate
// and C to H have none; a letter after 'H' leaves all eight priced.
void TestCatalogue::otherRevenue(const QString &section, const QString &code, const QString &name, double price,
                                 QChar unpricedFrom)
{
    const ValueList r = rateValues(price, 8);
    // Bound by position: three texts and eight rates for the eleven placeholders, in the order of
    // the column list.
    ValueList row = {Value(code), Value(name), Value(section)};
    for (int c = 0; c < 8; ++c)
        row << (QChar(u'A' + c) < unpricedFrom ? r[c] : Value());
    m_db.db().execute(QStringLiteral("INSERT INTO BUILD_FILE.tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID,"
                                     " RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      row);
}

OrderTab::OrderTab(TestDatabase::Contents contents)
    : t(contents), catalogue(t.database()), frame(QStringLiteral("Common Diagnostic Exams")), page(t.ws(), chart, &frame)
{
    // Just the empty database is given rights here; one with other contents keeps those it came
    // with.
    if (contents == TestDatabase::Contents::Empty)
        setRights(QStringLiteral("|1|2"));
    SelectedPatientRecord &patient = t.ws().SelectedPatient;
    patient.PatientType = QStringLiteral("I");
    patient.PatientRoomClass = QStringLiteral("C");
    frame.resize(800, 410);
    testui::showActive(frame);
}

// Replaces the rights of user 2001. The old row is deleted first so that repeated calls never
// leave two, and an empty text leaves the user without a row.
void OrderTab::setRights(const QString &rights)
{
    t.database().db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = '2001'"));
    if (!rights.isEmpty())
        t.database().insert(QStringLiteral("STATION.tbNurseUserRights"),
                            {{"EmployeeID", Value("2001")}, {"EmployeeRights", Value(rights)}});
}

// Gives the first row with this code, or -1 when the list does not hold it.
int OrderTab::lineOf(const CatalogueList &list, const QString &code)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.line(row).code == code)
            return row;
    return -1;
}

void OrderTab::click(CatalogueList &list, const QString &code)
{
    const int row = lineOf(list, code);
    // Stops the test with the names of the list and the code, instead of clicking at a row of -1.
    if (row < 0)
        throw std::runtime_error(QStringLiteral("%1 lists no %2").arg(list.objectName(), code).toStdString());
    // The click goes to a place on the screen, so the line has to be scrolled into view first.
    list.scrollTo(list.model()->index(row, 0));
    testui::clickLine(list, row);
}

QString OrderTab::cell(int row, int column) const
{
    return page.mshflexOrders->textMatrix(row, column);
}

QStringList OrderTab::orderedCodes() const
{
    QStringList codes;
    for (const OrderLine &line : page.orderLines())
        codes << line.code;
    return codes;
}

// The code must be in the list, since its row is looked up first.
bool OrderTab::isTicked(const CatalogueList &list, const QString &code) const
{
    return list.isChecked(lineOf(list, code));
}

// Scripts the answer to the next remarks dialog: its Command1 button is clicked as soon as it is
// shown.
void expectRemarksEnter(ScriptedDialogs &dialogs)
{
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
}

ScriptedOrderTab::ScriptedOrderTab(ScriptedDialogs &d, const QDateTime &now) : dialogs(d)
{
    // Tests that compare request times with the present need a clock that stands still.
    database().clock().setFixed(now);
}

// An invalid processed time is stored as null, which stands for a request still pending.
void ScriptedOrderTab::logBook(const QString &code, const QString &department, const QDateTime &requested,
                               const QDateTime &processed)
{
    database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                      {{"IDNum", Value(chart.idNum)}, {"ItemID", Value(code)}, {"RevenueID", Value(department)},
                       {"RequestDate", Value(requested)}, {"ProcessDate", processed.isValid() ? Value(processed) : Value()}});
}

// The answer is scripted first because the dialog opens during the click. Checking straight
// afterwards makes a dialog that did not appear fail at this order and not at a later one.
void ScriptedOrderTab::order(CatalogueList &list, const QString &code)
{
    expectRemarksEnter(dialogs);
    click(list, code);
    dialogs.verifyAllShown();
}

// The time is formatted by Value, the type in which logBook stores it, so the same moment can be
// passed to both.
QString pendingMessage(const QDateTime &requested)
{
    return QStringLiteral("The same exam had been requested at...") + Value(requested).toString()
           + QStringLiteral("   and it is Pending...");
}

QString processedTodayMessage(const QDateTime &processed)
{
    return QStringLiteral("This Request has been PROCCESSED TODAY AT ") + Value(processed).toString()
           + QStringLiteral("! Do you wish to REPEAT it ?");
}
