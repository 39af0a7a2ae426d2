// The laboratory's results of the unit's patients. The laboratory requests
// of the log book that have their result are released to the unit (and were
// printed there soon after); then every released laboratory result gets its
// values, read by a medical technologist and verified by a pathologist.
// Each patient's values stay near a level of the patient's own through the
// stay, most within the normal range, some above or below it and drifting
// back towards it, so a result read over the days looks like a patient's.
#include "demobuilder.h"
#include "examcatalogue.h"
#include "labresultitems.h"

#include "platform/values/numbers.h"

#include <cmath>

namespace hospitaldb {

namespace {

const char *const kPathologists[][4] = {
    {"1301", "GATCHALIAN", "TERESITA", "ROXAS"},
    {"1302", "LAZARO", "EDGARDO", "MANALO"},
};

const char *const kMedTechs[][2] = {
    {"JOCELYN P. MARASIGAN, RMT", "0041235"},
    {"RODEL A. BUENAVENTURA, RMT", "0052870"},
    {"KRISTINE MAE S. OCAMPO, RMT", "0060417"},
    {"ARNEL D. SORIANO, RMT", "0038856"},
};

struct Range
{
    double low, high; // NaN: open
};

Range rangeOf(const LabResultItem &item, bool female)
{
    return {female && !std::isnan(item.femaleLow) ? item.femaleLow : item.low,
            female && !std::isnan(item.femaleHigh) ? item.femaleHigh : item.high};
}

// Where a patient's values of an item lie, and how far one result strays.
struct Level
{
    double value = 0;
    double spread = 0;
    double normal = 0; // a value inside the range, which an abnormal level drifts towards
};

class Results
{
public:
    explicit Results(DemoBuilder &b) : m_b(b) {}

    void fill(const Recordset &released);

private:
    Level levelOf(const QString &idNum, const LabResultItem &item, const Range &range);
    QString wordsFor(const LabResultItem &item, const QString &bloodType, const QString &idNum);
    void writeResult(const Recordset &released, int row);

