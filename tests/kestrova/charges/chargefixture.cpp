/*
 * Drives the charge window the way a user does, over the rows ChargeData has set up. `open` has to
 * come first, because it selects the patient and sets `window`, which the typing, reading and
 * saving methods use without a check. The expect methods only queue what is to be done in a modal
 * dialog, so they are called before the action that brings the dialog up, usually `save`.
 */
#include "chargefixture.h"

#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmsupervisoraccesscode.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Runs before ChargeData's destructor, so the forms are unloaded while the workstation is still
// whole. `window` stays null in a test that never called `open`.
ChargeFixture::~ChargeFixture()
{
    if (window)
        ws().forms().unloadAll();
}

frmCharge &ChargeFixture::open(Patient patient)
{
    const bool in = patient == Patient::In;
    ws().SelectedPatient.PatientType = in ? QStringLiteral("I") : QStringLiteral("O");
    // The search is put on the patient before the window is created and filled, so the two agree
    // on who is charged.
    if (in)
        ws().PatientSearch().ValidateAdmission(QStringLiteral("260400"));
    else
        ws().PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("260400B"), QStringLiteral("H0101"));

    QStringList departments;
    const Recordset rs = db().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
    // Builds entries such as "PH - PHARMACY" from the first two columns, in the order the
    // procedure returns them.
    for (int r = 0; r < rs.recordCount(); ++r)
        departments << rs.value(r, 0).toString() + QStringLiteral(" - ") + rs.value(r, 1).toString().trimmed();
    const QList<QPair<QString, QString>> boxes = {{"txtPatient", "VILLANUEVA, ROSA"}, {"txtDoctor1", "SANTOS ,MARIA"}, {"txtDoctor2", "SANTOS ,MARIA"},
                  {"txtId", in ? "260400" : "260400B"}, {"txtPno", "H0101"}, {"txtRoom", in ? "305" : "OPD"},
                  {"txtAge", "54 "}, {"txtSex", "F"}, {"txtDateAdmitted", "03/12/2026"}};
    window = &ws().forms().get<frmCharge>(ws());
    window->Fill_FromChart(QStringLiteral("POST CHARGES"), departments, QStringLiteral("ZTK"), boxes);
    window->resize(1200, 860);
    testui::showActive(*window);
    window->txtEntry->setFocus();
    return *window;
}

void ChargeFixture::typeLine(const QString &department, const QString &code, const QString &quantity)
{
    typeKeys(department + QStringLiteral("{Enter}") + code + QStringLiteral("{Enter}"));
    // Replaces the text in the entry box as a whole instead of adding to it. Without a quantity
    // the box is left alone, and the last Enter accepts what it holds.
    if (!quantity.isEmpty())
        window->txtEntry->setText(quantity);
    typeKeys(QStringLiteral("{Enter}"));
}

QString ChargeFixture::row(int r) const
{
    QStringList cells;
    for (int c = 1; c <= 10; ++c)
        cells << cell(r, c);
    return cells.join(u'|');
}

QString ChargeFixture::cell(int row, int column) const { return window->mshflexEntry->textMatrix(row, column); }

void ChargeFixture::expectSignIn(const QString &user, const QString &accessCode)
{
    // The values are captured by copy, since the handler runs after this method has returned.
    dialogs.expectModal<frmTransaction_UserValidation>([user, accessCode](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, user);
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, accessCode);
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

void ChargeFixture::expectDoctor()
{
    dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
}

void ChargeFixture::expectSupervisor(const QString &user, const QString &reason)
{
    // The access code is fixed, as both employees of ChargeData share it; a test varies the user
    // and the reason.
    dialogs.expectModal<frmSupervisorAccessCode>([user, reason](frmSupervisorAccessCode &w) {
        testui::showActive(w);
        w.txtRemarks->setPlainText(reason);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, user);
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, QStringLiteral("demo"));
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

void ChargeFixture::save() { testui::click(*window->Command1[frmCharge::kSave]); }
