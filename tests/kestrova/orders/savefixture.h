// What the tests of the order save start from: the order tab on an empty
// database with one patient (in-patient 260400 in room 305, or out-patient
// 260400B), three users who may sign for the unit (2001, logged in, and
// 2002 with the right to request; 2003 without it; access code "demo" for
// all), the attending doctor, the hospital's settings row, and the report
// service over the source tree's report files, its viewers in an MDI area
// and its direct prints in a PDF file.
//
//     SaveFixture f;
//     f.setDirectCharging({"LB", "XR"});
//     f.addLine("LB", "CBC");
//     f.expectSave("2001");
//     f.save();
#pragma once

#include "orderfixture.h"

#include "kestrova/common/installationsettings.h"

#include <QMdiArea>
#include <QTemporaryDir>

class ReportDocument;
class Report;

class SaveFixture
{
public:
    enum class Patient { In, Out };
    explicit SaveFixture(Patient patient = Patient::In);
    ~SaveFixture();

    ScriptedDialogs dialogs;
    OrderTab tab;
    InstallationSettings settings;
    QMdiArea area;
    QTemporaryDir printFolder;

    Workstation &ws() { return tab.ws(); }
    TestDatabase &database() { return tab.database(); }
    SqliteConnection &db() { return tab.database().db(); }
    SendRequestsPage &page() { return tab.page; }

    // The departments the hospital's settings charge at the save.
    void setDirectCharging(const QStringList &departments);

    // An order line as a list or picker writes it; a laboratory line's exam
    // is added to the catalogue (section HEM unless given) with a specimen.
    OrderLine line(const QString &dept, const QString &code, const QString &stat = QStringLiteral("N"),
                   const QString &section = {});
    void addLine(const QString &dept, const QString &code, const QString &stat = QStringLiteral("N"),
                 const QString &section = {});

    // Expects the sign-in and types the user and the access code; the
    // doctor dialog after it, closed on the attending doctor.
    void expectSignIn(const QString &user, const QString &accessCode = QStringLiteral("demo"));
    void expectDoctor();
    void expectSave(const QString &user)
    {
        expectSignIn(user);
        expectDoctor();
    }
    void save();

    // The procedures called since recording began, by name, in order.
    QStringList procedureCalls();
    // Every row of every table of the nine databases, as text (its reads
    // count for the fault plan: take it before planning a failure).
    QString snapshot();

    // The report the last viewer shows, and the values the current report got.
    const ReportDocument &shownForm() const;
    QStringList formValues();
    QString printedPdf() const { return printFolder.filePath(QStringLiteral("printed.pdf")); }
};

// Everything a report received in its parameter fields, as text; no value "<null>".
QStringList receivedValues(const Report &report);