    DemoBuilder &m_b;
    QHash<QString, Level> m_levels;   // by admission and item
    QHash<QString, QString> m_words;  // a word result a patient keeps (a blood type)
};

Level Results::levelOf(const QString &idNum, const LabResultItem &item, const Range &range)
{
    const QString key = idNum + u'|' + QString::fromLatin1(item.id);
    if (auto it = m_levels.constFind(key); it != m_levels.constEnd())
        return *it;
    Level level;
    const double roll = m_b.real(0, 1);
    if (std::isnan(range.low)) {
        // "< high": most well below it, some above.
        level.normal = range.high * 0.6;
        level.spread = range.high * 0.08;
        level.value = roll < 0.82 ? range.high * m_b.real(0.35, 0.9) : range.high * m_b.real(1.1, 1.8);
    } else if (std::isnan(range.high)) {
        // "> low": most above it, some below.
        level.normal = range.low * 1.3;
        level.spread = range.low * 0.06;
        level.value = roll < 0.82 ? range.low * m_b.real(1.05, 1.6) : range.low * m_b.real(0.7, 0.95);
    } else {
        const double half = (range.high - range.low) / 2;
        level.normal = range.low + half;
        level.spread = half * 0.12;
        if (roll < 0.80)
            level.value = level.normal + half * m_b.real(-0.8, 0.8);
        else if (roll < 0.92)
            level.value = range.high + half * m_b.real(0.15, 0.9);
        else
            level.value = range.low - half * m_b.real(0.15, 0.6);
    }
    level.value = std::max(0.0, level.value);
    m_levels.insert(key, level);
    return level;
}

QString Results::wordsFor(const LabResultItem &item, const QString &bloodType, const QString &idNum)
{
    const QString id = QString::fromLatin1(item.id);
    // The blood typing finds the patient's recorded type.
    if (id == u"ABO" && !bloodType.isEmpty())
        return bloodType.left(bloodType.size() - 1);
    if (id == u"RH" && !bloodType.isEmpty())
        return bloodType.endsWith(u'-') ? QStringLiteral("NEGATIVE") : QStringLiteral("POSITIVE");
    const QString key = idNum + u'|' + id;
    if (auto it = m_words.constFind(key); it != m_words.constEnd())
        return *it;
    const QStringList words = QString::fromUtf8(item.words).split(u'|');
    const QString word = words.size() == 1 || m_b.chance(0.85) ? words.first() : words.at(m_b.number(1, int(words.size()) - 1));
    m_words.insert(key, word);
    return word;
}

void Results::writeResult(const Recordset &released, int row)
{
    const QString request = released.value(row, u"RequestNum").toString();
    const QString examId = released.value(row, u"ExamID").toString();
    const QString idNum = released.value(row, u"IDNum").toString();
    const std::span<const LabResultItem> items = labResultItems(examId);
    if (items.empty())
        return;
    const bool female = released.value(row, u"Sex").toString() == u"F";
    const QString bloodType = released.value(row, u"BloodType").toString().trimmed();
    const QDateTime verified = released.value(row, u"VerifiedDate").toDateTime();
    const QDateTime resulted = verified.addSecs(-60 * m_b.number(20, 90));
    const QDateTime collected = resulted.addSecs(-60 * m_b.number(45, 240));
    const auto &medTech = m_b.pick(kMedTechs);
    m_b.insert(QStringLiteral("LABORATORY.tbLabResult"),
               {QStringLiteral("RequestNum"), QStringLiteral("ExamID"), QStringLiteral("HospNum"), QStringLiteral("IDNum"),
                QStringLiteral("ChargeSlip"), QStringLiteral("SpecimenID"), QStringLiteral("CollectedDate"),
                QStringLiteral("ResultDate"), QStringLiteral("MedTech"), QStringLiteral("MedTechLicense"),
                QStringLiteral("PathologistID"), QStringLiteral("VerifiedDate"), QStringLiteral("VerifiedBy")},
               {Value(request), Value(examId), released.value(row, u"HospNum"), Value(idNum),
                released.value(row, u"CSNumber"), released.value(row, u"SpecimenID"), Value(collected), Value(resulted),
                Value(medTech[0]), Value(medTech[1]), Value(m_b.pick(kPathologists)[0]), Value(verified),
                released.value(row, u"VerifiedBy")});

    // The differential count of a blood count adds up to one.
    double differential = 0;
    int lymphocytes = -1;
    QList<ValueList> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        const LabResultItem &item = items[i];
        const Range range = rangeOf(item, female);
        QString text;
        Value number;
        if (item.words) {
            text = wordsFor(item, bloodType, idNum);
        } else {
            Level level = levelOf(idNum, item, range);
            double v = std::max(0.0, level.value + level.spread * m_b.real(-1, 1));
            // A hematocrit runs at about three times the hemoglobin.
            if (QLatin1String(item.id) == u"HCT" && !lines.isEmpty())
                for (const ValueList &l : lines)
                    if (l.at(0) == Value("HGB"))
                        v = l.at(3).toDouble() * 3 + m_b.real(-1.2, 1.2);
            // Treatment brings an abnormal level back a third of the way each time.
            level.value += (level.normal - level.value) / 3 * (std::isnan(range.low) || std::isnan(range.high) ? 0.5 : 1);
            m_levels.insert(idNum + u'|' + QString::fromLatin1(item.id), level);
            v = gridcore::numbers::roundHalfUp(v, item.decimals);
            const QLatin1String id(item.id);
            if (id == u"LYMPH")
                lymphocytes = int(i);
            else if (id == u"NEUT" || id == u"MONO" || id == u"EOS" || id == u"BASO")
                differential += v;
            text = values::formatNumber(v, item.decimals);
            number = Value(v);
        }
        lines.append({Value(item.id), Value(item.name), Value(text), number, Value(item.unit),
                      Value(normalValueText(item, female)), std::isnan(range.low) || item.words ? Value() : Value(range.low),
                      std::isnan(range.high) || item.words ? Value() : Value(range.high)});
    }
    if (lymphocytes >= 0) {
        const double v = gridcore::numbers::roundHalfUp(std::max(0.05, 1 - differential), 2);
        lines[lymphocytes][2] = Value(values::formatNumber(v, 2));
        lines[lymphocytes][3] = Value(v);
    }
    for (int i = 0; i < int(lines.size()); ++i) {
        const ValueList &l = lines.at(i);
        m_b.insert(QStringLiteral("LABORATORY.tbLabResultLine"),
                   {QStringLiteral("RequestNum"), QStringLiteral("ExamID"), QStringLiteral("LineNo"), QStringLiteral("ItemID"),
                    QStringLiteral("ItemName"), QStringLiteral("Result"), QStringLiteral("ResultValue"), QStringLiteral("Unit"),
                    QStringLiteral("NormalValue"), QStringLiteral("NormalLow"), QStringLiteral("NormalHigh")},
                   {Value(request), Value(examId), Value(i + 1), l.at(0), l.at(1), l.at(2), l.at(3),
                    l.at(4).toString().isEmpty() ? Value() : l.at(4), l.at(5).toString().isEmpty() ? Value() : l.at(5),
                    l.at(6), l.at(7)});
    }
}

void Results::fill(const Recordset &released)
{
    for (int row = 0; row < released.recordCount(); ++row)
        writeResult(released, row);
}

} // namespace

