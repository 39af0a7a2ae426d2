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

void clsCodeSearch::Initialize_Classes()
{
    trace("Initialize_Classes");
    m_classesReady = true;
}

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
    case kOtherRevenue:
        return searchOtherRevenue(text);
    }
    throw ComponentError(QStringLiteral("%1 has no search list of kind %2.").arg(progId()).arg(kind));
}

int clsCodeSearch::choose(const Recordset &entries, const QString &text, NameMatch names, const QString &listName,
                          const QStringList &headings, const std::function<QStringList(int)> &row)
{
    const QString wanted = values::trimBlanks(text);
    auto is = [&wanted](const QString &key) { return key.compare(wanted, Qt::CaseInsensitive) == 0; };
    QList<int> matches;
    for (int r = 0; r < entries.recordCount(); ++r) {
        const QString code = entries.value(r, 0).toString();
        const QString name = entries.value(r, 1).toString();
        if (!wanted.isEmpty() && (is(code) || (names.wholeNamePicks && is(values::trimBlanks(name)))))
            return r;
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
    return listing.picked() < 0 ? -1 : matches[listing.picked()];
}

bool clsCodeSearch::searchDoctors(const QString &text)
{
    m_doctor = {};
    const Recordset doctors = connection("SearchListing").execute(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialty FROM BUILD_FILE..tbCoDoctor "
                       "WHERE Status = ? ORDER BY LastName, FirstName, DoctorID"),
        {Value("A")});
    const int picked = choose(doctors, text, {false, false}, QStringLiteral("List of Doctors"),
                              {QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Specialty")},
                              [&doctors](int r) {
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
    m_diet = {diets.value(picked, 1).toString(), diets.value(picked, 0).toString(), diets.value(picked, 2).toString()};
    return true;
}

bool clsCodeSearch::searchOtherRevenue(const QString &text)
{
    m_otherRevenue = {};
    const QString section = values::trimBlanks(m_otherSectionId);
    const Recordset services = connection("SearchListing").execute(
        QStringLiteral("SELECT OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH"
                       "  FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND Status = ?"
                       " ORDER BY OtherRevenue, OtherRevenueID"),
        {Value(section), Value("A")});
    const int picked = choose(services, text, {true, true}, QStringLiteral("List of Services"),
                              {QStringLiteral("Code"), QStringLiteral("Description")}, [&services](int r) {
                                  return QStringList{services.value(r, 0).toString(), services.value(r, 1).toString()};
                              });
    if (picked < 0)
        return false;
    auto rate = [&](int column) { return services.value(picked, column).toDouble(); };
    m_otherRevenue = {services.value(picked, 0).toString(), services.value(picked, 1).toString(),
                      rate(2), rate(3), rate(4), rate(5), rate(6), rate(7), rate(8), rate(9)};
    return true;
}

} // namespace Dalmoret
