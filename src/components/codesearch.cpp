/*
 * Looks up a code typed by the user in one of seven lists and keeps the entry picked as that
 * list's record. SearchListing sends the kind to its search method, which empties its record,
 * reads the active rows through connection() and passes them to choose(). That picks a row
 * outright or lets the user pick one in a CodeSearchListing, and the method copies the row into
 * the record. The three exam searches share searchExams(). Initialize_Classes() and
 * setConnection() must both have run before a search; a search of services also uses the section
 * set beforehand.
 */
#include "codesearch.h"

#include "codesearchlisting.h"
#include "componenterror.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

namespace Dalmoret {

clsCodeSearch::clsCodeSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

void clsCodeSearch::setMTS_Server(const QString &serverName)
{
    trace("MTS_Server");
    m_mtsServer = serverName;
}

void clsCodeSearch::setSearchMode(bool on)
{
    trace("SearchMode");
    m_searchMode = on;
}

// Sets the flag that connection() and isInitialised() ask for; no search gets a connection before
// it.
void clsCodeSearch::Initialize_Classes()
{
    trace("Initialize_Classes");
    m_classesReady = true;
}

// Keeps a pointer and does not own the connection, which must therefore outlive the searches made
// with it.
void clsCodeSearch::setConnection(Connection &connection)
{
    trace("Connection");
    m_connection = &connection;
}

void clsCodeSearch::setCompanyName(const QString &name)
{
    trace("CompanyName");
    m_companyName = name;
}

// The order decides which step a complaint names: Initialize_Classes while the classes are not
// ready, otherwise Connection. The pointer is dereferenced after both checks.
Connection &clsCodeSearch::connection(const char *member) const
{
    if (!m_classesReady)
        requireInitialised(member, "Initialize_Classes");
    requireInitialised(member, "Connection");
    return *m_connection;
}

bool clsCodeSearch::SearchListing(const QString &text, int kind)
{
    trace("SearchListing");
    switch (kind) {
    case kDoctors:
        return searchDoctors(text);
    case kDiets:
        return searchDiets(text);
    case kDosages:
        return searchDosages(text);
    case kOtherRevenue:
        return searchOtherRevenue(text);
    case kLabExams:
        return searchLabExams(text);
    case kXrayExams:
        return searchXrayExams(text);
    case kUltrasoundExams:
        return searchUltrasoundExams(text);
    }
    // Reached by a kind outside the switch, such as 2, before any record is emptied.
    throw ComponentError(QStringLiteral("%1 has no search list of kind %2.").arg(progId()).arg(kind));
}

// Goes through the entries once, in the order of the query. An exact hit returns its row
// immediately and drops the matches gathered so far; without one, the gathered rows go to the
// list. The result is a row of entries, not of the list shown.
int clsCodeSearch::choose(const Recordset &entries, const QString &text, NameMatch names, const QString &listName,
                          const QStringList &headings, const std::function<QStringList(int)> &row)
{
    const QString wanted = values::trimBlanks(text);
    auto is = [&wanted](const QString &key) { return key.compare(wanted, Qt::CaseInsensitive) == 0; };
    QList<int> matches;
    for (int r = 0; r < entries.recordCount(); ++r) {
        const QString code = entries.value(r, 0).toString();
        const QString name = entries.value(r, 1).toString();
        // A blank text must not count as exact, or it would pick an entry with a blank code
        // instead of listing them all. With wholeNamePicks, the first row that fits by code or by
        // name wins, so an earlier name goes before a later code.
        if (!wanted.isEmpty() && (is(code) || (names.wholeNamePicks && is(values::trimBlanks(name)))))
            return r;
        // An empty text is found in any name and at the start of any code, which is how a blank
        // search lists everything.
        const bool inName = names.anywhere ? name.contains(wanted, Qt::CaseInsensitive)
                                           : name.startsWith(wanted, Qt::CaseInsensitive);
        if (code.startsWith(wanted, Qt::CaseInsensitive) || inName)
            matches << r;
    }
    if (matches.isEmpty())
        return -1;
    QList<QStringList> rows;
    for (int r : matches)
        rows << row(r);
    CodeSearchListing listing(m_companyName.isEmpty() ? listName : m_companyName + QStringLiteral(" - ") + listName,
                              headings, rows);
    Dialogs::current().showModal(listing);
    // Translates the list's row back: with matches 4 and 9, picking the second line gives picked()
    // 1 and so row 9.
    return listing.picked() < 0 ? -1 : matches[listing.picked()];
}

bool clsCodeSearch::searchDoctors(const QString &text)
{
    // Emptied before the query, so a failed read, a search without match or a cancelled list does
    // not leave the previous doctor behind.
    m_doctor = {};
    const Recordset doctors = connection("SearchListing").execute(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialty FROM BUILD_FILE..tbCoDoctor "
                       "WHERE Status = ? ORDER BY LastName, FirstName, DoctorID"),
        {Value("A")});
    // Only a code picks at once here. A last name typed in full still opens the list, even when a
    // single doctor has it.
    const int picked = choose(doctors, text, {false, false}, QStringLiteral("List of Doctors"),
                              {QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Specialty")},
                              [&doctors](int r) {
                                  // Builds "LAST, FIRST M." for the list alone; the middle initial
                                  // is left out when blank. The record below takes last and first
                                  // name from their own columns.
                                  QString name = values::trimBlanks(doctors.value(r, 1).toString()) + QStringLiteral(", ")
                                                 + values::trimBlanks(doctors.value(r, 2).toString());
                                  const QString middle = values::trimBlanks(doctors.value(r, 3).toString());
                                  if (!middle.isEmpty())
                                      name += u' ' + middle.left(1) + u'.';
                                  return QStringList{doctors.value(r, 0).toString(), name, doctors.value(r, 4).toString()};
                              });
    if (picked < 0)
        return false;
    m_doctor = {doctors.value(picked, 0).toString(), doctors.value(picked, 1).toString(), doctors.value(picked, 2).toString()};
    return true;
}

bool clsCodeSearch::searchDiets(const QString &text)
{
    m_diet = {};
    const Recordset diets = connection("SearchListing").execute(
        QStringLiteral("SELECT DietID, Diet, Remarks FROM BUILD_FILE..tbCoDiet WHERE Status = ? ORDER BY Diet, DietID"),
        {Value("A")});
    const int picked = choose(diets, text, {true, false}, QStringLiteral("List of Diets"),
                              {QStringLiteral("Code"), QStringLiteral("Diet"), QStringLiteral("Remarks")}, [&diets](int r) {
                                  return QStringList{diets.value(r, 0).toString(), diets.value(r, 1).toString(),
                                                     diets.value(r, 2).toString()};
                              });
    if (picked < 0)
        return false;
    // DietEntry begins with the name, the query with the code, hence the order 1, 0, 2. The braces
    // fill by position, so a change to the struct's field order must be followed here.
    m_diet = {diets.value(picked, 1).toString(), diets.value(picked, 0).toString(), diets.value(picked, 2).toString()};
    return true;
}

bool clsCodeSearch::searchDosages(const QString &text)
{
    m_dosage = {};
    const Recordset dosages = connection("SearchListing").execute(
        QStringLiteral("SELECT DosageID, Dosage, Frequency FROM BUILD_FILE..tbCoDosage WHERE Status = ?"
                       " ORDER BY Dosage, DosageID"),
        {Value("A")});
    const int picked = choose(dosages, text, {true, false}, QStringLiteral("List of Dosages"),
                              {QStringLiteral("Code"), QStringLiteral("Dosage"), QStringLiteral("Doses a Day")},
                              [&dosages](int r) {
                                  return QStringList{dosages.value(r, 0).toString(), dosages.value(r, 1).toString(),
                                                     dosages.value(r, 2).toString()};
                              });
    if (picked < 0)
        return false;
    // Here the struct and the query share one order: code, name, doses a day.
    m_dosage = {dosages.value(picked, 0).toString(), dosages.value(picked, 1).toString(),
                int(dosages.value(picked, 2).toInteger())};
    return true;
}

bool clsCodeSearch::searchOtherRevenue(const QString &text)
{
    m_otherRevenue = {};
    // The section comes from setOtherSectionID(), not from the search text, so it must be set
    // before the search.
    const QString section = values::trimBlanks(m_otherSectionId);
    const Recordset services = connection("SearchListing").execute(
        QStringLiteral("SELECT OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH"
                       "  FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND Status = ?"
                       " ORDER BY OtherRevenue, OtherRevenueID"),
        {Value(section), Value("A")});
    // The second true looks for the text anywhere in the name: "scan" finds "CT SCAN" as well as
    // "SCAN, HEAD".
    const int picked = choose(services, text, {true, true}, QStringLiteral("List of Services"),
                              {QStringLiteral("Code"), QStringLiteral("Description")}, [&services](int r) {
                                  return QStringList{services.value(r, 0).toString(), services.value(r, 1).toString()};
                              });
    if (picked < 0)
        return false;
    auto rate = [&](int column) { return services.value(picked, column).toDouble(); };
    // A double cannot tell a price of 0 from no price, so the letters of the non-Null columns are
    // kept beside the rates. With only RateA and RateC filled, columns 2 and 4, priced becomes
    // "AC".
    QString priced;
    for (int c = 0; c < 8; ++c)
        if (!services.value(picked, 2 + c).isNull())
            priced += QChar(u'A' + c);
    m_otherRevenue = {services.value(picked, 0).toString(), services.value(picked, 1).toString(),
                      rate(2), rate(3), rate(4), rate(5), rate(6), rate(7), rate(8), rate(9), priced};
    return true;
}

ValueList clsCodeSearch::searchExams(const QString &text, const ExamCatalogue &catalogue)
{
    // A catalogue without a section selects NULL in its place, so the rates stay in columns 3 to
    // 7, where setPrices() reads them.
    const QString section = catalogue.sectionColumn ? QString::fromUtf8(catalogue.sectionColumn) : QStringLiteral("NULL");
    const QString code = QString::fromUtf8(catalogue.codeColumn);
    const QString name = QString::fromUtf8(catalogue.nameColumn);
    // Table and column names cannot be bound as parameters, so they are put into the text. They
    // come from the literals of the three exam searches; the user's text is not part of the
    // statement.
    const Recordset exams = connection("SearchListing").execute(
        QStringLiteral("SELECT %1, %2, %3, RateA, RateB, RateC, RateD, RateE FROM BUILD_FILE..%4"
                       " WHERE Status = ? ORDER BY %2, %1")
            .arg(code, name, section, QString::fromUtf8(catalogue.table)),
        {Value("A")});
    QStringList headings{QStringLiteral("Code"), QStringLiteral("Examination")};
    if (catalogue.sectionColumn)
        headings << QStringLiteral("Section");
    const int picked = choose(exams, text, {true, false}, QString::fromUtf8(catalogue.listName), headings,
                              [&exams, &headings](int r) {
                                  QStringList row;
                                  // Runs over the headings, not the fields: without a section the
                                  // row stops after code and name, and neither the NULL column nor
                                  // the rates are shown.
                                  for (int c = 0; c < headings.size(); ++c)
                                      row << exams.value(r, c).toString();
                                  return row;
                              });
    ValueList out;
    if (picked < 0)
        return out;
    // Copies all eight columns in query order. Callers test for an empty list before they index
    // it.
    for (int c = 0; c < exams.fieldCount(); ++c)
        out << exams.value(picked, c);
    return out;
}

namespace {

// Takes the common base, so one function serves the three exam records. The Values are copied as
// they are, which keeps a Null rate Null.
void setPrices(ExamPrices &prices, const ValueList &exam)
{
    prices.RateA = exam[3];
    prices.RateB = exam[4];
    prices.RateC = exam[5];
    prices.RateD = exam[6];
    prices.RateE = exam[7];
}

} // namespace

bool clsCodeSearch::searchLabExams(const QString &text)
{
    m_labExam = {};
    // The one exam catalogue with a section column; exam[2] is its value.
    const ValueList exam = searchExams(
        text, {"tbCoLabExam", "LabExamID", "LabExam", "LabSectionID", "List of Laboratory Examinations"});
    if (exam.isEmpty())
        return false;
    setPrices(m_labExam, exam);
    m_labExam.ResultCode = exam[0].toString();
    m_labExam.LabExam = exam[1].toString();
    m_labExam.LabSectionID = exam[2].toString();
    return true;
}

bool clsCodeSearch::searchXrayExams(const QString &text)
{
    m_xrayExam = {};
    // nullptr stands for no section, so exam[2] is Null and is not read here.
    const ValueList exam = searchExams(text, {"tbCoXrayExam", "XrayExamID", "XrayExam", nullptr, "List of Xray Examinations"});
    if (exam.isEmpty())
        return false;
    setPrices(m_xrayExam, exam);
    m_xrayExam.ResultCode = exam[0].toString();
    m_xrayExam.XrayExam = exam[1].toString();
    return true;
}

bool clsCodeSearch::searchUltrasoundExams(const QString &text)
{
    m_ultrasound = {};
    const ValueList exam = searchExams(
        text, {"tbCoUltraExam", "UltraExamID", "UltraExam", nullptr, "List of Ultrasound Examinations"});
    if (exam.isEmpty())
        return false;
    // Fills the base part of the record; the code and name follow below.
    setPrices(m_ultrasound, exam);
    m_ultrasound.ResultCode = exam[0].toString();
    m_ultrasound.UltraExam = exam[1].toString();
    return true;
}

namespace {

// The place of a room class letter among the classes "A" onwards; -1 for
// a text that is no letter of the first `classes` ones.
int classIndex(const QString &roomClass, int classes)
{
    if (roomClass.size() != 1)
        return -1;
    // "A" gives 0 and "C" gives 2. A small "a" gives 32 and is refused, so the letters must be
    // capitals.
    const int index = roomClass.front().unicode() - u'A';
    return index >= 0 && index < classes ? index : -1;
}

} // namespace

Value OtherRevenueEntry::rate(const QString &roomClass) const
{
    const int index = classIndex(roomClass, 8);
    // The index alone is not enough: an unpriced class holds 0 in its rate, and PricedClasses
    // turns that into Null.
    if (index < 0 || !PricedClasses.contains(roomClass))
        return {};
    // The order must follow the letters, since classIndex() counts from "A".
    const double rates[] = {RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH};
    return Value(rates[index]);
}

Value ExamPrices::rate(const QString &roomClass) const
{
    const int index = classIndex(roomClass, 5);
    if (index < 0)
        return {};
    // Pointers spare copying all five Values for the one returned. A class without a price needs
    // no extra test, as its Value is already Null.
    const Value *rates[] = {&RateA, &RateB, &RateC, &RateD, &RateE};
    return *rates[index];
}

} // namespace Dalmoret