void demo_89_laboratory_results(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one draw as they did before it.
    DemoBuilder r(b.db(), b.now(), 8989);
    for (const auto &p : kPathologists)
        b.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                  QStringLiteral("MiddleName"), QStringLiteral("Specialty")},
                 {Value(p[0]), Value(p[1]), Value(p[2]), Value(p[3]), Value("PATHOLOGY")});

    // The log book's laboratory requests that have their result, released
    // to the unit and printed there within the hour.
    const Recordset resulted = b.db().execute(QStringLiteral(
        "SELECT l.RequestNum, l.HospNum, l.IDNum, l.ReferenceNum, l.ItemID, l.ResultDate"
        "  FROM STATION.tbNurseLogBook l"
        " WHERE l.RevenueID = 'LB' AND l.StationID = 'ZTK' AND l.ResultDate IS NOT NULL AND l.RequestNum IS NOT NULL"
        "   AND l.CancelDate IS NULL"
        "   AND NOT EXISTS (SELECT 1 FROM STATION.tbCommMasterFile c WHERE c.RequestNum = l.RequestNum AND c.DeptCode = 'LB')"
        " ORDER BY l.ResultDate, l.RequestNum"));
    const QStringList &employees = b.list(QStringLiteral("employees"));
    for (int row = 0; row < resulted.recordCount(); ++row) {
        const CatalogueExam exam = catalogueExam(QStringLiteral("LB"), resulted.value(row, 4).toString());
        const QDateTime verified = resulted.value(row, 5).toDateTime();
        const QDateTime printed = std::min(verified.addSecs(60 * r.number(5, 55)), b.now());
        const Value slip = resulted.value(row, 3).isBlank() ? Value(QStringLiteral("L") + resulted.value(row, 0).toString())
                                                            : resulted.value(row, 3);
        b.insert(QStringLiteral("STATION.tbCommMasterFile"),
                 {QStringLiteral("RequestNum"), QStringLiteral("DeptCode"), QStringLiteral("StationID"),
                  QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("CSNumber"), QStringLiteral("ExamID"),
                  QStringLiteral("ExamName"), QStringLiteral("VerifiedDate"), QStringLiteral("VerifiedBy"),
                  QStringLiteral("PrintedDate"), QStringLiteral("PrintedBy")},
                 {resulted.value(row, 0), Value("LB"), Value("ZTK"), resulted.value(row, 1), resulted.value(row, 2), slip,
                  Value(exam.code), Value(exam.name), Value(verified), Value("MEDTECH"), Value(printed),
                  Value(r.pick(employees))});
    }

    // Every released laboratory result, in the order released, with what
    // its values depend on: the patient's sex and blood type, the specimen.
    const Recordset released = b.db().execute(QStringLiteral(
        "SELECT c.RequestNum, c.ExamID, c.HospNum, c.IDNum, c.CSNumber, c.VerifiedDate, c.VerifiedBy, m.Sex, m.BloodType,"
        "       IFNULL((SELECT s.SpecimenID FROM BUILD_FILE.tbCoLabExamSpecimen s WHERE s.LabExamID = c.ExamID"
        "                ORDER BY s.SortOrder LIMIT 1), '02') AS SpecimenID"
        "  FROM STATION.tbCommMasterFile c"
        "  LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = c.HospNum"
        " WHERE c.DeptCode = 'LB'"
        " ORDER BY c.VerifiedDate, c.RequestNum"));
    Results(r).fill(released);
}

} // namespace hospitaldb
