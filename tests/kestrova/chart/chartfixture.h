// The smallest hospital a chart test needs: one station with its rooms,
// three doctors, the small code files, and two patients: BAUTISTA, admitted
// to room 301 as 260400, and GARCIA, registered as out-patient 880001B.
// The employee 3001 signs in; the test gives it its rights.
//
//     ScriptedDialogs dialogs;
//     ChartFixture f;
//     f.setRights("|1|10");
//     frmFinal &chart = f.openInPatient();        // header loaded
#pragma once

#include "kestrova/chart/frmfinal.h"
#include "kestrova/common/testworkstation.h"

class ChartFixture
{
public:
    static constexpr const char *kInHospNum = "0100001";
    static constexpr const char *kInIdNum = "260400";
    static constexpr const char *kOutHospNum = "0100002";
    static constexpr const char *kOutIdNum = "880001B";

    ChartFixture();

    Workstation &ws() { return m_t.ws(); }
    TestDatabase &database() { return m_t.database(); }
    SqliteConnection &db() { return m_t.db(); }

    void setRights(const QString &rights);
    // Sets one column of the admission's row (PATIENT_DATA.tbPatient), of
    // its nursing row (tbPatient2) or of the registration (tbOutPatient).
    void setAdmission(const char *column, const Value &value);
    void setNursing(const char *column, const Value &value);
    void setRegistration(const char *column, const Value &value);
    void clearDepartment(const char *idNum, const char *department, const Value &clearDate);

    // The patient list's part of the opening: the row's patient made the
    // current one, the reload flags set, then the chart opened on the tab.
    // With loadHeader the timer's tick follows.
    frmFinal &open(const char *hospNum, const char *idNum, bool inPatient, int tab = 0, bool loadHeader = true);
    frmFinal &openInPatient(int tab = 0, bool loadHeader = true) { return open(kInHospNum, kInIdNum, true, tab, loadHeader); }
    frmFinal &openOutPatient(int tab = 0, bool loadHeader = true)
    {
        return open(kOutHospNum, kOutIdNum, false, tab, loadHeader);
    }
    frmFinal *chart() { return ws().forms().find<frmFinal>(); }

private:
    void update(const char *table, const char *column, const Value &value, const char *idNum);

    TestWorkstation m_t;
};
