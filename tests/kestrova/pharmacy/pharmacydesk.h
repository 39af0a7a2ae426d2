// What the tests of pharmacy and supply requests start from: a logged-in
// workstation on an empty database with a small formulary (two generics, a
// few medicines at the pharmacy's location "20", supplies at central
// supply's "21", one inactive item of each), the chart's patient
// (in-patient 260400 of H0101, or out-patient 260400B), three users who may
// sign (2001 logged in and 2002 with the right to request, 2003 without it;
// access code "demo"), the attending doctor, and the medicines listed by
// brand or by generic name as the hospital's settings say.
//
//     PharmacyDesk desk;
//     frmPHEntry &entry = desk.openPharmacy();
//     typeKeys("10011{Enter}");
//     desk.expectSignIn("2002");
//     desk.expectDoctor();
//     entry.cmdMedOption[frmPHEntry::kSave]->click();
#pragma once

#include "kestrova/common/installationsettings.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/orderhost.h"
#include "kestrova/pharmacy/frmcsrentry.h"
#include "kestrova/pharmacy/frmpharmacyrequest.h"
#include "kestrova/pharmacy/frmphentry.h"
#include "support/forms/scripteddialogs.h"

#include <QDateTime>
#include <functional>
#include <initializer_list>
#include <memory>

class FlexGrid;

struct DeskChart : OrderHost
{
    ChartPatient patient;
    int statusReloads = 0;

    QString admissionNumber() const override { return patient.admissionNumber; }
    ChartPatient chartPatient() const override { return patient; }
    RequestVerdict requestVerdict(const QString &) override { return RequestVerdict::Allowed; }
    void Get_RequestStatus() override { ++statusReloads; }
    void Close_Chart() override {}
};

class PharmacyDesk
{
public:
    enum class Listing { ByBrand, ByGeneric };
    enum class Patient { In, Out };
    explicit PharmacyDesk(Listing listing = Listing::ByBrand, Patient patient = Patient::In);
    ~PharmacyDesk();

    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};
    InstallationSettings settings;
    DeskChart chart;

    Workstation &ws() { return t.ws(); }
    TestDatabase &database() { return t.database(); }
    SqliteConnection &db() { return t.db(); }
    static QDateTime now();

    // The windows, shown and active as the chart would show them.
    frmPHEntry &openPharmacy();
    frmCSREntry &openSupply();
    frmPharmacyRequest &openMenu();

    // A request of the item already in the log book for the patient.
    void logBook(const QString &code, const QString &department, const QDateTime &requested,
                 const QDateTime &processed = {});
    void setAdmission(const char *column, const Value &value);

    // Expects the sign-in and types the user and the access code; the
    // doctor dialog, closed on the attending doctor.
    void expectSignIn(const QString &user, const QString &accessCode = QStringLiteral("demo"));
    void expectDoctor();
    // The refused sign-in's question, answered.
    void expectNotSaved(Dialogs::Answer answer);

    // The values of each log-book line sent since the desk was set up.
    QList<ValueList> logBookLines();
    qint64 logBookRows(const QString &department);

private:
    std::unique_ptr<frmPHEntry> m_pharmacy;
    std::unique_ptr<frmCSREntry> m_supply;
    std::unique_ptr<frmPharmacyRequest> m_menu;
};

using Message = ScriptedDialogs::ExpectedMessage;

// A message a test expects (no title: the program's).
Message shown(const QString &text, const QString &title = {}, Dialogs::Icon icon = Dialogs::Icon::None,
              Dialogs::Answer answer = Dialogs::Answer::Ok);

// The medicine or supply list for the letters typed: checks the letters and
// what it lists, then picks a code (none for an empty one).
void expectList(ScriptedDialogs &dialogs, const QString &letters, const QStringList &listed, const QString &pick);

// One case of keys typed into an entry window: what the desk holds before,
// the keys, the messages they bring, and then row 1 (and row 2 unless
// Null), where the editor stands and what it shows, the row numbers and the
// prompt (unless Null).
struct KeyCase
{
    const char *what;
    std::function<void(PharmacyDesk &)> before;
    const char *keys;
    QList<Message> messages;
    QString row1, row2;
    int editorRow, editorColumn;
    const char *editorText;
    QStringList numbers;
    const char *prompt;
};

// Each case on a window opened afresh, on one desk with an empty log book.
void runEntryKeys(PharmacyDesk::Listing listing, const std::function<StoreRequestEntry &(PharmacyDesk &)> &open,
                  std::initializer_list<KeyCase> cases);

// Cells 1 to the last of an entry row, joined with "|".
QString rowCells(const FlexGrid &grid, int row);
QString rowCells(const StoreRequestEntry &window, int row);
// The numbers in column 0 of the entry rows.
QStringList rowNumbers(const FlexGrid &grid);
QStringList rowNumbers(const StoreRequestEntry &window);

// The two refusals of the shared checks.
QString pendingMessage(const QDateTime &requested);
QString processedTodayMessage(const QDateTime &processed);
