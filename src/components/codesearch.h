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
// Kind 1 lists the active doctors, kind 6 the diets served, kind 16 the
// dosage codes in use (code, name, doses a day), kind 21 the
// active other-revenue services of the section set last in OtherSectionID
// ("OR" the operating room's operations, "OT" its anesthesia, "MI" the MRI
// section, "WC" the centre for women, a unit's code), kinds 18, 29 and 27
// the active laboratory, x-ray and ultrasound exams. A text that is an
// entry's code (or a diet's, service's or exam's whole name) picks that
// entry at once, without a list (the code given back is the code as the
// file holds it); any other text shows the entries whose code begins with
// it and whose name begins with it (a doctor's last name, a diet, an exam)
// or holds it (a service), compared literally and without regard to case
// (all of them for an empty text); a text that matches none answers False
// without a list.
#pragma once

#include "components/component.h"
#include "platform/values/value.h"

#include <functional>

class Connection;
class Recordset;

namespace Dalmoret {

struct DoctorEntry
{
    QString ResultCode;
    QString Lastname;
    QString FirstName;
};

struct DietEntry
{
    QString Diet;       // the diet's name
    QString ResultCode; // the diet's code
    QString Remarks;    // the dietary's notes on it
};

struct DosageEntry
{
    QString ResultCode; // the dosage code ("TID")
    QString Dosage;     // its name ("THREE TIMES A DAY")
    int Frequency = 0;  // doses a day
};

struct OtherRevenueEntry
{
    QString ResultCode;   // the service's code
    QString OtherRevenue; // the service's name
    // Price per room class; 0 where the file gives the class none.
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0;
    // The room classes the file gives a price, by letter ("ABCDEFGH").
    QString PricedClasses;

    // The price for a room class letter ("A" to "H"); Null for a class the
    // service is not priced for, or for any other text.
    Value rate(const QString &roomClass) const;
};

// A laboratory, x-ray or ultrasound exam: the exam departments price the
// room classes A to E; a Null rate is a class the exam is not priced for.
struct ExamPrices
{
    Value RateA, RateB, RateC, RateD, RateE;

    // The price for a room class letter ("A" to "E"); Null for any other text.
    Value rate(const QString &roomClass) const;
};

struct LabExamEntry : ExamPrices
{
    QString ResultCode;   // the exam's code
    QString LabExam;      // its name
    QString LabSectionID; // the laboratory section that runs it
};

struct XRayExamEntry : ExamPrices
{
    QString ResultCode;
    QString XrayExam;
};

struct UltrasoundEntry : ExamPrices
{
    QString ResultCode;
    QString UltraExam;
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
    static constexpr int kDiets = 6;
    static constexpr int kDosages = 16;
    static constexpr int kOtherRevenue = 21;
    static constexpr int kLabExams = 18;
    static constexpr int kUltrasoundExams = 27;
    static constexpr int kXrayExams = 29;
    // Raises ComponentError before the component is initialised or for a
    // kind it does not list, DatabaseError when its list cannot be read.
    bool SearchListing(const QString &text, int kind);
    // The entry picked by the last search of each kind; empty after a False.
    const DoctorEntry &DoctorRecord() const { return m_doctor; }
    const DietEntry &DietRecord() const { return m_diet; }
    const DosageEntry &DosageRecord() const { return m_dosage; }
    const OtherRevenueEntry &OtherRevenueRecord() const { return m_otherRevenue; }
    const LabExamEntry &LabExamRecord() const { return m_labExam; }
    const XRayExamEntry &XRayExamRecord() const { return m_xrayExam; }
    const UltrasoundEntry &UltrasoundRecord() const { return m_ultrasound; }

    // The section whose services a kind-21 search lists.
    void setOtherSectionID(const QString &section) { m_otherSectionId = section; }
    const QString &OtherSectionID() const { return m_otherSectionId; }

    // Classes built and a connection given.
    bool isInitialised() const override { return m_classesReady && m_connection; }

protected:
    Connection &connection(const char *member) const;

private:
    bool searchDoctors(const QString &text);
    bool searchDiets(const QString &text);
    bool searchDosages(const QString &text);
    bool searchOtherRevenue(const QString &text);
    bool searchLabExams(const QString &text);
    bool searchXrayExams(const QString &text);
    bool searchUltrasoundExams(const QString &text);
    // An exam department's catalogue (kinds 18, 29, 27). The exam picked:
    // its code, name, section (Null without one) and rates A to E; empty
    // when none was.
    struct ExamCatalogue
    {
        const char *table, *codeColumn, *nameColumn, *sectionColumn, *listName;
    };
    ValueList searchExams(const QString &text, const ExamCatalogue &catalogue);
    // How a list's names answer a text: whether a whole name picks its entry
    // (names that repeat, as last names do, do not), and whether the text is
    // looked for anywhere in the name or only at its beginning.
    struct NameMatch
    {
        bool wholeNamePicks;
        bool anywhere;
    };
    // The row of entries the text picks: the one whose code (column 0) or
    // whole name (column 1) it is, else the one the user chooses in the list
    // of those whose code or name matches it, each shown as row(r) gives it;
    // -1 when none matches or nothing was chosen.
    int choose(const Recordset &entries, const QString &text, NameMatch names, const QString &listName,
               const QStringList &headings, const std::function<QStringList(int)> &row);

    QString m_mtsServer;
    bool m_searchMode = false;
    bool m_classesReady = false;
    Connection *m_connection = nullptr;
    QString m_companyName;
    QString m_otherSectionId;
    DoctorEntry m_doctor;
    DietEntry m_diet;
    DosageEntry m_dosage;
    OtherRevenueEntry m_otherRevenue;
    LabExamEntry m_labExam;
    XRayExamEntry m_xrayExam;
    UltrasoundEntry m_ultrasound;
};

} // namespace Dalmoret
