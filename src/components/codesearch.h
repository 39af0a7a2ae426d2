// Dalmoret.clsCodeSearch: the hospital's code search lists (doctors, diets,
// other-revenue services, ...). Start-up names the application server, sets
// the search mode, lets it build its classes, then gives it the connection
// and the hospital's name for its list headings.
//
// SearchListing(text, kind) answers whether the user picked an entry of the
// kind; the kind's record then describes it:
//
//     if (codes.SearchListing(typedCode, 1))
//         name = codes.DoctorRecord().Lastname + " ," + codes.DoctorRecord().FirstName;
//
// Kind 1 lists the active doctors. A text that is a doctor's code picks
// that doctor at once, without a list (the code given back is the code as
// the file holds it); any other text shows the doctors whose code or last
// name begins with it (all of them for an empty text), and a text that
// matches none answers False without a list.
//
// Kind 21 lists the active other-revenue services of the section last set
// in OtherSectionID ("OR", the operating room's operations). A text that is
// a service's code picks it at once; any other text shows the services whose
// code begins with it or whose name holds it.
#pragma once

#include "components/component.h"

class Connection;

namespace Dalmoret {

struct DoctorEntry
{
    QString ResultCode;
    QString Lastname;
    QString FirstName;
};

struct OtherRevenueEntry
{
    QString ResultCode;
    QString OtherRevenue;
};

class clsCodeSearch : public Component
{
public:
    static constexpr const char *kProgId = "Dalmoret.clsCodeSearch";
    clsCodeSearch(ComponentFactory &factory, const QString &serverName);

    void setMTS_Server(const QString &serverName);
    void setSearchMode(bool on);
    void Initialize_Classes();
    void setConnection(Connection &connection);
    void setCompanyName(const QString &name);

    const QString &MTS_Server() const { return m_mtsServer; }
    bool SearchMode() const { return m_searchMode; }
    const QString &CompanyName() const { return m_companyName; }

    static constexpr int kDoctors = 1;
    // Raises ComponentError before the component is initialised or for a
    // kind it does not list, DatabaseError when its list cannot be read.
    bool SearchListing(const QString &text, int kind);
    // The doctor picked by the last kind-1 search; empty after a False.
    const DoctorEntry &DoctorRecord() const { return m_doctor; }

    static constexpr int kOtherRevenue = 21;
    void setOtherSectionID(const QString &section) { m_otherSectionId = section; }
    const QString &OtherSectionID() const { return m_otherSectionId; }
    // The service picked by the last kind-21 search; empty after a False.
    const OtherRevenueEntry &OtherRevenueRecord() const { return m_otherRevenue; }

    // Classes built and a connection given.
    bool isInitialised() const override { return m_classesReady && m_connection; }

protected:
    Connection &connection(const char *member) const;

private:
    bool searchDoctors(const QString &text);
    bool searchOtherRevenue(const QString &text);

    QString m_mtsServer;
    bool m_searchMode = false;
    bool m_classesReady = false;
    Connection *m_connection = nullptr;
    QString m_companyName;
    DoctorEntry m_doctor;
    QString m_otherSectionId;
    OtherRevenueEntry m_otherRevenue;
};

} // namespace Dalmoret
