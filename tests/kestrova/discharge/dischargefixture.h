// The smallest ward a discharge test needs: the unit's station with two
// rooms and a room of another station, two doctors, a nurse of the unit
// beside the head nurse 2001 who signs in, and two patients: AQUINO,
// admitted to room 301 as 260500, and LIM, out-patient 880010B; a stand-in
// chart showing the in-patient. The server's clock stands still at kNow.
//
//     ScriptedDialogs dialogs;
//     DischargeFixture f;
//     f.setRights("|4|5|6");
//     f.order("F");
//     frmHBPS order(f.ws(), f.chart);
#pragma once

#include "kestrova/common/testworkstation.h"
#include "kestrova/discharge/dischargechart.h"

#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <utility>

// Values and texts as a failed expectation names them.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const Value &value, std::ostream *out)
{
    if (value.isNull())
        *out << "Null";
    else
        PrintTo(value.toString(), out);
}

namespace dischargetest {

inline const QDateTime kNow = QDateTime(QDate(2026, 12, 31), QTime(10, 15, 30));
inline const QDateTime kAdmitted = QDateTime(QDate(2026, 12, 28), QTime(14, 35, 0));
inline const QDateTime kVisit = QDateTime(QDate(2026, 12, 31), QTime(7, 40, 0));
inline constexpr const char *kInIdNum = "260500";
inline constexpr const char *kOutIdNum = "880010B";

// The chart's header as the windows read it, and what they did to it.
class FakeChart : public DischargeChart
{
public:
    QString id = QStringLiteral("260500 ");
    QString pno = QStringLiteral("0100500");
    QString name = QStringLiteral("AQUINO ,TERESA MAGSAYSAY ");
    QString roomBox = QStringLiteral("301");
    bool inPatient = true;
    QStringList done; // "setRoom 305", "reloadHeader", in order

    QString admissionNumber() const override { return id; }
    QString hospitalNumber() const override { return pno; }
    QString patientName() const override { return name; }
    QString room() const override { return roomBox; }
    bool isInPatient() const override { return inPatient; }
    void setRoom(const QString &room) override
    {
        roomBox = room;
        done << QStringLiteral("setRoom ") + room;
    }
    void reloadHeader() override { done << QStringLiteral("reloadHeader"); }
};

class DischargeFixture
{
public:
    DischargeFixture();

    Workstation &ws() { return m_t.ws(); }
    TestDatabase &database() { return m_t.database(); }
    SqliteConnection &db() { return m_t.db(); }

    void setRights(const QString &rights);
    // The chart shows the out-patient LIM instead.
    void showOutPatient();
    // A discharge order of the chart's patient in the state, sent this
    // morning by nurse 2004; columns given replace the defaults.
    void order(const char *status, std::initializer_list<std::pair<const char *, Value>> columns = {});
    // A request of the in-patient no department has processed yet.
    void pendingRequest();

    Value scalar(const char *sql, const ValueList &values = {});
    QList<ValueList> callsOf(const char *procedure);

    FakeChart chart;

private:
    TestWorkstation m_t;
};

} // namespace dischargetest
