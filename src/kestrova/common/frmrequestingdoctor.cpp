/*
 * Takes a doctor's code and name and puts them in the workstation's results once OK accepts them.
 * Enter in the code box, a focus change and OK all lead to Check_RequestingDoctor, which searches
 * for a listed code or asks for a typed name when the code is "0"; the lookup button goes straight
 * to the search. m_passedCode remembers the code text that last passed, which tells OK whether
 * another check is due. m_done keeps the window open until OK has stored both results.
 */
#include "frmrequestingdoctor.h"

#include "signinlook.h"
#include "workstation.h"

#include "components/codesearch.h"
#include "components/componenterror.h"
#include "components/keypress.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/forms/validation.h"
#include "platform/values/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

frmRequestingDoctor::frmRequestingDoctor(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmRequestingDoctor"));
    setWindowTitle(QStringLiteral("Enter Requesting Doctor"));
    // A title bar without a control box: OK is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(7350), forms::twipsToPixels(1260));

    lblRequestingDoctor = signinlook::addLabel(this, "lblRequestingDoctor", QStringLiteral("Requesting Doctor :"), 120,
                                               210, 1980);
    // The code box stands first on the form but has index 1; the name box has index 0.
    auto *code = txtRequestingDoctor.add(kCode, new TextBox(this));
    forms::placeTwips(code, 2130, 165, 1095, 375);
    lblDash = signinlook::addLabel(this, "lblDash", QStringLiteral("-"), 3270, 210, 120);
    auto *name = txtRequestingDoctor.add(kName, new TextBox(this));
    forms::placeTwips(name, 3390, 165, 3300, 375);
    name->setAdvancesOnEnter(true);
    // Closed to typing until checkCode meets the code "0".
    name->setEnabled(false);

    cmdReqDoc = signinlook::addLookupButton(this, "cmdReqDoc", QStringLiteral("Look up a doctor"), 6750, 135);
    // Pressing the lookup does not make the code box check its value.
    forms::setCausesValidation(cmdReqDoc, false);

    cmdOption = new QPushButton(QStringLiteral("OK"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));
    forms::placeTwips(cmdOption, 6000, 705, 1200, 420);

    txtRequestingDoctor.connect(&TextBox::keyPress, [this](int index, KeyPress &key) {
        if (index == kCode && key.code == forms::kEnterCode) {
            key.cancel();
            // A name left from an earlier code would satisfy the check for "0". Emptied here,
            // Enter on "0" asks for the name anew.
            txtRequestingDoctor[kName]->clear();
            Check_RequestingDoctor();
            return;
        }
        if (key.code != forms::kEnterCode)
            m_ws.KeyPressHelper2().AllUppers(key.code);
    });
    // Moving between the two boxes is not leaving them: the name box is
    // where a code "0" sends the user, and the code box where a wrong code
    // is put right.
    for (int index : {kCode, kName})
        forms::onValidate(txtRequestingDoctor[index], [this] {
            // The focus has already moved when this runs, so the focus widget is the control being
            // entered.
            const QWidget *to = QApplication::focusWidget();
            if (to == txtRequestingDoctor[kCode] || to == txtRequestingDoctor[kName])
                return true;
            return Check_RequestingDoctor();
        });
    connect(cmdReqDoc, &QPushButton::clicked, this, &frmRequestingDoctor::cmdReqDoc_Click);
    connect(cmdOption, &QPushButton::clicked, this, &frmRequestingDoctor::cmdOption_Click);

    setTabOrder(code, name);
    setTabOrder(name, cmdReqDoc);
    setTabOrder(cmdReqDoc, cmdOption);
    code->setFocus();
    // Comes last because the check inside load uses both boxes, may move the focus and may show a
    // message before the form is seen.
    load();
}

void frmRequestingDoctor::load()
{
    txtRequestingDoctor[kCode]->setText(m_ws.ChartPatientExtras.AttendingDoctorCode);
    m_ws.RequestingDoctorCode.clear();
    m_ws.RequestingDoctorName.clear();
    // With no attending doctor the form opens on an empty code and no message.
    if (!values::trimBlanks(txtRequestingDoctor[kCode]->text()).isEmpty())
        Check_RequestingDoctor();
}

