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
    if (kind == kDoctors)
        return searchDoctors(text);
    if (kind == kOtherRevenue)
        return searchOtherRevenue(text);
    throw ComponentError(QStringLiteral("%1 has no search list of kind %2.").arg(progId()).arg(kind));
}

bool clsCodeSearch::searchDoctors(const QString &text)
{
    m_doctor = {};
    const Recordset doctors = connection("SearchListing").execute(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialty FROM BUILD_FILE..tbCoDoctor "
                       "WHERE Status = ? ORDER BY LastName, FirstName, DoctorID"),
        {Value("A")});
    const QString wanted = values::trimBlanks(text);
    auto entry = [&doctors](int row) {
        return DoctorEntry{doctors.value(row, 0).toString(), doctors.value(row, 1).toString(),
                           doctors.value(row, 2).toString()};
    };
    QList<int> matches;
    for (int row = 0; row < doctors.recordCount(); ++row) {
        const QString code = doctors.value(row, 0).toString();
        if (!wanted.isEmpty() && code.compare(wanted, Qt::CaseInsensitive) == 0) {
            m_doctor = entry(row);
            return true;
        }
        if (code.startsWith(wanted, Qt::CaseInsensitive)
            || doctors.value(row, 1).toString().startsWith(wanted, Qt::CaseInsensitive))
            matches << row;
    }
    if (matches.isEmpty())
        return false;

    QList<QStringList> rows;
    for (int row : matches) {
        QString name = values::trimBlanks(doctors.value(row, 1).toString()) + QStringLiteral(", ")
                       + values::trimBlanks(doctors.value(row, 2).toString());
        const QString middle = values::trimBlanks(doctors.value(row, 3).toString());
        if (!middle.isEmpty())
            name += u' ' + middle.left(1) + u'.';
        rows << QStringList{doctors.value(row, 0).toString(), name, doctors.value(row, 4).toString()};
    }
    CodeSearchListing listing(m_companyName.isEmpty() ? QStringLiteral("List of Doctors")
                                                      : m_companyName + QStringLiteral(" - List of Doctors"),
                              {QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Specialty")}, rows);
    Dialogs::current().showModal(listing);
    if (listing.picked() < 0)
        return false;
    m_doctor = entry(matches[listing.picked()]);
    return true;
}

bool clsCodeSearch::searchOtherRevenue(const QString &text)
{
    m_otherRevenue = {};
    const Recordset services = connection("SearchListing").execute(
        QStringLiteral("SELECT OtherRevenueID, OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue "
                       "WHERE OtherSectionID = ? AND Status = ? ORDER BY OtherRevenue, OtherRevenueID"),
        {Value(values::trimBlanks(m_otherSectionId)), Value("A")});
    const QString wanted = values::trimBlanks(text);
    auto entry = [&services](int row) {
        return OtherRevenueEntry{services.value(row, 0).toString(), services.value(row, 1).toString()};
    };
    QList<int> matches;
    QList<QStringList> rows;
    for (int row = 0; row < services.recordCount(); ++row) {
        const QString code = services.value(row, 0).toString();
        const QString name = services.value(row, 1).toString();
        if (!wanted.isEmpty() && code.compare(wanted, Qt::CaseInsensitive) == 0) {
            m_otherRevenue = entry(row);
            return true;
        }
        if (code.startsWith(wanted, Qt::CaseInsensitive) || name.contains(wanted, Qt::CaseInsensitive)) {
            matches << row;
            rows << QStringList{code, name};
        }
    }
    if (matches.isEmpty())
        return false;
    const QString title = QStringLiteral("List of Services");
    CodeSearchListing listing(m_companyName.isEmpty() ? title : m_companyName + QStringLiteral(" - ") + title,
                              {QStringLiteral("Code"), QStringLiteral("Description")}, rows);
    Dialogs::current().showModal(listing);
    if (listing.picked() < 0)
        return false;
    m_otherRevenue = entry(matches[listing.picked()]);
    return true;
}

} // namespace Dalmoret
