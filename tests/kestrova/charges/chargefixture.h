// The Post Charges window over ChargeData's database, opened on one of its
// patients as the chart fills it, and typed into as a nurse types.
//
//     ScriptedDialogs dialogs;
//     ChargeFixture f(dialogs);
//     f.open();                          // in-patient 260400
//     f.typeLine("LB", "CBC");           // department, Enter, code, Enter, Enter
//     f.expectSignIn("2001");
//     f.save();
#pragma once

#include "chargedata.h"

#include "kestrova/charges/frmcharge.h"

class ChargeFixture : public ChargeData
{
public:
    enum class Patient { In, Out };
    using ChargeData::ChargeData;
    ~ChargeFixture();

    frmCharge *window = nullptr; // loaded through the forms registry, as the chart loads it

    // Opens the window on the patient as the chart fills it; the patient
    // list's type follows the patient.
    frmCharge &open(Patient patient = Patient::In);
    KeyedEntryGrid &entry() { return *window->entry; }

    // Department, Enter, code, Enter, and the quantity (empty: the one the
    // lookup gave) with Enter.
    void typeLine(const QString &department, const QString &code, const QString &quantity = {});
    QString cell(int row, int column) const;
    // Columns 1 to 10 of a row, joined with "|".
    QString row(int r) const;

    void expectSignIn(const QString &user, const QString &accessCode = QStringLiteral("demo"));
    void expectDoctor();
    void expectSupervisor(const QString &user, const QString &reason);
    void save();
};