void frmRequestingDoctor::closeEvent(QCloseEvent *event)
{
    if (!m_done) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

// The code search with the code; fills both boxes on a pick. A failing
// search is told as such and counts as no doctor.
bool frmRequestingDoctor::searchDoctor(const QString &code)
{
    // When the search fails or finds nobody, both boxes and m_passedCode stay as they were on
    // entry.
    bool found = false;
    try {
        found = m_ws.CodeSearch().SearchListing(code, Dalmoret::clsCodeSearch::kDoctors);
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Searching Doctor  ") + e.description());
        return false;
    } catch (const ComponentError &e) {
        Dialogs::current().message(QStringLiteral("Error While Searching Doctor  ") + e.description());
        return false;
    }
    if (!found) {
        Dialogs::current().message(QStringLiteral("Doctor Code Not Exist!!"));
        return false;
    }
    showDoctor();
    // Read back from the box after showDoctor, since the result's code may differ from the one
    // searched for, and OK compares against the box's text.
    m_passedCode = txtRequestingDoctor[kCode]->text();
    return true;
}

void frmRequestingDoctor::showDoctor()
{
    const Dalmoret::DoctorEntry &doctor = m_ws.CodeSearch().DoctorRecord();
    txtRequestingDoctor[kCode]->setText(doctor.ResultCode);
    txtRequestingDoctor[kName]->setText(values::trimBlanks(doctor.Lastname) + QStringLiteral(" ,")
                                        + values::trimBlanks(doctor.FirstName));
}

bool frmRequestingDoctor::Check_RequestingDoctor()
{
    // The check's own focus moves do not check again.
    if (m_checking)
        return true;
    m_checking = true;
    const bool passed = checkCode();
    m_checking = false;
    return passed;
}

bool frmRequestingDoctor::checkCode()
{
    // Cleared first, so after a failed check a code still in the box differs from it and OK checks
    // again.
    m_passedCode.clear();
    TextBox *name = txtRequestingDoctor[kName];
    const QString code = values::trimBlanks(txtRequestingDoctor[kCode]->text());
    // Blanks around the code do not count, so " 0 " is taken as "0", but "00" is searched for like
    // a listed code.
    if (code != u"0") {
        // The name of a listed doctor comes from the search, so typing is shut off before it runs.
        name->setEnabled(false);
        return searchDoctor(code);
    }
    // Enabled before it gets the focus, because a disabled box cannot take it.
    name->setEnabled(true);
    name->setFocus();
    if (!name->text().isEmpty()) {
        // Kept untrimmed, as OK compares it with the box's exact text.
        m_passedCode = txtRequestingDoctor[kCode]->text();
        return true;
    }
    Dialogs::current().message(QStringLiteral("Please Enter the Name of the requesting Doctor!"), QStringLiteral("Message"),
                               Dialogs::Icon::Exclamation);
    name->setFocus();
    return false;
}

void frmRequestingDoctor::cmdReqDoc_Click() { searchDoctor(values::trimBlanks(txtRequestingDoctor[kCode]->text())); }

void frmRequestingDoctor::cmdOption_Click()
{
    // A code changed since its check (the focus went by the lookup button)
    // is checked now, so the name always belongs to the code.
    if (txtRequestingDoctor[kCode]->text() != m_passedCode && !Check_RequestingDoctor())
        return;
    // Read after the check, which may have replaced the text of both boxes.
    const QString code = txtRequestingDoctor[kCode]->text();
    const QString name = txtRequestingDoctor[kName]->text();
    // An empty code box equals an empty m_passedCode and so skips the check above; it is stopped
    // here.
    if (code.isEmpty() || name.isEmpty())
        return;
    m_ws.RequestingDoctorCode = code;
    m_ws.RequestingDoctorName = name;
    // Has to be set before the unload, as closeEvent ignores every close until then.
    m_done = true;
    unloadForm();
}
