// What the tests of the charges start from: an empty database with one
// in-patient (260400 in room 305, class C) and one out-patient (260400B,
// OPD rate type "B" unless a test says otherwise), the unit's nine charging
// codes (the pharmacy's store "20" and central supply's "21"), a few
// services of the unit (one of them a "PRC" procedure of the stat section)
// and of the laboratory, x-ray and ultrasound, one medicine (1001) and two
// supplies (2001, and 2002 inactive), AR codes, the fee mark-ups and the slip counter at 10050; the head nurse
// 2001 (logged in) and the supervisor 2002, both with the access code
// "demo"; the report service over the source tree's report files, its
// viewers in an MDI area.
//
//     ScriptedDialogs dialogs;
//     ChargeData d(dialogs);
//     charges::Print_ChargeSlip(d.ws(), values, "Print ChargeSlip");
//     d.shownSlip().texts(0);
#pragma once

#include "kestrova/common/installationsettings.h"
#include "kestrova/common/testworkstation.h"
#include "support/forms/scripteddialogs.h"

#include <QMdiArea>

class ReportDocument;

class ChargeData
{
public:
    explicit ChargeData(ScriptedDialogs &dialogs, const QDateTime &now = defaultNow());
    ~ChargeData();

    static QDateTime defaultNow(); // a Saturday, 03/14/2026 03:04:05 PM

    ScriptedDialogs &dialogs;
    InstallationSettings settings;
    TestWorkstation t;
    QMdiArea area;

    Workstation &ws() { return t.ws(); }
    TestDatabase &database() { return t.database(); }
    SqliteConnection &db() { return t.database().db(); }

    // A service of an other-revenue section, rated from class A (1.2 x the
    // rate) down by a tenth a class, up to the class before `unpricedFrom`.
    void service(const QString &section, const QString &code, const QString &name, double rate,
                 const QString &sectionId = QStringLiteral("SVC"), const QString &orSection = {},
                 QChar unpricedFrom = u'I');
    void setOPDRateType(const QString &rateType);
    void setRoomClass(const QString &roomClass);

    // The values of each recorded call of a procedure.
    QList<ValueList> callsOf(const QString &procedure);
    // Every row of every table of the nine databases, as text.
    QString snapshot();

    const ReportDocument &shownSlip() const;
    QStringList slipValues();
};

// A value list as text, "<null>" for Null, for comparing argument lists.
QStringList texts(const ValueList &values);
