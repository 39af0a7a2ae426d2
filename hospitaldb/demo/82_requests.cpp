// The nurse log book: what the unit asked of the departments (examinations
// and supplies; the stay histories hold the medicines) for its current
// in-patients during their stays. Most requests were processed (and
// examinations mostly have results); some of the latest still wait, a few
// were cancelled. Each department numbers its requests in the order made.
#include "chargeitems.h"
#include "demobuilder.h"
#include "examcatalogue.h"

#include <algorithm>
#include <vector>

namespace hospitaldb {

namespace {

// What the unit asks each department for most, by the catalogues' codes.
const char *const kLaboratory[] = {"CBC", "FBS", "CREA", "BUN", "UA", "ELEC", "SGPT", "LIPP", "PTPA", "BTYP", "XM", "HBA1"};
const char *const kXray[] = {"CXPA", "CXPL", "KUB", "SKUL"};
const char *const kUltrasound[] = {"UWAB", "UKUB", "UPEL", "UBPS"};
const char *const kCtScan[] = {"CTHP", "CTCH", "CTWA"};
const char *const kHeartStation[] = {"2DED", "ECG", "CDUS"};

} // namespace

void demo_82_requests(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one draw as they did before it.
    DemoBuilder r(b.db(), b.now(), 8282);
    // Supplies (no exams) come from the supply room's items.
    struct Department { const char *id; int weight; const char *processor; int firstNumber; std::span<const char *const> exams; };
    const Department departments[] = {
        {"LB", 40, "MEDTECH ON DUTY", 510000, kLaboratory}, {"XR", 14, "RADTECH ON DUTY", 620000, kXray},
        {"US", 7, "SONOGRAPHER", 630000, kUltrasound},      {"CT", 4, "CT TECHNOLOGIST", 640000, kCtScan},
        {"HS", 7, "HEART STATION TECH", 650000, kHeartStation}, {"CS", 10, "CSR CLERK", 0, {}},
    };
    int weights = 0;
    for (const Department &d : departments)
        weights += d.weight;
    const char *const cancelReasons[] = {"DOCTOR CANCELLED THE ORDER", "DOUBLE ENTRY", "PATIENT REFUSED", "ORDER CHANGED"};

    const QStringList &employees = b.list(QStringLiteral("employees"));
    const Recordset patients = b.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AdmDate, p.AttendingDr1, d.LastName, d.FirstName, r.RoomClassID"
        "  FROM PATIENT_DATA.tbPatient p"
        "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'"
        "  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = p.AttendingDr1"
        " WHERE p.DischDate IS NULL ORDER BY p.IDNum"));
    const QStringList columns = {
        "HospNum", "IDNum", "PatientType", "ItemID", "Amount", "Quantity", "Dosage", "SectionID", "RequestDate",
        "RevenueID", "RequestDoctorCode", "RequestDoctorName", "UserID", "Description", "StationID", "IsStat",
        "RequestNum", "ProcessDate", "ProcessBy", "ResultDate", "ResultBy", "CancelDate", "CancelBy", "Remarks"};
    const int numberColumn = int(columns.indexOf(QStringLiteral("RequestNum")));
    // The rows in the order drawn; a department numbers its requests in the
    // order they were made, once all are drawn.
    struct Request { ValueList row; const Department *department; QDateTime requested; };
    std::vector<Request> requests;
    const QDateTime now = b.now();
    for (int row = 0; row < patients.recordCount(); ++row) {
        const QDateTime admitted = patients.value(row, 2).toDateTime();
        const qint64 stay = qMax<qint64>(1800, admitted.secsTo(now));
        const int count = qBound(2, int(stay / (16 * 3600)) + r.number(0, 3), 24);
        const QString doctorName = patients.value(row, 4).toString().trimmed() + QStringLiteral(", ")
                                   + patients.value(row, 5).toString().trimmed();
        for (int i = 0; i < count; ++i) {
            int pick = r.number(1, weights);
            const Department *dept = departments;
            while (pick > dept->weight) {
                pick -= dept->weight;
                ++dept;
            }
            const QString revenue = QString::fromUtf8(dept->id);
            // An exam is named and priced as its catalogue has it for the room's class.
            QString code, name, section, stat;
            Value amount;
            int quantity = 1;
            if (!dept->exams.empty()) {
                const CatalogueExam exam = catalogueExam(revenue, QString::fromUtf8(r.pick(dept->exams)));
                code = exam.code;
                name = exam.orderedName();
                section = exam.section;
                stat = exam.stat;
                amount = exam.rate(patients.value(row, 6).toString());
            } else {
                const ChargeItem &item = r.pick(chargeItems(revenue));
                quantity = item.maxQuantity > 1 ? r.number(1, item.maxQuantity) : 1;
                code = item.code;
                name = item.name;
                amount = Value(item.price * quantity);
            }
            const QDateTime requested = admitted.addSecs(r.number(300, int(qMin<qint64>(stay, 30LL * 24 * 3600))));
            const qint64 age = requested.secsTo(now);
            Value processed, processedBy, result, resultBy, cancelled, cancelledBy, remarks;
            const bool old = age > 6 * 3600;
            const int fate = r.number(1, 100);
            if (fate <= (old ? 5 : 3)) {
                cancelled = Value(requested.addSecs(60 * r.number(5, qMax(6, int(qMin<qint64>(age / 60, 180))))));
                cancelledBy = Value(r.pick(employees));
                remarks = Value(r.pick(cancelReasons));
            } else if (fate <= (old ? 95 : 50)) {
                const QDateTime done = requested.addSecs(60 * r.number(15, 240));
                if (done < now) {
                    processed = Value(done);
                    processedBy = Value(dept->processor);
                    const QDateTime ready = done.addSecs(60 * r.number(45, 480));
                    if (dept->firstNumber && ready < now && r.chance(0.9)) {
                        result = Value(ready);
                        resultBy = Value(dept->processor);
                    }
                }
            }
            const QString user = r.pick(employees);
            // An exam always or never stat is so whoever asks.
            const bool asStat = r.chance(0.1);
            if (stat != u"Y" && stat != u"N")
                stat = QString::fromLatin1(asStat ? "Y" : "N");
            requests.push_back(
                {{patients.value(row, 1), patients.value(row, 0), Value("I"), Value(code), amount, Value(quantity), Value(),
                  section.isEmpty() ? Value() : Value(section), Value(requested), Value(revenue), patients.value(row, 3),
                  Value(doctorName), Value(user), Value(name), Value("ZTK"), Value(stat), Value(), processed, processedBy,
                  result, resultBy, cancelled, cancelledBy, remarks},
                 dept, requested});
        }
    }
    std::vector<Request *> byTime;
    for (Request &q : requests)
        if (q.department->firstNumber)
            byTime.push_back(&q);
    std::stable_sort(byTime.begin(), byTime.end(), [](const Request *a, const Request *c) { return a->requested < c->requested; });
    QHash<const Department *, int> numbers;
    for (Request *q : byTime)
        q->row[numberColumn] = Value(QString::number(q->department->firstNumber + numbers[q->department]++));
    for (const Request &q : requests)
        b.insert(QStringLiteral("STATION.tbNurseLogBook"), columns, q.row);
}

} // namespace hospitaldb
