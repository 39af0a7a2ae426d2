// Ostrelia_activity.clsResults, on the application server: the results the
// hospital's departments released for an admission, by department, as the
// chart's result tabs list them. A result is released once its department
// verified it (STATION..tbCommMasterFile); a radiology result carries the
// radiologist's reading from the department's result table when it has one.
#pragma once

#include "components/servercomponent.h"
#include "platform/data/recordset.h"

class Connection;

namespace Ostrelia_activity {

class clsResults : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsResults";
    // The kinds GetResults answers.
    static constexpr const char *kXray = "1";
    static constexpr const char *kUltrasound = "2";
    static constexpr const char *kCTScan = "3";
    static constexpr const char *kLaboratory = "4";

    clsResults(ComponentFactory &factory, const QString &serverName);

    // The admission's released results of one kind, latest result first,
    // on the connection handed in.
    //   "1", "2", "3": "TRANS. NO" (the request number the result is stored
    //       under), "EXAM. NAME", "TRANS. DATE" (when the examination was
    //       done), "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME",
    //       "Dr. MiddleName" (the reading radiologist or sonologist) and
    //       "Interpretation"; the reader and the reading are Null while the
    //       result has none.
    //   "4": "REQUESTNUM", "Resultdate", "LabExamID", "LabExam",
    //       "SectionName" and "Reference" (the charge slip the exam was
    //       charged under).
    // The kind is compared exactly; any other raises ComponentError. A
    // failing database raises DatabaseError.
    Recordset GetResults(Connection &connection, const QString &admissionNumber, const QString &kind);

    // The statement a kind runs, its one value the admission number; empty
    // for a kind the service does not serve. For timing the service against
    // the bare statement.
    static QString statementOf(const QString &kind);
};

} // namespace Ostrelia_activity
