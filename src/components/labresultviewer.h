// Pellusk.Labresultviewer: the laboratory's result viewer. It shows the
// released results of a request, of a charge slip, or of the exams of a
// record set as one laboratory result document: a part an exam, under its
// section, with each item's result, unit and normal values, a flag for a
// value outside them, and who performed and who verified it. The program
// keeps one viewer for the whole run, so a property keeps its last value
// until a caller sets it again.
//
//     Pellusk::Labresultviewer &viewer = ws.LabResultViewer();
//     viewer.setCSNumber(slip);
//     viewer.setREQUESTNUM(request);          // empty: the whole slip
//     viewer.setAutoPrint(true);
//     viewer.setViewMode(1);                  // with AutoPrint: straight to the printer
//     viewer.setSQLConnection(&connection);
//     viewer.setIDNumber(admission);
//     ...
//     if (!viewer.Show_Results()) ...         // nothing shown or printed; the nurse has been told
//
// What is shown: the exams of the record set given since the last
// Show_Results, else the request REQUESTNUM names, else the charge slip
// CSNumber names. The patient header is that of the results' own
// admission: the caller's header when the caller gave a patient name since
// the last Show_Results and IDNumber names that admission, else the
// admission's as the hospital's files have it.
//
// The viewer reads on the connection it was handed and lays its document
// out on the report file LaboratoryResult.rpt; the program lends it the
// report service to show or print that (setPresenter).
#pragma once

#include "components/component.h"
#include "platform/data/recordset.h"
#include "platform/values/value.h"

#include <functional>
#include <optional>

class Connection;

namespace Pellusk {

// Lays the report file out over the rows and shows it in a viewer window
// with the caption, or prints it at once; true once it reached the viewer
// or the printer (a failure has been told).
using LabResultPresenter = std::function<bool(const QString &reportPath, const ValueList &values, const Recordset &rows,
                                              const QString &caption, bool printDirectly)>;

class Labresultviewer : public Component
{
public:
    static constexpr const char *kProgId = "Pellusk.Labresultviewer";
    static constexpr const char *kReportFile = "LaboratoryResult.rpt";

    Labresultviewer(ComponentFactory &factory, const QString &serverName);

    void setPresenter(LabResultPresenter presenter) { m_presenter = std::move(presenter); }

    // ---- properties
    const QString &CSNumber() const { return m_csNumber; }
    void setCSNumber(const QString &slip);
    const QString &REQUESTNUM() const { return m_requestNum; }
    void setREQUESTNUM(const QString &request);
    bool AutoPrint() const { return m_autoPrint; }
    void setAutoPrint(bool on);
    qint16 ViewMode() const { return m_viewMode; }
    void setViewMode(qint16 mode);
    Connection *SQLConnection() const { return m_connection; }
    void setSQLConnection(Connection *connection);
    const QString &HospitalNumber() const { return m_hospitalNumber; }
    void setHospitalNumber(const QString &number);
    const QString &IDNumber() const { return m_idNumber; }
    void setIDNumber(const QString &number);
    const QString &RoomNumber() const { return m_roomNumber; }
    void setRoomNumber(const QString &room);
    const QString &Patientname() const { return m_patientName; }
    void setPatientname(const QString &name);
    const QString &Age() const { return m_age; }
    void setAge(const QString &age);
    const QString &Sex() const { return m_sex; }
    void setSex(const QString &sex);
    const QString &Status() const { return m_status; }
    void setStatus(const QString &status);
    const QString &UserID() const { return m_userId; }
    void setUserID(const QString &user);
    const QString &StationID() const { return m_stationId; }
    void setStationID(const QString &station);
    // Exams to show, by their field RequestNum; the next Show_Results alone
    // takes them, as its caller closes the record set after it.
    void setRecordset(const Recordset &exams);
    bool hasRecordset() const { return m_exams.has_value(); }

    // Shows the results in a viewer, or prints them when AutoPrint is set
    // with ViewMode 1. False when there was nothing released to show (told,
    // except to the automatic printing, which tells its own) or the document
    // did not reach the viewer or the printer (told). A failing database
    // raises DatabaseError; without a connection or a presenter it raises
    // ComponentError.
    bool Show_Results();

private:
    // The patient header of a document.
    struct Header
    {
        QString patientName, hospitalNumber, idNumber, room, age, sex, civilStatus;
    };

    Recordset readResults(Connection &db, const QString &where, const ValueList &keys) const;
    Recordset resultsToShow(Connection &db, QString &caption, QString &subject);
    Header lookUpHeader(Connection &db, const QString &admission) const;
    void noteHeaderGiven() { m_headerGiven = true; }

    LabResultPresenter m_presenter;
    QString m_csNumber, m_requestNum;
    bool m_autoPrint = false;
    qint16 m_viewMode = 0;
    Connection *m_connection = nullptr;
    QString m_hospitalNumber, m_idNumber, m_roomNumber, m_patientName, m_age, m_sex, m_status;
    QString m_userId, m_stationId;
    std::optional<Recordset> m_exams;
    bool m_headerGiven = false;
};

} // namespace Pellusk
